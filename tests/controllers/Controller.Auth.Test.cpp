// Signing in, choosing an account and signing out against the stand-in.
#include "Auth.TestSupport.h"
#include "controllers/auth/Controller.Auth.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Common.h"
#include "models/Model.Country.h"

using namespace AuthTest;

namespace AuthTaskTest {

using TAuthSignIn = StandinBroker;

// A retrieve of a user that does not exist: the service refuses it, which starts a re-sign-in.
TBrokerTaskStatusPtr<TUser> FailingTask(TBroker* ABroker)
{
  auto status = std::make_shared<TBrokerTaskStatus<TUser>>();
  StartUserRetrieveById(ABroker, status, -1, 987654);
  return status;
}

}  // namespace AuthTaskTest

using namespace AuthTaskTest;

TEST(AuthLogin, AnEmailOnlyWhenTheRuleAcceptsIt)
{
  struct TCase
  {
    const char* Login;
    bool IsEmail;
  };
  const TCase cases[] = {{"a@b.c", false},      {"@bcd.ef", false}, {"ab@cdef", false}, {"ab@c.de", true},
                         {" ab@c.de ", true},   {"70000000001", false}, {"ab@cd.", false}, {"", false}};
  for (const TCase& c : cases) EXPECT_EQ(IsValidEmail(QString::fromUtf8(c.Login)), c.IsEmail) << c.Login;
}

TEST_F(TAuthSignIn, ByEmailAndByPhoneWithTheTenantAndCountry)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  TAuth* auth = Broker->Auth();
  EXPECT_EQ(auth->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(auth->User()->Id(), 1);
  EXPECT_EQ(auth->User()->BaseClientSystemId(), 1);
  EXPECT_EQ(auth->User()->TimePlanId(), 1);
  EXPECT_EQ(auth->User()->Role(), QStringLiteral("Администратор"));
  EXPECT_EQ(auth->Country()->Id(), 1);
  EXPECT_EQ(auth->Country()->Code(), QStringLiteral("RU"));
  EXPECT_EQ(auth->Country()->Title(), QStringLiteral("Россия"));
  EXPECT_EQ(auth->Registrations()->Count(), 1);  // one account: nothing to choose
  ASSERT_EQ(RequestsTo(QStringLiteral("/login/sign_in")).size(), 1);

  Standin.ClearRequestLog();
  ASSERT_EQ(SignIn(QStringLiteral("70000000007"), PlusPassword), TDataState::Success);
  EXPECT_EQ(RequestsTo(QStringLiteral("/auth/sign_in")).size(), 1);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/login/sign_in")).isEmpty());
  EXPECT_EQ(auth->User()->Id(), 7);
  EXPECT_EQ(auth->Registrations()->Count(), 0);  // a phone sign-in offers no choice
  EXPECT_EQ(auth->Country()->Code(), QStringLiteral("KZ"));
  EXPECT_EQ(auth->User()->TimePlanId(), 2);
  EXPECT_EQ(auth->Login(), QStringLiteral("70000000007"));
}

TEST_F(TAuthSignIn, OnlyTheNewestSignInWritesItsOutcome)
{
  // The first sign-in hangs in the service; meanwhile a second one is queued and a third takes
  // its place. Neither the replaced one nor the older one that ends later reads as the outcome.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/current_user"}, {"kind", "delay"}, {"delay_ms", 1500}, {"times", 1}}));
  Broker->StartAuth(UserEmail, UserPassword);
  ASSERT_TRUE(WaitUntil([&] { return !RequestsTo(QStringLiteral("/current_user")).isEmpty(); }, 5000));
  Broker->StartAuth(UserEmail, QStringLiteral("wrong-password"));
  Broker->StartAuth(AdminEmail, AdminPassword);
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Waiting);
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Success);
  EXPECT_EQ(Broker->Auth()->Login(), AdminEmail);
  EXPECT_EQ(Broker->Auth()->User()->Id(), 1);
  EXPECT_EQ(RequestsTo(QStringLiteral("/login/sign_in")).size(), 2) << "the replaced sign-in is never sent";
}

TEST_F(TAuthSignIn, SeveralAccountsAndTheChoiceThatTheNextSignInKeeps)
{
  ASSERT_EQ(SignIn(UserEmail, UserPassword), TDataState::Success);
  TAuth* auth = Broker->Auth();
  ASSERT_EQ(auth->Registrations()->Count(), 2);
  EXPECT_EQ(auth->Registrations()->IdsToText(), QStringLiteral("2,5"));
  EXPECT_EQ(auth->User()->Id(), 2);
  EXPECT_EQ(auth->Country()->Code(), QStringLiteral("RU"));

  auto select = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
  StartAuthSelect(Broker, select, 5);
  ASSERT_TRUE(WaitDone(select));
  EXPECT_EQ(select->State(), TDataState::Success);
  const QJsonArray asked = RequestsTo(QStringLiteral("/login/select_user_account"));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].toObject().value(QStringLiteral("query")).toString(), QStringLiteral("locale=ru&selected_user_id=5"));
  EXPECT_EQ(SignInsAfter(200), 1);  // a successful choice starts no sign-in

  // The screen signs in again; the service remembers the account chosen.
  ASSERT_EQ(SignIn(UserEmail, UserPassword), TDataState::Success);
  EXPECT_EQ(auth->User()->Id(), 5);
  EXPECT_EQ(auth->User()->BaseClientSystemId(), 2);
  EXPECT_EQ(auth->Country()->Code(), QStringLiteral("KZ"));
  EXPECT_EQ(auth->User()->TimePlanId(), 2);
  EXPECT_EQ(Broker->Locale(), QStringLiteral("en"));

  // A choice the login does not have is refused and signs in again with the stored login.
  Standin.ClearRequestLog();
  StartAuthSelect(Broker, select, 1);
  ASSERT_TRUE(WaitDone(select));
  EXPECT_EQ(select->State(), TDataState::Failed);
  EXPECT_EQ(select->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(select->RemoteError(), QStringLiteral("403"));
  EXPECT_EQ(SignInsAfter(3000), 1);
  EXPECT_THROW(StartAuthSelect(Broker, select, -1), Exception);
}

TEST_F(TAuthSignIn, FailureOutcomesAndTheirStates)
{
  struct TCase
  {
    const char* Name;
    QJsonObject Fault;
    QString Password;
    TRemoteDataState Remote;
    QString Error;
  };
  const QString path = QStringLiteral("/login/sign_in");
  const std::vector<TCase> cases = {
      {"wrong password (401)", {}, QStringLiteral("wrong"), TRemoteDataState::Success, QString()},
      {"refused with 422",
       QJsonObject{{"path", path}, {"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       AdminPassword, TRemoteDataState::Success, QString()},
      {"no success item",
       QJsonObject{{"path", path}, {"kind", "answer"}, {"status", 401}, {"body", QJsonObject{{"error", "x"}}}},
       AdminPassword, TRemoteDataState::Success, QStringLiteral("401")},
      {"html 500", QJsonObject{{"path", path}, {"kind", "html"}, {"status", 500}}, AdminPassword,
       TRemoteDataState::ParseFailed, QString()},
      {"no answer", QJsonObject{{"path", path}, {"kind", "drop"}}, AdminPassword, TRemoteDataState::ParseFailed, QString()},
  };
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    if (!c.Fault.isEmpty()) {
      ASSERT_TRUE(Standin.AddFault(c.Fault)) << c.Name;
    }
    Standin.ClearRequestLog();
    EXPECT_EQ(SignIn(AdminEmail, c.Password), TDataState::Failed) << c.Name;
    EXPECT_EQ(Broker->Auth()->RemoteState(), c.Remote) << c.Name;
    EXPECT_EQ(Broker->Auth()->RemoteError(), c.Error) << c.Name;
    EXPECT_EQ(RequestsTo(path).size(), 1) << c.Name;  // a POST is sent once
    // A failed sign-in clears the session; the last good login stays for the next try.
    EXPECT_TRUE(Broker->SessionAccessToken().isEmpty()) << c.Name;
    EXPECT_TRUE(Broker->HttpThread()->SessionAccessToken().isEmpty()) << c.Name;
    EXPECT_EQ(Broker->Auth()->User()->Id(), 1) << c.Name;
    EXPECT_EQ(Broker->Auth()->Login(), AdminEmail) << c.Name;
  }
}

TEST_F(TAuthSignIn, ACurrentUserAnswerWithoutDataFailsAndStoresNothing)
{
  ASSERT_EQ(SignIn(UserEmail, UserPassword), TDataState::Success);
  ASSERT_TRUE(Standin.AddFault(
      QJsonObject{{"path", "/current_user"}, {"kind", "answer"}, {"status", 200}, {"body", QJsonObject{{"success", true}}}}));
  EXPECT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Failed);
  EXPECT_EQ(Broker->Auth()->RemoteState(), TRemoteDataState::ParseFailed);
  // Neither the admin's session nor the admin as the user: the previous login stays whole.
  EXPECT_TRUE(Broker->SessionAccessToken().isEmpty());
  EXPECT_EQ(Broker->Auth()->User()->Id(), 2);
  EXPECT_EQ(Broker->Auth()->Login(), UserEmail);
}

TEST_F(TAuthSignIn, AFailedTaskSignsInAgainOnce)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = FailingTask(Broker);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("404"));
  EXPECT_EQ(SignInsAfter(3000), 1);
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Success);
  EXPECT_FALSE(Broker->SessionAccessToken().isEmpty());
}

TEST_F(TAuthSignIn, TwoSignInsInARowSendOneRequest)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  // Keep the worker busy so that both sign-ins wait in the queue.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/users/3"}, {"kind", "delay"}, {"delay_ms", 400}}));
  auto busy = std::make_shared<TBrokerTaskStatus<TUser>>();
  StartUserRetrieveById(Broker, busy, 1, 3);
  ASSERT_TRUE(WaitUntil([&] { return Broker->TaskCount() == 0; }, 2000));
  Standin.ClearRequestLog();
  Broker->StartAuth(AdminEmail, QStringLiteral("first"));
  Broker->StartAuth(AdminEmail, AdminPassword);
  ASSERT_TRUE(WaitDone(busy));
  ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000));
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Success);  // the second one ran
  EXPECT_EQ(RequestsTo(QStringLiteral("/login/sign_in")).size(), 1);
}

TEST_F(TAuthSignIn, TheSessionFollowsTheRotatingTokenAcrossCalls)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  QStringList tokens{Broker->SessionAccessToken()};
  for (int i = 0; i < 6; ++i) {
    auto status = std::make_shared<TBrokerTaskStatus<TUser>>();
    StartUserRetrieveById(Broker, status, 1, 1 + i % 3);
    ASSERT_TRUE(WaitDone(status));
    ASSERT_EQ(status->State(), TDataState::Success) << i;
    tokens << Broker->SessionAccessToken();
  }
  tokens.removeDuplicates();
  EXPECT_EQ(tokens.size(), 7);  // every answer carried a new token, and the next call used it
  EXPECT_TRUE(RequestsTo(QStringLiteral("/login/sign_in")).size() == 1);
}

TEST_F(TAuthSignIn, SignOutLeavesNoCredentialsAndNoSignInBehind)
{
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  // A slow task runs while two more wait in the queue.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/users/987654"}, {"kind", "delay"}, {"delay_ms", 500}}));
  const auto running = FailingTask(Broker);
  ASSERT_TRUE(WaitUntil([&] { return Broker->TaskCount() == 0; }, 2000));
  const auto queued1 = FailingTask(Broker);
  const auto queued2 = FailingTask(Broker);
  Standin.ClearRequestLog();

  Broker->SignOut();
  EXPECT_TRUE(Broker->Auth()->Login().isEmpty());
  EXPECT_TRUE(Broker->Auth()->Password().isEmpty());
  EXPECT_EQ(Broker->Auth()->User()->Id(), -1);
  EXPECT_TRUE(Broker->SessionAccessToken().isEmpty());
  EXPECT_TRUE(Broker->SessionClient().isEmpty());
  EXPECT_TRUE(Broker->SessionUid().isEmpty());
  EXPECT_TRUE(Broker->HttpThread()->SessionAccessToken().isEmpty());
  EXPECT_EQ(Broker->TaskCount(), 0);
  for (const auto& status : {queued1, queued2}) {
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  // The running task fails; neither it nor a later failing task signs anybody in.
  ASSERT_TRUE(WaitDone(running));
  EXPECT_EQ(running->State(), TDataState::Failed);
  const auto later = FailingTask(Broker);
  ASSERT_TRUE(WaitDone(later));
  EXPECT_EQ(SignInsAfter(1000), 0);
  EXPECT_TRUE(Broker->SessionAccessToken().isEmpty());
  EXPECT_TRUE(Broker->Auth()->Login().isEmpty());
  // Signing in afterwards works as before.
  EXPECT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
}

TEST(AuthBaseUrl, OnlyHttpsOrThisMachine)
{
  struct TCase
  {
    const char* Url;
    bool IsAllowed;
  };
  const TCase cases[] = {{"https://api.bruvex.app/v1", true},  {"http://127.0.0.1:8080", true},
                         {"http://localhost:1/v1", true},      {"http://[::1]:8080", true},
                         {"http://api.bruvex.app/v1", false},  {"ftp://127.0.0.1/", false},
                         {"http://127.0.0.1.evil.io/", false}, {"https://user:pw@api.bruvex.app", false},
                         {"api.bruvex.app", false},            {"", true}};
  for (const TCase& c : cases) EXPECT_EQ(TBroker::IsAllowedBaseUrl(QString::fromUtf8(c.Url)), c.IsAllowed) << c.Url;
  TBroker* broker = new TBroker();
  EXPECT_FALSE(broker->SetBaseUrl(QStringLiteral("http://api.bruvex.app/v1")));
  EXPECT_EQ(broker->BaseUrl(), TBroker::DefaultBaseUrl());
  EXPECT_TRUE(broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:9")));
  EXPECT_EQ(broker->BaseUrl(), QStringLiteral("http://127.0.0.1:9"));
  broker->Terminate();
}
