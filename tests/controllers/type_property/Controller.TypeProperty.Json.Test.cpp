// Property types without the service: the reader's edge cases and the query items of the tenant
// and sign-up lists and of add and update, in order and encoded.
#include "controllers/type_property/Controller.TypeProperty.h"
#include "support/Test.Json.h"

#include <gtest/gtest.h>

TEST(TypePropertyJson, TheReaderTakesObjectsOnlyAnd64BitIds)
{
  const struct
  {
    const char* Text;
    bool Result;
    TTitleFields Expected;
  } cases[] = {
      {R"({"id":3000000000,"client_system_id":"7","name":" ООО ","visible":"ON"})", true,
       {.Id = 3000000000LL, .ClientSystemId = 7, .Title = QStringLiteral(" ООО "), .Visible = true}},
      {R"({"id":"x","visible":"yes"})", true, {}},
      {R"({"id":2,"visible":1})", true, {.Id = 2, .Title = QString(), .Visible = true}},
      {R"({"id":2,"visible":true})", true, {.Id = 2, .Title = QString(), .Visible = true}},
      // Not an object: false, the item untouched.
      {R"([{"id":1}])", false, {.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("old"), .Visible = true}},
      {"null", false, {.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("old"), .Visible = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TTypeProperty item;
    item.SetFields({.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("old"), .Visible = true});
    EXPECT_EQ(ParseTypeProperty(TestJson::JsonValue(c.Text), &item), c.Result);
    EXPECT_EQ(item.Id(), c.Expected.Id);
    EXPECT_EQ(item.ClientSystemId(), c.Expected.ClientSystemId);
    EXPECT_EQ(item.Title(), c.Expected.Title);
    EXPECT_EQ(item.Visible(), c.Expected.Visible);
  }
  EXPECT_FALSE(ParseTypeProperty(TestJson::JsonValue("{}"), nullptr));
}

TEST(TypePropertyQuery, TenantAndSignUpListsAndWritesPutTheirItemsInOrder)
{
  const auto list = [](auto AFill) {
    TTypePropertiesRetrieveArgs args;
    AFill(args);
    return args.Query();
  };
  const auto item = [](TTitleFields AFields) {
    TTypeProperty property;
    property.SetFields(std::move(AFields));
    QString url = QStringLiteral("/type_properties");
    TTypePropertyDictionary::WriteItem(url, property);
    return url;
  };
  const struct
  {
    QString Actual;
    const char* Expected;
  } cases[] = {
      {list([](TTypePropertiesRetrieveArgs& A) { A.ClientSystemId = 12; }),
       "/type_properties?filter_client_system=12&page=1&count=50"},
      {list([](TTypePropertiesRetrieveArgs&) {}), "/type_properties?filter_client_system=&page=1&count=50"},
      {list([](TTypePropertiesRetrieveArgs& A) {
         A.TitleFilter = QStringLiteral("A&B #1");
         A.VisibleFilter = true;
         A.IsSortById = true;
         A.IsSortByTitle = true;
         A.IsSortAsc = false;
       }),
       "/type_properties?filter_client_system=&page=1&count=50&filter_name=A%26B%20%231&filter_visible=true"
       "&order_by=id&sort_direction=DESC"},
      {list([](TTypePropertiesRetrieveArgs& A) {
         A.ClientSystemId = 12;
         A.RegistrationCountryId = 0;
         A.IsSortByTitle = true;
       }),
       "/sign_up/type_properties?page=1&count=50&country_id=0&order_by=name&sort_direction=ASC"},
      {item({.Id = -1, .ClientSystemId = 7, .Title = QStringLiteral("A&B"), .Visible = true}),
       "/type_properties?type_property[client_system_id]=7&type_property[name]=A%26B&type_property[visible]=true"},
      {item({}), "/type_properties?type_property[client_system_id]=-1&type_property[name]=&type_property[visible]=false"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected));
}
