// A search screen of the entity template against the stand-in: the administrator signed in on the
// real clock, then the clock faked; the screen opened as its host form opens it, ticked as the
// host's timer ticks it, and the searches read back from the stand-in's request log.
#pragma once

#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "support/Test.Guards.h"
#include "views/View.Base.FindV2.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrlQuery>
#include <memory>

namespace EntityFindTest {

template <class TView>
class TEntityFindStandin : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
    TViewBaseFindV2::LazyRegisterView();
    TView::LazyRegisterView();
    TClock::SetFake(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
    AuthTest::StandinBroker::TearDown();
  }

  // A new screen with the options, shown in Russian, once its first page came.
  void Open(int AHeight = 570)
  {
    View = std::make_unique<TView>(nullptr, Broker);
    View->resize(491, AHeight);
    View->InitializeView();
    View->SetLocale(QStringLiteral("ru"));
    View->SetOptions(&Options);
    View->SetIsInitialized(true);
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(WaitPage());
  }
  // Ticks until the running search has been taken in.
  bool WaitPage()
  {
    return WaitUntil([&] {
      Tick();
      return View->StatusListRetrieve()->State() == TDataState::Idle;
    }, 10000);
  }
  void Tick()
  {
    bool isOk = false;
    bool isCancel = false;
    View->ScreenTasks(isOk, isCancel);
  }
  // The query of the last GET of APath; empty when there was none.
  QUrlQuery LastSearchOf(const QString& APath) const
  {
    const QJsonArray found = RequestsTo(APath, QStringLiteral("GET"));
    return found.isEmpty() ? QUrlQuery() : QUrlQuery(found.last().toObject().value(QStringLiteral("query")).toString());
  }

  // The clock is as it was after the test.
  const TestGuards::TClockGuard Clock;
  typename TView::Options Options;
  std::unique_ptr<TView> View;
};

}  // namespace EntityFindTest
