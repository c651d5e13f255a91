// The broker against the stand-in service over real HTTP on 127.0.0.1.
#include "Broker.TestTasks.h"
#include "controllers/Controller.Broker.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace BrokerTest;

namespace BrokerHttpTest {

class BrokerHttp : public ::testing::Test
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

  bool SignIn()
  {
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    return Broker->Auth()->State() == TDataState::Success;
  }

  // Queues one probe and waits for its outcome.
  TProbeStatusPtr Run(const QString& APath, TProbeOptions AOptions = TProbeOptions())
  {
    auto status = std::make_shared<TProbeStatus>();
    status->Begin();
    Broker->StartHttpTask(
        std::make_unique<TProbeTask>(Broker->HttpThread(), QString(), QString(), status, APath, std::move(AOptions)), false,
        false);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    return status;
  }

  QJsonArray RequestsTo(const QString& APath) const
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin.RequestLog())
      if (entry.toObject().value(QStringLiteral("path")).toString() == APath) found.append(entry);
    return found;
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

}  // namespace BrokerHttpTest

using namespace BrokerHttpTest;

TEST_F(BrokerHttp, SignInStoresTheUserAndTheSession)
{
  ASSERT_TRUE(SignIn());
  TAuth* auth = Broker->Auth();
  EXPECT_EQ(auth->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(auth->Login(), QString::fromLatin1(TTestStandin::AdminEmail));
  EXPECT_GE(auth->User()->Id(), 0);
  EXPECT_FALSE(Broker->SessionAccessToken().isEmpty());
  EXPECT_EQ(Broker->HttpThread()->SessionAccessToken(), Broker->SessionAccessToken());
  EXPECT_EQ(Broker->Locale(), auth->User()->LocaleId());
  // The form went to the e-mail sign-in with the two fields; the log masks the password.
  const QJsonArray posts = RequestsTo(QStringLiteral("/login/sign_in"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_TRUE(posts[0].toObject().value(QStringLiteral("body")).toString().startsWith(QStringLiteral("email=")));
}

TEST_F(BrokerHttp, AWrongPasswordFailsWithTheServiceAnswerAndClearsTheSession)
{
  Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QStringLiteral("wrong"));
  ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() == TDataState::Failed; }, 10000));
  EXPECT_EQ(Broker->Auth()->RemoteState(), TRemoteDataState::Success);
  EXPECT_TRUE(Broker->SessionAccessToken().isEmpty());
}

TEST_F(BrokerHttp, TaskOutcomes)
{
  ASSERT_TRUE(SignIn());
  struct TCase
  {
    const char* Name;
    QJsonObject Fault;
    QString Path;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
    bool IsReAuth;
  };
  const QString role = QStringLiteral("/roles/1");
  const std::vector<TCase> cases = {
      {"success", {}, role, TDataState::Success, TRemoteDataState::Success, QString(), false},
      {"refused", {}, QStringLiteral("/roles/987654"), TDataState::Failed, TRemoteDataState::Success, QString(), true},
      {"html answer", QJsonObject{{"path", role}, {"kind", "html"}, {"status", 502}}, role, TDataState::Failed,
       TRemoteDataState::ParseFailed, QString(), true},
      {"broken json", QJsonObject{{"path", role}, {"kind", "malformed"}, {"status", 200}}, role, TDataState::Failed,
       TRemoteDataState::ParseFailed, QString(), true},
      {"no answer", QJsonObject{{"path", role}, {"kind", "drop"}, {"times", 10}}, role, TDataState::Failed,
       TRemoteDataState::ConnectFailed, QString(), true},
  };
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    if (!c.Fault.isEmpty()) {
      ASSERT_TRUE(Standin.AddFault(c.Fault)) << c.Name;
    }
    Standin.ClearRequestLog();
    const TProbeStatusPtr status = Run(c.Path);
    EXPECT_EQ(status->State(), c.State) << c.Name;
    EXPECT_EQ(status->RemoteState(), c.Remote) << c.Name;
    if (c.State == TDataState::Success) {
      EXPECT_EQ(status->Entity()->Id(), 1) << c.Name;
      EXPECT_TRUE(status->RemoteError().isEmpty());
    }
    if (c.Remote == TRemoteDataState::Success && c.State == TDataState::Failed) {
      const QJsonArray asked = RequestsTo(c.Path);
      ASSERT_FALSE(asked.isEmpty());
      EXPECT_FALSE(status->RemoteError().isEmpty()) << c.Name;  // the status code in decimal
      EXPECT_GE(status->RemoteError().toInt(), 400) << c.Name;
    } else if (c.State == TDataState::Failed) {
      EXPECT_TRUE(status->RemoteError().isEmpty()) << c.Name;
    }
    // A failed task signs in again with the stored login and password.
    WaitUntil([&] { return !RequestsTo(QStringLiteral("/login/sign_in")).isEmpty(); }, c.IsReAuth ? 3000 : 200);
    EXPECT_EQ(!RequestsTo(QStringLiteral("/login/sign_in")).isEmpty(), c.IsReAuth) << c.Name;
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 5000);
  }
}

TEST_F(BrokerHttp, OnlyReadingGetsAreRetriedAndOnlyAfterNoAnswer)
{
  ASSERT_TRUE(SignIn());
  const QString path = QStringLiteral("/roles/1");
  struct TCase
  {
    const char* Name;
    QString Kind;
    TBrokerHttpMethod Method;
    bool IsPureRead;
    int Requests;
  };
  for (const TCase& c : {TCase{"read, no answer", "drop", TBrokerHttpMethod::Get, true, 3},
                         TCase{"read, error answer", "html", TBrokerHttpMethod::Get, true, 1},
                         TCase{"write by GET", "drop", TBrokerHttpMethod::Get, false, 1},
                         TCase{"POST", "drop", TBrokerHttpMethod::Post, true, 1}}) {
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", path}, {"kind", c.Kind}, {"status", 500}, {"times", 5}}));
    Standin.ClearRequestLog();
    TProbeOptions options;
    options.Method = c.Method;
    options.IsPureRead = c.IsPureRead;
    options.Body = "{}";
    const TProbeStatusPtr status = Run(path, options);
    EXPECT_EQ(status->State(), TDataState::Failed) << c.Name;
    const qsizetype requests = RequestsTo(path).size();
    if (c.Requests == 1) {
      EXPECT_EQ(requests, 1) << c.Name;  // sent once, on a fresh connection
    } else {
      // Three attempts; libcurl may resend a read once itself when its kept-alive connection died.
      EXPECT_GE(requests, c.Requests) << c.Name;
      EXPECT_LE(requests, c.Requests + 1) << c.Name;
    }
  }
}

TEST_F(BrokerHttp, LocalRefusalsSendNothingAndStartNoSignIn)
{
  ASSERT_TRUE(SignIn());
  Standin.ClearRequestLog();
  TProbeOptions broken;
  broken.Method = TBrokerHttpMethod::Post;
  broken.IsBodyBroken = true;
  const TProbeStatusPtr status = Run(QStringLiteral("/roles"), broken);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);

  auto idStatus = std::make_shared<TBrokerTaskStatus<TRemoteData>>();
  idStatus->Begin();
  struct TIdTask : TBrokerHttpTaskId<TRemoteData>
  {
    using TBrokerHttpTaskId<TRemoteData>::TBrokerHttpTaskId;
    std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TIdTask>(*this); }
    QString BuildUrl() const override { return BaseUrlOrBroker() + QStringLiteral("/roles/") + QString::number(Id()); }
    TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  };
  Broker->StartHttpTask(std::make_unique<TIdTask>(Broker->HttpThread(), QString(), QString(), idStatus, -1), false, false);
  ASSERT_TRUE(WaitUntil([&] { return idStatus->State() != TDataState::Waiting; }));
  EXPECT_EQ(idStatus->State(), TDataState::Failed);
  QTest::qWait(100);
  EXPECT_TRUE(Standin.RequestLog().isEmpty());  // neither the requests nor a sign-in
}

TEST_F(BrokerHttp, TheRequestCarriesTheDesignedHeaders)
{
  ASSERT_TRUE(SignIn());
  Standin.ClearRequestLog();
  ASSERT_EQ(Run(QStringLiteral("/roles/1"))->State(), TDataState::Success);
  TProbeOptions post;
  post.Method = TBrokerHttpMethod::Post;
  post.Kind = TBrokerResultKind::None;
  post.Body = R"({"role":{"name":"Проверка"}})";
  Run(QStringLiteral("/roles"), post);
  const QJsonArray log = Standin.RequestLog();
  ASSERT_GE(log.size(), 2);
  const QJsonObject get = log[0].toObject().value(QStringLiteral("headers")).toObject();
  EXPECT_EQ(get.value(QStringLiteral("accept")).toString(), QStringLiteral("application/json"));
  EXPECT_EQ(get.value(QStringLiteral("accept-charset")).toString(), QStringLiteral("utf-8"));
  EXPECT_EQ(get.value(QStringLiteral("accept-encoding")).toString(), QStringLiteral("gzip, deflate, br"));
#if defined(Q_OS_WIN)
  EXPECT_EQ(get.value(QStringLiteral("user-agent")).toString(), QStringLiteral("KorintaERP/1.0.1.win_x64"));
#elif defined(Q_OS_LINUX)
  EXPECT_EQ(get.value(QStringLiteral("user-agent")).toString(), QStringLiteral("KorintaERP/1.0.1.linux64"));
#endif
  EXPECT_EQ(get.value(QStringLiteral("token-type")).toString(), QStringLiteral("Bearer"));
  EXPECT_FALSE(get.value(QStringLiteral("access-token")).toString().isEmpty());
  EXPECT_EQ(get.value(QStringLiteral("uid")).toString(), QString::fromLatin1(TTestStandin::AdminEmail));
  EXPECT_FALSE(get.value(QStringLiteral("client")).toString().isEmpty());
  EXPECT_FALSE(get.contains(QStringLiteral("content-type")));
  EXPECT_FALSE(get.contains(QStringLiteral("cookie")));
  const QJsonObject sent = log[1].toObject();
  EXPECT_EQ(sent.value(QStringLiteral("headers")).toObject().value(QStringLiteral("content-type")).toString(),
            QStringLiteral("application/json"));
  EXPECT_EQ(QJsonDocument::fromJson(sent.value(QStringLiteral("body")).toString().toUtf8()),
            QJsonDocument::fromJson(post.Body));
}

TEST_F(BrokerHttp, ListsReadThePagingHeaders)
{
  ASSERT_TRUE(SignIn());
  TProbeOptions list;
  list.Kind = TBrokerResultKind::List;
  const TProbeStatusPtr status = Run(QStringLiteral("/roles?page=1&count=1"), list);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Count(), 1);
  EXPECT_EQ(status->Entity()->TotalItems(), 2);
  EXPECT_EQ(status->Entity()->Id(), 2001);  // 2 pages, page 1
}

TEST_F(BrokerHttp, TheSessionFollowsEveryAnswerWhileTheServiceRotatesTokens)
{
  ASSERT_TRUE(SignIn());
  QStringList tokens{Broker->SessionAccessToken()};
  for (int i = 0; i < 12; ++i) {
    ASSERT_EQ(Run(QStringLiteral("/roles/1"))->State(), TDataState::Success) << i;
    if (tokens.last() != Broker->SessionAccessToken()) tokens << Broker->SessionAccessToken();
    EXPECT_EQ(Broker->HttpThread()->SessionAccessToken(), Broker->SessionAccessToken());
  }
  EXPECT_GT(tokens.size(), 1);  // the stand-in rotated, and the client kept up
}

TEST_F(BrokerHttp, DetachingTheWorkersLetsTheRunningTaskFinishAndFailsTheQueuedOnes)
{
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/roles/1"}, {"kind", "delay"}, {"delay_ms", 400}}));
  std::vector<TProbeStatusPtr> statuses;
  for (int i = 0; i < 4; ++i) {
    statuses.push_back(std::make_shared<TProbeStatus>());
    statuses.back()->Begin();
    // As every start routine does, the task takes the service address with it: the running one
    // must not need the broker after the workers are let go.
    Broker->StartHttpTask(std::make_unique<TProbeTask>(Broker->HttpThread(), QString(), Broker->BaseUrl(), statuses.back(),
                                                       QStringLiteral("/roles/1")),
                          false, false);
  }
  ASSERT_TRUE(WaitUntil([&] { return Broker->TaskCount() == 3; }));
  Broker->ChildTerminate();
  ASSERT_TRUE(WaitUntil([&] {
    for (const auto& s : statuses)
      if (s->State() == TDataState::Waiting) return false;
    return true;
  }));
  EXPECT_EQ(statuses[0]->State(), TDataState::Success);
  for (size_t i = 1; i < statuses.size(); ++i) {
    EXPECT_EQ(statuses[i]->State(), TDataState::Failed);
    EXPECT_EQ(statuses[i]->RemoteState(), TRemoteDataState::ConnectFailed);
  }
}

TEST_F(BrokerHttp, TheWorkerAnswersStatusZeroForAnUnreachableHost)
{
  TBrokerHttpThread worker(nullptr);  // never started: requests run on the calling thread
  int status = -1;
  QString body = worker.Get(QStringLiteral("http://127.0.0.1:9/x"), true, true, QString(), status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(body.isEmpty());
  body = worker.Get(Standin.BaseUrl() + QStringLiteral("/roles/1"), true, true, QString(), status);
  EXPECT_EQ(status, 401);  // no session
  EXPECT_THROW(worker.Get(Standin.BaseUrl() + QStringLiteral("/a b"), true, true, QString(), status), EBrokerRequestError);
}
