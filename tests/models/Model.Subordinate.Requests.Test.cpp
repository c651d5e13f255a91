// The subordinates' task counts as data: the name, the list's bounds, its search by id and copies.
#include "models/Model.Subordinate.Requests.h"
#include "models/Model.Project.h"
#include "models/Model.Subordinate.h"

#include <gtest/gtest.h>

namespace ModelSubordinateRequestsTest {

TEST(SubordinateRequests, TitleJoinsTheTrimmedNames)
{
  struct TCase
  {
    QString Last, First, Middle, Title;
  } cases[] = {
      {QStringLiteral("Иванов"), QStringLiteral("Иван"), QStringLiteral("Петрович"), QStringLiteral("Иванов Иван Петрович")},
      {QStringLiteral(" Ли\t"), QStringLiteral(" Ан "), QString(), QStringLiteral("Ли Ан")},
      {QString(), QString(), QStringLiteral("Сергеевич "), QStringLiteral("Сергеевич")},
      {QString(), QString(), QString(), QString()},
  };
  for (const TCase& c : cases) {
    TSubordinateRequests item;
    item.LastName = c.Last;
    item.FirstName = c.First;
    item.MiddleName = c.Middle;
    EXPECT_EQ(item.Title(), c.Title);
  }
}

TEST(SubordinatesRequests, BoundsSearchAndCopy)
{
  TSubordinatesRequests list;
  for (int id = 1; id <= 20; ++id) {
    TSubordinateRequests item;
    item.Id = id;
    item.Expired = id * 2;
    ASSERT_EQ(list.Add(&item), 0);
  }
  list.SetTotalPages(3);
  list.SetCurrentPage(2);
  for (bool quick : {false, true}) {
    EXPECT_EQ(list.IndexOfById(17, quick), 16);
    EXPECT_EQ(list.IndexOfById(1, quick), 0);
    EXPECT_EQ(list.IndexOfById(21, quick), -5);
  }
  for (int bad : {-1, 20}) {
    EXPECT_THROW(list.GetItem(bad), ESubordinatesRequestsError);
    EXPECT_EQ(list.Delete(bad), -4);
  }

  TSubordinatesRequests copy;
  ASSERT_EQ(copy.Assign(&list), 0);
  ASSERT_EQ(copy.Count(), 20);
  EXPECT_EQ(copy.GetItem(19)->Expired, 40);
  EXPECT_NE(copy.GetItem(19), list.GetItem(19));
  EXPECT_EQ(copy.TotalPages(), 3);
  EXPECT_EQ(copy.CurrentPage(), 2);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.IndexOfById(1, false), -5);
  EXPECT_EQ(copy.TotalPages(), 0);
}

TEST(ProjectsInfo, CountersStartUnknownAndCopy)
{
  TProjectsInfo info;
  EXPECT_EQ(info.ProjectCount(), -1);
  EXPECT_EQ(info.CollobrateProjectCount(), -1);
  EXPECT_EQ(info.SubordinateProjectCount(), -1);
  info.SetProjectCount(3);
  info.SetCollobrateProjectCount(1);
  info.SetSubordinateProjectCount(0);
  TProjectsInfo copy;
  ASSERT_EQ(copy.Assign(&info), 0);
  EXPECT_EQ(copy.ProjectCount(), 3);
  EXPECT_EQ(copy.CollobrateProjectCount(), 1);
  EXPECT_EQ(copy.SubordinateProjectCount(), 0);
  copy.Clear();
  EXPECT_EQ(copy.ProjectCount(), -1);

  TSubordinate person;
  person.SetId(12);
  person.SetLastName(QStringLiteral("Ли"));
  person.SetJob(QStringLiteral("Юрист"));
  TSubordinate other;
  ASSERT_EQ(other.Assign(&person), 0);
  EXPECT_EQ(other.Id(), 12);
  EXPECT_EQ(other.Job(), QStringLiteral("Юрист"));
  other.Clear();
  EXPECT_EQ(other.Id(), -1);
}

}  // namespace ModelSubordinateRequestsTest
