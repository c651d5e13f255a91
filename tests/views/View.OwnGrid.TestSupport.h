// What the screen tests of the own-grid lists and their cards share: a screen whose role the test
// gives, keystrokes, the main window's tick, the stand-in's request log by path and method, and
// two fixtures: TStandinScreenTest (the stand-in, a broker signed in, the main window) and
// TOwnGridTest (a list screen entered as the main window enters it, on the program clock, with
// its grid read back).
#pragma once

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "views/base/list/View.Base.OwnGrid.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace OwnGridTest {

// The levels of a screen's right that the test gives it instead of the signed-in user's role.
struct TRights
{
  bool IsGranted = true;  // false: the role holds no such right at all
  bool IsDataAccess = true;
  bool IsView = true;
  bool IsAdmin = false;
};

// A screen whose role is the right RightKey with the levels of Rights, given at once.
template <class TScreen>
class TProbe : public TScreen
{
 public:
  using TScreen::TScreen;
  using TFinishProc = typename TScreen::TFinishProc;
  TRights Rights;
  QString RightKey;
  void StartAuthRoleRetrieve(quint16 AWaitState) override { this->SetWaitState(AWaitState); }
  void WaitAuthRoleRetrieve(const TFinishProc& AFinishProc) override
  {
    this->SetWaitState(0);
    TRole role;
    TRoleRights rights;
    if (Rights.IsGranted) {
      TRoleRight right;
      right.SetId(RightKey);
      right.SetIsDataAccess(Rights.IsDataAccess);
      right.SetIsView(Rights.IsView);
      right.SetIsAdmin(Rights.IsAdmin);
      rights.Add(&right);
    }
    role.SetRights(&rights);
    this->SetAuthRole(&role);
    AFinishProc(this, true);
    this->ApplyWaitState();
  }
};

// AText typed into AWidget: one key press and release per character.
inline void Type(QWidget* AWidget, const QString& AText)
{
  for (const QChar ch : AText) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(AWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(AWidget, &release);
  }
}

using TPickerGuard = TestGuards::TScopedValue<TViewBaseOwnGrid::TTenantPicker>;
using TQuestionGuard = TestGuards::TScopedValue<TViewBaseOwnGrid::TQuestion>;

// One tick of a screen as the main window gives it (events first); the screen the tick answers,
// its own class when it stays.
inline RViewBase Tick(TViewBase& AView)
{
  QApplication::processEvents();
  RViewBase next = AView.ViewClass();
  AView.ScreenTasks(next);
  return next;
}

// Ticks a list until it waits for nothing and no task of it runs; the screen the last tick
// answered goes to ANext. False when it does not settle within 10 s.
inline bool Settle(TViewBaseOwnGrid& AView, RViewBase* ANext = nullptr)
{
  return WaitUntil(
      [&] {
        const RViewBase next = Tick(AView);
        if (ANext) *ANext = next;
        return AView.GetWaitState() == 0 && !AView.IsBusy();
      },
      10000);
}

// Ticks a list until it settles or a tick answers a screen to open; that screen, or nullptr.
inline RViewBase SettleUntilNext(TViewBaseOwnGrid& AView)
{
  RViewBase next = nullptr;
  WaitUntil(
      [&] {
        QCoreApplication::processEvents();
        AView.ScreenTasks(next);
        return next || (AView.GetWaitState() == 0 && !AView.IsBusy());
      },
      10000);
  return next;
}

// The parts of a request-log entry.
inline QString QueryOf(const QJsonValue& AEntry)
{
  return AEntry.toObject().value(QStringLiteral("query")).toString();
}
inline QString LineOf(const QJsonValue& AEntry)
{
  return AEntry.toObject().value(QStringLiteral("path")).toString() + QLatin1Char('?') + QueryOf(AEntry);
}
// The body as JSON, whether the log holds it parsed or as text.
inline QJsonObject BodyOf(const QJsonValue& AEntry)
{
  const QJsonValue body = AEntry.toObject().value(QStringLiteral("body"));
  return body.isObject() ? body.toObject() : QJsonDocument::fromJson(body.toString().toUtf8()).object();
}

// The stand-in with its seed, a broker signed in as its administrator, and the main window a
// test puts its screen into.
class TStandinScreenTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    RegisterFormMainTranslates();
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
  }
  void TearDown() override
  {
    Main.reset();
    StopBroker();
  }
  void StopBroker()
  {
    if (!Broker) return;
    Broker->ChildTerminate();
    Broker->Terminate();
    Broker = nullptr;
  }
  // A new broker signed in as AEmail; the request log starts empty after it.
  virtual void SignIn(const QString& AEmail, const QString& APassword)
  {
    StopBroker();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    Broker->StartAuth(AEmail, APassword);
    ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000));
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
  }
  TUser* User() const { return Broker->Auth()->User(); }
  void SetUserAdmin(bool AValue)
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetIsAdmin(AValue);
  }
  void SetUserLocale(const QString& ACode)
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetLocaleId(ACode);
  }
  // The requests of AMethod whose path begins with APath, oldest first.
  QJsonArray Requests(const QString& APath, const QString& AMethod) const
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString().startsWith(APath) && o.value(QStringLiteral("method")).toString() == AMethod)
        found.append(entry);
    }
    return found;
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TTestFormMain> Main;
};

// A list screen of TView (an own-grid list) entered as the main window enters it, by a user who is
// not a service administrator, on the program clock set to 2 March 2026, 10:00.
template <class TView = TViewBaseOwnGrid>
class TOwnGridTest : public TStandinScreenTest
{
 protected:
  void SetUp() override
  {
    TStandinScreenTest::SetUp();
    if (HasFatalFailure()) return;
    Clock.emplace(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
    TStandinScreenTest::TearDown();
  }
  void SignIn(const QString& AEmail, const QString& APassword) override
  {
    View.reset();
    TStandinScreenTest::SignIn(AEmail, APassword);
    if (HasFatalFailure()) return;
    SetUserAdmin(false);
    Standin.ClearRequestLog();
  }
  // The screen entered, its role the right ARightKey with ARights; settled.
  template <class TScreen>
  void Enter(const QString& ARightKey, const TRights& ARights, const QString& ATheme)
  {
    View.reset();
    Main = std::make_unique<TTestFormMain>();
    Main->setStyleSheet(TStyleBook::Sheet(ATheme));
    Main->resize(1000, 700);
    auto view = std::make_unique<TProbe<TScreen>>(Main.get(), Broker);
    view->Rights = ARights;
    view->RightKey = ARightKey;
    View = std::move(view);
    View->resize(1000, 700);
    View->SetTheme(ATheme);
    View->SetLocale(QStringLiteral("ru"));
    View->InitializeView();
    View->ApplyScreenOptions();
    Main->show();
    View->show();
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(Settle());
  }
  bool Settle() { return OwnGridTest::Settle(*View, &Next); }
  TTMSFMXGrid* Grid() const { return View->template findChild<TTMSFMXGrid*>(QStringLiteral("GridData")); }
  int TitleCol() const { return View->ColumnOf(TOwnGridColumnKind::Title); }
  // The titles of the data rows, top down.
  QStringList Titles() const
  {
    QStringList titles;
    for (int row = 1; row < Grid()->RowCount(); ++row) titles << Grid()->Cells(TitleCol(), row);
    return titles;
  }
  // The grid row of a title (0 when none).
  int RowOf(const QString& ATitle) const { return int(Titles().indexOf(ATitle)) + 1; }
  // A click in the middle of the cell of a column kind in row ARow.
  void Click(TOwnGridColumnKind AKind, int ARow) { Grid()->ClickAt(Grid()->CellRect(View->ColumnOf(AKind), ARow).center()); }
  // The open title editor, or nullptr.
  QLineEdit* Editor() const { return Grid()->viewport()->template findChild<QLineEdit*>(QStringLiteral("EditTitle")); }

  std::unique_ptr<TView> View;
  RViewBase Next = nullptr;
  std::optional<TestGuards::TClockGuard> Clock;
};

}  // namespace OwnGridTest
