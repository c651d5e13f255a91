// The client system JSON: the request bodies and the reader of answers.
#include "controllers/client_system/Controller.ClientSystem.h"

#include "core/Core.Common.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerClientSystemJsonTest {

QJsonObject Inner(const QByteArray& ABody)
{
  return QJsonDocument::fromJson(ABody).object().value(QStringLiteral("client_system")).toObject();
}

TEST(ControllerClientSystemJson, ARoundTripKeepsWhatTheBodyCarries)
{
  TClientSystem source;
  source.SetId(3000000000LL);
  source.SetVisible(true);
  source.SetIsTemplate(true);
  source.SetTitle(QStringLiteral("Демо"));
  source.SetCountryId(2);
  source.SetAccreditationDefault(36);
  source.SetFirstDateSalaryCalc(RetrieveDate(QStringLiteral("2024-03-01")));
  source.SetLastDateSalaryCalc(RetrieveDate(QStringLiteral("2024-03-31")));
  const QJsonObject inner = Inner(MakeClientSystemBody(&source, false, QString(), -1, -1, -1));
  EXPECT_EQ(inner, TestJson::JsonObject(R"({"id": 3000000000, "visible": true, "template": true, "name": "Демо", "country_id": 2,
                            "accreditation_duration": 36, "begin_date_salary_calculation": "2024-03-01",
                            "end_date_salary_calculation": "2024-03-31"})"));
  TClientSystem back;
  ASSERT_TRUE(ParseClientSystem(inner, &back));
  EXPECT_EQ(back.Id(), 3000000000LL);
  EXPECT_TRUE(back.Visible());
  EXPECT_TRUE(back.IsTemplate());
  EXPECT_EQ(back.Title(), QStringLiteral("Демо"));
  EXPECT_EQ(back.CountryId(), 2);
  EXPECT_EQ(back.AccreditationDefault(), 36);
  EXPECT_EQ(double(back.FirstDateSalaryCalc()), double(source.FirstDateSalaryCalc()));
  EXPECT_EQ(double(back.LastDateSalaryCalc()), double(source.LastDateSalaryCalc()));
}

TEST(ControllerClientSystemJson, ANewClientSystemSendsNullsAndTheDefaultPeriod)
{
  TClientSystem c;
  EXPECT_EQ(Inner(MakeClientSystemBody(&c, false, QString(), -1, -1, -1)),
            TestJson::JsonObject(R"({"visible": false, "template": false, "name": "", "country_id": null, "accreditation_duration": 24,
                     "begin_date_salary_calculation": null, "end_date_salary_calculation": null})"));
  c.SetId(0);
  c.SetAccreditationDefault(-1);  // as read from an answer without the key
  const QJsonObject inner = Inner(MakeClientSystemBody(&c, false, QString(), -1, -1, -1));
  EXPECT_EQ(inner.value(QStringLiteral("id")), QJsonValue(0));
  EXPECT_EQ(inner.value(QStringLiteral("accreditation_duration")), QJsonValue(24));
}

TEST(ControllerClientSystemJson, TheRegistrationPartFollowsTheClientSystemsKeys)
{
  const QJsonObject inner = Inner(MakeClientSystemBody(nullptr, true, QString(), 5, -1, 8));
  EXPECT_EQ(inner, TestJson::JsonObject(R"({"companies_attributes": [{"type_property_id": 5, "name": "", "visible": true}],
                            "industry_id": null, "template_id": 8})"));
  EXPECT_EQ(QJsonDocument::fromJson(MakeClientSystemBody(nullptr, false, QString(), -1, -1, -1)).object(),
            TestJson::JsonObject(R"({"client_system": {}})"));
}

TEST(ControllerClientSystemJson, TheReaderTakesDefaultsTruthTextsAndNestedNames)
{
  TClientSystem c;
  ASSERT_TRUE(ParseClientSystem(TestJson::JsonObject(R"({"id": "abc", "visible": "on", "template": false, "name": "  Демо \t",
                                         "country": {"name": "", "name_ru": "Россия", "name_en": "Russia"},
                                         "erp_template": {"name": "Шаблон"}, "template_id": 4,
                                         "register_structure_id": 5, "register_company_id": 6,
                                         "created_at": "2024-01-10T09:00:00.000Z",
                                         "begin_date_salary_calculation": "2024-02-01"})"),
                                &c));
  EXPECT_EQ(c.Id(), -1);
  EXPECT_TRUE(c.Visible());
  EXPECT_FALSE(c.IsTemplate());
  EXPECT_EQ(c.Title(), QStringLiteral("Демо"));
  EXPECT_EQ(c.Country(), QStringLiteral("Россия"));
  EXPECT_EQ(c.Template(), QStringLiteral("Шаблон"));
  EXPECT_EQ(c.TemplateId(), 4);
  EXPECT_EQ(c.StructureId(), 5);
  EXPECT_EQ(c.CompanyId(), 6);
  EXPECT_EQ(c.AccreditationDefault(), -1);  // absent: the reader's default
  // created_at is converted from UTC (the tests run in Moscow time, UTC+3); the date is not.
  EXPECT_EQ(DateTimeToText(c.Created(), QStringLiteral("yyyy-mm-dd hh:nn:ss")), QStringLiteral("2024-01-10 12:00:00"));
  EXPECT_EQ(DateToText(c.FirstDateSalaryCalc(), QStringLiteral("yyyy-mm-dd")), QStringLiteral("2024-02-01"));

  ASSERT_TRUE(ParseClientSystem(TestJson::JsonObject(R"({"id": 1, "visible": false})"), &c));
  EXPECT_FALSE(c.Visible());
  EXPECT_TRUE(c.Title().isEmpty());
  ASSERT_TRUE(ParseClientSystem(QJsonValue(), &c));
  EXPECT_EQ(c.Id(), -1);
  EXPECT_FALSE(ParseClientSystem(QJsonValue(), nullptr));
}

TEST(ControllerClientSystemJson, SingleSettingBodiesCarryTheIdAndOneKey)
{
  TClientSystem c;
  c.SetId(7);
  c.SetAccreditationDefault(-1);
  c.SetFirstDateSalaryCalc(RetrieveDate(QStringLiteral("2024-05-01")));
  EXPECT_EQ(QJsonDocument::fromJson(MakeClientSystemSettingBody(&c, TClientSystemSetting::AccreditationDefault)).object(),
            TestJson::JsonObject(R"({"client_system": {"id": 7, "accreditation_duration": -1}})"));
  EXPECT_EQ(QJsonDocument::fromJson(MakeClientSystemSettingBody(&c, TClientSystemSetting::FirstDateSalaryCalc)).object(),
            TestJson::JsonObject(R"({"client_system": {"id": 7, "begin_date_salary_calculation": "2024-05-01"}})"));
  // A date that is not set is sent as null, never as a made-up day of 1899.
  EXPECT_EQ(QJsonDocument::fromJson(MakeClientSystemSettingBody(&c, TClientSystemSetting::LastDateSalaryCalc)).object(),
            TestJson::JsonObject(R"({"client_system": {"id": 7, "end_date_salary_calculation": null}})"));
}

}  // namespace
