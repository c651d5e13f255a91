// The remembered password in a real system keyring (run by tools/bruvex-keyring-test inside a
// private session bus with an unlocked keyring; skipped unless BRUVEX_REAL_KEYRING=1): a sign-in
// remembers it, a new sign-in screen finds it filled in, a refused sign-in forgets it.
#include "views/auth/View.Auth.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Keyring.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace ViewAuthRealKeyringTest {

// Runs the event queue (the keyring answers through it) until APredicate holds, bounded.
bool Pump(const std::function<bool()>& APredicate, int AMs = 15000)
{
  QElapsedTimer timer;
  timer.start();
  while (!APredicate()) {
    if (timer.elapsed() > AMs) return false;
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  return true;
}

class RealKeyring : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    if (qEnvironmentVariable("BRUVEX_REAL_KEYRING") != QLatin1String("1")) GTEST_SKIP() << "set BRUVEX_REAL_KEYRING=1 (tools/bruvex-keyring-test)";
    ASSERT_TRUE(StandinIsBuilt());
    Keyring = std::make_shared<TKeyringSystem>();
    ASSERT_TRUE(Keyring->IsAvailable()) << "no session bus";
    KeyringInstalled = std::make_unique<TestGuards::TKeyringGuard>(Keyring);
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
  }
  void TearDown() override
  {
    View.reset();
    if (Keyring) {
      Keyring->Remove(QStringLiteral("admin@demo.local"));
      Pump([this] { return Keyring->PendingCount() == 0; });
    }
    KeyringInstalled.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }
  void MakeView(const QString& AConfig)
  {
    View.reset(static_cast<TViewAuth*>(CreateView(ViewClass<TViewAuth>(), nullptr, Broker, TViewOptions(), AConfig)));
    View->resize(1000, 700);
    View->show();
    View->BeforeSwitchToView();
  }
  bool SignIn(const QString& APassword)
  {
    View->EditLogin->setText(QStringLiteral("admin@demo.local"));
    View->EditPassword->setText(APassword);
    QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
    return Pump([this] {
      RViewBase next = nullptr;
      View->ScreenTasks(next);
      return View->GetWaitState() == 0 && Keyring->PendingCount() == 0;
    });
  }
  TKeyringResult ReadBack()
  {
    TKeyringResult found;
    bool isDone = false;
    Keyring->Read(QStringLiteral("admin@demo.local"), [&](const TKeyringResult& AResult) {
      found = AResult;
      isDone = true;
    });
    Pump([&] { return isDone; });
    return found;
  }

  std::shared_ptr<TKeyringSystem> Keyring;
  std::unique_ptr<TestGuards::TKeyringGuard> KeyringInstalled;
  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TViewAuth> View;
};

TEST_F(RealKeyring, RememberRestartFilledForget)
{
  MakeView(QString());
  ASSERT_TRUE(SignIn(QStringLiteral("demo-admin-1")));
  TKeyringResult stored = ReadBack();
  ASSERT_EQ(stored.Status, TKeyringStatus::Success);
  EXPECT_EQ(stored.Secret, QStringLiteral("demo-admin-1"));

  // A new screen, as at the next start: the login from the settings, the password from the keyring.
  const QString config = View->GetConfig();
  EXPECT_FALSE(config.contains(QStringLiteral("demo-admin-1")));
  MakeView(config);
  EXPECT_EQ(View->Login(), QStringLiteral("admin@demo.local"));
  ASSERT_TRUE(Pump([this] { return !View->Password().isEmpty(); }));
  EXPECT_EQ(View->Password(), QStringLiteral("demo-admin-1"));
  EXPECT_TRUE(View->ButtonPassword->isHidden());

  // A refused password is forgotten.
  ASSERT_TRUE(SignIn(QStringLiteral("not-the-password")));
  EXPECT_EQ(ReadBack().Status, TKeyringStatus::NotFound);
}

}  // namespace ViewAuthRealKeyringTest
