// Invoice types without the service: the body as the mask limits it and the readers' edge cases.
#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerTypeInvoiceJsonTest {

QJsonObject Body(const TTypeInvoice& AItem, const QString& AFields)
{
  const QJsonObject root = QJsonDocument::fromJson(MakeTypeInvoiceBody(&AItem, AFields)).object();
  EXPECT_EQ(root.keys(), QStringList{QStringLiteral("type_invoice")});
  return root.value(QStringLiteral("type_invoice")).toObject();
}

}  // namespace ControllerTypeInvoiceJsonTest

using namespace ControllerTypeInvoiceJsonTest;

TEST(TypeInvoiceJson, TheMaskChoosesTheKeysByTheirLowerCaseTokens)
{
  TTypeInvoice item;
  item.SetFields({.Id = 7, .ClientSystemId = 100, .Title = QStringLiteral(" Аренда "), .Visible = true});
  TTypeInvoice untitled;
  untitled.SetFields({.Id = -1, .ClientSystemId = -1, .Title = QString(), .Visible = false});
  const struct
  {
    const TTypeInvoice* Item;
    const char* Mask;
    const char* Expected;
  } cases[] = {
      {&item, "", R"({"client_system_id":100,"name":" Аренда ","visible":true})"},
      {&item, "#visible#", R"({"visible":true})"},
      {&item, "#visible#|#title#", R"({"name":" Аренда ","visible":true})"},
      {&item, "#title##visible#", R"({"name":" Аренда ","visible":true})"},
      {&item, "#Visible#", R"({})"},
      {&untitled, "#title#", R"({"name":null})"},
      {&untitled, "", R"({"name":null,"visible":false})"},
      {&untitled, "#client_system_id#", R"({})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mask);
    EXPECT_EQ(Body(*c.Item, QString::fromLatin1(c.Mask)), TestJson::JsonObject(c.Expected));
  }
  EXPECT_TRUE(TypeInvoiceToJson(nullptr, QString()).isEmpty());
}

TEST(TypeInvoiceJson, TheReaderKeepsTheModelsOwnFieldsClearedAndEveryElementEntersTheList)
{
  TTypeInvoice item;
  item.SetFields({.Id = 1, .Title = QString(), .InvoiceType = TTypeInvoiceType::Income, .IsProject = false});
  ASSERT_TRUE(ParseTypeInvoice(TestJson::JsonObject(R"({"id":2147483648,"client_system_id":null,"name":"Аренда","visible":true,
                                        "invoice_type":"income","is_project":false})"),
                               &item));
  EXPECT_EQ(item.Id(), 2147483648LL);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_EQ(item.Title(), QStringLiteral("Аренда"));
  EXPECT_TRUE(item.Visible());
  EXPECT_EQ(item.InvoiceType(), TTypeInvoiceType::Expense) << "the kind is not read here";
  EXPECT_TRUE(item.IsProject());
  EXPECT_TRUE(item.IsOfficeMonth());

  TTypeInvoices list;
  ASSERT_TRUE(ParseTypeInvoices(QJsonDocument::fromJson(R"([{"id":3},{"name":"x"},null,{"id":3}])").array(), &list));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(2)->Id(), 3);
  ASSERT_TRUE(ParseTypeInvoices(QJsonValue(QStringLiteral("x")), &list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(ParseTypeInvoices(QJsonArray(), nullptr));
}
