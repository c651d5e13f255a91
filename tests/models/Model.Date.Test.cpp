#include "models/Model.Date.h"
#include "models/Model.Month.h"

#include <gtest/gtest.h>

namespace {

TDateTime D(int AYear, int AMonth, int ADay, int AHour = 0)
{
  return TDateTime(TDateTime::FromDate(QDate(AYear, AMonth, ADay)).Value() + AHour / 24.0);
}

TEST(ModelDate, EmptyListEdges)
{
  TDates dates;
  EXPECT_EQ(dates.ToString(), QString());
  dates.Sort(true);
  EXPECT_EQ(dates.IndexOf(D(2024, 1, 1)), -5);
  EXPECT_EQ(dates.IndexOfByMonth(D(2024, 1, 1)), -5);
  EXPECT_EQ(dates.IndexOfByYear(2024), -5);
  EXPECT_EQ(dates.Delete(0), -4);
  EXPECT_THROW(dates.GetItem(0), EDatesError);
  EXPECT_THROW(dates.GetItem(-1), EDatesError);
}

TEST(ModelDate, SearchesIgnoreTimeAndFindTheFirst)
{
  TDates dates;
  ASSERT_EQ(dates.Add(D(2024, 2, 10)), 0);
  ASSERT_EQ(dates.Add(D(2024, 3, 1, 12)), 0);
  ASSERT_EQ(dates.Add(D(2024, 3, 1)), 0);
  EXPECT_EQ(dates.IndexOf(D(2024, 3, 1)), 1);
  EXPECT_EQ(dates.IndexOfByMonth(D(2024, 3, 20)), 1);
  EXPECT_EQ(dates.IndexOfByYear(2024), 0);
  EXPECT_EQ(dates.Count(), 3);
}

TEST(ModelDate, SortToStringAndCapacity)
{
  TDates dates;
  dates.Add(D(2024, 1, 1));
  dates.Add(D(2024, 1, 3));
  dates.Add(D(2024, 1, 2));
  dates.Sort(false);
  EXPECT_EQ(dates.ToString(), QStringLiteral("45294,45293,45292"));
  dates.Sort(true);
  EXPECT_EQ(dates.ToString(), QStringLiteral("45292,45293,45294"));
  dates.SetCapacity(1);
  EXPECT_GE(dates.Capacity(), 3);
  TDates old;
  old.Add(D(1899, 12, 1));
  EXPECT_EQ(old.ToString(), QStringLiteral("-29"));
}

TEST(ModelDate, AssignCopiesDatesAndResets)
{
  TDates source;
  source.Add(D(2024, 5, 5));
  source.SetRemoteError(QStringLiteral("500"));
  TDates target;
  target.Add(D(2020, 1, 1));
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.ToString(), source.ToString());
  EXPECT_EQ(target.RemoteError(), QStringLiteral("500"));
  ASSERT_EQ(target.Assign(nullptr), 0);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_TRUE(target.RemoteError().isEmpty());
  TMonths months;
  months.Add(D(2024, 1, 1));
  target.Add(D(2021, 1, 1));
  EXPECT_EQ(target.Assign(&months), 0);
  EXPECT_EQ(target.Count(), 0);
}

TEST(ModelMonth, ParseReadsWholeNumbersOnly)
{
  struct Case { const char* Source; const char* Expected; };
  const Case cases[] = {
      {"", ""}, {"   ", ""}, {"abc", ""}, {"45292,,45352", "45292,45352"}, {"45292, 45323", "45292,45323"},
      {"45292 ,45323", "45323"}, {" 45292,45323\n", "45292,45323"}, {"45292,x1,-3", "45292,-3"},
  };
  for (const auto& c : cases) {
    TMonths months;
    months.Add(D(2000, 1, 1));
    EXPECT_EQ(months.Parse(QString::fromUtf8(c.Source)), 0) << c.Source;
    EXPECT_EQ(months.ToString(), QString::fromUtf8(c.Expected)) << c.Source;
  }
}

TEST(ModelMonth, ToStringRoundTripDropsTime)
{
  TMonths months;
  months.Add(D(2024, 1, 1, 15));
  months.Add(D(2024, 2, 1));
  months.Add(D(2024, 3, 1));
  EXPECT_EQ(months.ToString(), QStringLiteral("45292,45323,45352"));
  TMonths back;
  ASSERT_EQ(back.Parse(months.ToString()), 0);
  EXPECT_EQ(back.ToString(), months.ToString());
  EXPECT_EQ(back.GetItem(0).Value(), 45292.0);
}

TEST(ModelMonth, ToTextForms)
{
  struct Case { QList<QDate> Months; const char* Expected; };
  const Case cases[] = {
      {{}, ""},
      {{QDate(2024, 1, 1)}, "Январь 2024 г."},
      {{QDate(2024, 1, 1), QDate(2024, 2, 1)}, "Январь 2024 г., Февраль 2024 г."},
      {{QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)}, "Январь - Март 2024 г."},
      {{QDate(2023, 12, 1), QDate(2024, 1, 1)}, "Декабрь 2023 г., Январь 2024 г."},
      {{QDate(2023, 11, 1), QDate(2023, 12, 1), QDate(2024, 1, 1)}, "Ноябрь 2023 г. - Январь 2024 г."},
      {{QDate(2024, 1, 1), QDate(2024, 3, 1)}, "Январь 2024 г., Март 2024 г."},
      {{QDate(2024, 3, 1), QDate(2024, 1, 1), QDate(2024, 2, 1)}, "Март 2024 г., Январь 2024 г., Февраль 2024 г."},
  };
  for (const auto& c : cases) {
    TMonths months;
    for (const QDate& d : c.Months) months.Add(TDateTime::FromDate(d));
    EXPECT_EQ(months.ToText(), QString::fromUtf8(c.Expected));
  }
}

TEST(ModelMonth, IndexSetItemAndAssign)
{
  TMonths months;
  months.Add(D(2024, 3, 1));
  EXPECT_EQ(months.IndexOf(D(2024, 3, 15)), 0);
  EXPECT_EQ(months.IndexOfByYear(2023), -5);
  EXPECT_THROW(months.SetItem(1, D(2024, 4, 1)), EMonthsError);
  EXPECT_EQ(months.GetItem(0).Value(), D(2024, 3, 1).Value());
  months.SetItem(0, D(2024, 4, 1));
  EXPECT_EQ(months.IndexOf(D(2024, 4, 30)), 0);
  TDates dates;
  dates.Add(D(2024, 1, 1));
  EXPECT_EQ(months.Assign(&dates), 0);
  EXPECT_EQ(months.Count(), 0);
  months.Add(D(2024, 1, 1));
  EXPECT_EQ(months.Assign(nullptr), 0);
  EXPECT_EQ(months.Count(), 0);
}

TEST(ModelMonth, SortKeepsSameMonthOrder)
{
  TMonths months;
  months.Add(D(2024, 5, 20));
  months.Add(D(2023, 1, 1));
  months.Add(D(2024, 5, 1));
  months.Sort(true);
  EXPECT_EQ(months.ToString(), QString::number(qint64(D(2023, 1, 1))) + "," + QString::number(qint64(D(2024, 5, 20))) + "," +
                                   QString::number(qint64(D(2024, 5, 1))));
}

} // namespace
