// The password reset screens: the checks and texts of each screen, the way the main window hands
// mode, e-mail and code between them, and a whole reset against the stand-in.
#include "views/auth/View.Auth.h"
#include "views/auth/View.Password.Change.h"
#include "views/auth/View.Password.RestoreCode.h"
#include "views/auth/View.Password.VerifyCode.h"

#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.h"
#include "models/Model.Auth.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Log.h"
#include "support/Test.Standin.h"
#include "views/welcome/View.Welcome.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace ViewPasswordTest {

const QString ConnectionText = QStringLiteral("Отсутствует соединение с Интернет.");

// The first main window the screens find: it also keeps the id each popup was shown with.
class TPopupRecorder : public TTestFormMain
{
 public:
  QStringList Ids;
  void StartPopupMessage(const QString& AText, const QString& AId, TPopupMessageType AType) override
  {
    Ids << AId;
    TTestFormMain::StartPopupMessage(AText, AId, AType);
  }
};

// One tick of the main window's timer: the class the screen names (its own while it stays).
RViewBase Tick(TViewBase* AView)
{
  RViewBase next = AView->ViewClass();
  AView->ScreenTasks(next);
  return next;
}

// Ticks until the running request has its outcome, then once more: the screen that follows.
RViewBase Settle(TViewBase* AView)
{
  EXPECT_TRUE(WaitUntil(
      [&] {
        if (AView->GetWaitState() == 1) Tick(AView);
        return AView->GetWaitState() != 1;
      },
      10000));
  return Tick(AView);
}

QString Style(const QWidget* AControl)
{
  return TStyleBook::StyleLookup(AControl);
}

// The screens over a broker that talks to one stand-in for the whole suite.
class PasswordScreens : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    if (!TTestStandin::IsAvailable()) return;
    Standin = new TTestStandin();
    if (!Standin->Start()) return;
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin->BaseUrl());
    Broker->Start();
  }
  static void TearDownTestSuite()
  {
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000);
    }
    delete Standin;
    Standin = nullptr;
  }
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_NE(Broker, nullptr) << "the stand-in did not start: " << (Standin ? Standin->Error().toStdString() : std::string());
    Standin->ClearRequestLog();
    Standin->ClearFaults();
  }
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};

  template <class T>
  static std::unique_ptr<T> Make()
  {
    return std::unique_ptr<T>(static_cast<T*>(CreateView(::ViewClass<T>(), nullptr, Broker, TViewOptions(), QString())));
  }
  static QJsonArray RequestsTo(const QString& APath)
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin->RequestLog())
      if (entry.toObject().value(QStringLiteral("path")).toString() == APath) found.append(entry);
    return found;
  }
  static bool PlantCode(const QString& AEmail, const QString& ACode)
  {
    const QJsonObject request{{"email", AEmail}, {"code", ACode}};
    return Standin->Request("POST", QStringLiteral("/__standin/restore_code"), QJsonDocument(request).toJson()).Status == 200;
  }

  static TTestStandin* Standin;
  static TBroker* Broker;
};
TTestStandin* PasswordScreens::Standin = nullptr;
TBroker* PasswordScreens::Broker = nullptr;


TEST_F(PasswordScreens, EmailIsTrimmedCheckedAndOnlyAValidOneIsSent)
{
  auto screen = Make<TViewPasswordRestoreCode>();
  struct TCase
  {
    QString Typed;
    QString Message;  // empty: accepted and sent
  };
  const TCase cases[] = {
      {QString(), QStringLiteral("Пожалуйста укажите e-mail.")},
      {QStringLiteral(" \t "), QStringLiteral("Пожалуйста укажите e-mail.")},
      {QStringLiteral("user@"), QStringLiteral("Пожалуйста корректный e-mail.")},
      {QStringLiteral("@demo.local"), QStringLiteral("Пожалуйста корректный e-mail.")},
      {QStringLiteral("  a+b@x.io \t"), QString()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    screen->EditEmail->setText(c.Typed);
    // Enter in the field presses ДАЛЕЕ.
    QTest::keyClick(screen->EditEmail, Qt::Key_Return);
    if (!c.Message.isEmpty()) {
      EXPECT_EQ(screen->GetWaitState(), 0);
      EXPECT_EQ(screen->LabelError->text(), c.Message);
      EXPECT_FALSE(screen->LabelError->isHidden());
      EXPECT_EQ(Style(screen->EditEmail), QStringLiteral("editerrorstyle"));
      continue;
    }
    EXPECT_EQ(screen->Email(), QStringLiteral("a+b@x.io"));
    EXPECT_TRUE(screen->LabelError->isHidden());
    EXPECT_EQ(Style(screen->EditEmail), QStringLiteral("editstyle"));
    EXPECT_EQ(screen->GetWaitState(), 1);
    EXPECT_FALSE(screen->ButtonNext->isEnabled());
    EXPECT_EQ(Settle(screen.get()), ::ViewClass<TViewPasswordVerifyCode>());
    EXPECT_TRUE(screen->ButtonNext->isEnabled());
  }
  // Only the valid address reached the service, trimmed.
  const QJsonArray sent = RequestsTo(QStringLiteral("/passwords/forgot"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_TRUE(sent[0].toObject().value(QStringLiteral("query")).toString().split(u'&').contains(QStringLiteral("email=a+b@x.io")))
      << sent[0].toObject().value(QStringLiteral("query")).toString().toStdString();

  // Typing clears the message.
  screen->EditEmail->clear();
  screen->ButtonNext->click();
  ASSERT_FALSE(screen->LabelError->isHidden());
  QTest::keyClicks(screen->EditEmail, QStringLiteral("a"));
  EXPECT_TRUE(screen->LabelError->isHidden());
  EXPECT_EQ(Style(screen->EditEmail), QStringLiteral("editstyle"));
}

TEST_F(PasswordScreens, TitlesAndMessagesFollowTheMode)
{
  auto email = Make<TViewPasswordRestoreCode>();
  auto code = Make<TViewPasswordVerifyCode>();
  auto change = Make<TViewPasswordChange>();
  EXPECT_TRUE(email->IsRestore());
  EXPECT_EQ(email->ButtonNext->text(), QStringLiteral("ДАЛЕЕ"));
  EXPECT_EQ(email->LabelBack->text(), QStringLiteral("НАЗАД"));
  EXPECT_EQ(code->LabelInfo->text(), QStringLiteral("На вашу почту был отправлен код. Введите его в поле ниже "));
  struct TCase
  {
    bool IsRestore;
    QString Title;
    QString Info;
    QString Refused;
  };
  const TCase cases[] = {
      {true, QStringLiteral("ВОССТАНОВЛЕНИЕ ПАРОЛЯ"),
       QStringLiteral("Укажите адрес вашей электронной почты для отправки кода восстановления пароля"),
       QStringLiteral("Ошибка отправки кода восстановления.")},
      {false, QStringLiteral("ИЗМЕНЕНИЕ ПАРОЛЯ"),
       QStringLiteral("Укажите адрес вашей электронной почты для отправки кода изменения пароля"),
       QStringLiteral("Ошибка отправки кода изменения.")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.IsRestore);
    email->SetIsRestore(c.IsRestore);
    code->SetIsRestore(c.IsRestore);
    change->SetIsRestore(c.IsRestore);
    EXPECT_EQ(email->LabelTitle->text(), c.Title);
    EXPECT_EQ(email->LabelInfo->text(), c.Info);
    EXPECT_EQ(code->LabelTitle->text(), c.Title);
    EXPECT_EQ(change->LabelTitle->text(), QStringLiteral("НОВЫЙ ПАРОЛЬ"));
    EXPECT_EQ(change->LabelInfo->text(), QStringLiteral("Пароль должен содержать не менее 6 символов."));
    // The service refuses to send a code: the message names the mode, never the status code.
    ASSERT_TRUE(Standin->AddFault(QJsonObject{{"path", "/passwords/forgot"}, {"kind", "answer"}, {"status", 422},
                                              {"body", QJsonObject{{"success", false}}}}));
    email->SetEmail(QStringLiteral("user@demo.local"));
    email->ButtonNextClick();
    EXPECT_EQ(Settle(email.get()), ::ViewClass<TViewPasswordRestoreCode>());
    EXPECT_EQ(email->LabelError->text(), c.Refused);
    EXPECT_EQ(email->EditEmail->text(), QStringLiteral("user@demo.local"));
  }
  // No usable answer: the connection message, on every screen and over any other message.
  ASSERT_TRUE(Standin->AddFault(QJsonObject{{"path", "/passwords/forgot"}, {"kind", "html"}, {"status", 502}}));
  email->ButtonNextClick();
  Settle(email.get());
  EXPECT_EQ(email->LabelError->text(), ConnectionText);
  code->MakeError(QStringLiteral("#ce#connection"));
  EXPECT_EQ(code->LabelError->text(), ConnectionText);
  change->MakeError(QStringLiteral("#server"));
  EXPECT_EQ(change->LabelError->text(), ConnectionText);
}

TEST_F(PasswordScreens, CodeIsRequiredAndAWrongOneIsRefused)
{
  auto screen = Make<TViewPasswordVerifyCode>();
  screen->SetEmail(QStringLiteral("  user@demo.local "));
  EXPECT_EQ(screen->Email(), QStringLiteral("user@demo.local"));
  // Blanks only count as no code.
  screen->EditCode->setText(QStringLiteral("   "));
  screen->ButtonNext->click();
  EXPECT_EQ(screen->GetWaitState(), 0);
  EXPECT_EQ(screen->LabelError->text(), QStringLiteral("Пожалуйста укажите код."));
  EXPECT_EQ(Style(screen->EditCode), QStringLiteral("editerrorstyle"));
  EXPECT_TRUE(RequestsTo(QStringLiteral("/passwords/check")).isEmpty());

  screen->EditCode->setText(QStringLiteral(" 000000 "));
  screen->ButtonNext->click();
  EXPECT_EQ(Settle(screen.get()), ::ViewClass<TViewPasswordVerifyCode>());
  EXPECT_EQ(screen->LabelError->text(), QStringLiteral("Указан неверный код восстановления."));
  EXPECT_EQ(Style(screen->EditCode), QStringLiteral("editerrorstyle"));
  EXPECT_EQ(RequestsTo(QStringLiteral("/passwords/check")).size(), 1);
}

TEST_F(PasswordScreens, NewPasswordRules)
{
  auto screen = Make<TViewPasswordChange>();
  screen->SetEmail(QStringLiteral("user@demo.local"));
  screen->SetCode(QStringLiteral("000000"));
  struct TCase
  {
    QString Password;
    QString Repeat;
    QString Message;  // empty: accepted and sent
  };
  const TCase cases[] = {
      {QStringLiteral("abcdef"), QStringLiteral("abcdeg"), QStringLiteral("Пароль и его повтор не совпадают.")},
      {QString(), QStringLiteral("abcdef"), QStringLiteral("Пароль и его повтор не совпадают.")},
      {QStringLiteral("abc"), QString(), QStringLiteral("Пароль и его повтор не совпадают.")},
      {QString(), QString(), QStringLiteral("Пожалуйста укажите пароль.")},
      {QStringLiteral("abcde"), QStringLiteral("abcde"), QStringLiteral("Пароль должен содержать не менее 6 символов.")},
      {QStringLiteral("      "), QStringLiteral("      "), QString()},
      {QStringLiteral("abcdef"), QStringLiteral("abcdef"), QString()},
  };
  int sent = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Password.toStdString() + "|" + c.Repeat.toStdString());
    screen->EditPassword->setText(c.Password);
    screen->EditPasswordVerify->setText(c.Repeat);
    screen->ButtonNext->click();
    if (!c.Message.isEmpty()) {
      EXPECT_EQ(screen->GetWaitState(), 0);
      EXPECT_EQ(screen->LabelError->text(), c.Message);
      EXPECT_EQ(Style(screen->EditPassword), QStringLiteral("editerrorstyle"));
      EXPECT_EQ(Style(screen->EditPasswordVerify), QStringLiteral("editerrorstyle"));
      continue;
    }
    ++sent;
    EXPECT_EQ(screen->GetWaitState(), 1);
    // The code is wrong: the service refuses and the typed passwords stay.
    EXPECT_EQ(Settle(screen.get()), ::ViewClass<TViewPasswordChange>());
    EXPECT_EQ(screen->LabelError->text(), QStringLiteral("Ошибка изменения пароля."));
    EXPECT_EQ(screen->Password(), c.Password);
  }
  EXPECT_EQ(RequestsTo(QStringLiteral("/passwords/reset")).size(), sent);
}

// E-mail, code and new password against the service, as a user goes through them; the new
// password is six blanks, the e-mail holds a "+".
TEST_F(PasswordScreens, WholeResetLeadsToTheSignInScreen)
{
  TPopupRecorder main;
  TestLog::TLogCapture log;
  const QString email = QStringLiteral("a+b@x.io");
  const QString code = QStringLiteral("482913");
  const QString password = QStringLiteral("      ");

  auto first = Make<TViewPasswordRestoreCode>();
  QTest::keyClicks(first->EditEmail, email);
  first->ButtonNext->click();
  ASSERT_EQ(Settle(first.get()), ::ViewClass<TViewPasswordVerifyCode>());

  auto second = Make<TViewPasswordVerifyCode>();
  second->SetEmail(first->Email());
  ASSERT_TRUE(PlantCode(email, code));
  QTest::keyClicks(second->EditCode, QStringLiteral(" ") + code + QStringLiteral(" "));
  QTest::keyClick(second->EditCode, Qt::Key_Enter);
  ASSERT_EQ(Settle(second.get()), ::ViewClass<TViewPasswordChange>());

  auto third = Make<TViewPasswordChange>();
  third->SetEmail(second->Email());
  third->SetCode(second->Code());
  QTest::keyClicks(third->EditPassword, password);
  QTest::keyClicks(third->EditPasswordVerify, password);
  QTest::keyClick(third->EditPasswordVerify, Qt::Key_Return);
  EXPECT_TRUE(WaitUntil(
      [&] {
        Tick(third.get());
        return third->GetWaitState() != 1;
      },
      10000));
  EXPECT_EQ(main.Popups, QStringList{QStringLiteral("Пароль успешно изменен.")});
  EXPECT_EQ(main.Ids, QStringList{QStringLiteral("TViewPasswordChange")});
  EXPECT_TRUE(main.ErrorPopups.isEmpty());
  EXPECT_EQ(third->GetWaitState(), 2);
  EXPECT_EQ(Tick(third.get()), ::ViewClass<TViewAuth>());
  EXPECT_EQ(third->GetWaitState(), 0);
  EXPECT_TRUE(third->EditPassword->text().isEmpty());

  // The six blanks are the new password.
  Broker->StartAuth(email, password);
  WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
  EXPECT_EQ(Broker->Auth()->State(), TDataState::Success);
  // No address of these requests, and neither code nor e-mail, reached the log.
  for (const QString& line : log.Lines()) {
    EXPECT_FALSE(line.contains(QStringLiteral("/passwords/"))) << line.toStdString();
    EXPECT_FALSE(line.contains(code)) << line.toStdString();
    EXPECT_FALSE(line.contains(QStringLiteral("a%2Bb"))) << line.toStdString();
  }
}

// The main window's switch procedures: what each password screen takes from the screen left.
class PasswordSwitches : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    TFormMain::TOptions options;
    options.Arguments = QStringList{QStringLiteral("bruvex")};
    options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    options.IsStartBroker = false;
    options.TaskDialog = [](TMsgDlgType, const QString&, const QString&, int) { return int(mrNo); };
    Form = std::make_unique<TFormMain>(options);
    Form->show();
  }
  void TearDown() override { Form.reset(); }
  template <class T>
  T* Go()
  {
    Form->SetCurrentRView(::ViewClass<T>());
    EXPECT_EQ(Form->GetCurrentRView(), ::ViewClass<T>());
    return static_cast<T*>(Form->GetView(::ViewClass<T>()));
  }

  // The main window loads its language and sets the log's switches for the process.
  const TestGuards::TLocaleGuard Locale;
  const TestGuards::TLoggerGuard Log;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  QTemporaryDir Folder;
  std::unique_ptr<TFormMain> Form;
};

TEST_F(PasswordSwitches, ModeEmailAndCodeTravelAndBackKeepsOrClearsAsDesigned)
{
  for (const bool isRestore : {true, false}) {
    SCOPED_TRACE(isRestore);
    Go<TViewWelcome>();
    auto* email = Go<TViewPasswordRestoreCode>();
    EXPECT_TRUE(email->IsRestore());
    EXPECT_TRUE(email->EditEmail->text().isEmpty());
    EXPECT_TRUE(email->LabelError->isHidden());
    email->SetIsRestore(isRestore);
    email->EditEmail->setText(QStringLiteral(" user@demo.local "));

    auto* code = Go<TViewPasswordVerifyCode>();
    EXPECT_EQ(code->IsRestore(), isRestore);
    EXPECT_EQ(code->Email(), QStringLiteral("user@demo.local"));
    EXPECT_TRUE(code->Code().isEmpty());
    code->EditCode->setText(QStringLiteral("123456"));

    auto* change = Go<TViewPasswordChange>();
    EXPECT_EQ(change->IsRestore(), isRestore);
    EXPECT_EQ(change->Email(), QStringLiteral("user@demo.local"));
    EXPECT_EQ(change->Code(), QStringLiteral("123456"));

    // Back from the new password: the code must be typed again, the e-mail and mode stay.
    QTest::mouseClick(change->LabelBack, Qt::LeftButton);
    EXPECT_EQ(Tick(change), ::ViewClass<TViewPasswordVerifyCode>());
    code = Go<TViewPasswordVerifyCode>();
    EXPECT_TRUE(code->Code().isEmpty());
    EXPECT_EQ(code->Email(), QStringLiteral("user@demo.local"));
    EXPECT_EQ(code->IsRestore(), isRestore);

    // Back from the code: the typed e-mail is still there.
    QTest::mouseClick(code->LabelBack, Qt::LeftButton);
    EXPECT_EQ(Tick(code), ::ViewClass<TViewPasswordRestoreCode>());
    email = Go<TViewPasswordRestoreCode>();
    EXPECT_EQ(email->EditEmail->text(), QStringLiteral(" user@demo.local "));
    EXPECT_EQ(email->IsRestore(), isRestore);

    // Back from the e-mail screen leads to the sign-in screen in both modes.
    QTest::mouseClick(email->LabelBack, Qt::LeftButton);
    EXPECT_EQ(Tick(email), ::ViewClass<TViewAuth>());
  }
  // Entered from elsewhere, the code and new-password screens are in restore mode.
  auto* email = Go<TViewPasswordRestoreCode>();
  email->SetIsRestore(false);
  Go<TViewWelcome>();
  EXPECT_TRUE(Go<TViewPasswordVerifyCode>()->IsRestore());
  Go<TViewWelcome>();
  auto* change = Go<TViewPasswordChange>();
  EXPECT_TRUE(change->IsRestore());
  EXPECT_TRUE(change->Email().isEmpty());
}

}  // namespace ViewPasswordTest
