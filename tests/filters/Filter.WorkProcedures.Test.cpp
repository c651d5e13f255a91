// The work procedures list query: its values after Clear and its copies.
#include "filters/Filter.WorkProcedures.h"

#include <gtest/gtest.h>

TEST(FilterWorkProcedures, ClearGivesTheFirstPageOfFiftyForNoTenantAndAssignCopiesEverything)
{
  TFilterWorkProcedures filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId(), -1);
  EXPECT_TRUE(filter.Title().isEmpty());
  EXPECT_FALSE(filter.Visible() || filter.IsSortByTitle() || filter.IsSortAsc());

  filter.Values() = {.ClientSystemId = 2, .Title = QStringLiteral("Охрана"), .Visible = true, .IsSortByTitle = true,
                     .IsSortAsc = true};
  filter.SetIsPages(false);
  filter.SetPage(3);
  filter.SetCount(25);

  TFilterWorkProcedures copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.Count(), 25);
  EXPECT_EQ(copy.ClientSystemId(), 2);
  EXPECT_EQ(copy.Title(), QStringLiteral("Охрана"));
  EXPECT_TRUE(copy.Visible() && copy.IsSortByTitle() && copy.IsSortAsc());

  // From the base part alone only paging is copied; nullptr resets.
  TFilterListBase base;
  base.SetPage(4);
  ASSERT_EQ(copy.Assign(&base), 0);
  EXPECT_EQ(copy.Page(), 4);
  EXPECT_EQ(copy.ClientSystemId(), -1);
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_FALSE(copy.Visible() || copy.IsSortByTitle() || copy.IsSortAsc());
  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Page(), 1);
}
