// The client system tasks against the stand-in service over real HTTP on 127.0.0.1.
#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "core/Core.Common.h"
#include "models/Model.Auth.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrl>
#include <gtest/gtest.h>

namespace ControllerClientSystemTest {

// The older list task with its URL in reach.
class TOldListProbe : public TBrokerTaskClientSystemsRetrieve_OLD
{
 public:
  using TBrokerTaskClientSystemsRetrieve_OLD::TBrokerTaskClientSystemsRetrieve_OLD;
  QString Url() const { return BuildUrl(); }
};

class ControllerClientSystem : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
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

  template <class TStatus>
  void Wait(const TStatus& AStatus)
  {
    WaitUntil([&] { return AStatus->State() != TDataState::Waiting; }, 15000);
  }

  // "METHOD /path?query" of the client system requests the stand-in saw, oldest first.
  QStringList Requests() const
  {
    QStringList found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      const QString path = o.value(QStringLiteral("path")).toString();
      if (!path.startsWith(QStringLiteral("/client_systems"))) continue;
      const QString query = o.value(QStringLiteral("query")).toString();
      found.append(o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + path +
                   (query.isEmpty() ? QString() : QLatin1Char('?') + query));
    }
    return found;
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

}  // namespace ControllerClientSystemTest

using namespace ControllerClientSystemTest;

TEST_F(ControllerClientSystem, TheListTaskSendsTheFiltersQueryAndReadsTheTenants)
{
  auto status = std::make_shared<TClientSystemsStatus>();
  TFilterClientSystems filter;
  filter.SetIsPages(false);
  ASSERT_EQ(StartClientSystemsRetrieve(Broker, status, &filter), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  // The demo administrator is a service administrator: both demo tenants.
  ASSERT_EQ(status->Entity()->Count(), 2);
  EXPECT_EQ(status->Entity()->GetItem(0)->Id(), 1);
  EXPECT_EQ(status->Entity()->GetItem(1)->Id(), 2);
  EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("Демо"));
  EXPECT_TRUE(status->Entity()->GetItem(0)->Visible());
  EXPECT_EQ(status->Entity()->CurrentPage(), 1);
  // The stand-in's log shows the query items decoded.
  EXPECT_EQ(Requests(), QStringList{QStringLiteral("GET /client_systems?") +
                                    QUrl::fromPercentEncoding(filter.QueryPath().section(u'?', 1).toUtf8())});

  // A title that matches nothing: an empty list with no pages.
  filter.SetTitle(QStringLiteral("нет такого"));
  ASSERT_EQ(StartClientSystemsRetrieve(Broker, status, &filter), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Count(), 0);
  EXPECT_EQ(status->Entity()->TotalPages(), 0);
}

TEST_F(ControllerClientSystem, ReadUpdateAndSettingUpdateOfOneTenant)
{
  auto status = std::make_shared<TClientSystemStatus>();
  ASSERT_EQ(StartClientSystemRetrieve(Broker, status, 1), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Демо"));
  EXPECT_EQ(status->Entity()->Country(), QStringLiteral("Россия"));

  TClientSystem changed;
  changed.Assign(status->Entity());
  changed.SetTitle(QStringLiteral("Демо 2"));
  ASSERT_EQ(StartClientSystemUpdate(Broker, status, &changed), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Title(), QStringLiteral("Демо 2"));

  changed.SetAccreditationDefault(12);
  ASSERT_EQ(StartClientSystemAccreditationDefaultUpdate(Broker, status, &changed), 0);
  Wait(status);
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->AccreditationDefault(), 12);
  EXPECT_EQ(Requests(), (QStringList{QStringLiteral("GET /client_systems/1"), QStringLiteral("PUT /client_systems/1"),
                                     QStringLiteral("PUT /client_systems/1")}));
  const QJsonArray log = Standin.RequestLog();
  const QJsonObject lastBody =
      QJsonDocument::fromJson(log.last().toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
  EXPECT_EQ(lastBody, QJsonDocument::fromJson(R"({"client_system": {"id": 1, "accreditation_duration": 12}})").object());
}

TEST_F(ControllerClientSystem, ANegativeIdFailsAtOnceWithoutARequest)
{
  auto status = std::make_shared<TClientSystemStatus>();
  TClientSystem none;
  for (int step = 0; step < 3; ++step) {
    const int code = step == 0   ? StartClientSystemRetrieve(Broker, status, -1)
                     : step == 1 ? StartClientSystemDelete(Broker, status, -1)
                                 : StartClientSystemUpdate(Broker, status, &none);
    EXPECT_EQ(code, -5);
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_TRUE(Requests().isEmpty());
  EXPECT_THROW(StartClientSystemsRetrieve(Broker, nullptr, nullptr), Exception);
  EXPECT_THROW(StartClientSystemsRetrieve(Broker, std::make_shared<TClientSystemsStatus>(), nullptr), Exception);
}

TEST_F(ControllerClientSystem, RefusalsAndLostConnectionsReportTheirStates)
{
  auto status = std::make_shared<TClientSystemStatus>();
  // The stand-in refuses creating tenants.
  TClientSystem added;
  added.SetTitle(QStringLiteral("Новый"));
  ASSERT_EQ(StartClientSystemAdd(Broker, status, &added), 0);
  Wait(status);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("403"));

  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/client_systems"}, {"kind", "drop"}, {"times", 10}}));
  auto list = std::make_shared<TClientSystemsStatus>();
  TFilterClientSystems filter;
  ASSERT_EQ(StartClientSystemsRetrieve(Broker, list, &filter), 0);
  Wait(list);
  EXPECT_EQ(list->State(), TDataState::Failed);
  // A lost connection fails before any answer.
  EXPECT_EQ(list->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_EQ(list->Entity()->Count(), 0);
}

TEST_F(ControllerClientSystem, TheOlderListMergesIntoTheBrokersOwnList)
{
  TClientSystems* member = BrokerClientSystems(Broker);
  ASSERT_NE(member, nullptr);
  StartClientSystemsRetrieve(Broker, 1, 1000, QString(), true, false, true, true);
  WaitUntil([&] { return member->State() != TDataState::Waiting; }, 15000);
  ASSERT_EQ(member->State(), TDataState::Success);
  ASSERT_EQ(member->Count(), 2) << "both demo tenants for the service administrator";
  EXPECT_EQ(member->GetItem(0)->Title(), QStringLiteral("Демо"));
  EXPECT_EQ(Requests(), QStringList{QStringLiteral(
                            "GET /client_systems?page=1&count=1000&filter_visible=true&order_by=name&sort_direction=ASC")});

  // A failed retrieval leaves the earlier entries.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/client_systems"}, {"kind", "html"}, {"status", 502}}));
  StartClientSystemsRetrieve(Broker, 1, 1000, QStringLiteral("a&b"), true, true, true, false);
  WaitUntil([&] { return member->State() != TDataState::Waiting; }, 15000);
  EXPECT_EQ(member->State(), TDataState::Failed);
  EXPECT_EQ(member->Count(), 2);
  // The title travels encoded: one name item whose value holds the ampersand.
  TOldListProbe probe(Broker->HttpThread(), QStringLiteral("ru"), 1, 1000, QStringLiteral("a&b"), true, true, true, false);
  EXPECT_EQ(probe.Url(), Standin.BaseUrl() + QStringLiteral("/client_systems?page=1&count=1000&filter_name=a%26b"
                                                            "&filter_visible=true&order_by=id&sort_direction=DESC"));
}
