// Signing in with no service to reach, in the real main window: the sign-in screen shows its wait
// at once and the connection error soon after, whether the button or Enter in the password field
// started it, and whether the service was stopped or nothing ever listened on its port.
#include "forms/main/Form.Main.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Keyring.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "views/View.Base.Widgets.h"
#include "views/auth/View.Auth.h"
#include "views/welcome/View.Welcome.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

#include <iostream>

namespace FormMainSignInOfflineTest {

enum class TNoService { StoppedStandin, NothingListens };
enum class TPress { Button, EnterInPassword };

struct TCase
{
  const char* Name;
  TNoService NoService;
  TPress Press;
};

class FormMainSignInOffline : public ::testing::TestWithParam<TCase>
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    QString server;
    if (GetParam().NoService == TNoService::StoppedStandin) {
      ASSERT_TRUE(StandinIsBuilt());
      ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
      server = Standin.BaseUrl();
    } else {
      // A port that was free a moment ago and that nobody listens on now.
      QTcpServer probe;
      ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
      server = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
      probe.close();
    }
    TFormMain::TOptions options;
    options.Arguments = QStringList{QStringLiteral("bruvex"), QStringLiteral("-server:") + server,
                                    QStringLiteral("-updater:") + server + QStringLiteral("/files/upd")};
    options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    options.TaskDialog = [](TMsgDlgType, const QString&, const QString&, int) { return int(mrNo); };
    options.StartProcess = [](const QString&, const QStringList&) { return false; };
    options.OpenUrl = [](const QString&) { return false; };
    Form = std::make_unique<TFormMain>(options);
    Form->resize(1280, 860);
    Form->show();
    Form->TimerApp->stop();
  }
  void TearDown() override
  {
    Form.reset();
    EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
  }
  // The window's tick and the event queue until APredicate holds, bounded.
  bool Pump(const std::function<bool()>& APredicate, int AMs)
  {
    QElapsedTimer total;
    total.start();
    while (!APredicate()) {
      if (total.elapsed() > AMs) return false;
      Form->TimerAppTimer();
      QCoreApplication::processEvents();
      QThread::msleep(2);
    }
    return true;
  }
  TViewAuth* Auth() const { return static_cast<TViewAuth*>(Form->GetView(ViewClass<TViewAuth>())); }

  const TestGuards::TLocaleGuard Locale;
  const TestGuards::TLoggerGuard Log;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<bool> BuildOnTicks{&TViewBaseWidgets::IsBuildOnTicks, &TViewBaseWidgets::SetIsBuildOnTicks, true};
  std::shared_ptr<TKeyringMemory> Keyring = std::make_shared<TKeyringMemory>();
  const TestGuards::TKeyringGuard KeyringInstalled{Keyring};
  TTestStandin Standin;
  QTemporaryDir Folder;
  std::unique_ptr<TFormMain> Form;
};

TEST_P(FormMainSignInOffline, ShowsTheWaitAtOnceAndTheConnectionErrorSoon)
{
  auto* welcome = static_cast<TViewWelcome*>(Form->GetView(ViewClass<TViewWelcome>()));
  ASSERT_NE(welcome, nullptr);
  QTest::mouseClick(welcome->ButtonNext, Qt::LeftButton);
  ASSERT_TRUE(Pump([&] { return Form->GetCurrentRView() == ViewClass<TViewAuth>(); }, 15000));
  TViewAuth* auth = Auth();
  ASSERT_NE(auth, nullptr);
  // The service goes away after the program has started and talked to it.
  if (GetParam().NoService == TNoService::StoppedStandin) Standin.Stop();

  auth->EditLogin->setFocus();
  QTest::keyClicks(auth->EditLogin, QStringLiteral("admin@demo.local"));
  auth->EditPassword->setFocus();
  QTest::keyClicks(auth->EditPassword, QStringLiteral("demo-admin-1"));
  QElapsedTimer answer;
  answer.start();
  if (GetParam().Press == TPress::Button)
    QTest::mouseClick(auth->ButtonAuth, Qt::LeftButton);
  else
    QTest::keyClick(auth->EditPassword, Qt::Key_Return);
  // At once: the wait, and no second press possible.
  EXPECT_TRUE(auth->IsWaitShown());
  EXPECT_NE(auth->GetWaitState(), 0);
  EXPECT_FALSE(auth->ButtonAuth->isEnabled());

  // Soon: the connection error, the wait gone, the fields usable again.
  ASSERT_TRUE(Pump([&] { return !Form->RectangleMessageError->isHidden(); }, 5000))
      << "no error " << answer.elapsed() << " ms after the press";
  std::cout << "[ figures  ] " << GetParam().Name << ": the error after " << answer.elapsed() << " ms" << std::endl;
  EXPECT_EQ(Form->LabelMessageError->text(), QStringLiteral("Отсутствует соединение с Интернет."));
  EXPECT_EQ(auth->GetWaitState(), 0);
  EXPECT_FALSE(auth->IsWaitShown());
  EXPECT_TRUE(auth->ButtonAuth->isEnabled());
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TViewAuth>());
  // Nothing was remembered from an attempt the service never answered.
  EXPECT_TRUE(Keyring->Entries().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    NoService, FormMainSignInOffline,
    ::testing::Values(TCase{"StoppedButton", TNoService::StoppedStandin, TPress::Button},
                      TCase{"StoppedEnter", TNoService::StoppedStandin, TPress::EnterInPassword},
                      TCase{"NothingListensButton", TNoService::NothingListens, TPress::Button},
                      TCase{"NothingListensEnter", TNoService::NothingListens, TPress::EnterInPassword}),
    [](const ::testing::TestParamInfo<TCase>& AInfo) { return std::string(AInfo.param.Name); });

} // namespace FormMainSignInOfflineTest
