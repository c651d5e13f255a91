// Motivation types without the service: the two bodies, the readers' edge cases, the round trip
// of every setting through both parts, and the list query items as they go on the wire.
#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "support/Test.Json.h"
#include "support/Test.Log.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace ControllerTypeMotivationJsonTest {

QJsonObject Body(const QByteArray& AText, const char* AKey)
{
  const QJsonObject root = QJsonDocument::fromJson(AText).object();
  EXPECT_EQ(root.keys(), QStringList{QLatin1String(AKey)});
  return root.value(QLatin1String(AKey)).toObject();
}

// A motivation type read from {"id":1,"setup_motivation":{"id":2,"data":{"type_motivations":[AEntry]}}}.
TTypeMotivationFields ReadKindEntry(const char* AEntry)
{
  TTypeMotivation item;
  const QByteArray text = QByteArray(R"({"id":1,"setup_motivation":{"id":2,"data":{"type_motivations":[)") + AEntry + "]}}}";
  EXPECT_TRUE(ParseTypeMotivation(QJsonDocument::fromJson(text).object(), &item));
  return item.Snapshot();
}

// The settings' fields of a cleared item, with the identity ids of ReadKindEntry.
TTypeMotivationFields Cleared()
{
  TTypeMotivationFields f;
  f.Id = 1;
  f.ExtendedId = 2;
  return f;
}

// Writes both parts of AItem and reads them back as the service returns them: the primary
// object with the settings nested under "setup_motivation", which then carries its own "id".
void RoundTrip(const TTypeMotivation& AItem, TTypeMotivation* AResult)
{
  QJsonObject primary = Body(MakeTypeMotivationBody(AItem), "type_motivation");
  QJsonObject setup = Body(MakeTypeMotivationExtendedBody(AItem), "setup_motivation");
  EXPECT_FALSE(setup.contains(QStringLiteral("id"))) << "the settings' own id travels in the address";
  setup.insert(QStringLiteral("id"), AItem.ExtendedId());
  primary.insert(QStringLiteral("setup_motivation"), setup);
  ASSERT_TRUE(ParseTypeMotivation(primary, AResult));
}

}  // namespace ControllerTypeMotivationJsonTest

using namespace ControllerTypeMotivationJsonTest;

TEST(TypeMotivationJson, ThePrimaryBodyCarriesTheIdentityOnly)
{
  const struct
  {
    TTypeMotivationFields Fields;
    const char* Expected;
  } cases[] = {
      {{.Id = -1, .ClientSystemId = 7, .Title = QStringLiteral("Менеджеры & #1"), .Visible = true, .ExtendedId = 4},
       R"({"client_system_id":7,"name":"Менеджеры & #1","visible":true})"},
      {{.Id = 5, .ClientSystemId = -1, .Title = QString(), .Visible = false},
       R"({"id":5,"client_system_id":null,"name":null,"visible":false})"},
      {{.Id = 3000000000LL, .ClientSystemId = 3000000001LL, .Title = QStringLiteral(" "), .Visible = false},
       R"({"id":3000000000,"client_system_id":3000000001,"name":" ","visible":false})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Expected);
    TTypeMotivation item;
    item.SetFields(c.Fields);
    item.SetTM1Percent(5);
    item.Structures()->Add(1, QStringLiteral("x"));
    EXPECT_EQ(Body(MakeTypeMotivationBody(item), "type_motivation"), TestJson::JsonObject(c.Expected));
  }
  TTypeMotivation item;
  item.SetFields({.Id = 8, .ClientSystemId = 1, .Title = QStringLiteral("t"), .Visible = true});
  const QJsonObject nested = TypeMotivationToJson(&item, true);
  EXPECT_EQ(nested.value(QStringLiteral("setup_motivation")).toObject(), TypeMotivationExtendedToJson(&item));
  EXPECT_EQ(nested.value(QStringLiteral("name")), QJsonValue(QStringLiteral("t")));
  EXPECT_TRUE(TypeMotivationToJson(nullptr, true).isEmpty());
  EXPECT_TRUE(TypeMotivationExtendedToJson(nullptr).isEmpty());
}

TEST(TypeMotivationJson, TheSetupBodyHasElevenKindsAndThreeTablesOfTenSteps)
{
  TTypeMotivation item;  // cleared: Id -1, every value 0 or false
  item.Structures()->Add(-1, QStringLiteral("Без id"));
  item.Structures()->Add(12, QString());
  item.Companies()->Add(30, QStringLiteral("ООО «Ромашка»"));
  item.SetExtendedId(9);
  const QJsonObject setup = Body(MakeTypeMotivationExtendedBody(item), "setup_motivation");
  EXPECT_EQ(setup.keys(), (QStringList{QStringLiteral("companies"), QStringLiteral("data"), QStringLiteral("structures"),
                                       QStringLiteral("type_motivation_id")}));
  EXPECT_TRUE(setup.value(QStringLiteral("type_motivation_id")).isNull());
  EXPECT_EQ(setup.value(QStringLiteral("structures")).toArray(),
            TestJson::JsonValue(R"([{"id":null,"name":"Без id"},{"id":12,"name":""}])").toArray());
  EXPECT_EQ(setup.value(QStringLiteral("companies")).toArray(),
            TestJson::JsonValue(R"([{"id":30,"name":"ООО «Ромашка»"}])").toArray());

  const QJsonObject data = setup.value(QStringLiteral("data")).toObject();
  const QJsonArray kinds = data.value(QStringLiteral("type_motivations")).toArray();
  ASSERT_EQ(kinds.size(), 11);
  EXPECT_EQ(kinds[0].toObject(), TestJson::JsonObject(R"({"name":"percent_project_profit_of_implemented_project","fixed_precent":false,
      "precent":0,"customizable_leader_project":false,"float_project_type_size_profit":false,
      "customer_satisfaction":false,"project_completion_deadlines":false})"));
  EXPECT_EQ(kinds[10].toObject().value(QStringLiteral("name")),
            QJsonValue(QStringLiteral("percentage_of_actual_turnover_without_vat_by_project")));
  for (const QJsonValue& kind : kinds) EXPECT_EQ(kind.toObject().size(), 7);

  const struct
  {
    const char* Key;
    const char* StepKey;
    QStringList Steps;
  } tables[] = {
      {"percent_customer_satisfaction", "percent", {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}},
      {"completion_deadlines", "fail_months", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"customer_acquisition", "start_coop_months", {"6", "12", "18", "24", "30", "36", "42", "48", "54", "60"}},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.Key);
    const QJsonArray entries = data.value(QLatin1String(t.Key)).toArray();
    ASSERT_EQ(entries.size(), 10);
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(entries[i].toObject(), (QJsonObject{{QLatin1String(t.StepKey), t.Steps[i]},
                                                    {QStringLiteral("percent_settlement_bonus"), 0}}));
  }
  for (const char* key : {"monthly_kpi", "quarterly_kpi", "annual_kpi", "motivation_deadlines",
                          "headhunt_and_implementation_project"})
    EXPECT_EQ(data.value(QLatin1String(key)), QJsonValue(false)) << key;
  EXPECT_EQ(data.size(), 9);
}

TEST(TypeMotivationJson, TheDirectorKindsAlwaysWriteFalseLeaderAndFloatSwitches)
{
  TTypeMotivation item;
  TTypeMotivationFields f;
  // Every switch of every kind on: the director's kinds have no leader or float switch to show.
  for (const TTypeMotivationField& field : TypeMotivationFieldTable())
    if (const auto* member = std::get_if<bool TTypeMotivationFields::*>(&field.Member)) f.*(*member) = true;
  item.SetFields(f);
  const QJsonArray kinds = Body(MakeTypeMotivationExtendedBody(item), "setup_motivation")
                               .value(QStringLiteral("data")).toObject().value(QStringLiteral("type_motivations")).toArray();
  ASSERT_EQ(kinds.size(), 11);
  for (int i = 0; i < kinds.size(); ++i) {
    const QJsonObject kind = kinds[i].toObject();
    const bool isDirector = kind.value(QStringLiteral("name")).toString().startsWith(QStringLiteral("director_"));
    EXPECT_EQ(isDirector, i >= 5 && i <= 8) << i;
    EXPECT_EQ(kind.value(QStringLiteral("customizable_leader_project")).toBool(), !isDirector) << i;
    EXPECT_EQ(kind.value(QStringLiteral("float_project_type_size_profit")).toBool(), !isDirector) << i;
    EXPECT_TRUE(kind.value(QStringLiteral("fixed_precent")).toBool() && kind.value(QStringLiteral("customer_satisfaction")).toBool());
  }
}

TEST(TypeMotivationJson, KindEntriesMatchByNameOrAliasAndReadSwitchesAsText)
{
  const auto tm1 = [](bool AIsFixed, double APercent) {
    TTypeMotivationFields f = Cleared();
    f.TM1IsFixedPercent = AIsFixed;
    f.TM1Percent = APercent;
    return f;
  };
  TTypeMotivationFields tm6 = Cleared();
  tm6.TM6IsFixedPercent = true;
  TTypeMotivationFields tm14 = Cleared();
  tm14.TM14IsLeaderPercent = true;
  tm14.TM14IsDeadline = true;
  const struct
  {
    const char* Entry;
    TTypeMotivationFields Expected;
  } cases[] = {
      {R"({"name":"1","fixed_precent":true,"precent":12.5})", tm1(true, 12.5)},
      {R"({"name":" \tPERCENT_PROJECT_PROFIT_OF_IMPLEMENTED_PROJECT ","fixed_precent":"on","precent":"5"})", tm1(true, 5)},
      {R"({"name":"1","fixed_precent":1})", tm1(true, 0)},
      {R"({"name":"1","fixed_precent":"TRUE"})", tm1(true, 0)},
      {R"({"name":"1","fixed_precent":"yes","precent":3})", tm1(false, 3)},
      {R"({"name":"1","fixed_precent":null})", tm1(false, 0)},
      {R"({"name":" 1 ","fixed_precent":true})", tm1(true, 0)},  // the trimmed alias matches
      {R"({"name":"6","fixed_precent":true,"customizable_leader_project":true})", tm6},
      {R"({"name":"8","fixed_precent":true})", Cleared()},   // aliases only for kinds 1 to 7
      {R"({"name":"11","fixed_precent":true})", Cleared()},
      {R"({"name":"unknown","fixed_precent":true})", Cleared()},
      {R"({"fixed_precent":true})", Cleared()},
      {R"(7)", Cleared()},
      {R"({"name":"Percentage_Of_Actual_Turnover_Without_Vat_By_Project","customizable_leader_project":"On",
           "project_completion_deadlines":"1"})",
       tm14},
      // A later entry of the same kind wins.
      {R"({"name":"1","fixed_precent":true,"precent":1},{"name":"percent_project_profit_of_implemented_project","precent":2})",
       tm1(false, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Entry);
    EXPECT_TRUE(ReadKindEntry(c.Entry) == c.Expected);
  }
}

TEST(TypeMotivationJson, TableEntriesCountOnlyForTheirTenSteps)
{
  const struct
  {
    const char* Table;
    double TTypeMotivationFields::*Field;  // nullptr: nothing changes
    double Expected;
  } cases[] = {
      {R"("percent_customer_satisfaction":[{"percent":30,"percent_settlement_bonus":70}])", &TTypeMotivationFields::TM8_30Percents, 70},
      {R"("percent_customer_satisfaction":[{"percent":"30","percent_settlement_bonus":"70.5"}])", &TTypeMotivationFields::TM8_30Percents, 70.5},
      {R"("percent_customer_satisfaction":[{"percent":15,"percent_settlement_bonus":70}])", nullptr, 0},
      {R"("percent_customer_satisfaction":[{"percent":"15","percent_settlement_bonus":70}])", nullptr, 0},
      {R"("percent_customer_satisfaction":[{"percent":30.5,"percent_settlement_bonus":70}])", nullptr, 0},
      {R"("percent_customer_satisfaction":{"percent":30,"percent_settlement_bonus":70})", nullptr, 0},
      {R"("completion_deadlines":[1,{"fail_months":10,"percent_settlement_bonus":20}])", &TTypeMotivationFields::TM9_10Months, 20},
      {R"("completion_deadlines":[{"percent":10,"percent_settlement_bonus":20}])", nullptr, 0},
      {R"("customer_acquisition":[{"start_coop_months":60,"percent_settlement_bonus":-5}])", &TTypeMotivationFields::TM10_60Months, -5},
      {R"("customer_acquisition":[{"start_coop_months":10,"percent_settlement_bonus":5}])", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Table);
    TTypeMotivation item;
    const QByteArray text = QByteArray(R"({"id":1,"setup_motivation":{"id":2,"data":{)") + c.Table + "}}}";
    ASSERT_TRUE(ParseTypeMotivation(QJsonDocument::fromJson(text).object(), &item));
    TTypeMotivationFields expected = Cleared();
    if (c.Field) expected.*c.Field = c.Expected;
    EXPECT_TRUE(item.Snapshot() == expected);
  }
}

TEST(TypeMotivationJson, ASetupWithoutAnIdIsIgnoredWhole)
{
  const char* setup = R"("structures":[{"id":1,"name":"A"}],"companies":[{"id":2,"name":"B"}],
      "data":{"monthly_kpi":true,"type_motivations":[{"name":"1","fixed_precent":true}]})";
  for (const char* id : {R"("id":null,)", "", R"("id":-3,)", R"("id":"x",)"}) {
    SCOPED_TRACE(id);
    TTypeMotivation item;
    const QByteArray text = QByteArray(R"({"id":4,"name":"Схема","visible":"true","setup_motivation":{)") + id + setup + "}}";
    ASSERT_TRUE(ParseTypeMotivation(QJsonDocument::fromJson(text).object(), &item));
    TTypeMotivationFields expected;
    expected.Id = 4;
    expected.Title = QStringLiteral("Схема");  // "visible" as a text is no JSON boolean: false
    expected.ExtendedId = QByteArray(id).contains("-3") ? -3 : -1;  // a negative id is kept as read
    EXPECT_TRUE(item.Snapshot() == expected);
    EXPECT_EQ(item.Structures()->Count(), 0);
    EXPECT_EQ(item.Companies()->Count(), 0);
  }
  TTypeMotivation item;
  item.SetTitle(QStringLiteral("прежнее"));
  EXPECT_TRUE(ParseTypeMotivation(QJsonValue(QStringLiteral("x")), &item));
  EXPECT_TRUE(item.Snapshot() == TTypeMotivationFields{}) << "a value that is not an object leaves the item cleared";
  EXPECT_FALSE(ParseTypeMotivation(QJsonObject{}, nullptr));

  // The settings reader alone: the lists keep only the elements with an id.
  ParseTypeMotivationExtended(TestJson::JsonValue(R"({"id":3000000000,"structures":[{"id":-1,"name":"A"},{"name":"B"},"C",
      {"id":"5","name":" D "}],"companies":{"id":1}})"), &item);
  EXPECT_EQ(item.ExtendedId(), 3000000000LL) << "ids read as 64 bits";
  ASSERT_EQ(item.Structures()->Count(), 1);
  EXPECT_EQ(item.Structures()->GetItem(0)->Id(), 5);
  EXPECT_EQ(item.Structures()->GetItem(0)->Title(), QStringLiteral(" D "));
  EXPECT_EQ(item.Companies()->Count(), 0);
}

TEST(TypeMotivationJson, EveryNumberAndIdComesBackThroughBothBodies)
{
  TTypeMotivationFields f;
  int n = 0;
  for (const TTypeMotivationField& field : TypeMotivationFieldTable()) {
    ++n;
    if (const auto* id = std::get_if<qint64 TTypeMotivationFields::*>(&field.Member)) f.*(*id) = 100 + n;
    if (const auto* number = std::get_if<double TTypeMotivationFields::*>(&field.Member)) f.*(*number) = n + 0.125;
  }
  f.Title = QStringLiteral("Схема «А» & #2");
  TTypeMotivation item;
  item.SetFields(f);
  item.Structures()->Add(11, QStringLiteral("Филиал"));
  item.Structures()->Add(-1, QStringLiteral("новый"));
  item.Companies()->Add(21, QString());
  TTypeMotivation back;
  RoundTrip(item, &back);
  EXPECT_TRUE(back.Snapshot() == f);
  ASSERT_EQ(back.Structures()->Count(), 1) << "an item without an id does not come back";
  EXPECT_EQ(back.Structures()->GetItem(0)->Title(), QStringLiteral("Филиал"));
  ASSERT_EQ(back.Companies()->Count(), 1);
  EXPECT_EQ(back.Companies()->GetItem(0)->Id(), 21);
}

TEST(TypeMotivationJson, EachSwitchComesBackAloneThroughBothBodies)
{
  int switches = 0;
  for (const TTypeMotivationField& field : TypeMotivationFieldTable()) {
    const auto* member = std::get_if<bool TTypeMotivationFields::*>(&field.Member);
    if (!member) continue;
    ++switches;
    SCOPED_TRACE(field.Name);
    TTypeMotivationFields f;
    f.Id = 1;
    f.ExtendedId = 2;
    f.*(*member) = true;
    TTypeMotivation item;
    item.SetFields(f);
    TTypeMotivation back;
    RoundTrip(item, &back);
    EXPECT_TRUE(back.Snapshot() == f);
  }
  EXPECT_EQ(switches, 1 + 5 + 7 * 5 + 4 * 3) << "Visible, the scheme's five, then the kinds' own";
}

TEST(TypeMotivationJson, APercentThatIsNoNumberFailsTheSetupBody)
{
  TestLog::TLogCapture log;
  TTypeMotivation item;
  item.SetTM8_50Percents(std::nan(""));
  EXPECT_THROW(MakeTypeMotivationExtendedBody(item), EConvertError);
  ASSERT_EQ(log.Lines().size(), 1);
  EXPECT_TRUE(log.Lines()[0].startsWith(QStringLiteral("[MakeTypeMotivationExtendedBody] exception: EConvertError, detail: ")));
  EXPECT_NO_THROW(MakeTypeMotivationBody(item)) << "the primary part has no percentages";
}

TEST(TypeMotivationJson, AListKeepsItsElementsInOrder)
{
  TTypeMotivations list;
  ASSERT_TRUE(ParseTypeMotivations(TestJson::JsonValue(R"([{"id":3,"setup_motivation":{"id":30,"data":{"annual_kpi":"ON"}}},
      {"name":"без id"},"x",{"id":3000000000}])"), &list));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(0)->ExtendedId(), 30);
  EXPECT_TRUE(list.GetItem(0)->IsAnnualKPI());
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(3)->Id(), 3000000000LL);
  ASSERT_TRUE(ParseTypeMotivations(TestJson::JsonValue(R"({"id":1})"), &list));
  EXPECT_EQ(list.Count(), 0);
}

TEST(TypeMotivationJson, TheListQueryCarriesItsItemsInOrder)
{
  const auto query = [](const TFilterTypeMotivationsFields& AFields, bool AIsPages = true) {
    TFilterTypeMotivations filter;
    filter.Values() = AFields;
    filter.SetIsPages(AIsPages);
    QString url;
    TTypeMotivationEntity::WriteQuery(url, filter);
    return url;
  };
  EXPECT_EQ(query({.ClientSystemId = 100, .Title = QString()}), QStringLiteral("?filter_client_system=100&page=1&count=50"));
  EXPECT_EQ(query({.ClientSystemId = -1, .Title = QString(), .Visible = false, .IsSortByTitle = true}, false),
            QStringLiteral("?filter_client_system=&page=1&count=50&order_by=name&sort_direction=DESC"));
  EXPECT_EQ(query({.ClientSystemId = 1, .Title = QStringLiteral(" \t "), .Visible = true}),
            QStringLiteral("?filter_client_system=1&page=1&count=50&filter_visible=true"));
  EXPECT_EQ(query({.Title = QStringLiteral(" a&b #Премия "), .IsSortByTitle = true, .IsSortAsc = true}),
            QStringLiteral("?filter_client_system=&page=1&count=50&filter_name=a%26b%20%23Премия&order_by=name&sort_direction=ASC"));
}
