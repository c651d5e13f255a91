// The cities query: its values after Clear, a copy of every value, and the name kept trimmed.
#include "filters/Filter.Cities.h"

#include <gtest/gtest.h>

TEST(FilterCities, ClearGivesTheDefaultsAndACopyCarriesEveryValueWithTheNameTrimmed)
{
  TFilterCities source;
  EXPECT_EQ(source.Response(), TFilterResponseCities::ComboBoxList);
  EXPECT_FALSE(source.IsRegistration());
  EXPECT_EQ(source.CountryId(), -1);
  EXPECT_TRUE(source.Visible());
  EXPECT_FALSE(source.IsSortByTitle());
  EXPECT_TRUE(source.IsSortAsc());
  EXPECT_TRUE(source.IsPages());
  EXPECT_EQ(source.Count(), 50);

  source.SetTitle(QStringLiteral("\t Нью-Йорк \n"));
  EXPECT_EQ(source.Title(), QStringLiteral("Нью-Йорк"));
  source.Values() = {TFilterResponseCities::List, true, QStringLiteral("Omsk"), 7, false, true, false};
  source.SetPage(3);
  TFilterCities copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Response(), TFilterResponseCities::List);
  EXPECT_TRUE(copy.IsRegistration());
  EXPECT_EQ(copy.Title(), QStringLiteral("Omsk"));
  EXPECT_EQ(copy.CountryId(), 7);
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(copy.IsSortByTitle());
  EXPECT_FALSE(copy.IsSortAsc());
  EXPECT_EQ(copy.Page(), 3);
  copy.Clear();
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_EQ(copy.Response(), TFilterResponseCities::ComboBoxList);
}
