// The structures filter: its cleared values and independent copies.
#include "filters/Filter.Structures.h"

#include <gtest/gtest.h>

TEST(StructuresFilter, ACopyTakesEveryValueAndClearGivesTheDefaults)
{
  TFilterStructures source;
  source.SetIsPages(false);
  source.SetPage(4);
  source.SetCount(25);
  source.Values() = {.ClientSystemId = 12, .Response = TFilterResponseStructures::ComboBoxList,
                     .Title = QStringLiteral("Продажи"), .Visible = false, .IsSortByTitle = true, .IsSortAsc = true};
  TFilterStructures copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 4);
  EXPECT_EQ(copy.Count(), 25);
  EXPECT_EQ(copy.ClientSystemId(), 12);
  EXPECT_EQ(copy.Response(), TFilterResponseStructures::ComboBoxList);
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(copy.IsSortByTitle());
  EXPECT_TRUE(copy.IsSortAsc());
  source.SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(copy.Title(), QStringLiteral("Продажи"));

  copy.Clear();
  EXPECT_TRUE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 1);
  EXPECT_EQ(copy.Count(), 50);
  EXPECT_EQ(copy.ClientSystemId(), -1);
  EXPECT_EQ(copy.Response(), TFilterResponseStructures::List);
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_TRUE(copy.Visible());
  EXPECT_FALSE(copy.IsSortByTitle());
  EXPECT_FALSE(copy.IsSortAsc());
}
