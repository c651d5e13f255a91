// Structures without the service: the body, the readers' edge cases and the query items of both
// retrieves as they go on the wire.
#include "controllers/structure/Controller.Structure.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace ControllerStructureJsonTest {

QJsonValue JsonValue(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray("[") + AText + "]").array().at(0);
}

TFilterStructures SalesFilter()
{
  TFilterStructures filter;
  filter.SetPage(2);
  filter.SetCount(25);
  filter.Values() = {.ClientSystemId = 12, .Title = QStringLiteral("  Sales "), .Visible = true, .IsSortByTitle = true,
                     .IsSortAsc = false};
  return filter;
}

}  // namespace ControllerStructureJsonTest

using namespace ControllerStructureJsonTest;

TEST(StructureJson, TheBodyLeavesOutAMissingIdAndSendsEmptyValuesAsNull)
{
  const struct
  {
    TTitleFields Fields;
    const char* Expected;
  } cases[] = {
      {{.Id = -1, .ClientSystemId = 7, .Title = QString(), .Visible = false},
       R"({"structure":{"client_system_id":7,"name":null,"visible":false}})"},
      {{.Id = 40, .ClientSystemId = -1, .Title = QStringLiteral(" Отдел & #2 "), .Visible = true},
       R"({"structure":{"id":40,"client_system_id":null,"name":" Отдел & #2 ","visible":true}})"},
      {{.Id = 3000000000LL, .ClientSystemId = 0, .Title = QStringLiteral("x"), .Visible = true},
       R"({"structure":{"id":3000000000,"client_system_id":0,"name":"x","visible":true}})"},
  };
  for (const auto& c : cases) {
    TStructure item;
    item.SetFields(c.Fields);
    EXPECT_EQ(QJsonDocument::fromJson(MakeStructureBody(&item)).object(), QJsonDocument::fromJson(c.Expected).object())
        << c.Expected;
  }
  EXPECT_TRUE(StructureToJson(nullptr).isEmpty());
}

TEST(StructureJson, TheItemReaderTakesTextsNumbersAndFlagsAndRefusesNonObjects)
{
  const struct
  {
    const char* Json;
    bool Result;
    qint64 Id, ClientSystemId;
    const char* Title;
    bool Visible;
  } cases[] = {
      {R"({"id":5,"client_system_id":"2","name":"Склад","visible":true})", true, 5, 2, "Склад", true},
      {R"({"id":" 6 ","visible":"on"})", true, 6, -1, "", true},
      {R"({"id":3000000000,"visible":"1"})", true, 3000000000LL, -1, "", true},
      {R"({"id":"x","client_system_id":null,"name":7,"visible":"yes"})", true, -1, -1, "7", false},
      {R"({})", true, -1, -1, "", false},
      {R"(null)", true, -1, -1, "", false},  // no value: the item is cleared
      {R"([1])", false, 99, 99, "kept", true},
      {R"("text")", false, 99, 99, "kept", true},
  };
  for (const auto& c : cases) {
    TStructure item;
    item.SetFields({.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("kept"), .Visible = true});
    EXPECT_EQ(ParseStructure(JsonValue(c.Json), &item), c.Result) << c.Json;
    EXPECT_EQ(item.Id(), c.Id) << c.Json;
    EXPECT_EQ(item.ClientSystemId(), c.ClientSystemId) << c.Json;
    EXPECT_EQ(item.Title(), QString::fromUtf8(c.Title)) << c.Json;
    EXPECT_EQ(item.Visible(), c.Visible) << c.Json;
  }
  EXPECT_FALSE(ParseStructure(JsonValue("{}"), nullptr));
}

TEST(StructureJson, TheListReaderKeepsEveryElementButNullsEachInANewItem)
{
  TStructures list;
  TStructure old;
  ASSERT_EQ(list.Add(&old), 0);
  ASSERT_TRUE(ParseStructures(JsonValue(R"([{"id":4,"name":"a"},null,{"id":-1,"name":"b"},"junk",{"name":"c"}])"), &list));
  ASSERT_EQ(list.Count(), 4) << "the list was emptied first and null skipped";
  EXPECT_EQ(list.GetItem(0)->Id(), 4);
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("b"));
  EXPECT_EQ(list.GetItem(2)->Id(), -1) << "an element that is no object is an empty item";
  EXPECT_TRUE(list.GetItem(2)->Title().isEmpty()) << "nothing of the element before it stays";
  EXPECT_EQ(list.GetItem(3)->Title(), QStringLiteral("c"));
  ASSERT_TRUE(ParseStructures(JsonValue("{}"), &list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(ParseStructures(JsonValue("[]"), nullptr));
}

TEST(StructureJson, TheOlderRetrieveSendsTheTenantAndPageWhateverTheFilterSays)
{
  const struct
  {
    std::function<void(TFilterStructures&)> Change;
    const char* Expected;
  } cases[] = {
      {[](TFilterStructures&) {},
       "/structures?filter_client_system=12&page=2&count=25&filter_name=Sales&filter_visible=true&order_by=name&sort_direction=DESC"},
      {[](TFilterStructures& F) { F.SetIsPages(false); },
       "/structures?filter_client_system=12&page=2&count=25&filter_name=Sales&filter_visible=true&order_by=name&sort_direction=DESC"},
      {[](TFilterStructures& F) {
         F.Values() = {.ClientSystemId = -1, .Title = QStringLiteral("\t \x01"), .Visible = false};
       },
       "/structures?filter_client_system=&page=2&count=25"},
      {[](TFilterStructures& F) {
         F.Values() = {.ClientSystemId = 1, .Title = QStringLiteral(" Отдел & #1 "), .Visible = false, .IsSortByTitle = true, .IsSortAsc = true};
       },
       "/structures?filter_client_system=1&page=2&count=25&filter_name=Отдел%20%26%20%231&order_by=name&sort_direction=ASC"},
  };
  for (const auto& c : cases) {
    TFilterStructures filter = SalesFilter();
    c.Change(filter);
    EXPECT_EQ(TStructuresRetrieveOldV2Args(&filter).Query(), QString::fromUtf8(c.Expected));
  }
}

TEST(StructureJson, TheNewerRetrieveSendsTheTenantOnlyWhenGivenAndPagingOnlyWhenAsked)
{
  const struct
  {
    std::function<void(TFilterStructures&)> Change;
    const char* Expected;
  } cases[] = {
      {[](TFilterStructures&) {}, "&filter_client_system=12&page=2&count=25&filter_name=Sales&filter_visible=true&order_by=name&sort_direction=DESC"},
      {[](TFilterStructures& F) { F.SetIsPages(false); },
       "&filter_client_system=12&skip_pagination=true&filter_name=Sales&filter_visible=true&order_by=name&sort_direction=DESC"},
      {[](TFilterStructures& F) { F.Values() = {.ClientSystemId = -1, .Title = QStringLiteral("a b"), .Visible = false}; },
       "&page=2&count=25&filter_name=a%20b"},
  };
  for (const auto& c : cases) {
    TFilterStructures filter = SalesFilter();
    c.Change(filter);
    QString url = QStringLiteral("/structures?locale=ru");
    TStructureEntity::WriteQuery(url, filter);
    EXPECT_EQ(url, QStringLiteral("/structures?locale=ru") + QString::fromUtf8(c.Expected));
  }
}
