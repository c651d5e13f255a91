// A broker signed in to the stand-in over real HTTP on 127.0.0.1, for the tests of the
// dictionaries' server operations: start a task, wait for its member or status, read what the
// stand-in saw.
#pragma once

#include "controllers/Controller.Broker.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

namespace DictionaryTest {

class TDictionaryFixture : public ::testing::Test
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
    if (!Broker) return;
    Broker->ChildTerminate();
    Broker->Terminate();
    Broker = nullptr;
    EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
  }

  // Signs in as the demo admin and forgets the requests made so far.
  bool SignIn(const char* AEmail = TTestStandin::AdminEmail, const char* APassword = TTestStandin::AdminPassword)
  {
    Broker->StartAuth(QString::fromLatin1(AEmail), QString::fromLatin1(APassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    const bool ok = Broker->Auth()->State() == TDataState::Success;
    Standin.ClearRequestLog();
    return ok;
  }
  qint64 TenantId() const { return Broker->Auth()->User()->ClientSystemId(); }

  // Waits until the member or status object is no longer Waiting; true when it ended Success.
  template <class T>
  bool Finished(const T* AObject, int AMs = 15000)
  {
    WaitUntil([&] { return AObject->State() != TDataState::Waiting; }, AMs);
    return AObject->State() == TDataState::Success;
  }
  // Waits until no sign-in is running, so the next test step does not meet one half done.
  void SettleSignIn() { WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000); }
  // The sign-ins so far, once at least AExpected reached the service and the last one ended: a
  // failed task asks for its new sign-in just after it reports its own state.
  int SettledSignInCount(int AExpected)
  {
    WaitUntil([&] { return SignInCount() >= AExpected && Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    return SignInCount();
  }

  // The requests whose path starts with APrefix, oldest first, as "METHOD /path?query".
  QStringList Lines(const QString& APrefix) const
  {
    QStringList lines;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      const QString path = o.value(QStringLiteral("path")).toString();
      if (!path.startsWith(APrefix)) continue;
      const QString query = o.value(QStringLiteral("query")).toString();
      lines << o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + path +
                   (query.isEmpty() ? QString() : QLatin1Char('?') + query);
    }
    return lines;
  }
  // The bodies of those requests, parsed.
  QList<QJsonObject> Bodies(const QString& APrefix) const
  {
    QList<QJsonObject> bodies;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (!o.value(QStringLiteral("path")).toString().startsWith(APrefix)) continue;
      bodies << QJsonDocument::fromJson(o.value(QStringLiteral("body")).toString().toUtf8()).object();
    }
    return bodies;
  }
  int SignInCount() const { return int(Lines(QStringLiteral("/login/sign_in")).size()); }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

}  // namespace DictionaryTest
