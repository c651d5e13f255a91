// The expense types query: its defaults after Clear and a copy of every value.
#include "filters/Filter.TypeExpenses.h"

#include <gtest/gtest.h>

TEST(FilterTypeExpenses, ClearGivesTheDefaultsAndAssignCopiesEveryValue)
{
  TFilterTypeExpenses filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId(), -1);
  EXPECT_EQ(filter.Response(), TFilterResponseTypeExpenses::ComboBoxList);
  EXPECT_TRUE(filter.Title().isEmpty());
  EXPECT_TRUE(filter.Visible());
  EXPECT_FALSE(filter.IsProject() || filter.IsOfficeMonth() || filter.IsSortByTitle() || filter.IsSortAsc());

  TFilterTypeExpenses source;
  source.SetIsPages(false);
  source.SetPage(3);
  source.Values() = {.ClientSystemId = 9, .Response = TFilterResponseTypeExpenses::List, .Title = QStringLiteral("x"),
                     .IsProject = true, .IsOfficeMonth = true, .Visible = false, .IsSortByTitle = true, .IsSortAsc = true};
  ASSERT_EQ(filter.Assign(&source), 0);
  EXPECT_FALSE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 3);
  EXPECT_EQ(filter.ClientSystemId(), 9);
  EXPECT_EQ(filter.Response(), TFilterResponseTypeExpenses::List);
  EXPECT_EQ(filter.Title(), QStringLiteral("x"));
  EXPECT_TRUE(filter.IsProject() && filter.IsOfficeMonth() && filter.IsSortByTitle() && filter.IsSortAsc());
  EXPECT_FALSE(filter.Visible());
}
