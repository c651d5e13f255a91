// What the tests of the home screen's grid widgets share: a main window that records toasts, a
// broker that is never started (a started retrieval stays queued, and the test writes the
// outcome into the status object), a role with chosen view rights, the grid's rows as text, one
// tick of the screen, and a session against the stand-in.
#pragma once

#include "components/Helper.TMS.Grid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Standin.h"
#include "views/View.Base.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace UserWidgetsTest {

// The main window of the widgets: it keeps the toasts they show; Errors names the error toasts.
class TToastRecorder : public TTestFormMain
{
 public:
  QStringList& Errors = ErrorPopups;
};

// A role whose rights grant view of the given keys.
inline std::unique_ptr<TRole> MakeRole(const QStringList& AViewKeys)
{
  auto role = std::make_unique<TRole>();
  TRoleRights rights;
  for (const QString& key : AViewKeys) {
    TRoleRight right;
    right.SetId(key);
    right.SetIsView(true);
    rights.Add(&right);
  }
  role->SetRights(&rights);
  return role;
}

// Every row of the grid as its cells joined by "|".
inline QStringList GridRows(const TTMSFNCGrid* AGrid)
{
  QStringList rows;
  for (int r = 0; r < AGrid->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < AGrid->columnCount(); ++c) cells << (AGrid->item(r, c) ? AGrid->item(r, c)->text() : QString());
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

inline quint32 CellColor(const TTMSFNCGrid* AGrid, int ACol, int ARow)
{
  return AGrid->item(ARow, ACol)->foreground().color().rgba();
}

inline bool IsCellBold(const TTMSFNCGrid* AGrid, int ACol, int ARow)
{
  return AGrid->item(ARow, ACol)->font().bold();
}

// The task the widget queued last on the (never started) broker, as its class.
template <class T>
const T* LastQueued(TBroker* ABroker)
{
  TBrokerHttpThread* worker = ABroker->HttpThread();
  if (!worker->Lock()) return nullptr;
  const T* task = nullptr;
  for (int i = worker->Tasks()->Count() - 1; i >= 0 && !task; --i) task = dynamic_cast<const T*>(worker->Tasks()->GetItem(i));
  worker->UnLock();
  return task;
}

// One 50 ms tick of the host; answers the screen class the widget asks to open.
inline RViewBase Tick(TViewBase* AView)
{
  RViewBase next = nullptr;
  AView->ScreenTasks(next);
  return next;
}

// The cursor the grid shows over the centre of a cell.
inline Qt::CursorShape CursorOver(TTMSFNCGrid* AGrid, int ACol, int ARow)
{
  const QRect cell = AGrid->visualItemRect(AGrid->item(ARow, ACol));
  QMouseEvent move(QEvent::MouseMove, cell.center(), AGrid->viewport()->mapToGlobal(cell.center()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(AGrid->viewport(), &move);
  return AGrid->viewport()->cursor().shape();
}

// Widgets over a broker that never runs its tasks, on a test clock.
class WidgetUnit : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }
  void SetUp() override { TClock::SetFake(QDateTime(QDate(2026, 5, 10), QTime(9, 0))); }
  void TearDown() override { TClock::UseReal(); }

  template <class T>
  static std::unique_ptr<T> Make(const QString& AConfig = QString(), const QString& ATheme = QStringLiteral("light"))
  {
    T::LazyRegisterView();
    TViewOptions options;
    options.Theme = ATheme;
    auto view = std::unique_ptr<T>(static_cast<T*>(CreateView(ViewClass<T>(), nullptr, Broker, options, AConfig)));
    view->SetIsWidgetMode(true);
    view->resize(800, 400);
    return view;
  }

  inline static TBroker* Broker = nullptr;
  TToastRecorder Main;
};

// Widgets against the stand-in, signed in as the demo administrator.
class WidgetStandin : public ::testing::Test
{
 protected:
  void StartSession(const QStringList& AExtraArgs = QStringList())
  {
    if (!TTestStandin::IsAvailable()) GTEST_SKIP() << "the stand-in is not built";
    ASSERT_TRUE(Standin.Start(TTestStandin::DemoSeed(), AExtraArgs)) << Standin.Error().toStdString();
    Broker = new TBroker();
    ASSERT_TRUE(Broker->SetBaseUrl(Standin.BaseUrl()));
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
  }
  void TearDown() override
  {
    TClock::UseReal();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
  }

  template <class T>
  std::unique_ptr<T> Make()
  {
    T::LazyRegisterView();
    TViewOptions options;
    options.Theme = QStringLiteral("light");
    auto view = std::unique_ptr<T>(static_cast<T*>(CreateView(ViewClass<T>(), nullptr, Broker, options, QString())));
    view->SetIsWidgetMode(true);
    return view;
  }

  // Ticks until the widget took over a finished retrieval (the worker runs on its own thread).
  template <class S>
  static bool TickUntilTaken(TViewBase* AView, const S& AStatus)
  {
    return WaitUntil(
        [&] {
          Tick(AView);
          return AStatus->State() == TDataState::Idle;
        },
        10000);
  }

  QStringList Queries(const QString& APath) const
  {
    QStringList queries;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString() == APath) queries << o.value(QStringLiteral("query")).toString();
    }
    return queries;
  }

  // The demo administrator's own answer of a route, read over plain HTTP with its session.
  QJsonArray ServiceData(const QString& APathAndQuery) const
  {
    QByteArray token, client, uid;
    if (!Standin.SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword),
                        token, client, uid))
      return QJsonArray();
    const TTestHttpAnswer answer = Standin.Request("GET", APathAndQuery, QByteArray(),
                                                   {{"access-token", token}, {"client", client}, {"uid", uid}});
    return answer.Json().value(QStringLiteral("data")).toArray();
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  TToastRecorder Main;
};

}  // namespace UserWidgetsTest
