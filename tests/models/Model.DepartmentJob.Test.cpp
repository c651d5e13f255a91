// Department jobs: the plain item and the list the search dialog fills from values.
#include "models/Model.DepartmentJob.h"

#include <gtest/gtest.h>

TEST(DepartmentJobs, AddFromValuesAppendsEveryCallAndFindsTheFirstById)
{
  TDepartmentJobs list;
  ASSERT_EQ(list.Add(5, 12, QStringLiteral("Sales & Marketing"), QStringLiteral("Head"), true), 0);
  ASSERT_EQ(list.Add(5, 12, QStringLiteral("Склад"), QStringLiteral("Кладовщик"), false), 0);
  ASSERT_EQ(list.Add(-1, -1, QString(), QString(), false), 0);  // no value is tested
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOfById(5, false), 0);
  EXPECT_EQ(list.IndexOfById(7, false), -5);
  const TDepartmentJob* first = list.GetItem(0);
  EXPECT_EQ(first->ClientSystemId(), 12);
  EXPECT_EQ(first->Department(), QStringLiteral("Sales & Marketing"));
  EXPECT_EQ(first->Job(), QStringLiteral("Head"));
  EXPECT_TRUE(first->Visible());
  EXPECT_EQ(list.GetItem(1)->Job(), QStringLiteral("Кладовщик"));
  EXPECT_FALSE(list.GetItem(1)->Visible());
  // No task writes the page size: it stays as Clear left it.
  EXPECT_EQ(list.ItemsPerPage(), 0);

  EXPECT_EQ(list.Delete(0), 0);
  EXPECT_EQ(list.IndexOfById(5, false), 0);
  EXPECT_EQ(list.GetItem(0)->Department(), QStringLiteral("Склад"));
  EXPECT_EQ(list.Delete(2), -4);
}

TEST(DepartmentJobs, GetItemOutsideTheListRaisesTheListsError)
{
  TDepartmentJobs list;
  for (const int index : {0, -1}) {
    try {
      list.GetItem(index);
      ADD_FAILURE() << index;
    } catch (const EDepartmentJobsError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
  }
  ASSERT_EQ(list.Add(1, 1, QStringLiteral("A"), QStringLiteral("B"), true), 0);
  EXPECT_THROW(list.GetItem(1), EDepartmentJobsError);
  EXPECT_NO_THROW(list.GetItem(0));
}

TEST(DepartmentJobs, AssignCopiesItemsAndPagingAndAddCopiesAnItem)
{
  TDepartmentJobs source;
  ASSERT_EQ(source.Add(3, 1, QStringLiteral("ИТ-отдел"), QStringLiteral("Системный администратор"), true), 0);
  TDepartmentJob item;
  item.SetFields({.Id = 4, .ClientSystemId = 1, .Department = QStringLiteral("Склад"), .Job = QStringLiteral("Кладовщик")});
  ASSERT_EQ(source.Add(&item), 0);
  ASSERT_EQ(source.Add(nullptr), 0);  // an item with the values after Clear
  source.SetCurrentPage(2);
  source.SetItemsPerPage(25);
  source.SetTotalPages(3);

  TDepartmentJobs target;
  ASSERT_EQ(target.Add(9, 9, QStringLiteral("x"), QStringLiteral("y"), true), 0);
  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 3);
  EXPECT_EQ(target.GetItem(0)->Id(), 3);
  EXPECT_EQ(target.GetItem(1)->Job(), QStringLiteral("Кладовщик"));
  EXPECT_EQ(target.GetItem(2)->Id(), -1);
  EXPECT_EQ(target.IndexOfById(9), -5);
  EXPECT_EQ(target.CurrentPage(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 25);
  EXPECT_EQ(target.TotalPages(), 3);
  // The copies are the list's own.
  item.SetJob(QStringLiteral("changed"));
  EXPECT_EQ(source.GetItem(1)->Job(), QStringLiteral("Кладовщик"));
}
