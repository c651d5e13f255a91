// The calendar's JSON without the service: the request body compared parsed, and the reader of an
// answer's "data".
#include "controllers/production_calendar/Controller.ProductionCalendar.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace ControllerProductionCalendarJsonTest {

// Twelve months, all empty except those given.
QJsonObject Months(const QJsonObject& AGiven)
{
  QJsonObject months;
  for (int n = 1; n <= 12; ++n) {
    const QString key = QString::number(n);
    months.insert(key, AGiven.contains(key) ? AGiven.value(key)
                                            : QJsonObject{{QStringLiteral("weekend"), QJsonArray()},
                                                          {QStringLiteral("holidays"), QJsonArray()}});
  }
  return months;
}

void Fill(TProductionCalendarDays* ADays, std::initializer_list<int> AValues)
{
  for (int v : AValues) ADays->Add(v);
}

}  // namespace ControllerProductionCalendarJsonTest

using namespace ControllerProductionCalendarJsonTest;

TEST(ProductionCalendarJson, TheBodyCarriesTheCalendarAsTheServiceReadsIt)
{
  const struct
  {
    const char* Name;
    std::function<void(TProductionCalendar&)> Make;
    QJsonObject Expected;
  } cases[] = {
      {"a tenant's year",
       [](TProductionCalendar& C) {
         C.SetFields({.Id = 15, .ClientSystemId = 3, .Year = 2024, .FirstWeekDay = 1});
         Fill(C.Weekends(), {6, 7});
         Fill(C.Months()->GetItem(0)->Weekends(), {6, 7, 13, 14});
         Fill(C.Months()->GetItem(0)->Holidays(), {1, 2, 3});
         Fill(C.Months()->GetItem(1)->Weekends(), {3, 4});
         C.Months()->GetItem(1)->SetIsEditable(true);
       },
       TestJson::JsonObject(R"({"id":15,"client_system_id":3,"year":2024,
          "settings":{"week_start_day":1,"weekend":[6,7]}})")},
      {"nothing set yet",
       [](TProductionCalendar& C) { C.SetFirstWeekDay(0); },
       TestJson::JsonObject(R"({"client_system_id":null,"year":null,"settings":{"week_start_day":null,"weekend":[]}})")},
      {"months out of order are sent by ascending number, named by position",
       [](TProductionCalendar& C) {
         TProductionCalendarMonths months;
         months.Add(5);
         months.Add(2);
         Fill(months.GetItem(0)->Holidays(), {9});
         Fill(months.GetItem(1)->Weekends(), {3});
         C.Months()->Assign(&months);
         C.SetYear(2025);
       },
       TestJson::JsonObject(R"({"client_system_id":null,"year":2025,
          "calendar":{"1":{"weekend":[3],"holidays":[]},"2":{"weekend":[],"holidays":[9]}},
          "settings":{"week_start_day":1,"weekend":[]}})")},
      {"no months, no calendar member",
       [](TProductionCalendar& C) { C.Months()->Clear(); },
       TestJson::JsonObject(R"({"client_system_id":null,"year":null,"settings":{"week_start_day":1,"weekend":[]}})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TProductionCalendar calendar;
    c.Make(calendar);
    QJsonObject expected = c.Expected;
    if (!expected.contains(QStringLiteral("calendar")) && calendar.Months()->Count() == 12) {
      QJsonObject given;
      if (calendar.Id() == 15)
        given = TestJson::JsonObject(R"({"1":{"weekend":[6,7,13,14],"holidays":[1,2,3]},"2":{"weekend":[3,4],"holidays":[]}})");
      expected.insert(QStringLiteral("calendar"), Months(given));
    }
    const QJsonObject root = QJsonDocument::fromJson(MakeProductionCalendarBody(&calendar)).object();
    EXPECT_EQ(root, (QJsonObject{{QStringLiteral("production_calendar"), expected}}));
  }
  EXPECT_TRUE(ProductionCalendarToJson(nullptr).isEmpty());
}

TEST(ProductionCalendarJson, TheReaderTakesEveryMonthMemberAndTheEditableMonths)
{
  TProductionCalendar calendar;
  calendar.SetId(99);
  ASSERT_TRUE(ParseProductionCalendar(TestJson::JsonObject(R"({"id":4294967296,"client_system_id":3,"year":2024,
      "settings":{"week_start_day":2,"weekend":[7,6]},
      "calendar":{"1":{"weekend":[6,7],"holidays":[9,1]},"3":{"holidays":[8]},"13":{"holidays":[1]}},
      "editable_months":[2,13,3]})"),
                                      &calendar));
  EXPECT_EQ(calendar.Id(), 4294967296LL);
  EXPECT_EQ(calendar.ClientSystemId(), 3);
  EXPECT_EQ(calendar.Year(), 2024);
  EXPECT_EQ(calendar.FirstWeekDay(), 2);
  EXPECT_EQ(calendar.Weekends()->ToString(), QStringLiteral("7,6"));
  ASSERT_EQ(calendar.Months()->Count(), 12);
  const TProductionCalendarMonths& months = *calendar.Months();
  EXPECT_EQ(months.GetItem(0)->Holidays()->ToString(), QStringLiteral("9,1")) << "answer order kept";
  EXPECT_EQ(months.GetItem(0)->Weekends()->ToString(), QStringLiteral("6,7"));
  EXPECT_EQ(months.GetItem(2)->Holidays()->ToString(), QStringLiteral("8")) << "month 3 is read though 2 is missing";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(months.GetItem(i)->IsEditable(), i == 1 || i == 2) << i + 1;

  ASSERT_TRUE(ParseProductionCalendar(TestJson::JsonObject(R"({"settings":{}})"), &calendar));
  EXPECT_EQ(calendar.Id(), -1);
  EXPECT_EQ(calendar.Year(), 0);
  EXPECT_EQ(calendar.FirstWeekDay(), 1);
  EXPECT_EQ(calendar.Months()->GetItem(0)->Holidays()->Count(), 0) << "a read starts from a cleared calendar";
  EXPECT_FALSE(calendar.Months()->GetItem(1)->IsEditable()) << "no list, no editable month";

  for (const char* bad : {R"({"calendar":{"1":{"holidays":["x"]}}})", R"({"settings":{"weekend":[6.5]}})",
                          R"({"editable_months":[{}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseProductionCalendar(TestJson::JsonObject(bad), &calendar));
  }
  EXPECT_FALSE(ParseProductionCalendar(QJsonObject(), nullptr));
}
