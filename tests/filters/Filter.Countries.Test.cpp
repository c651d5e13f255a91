// The countries query: its values after Clear, a copy of every value, and the name kept trimmed.
#include "filters/Filter.Countries.h"

#include <gtest/gtest.h>

TEST(FilterCountries, ClearGivesTheDefaultsAndACopyCarriesEveryValueWithTheNameTrimmed)
{
  TFilterCountries source;
  EXPECT_EQ(source.Response(), TFilterResponseCountries::ComboBoxList);
  EXPECT_FALSE(source.IsSortByTitle());
  EXPECT_TRUE(source.IsSortAsc());
  source.SetTitle(QStringLiteral("  Казахстан "));
  EXPECT_EQ(source.Title(), QStringLiteral("Казахстан"));
  source.SetResponse(TFilterResponseCountries::List);
  source.SetIsSortByTitle(true);
  source.SetIsSortAsc(false);
  source.SetIsPages(false);
  TFilterCountries copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Response(), TFilterResponseCountries::List);
  EXPECT_EQ(copy.Title(), QStringLiteral("Казахстан"));
  EXPECT_TRUE(copy.IsSortByTitle());
  EXPECT_FALSE(copy.IsSortAsc());
  EXPECT_FALSE(copy.IsPages());
  copy.Clear();
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_TRUE(copy.IsSortAsc());
}
