// The country reader shared by every answer that names a country.
#include "controllers/country/Controller.Country.h"

#include "support/Test.Json.h"

#include <gtest/gtest.h>

TEST(CountryReader, ReadsIdTrimmedCodeAndTheRussianOrElseEnglishNameTrimmed)
{
  const struct
  {
    const char* Json;
    qint64 Id;
    const char* Code;
    const char* Title;
  } cases[] = {
      {R"({"id":2,"code":" KZ ","name_ru":"  Казахстан ","name_en":"Kazakhstan"})", 2, "KZ", "Казахстан"},
      {R"({"id":5,"name_ru":" \t ","name_en":" Russia "})", 5, "", "Russia"},
      {R"({"id":3000000000,"name_ru":null})", 3000000000LL, "", ""},
      {R"({"id":"4.5","Name_ru":"ignored"})", -1, "", ""},
      {R"([1])", -1, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    TCountry country;
    country.SetCode(QStringLiteral("old"));
    ASSERT_TRUE(ParseCountry(TestJson::JsonValue(c.Json), &country));
    EXPECT_EQ(country.Id(), c.Id);
    EXPECT_EQ(country.Code(), QString::fromUtf8(c.Code));
    EXPECT_EQ(country.Title(), QString::fromUtf8(c.Title));
  }
  EXPECT_FALSE(ParseCountry(TestJson::JsonValue("{}"), nullptr));

  TCountries list;
  ASSERT_TRUE(ParseCountries(TestJson::JsonValue(R"([{"id":1},1,"x",{"id":-1},{"id":1}])"), &list));
  ASSERT_EQ(list.Count(), 3) << "objects only, ids below 0 and repeated ids kept";
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  ASSERT_TRUE(ParseCountries(TestJson::JsonValue(R"({"id":1})"), &list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(ParseCountries(TestJson::JsonValue("[]"), nullptr));
}
