// The user list filter: defaults, copies and the sort key's priority.
#include "filters/Filter.Users.h"

#include <gtest/gtest.h>

TEST(FilterUsers, ClearedFilterAndCopies)
{
  TFilterUsers filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId, -1);
  EXPECT_TRUE(filter.IsSortByTitle);
  EXPECT_TRUE(filter.IsSortAsc);
  EXPECT_EQ(filter.SortKey(), QStringLiteral("fio"));

  filter.Mode = TFilterModeUsers::Leader;
  filter.UserId = 12;
  filter.Title = QStringLiteral("Iv");
  filter.Response = TFilterResponseUsers::List;
  filter.SetPage(3);
  TFilterUsers copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_EQ(copy.Mode, TFilterModeUsers::Leader);
  EXPECT_EQ(copy.UserId, 12);
  EXPECT_EQ(copy.Title, QStringLiteral("Iv"));
  EXPECT_EQ(copy.Response, TFilterResponseUsers::List);
  EXPECT_EQ(copy.Page(), 3);

  // A plain base filter copies only the paging and resets the user fields.
  TFilterListBase base;
  base.SetPage(4);
  ASSERT_EQ(copy.Assign(&base), 0);
  EXPECT_EQ(copy.Page(), 4);
  EXPECT_EQ(copy.Mode, TFilterModeUsers::Default);
  EXPECT_TRUE(copy.Title.isEmpty());
  EXPECT_EQ(copy.UserId, -1);
}

TEST(FilterUsers, SortKeyFollowsThePriorityOrder)
{
  TFilterUsers filter;
  filter.IsSortByTitle = false;
  EXPECT_TRUE(filter.SortKey().isEmpty());
  filter.IsSortByJob = true;
  filter.IsSortByActived = true;
  EXPECT_EQ(filter.SortKey(), QStringLiteral("last_enter"));
  filter.IsSortByJob = filter.IsSortByActived = false;
  filter.IsSortByStructure = true;
  EXPECT_EQ(filter.SortKey(), QStringLiteral("company"));
  filter.IsSortByStructure = false;
  filter.IsSortByCompany = true;
  EXPECT_EQ(filter.SortKey(), QStringLiteral("law_company"));
  filter.Mode = TFilterModeUsers::ProjectTransfer;
  EXPECT_TRUE(filter.SortKey().isEmpty());
  filter.IsSortByTitle = true;
  EXPECT_EQ(filter.SortKey(), QStringLiteral("fio"));
}
