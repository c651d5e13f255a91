// The production calendar model: the twelve months every calendar keeps, the completing write of
// the months, the day lists' codes and copies that own their parts.
#include "models/Model.ProductionCalendar.h"

#include <gtest/gtest.h>

namespace ModelProductionCalendarTest {

std::vector<int> Numbers(const TProductionCalendarMonths& AMonths)
{
  std::vector<int> numbers;
  for (int i = 0; i < AMonths.Count(); ++i) numbers.push_back(AMonths.GetItem(i)->Number());
  return numbers;
}

const std::vector<int> Twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

}  // namespace ModelProductionCalendarTest

using namespace ModelProductionCalendarTest;

TEST(ProductionCalendar, ANewAndAClearedCalendarHoldTwelveEmptyMonthsInOrder)
{
  TProductionCalendar calendar;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(calendar.Id(), -1);
    EXPECT_EQ(calendar.ClientSystemId(), -1);
    EXPECT_EQ(calendar.Year(), 0);
    EXPECT_EQ(calendar.FirstWeekDay(), 1);
    EXPECT_EQ(calendar.Weekends()->Count(), 0);
    EXPECT_EQ(Numbers(*calendar.Months()), Twelve);
    for (int i = 0; i < 12; ++i) {
      const TProductionCalendarMonth* month = calendar.Months()->GetItem(i);
      EXPECT_FALSE(month->IsEditable());
      EXPECT_EQ(month->Holidays()->Count() + month->Weekends()->Count(), 0);
    }
    // Dirty everything, then clear.
    calendar.SetFields({.Id = 5, .ClientSystemId = 3, .Year = 2024, .FirstWeekDay = 2});
    calendar.Weekends()->Add(6);
    calendar.Months()->GetItem(0)->SetIsEditable(true);
    calendar.Months()->GetItem(0)->Holidays()->Add(1);
    calendar.Months()->Add(13);
    calendar.Clear();
  }
}

TEST(ProductionCalendar, WritingMonthsCompletesAndSortsWhileAssignCopiesThemAsTheyAre)
{
  TProductionCalendarMonths only;
  ASSERT_EQ(only.Add(3), 0);
  ASSERT_EQ(only.Add(14), 0);
  only.GetItem(0)->Holidays()->Add(8);
  only.GetItem(0)->SetIsEditable(true);

  TProductionCalendar calendar;
  calendar.SetMonths(&only);
  std::vector<int> expected = Twelve;
  expected.push_back(14);
  EXPECT_EQ(Numbers(*calendar.Months()), expected);
  const TProductionCalendarMonth* march = calendar.Months()->GetItem(2);
  EXPECT_EQ(march->Number(), 3);
  EXPECT_EQ(march->Holidays()->ToString(), QStringLiteral("8"));
  EXPECT_TRUE(march->IsEditable());
  EXPECT_NE(march, only.GetItem(0)) << "the calendar keeps copies";

  TProductionCalendarMonths copy;
  ASSERT_EQ(copy.Assign(&only), 0);
  EXPECT_EQ(Numbers(copy), (std::vector<int>{3, 14})) << "a plain copy neither completes nor sorts";

  calendar.SetMonths(nullptr);
  EXPECT_EQ(Numbers(*calendar.Months()), Twelve);
  EXPECT_EQ(calendar.Months()->GetItem(2)->Holidays()->Count(), 0);
}

TEST(ProductionCalendar, ACopyOwnsItsPartsAndKeepsEveryField)
{
  TProductionCalendar source;
  source.SetFields({.Id = 15, .ClientSystemId = 3, .Year = 2024, .FirstWeekDay = 1});
  source.Weekends()->Add(6);
  source.Weekends()->Add(7);
  TProductionCalendarMonth* may = source.Months()->FindByNumber(5);
  ASSERT_NE(may, nullptr);
  may->SetIsEditable(true);
  may->Holidays()->Add(9);
  may->Holidays()->Add(1);
  may->Weekends()->Add(4);

  TProductionCalendar copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  source.Weekends()->Clear();
  may->Holidays()->Clear();

  EXPECT_EQ(copy.Id(), 15);
  EXPECT_EQ(copy.ClientSystemId(), 3);
  EXPECT_EQ(copy.Year(), 2024);
  EXPECT_EQ(copy.Weekends()->ToString(), QStringLiteral("6,7"));
  const TProductionCalendarMonth* copied = copy.Months()->FindByNumber(5);
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsEditable());
  EXPECT_EQ(copied->Holidays()->ToString(), QStringLiteral("9,1")) << "list order is kept";
  EXPECT_EQ(copied->Weekends()->ToString(), QStringLiteral("4"));

  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_EQ(Numbers(*copy.Months()), Twelve) << "a copy of nothing is a cleared calendar";
}

TEST(ProductionCalendarDays, ListOperationsAnswerTheirCodes)
{
  TProductionCalendarDays days;
  EXPECT_EQ(days.IndexOf(5), -5) << "empty list";
  EXPECT_THROW(days.GetItem(0), EProductionCalendarDaysError);
  EXPECT_EQ(days.ToString(), QString());
  for (int day : {15, 5, 8, 5}) ASSERT_EQ(days.Add(day), 0);
  EXPECT_EQ(days.IndexOf(5), 1) << "duplicates are kept; the first wins";
  EXPECT_EQ(days.IndexOf(9), -1);
  EXPECT_EQ(days.Delete(-1), -4);
  EXPECT_EQ(days.Delete(4), -4);
  EXPECT_EQ(days.Count(), 4);
  EXPECT_THROW(days.GetItem(4), EProductionCalendarDaysError);
  days.Sort(true);
  EXPECT_EQ(days.ToString(), QStringLiteral("5,5,8,15"));
  days.Sort(false);
  EXPECT_EQ(days.ToString(), QStringLiteral("15,8,5,5"));
  EXPECT_EQ(days.Delete(0), 0);
  EXPECT_EQ(days.ToString(), QStringLiteral("8,5,5"));
  days.SetCapacity(1);
  EXPECT_GE(days.Capacity(), days.Count());
}

TEST(ProductionCalendarMonths, FindingByNumberScansOrHalvesASortedList)
{
  TProductionCalendarMonths months;
  EXPECT_EQ(months.IndexOfByNumber(1), -5);
  EXPECT_THROW(months.GetItem(0), EProductionCalendarMonthsError);
  for (int n = 12; n >= 1; --n) ASSERT_EQ(months.Add(n), 0);
  EXPECT_EQ(months.IndexOfByNumber(12), 0);
  months.SortByNumber(true);
  EXPECT_EQ(Numbers(months), Twelve);
  for (int n : {1, 4, 6, 7, 12}) EXPECT_EQ(months.IndexOfByNumber(n, true), n - 1) << n;
  EXPECT_EQ(months.IndexOfByNumber(13, true), -5);
  months.SortByNumber(false);
  EXPECT_EQ(months.GetItem(0)->Number(), 12);
  EXPECT_EQ(months.Delete(12), -4);
  EXPECT_EQ(months.Delete(0), 0);
  EXPECT_EQ(months.FindByNumber(12), nullptr);
}
