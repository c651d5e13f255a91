// The role tasks against the stand-in service over real HTTP on 127.0.0.1.
#include "controllers/Controller.Broker.h"
#include "controllers/role/Controller.Role.h"
#include "models/Model.User.h"
#include "core/Core.Common.h"
#include "models/Model.Auth.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>
#include <functional>

namespace ControllerRoleTest {

class ControllerRole : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
  }
  void TearDown() override
  {
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  bool SignIn(const char* AEmail = TTestStandin::AdminEmail, const char* APassword = TTestStandin::AdminPassword)
  {
    Broker->StartAuth(QString::fromLatin1(AEmail), QString::fromLatin1(APassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    const bool ok = Broker->Auth()->State() == TDataState::Success;
    Standin.ClearRequestLog();
    return ok;
  }

  template <class TStatus>
  void Wait(const TStatus& AStatus)
  {
    WaitUntil([&] { return AStatus->State() != TDataState::Waiting; }, 15000);
  }

  // The requests of the role paths the stand-in saw, oldest first.
  QJsonArray RoleRequests() const
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin.RequestLog())
      if (entry.toObject().value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/roles")))
        found.append(entry);
    return found;
  }

  static QJsonObject Body(const QJsonValue& AEntry)
  {
    return QJsonDocument::fromJson(AEntry.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
  }

  static QString Line(const QJsonValue& AEntry)
  {
    const QJsonObject o = AEntry.toObject();
    const QString query = o.value(QStringLiteral("query")).toString();
    return o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + o.value(QStringLiteral("path")).toString() +
           (query.isEmpty() ? QString() : QLatin1Char('?') + query);
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

}  // namespace ControllerRoleTest

using namespace ControllerRoleTest;

TEST_F(ControllerRole, RetrieveAddUpdateDeleteSendTheDesignedRequests)
{
  ASSERT_TRUE(SignIn());
  auto status = std::make_shared<TRoleStatus>();
  TRole role;
  role.SetId(2);
  role.SetClientSystemId(1);
  ASSERT_EQ(StartRoleRetrieve(Broker, status, &role), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Сотрудник"));
  EXPECT_TRUE(status->Entity()->Rights()->GetIsView(QStringLiteral("projects")));
  EXPECT_FALSE(status->Entity()->Rights()->GetIsView(QStringLiteral("users")));
  EXPECT_EQ(status->Entity()->Rights()->Count(), TRoleRightsManager::GetRoleRights()->Count());

  // A tenant below 0 is sent as an empty value.
  role.SetClientSystemId(-1);
  ASSERT_EQ(StartRoleRetrieve(Broker, status, &role), 0);
  Wait(status);
  EXPECT_EQ(status->State(), TDataState::Success);

  // Add: the body as parsed JSON, the service's number and creator.
  TRole created;
  created.SetClientSystemId(1);
  created.SetTitle(QStringLiteral("Бухгалтер"));
  created.SetVisible(true);
  TRole grants;
  ParseRole(QJsonObject{{"screen", QJsonObject{{"accesses", QJsonArray{QJsonObject{{"name", "cash_boxes"},
                                                                                     {"standart", true},
                                                                                     {"visible", true}}}}}}},
            &grants);
  created.SetRights(grants.Rights());
  ASSERT_EQ(StartRoleAdd(Broker, status, &created), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  const qint64 newId = status->Entity()->Id();
  EXPECT_GE(newId, 3);
  EXPECT_EQ(status->Entity()->Number(), 3);
  EXPECT_EQ(status->Entity()->AuthorId(), Broker->Auth()->User()->Id());
  EXPECT_TRUE(status->Entity()->Rights()->GetItem(QStringLiteral("cash_boxes"))->IsView());

  // Update: the id travels in the path only.
  TRole changed;
  changed.Assign(status->Entity());
  changed.SetTitle(QStringLiteral("Главбух"));
  ASSERT_EQ(StartRoleUpdate(Broker, status, &changed), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Главбух"));

  ASSERT_EQ(StartRoleDelete(Broker, status, &changed), 0);
  Wait(status);
  EXPECT_EQ(status->State(), TDataState::Success);

  const QJsonArray requests = RoleRequests();
  ASSERT_EQ(requests.size(), 5);
  const QString id = QString::number(newId);
  EXPECT_EQ(Line(requests[0]), QStringLiteral("GET /roles/2?client_system_id=1"));
  EXPECT_EQ(Line(requests[1]), QStringLiteral("GET /roles/2?client_system_id="));
  EXPECT_EQ(Line(requests[2]), QStringLiteral("POST /roles"));
  EXPECT_EQ(Line(requests[3]), QStringLiteral("PUT /roles/") + id);
  EXPECT_EQ(Line(requests[4]), QStringLiteral("DELETE /roles/") + id + QStringLiteral("?client_system_id=1"));
  // Bodies compare as parsed JSON.
  TRole expected;
  expected.Assign(&created);
  const QJsonObject sent{{QStringLiteral("role"), RoleToJson(&expected)}};
  EXPECT_EQ(Body(requests[2]), sent);
  const QJsonObject put = Body(requests[3]).value(QStringLiteral("role")).toObject();
  EXPECT_FALSE(put.contains(QStringLiteral("id")));
  EXPECT_EQ(put.value(QStringLiteral("name")).toString(), QStringLiteral("Главбух"));
  for (const QJsonValue& r : requests) {
    const QString method = r.toObject().value(QStringLiteral("method")).toString();
    const QString type = r.toObject().value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString();
    if (method == QLatin1String("POST") || method == QLatin1String("PUT")) {
      EXPECT_TRUE(type.startsWith(QStringLiteral("application/json"))) << method.toStdString();
    }
  }
}

TEST_F(ControllerRole, ANegativeIdIsRefusedWithoutARequest)
{
  ASSERT_TRUE(SignIn());
  auto status = std::make_shared<TRoleStatus>();
  TRole role;
  role.SetId(-1);
  role.SetClientSystemId(1);
  EXPECT_EQ(StartRoleDelete(Broker, status, &role), -5);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_EQ(StartRoleUpdate(Broker, status, &role), -5);
  EXPECT_EQ(StartRoleRetrieve(Broker, status, &role), -5);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_THROW(StartRoleAdd(Broker, status, nullptr), Exception);
  EXPECT_THROW(StartRolesRetrieve(Broker, nullptr, nullptr), Exception);
  // Nothing reached the service, and no sign-in was started.
  WaitUntil([] { return false; }, 200);
  EXPECT_TRUE(RoleRequests().isEmpty());
  for (const QJsonValue& entry : Standin.RequestLog())
    EXPECT_NE(entry.toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/login/sign_in"));
}

TEST_F(ControllerRole, TheListQueryAndItsPage)
{
  ASSERT_TRUE(SignIn());
  auto status = std::make_shared<TRolesStatus>();
  TFilterRoles filter;
  filter.SetClientSystemId(1);
  filter.SetResponse(TFilterResponseRoles::List);
  filter.SetIsSortByNumber(false);
  filter.SetIsSortByTitle(true);
  filter.SetIsSortAsc(false);
  filter.SetAuthor(QStringLiteral(" Админов "));
  ASSERT_EQ(StartRolesRetrieve(Broker, status, &filter), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  TRoles* roles = status->Entity();
  ASSERT_EQ(roles->Count(), 2);
  EXPECT_EQ(roles->GetItem(0)->Title(), QStringLiteral("Сотрудник"));  // names descending
  EXPECT_EQ(roles->GetItem(0)->Author(), QStringLiteral("Админов Админ"));
  EXPECT_EQ(roles->GetItem(0)->Number(), 2);
  EXPECT_EQ(roles->TotalPages(), 1);
  EXPECT_EQ(roles->CurrentPage(), 1);

  // The short form with the defaults; blanks only send no name filter; no match: empty list.
  TFilterRoles combo;
  combo.SetClientSystemId(1);
  combo.SetTitle(QStringLiteral("   "));
  combo.SetNumber(QStringLiteral("77"));
  ASSERT_EQ(StartRolesRetrieve(Broker, status, &combo), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(roles->Count(), 0);
  EXPECT_EQ(roles->TotalPages(), 0);
  EXPECT_EQ(roles->CurrentPage(), 0);

  const QJsonArray requests = RoleRequests();
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(Line(requests[0]),
            QStringLiteral("GET /roles?filter_client_system_id=1&page=1&count=50&response_schema="
                           R"({"only":["id","client_system_id","number","name","is_default","visible","creator_id"],)"
                           R"("include":{"creator":{"only":["surname","name","patronymic"]}}})"
                           "&filter_creator_fio=Админов&order_by=name&sort_direction=DESC"));
  EXPECT_EQ(Line(requests[1]), QStringLiteral("GET /roles?filter_client_system_id=1&page=1&count=50&response_schema="
                                              R"({"only":["id","name","visible"]})"
                                              "&filter_number=77&order_by=number&sort_direction=ASC"));
}

TEST_F(ControllerRole, ARoleWithoutTheRightCannotChangeRoles)
{
  ASSERT_TRUE(SignIn("user@demo.local", "demo-user-1"));
  auto status = std::make_shared<TRoleStatus>();
  TRole role;
  role.SetId(2);
  role.SetClientSystemId(1);
  ASSERT_EQ(StartRoleRetrieve(Broker, status, &role), 0);  // reading is allowed
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  TRole own;
  own.Assign(status->Entity());
  own.Rights()->GetItem(QStringLiteral("roles"))->SetIsDataAccess(true);
  own.Rights()->GetItem(QStringLiteral("roles"))->SetIsView(true);
  struct TCase
  {
    const char* Name;
    std::function<int()> Start;
  };
  const TCase cases[] = {
      {"update", [&] { return StartRoleUpdate(Broker, status, &own); }},
      {"add", [&] { return StartRoleAdd(Broker, status, &own); }},
      {"delete", [&] { return StartRoleDelete(Broker, status, &own); }},
  };
  const auto isSignInSent = [&] {
    for (const QJsonValue& entry : Standin.RequestLog())
      if (entry.toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/sign_in"))) return true;
    return false;
  };
  for (const TCase& c : cases) {
    Standin.ClearRequestLog();
    ASSERT_EQ(c.Start(), 0) << c.Name;
    Wait(status);
    EXPECT_EQ(status->State(), TDataState::Failed) << c.Name;
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success) << c.Name;
    EXPECT_EQ(status->RemoteError(), QStringLiteral("403")) << c.Name;
    // The refusal's re-sign-in starts just after the status reads Failed; it must be over before
    // the next sign-in, or it can land after it and sign the user in again.
    EXPECT_TRUE(WaitUntil(isSignInSent, 5000)) << c.Name;
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 5000);
  }
  // Once an administrator grants the role data access and view on "roles", the same user may.
  ASSERT_TRUE(SignIn());
  ASSERT_EQ(StartRoleUpdate(Broker, status, &own), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  ASSERT_TRUE(SignIn("user@demo.local", "demo-user-1"));
  own.SetTitle(QStringLiteral("Сотрудник-2"));
  ASSERT_EQ(StartRoleUpdate(Broker, status, &own), 0);
  Wait(status);
  EXPECT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Сотрудник-2"));
}

TEST_F(ControllerRole, TheOlderOperationsFillTheBrokersMembers)
{
  ASSERT_TRUE(SignIn());
  TRole* member = BrokerRole(Broker);
  TRoles* list = BrokerRoles(Broker);
  ASSERT_NE(member, nullptr);
  ASSERT_NE(list, nullptr);
  StartRoleRetrieve(Broker, 1);
  ASSERT_TRUE(WaitUntil([&] { return member->State() == TDataState::Success; }, 15000));
  EXPECT_EQ(member->Title(), QStringLiteral("Администратор"));
  EXPECT_TRUE(member->Rights()->GetItem(QStringLiteral("users"))->IsEditable());
  member->SetState(TDataState::Idle);

  // An unknown role: refused by the service, the member keeps its role and reads Failed.
  StartRoleRetrieve(Broker, 987654);
  ASSERT_TRUE(WaitUntil([&] { return member->State() == TDataState::Failed; }, 15000));
  EXPECT_EQ(member->RemoteError(), QStringLiteral("404"));
  member->SetState(TDataState::Idle);
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 5000);

  // The older query sends text filters untrimmed.
  StartRolesRetrieve(Broker, 1, 1, 2, QString(), QStringLiteral(" "), QString(), true, false, false, true, true);
  ASSERT_TRUE(WaitUntil([&] { return list->State() == TDataState::Success; }, 15000));
  list->Clear();
  StartRolesRetrieve(Broker, 1, 1, 1, QString(), QString(), QString(), false, true, false, false, true);
  ASSERT_TRUE(WaitUntil([&] { return list->State() == TDataState::Success; }, 15000));
  EXPECT_EQ(list->Count(), 1);
  list->SetState(TDataState::Idle);
  StartRolesRetrieve(Broker, 1, 2, 1, QString(), QString(), QString(), false, true, false, false, true);
  ASSERT_TRUE(WaitUntil([&] { return list->State() == TDataState::Success; }, 15000));
  // The second page is merged into the first.
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(1)->Id(), 2);
  EXPECT_EQ(list->CurrentPage(), 2);

  QStringList lines;
  for (const QJsonValue& r : RoleRequests()) lines << Line(r);
  EXPECT_EQ(lines, QStringList({QStringLiteral("GET /roles/1"), QStringLiteral("GET /roles/987654"),
                                QStringLiteral("GET /roles?filter_client_system=1&page=1&count=2&filter_name= "
                                               "&filter_visible=true&order_by=fio_creator&sort_direction=ASC"),
                                QStringLiteral("GET /roles?filter_client_system=1&page=1&count=1&order_by=number"
                                               "&sort_direction=ASC"),
                                QStringLiteral("GET /roles?filter_client_system=1&page=2&count=1&order_by=number"
                                               "&sort_direction=ASC")}));
}
