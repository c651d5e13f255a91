// Departments without the service: the body as the mask limits it and the readers' edge cases.
#include "controllers/department/Controller.Department.h"
#include "core/Core.Common.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerDepartmentJsonTest {

QJsonObject Body(const TDepartment& AItem, const QString& AFields)
{
  const QJsonObject root = QJsonDocument::fromJson(MakeDepartmentBody(&AItem, AFields)).object();
  EXPECT_EQ(root.keys(), QStringList{QStringLiteral("department")});
  return root.value(QStringLiteral("department")).toObject();
}

}  // namespace ControllerDepartmentJsonTest

using namespace ControllerDepartmentJsonTest;

TEST(DepartmentJson, TheMaskChoosesTheKeysByTheirPropertyTokens)
{
  TDepartment store;
  store.SetFields({.Id = -1, .ClientSystemId = 100, .Title = QStringLiteral("Склад"), .Visible = true});
  TDepartment hidden;
  hidden.SetFields({.Id = 7, .ClientSystemId = 100, .Title = QStringLiteral("R&D"), .Visible = false});
  TDepartment untitled;
  untitled.SetFields({.Id = 7, .ClientSystemId = -1, .Title = QString(), .Visible = true});
  const struct
  {
    const TDepartment* Item;
    const char* Mask;
    const char* Expected;
  } cases[] = {
      {&store, "#ClientSystemId#|#Title#|#Visible#", R"({"client_system_id":100,"name":"Склад","visible":true})"},
      {&hidden, "#Visible#", R"({"visible":false})"},
      {&hidden, "", R"({"id":7,"client_system_id":100,"name":"R&D","visible":false})"},
      {&untitled, "#Title#", R"({"name":null})"},
      {&untitled, "", R"({"id":7,"name":null,"visible":true})"},
      {&hidden, "#visible##title#", R"({})"},
      {&hidden, "#Title##Id#", R"({"id":7,"name":"R&D"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mask);
    EXPECT_EQ(Body(*c.Item, QString::fromLatin1(c.Mask)), TestJson::JsonObject(c.Expected));
  }
  EXPECT_TRUE(DepartmentToJson(nullptr, QString()).isEmpty());
}

TEST(DepartmentJson, TheReaderTakesBooleansOnlyAsJsonAndIdsAs64Bits)
{
  TDepartment item;
  item.SetTitle(QStringLiteral("stale"));
  ASSERT_TRUE(ParseDepartment(TestJson::JsonObject(R"({"id":4294967296,"client_system_id":100,"name":"Склад","visible":"true",
                                       "created_at":"2024-05-05T10:00:00","updated_at":"2024-05-06"})"),
                              &item));
  EXPECT_EQ(item.Id(), 4294967296LL) << "an id beyond 32 bits is still the id";
  EXPECT_EQ(item.ClientSystemId(), 100);
  EXPECT_EQ(item.Title(), QStringLiteral("Склад"));
  EXPECT_FALSE(item.Visible()) << "a text is no JSON boolean";
  EXPECT_EQ(item.Created(), UtcToLocalDateTime(RetrieveDateTime(QStringLiteral("2024-05-05T10:00:00"))));
  EXPECT_EQ(item.Updated(), RetrieveDateTime(QStringLiteral("2024-05-06"))) << "a date alone is not shifted";

  ASSERT_TRUE(ParseDepartment(TestJson::JsonObject(R"({"visible":null,"name":null})"), &item));
  EXPECT_EQ(item.Id(), -1);
  EXPECT_TRUE(item.Title().isEmpty());
  EXPECT_FALSE(item.Visible());
  ASSERT_TRUE(ParseDepartment(QJsonValue(3), &item)) << "a value that is no object leaves the item cleared";
  EXPECT_EQ(item.Id(), -1);
  EXPECT_FALSE(ParseDepartment(QJsonValue(), nullptr));

  TDepartments list;
  const QJsonArray data =
      QJsonDocument::fromJson(R"([{"id":1,"visible":true},1,"x",{"name":"no id"},{"id":1}])").array();
  ASSERT_TRUE(ParseDepartments(data, &list));
  ASSERT_EQ(list.Count(), 3) << "every object, without an id or repeated too; other elements skipped";
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(2)->Id(), 1);
  ASSERT_TRUE(ParseDepartments(TestJson::JsonObject(R"({"id":1})"), &list));
  EXPECT_EQ(list.Count(), 0) << "no array: an empty list";
  EXPECT_FALSE(ParseDepartments(data, nullptr));
}
