// The currency lookup's query: both texts empty after Clear and copied as given.
#include "filters/Filter.Currencies.h"

#include <gtest/gtest.h>

TEST(FilterCurrencies, ClearEmptiesBothTextsAndACopyCarriesThemWithThePaging)
{
  TFilterCurrencies source;
  EXPECT_TRUE(source.IDs().isEmpty());
  EXPECT_TRUE(source.Codes().isEmpty());
  source.SetIDs(QStringLiteral(" 3, 4 "));
  source.SetCodes(QStringLiteral("eur,usd"));
  source.SetCount(10);
  TFilterCurrencies copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.IDs(), QStringLiteral(" 3, 4 "));
  EXPECT_EQ(copy.Codes(), QStringLiteral("eur,usd"));
  EXPECT_EQ(copy.Count(), 10);
  copy.Clear();
  EXPECT_TRUE(copy.IDs().isEmpty());
  EXPECT_TRUE(copy.Codes().isEmpty());
  EXPECT_EQ(copy.Count(), 50);
}
