// Products without the service: the readers' edge cases and the query items of both generations.
#include "controllers/product/Controller.Product.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

TEST(ProductJson, TheReaderTrimsTitlesAndTakesOnlyJsonBooleans)
{
  const struct
  {
    const char* Text;
    qint64 Id;
    qint64 ClientSystemId;
    const char* Title;
    bool Visible;
  } cases[] = {
      {R"({"id":3000000000,"client_system_id":"2","name":"  Болт М8 ","visible":true})", 3000000000LL, 2, "Болт М8", true},
      {R"({"id":4,"visible":"true"})", 4, -1, "", false},
      {R"({"id":null,"name":"   ","visible":1})", -1, -1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TProduct product;
    product.SetFields({.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("old"), .Visible = true});
    ASSERT_TRUE(ParseProduct(TestJson::JsonValue(c.Text), &product));
    EXPECT_EQ(product.Id(), c.Id);
    EXPECT_EQ(product.ClientSystemId(), c.ClientSystemId);
    EXPECT_EQ(product.Title(), QString::fromUtf8(c.Title));
    EXPECT_EQ(product.Visible(), c.Visible);
  }
  EXPECT_FALSE(ParseProduct(QJsonValue(), nullptr));
}

TEST(ProductJson, TheListReaderSkipsWhatIsNoObjectAndKeepsNegativeIds)
{
  TProducts list;
  ASSERT_TRUE(ParseProducts(TestJson::JsonValue(R"([{"id":1},"x",null,{"id":-1,"name":" a "}])"), &list));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("a"));
  ASSERT_TRUE(ParseProducts(TestJson::JsonValue(R"({"id":1})"), &list));
  EXPECT_EQ(list.Count(), 0);
}

TEST(ProductQuery, BothGenerationsWriteTheirItemsInOrderAndEncoded)
{
  const auto newer = [](auto AFill) {
    TFilterProducts filter;
    AFill(filter);
    QString url = QStringLiteral("?locale=ru");
    TProductEntity::WriteQuery(url, filter);
    return url;
  };
  const auto older = [](auto AFill) {
    TProductsRetrieveArgs args;
    AFill(args);
    return args.Query();
  };
  const auto item = [](auto AFill) {
    TProduct product;
    AFill(product);
    QString url = QStringLiteral("/products");
    TProductDictionary::WriteItem(url, product);
    return url;
  };
  const struct
  {
    QString Actual;
    const char* Expected;
  } cases[] = {
      {newer([](TFilterProducts&) {}), "?locale=ru&page=1&count=50&filter_visible=true&order_by=name&sort_direction=DESC"},
      {newer([](TFilterProducts& F) {
         F.SetIsPages(false);
         F.SetClientSystemId(5);
         F.SetTitle(QStringLiteral(" Болт & #2 "));
         F.SetVisible(false);
         F.SetIsSortByTitle(false);
         F.SetIsSortAsc(true);
       }),
       "?locale=ru&filter_client_system=5&skip_pagination=true&filter_name=Болт%20%26%20%232&order_by=id&sort_direction=ASC"},
      {newer([](TFilterProducts& F) { F.SetTitle(QStringLiteral("  ")); }),
       "?locale=ru&page=1&count=50&filter_visible=true&order_by=name&sort_direction=DESC"},
      {older([](TProductsRetrieveArgs&) {}), "/products?filter_client_system=&page=1&count=50"},
      {older([](TProductsRetrieveArgs& A) {
         A.ClientSystemId = 8;
         A.TitleFilter = QStringLiteral(" a&b ");
         A.VisibleFilter = true;
         A.IsSortById = true;
         A.IsSortByTitle = true;
         A.IsSortAsc = false;
       }),
       "/products?filter_client_system=8&page=1&count=50&filter_name=%20a%26b%20&filter_visible=true"
       "&order_by=id&sort_direction=DESC"},
      {item([](TProduct&) {}), "/products?product[client_system_id]=-1&product[name]=&product[visible]=false"},
      {item([](TProduct& P) {
         P.SetClientSystemId(3);
         P.SetTitle(QStringLiteral("Гайка #5 & co"));
         P.SetVisible(true);
       }),
       "/products?product[client_system_id]=3&product[name]=Гайка%20%235%20%26%20co&product[visible]=true"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected));
}
