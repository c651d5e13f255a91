// The query of the motivation types list: its defaults and its copy.
#include "filters/Filter.TypeMotivations.h"

#include <gtest/gtest.h>

TEST(TypeMotivationFilter, DefaultsAndAssignCopyThePagingAndTheFiveValues)
{
  TFilterTypeMotivations filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId(), -1);
  EXPECT_TRUE(filter.Title().isEmpty());
  EXPECT_FALSE(filter.Visible() || filter.IsSortByTitle() || filter.IsSortAsc());

  filter.SetIsPages(false);
  filter.SetPage(3);
  filter.SetCount(10);
  filter.Values() = {.ClientSystemId = 7, .Title = QStringLiteral("Премия"), .Visible = true, .IsSortByTitle = true,
                     .IsSortAsc = true};
  TFilterTypeMotivations copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.Count(), 10);
  EXPECT_EQ(copy.Values(), filter.Values());
  copy.Clear();
  EXPECT_EQ(copy.Values(), TFilterTypeMotivationsFields{});
}
