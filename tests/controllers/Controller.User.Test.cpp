// The user tasks against the stand-in: addresses, bodies, outcomes, rights and the older add and
// update through the broker's own members.
#include "Auth.TestSupport.h"
#include "controllers/Controller.Broker.Local.h"
#include "controllers/user/Controller.User.h"
#include "filters/Filter.Users.h"

#include <QtCore/QJsonArray>

using namespace AuthTest;

namespace UserTaskTest {

using TUserTasks = StandinBroker;

QJsonObject Body(const QJsonValue& AEntry)
{
  return QJsonDocument::fromJson(AEntry.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
}

QString Query(const QJsonValue& AEntry)
{
  return AEntry.toObject().value(QStringLiteral("query")).toString();
}

}  // namespace UserTaskTest

using namespace UserTaskTest;

TEST_F(TUserTasks, RetrieveAndDeleteWithTheirAddressesAndOutcomes)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  auto status = std::make_shared<TBrokerTaskStatus<TUser>>();
  ASSERT_EQ(StartUserRetrieveById(Broker, status, 99, 3), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Иванов Иван Петрович"));
  EXPECT_EQ(status->Entity()->Role(), QStringLiteral("Сотрудник"));
  EXPECT_EQ(status->Entity()->Job(), QStringLiteral("Бухгалтер"));
  EXPECT_EQ(status->Entity()->LeaderId(), 2);
  const QJsonArray gets = RequestsTo(QStringLiteral("/users/3"), QStringLiteral("GET"));
  ASSERT_EQ(gets.size(), 1);
  EXPECT_EQ(Query(gets[0]), QStringLiteral("locale=ru"));  // the tenant id given is not sent

  struct TCase
  {
    const char* Name;
    qint64 Id;
    QJsonObject Fault;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
  };
  const std::vector<TCase> cases = {
      {"unknown user", 987, {}, TDataState::Failed, TRemoteDataState::Success, QStringLiteral("404")},
      {"success without data", 3,
       QJsonObject{{"path", "/users/3"}, {"kind", "answer"}, {"body", QJsonObject{{"success", true}}}}, TDataState::Failed,
       TRemoteDataState::ParseFailed, QString()},
      {"html 500", 3, QJsonObject{{"path", "/users/3"}, {"kind", "html"}}, TDataState::Failed,
       TRemoteDataState::ParseFailed, QString()},
  };
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    if (!c.Fault.isEmpty()) {
      ASSERT_TRUE(Standin.AddFault(c.Fault)) << c.Name;
    }
    ASSERT_EQ(StartUserRetrieveById(Broker, status, 1, c.Id), 0);
    ASSERT_TRUE(WaitDone(status)) << c.Name;
    EXPECT_EQ(status->State(), c.State) << c.Name;
    EXPECT_EQ(status->RemoteState(), c.Remote) << c.Name;
    EXPECT_EQ(status->RemoteError(), c.Error) << c.Name;
    EXPECT_EQ(status->Entity()->Id(), -1) << c.Name;  // nothing stale reads as fresh
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 3000);
  }

  // The faulted answers carried no session headers; the re-sign-in after the last one brings a
  // new session.
  ASSERT_TRUE(WaitUntil([&] {
    return !Broker->SessionAccessToken().isEmpty() && Broker->Auth()->State() == TDataState::Success;
  }, 5000));

  // Delete: the address carries the id and the tenant; a negative id is refused locally.
  Standin.ClearRequestLog();
  TUser user;
  user.SetId(4);
  user.SetClientSystemId(1);
  ASSERT_EQ(StartUserDelete(Broker, status, &user), 0);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString() << " "
                                                  << static_cast<int>(status->RemoteState());
  const QJsonArray deletes = RequestsTo(QStringLiteral("/users/4"), QStringLiteral("DELETE"));
  ASSERT_EQ(deletes.size(), 1);
  EXPECT_EQ(Query(deletes[0]), QStringLiteral("locale=ru&id=4&client_system_id=1"));
  user.SetId(-1);
  Standin.ClearRequestLog();
  EXPECT_EQ(StartUserDelete(Broker, status, &user), -5);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_EQ(SignInsAfter(300), 0);
  EXPECT_TRUE(Standin.RequestLog().isEmpty());
  EXPECT_THROW(StartUserDelete(Broker, status, nullptr), Exception);
  EXPECT_THROW(StartUserDelete(nullptr, status, &user), Exception);
}

TEST_F(TUserTasks, ChangingUsersNeedsTheRoleRight)
{
  ASSERT_EQ(SignIn(UserEmail, UserPassword), TDataState::Success);  // "Сотрудник": no "users" right
  auto status = std::make_shared<TBrokerTaskStatus<TUser>>();
  TUser user;
  user.SetId(3);
  user.SetClientSystemId(1);
  ASSERT_EQ(StartUserDelete(Broker, status, &user), 0);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("403"));
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 3000);

  // A foreign tenant is refused, and the list of one's own tenant never shows another's users.
  user.SetClientSystemId(2);
  ASSERT_EQ(StartUserDelete(Broker, status, &user), 0);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->RemoteError(), QStringLiteral("403"));
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 3000);
  auto list = std::make_shared<TBrokerTaskStatus<TUsers>>();
  TFilterUsers filter;
  StartUsersRetrieve(Broker, list, &filter);
  ASSERT_TRUE(WaitDone(list));
  ASSERT_EQ(list->State(), TDataState::Success);
  for (int i = 0; i < list->Entity()->Count(); ++i) EXPECT_EQ(list->Entity()->GetItem(i)->BaseClientSystemId(), 1);
}

TEST_F(TUserTasks, MassCreationPostsTheUsersOfTheTenant)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  TUsers users;
  TUser user;
  user.SetLastName(QStringLiteral("Новиков"));
  user.SetEmail(QStringLiteral("novikov@demo.local"));
  users.Add(&user);
  user.Clear();
  user.SetPhone(QStringLiteral("70000000099"));
  users.Add(&user);
  auto status = std::make_shared<TBrokerTaskStatus<TUsers>>();
  StartUsersAdd(Broker, status, 1, &users);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success);
  const QJsonArray posts = RequestsTo(QStringLiteral("/users/mass_create"), QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(Query(posts[0]), QStringLiteral("locale=ru&client_system_id=1"));
  EXPECT_EQ(Body(posts[0]), QJsonDocument::fromJson(R"({"users": [
      {"surname": "Новиков", "name": null, "phone": null, "email": "novikov@demo.local"},
      {"surname": null, "name": null, "phone": "70000000099", "email": null}]})").object());

  auto list = std::make_shared<TBrokerTaskStatus<TUsers>>();
  TFilterUsers filter;
  filter.Title = QStringLiteral("новик");
  StartUsersRetrieve(Broker, list, &filter);
  ASSERT_TRUE(WaitDone(list));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_TRUE(list->Entity()->GetItem(0)->IsPasswordTemporarily());
}

TEST_F(TUserTasks, ListsWithFiltersSortsAndPages)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  struct TCase
  {
    const char* Name;
    std::function<void(TFilterUsers&)> Set;
    QString Ids;
    int TotalPages;
  };
  const std::vector<TCase> cases = {
      {"by name", [](TFilterUsers&) {},
       QStringLiteral("1,21,30,35,14,20,39,37,24,33,32,3,26,12,22,31,16,19,17,28,29,25,4,2,13,38,23,40,11,15,34,27,18,36"), 1},
      {"name filter", [](TFilterUsers& f) { f.Title = QStringLiteral(" иван "); }, QStringLiteral("3"), 1},
      {"dismissed", [](TFilterUsers& f) { f.IsDismissed = true; }, QStringLiteral("4"), 1},
      {"structure sort desc",
       [](TFilterUsers& f) {
         f.IsSortByTitle = false;
         f.IsSortByStructure = true;
         f.IsSortAsc = false;
       },
       QStringLiteral("2,4,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,1,3"), 1},
      {"company filter and id sort",
       [](TFilterUsers& f) {
         f.Company = QStringLiteral("ООО Демо");
         f.IsSortById = true;
       },
       QStringLiteral("1,2,3,4"), 1},
      {"job filter", [](TFilterUsers& f) { f.Job = QStringLiteral("менедж"); }, QStringLiteral("4,2"), 1},
      {"second page of two",
       [](TFilterUsers& f) {
         f.SetPage(2);
         f.SetCount(2);
       },
       QStringLiteral("30,35"), 17},
      {"transfer skips the dismissed",
       [](TFilterUsers& f) {
         f.Mode = TFilterModeUsers::ProjectTransfer;
         f.IsDismissed = true;
       },
       QStringLiteral("1,21,30,35,14,20,39,37,24,33,32,3,26,12,22,31,16,19,17,28,29,25,2,13,38,23,40,11,15,34,27,18,36"), 1},
      {"leaders of user 2: neither the user nor a subordinate",
       [](TFilterUsers& f) {
         f.Mode = TFilterModeUsers::Leader;
         f.UserId = 2;
       },
       QStringLiteral("1,21,30,35,14,20,39,37,24,33,32,26,12,22,31,19,28,29,25,4,13,38,23,40,11,15,34,27,18,36"), 1},
  };
  for (const TCase& c : cases) {
    TFilterUsers filter;
    filter.ClientSystemId = 1;
    c.Set(filter);
    auto list = std::make_shared<TBrokerTaskStatus<TUsers>>();
    StartUsersRetrieve(Broker, list, &filter);
    filter.Clear();  // the task works on its own copy
    ASSERT_TRUE(WaitDone(list)) << c.Name;
    ASSERT_EQ(list->State(), TDataState::Success) << c.Name;
    EXPECT_EQ(list->Entity()->IdsToText(), c.Ids) << c.Name;
    EXPECT_EQ(list->Entity()->TotalPages(), c.TotalPages) << c.Name;
  }
  // A newer retrieval supersedes a queued one: the older page never reaches the list.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/users/1"}, {"kind", "delay"}, {"delay_ms", 300}}));
  auto busy = std::make_shared<TBrokerTaskStatus<TUser>>();
  StartUserRetrieveById(Broker, busy, 1, 1);
  ASSERT_TRUE(WaitUntil([&] { return Broker->TaskCount() == 0; }, 2000));
  auto list = std::make_shared<TBrokerTaskStatus<TUsers>>();
  TFilterUsers older;
  older.Title = QStringLiteral("Иванов");
  StartUsersRetrieve(Broker, list, &older);
  TFilterUsers newer;
  newer.IsDismissed = true;
  StartUsersRetrieve(Broker, list, &newer);
  ASSERT_TRUE(WaitDone(list));
  EXPECT_EQ(list->Entity()->IdsToText(), QStringLiteral("4"));
}

TEST_F(TUserTasks, OlderAddAndUpdateReportIntoTheBrokersMembers)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  TStatusUserAdd_OLD* added = BrokerStatusUserAdd(Broker);
  TStatusUserUpdate_OLD* updated = BrokerStatusUserUpdate(Broker);
  ASSERT_NE(added, nullptr);
  ASSERT_NE(updated, nullptr);
  EXPECT_EQ(added->UserId(), -1);

  TUser user;
  user.SetClientSystemId(1);
  user.SetLastName(QStringLiteral("Сидоров"));
  user.SetEmail(QStringLiteral("sidorov@demo.local"));
  user.SetPassword(QStringLiteral("never-sent"));
  BrokerStartUserAdd(Broker, &user, false);
  EXPECT_EQ(added->State(), TDataState::Waiting);
  ASSERT_TRUE(WaitDone(added));
  ASSERT_EQ(added->State(), TDataState::Success);
  const qint64 id = added->UserId();
  EXPECT_GT(id, 7);
  const QJsonArray posts = RequestsTo(QStringLiteral("/users"), QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_TRUE(Query(posts[0]).isEmpty());
  const QJsonObject sent = Body(posts[0]).value(QStringLiteral("user")).toObject();
  EXPECT_EQ(sent.value(QStringLiteral("tmp_pass")), QJsonValue(true));
  EXPECT_FALSE(sent.contains(QStringLiteral("password")));
  EXPECT_EQ(sent.value(QStringLiteral("client_system_id")).toInteger(), 1);

  user.SetId(id);
  user.SetFirstName(QStringLiteral("Сидор"));
  user.SetPassword(QString());
  Standin.ClearRequestLog();
  ASSERT_EQ(BrokerStartUserUpdate(Broker, &user), 0);
  ASSERT_TRUE(WaitDone(updated));
  ASSERT_EQ(updated->State(), TDataState::Success);
  const QString path = QStringLiteral("/users/") + QString::number(id);
  const QJsonArray puts = RequestsTo(path, QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_TRUE(Query(puts[0]).isEmpty());
  EXPECT_EQ(Body(puts[0]).value(QStringLiteral("user")).toObject().value(QStringLiteral("name")).toString(),
            QStringLiteral("Сидор"));

  // A negative id is refused before anything is queued.
  user.SetId(-1);
  EXPECT_EQ(BrokerStartUserUpdate(Broker, &user), -5);
  EXPECT_EQ(updated->State(), TDataState::Failed);

  // Registering the administrator of a tenant that has one is refused, and signs nobody in.
  Standin.ClearRequestLog();
  Broker->SignOut();
  BrokerStartUserAdd(Broker, &user, true);
  ASSERT_TRUE(WaitDone(added));
  EXPECT_EQ(added->State(), TDataState::Failed);
  EXPECT_EQ(added->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(added->RemoteError(), QStringLiteral("403"));
  EXPECT_EQ(added->UserId(), id);  // the last success's id stays
  EXPECT_EQ(RequestsTo(QStringLiteral("/sign_up/register_user_admin"), QStringLiteral("POST")).size(), 1);
  EXPECT_EQ(SignInsAfter(500), 0);
}

TEST(UserLegacy, TwoStartsBeforeTheWorkerRunsLeaveTheSecondQueued)
{
  TBroker* broker = new TBroker();  // not started: its worker takes nothing
  TUser user;
  user.SetId(12);
  ASSERT_EQ(BrokerStartUserUpdate(broker, &user), 0);
  user.SetId(13);
  ASSERT_EQ(BrokerStartUserUpdate(broker, &user), 0);
  BrokerStartUserAdd(broker, &user, false);
  EXPECT_EQ(broker->TaskCount(), 2);
  EXPECT_EQ(BrokerStatusUserUpdate(broker)->State(), TDataState::Waiting);
  broker->ChildTerminate();
  broker->Terminate();
}

TEST(UserLoad, ReadsOneUserSynchronouslyOrNothing)
{
  ASSERT_TRUE(StandinIsBuilt());
  TTestStandin standin;
  ASSERT_TRUE(standin.Start()) << standin.Error().toStdString();
  TBroker* broker = new TBroker();  // not started: the test's thread uses the worker itself
  ASSERT_TRUE(broker->SetBaseUrl(standin.BaseUrl()));
  QByteArray token, client, uid;
  ASSERT_TRUE(standin.SignIn(AdminEmail, AdminPassword, token, client, uid));
  broker->ChangeSessionAuth(QString::fromUtf8(token), QString::fromUtf8(client), QString::fromUtf8(uid));
  const std::unique_ptr<TUser> user = LoadUser(broker->HttpThread(), QStringLiteral("ru"), 3);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->Title(), QStringLiteral("Иванов Иван Петрович"));
  EXPECT_EQ(LoadUser(broker->HttpThread(), QStringLiteral("ru"), 987654), nullptr);
  standin.ClearRequestLog();
  EXPECT_EQ(LoadUser(broker->HttpThread(), QStringLiteral("ru"), -1), nullptr);
  EXPECT_EQ(LoadUser(broker->LocalThreadAt(0), QStringLiteral("ru"), 3), nullptr);
  EXPECT_TRUE(standin.RequestLog().isEmpty());
  broker->Terminate();
}
