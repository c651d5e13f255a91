// The sign-in screen: its checks and messages, account cards, the remembered login and password,
// and the sign-in itself against the stand-in.
#include "views/auth/View.Auth.h"

#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Keyring.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Log.h"
#include "support/Test.Standin.h"
#include "views/View.MainV2.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

// The shared main window stand-in, also counting the roles it is handed.
class TViewAuthTestMain : public TTestFormMain
{
 public:
  int Roles = 0;
  QStringList Prepared;
  void ApplyRole(const TRole*) override { ++Roles; }
  void PrepareView(const QString& AClassName) override { Prepared << AClassName; }
};

namespace ViewAuthTest {

const QString LoginMessage = QStringLiteral("Пожалуйста укажите логин.");
const QString EmailMessage = QStringLiteral("Пожалуйста укажите правильный e-mail в качестве логина.");
const QString PasswordMessage = QStringLiteral("Пожалуйста укажите пароль.");
const QString AuthMessage = QStringLiteral("Неверные учетные данные.");
const QString UpdateMessage = QStringLiteral("Для продолжения работы необходимо обновить приложение.");
const QString ConnectionMessage = QStringLiteral("Отсутствует соединение с Интернет.");

bool IsMarked(QWidget* AEdit)
{
  return TStyleBook::StyleLookup(AEdit) == QLatin1String("editerrorstyle");
}

class ViewAuth : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Main = std::make_unique<TViewAuthTestMain>();
    Main->resize(1200, 900);
    Main->show();
  }
  void TearDown() override
  {
    View.reset();
    Main.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }
  // A broker that queues but never sends (the checks), or one talking to the stand-in.
  void MakeBroker(const QString& ABaseUrl = QString())
  {
    Broker = new TBroker();
    if (ABaseUrl.isEmpty()) return;
    Broker->SetBaseUrl(ABaseUrl);
    Broker->Start();
  }
  void MakeView(const QString& AConfig = QString())
  {
    View.reset(static_cast<TViewAuth*>(CreateView(ViewClass<TViewAuth>(), Main.get(), Broker, TViewOptions(), AConfig)));
    View->setGeometry(Main->rect());
    View->show();
    View->BeforeSwitchToView();
    View->ResizeView();
  }
  void Type(const QString& ALogin, const QString& APassword)
  {
    View->EditLogin->selectAll();
    QTest::keyClicks(View->EditLogin, ALogin);
    View->EditPassword->selectAll();
    QTest::keyClicks(View->EditPassword, APassword);
    if (ALogin.isEmpty()) View->EditLogin->clear();
    if (APassword.isEmpty()) View->EditPassword->clear();
  }
  // Runs the screen's ticks until nothing is pending; the screen it names next.
  RViewBase Settle()
  {
    RViewBase next = ViewClass<TViewAuth>();
    EXPECT_TRUE(WaitUntil(
        [&] {
          View->ScreenTasks(next);
          return View->GetWaitState() == 0;
        },
        15000));
    return next;
  }
  void SetRegistrations(int ACount)
  {
    TUsers users;
    for (int i = 0; i < ACount; ++i) {
      TUser user;
      user.SetId(100 + i);
      user.SetLastName(QStringLiteral("Фамилия") + QString::number(i));
      user.SetFirstName(QStringLiteral("Имя"));
      user.SetJob(i % 2 ? QStringLiteral("Менеджер") : QString());
      user.SetCompany(QStringLiteral("ООО Демо"));
      users.Add(&user);
    }
    TAuth auth;
    auth.SetRegistrations(&users);
    Broker->SetAuth(&auth);
  }

  // Some tests fake the clock; it is as it was after each.
  const TestGuards::TClockGuard Clock;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  std::shared_ptr<TKeyringMemory> Keyring = std::make_shared<TKeyringMemory>();
  const TestGuards::TKeyringGuard KeyringInstalled{Keyring};
  std::unique_ptr<TViewAuthTestMain> Main;
  std::unique_ptr<TViewAuth> View;
  TBroker* Broker = nullptr;
};

// ---- checks before anything is sent

struct TCheckCase
{
  const char* Login;
  const char* Password;
  bool IsExpired;
  QString Message;
  bool IsLoginMarked;
  bool IsPasswordMarked;
};

TEST_F(ViewAuth, ChecksShowOneMessageMarkTheFieldsAndSendNothing)
{
  const TCheckCase cases[] = {
      {"", "", false, LoginMessage, true, true},
      {"", "pw", false, LoginMessage, true, false},
      {"ivanov", "", false, EmailMessage, true, true},
      {"ivanov@", "pw", false, EmailMessage, true, false},
      {"   ", "pw", false, LoginMessage, true, false},
      {"admin@demo.local", "", false, PasswordMessage, false, true},
      {"admin@demo.local", "pw", true, UpdateMessage, false, false},
      {"", "", true, UpdateMessage, false, false},
  };
  MakeBroker();
  MakeView();
  for (const TCheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.Login) + "|" + c.Password);
    Broker->SetIsAppExpired(c.IsExpired);
    Main->Popups.clear();
    Type(QString::fromUtf8(c.Login), QString::fromUtf8(c.Password));
    QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
    EXPECT_EQ(Main->Popups, QStringList{c.Message});
    EXPECT_EQ(IsMarked(View->EditLogin), c.IsLoginMarked);
    EXPECT_EQ(IsMarked(View->EditPassword), c.IsPasswordMarked);
    EXPECT_EQ(View->GetWaitState(), 0);
    EXPECT_EQ(Broker->TaskCount(), 0);
    EXPECT_NE(Broker->Auth()->State(), TDataState::Waiting);
  }
  EXPECT_TRUE(Main->Prepared.isEmpty());
  // The links show the update message too and lead nowhere.
  Broker->SetIsAppExpired(true);
  Main->Popups.clear();
  View->LabelPasswordRestoreCodeClick();
  View->LabelCreateERPClick();
  EXPECT_EQ(Main->Popups, (QStringList{UpdateMessage, UpdateMessage}));
  EXPECT_EQ(View->GetWaitState(), 0);
  // Typing clears the marks.
  QTest::keyClicks(View->EditLogin, QStringLiteral("x"));
  EXPECT_FALSE(IsMarked(View->EditLogin));
}

TEST_F(ViewAuth, EnterSignsInWithTheTrimmedLoginAndThePasswordAsTyped)
{
  MakeBroker();
  MakeView();
  Type(QStringLiteral("  admin@demo.local\t"), QStringLiteral(" pw "));
  QTest::keyClick(View->EditPassword, Qt::Key_Return);
  EXPECT_EQ(View->GetWaitState(), 1);
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Waiting);
  EXPECT_EQ(Broker->TaskCount(), 1);
  EXPECT_TRUE(View->IsWaitShown());
  EXPECT_EQ(View->Login(), QStringLiteral("admin@demo.local"));
  EXPECT_EQ(View->Password(), QStringLiteral(" pw "));
  EXPECT_FALSE(View->ButtonAuth->isEnabled());
  // The home screen is made while the service answers.
  EXPECT_EQ(Main->Prepared, QStringList{QStringLiteral("TViewMainV2")});
}

// ---- account cards

struct TCardsCase
{
  int Count;
  int Height;
  QList<QPoint> Positions;
  int PanelWidth;
};

TEST_F(ViewAuth, CardsArePlacedByTheirCount)
{
  const TCardsCase cases[] = {
      {1, 900, {{170, 0}}, 500},
      {2, 900, {{85, 0}, {255, 0}}, 500},
      {3, 900, {{0, 0}, {170, 0}, {340, 0}}, 500},
      {4, 900, {{0, 0}, {170, 0}, {340, 0}, {0, 210}}, 500},
      // Too low for two rows: one row with room for the scroll bar, the rest below it.
      {4, 300, {{0, 0}, {170, 0}, {340, 0}, {0, 210}}, 540},
  };
  MakeBroker();
  MakeView();
  for (const TCardsCase& c : cases) {
    SCOPED_TRACE(c.Count);
    View->resize(1200, c.Height);
    SetRegistrations(c.Count);
    View->ClearSelect();
    View->MakeSelect();
    ASSERT_EQ(View->SelectButtons().size(), c.Count);
    for (int i = 0; i < c.Count; ++i) {
      EXPECT_EQ(View->SelectButtons()[i]->pos(), c.Positions[i]);
      EXPECT_EQ(View->SelectButtons()[i]->size(), QSize(160, 200));
    }
    EXPECT_EQ(View->LayoutSelect->width(), c.PanelWidth);
  }
  // The caption: surname, name, a blank line, the job with a blank line, the company.
  EXPECT_EQ(View->SelectButtons()[1]->text(), QStringLiteral("Фамилия1\r\nИмя\r\n\r\nМенеджер\r\n\r\nООО Демо"));
  EXPECT_EQ(View->SelectButtons()[0]->text(), QStringLiteral("Фамилия0\r\nИмя\r\n\r\nООО Демо"));
  EXPECT_EQ(TStyleBook::TagString(View->SelectButtons()[3]), QStringLiteral("103"));
  // Without a photo the initials stand in for it.
  EXPECT_FALSE(View->SelectButtons()[0]->findChild<QLabel*>(QStringLiteral("LabelCardInitials"))->isHidden());
  View->ClearSelect();
  EXPECT_TRUE(View->SelectButtons().isEmpty());
}

// ---- remembered login and password

TEST_F(ViewAuth, TheSettingsHoldTheLoginOnlyAndTheKeyringFillsThePassword)
{
  MakeBroker();
  Keyring->Write(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  MakeView(QStringLiteral(R"({"Config": {"Login": "Admin@demo.local"}})"));
  EXPECT_EQ(View->Login(), QStringLiteral("Admin@demo.local"));
  EXPECT_EQ(View->Password(), QStringLiteral("demo-admin-1"));
  EXPECT_TRUE(View->ButtonPassword->isHidden());
  const QJsonObject config = QJsonDocument::fromJson(View->GetConfig().toUtf8()).object();
  EXPECT_EQ(config, QJsonObject({{"Config", QJsonObject({{"Login", "Admin@demo.local"}})}}));
  EXPECT_FALSE(View->GetConfig().contains(QStringLiteral("demo-admin-1")));
  // Emptying the field by typing brings the show-password button back.
  View->EditPassword->setFocus();
  View->EditPassword->selectAll();
  QTest::keyClick(View->EditPassword, Qt::Key_Backspace);
  EXPECT_FALSE(View->ButtonPassword->isHidden());

  // Another login typed over a filled-in password takes the password away with it.
  View->SetConfig(QStringLiteral(R"({"Config": {"Login": "admin@demo.local"}})"));
  EXPECT_EQ(View->Password(), QStringLiteral("demo-admin-1"));
  View->EditLogin->selectAll();
  QTest::keyClicks(View->EditLogin, QStringLiteral("user@demo.local"));
  EXPECT_TRUE(View->Password().isEmpty());
  EXPECT_FALSE(View->ButtonPassword->isHidden());

  // A settings text that does not parse, or has no login, leaves both fields empty.
  View->SetConfig(QStringLiteral("{broken"));
  EXPECT_TRUE(View->Login().isEmpty());
  EXPECT_TRUE(View->Password().isEmpty());
}

TEST_F(ViewAuth, ASlowOrMissingKeyringNeverBlocksAndLeavesTheLoginOnly)
{
  TClock::SetFake(QDateTime(QDate(2024, 5, 6), QTime(9, 0)));
  MakeBroker();
  Keyring->Write(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  Keyring->SetIsHanging(true);
  MakeView(QStringLiteral(R"({"Config": {"Login": "admin@demo.local"}})"));
  EXPECT_EQ(View->Login(), QStringLiteral("admin@demo.local"));
  EXPECT_TRUE(View->Password().isEmpty());
  EXPECT_EQ(Keyring->PendingCount(), 1);
  TClock::Advance(TKeyring::DefaultTimeoutMs);
  Keyring->CheckTimeouts();
  EXPECT_EQ(Keyring->PendingCount(), 0);
  EXPECT_TRUE(View->Password().isEmpty());
  TClock::UseReal();

  TestLog::TLogCapture log;
  Keyring->SetIsHanging(false);
  Keyring->SetIsAvailable(false);
  View->SetConfig(QStringLiteral(R"({"Config": {"Login": "admin@demo.local"}})"));
  View->SetConfig(QStringLiteral(R"({"Config": {"Login": "admin@demo.local"}})"));
  EXPECT_EQ(View->Login(), QStringLiteral("admin@demo.local"));
  EXPECT_TRUE(View->Password().isEmpty());
  EXPECT_EQ(log.Lines().filter(QStringLiteral("no system keyring")).size(), 1);
}

// ---- against the stand-in

class ViewAuthStandin : public ViewAuth
{
 protected:
  void SetUp() override
  {
    ViewAuth::SetUp();
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    MakeBroker(Standin.BaseUrl());
    MakeView();
  }
  TTestStandin Standin;
};

struct TRefusalCase
{
  const char* Login;
  const char* Password;
  QString Message;
  bool IsForgotten;
};

// Writes the demo seed with the role of the account of that e-mail taken away.
bool WriteSeedWithoutRole(const QString& AFileName, const QString& AEmail)
{
  QFile in(TTestStandin::DemoSeed());
  if (!in.open(QIODevice::ReadOnly)) return false;
  QJsonObject seed = QJsonDocument::fromJson(in.readAll()).object();
  QJsonObject entities = seed.value(QStringLiteral("entities")).toObject();
  QJsonArray users = entities.value(QStringLiteral("users")).toArray();
  for (qsizetype i = 0; i < users.size(); ++i) {
    QJsonObject user = users.at(i).toObject();
    if (user.value(QStringLiteral("email")).toString() != AEmail) continue;
    user.remove(QStringLiteral("role_id"));
    users.replace(i, user);
  }
  entities.insert(QStringLiteral("users"), users);
  seed.insert(QStringLiteral("entities"), entities);
  QFile out(AFileName);
  return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(seed).toJson()) > 0;
}

TEST_F(ViewAuthStandin, RefusalsShowTheirMessageAndForgetAWrongPassword)
{
  // Every account of the demo seed has a role: a copy in which a+b@x.io has none stands in for
  // an account without a role.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString seed = folder.filePath(QStringLiteral("no-role.json"));
  ASSERT_TRUE(WriteSeedWithoutRole(seed, QStringLiteral("a+b@x.io")));
  View.reset();
  Broker->ChildTerminate();
  Broker->Terminate();
  Broker = nullptr;
  Standin.Stop();
  ASSERT_TRUE(Standin.Start(seed)) << Standin.Error().toStdString();
  MakeBroker(Standin.BaseUrl());
  MakeView();
  const TRefusalCase cases[] = {
      {"admin@demo.local", "wrong-password", AuthMessage, true},
      // Signed in, but the account has no role.
      {"a+b@x.io", "demo-plus-1", AuthMessage, false},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.Login);
    Keyring->Write(QString::fromUtf8(c.Login), QStringLiteral("remembered"));
    Main->Popups.clear();
    Type(QString::fromUtf8(c.Login), QString::fromUtf8(c.Password));
    QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
    EXPECT_EQ(Settle(), ViewClass<TViewAuth>());
    EXPECT_EQ(Main->Popups, QStringList{c.Message});
    EXPECT_TRUE(IsMarked(View->EditLogin));
    EXPECT_TRUE(IsMarked(View->EditPassword));
    EXPECT_EQ(Keyring->Entries().contains(QString::fromUtf8(c.Login)), !c.IsForgotten);
    EXPECT_EQ(Broker->Auth()->State(), TDataState::Idle);
    EXPECT_TRUE(View->ButtonAuth->isEnabled());
    EXPECT_FALSE(View->IsWaitShown());
  }
}

TEST_F(ViewAuthStandin, OneAccountGoesStraightToTheRoleAndIsRemembered)
{
  Keyring->Write(QStringLiteral("user@demo.local"), QStringLiteral("someone else's"));
  View->SetConfig(QStringLiteral(R"({"Config": {"Login": "user@demo.local"}})"));
  Type(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  const RViewBase next = Settle();
  EXPECT_TRUE(Main->Popups.isEmpty()) << Main->Popups.join(QLatin1Char('|')).toStdString();
  auto* role = dynamic_cast<TRole*>(Broker->LegacyMember(TBrokerLegacyMember::Role));
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(role->Id(), Broker->Auth()->User()->RoleId());
  EXPECT_EQ(role->State(), TDataState::Idle);
  EXPECT_EQ(Main->Roles, 1);
  EXPECT_EQ(next, ViewClass<TViewMainV2>());
  // Only the signed-in login's password is kept, and in the keyring only.
  EXPECT_EQ(Keyring->Entries(), (QHash<QString, QString>{{QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1")}}));
  EXPECT_EQ(View->GetConfig(), QStringLiteral(R"({"Config":{"Login":"admin@demo.local"}})"));
}

TEST_F(ViewAuthStandin, SeveralAccountsOfferTheChoiceThenSignInForTheChosenOne)
{
  Type(QStringLiteral("user@demo.local"), QStringLiteral("demo-user-1"));
  QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  EXPECT_EQ(Settle(), ViewClass<TViewAuth>());
  ASSERT_EQ(View->SelectButtons().size(), 2);
  EXPECT_TRUE(View->LayoutSelect->isVisibleTo(View.get()));
  EXPECT_FALSE(View->LayoutData()->isVisibleTo(View.get()));
  // Cancel goes back to the fields; signing in again offers the cards again.
  QTest::mouseClick(View->ButtonCancel, Qt::LeftButton);
  EXPECT_TRUE(View->LayoutData()->isVisibleTo(View.get()));
  QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  Settle();
  ASSERT_EQ(View->SelectButtons().size(), 2);
  QToolButton* first = View->SelectButtons().first();
  EXPECT_TRUE(first->text().startsWith(QStringLiteral("Пользователев\r\nПользователь\r\n")));
  Standin.ClearRequestLog();
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(View->GetWaitState(), 3);
  Settle();
  EXPECT_TRUE(Main->Popups.isEmpty()) << Main->Popups.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Broker->Auth()->User()->Id(), TextToInt64(TStyleBook::TagString(first)));
  EXPECT_EQ(Main->Roles, 1);
  QStringList paths;
  for (const QJsonValue& entry : Standin.RequestLog()) paths << entry.toObject().value(QStringLiteral("path")).toString();
  EXPECT_EQ(paths.filter(QStringLiteral("/login/select_user_account")).size(), 1);
  EXPECT_EQ(paths.filter(QStringLiteral("/login/sign_in")).size(), 1);
}

TEST_F(ViewAuthStandin, AFailedRoleOrNoServiceShowsTheConnectionMessage)
{
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/roles/*"}, {"kind", "html"}, {"status", 502}}));
  Type(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  EXPECT_EQ(Settle(), ViewClass<TViewAuth>());
  EXPECT_EQ(Main->Popups, QStringList{ConnectionMessage});
  EXPECT_EQ(Main->Roles, 0);

  // No service at all: the same message, and the remembered password stays.
  Standin.Stop();
  Keyring->Write(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  Main->Popups.clear();
  QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  Settle();
  EXPECT_EQ(Main->Popups, QStringList{ConnectionMessage});
  EXPECT_TRUE(Keyring->Entries().contains(QStringLiteral("admin@demo.local")));
}

}  // namespace ViewAuthTest
