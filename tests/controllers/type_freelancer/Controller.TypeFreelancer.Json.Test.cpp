// Freelancer types without the service: the body with a name per language, the reader of the
// "name_" keys and the response schema as it goes on the wire.
#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "core/Core.Common.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerTypeFreelancerJsonTest {

QJsonObject Body(const TTypeFreelancer& AItem)
{
  const QJsonObject root = QJsonDocument::fromJson(MakeTypeFreelancerBody(&AItem)).object();
  EXPECT_EQ(root.keys(), QStringList{QStringLiteral("type_freelancer")});
  return root.value(QStringLiteral("type_freelancer")).toObject();
}

}  // namespace ControllerTypeFreelancerJsonTest

using namespace ControllerTypeFreelancerJsonTest;

TEST(TypeFreelancerJson, TheBodyCarriesEveryFieldAndOneNamePerLanguageHeld)
{
  TTypeFreelancer item;
  item.SetFields({.Id = -1, .ClientSystemId = -1, .IsTemplate = true, .Visible = false});
  EXPECT_EQ(Body(item), TestJson::JsonObject(R"({"client_system_id":null,"is_template":true,"visible":false})"))
      << "a title without a language sends no name";

  item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Курьер "));
  item.Title()->SetValue(QStringLiteral("en"), QStringLiteral(" \t"));
  item.SetId(7);
  item.SetClientSystemId(100);
  EXPECT_EQ(Body(item), TestJson::JsonObject(R"({"id":7,"client_system_id":100,"is_template":true,"visible":false,
                                 "name_ru":"Курьер","name_en":null})"));
  EXPECT_TRUE(TypeFreelancerToJson(nullptr).isEmpty());
}

TEST(TypeFreelancerJson, TheReaderTakesEveryNameKeyInItsOwnLetterCase)
{
  TTypeFreelancer item;
  item.Title()->SetValue(QStringLiteral("de"), QStringLiteral("stale"));
  ASSERT_TRUE(ParseTypeFreelancer(TestJson::JsonObject(R"({"id":3000000000,"client_system_id":100,"is_template":null,"visible":true,
                                           "name_ru":"Курьер","name_en":null,"Name_kz":"x","name":"plain"})"),
                                  &item));
  EXPECT_EQ(item.Id(), 3000000000LL) << "an id beyond 32 bits is still the id";
  EXPECT_EQ(item.ClientSystemId(), 100);
  EXPECT_FALSE(item.IsTemplate());
  EXPECT_TRUE(item.Visible());
  EXPECT_EQ(item.Title()->LocaleCodesToArray(), (QStringList{QStringLiteral("en"), QStringLiteral("ru")}));
  EXPECT_EQ(item.Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Курьер"));
  EXPECT_TRUE(item.Title()->GetValue(QStringLiteral("en")).isEmpty());

  ASSERT_TRUE(ParseTypeFreelancer(QJsonValue(QStringLiteral("x")), &item));
  EXPECT_EQ(item.Id(), -1);
  EXPECT_TRUE(item.Title()->LocaleCodesToArray().isEmpty());
  EXPECT_FALSE(ParseTypeFreelancer(QJsonObject(), nullptr));

  TTypeFreelancers list;
  ASSERT_TRUE(ParseTypeFreelancers(QJsonDocument::fromJson(R"([{"id":1,"name_ru":"a"},2,{"id":5}])").array(), &list));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(0)->Title()->GetValue(QStringLiteral("ru")), QStringLiteral("a"));
  ASSERT_TRUE(ParseTypeFreelancers(QJsonValue(), &list));
  EXPECT_EQ(list.Count(), 0);
}

TEST(TypeFreelancerJson, TheResponseSchemaIsWrittenAsJsonAndThenEncoded)
{
  EXPECT_EQ(EncodeUrlParam(TypeFreelancersResponseSchema(QStringLiteral("ru"))),
            QStringLiteral("%7b%22only%22%3a%5b%22id%22%2c%22name_ru%22%2c%22visible%22%5d%7d"));
  // A locale with a quote stays one JSON text, never a second key.
  const QJsonObject odd = QJsonDocument::fromJson(TypeFreelancersResponseSchema(QStringLiteral("r\"u")).toUtf8()).object();
  EXPECT_EQ(odd.value(QStringLiteral("only")).toArray().at(1).toString(), QStringLiteral("name_r\"u"));
}
