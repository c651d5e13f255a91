// The role-aware screen base against the stand-in: the user's role and the tenants list.
#include "views/View.Base.AuthRole.h"

#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "core/Core.Common.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// A screen that records what the base calls and exposes the status objects.
class TViewAuthRoleProbe : public TViewBaseAuthRole
{
  Q_OBJECT
 public:
  TViewAuthRoleProbe(QWidget* AParent, TBroker* ABroker) : TViewBaseAuthRole(AParent, ABroker) {}

  QStringList Errors;
  int Applied = 0;
  int ClientSystemChanges = 0;
  bool IsWaitHidden = false;

  void MakeError(const QString& AErrorCodes) override
  {
    if (!AErrorCodes.isEmpty()) Errors << AErrorCodes;
  }
  void ApplyAuthRoleToComponents() override { ++Applied; }
  void IsClientSystemChanged(bool) override { ++ClientSystemChanges; }
  void HideWait() override
  {
    IsWaitHidden = true;
    TViewBaseAuthRole::HideWait();
  }
  using TViewBaseAuthRole::StatusAuthRoleRetrieve;
  using TViewBaseAuthRole::StatusClientSystemsRetrieve;
};

namespace ViewBaseAuthRoleTest {

class ViewBaseAuthRole : public ::testing::Test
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
    View = std::make_unique<TViewAuthRoleProbe>(nullptr, Broker);
    View->ApplyDefaultValues();
    View->Applied = 0;
  }
  void TearDown() override
  {
    View.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  // Polls as a screen's ScreenTasks would, until the wait state is back at 0.
  bool WaitRole(const TViewBaseAuthRole::TFinishProc& AFinish)
  {
    return WaitUntil(
        [&] {
          View->WaitAuthRoleRetrieve(AFinish);
          return View->GetWaitState() == 0;
        },
        15000);
  }

  QStringList Requests(const QString& APrefix) const
  {
    QStringList found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (!o.value(QStringLiteral("path")).toString().startsWith(APrefix)) continue;
      found << o.value(QStringLiteral("path")).toString() + QLatin1Char('?') + o.value(QStringLiteral("query")).toString();
    }
    return found;
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TViewAuthRoleProbe> View;
};

}  // namespace ViewBaseAuthRoleTest

using namespace ViewBaseAuthRoleTest;

TEST_F(ViewBaseAuthRole, TheRoleArrivesAndIsHandedToTheControlsOnce)
{
  const qint64 roleId = Broker->Auth()->User()->RoleId();
  View->StartAuthRoleRetrieve(1);
  EXPECT_EQ(View->GetWaitState(), 1);
  EXPECT_EQ(View->StatusAuthRoleRetrieve()->State(), TDataState::Waiting);
  int finished = 0;
  bool isSuccess = false;
  const auto finish = [&](TViewBaseAuthRole* ASender, bool AIsSuccess) {
    EXPECT_EQ(ASender, View.get());
    // By now the role is known, the status is reset and the wait state is 0.
    EXPECT_EQ(ASender->GetWaitState(), 0);
    ++finished;
    isSuccess = AIsSuccess;
  };
  ASSERT_TRUE(WaitRole(finish));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(isSuccess);
  EXPECT_EQ(View->AuthRole()->Id(), roleId);
  EXPECT_EQ(View->AuthRole()->Title(), QStringLiteral("Администратор"));
  EXPECT_GE(View->Applied, 1);
  EXPECT_TRUE(View->Errors.isEmpty());
  EXPECT_TRUE(View->IsWaitHidden);
  EXPECT_EQ(View->StatusAuthRoleRetrieve()->State(), TDataState::Idle);
  EXPECT_EQ(View->StatusAuthRoleRetrieve()->Entity()->Id(), -1);
  EXPECT_EQ(Requests(QStringLiteral("/roles")).size(), 1);

  // A second call finds the status Idle and does nothing.
  const int applied = View->Applied;
  View->SetWaitState(1);
  View->WaitAuthRoleRetrieve(finish);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(View->GetWaitState(), 1);
  EXPECT_EQ(View->Applied, applied);
  EXPECT_EQ(View->AuthRole()->Id(), roleId);
}

TEST_F(ViewBaseAuthRole, AFailedRetrievalReportsConnectionAndClearsTheRole)
{
  TRole held;
  held.SetId(77);
  View->SetAuthRole(&held);
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/roles/*"}, {"kind", "html"}, {"status", 500}}));
  View->StartAuthRoleRetrieve(1);
  bool isSuccess = true;
  int finished = 0;
  // An exception inside the finish procedure is logged and the remaining steps still run.
  ASSERT_TRUE(WaitRole([&](TViewBaseAuthRole*, bool AIsSuccess) {
    isSuccess = AIsSuccess;
    ++finished;
    throw Exception(QStringLiteral("finish failed"));
  }));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(isSuccess);
  EXPECT_EQ(View->Errors, QStringList{QStringLiteral("#connection")});
  EXPECT_EQ(View->AuthRole()->Id(), -1);
  EXPECT_TRUE(View->IsWaitHidden);
  EXPECT_EQ(View->StatusAuthRoleRetrieve()->State(), TDataState::Idle);
}

TEST_F(ViewBaseAuthRole, WhileWaitingNothingChanges)
{
  View->SetWaitState(1);
  int finished = 0;
  View->WaitAuthRoleRetrieve([&](TViewBaseAuthRole*, bool) { ++finished; });  // Idle
  View->StatusAuthRoleRetrieve()->SetState(TDataState::Waiting);
  View->WaitAuthRoleRetrieve([&](TViewBaseAuthRole*, bool) { ++finished; });
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(View->GetWaitState(), 1);
  EXPECT_EQ(View->Applied, 0);
  View->StatusAuthRoleRetrieve()->SetState(TDataState::Idle);
}

TEST_F(ViewBaseAuthRole, TheTenantsQueryAsksEveryVisibleTenantByTitleInOneAnswer)
{
  View->StartClientSystemsRetrieve(2);
  EXPECT_EQ(View->GetWaitState(), 2);
  const auto& status = View->StatusClientSystemsRetrieve();
  WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
  ASSERT_EQ(status->State(), TDataState::Success);
  // The service administrator sees both demo tenants, by title.
  ASSERT_EQ(status->Entity()->Count(), 2);
  EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("Демо"));
  EXPECT_EQ(status->Entity()->GetItem(1)->Title(), QStringLiteral("Север"));
  const QStringList requests = Requests(QStringLiteral("/client_systems"));
  ASSERT_EQ(requests.size(), 1);
  const QString query = requests.first().section(u'?', 1);
  const QStringList items = query.split(u'&');
  EXPECT_TRUE(items.contains(QStringLiteral("skip_pagination=true"))) << query.toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("filter_visible=true"))) << query.toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("order_by=name"))) << query.toStdString();
  EXPECT_TRUE(items.contains(QStringLiteral("sort_direction=ASC"))) << query.toStdString();
  EXPECT_FALSE(query.contains(QStringLiteral("page="))) << query.toStdString();
}

TEST(ViewBaseAuthRoleAlone, WithoutABrokerNothingStartsAndDefaultsClearTheRole)
{
  TViewAuthRoleProbe view(nullptr, nullptr);
  view.SetWaitState(5);
  view.StartAuthRoleRetrieve(1);
  view.StartClientSystemsRetrieve(2);
  EXPECT_EQ(view.GetWaitState(), 5);
  EXPECT_EQ(view.StatusAuthRoleRetrieve()->State(), TDataState::Idle);

  TRole role;
  role.SetId(3);
  view.SetAuthRole(&role);
  EXPECT_EQ(view.AuthRole()->Id(), 3);
  EXPECT_NE(view.AuthRole(), &role);
  view.SetClientSystemId(9);
  const int applied = view.Applied;
  view.ApplyDefaultValues();
  EXPECT_EQ(view.ClientSystemId(), -1);
  EXPECT_EQ(view.AuthRole()->Id(), -1);
  EXPECT_EQ(view.Applied, applied + 1);
  view.SetAuthRole(nullptr);
  EXPECT_EQ(view.Applied, applied + 2);

  view.SetIsClientSystem(true);
  EXPECT_TRUE(view.IsClientSystem());
  EXPECT_EQ(view.ClientSystemChanges, 1);
}

#include "View.Base.AuthRole.Test.moc"
