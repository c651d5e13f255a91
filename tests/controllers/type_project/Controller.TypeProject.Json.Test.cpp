// Project types and their bonus rows without the service: the bodies as parsed JSON, the
// readers' edge cases and the query items of both list retrieves.
#include "controllers/type_project/Controller.TypeProject.Bonus.h"
#include "controllers/type_project/Controller.TypeProject.h"
#include "core/Core.Common.h"
#include "support/Test.Json.h"
#include "support/Test.Log.h"

#include <QtCore/QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

namespace ControllerTypeProjectJsonTest {

QJsonObject Parsed(const QByteArray& ABody)
{
  return QJsonDocument::fromJson(ABody).object();
}

}  // namespace ControllerTypeProjectJsonTest

using namespace ControllerTypeProjectJsonTest;

TEST(TypeProjectJson, TheBodyCarriesEveryFieldWithNullsForNone)
{
  TTypeProject stored;
  stored.SetFields({.Id = 3000000000LL, .ClientSystemId = 2, .Title = QStringLiteral("Сайт & #1"), .IsDefault = true,
                    .Visible = true, .TimePlanTemplatesId = {1}, .InquirerTemplateId = 4, .DefaultBonus = 2.5,
                    .BonusesId = {6}, .AuthorId = 9, .Author = QStringLiteral("A")});
  TTypeProject fresh;
  fresh.SetDefaultBonus(0);
  const struct
  {
    const TTypeProject* Item;
    const char* Expected;
  } cases[] = {
      // Links, dates and the author are changed through their own operations, never sent.
      {&stored, R"({"type_project":{"id":3000000000,"client_system_id":2,"name":"Сайт & #1","is_default":true,
                   "visible":true,"default_project_bonus":2.5}})"},
      {&fresh, R"({"type_project":{"client_system_id":null,"name":null,"is_default":false,"visible":false,
                  "default_project_bonus":0}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(MakeTypeProjectBody(*c.Item)), TestJson::JsonObject(c.Expected)) << c.Expected;
  EXPECT_TRUE(TypeProjectToJson(nullptr).isEmpty());
}

TEST(TypeProjectJson, ABodyThatCannotBeWrittenRaisesAfterAnInfoLine)
{
  TestLog::TLogCapture log;
  TTypeProject item;
  item.SetDefaultBonus(std::nan(""));
  EXPECT_THROW(MakeTypeProjectBody(item), EConvertError);
  ASSERT_EQ(log.Lines().size(), 1);
  EXPECT_TRUE(log.Lines().first().startsWith(QStringLiteral("[MakeTypeProjectBody] exception: EConvertError, detail: ")));
}

TEST(TypeProjectJson, TheReaderTakesNestedIdsTheAuthorAndTheFlags)
{
  TTypeProject item;
  ASSERT_TRUE(ParseTypeProject(TestJson::JsonValue(R"({
      "id": 3000000000, "client_system_id": 2, "name": "Сайт", "is_default": "1", "visible": true,
      "created_at": "2024-03-01",
      "time_plan_templates": [{"id": 3}, {"id": -1}, 7, {}],
      "estimate_templates": [{"id": 4}, {"id": 5}, null],
      "questionnaire_template": {"id": 8},
      "default_project_bonus": 1.5,
      "type_bonus_projects": {"id": 9},
      "author_id": 11, "author": {"surname": "A", "name": "", "patronymic": "C"}})"),
                               &item));
  EXPECT_EQ(item.Id(), 3000000000LL) << "ids are 64-bit";
  EXPECT_EQ(item.ClientSystemId(), 2);
  EXPECT_EQ(item.Title(), QStringLiteral("Сайт"));
  EXPECT_TRUE(item.IsDefault());
  EXPECT_TRUE(item.Visible());
  EXPECT_EQ(item.Created(), RetrieveDateTime(QStringLiteral("2024-03-01"))) << "a date alone is not shifted";
  EXPECT_EQ(item.TimePlanTemplatesId(), (QList<qint64>{3}));
  EXPECT_EQ(item.EstimateTemplatesId(), (QList<qint64>{4, 5}));
  EXPECT_EQ(item.InquirerTemplateId(), 8);
  EXPECT_EQ(item.DefaultBonus(), 1.5);
  EXPECT_FALSE(item.IsBonusesExists()) << "an object is not a list";
  EXPECT_EQ(item.AuthorId(), 11);
  EXPECT_EQ(item.Author(), QStringLiteral("A  C"));

  const struct
  {
    const char* Json;
    bool IsDefault;
    const char* Author;
    qint64 Inquirer;
  } cases[] = {
      {R"({"is_default": true, "author": {"surname": "A"}})", true, "A", -1},
      {R"({"is_default": null, "author": {"surname": " ", "patronymic": "C "}})", false, "C", -1},
      {R"({"is_default": "on", "questionnaire_template": 8})", true, "", -1},
      {R"({"is_default": "yes", "questionnaire_template": {"id": 0}})", false, "", 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseTypeProject(TestJson::JsonValue(c.Json), &item));
    EXPECT_EQ(item.IsDefault(), c.IsDefault) << c.Json;
    EXPECT_EQ(item.Author(), QString::fromUtf8(c.Author)) << c.Json;
    EXPECT_EQ(item.InquirerTemplateId(), c.Inquirer) << c.Json;
    EXPECT_EQ(item.Id(), -1) << "the reader clears first";
  }
  EXPECT_FALSE(ParseTypeProject(QJsonValue(), nullptr));
  ASSERT_TRUE(ParseTypeProject(QJsonValue(3), &item));
  EXPECT_EQ(item.Author(), QString());
}

TEST(TypeProjectBonusJson, AmountsGoAsNumbersAndNoneAsNull)
{
  const struct
  {
    TTypeProjectBonusFields Row;
    const char* Expected;
  } cases[] = {
      {{.Id = -1, .TypeProjectId = 12}, R"({"type_project_id":12,"begin_amount":null,"end_amount":null,"bonus_percent":null})"},
      {{.Id = 5, .TypeProjectId = 12, .StartAmount = 0, .FinalAmount = 1000.75, .Percent = 10},
       R"({"id":5,"type_project_id":12,"begin_amount":0,"end_amount":1000.75,"bonus_percent":10})"},
      {{.Id = 3000000000LL, .TypeProjectId = -1, .StartAmount = -0.5, .FinalAmount = 0.5, .Percent = -0.0001},
       R"({"id":3000000000,"type_project_id":null,"begin_amount":null,"end_amount":0.5,"bonus_percent":null})"},
  };
  for (const auto& c : cases) {
    TTypeProjectBonus row;
    row.SetFields(c.Row);
    const QJsonObject expected{{QStringLiteral("type_bonus_project"), TestJson::JsonObject(c.Expected)}};
    EXPECT_EQ(Parsed(MakeTypeProjectBonusBody(row)), expected) << c.Expected;
  }
  TestLog::TLogCapture log;
  TTypeProjectBonus bad;
  bad.SetPercent(std::nan(""));
  EXPECT_THROW(MakeTypeProjectBonusBody(bad), EConvertError);
  ASSERT_EQ(log.Lines().size(), 1);
  EXPECT_TRUE(log.Lines().first().startsWith(QStringLiteral("[MakeTypeProjectBonusBody] exception: EConvertError")));
}

TEST(TypeProjectBonusJson, TheReaderGivesMinusOneForWhatIsMissing)
{
  TTypeProjectBonus row;
  const struct
  {
    const char* Json;
    TTypeProjectBonusFields Expected;
  } cases[] = {
      {R"({"id":3,"type_project_id":12,"begin_amount":0,"end_amount":"2.5","bonus_percent":7})", {3, 12, 0, 2.5, 7}},
      {R"({"id":3000000000,"begin_amount":null,"end_amount":"x"})", {3000000000LL, -1, -1, -1, -1}},
      {R"({"id":"7","type_project_id":null,"bonus_percent":12.5})", {7, -1, -1, -1, 12.5}},
      {R"([1])", {-1, -1, -1, -1, -1}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ParseTypeProjectBonus(TestJson::JsonValue(c.Json), &row)) << c.Json;
    const TTypeProjectBonusFields f = row.Snapshot();
    EXPECT_EQ(f.Id, c.Expected.Id) << c.Json;
    EXPECT_EQ(f.TypeProjectId, c.Expected.TypeProjectId) << c.Json;
    EXPECT_EQ(f.StartAmount, c.Expected.StartAmount) << c.Json;
    EXPECT_EQ(f.FinalAmount, c.Expected.FinalAmount) << c.Json;
    EXPECT_EQ(f.Percent, c.Expected.Percent) << c.Json;
  }
  EXPECT_FALSE(ParseTypeProjectBonus(QJsonValue(), nullptr));
}

TEST(TypeProjectQuery, BothListsSendTheirItemsInOrder)
{
  TFilterTypeProjects projects;
  QString url;
  TTypeProjectEntity::WriteQuery(url, projects);
  EXPECT_EQ(url, QStringLiteral("?filter_client_system=&page=1&count=50&filter_visible=true"));

  projects.SetIsPages(false);  // page and count go all the same
  projects.SetPage(2);
  projects.SetCount(25);
  projects.Values() = {.ClientSystemId = 7, .Title = QStringLiteral(" Сайт & #1 "), .Visible = false, .IsSortByTitle = true,
                       .IsSortAsc = false};
  url.clear();
  TTypeProjectEntity::WriteQuery(url, projects);
  EXPECT_EQ(url, QStringLiteral("?filter_client_system=7&page=2&count=25&filter_name=") +
                     EncodeUrlParam(QStringLiteral("Сайт & #1")) + QStringLiteral("&order_by=name&sort_direction=DESC"));
  EXPECT_TRUE(url.contains(QStringLiteral("%26%20%231"))) << url.toStdString();

  projects.Values() = {.Title = QStringLiteral(" \t "), .Visible = false, .IsSortByTitle = false};
  url.clear();
  TTypeProjectEntity::WriteQuery(url, projects);
  EXPECT_EQ(url, QStringLiteral("?filter_client_system=&page=2&count=25")) << "blanks send no name";

  TFilterTypeProjectBonuses bonuses;
  bonuses.SetIsPages(false);
  url.clear();
  TTypeProjectBonusEntity::WriteQuery(url, bonuses);
  EXPECT_EQ(url, QStringLiteral("?type_project_id=&page=1&count=50"));
  bonuses.SetTypeProjectId(12);
  bonuses.SetCount(25);
  url.clear();
  TTypeProjectBonusEntity::WriteQuery(url, bonuses);
  EXPECT_EQ(url, QStringLiteral("?type_project_id=12&page=1&count=25"));
}
