// Work procedures: the plain item and its list with its own paging.
#include "models/Model.WorkProcedure.h"

#include <gtest/gtest.h>

TEST(WorkProcedures, AnItemCopiesItsDocumentAndAListKeepsItsOwnPaging)
{
  TWorkProcedure item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_TRUE(item.Title().isEmpty() && item.Document().isEmpty());
  EXPECT_FALSE(item.Visible());
  item.SetFields({.Id = 4, .ClientSystemId = 1, .Title = QStringLiteral("Охрана труда"),
                  .Document = QStringLiteral("{\\rtf1 Привет}"), .Visible = true});

  TWorkProcedures empty;
  EXPECT_EQ(empty.First(), -1);
  EXPECT_EQ(empty.Last(), -1);
  EXPECT_EQ(empty.IndexOfById(4), -5);
  EXPECT_THROW(empty.GetItem(0), EWorkProceduresError);

  TWorkProcedures source;
  ASSERT_EQ(source.Add(&item), 0);
  source.SetCurrentPage(2);
  source.SetItemsPerPage(25);
  source.SetTotalPages(3);
  source.SetCapacity(0);  // never below Count
  EXPECT_GE(source.Capacity(), 1);
  EXPECT_EQ(source.Delete(source.Count()), -4);
  EXPECT_EQ(source.Count(), 1);

  TWorkProcedures target;
  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 1);
  EXPECT_EQ(target.First(), 0);
  EXPECT_EQ(target.Last(), 0);
  EXPECT_EQ(target.GetItem(0)->Document(), QStringLiteral("{\\rtf1 Привет}"));
  EXPECT_TRUE(target.GetItem(0)->Visible());
  EXPECT_EQ(target.CurrentPage(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 25);
  EXPECT_EQ(target.TotalPages(), 3);
  EXPECT_THROW(target.GetItem(target.Count()), EWorkProceduresError);

  // From an empty list of the same class: no items, its paging.
  TWorkProcedures none;
  ASSERT_EQ(target.Assign(&none), 0);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.CurrentPage(), 0);

  TWorkProcedure cleared;
  ASSERT_EQ(cleared.Assign(&item), 0);
  ASSERT_EQ(cleared.Assign(nullptr), 0);
  EXPECT_TRUE(cleared.Document().isEmpty());
  EXPECT_EQ(cleared.Id(), -1);
}
