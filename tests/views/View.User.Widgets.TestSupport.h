// What the tests of the home screen's grid widgets share: a main window that records toasts, a
// broker that is never started (a started retrieval stays queued, and the test writes the
// outcome into the status object), a role with chosen view rights, the grid's rows as text, one
// tick of the screen, and a session against the stand-in.
#pragma once

#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "views/View.Base.AuthRole.h"
#include "views/View.Base.h"
#include "views/View.WidgetGrid.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace UserWidgetsTest {

using ::testing::AssertionFailure;
using ::testing::AssertionSuccess;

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

// Every row of the grid as its cells joined by "|"; row 0 is the header.
inline QStringList GridRows(const TWidgetGridView* AGrid)
{
  QStringList rows;
  for (int r = 0; r < AGrid->RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < AGrid->ColumnCount(); ++c) cells << AGrid->Cells(c, r);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

// The widths of the grid's columns, left to right.
inline QList<int> ColumnWidths(const TWidgetGridView* AGrid)
{
  QList<int> widths;
  for (int c = 0; c < AGrid->ColumnCount(); ++c) widths << AGrid->columnWidth(c);
  return widths;
}

// How a data cell is painted: the layout the grid's delegate starts from (the column's alignment,
// the grid's font colour), after the grid's layout event.
inline TGridCellLayout PaintedLayout(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  TGridCellLayout layout;
  layout.TextAlign = AGrid->ColumnAlignment(ACol);
  layout.FontColor = AGrid->Colors().Font;
  if (AGrid->OnGetCellLayout) AGrid->OnGetCellLayout(ACol, ARow, layout, gcsNormal);
  return layout;
}

// The title of a header cell, polished (its style sheet's colour is in its palette).
inline QLabel* HeaderTitle(const TWidgetGridView* AGrid, int ACol)
{
  QLabel* title = AGrid->HeaderTitle(ACol);
  if (title) title->ensurePolished();
  return title;
}

// The font colour of a cell; row 0 is the header's title.
inline quint32 CellColor(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  if (ARow == 0) {
    const QLabel* title = HeaderTitle(AGrid, ACol);
    return title ? title->palette().color(QPalette::WindowText).rgba() : 0;
  }
  return PaintedLayout(AGrid, ACol, ARow).FontColor.rgba();
}

inline bool IsCellBold(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  return PaintedLayout(AGrid, ACol, ARow).IsBold;
}

// Whether the user can edit a cell in place (the header never).
inline bool IsCellEditable(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  if (!AGrid->IsDataRow(ARow)) return false;
  const QModelIndex at = AGrid->GridModel()->index(ARow - AGrid->FixedRows(), ACol);
  return at.isValid() && (AGrid->GridModel()->flags(at) & Qt::ItemIsEditable);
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

// Ends a retrieval as its task would: the outcome, the service's error and the state.
template <class S>
void FinishStatus(const S& AStatus, TDataState AState, TRemoteDataState ARemote, const QString& AError)
{
  AStatus->SetRemoteState(ARemote);
  AStatus->SetRemoteError(AError);
  AStatus->SetState(AState);
}

// Writes a list answer into a status object whose entity is a list, as the task would.
template <class S, class Items>
void FeedList(const S& AStatus, const Items& AItems, TDataState AState = TDataState::Success,
              TRemoteDataState ARemote = TRemoteDataState::Success, const QString& AError = QString())
{
  AStatus->Entity()->Clear();
  for (const auto& item : AItems) AStatus->Entity()->Add(&item);
  FinishStatus(AStatus, AState, ARemote, AError);
}

// Writes the three project counters into a status object, as the task would.
template <class S>
void FeedProjectCounts(const S& AStatus, int AOwn, int ACollaborated, int ASubordinates,
                       TDataState AState = TDataState::Success, TRemoteDataState ARemote = TRemoteDataState::Success,
                       const QString& AError = QString())
{
  AStatus->Entity()->SetProjectCount(AOwn);
  AStatus->Entity()->SetCollobrateProjectCount(ACollaborated);
  AStatus->Entity()->SetSubordinateProjectCount(ASubordinates);
  FinishStatus(AStatus, AState, ARemote, AError);
}

// One retrieval round: the widget asks at once, AFeed answers, the next tick takes the answer.
template <class F>
void Retrieve(TViewBase* AView, F AFeed)
{
  AView->SetLastStartDataRetrieve(0.0);
  Tick(AView);
  AFeed();
  Tick(AView);
}

// A list retrieval asks for the first page of up to 1000 rows, unfiltered, by name, ascending.
template <class F>
::testing::AssertionResult AsksFirstPageByNameAscending(const F* AFilter)
{
  if (AFilter->Page() != 1 || AFilter->Count() != 1000)
    return AssertionFailure() << "page " << AFilter->Page() << " of " << AFilter->Count();
  if (!AFilter->Title.isEmpty()) return AssertionFailure() << "filtered by " << AFilter->Title.toStdString();
  if (!AFilter->IsSortByTitle || !AFilter->IsSortAsc) return AssertionFailure() << "not by name ascending";
  return AssertionSuccess();
}

// The refresh waits exactly five minutes: not at the interval itself, one millisecond later it
// asks again. The status must be idle on entry.
template <class S>
::testing::AssertionResult RefreshesAfterFiveMinutes(TViewBase* AView, const S& AStatus)
{
  TClock::Advance(5 * 60 * 1000);
  Tick(AView);
  if (AStatus->State() != TDataState::Idle) return AssertionFailure() << "asked again at five minutes";
  TClock::Advance(1);
  Tick(AView);
  if (AStatus->State() != TDataState::Waiting) return AssertionFailure() << "did not ask after five minutes";
  return AssertionSuccess();
}

// The widget has no outer margins in widget mode and the screen's margins otherwise.
inline ::testing::AssertionResult DropsMarginsInWidgetMode(TViewBase* AView, QWidget* APanelArea)
{
  const QLayout* outer = APanelArea->parentWidget()->layout();
  if (outer->contentsMargins() != QMargins(0, 0, 0, 0)) return AssertionFailure() << "margins in widget mode";
  AView->SetIsWidgetMode(false);
  if (outer->contentsMargins() != QMargins(20, 10, 20, 10)) return AssertionFailure() << "no screen margins";
  return AssertionSuccess();
}

// The "Config" object of the settings the widget saves.
inline QJsonObject SavedConfig(TViewBase* AView)
{
  return QJsonDocument::fromJson(AView->GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
}

// The toast of a retrieval that did not reach the service or could not read its answer.
inline const QString ToastNoConnection = QStringLiteral("Отсутствует соединение с Интернет.");

// A failed retrieval: what the service said and the toast it shows.
struct TFailCase
{
  TRemoteDataState Remote;
  QString Error;
  QString Toast;
};

// How a cell looks: its colour and horizontal alignment.
struct TCellLook
{
  int Col, Row;
  quint32 Color;
  Qt::Alignment Align;
};

// The horizontal alignment of a cell's text; row 0 is the header's title.
inline Qt::Alignment CellAlign(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  if (ARow == 0) {
    const QLabel* title = AGrid->HeaderTitle(ACol);
    return title ? title->alignment() & Qt::AlignHorizontal_Mask : Qt::Alignment();
  }
  return PaintedLayout(AGrid, ACol, ARow).TextAlign & Qt::AlignHorizontal_Mask;
}

// Starts the stand-in and signs a new broker in as the demo administrator.
inline ::testing::AssertionResult StartSignedIn(TTestStandin& AStandin, TBroker*& ABroker,
                                                const QStringList& AExtraArgs = QStringList())
{
  if (!AStandin.Start(TTestStandin::DemoSeed(), AExtraArgs))
    return AssertionFailure() << AStandin.Error().toStdString();
  ABroker = new TBroker();
  if (!ABroker->SetBaseUrl(AStandin.BaseUrl())) return AssertionFailure() << "base url refused";
  ABroker->Start();
  ABroker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
  WaitUntil([&] { return ABroker->Auth()->State() != TDataState::Waiting; }, 10000);
  if (ABroker->Auth()->State() != TDataState::Success) return AssertionFailure() << "sign-in failed";
  return AssertionSuccess();
}

// The queries of the requests the stand-in took on a path, in their order.
inline QStringList RequestQueries(const TTestStandin& AStandin, const QString& APath)
{
  QStringList queries;
  for (const QJsonValue& entry : AStandin.RequestLog()) {
    const QJsonObject o = entry.toObject();
    if (o.value(QStringLiteral("path")).toString() == APath) queries << o.value(QStringLiteral("query")).toString();
  }
  return queries;
}

// Stops the broker and waits until none of its threads lives on.
inline ::testing::AssertionResult StopBroker(TBroker*& ABroker)
{
  if (!ABroker) return AssertionSuccess();
  ABroker->ChildTerminate();
  ABroker->Terminate();
  ABroker = nullptr;
  if (!WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000))
    return AssertionFailure() << "broker threads still live";
  return AssertionSuccess();
}

// The "data" of the demo administrator's own answer of a route, read over plain HTTP with its session.
inline QJsonValue AdminServiceData(const TTestStandin& AStandin, const QString& APathAndQuery)
{
  QByteArray token, client, uid;
  if (!AStandin.SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword),
                       token, client, uid))
    return QJsonValue();
  const TTestHttpAnswer answer =
      AStandin.Request("GET", APathAndQuery, QByteArray(), {{"access-token", token}, {"client", client}, {"uid", uid}});
  return answer.Json().value(QStringLiteral("data"));
}

// The cursor the grid shows over the centre of a cell; row 0 is the header.
inline Qt::CursorShape CursorOver(TWidgetGridView* AGrid, int ACol, int ARow)
{
  QWidget* surface = AGrid->viewport();
  QPoint at = AGrid->CellRect(ACol, ARow).center();
  if (ARow == 0) {
    surface = AGrid->Header()->viewport();
    at = QPoint(AGrid->Header()->sectionViewportPosition(ACol) + AGrid->columnWidth(ACol) / 2, AGrid->HeaderHeight() / 2);
  }
  QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &move);
  return surface->cursor().shape();
}

// Gives views a role with view rights on chosen keys; the fixture keeps the roles alive.
class TRoleGrants
{
 protected:
  const TRole* Allow(TViewBaseAuthRole* AView, const QString& AKey)
  {
    FRoles.push_back(MakeRole({AKey}));
    AView->SetAuthRole(FRoles.back().get());
    return FRoles.back().get();
  }

 private:
  std::vector<std::unique_ptr<TRole>> FRoles;
};

// Widgets over a broker that never runs its tasks, on a test clock.
class WidgetUnit : public ::testing::Test, public TRoleGrants
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }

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

  // Without the view right on AKey the widget asks for nothing; with it, it asks at once.
  template <class S>
  ::testing::AssertionResult AsksOnlyWithTheRight(TViewBaseAuthRole* AView, const S& AStatus, const QString& AKey)
  {
    Tick(AView);
    if (AStatus->State() != TDataState::Idle) return AssertionFailure() << "asked without the view right";
    Allow(AView, AKey);
    AView->SetLastStartDataRetrieve(0.0);
    Tick(AView);
    if (AStatus->State() != TDataState::Waiting) return AssertionFailure() << "did not ask with the view right";
    return AssertionSuccess();
  }

  // A list widget asks only with the view right on AKey, for the first page by name ascending,
  // again after five minutes, and at once in the other direction when its name column (0) is
  // sorted; the columns AUnsortable do not sort. AFeed writes an answer.
  template <class Task, class V, class S, class F>
  ::testing::AssertionResult RefreshesAndResortsByName(V* AView, const S& AStatus, const QString& AKey, F AFeed,
                                                       std::initializer_list<int> AUnsortable)
  {
    if (auto asked = AsksOnlyWithTheRight(AView, AStatus, AKey); !asked) return asked;
    const Task* task = LastQueued<Task>(Broker);
    if (!task) return AssertionFailure() << "no retrieval queued";
    if (auto first = AsksFirstPageByNameAscending(task->Filter()); !first) return first;
    AFeed();
    Tick(AView);
    if (auto refresh = RefreshesAfterFiveMinutes(AView, AStatus); !refresh) return refresh;
    AFeed();
    Tick(AView);
    for (int col : AUnsortable)
      if (AView->GridDataCanSortColumn(col)) return AssertionFailure() << "column " << col << " sorts";
    Tick(AView);
    if (AStatus->State() != TDataState::Idle) return AssertionFailure() << "asked after a column that does not sort";
    if (!AView->GridDataCanSortColumn(0)) return AssertionFailure() << "the name column does not sort";
    Tick(AView);
    if (AStatus->State() != TDataState::Waiting) return AssertionFailure() << "no retrieval right after the re-sort";
    if (LastQueued<Task>(Broker)->Filter()->IsSortAsc) return AssertionFailure() << "still ascending after the re-sort";
    return AssertionSuccess();
  }

  // The error toasts of one failed retrieval, whose outcome AFeedFailed writes.
  template <class F>
  QStringList ToastsOfFailure(TViewBase* AView, F AFeedFailed)
  {
    Main.ErrorPopups.clear();
    Retrieve(AView, AFeedFailed);
    return Main.ErrorPopups;
  }

  // Shows the widget with the view right on AKey and the first answer AFeed writes; answers the role.
  template <class F>
  const TRole* ShowAnswered(TViewBaseAuthRole* AView, const QString& AKey, F AFeed)
  {
    const TRole* role = Allow(AView, AKey);
    Tick(AView);
    AFeed();
    Tick(AView);
    AView->show();
    return role;
  }

  inline static TBroker* Broker = nullptr;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 5, 10), QTime(9, 0))};
  TToastRecorder Main;
};

// Widgets against the stand-in, signed in as the demo administrator from the start.
class WidgetStandin : public ::testing::Test, public TRoleGrants
{
 protected:
  void SetUp() override { StartSession(); }
  void StartSession(const QStringList& AExtraArgs = QStringList())
  {
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(StartSignedIn(Standin, Broker, AExtraArgs));
    Standin.ClearRequestLog();
  }
  void TearDown() override
  {
    TClock::UseReal();
    EXPECT_TRUE(StopBroker(Broker));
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

  // A widget with the view right on AKey that took its first answer from the stand-in; null if
  // none came. AStatusOf names the widget's status getter.
  template <class T, class M>
  std::unique_ptr<T> MakeTaken(const QString& AKey, M AStatusOf)
  {
    auto view = Make<T>();
    Allow(view.get(), AKey);
    if (!TickUntilTaken(view.get(), (view.get()->*AStatusOf)())) return nullptr;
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

  QStringList Queries(const QString& APath) const { return RequestQueries(Standin, APath); }

  // The demo administrator's own answer of a route, read over plain HTTP with its session; the
  // read stays out of the request log.
  QJsonArray ServiceData(const QString& APathAndQuery)
  {
    const QJsonArray data = AdminServiceData(Standin, APathAndQuery).toArray();
    Standin.ClearRequestLog();
    return data;
  }

  // Tests fake the clock once signed in; the session's end goes back to the real one, and the
  // clock is as it was after the test.
  const TestGuards::TClockGuard Clock;
  TTestStandin Standin;
  TBroker* Broker = nullptr;
  TToastRecorder Main;
};

}  // namespace UserWidgetsTest
