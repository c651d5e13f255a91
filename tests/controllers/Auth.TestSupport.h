// A broker against a fresh stand-in with the demo seed, for the sign-in, user and password tests.
#pragma once

#include "controllers/Controller.Broker.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace AuthTest {

// The demo seed's accounts used here.
inline const QString AdminEmail = QStringLiteral("admin@demo.local");
inline const QString AdminPassword = QStringLiteral("demo-admin-1");
inline const QString UserEmail = QStringLiteral("user@demo.local");  // two accounts: users 2 and 5
inline const QString UserPassword = QStringLiteral("demo-user-1");
inline const QString PlusEmail = QStringLiteral("a+b@x.io");
inline const QString PlusPassword = QStringLiteral("demo-plus-1");

class StandinBroker : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Standin.Start(TTestStandin::DemoSeed(), {QStringLiteral("--token-grace-ms"), QStringLiteral("200")}))
        << Standin.Error().toStdString();
    Broker = new TBroker();
    ASSERT_TRUE(Broker->SetBaseUrl(Standin.BaseUrl()));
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

  // Starts a sign-in and waits for its outcome.
  TDataState SignIn(const QString& ALogin, const QString& APassword)
  {
    Broker->StartAuth(ALogin, APassword);
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    return Broker->Auth()->State();
  }

  template <class S>
  static bool WaitDone(const S& AStatus, int AMs = 10000)
  {
    return WaitUntil([&] { return AStatus->State() != TDataState::Waiting; }, AMs);
  }

  QJsonArray RequestsTo(const QString& APath, const QString& AMethod = QString()) const
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString() != APath) continue;
      if (!AMethod.isEmpty() && o.value(QStringLiteral("method")).toString() != AMethod) continue;
      found.append(entry);
    }
    return found;
  }

  // Waits a little for sign-in requests that a failure may have started, and counts them.
  int SignInsAfter(int AWaitMs)
  {
    WaitUntil([&] { return !RequestsTo(QStringLiteral("/login/sign_in")).isEmpty(); }, AWaitMs);
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 5000);
    return static_cast<int>(RequestsTo(QStringLiteral("/login/sign_in")).size() +
                            RequestsTo(QStringLiteral("/auth/sign_in")).size());
  }

  static QJsonObject Json(const QString& AText) { return QJsonDocument::fromJson(AText.toUtf8()).object(); }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

}  // namespace AuthTest
