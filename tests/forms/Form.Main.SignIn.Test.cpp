// The whole way in, in one process against the stand-in on 127.0.0.1: the real main window from
// its first start, typing into the real sign-in screen, a wrong password, one account and the
// choice among several, the menu each role allows, and a sign-out that leaves nothing of the
// first user behind. Also measures the sign-in and the longest call on the interface thread.
#include "forms/main/Form.Main.h"

#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Keyring.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.Menu.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.Standin.h"
#include "views/auth/View.Auth.h"
#include "views/welcome/View.Welcome.h"

#include "support/Test.Guards.h"
#include "views/View.Base.Widgets.h"
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <iostream>

namespace FormMainSignInTest {

class FormMainSignIn : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    ASSERT_TRUE(Folder.isValid());
    TFormMain::TOptions options;
    // The service and the update manifest both on the stand-in: nothing leaves this machine.
    options.Arguments = QStringList{QStringLiteral("bruvex"), QStringLiteral("-server:") + Standin.BaseUrl(),
                                    QStringLiteral("-updater:") + Standin.BaseUrl() + QStringLiteral("/files/upd")};
    options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    options.TaskDialog = [](TMsgDlgType, const QString&, const QString&, int) { return int(mrNo); };
    options.StartProcess = [](const QString&, const QStringList&) { return false; };
    options.OpenUrl = [](const QString&) { return false; };
    Form = std::make_unique<TFormMain>(options);
    Form->resize(1280, 860);
    Form->show();
    // The test runs the window's tick itself.
    Form->TimerApp->stop();
  }
  void TearDown() override
  {
    Form.reset();
    EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
  }

  // Runs the window's tick and the event queue until APredicate holds: waiting for the service's
  // answers, bounded. Every call on this thread is timed.
  bool Pump(const std::function<bool()>& APredicate, int AMs = 15000)
  {
    QElapsedTimer total;
    total.start();
    while (!APredicate()) {
      if (total.elapsed() > AMs) return false;
      Timed([this] { Form->TimerAppTimer(); });
      Timed([] { QCoreApplication::processEvents(); });
      QThread::msleep(2);
    }
    return true;
  }
  // A call that switched screens (creating the next one) is counted apart from the others.
  void Timed(const std::function<void()>& ACall)
  {
    const RViewBase before = Form->GetCurrentRView();
    QElapsedTimer timer;
    timer.start();
    ACall();
    const qint64 us = timer.nsecsElapsed() / 1000;
    qint64& longest = Form->GetCurrentRView() == before ? LongestCallUs : LongestSwitchUs;
    longest = std::max(longest, us);
  }

  TViewAuth* Auth() const { return static_cast<TViewAuth*>(Form->GetView(ViewClass<TViewAuth>())); }
  RViewBase Home() const { return Form->ViewClassByName(QStringLiteral("TViewMainV2")); }
  bool IsSignedIn(qint64 AUserId) const
  {
    TViewAuth* auth = Auth();
    if (Home()) return Form->GetCurrentRView() == Home() && Form->Menu()->isVisible();
    // Until the home screen is in the program the sign-in screen stays, with the role applied.
    return auth && auth->GetWaitState() == 0 && Form->Broker()->Auth()->User()->Id() == AUserId &&
           Form->Menu()->IsItemShown(QStringLiteral("RectangleMenuItemMain"));
  }
  void Type(QLineEdit* AEdit, const QString& AText)
  {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
  }
  void Click(QWidget* AControl)
  {
    Timed([AControl] { QTest::mouseClick(AControl, Qt::LeftButton); });
  }

  // The window sets the language and the log's switches for the process; they come back after it.
  const TestGuards::TLocaleGuard Locale;
  const TestGuards::TLoggerGuard Log;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  // As in the program: the home screen's board fills over the following ticks.
  const TestGuards::TScopedValue<bool> BuildOnTicks{&TViewBaseWidgets::IsBuildOnTicks, &TViewBaseWidgets::SetIsBuildOnTicks, true};
  std::shared_ptr<TKeyringMemory> Keyring = std::make_shared<TKeyringMemory>();
  const TestGuards::TKeyringGuard KeyringInstalled{Keyring};
  TTestStandin Standin;
  QTemporaryDir Folder;
  std::unique_ptr<TFormMain> Form;
  qint64 LongestCallUs = 0;
  qint64 LongestSwitchUs = 0;
};

TEST_F(FormMainSignIn, FromTheFirstStartThroughBothUsersAndASignOut)
{
  TFormMainMenu* menu = Form->Menu();
  // First start: the welcome screen leads to the sign-in screen.
  auto* welcome = static_cast<TViewWelcome*>(Form->GetView(ViewClass<TViewWelcome>()));
  ASSERT_NE(welcome, nullptr);
  ASSERT_TRUE(welcome->RadioButtonUser->isChecked());
  Click(welcome->ButtonNext);
  ASSERT_TRUE(Pump([&] { return Form->GetCurrentRView() == ViewClass<TViewAuth>(); }));
  QPointer<TViewAuth> auth = Auth();
  ASSERT_FALSE(auth.isNull());
  EXPECT_TRUE(auth->isVisible());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(auth->LabelTitle->text(), QStringLiteral("СИСТЕМА УПРАВЛЕНИЯ РЕСУРСАМИ"));

  // A wrong password: the message, and nobody signed in.
  Type(auth->EditLogin, QStringLiteral("admin@demo.local"));
  Type(auth->EditPassword, QStringLiteral("not-the-password"));
  Click(auth->ButtonAuth);
  ASSERT_TRUE(Pump([&] { return auth->GetWaitState() == 0; }));
  EXPECT_FALSE(Form->RectangleMessageError->isHidden());
  EXPECT_EQ(Form->LabelMessageError->text(), QStringLiteral("Неверные учетные данные."));
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TViewAuth>());
  EXPECT_TRUE(Form->Broker()->SessionAccessToken().isEmpty());
  EXPECT_TRUE(Keyring->Entries().isEmpty());

  // The right one, with Enter: one account, straight to the work with the administrator's menu.
  Type(auth->EditPassword, QStringLiteral("demo-admin-1"));
  LongestCallUs = 0;
  LongestSwitchUs = 0;
  QElapsedTimer signIn;
  signIn.start();
  Timed([&] { QTest::keyClick(auth->EditPassword, Qt::Key_Return); });
  ASSERT_TRUE(Pump([&] { return IsSignedIn(1); }));
  const qint64 adminSignInMs = signIn.elapsed();
  const qint64 adminLongestUs = LongestCallUs;
  const qint64 adminSwitchUs = LongestSwitchUs;
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdmin")));
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemSuperAdmin")));
  EXPECT_EQ(Form->LabelCurrentUser->text(), QStringLiteral("Админов Админ"));
  EXPECT_EQ(Keyring->Entries(), (QHash<QString, QString>{{QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1")}}));
  const QString adminToken = Form->Broker()->SessionAccessToken();
  EXPECT_FALSE(adminToken.isEmpty());
  QPointer<TViewBase> adminHome = Home() ? Form->GetView(Home()) : nullptr;

  // Sign-out: every tab and screen of the first user goes, with the session and the menu.
  Click(Form->LabelLogout);
  ASSERT_TRUE(Pump([&] { return Form->GetCurrentRView() == ViewClass<TViewAuth>(); }));
  EXPECT_TRUE(auth.isNull());
  if (Home()) {
    EXPECT_TRUE(adminHome.isNull());
  }
  EXPECT_EQ(Form->Bookmarks()->Count(), 1);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(Form->Broker()->SessionAccessToken().isEmpty());
  EXPECT_EQ(Form->Broker()->Auth()->User()->Id(), -1);
  EXPECT_TRUE(Form->Broker()->Auth()->Password().isEmpty());
  EXPECT_TRUE(Form->LabelCurrentUser->text().isEmpty());
  auth = Auth();
  ASSERT_FALSE(auth.isNull());
  // The remembered login, and its password from the keyring.
  EXPECT_EQ(auth->Login(), QStringLiteral("admin@demo.local"));
  EXPECT_EQ(auth->Password(), QStringLiteral("demo-admin-1"));
  EXPECT_TRUE(auth->ButtonPassword->isHidden());

  // Another user: typing the login takes the first user's password away.
  Type(auth->EditLogin, QStringLiteral("user@demo.local"));
  EXPECT_TRUE(auth->Password().isEmpty());
  Type(auth->EditPassword, QStringLiteral("demo-user-1"));
  LongestCallUs = 0;
  LongestSwitchUs = 0;
  signIn.restart();
  Click(auth->ButtonAuth);
  ASSERT_TRUE(Pump([&] { return auth->GetWaitState() == 0 && !auth->SelectButtons().isEmpty(); }));
  const qint64 choiceMs = signIn.elapsed();
  ASSERT_EQ(auth->SelectButtons().size(), 2);
  EXPECT_TRUE(auth->LayoutSelect->isVisible());
  QToolButton* card = auth->SelectButtons().first();
  EXPECT_EQ(TStyleBook::TagString(card), QStringLiteral("2"));
  signIn.restart();
  Click(card);
  ASSERT_TRUE(Pump([&] { return IsSignedIn(2); }));
  const qint64 chosenSignInMs = signIn.elapsed();
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemRequests")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdmin")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemSuperAdmin")));
  EXPECT_EQ(Form->LabelCurrentUser->text(), QStringLiteral("Пользователев Пользователь"));
  EXPECT_EQ(Form->Broker()->Auth()->Login(), QStringLiteral("user@demo.local"));
  EXPECT_NE(Form->Broker()->SessionAccessToken(), adminToken);
  // Only the second user's password is remembered.
  EXPECT_EQ(Keyring->Entries(), (QHash<QString, QString>{{QStringLiteral("user@demo.local"), QStringLiteral("demo-user-1")}}));

  std::cout << "[ figures  ] sign-in to menu: " << adminSignInMs << " ms (one account), " << choiceMs << " ms to the account cards, "
            << chosenSignInMs << " ms from the card to the menu; longest interface-thread call while signing in: " << adminLongestUs / 1000.0
            << " ms (one account), " << LongestCallUs / 1000.0 << " ms (account choice); the tick that opens the home screen: "
            << adminSwitchUs / 1000.0 << " ms, " << LongestSwitchUs / 1000.0 << " ms" << std::endl;
  RecordProperty("SignInToMenuMs", int(adminSignInMs));
  RecordProperty("LongestCallUs", int(std::max(adminLongestUs, LongestCallUs)));
  RecordProperty("HomeSwitchUs", int(std::max(adminSwitchUs, LongestSwitchUs)));
}

}  // namespace FormMainSignInTest
