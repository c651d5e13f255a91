// The role JSON: reading a role and its rights, and the body of a save.
#include "controllers/role/Controller.Role.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerRoleJsonTest {

QJsonObject Access(const char* AName, bool AStandart, bool AVisible, bool AFullView = false, bool AExtended = false,
                   bool AAdmin = false)
{
  return QJsonObject{{"name", QString::fromUtf8(AName)}, {"standart", AStandart}, {"visible", AVisible},
                     {"full_view", AFullView},           {"extended", AExtended}, {"admin", AAdmin}};
}

void ParseWithAccesses(TRole& ARole, const QJsonArray& AAccesses)
{
  QJsonObject role{{"id", 7}, {"screen", QJsonObject{{"accesses", AAccesses}}}};
  ASSERT_TRUE(ParseRole(role, &ARole));
}

TEST(ControllerRoleJson, ARoleWithoutScreenHoldsEveryRegisteredRightAndNoGrant)
{
  TRole role;
  ASSERT_TRUE(ParseRole(TestJson::JsonObject(R"({"id": 3, "name": "Пусто"})"), &role));
  const TRoleRights* registry = TRoleRightsManager::GetRoleRights();
  ASSERT_EQ(role.Rights()->Count(), registry->Count());
  EXPECT_GE(role.Rights()->Count(), 91);
  for (int i = 0; i < role.Rights()->Count(); ++i) {
    const TRoleRight* right = role.Rights()->GetItem(i);
    EXPECT_EQ(right->Id(), registry->GetItem(i)->Id());
    EXPECT_EQ(right->IsView(), right->IsSpecial()) << right->Id().toStdString();
  }
  EXPECT_TRUE(role.Rights()->GetIsView(QStringLiteral("cities")));
  EXPECT_FALSE(ParseRole(QJsonValue(), nullptr));
}

TEST(ControllerRoleJson, AccessesGrantByTheRulesOfOfferedLevels)
{
  TRole role;
  ParseWithAccesses(role, QJsonArray{Access(" projects ", false, true), Access("subordinates", true, true),
                                     Access("ROLES", true, false, false, false, true), Access("not_a_right", true, true),
                                     Access("cash_boxes", true, true), Access("cash_boxes", false, false)});
  const TRoleRights* rights = role.Rights();
  const TRoleRight* projects = rights->GetItem(QStringLiteral("projects"));
  EXPECT_TRUE(projects->IsView());
  EXPECT_FALSE(projects->IsFullView() || projects->IsExtended() || projects->IsAdmin() || projects->IsDataAccess());
  // "subordinates" offers neither extended nor admin: both follow view; full view is offered.
  const TRoleRight* subordinates = rights->GetItem(QStringLiteral("subordinates"));
  EXPECT_TRUE(subordinates->IsExtended() && subordinates->IsAdmin() && subordinates->IsDataAccess());
  EXPECT_FALSE(subordinates->IsFullView());
  EXPECT_TRUE(subordinates->IsEditable());
  // Admin not offered and view false: admin stays false whatever was sent.
  const TRoleRight* roles = rights->GetItem(QStringLiteral("roles"));
  EXPECT_FALSE(roles->IsAdmin());
  EXPECT_FALSE(roles->IsEditable());
  EXPECT_EQ(rights->GetItem(QStringLiteral("not_a_right")), nullptr);
  EXPECT_EQ(rights->Count(), TRoleRightsManager::GetRoleRights()->Count());
  // The last occurrence of a key counts.
  EXPECT_FALSE(rights->GetIsView(QStringLiteral("cash_boxes")));
}

TEST(ControllerRoleJson, RoleFields)
{
  TRole role;
  ASSERT_TRUE(ParseRole(TestJson::JsonObject(R"({"id": 4294967296, "client_system_id": 1, "number": 5, "name": "Кадры",
      "is_default": true, "visible": true, "is_admin": true, "creator_id": 9,
      "creator": {"name": "Иван"}})"),
                        &role));
  EXPECT_EQ(role.Id(), 4294967296LL);  // ids are read as 64 bits
  EXPECT_EQ(role.ClientSystemId(), 1);
  EXPECT_EQ(role.Number(), 5);
  EXPECT_EQ(role.Title(), QStringLiteral("Кадры"));
  EXPECT_TRUE(role.IsDefault() && role.Visible() && role.IsAdmin());
  EXPECT_EQ(role.AuthorId(), 9);
  EXPECT_EQ(role.Author(), QStringLiteral("Иван"));
  ASSERT_TRUE(ParseRole(TestJson::JsonObject(R"({"creator": {"surname": "Петров", "name": "Пётр", "patronymic": "Петрович"}})"), &role));
  EXPECT_EQ(role.Author(), QStringLiteral("Петров Пётр Петрович"));
  EXPECT_EQ(role.Id(), -1);
  ASSERT_TRUE(ParseRole(QJsonValue(QStringLiteral("text")), &role));
  EXPECT_EQ(role.Rights()->Count(), 0);
}

TEST(ControllerRoleJson, WritingARole)
{
  TRole role;
  role.SetClientSystemId(-1);
  EXPECT_EQ(RoleToJson(&role), TestJson::JsonObject(R"({"client_system_id": null, "name": null, "is_default": false, "visible": false})"));
  EXPECT_EQ(RoleToJson(nullptr), QJsonObject());

  // A parsed role written back: every registered right, in registration order, with the
  // levels the rules give; a special right has all five levels.
  ParseWithAccesses(role, QJsonArray{Access("subordinates", true, true), Access("cities", false, false)});
  role.SetClientSystemId(3);
  role.SetTitle(QStringLiteral("Кадры"));
  role.Rights()->GetItem(QStringLiteral("subordinates"))->SetIsAdmin(false);  // not offered: follows view again
  const QJsonObject body = QJsonDocument::fromJson(MakeRoleBody(&role)).object();
  const QJsonObject written = body.value(QStringLiteral("role")).toObject();
  EXPECT_EQ(written.value(QStringLiteral("client_system_id")).toInteger(), 3);
  EXPECT_FALSE(written.contains(QStringLiteral("id")));
  const QJsonArray accesses = written.value(QStringLiteral("screen")).toObject().value(QStringLiteral("accesses")).toArray();
  ASSERT_EQ(accesses.size(), TRoleRightsManager::GetRoleRights()->Count());
  EXPECT_EQ(accesses.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("client_requests"));
  for (const QJsonValue& value : accesses) {
    const QJsonObject access = value.toObject();
    const QString name = access.value(QStringLiteral("name")).toString();
    if (name == QLatin1String("subordinates")) {
      EXPECT_EQ(access, Access("subordinates", true, true, false, true, true));
    }
    if (name == QLatin1String("cities")) {
      EXPECT_EQ(access, Access("cities", true, true, true, true, true));
    }
    if (name == QLatin1String("projects")) {
      EXPECT_EQ(access, Access("projects", false, false));
    }
  }
  // Round trip: reading the written role gives the same body again.
  TRole again;
  ASSERT_TRUE(ParseRole(written, &again));
  again.SetClientSystemId(3);
  EXPECT_EQ(QJsonDocument::fromJson(MakeRoleBody(&again)).object(), body);
}

}  // namespace
