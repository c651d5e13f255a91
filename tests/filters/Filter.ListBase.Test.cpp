#include "filters/Filter.ListBase.h"

#include <gtest/gtest.h>

namespace FilterListBaseTest {

QString DayNumber(int AYear, int AMonth, int ADay)
{
  return QString::number(TDateTime::EncodeDate(AYear, AMonth, ADay).Value());
}

TEST(FilterListBase, NewFilterAsksForFirstPageOfFifty)
{
  TFilterListBase filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
}

TEST(FilterListBase, AssignCopiesOrResets)
{
  TFilterListBase source;
  source.SetIsPages(false);
  source.SetPage(4);
  source.SetCount(25);
  TFilterListBase filter;
  ASSERT_EQ(filter.Assign(&source), 0);
  EXPECT_FALSE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 4);
  EXPECT_EQ(filter.Count(), 25);
  EXPECT_EQ(filter.Assign(&filter), 0);
  EXPECT_EQ(filter.Page(), 4);

  EXPECT_EQ(filter.Assign(nullptr), 0);
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
}

TEST(FilterListBase, OneDate)
{
  EXPECT_EQ(TFilterListBase::DateToHttpsParam(0, QStringLiteral("filter_last_active")), QString());
  EXPECT_EQ(TFilterListBase::DateToHttpsParam(0.75, QStringLiteral("filter_last_active")), QString());
  EXPECT_EQ(TFilterListBase::DateToHttpsParam(TDateTime::EncodeDate(2024, 5, 1) + 0.5, QStringLiteral("filter_last_active")),
            QStringLiteral("&filter_last_active=2024-05-01"));
}

TEST(FilterListBase, ListBuilders)
{
  const QString may1 = DayNumber(2024, 5, 1);
  const QString may2 = DayNumber(2024, 5, 2);
  struct Case { QString (*Build)(const QString&, const QString&); QString Input; QString Name; QString Expected; };
  const Case cases[] = {
      {&TFilterListBase::IDsToHttpsParams, QStringLiteral("3,7,12"), QStringLiteral("filter_town_ids[]"),
       QStringLiteral("&filter_town_ids%5b%5d=3&filter_town_ids%5b%5d=7&filter_town_ids%5b%5d=12")},
      {&TFilterListBase::IDsToHttpsParams, QString(), QStringLiteral("ids[]"), QString()},
      {&TFilterListBase::IDsToHttpsParams, QStringLiteral(" 3 ,,7"), QStringLiteral("ids"), QStringLiteral("&ids=3&ids=7")},
      // Only decimal ids: a piece that could add or change a query item is left out.
      {&TFilterListBase::IDsToHttpsParams, QStringLiteral("3&tenant=9,4 5,+6,0x7,1.5,abc,99999999999999999999,-1,5000000000"),
       QStringLiteral("ids"), QStringLiteral("&ids=-1&ids=5000000000")},
      {&TFilterListBase::EnumsToHttpsParams, QStringLiteral("#s#|#xl#"), QStringLiteral("filter_clothing_sizes[]"),
       QStringLiteral("&filter_clothing_sizes%5b%5d=s&filter_clothing_sizes%5b%5d=xl")},
      {&TFilterListBase::EnumsToHttpsParams, QStringLiteral(" #new# | ## |#|plain"), QStringLiteral("s"),
       QStringLiteral("&s=new&s=plain")},
      // Values are encoded like names.
      {&TFilterListBase::EnumsToHttpsParams, QStringLiteral("#a&b=c#|#x y#"), QStringLiteral("s"),
       QStringLiteral("&s=a%26b%3dc&s=x%20y")},
      {&TFilterListBase::DatesToHttpsParams, may1 + QStringLiteral(", 0,-3,abc,") + may2 + QStringLiteral(".75,1e12"),
       QStringLiteral("filter_free_dates[]"),
       QStringLiteral("&filter_free_dates%5b%5d=2024-05-01&filter_free_dates%5b%5d=2024-05-02")},
      {&TFilterListBase::DatesToHttpsParams, QString(), QStringLiteral("d"), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Build(c.Input, c.Name), c.Expected) << qPrintable(c.Input);
}

}  // namespace FilterListBaseTest
