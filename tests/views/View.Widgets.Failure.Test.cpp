// How the widgets of the home screen live through a failed retrieval: the error text in place
// over the last good rows (or ring), one toast for a run of failures, the retry after the
// back-off, and, against the stand-in, a widget that fills again by itself once the service answers.
#include "views/View.Report.ProjectsInfo.h"
#include "views/View.Subordinates.Requests.h"
#include "views/View.User.GroupsSystemMessages.h"
#include "views/View.Users.Birthdays.h"

#include "View.User.Widgets.TestSupport.h"
#include "models/Model.Project.h"
#include "models/Model.Subordinate.Requests.h"
#include "models/Model.User.GroupSystemMessages.h"

#include <QtWidgets/QLabel>

#include <functional>
#include <list>

namespace ViewWidgetsFailureTest {

using namespace UserWidgetsTest;

using TWidgetFailure = WidgetUnit;

QLabel* ErrorLabel(TViewBase* AView)
{
  return AView->findChild<QLabel*>(QStringLiteral("LabelError"));
}

void FeedBirthdays(TViewUsersBirthdays* AView, bool AIsGood, TRemoteDataState ARemote, const QString& AError)
{
  std::list<TUser> users;  // users do not copy
  if (AIsGood) {
    TUser& user = users.emplace_back();
    user.SetId(7);
    user.SetLastName(QStringLiteral("Борисов"));
    user.SetFirstName(QStringLiteral("Борис"));
    user.SetBirthday(TDateTime::FromDate(QDate(1979, 5, 4)));
  }
  FeedList(AView->StatusBirthdaysRetrieve(), users, AIsGood ? TDataState::Success : TDataState::Failed, ARemote, AError);
}

void FeedMessages(TViewUserGroupsSystemMessages* AView, bool AIsGood, TRemoteDataState ARemote, const QString& AError)
{
  QList<TUserGroupSystemMessages> items;
  if (AIsGood) {
    items.append(TUserGroupSystemMessages());
    items.last().MessageType = QStringLiteral("invoice_completion");
    items.last().Count = 3;
  }
  FeedList(AView->StatusGroupsRetrieve(), items, AIsGood ? TDataState::Success : TDataState::Failed, ARemote, AError);
}

void FeedSubordinates(TViewSubordinatesRequests* AView, bool AIsGood, TRemoteDataState ARemote, const QString& AError)
{
  QList<TSubordinateRequests> items;
  if (AIsGood) {
    items.append(TSubordinateRequests());
    items.last().Id = 7;
    items.last().LastName = QStringLiteral("Орлов");
    items.last().FirstName = QStringLiteral("Артём");
    items.last().Expired = 2;
  }
  FeedList(AView->GetStatusRequestsRetrieve(), items, AIsGood ? TDataState::Success : TDataState::Failed, ARemote, AError);
}

void FeedProjects(TViewReportProjectsInfo* AView, bool AIsGood, TRemoteDataState ARemote, const QString& AError)
{
  FeedProjectCounts(AView->GetStatusProjectsInfoRetrieve(), AIsGood ? 2 : -1, AIsGood ? 1 : -1, 0,
                    AIsGood ? TDataState::Success : TDataState::Failed, ARemote, AError);
}

// What a widget shows of its data: the grid's rows, or the ring's text and segments.
QStringList GridShown(TViewWidgetGrid* AView)
{
  return GridRows(AView->GridData);
}

QStringList RingShown(TViewReportProjectsInfo* AView)
{
  QStringList shown{AView->LabelProjectsInfo->text()};
  for (const auto& segment : AView->Segments())
    shown << QStringLiteral("%1:%2-%3").arg(segment.IsVisible).arg(segment.StartAngle).arg(segment.EndAngle);
  return shown;
}

// One widget under test: the view, whether it shows a failure, its retrieval's state, what it
// shows, and a feed of a good or failed answer.
struct TSubject
{
  TViewBase* View;
  std::function<bool()> IsFailed;
  std::function<TDataState()> State;
  std::function<QStringList()> Shown;
  std::function<void(bool, TRemoteDataState, const QString&)> Feed;
};

template <class V>
TSubject GridSubject(V* AView, std::function<void(V*, bool, TRemoteDataState, const QString&)> AFeed,
                     std::function<TDataState()> AState)
{
  return {AView, [AView] { return AView->IsFailed(); }, std::move(AState), [AView] { return GridShown(AView); },
          [AView, AFeed](bool AIsGood, TRemoteDataState ARemote, const QString& AError) {
            AFeed(AView, AIsGood, ARemote, AError);
          }};
}

// Runs the whole failure story on one widget: good rows, a refused retrieval, a retry that fails
// again after the back-off (no second toast), then one that succeeds.
void CheckFailureStory(TToastRecorder& AMain, const TSubject& AWidget, const QString& ARefusedText)
{
  TViewBase* view = AWidget.View;
  QLabel* label = ErrorLabel(view);
  ASSERT_NE(label, nullptr);
  Retrieve(view, [&] { AWidget.Feed(true, TRemoteDataState::Success, QString()); });
  const QStringList goodRows = AWidget.Shown();
  ASSERT_GT(goodRows.size(), 1);
  ASSERT_FALSE(goodRows.at(1).isEmpty());
  EXPECT_TRUE(label->isHidden());

  struct TCase
  {
    TRemoteDataState Remote;
    QString Error;
    QString Text;
  };
  const TCase cases[] = {{TRemoteDataState::Success, QStringLiteral("403"), ARefusedText},
                         {TRemoteDataState::ConnectFailed, QString(), ToastNoConnection}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    AMain.ErrorPopups.clear();
    // The failure: the text in place, the last good rows kept, one toast.
    Retrieve(view, [&] { AWidget.Feed(false, c.Remote, c.Error); });
    EXPECT_TRUE(AWidget.IsFailed());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), c.Text);
    EXPECT_EQ(AWidget.Shown(), goodRows);
    EXPECT_EQ(AMain.ErrorPopups, QStringList{c.Text});

    // Not before the back-off is over, and then on the next tick.
    TClock::Advance(TViewWidgetGrid::RetryAfterFailureMs);
    Tick(view);
    EXPECT_EQ(AWidget.State(), TDataState::Idle) << "asked again within the back-off";
    TClock::Advance(1);
    Tick(view);
    ASSERT_EQ(AWidget.State(), TDataState::Waiting) << "no retry after the back-off";
    // It fails again: the text stays, no second toast, and it keeps retrying.
    AWidget.Feed(false, c.Remote, c.Error);
    Tick(view);
    EXPECT_EQ(label->text(), c.Text);
    EXPECT_EQ(AMain.ErrorPopups.size(), 1);
    TClock::Advance(TViewWidgetGrid::RetryAfterFailureMs + 1);
    Tick(view);
    ASSERT_EQ(AWidget.State(), TDataState::Waiting) << "no second retry";
    // The service is back: the rows fill and the text goes.
    AWidget.Feed(true, TRemoteDataState::Success, QString());
    Tick(view);
    EXPECT_FALSE(AWidget.IsFailed());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(AWidget.Shown(), goodRows);
    // Once good, nothing is asked before the periodic refresh.
    TClock::Advance(TViewWidgetGrid::RetryAfterFailureMs + 1);
    Tick(view);
    EXPECT_EQ(AWidget.State(), TDataState::Idle) << "retried after a good answer";
  }
}

TEST_F(TWidgetFailure, ShowsTheErrorInPlaceKeepsTheRowsAndRetriesAfterTheBackOff)
{
  {
    auto view = Make<TViewUsersBirthdays>();
    Allow(view.get(), QStringLiteral("users"));
    const TSubject subject = GridSubject<TViewUsersBirthdays>(view.get(), FeedBirthdays,
                                                              [&] { return view->StatusBirthdaysRetrieve()->State(); });
    CheckFailureStory(Main, subject, QStringLiteral("Не удается загрузить список дней рождений (нет прав доступа)."));
  }
  {
    auto view = Make<TViewUserGroupsSystemMessages>();
    Allow(view.get(), QStringLiteral("system_messages"));
    const TSubject subject = GridSubject<TViewUserGroupsSystemMessages>(view.get(), FeedMessages,
                                                                        [&] { return view->StatusGroupsRetrieve()->State(); });
    CheckFailureStory(Main, subject, TViewBase::MakeErrorMessage(view->Translate(view->Setup().ErrorKey), QStringLiteral("403")));
  }
  {
    auto view = Make<TViewSubordinatesRequests>();
    Allow(view.get(), QStringLiteral("subordinates"));
    const TSubject subject = GridSubject<TViewSubordinatesRequests>(
        view.get(), FeedSubordinates, [&] { return view->GetStatusRequestsRetrieve()->State(); });
    CheckFailureStory(Main, subject, QStringLiteral("Не удается загрузить список задач подчиненных (нет прав доступа)."));
  }
  {
    auto view = Make<TViewReportProjectsInfo>();
    Allow(view.get(), QStringLiteral("projects"));
    TViewReportProjectsInfo* ring = view.get();
    const TSubject subject{ring, [ring] { return ring->IsFailed(); },
                           [ring] { return ring->GetStatusProjectsInfoRetrieve()->State(); },
                           [ring] { return RingShown(ring); },
                           [ring](bool AIsGood, TRemoteDataState ARemote, const QString& AError) {
                             FeedProjects(ring, AIsGood, ARemote, AError);
                           }};
    CheckFailureStory(Main, subject,
                      QStringLiteral("Не удается загрузить сводную информацию о проектах (нет прав доступа)."));
  }
}

TEST_F(TWidgetFailure, AFirstFailureWithoutRowsIsNotShownAsAnEmptyList)
{
  auto view = Make<TViewUsersBirthdays>();
  Allow(view.get(), QStringLiteral("users"));
  Retrieve(view.get(), [&] { FeedBirthdays(view.get(), false, TRemoteDataState::ConnectFailed, QString()); });
  EXPECT_EQ(view->GridData->RowCount(), 1);
  QLabel* label = ErrorLabel(view.get());
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), ToastNoConnection);
}

// Against the stand-in: the service fails the birthdays, then answers again; the widget fills
// by itself after the back-off, long before its five-minute refresh.
TEST(WidgetFailureStandin, AWidgetFillsAgainByItselfWhenTheServiceIsBack)
{
  TTestStandin standin;
  TBroker* broker = nullptr;
  ASSERT_TRUE(TTestStandin::IsAvailable()) << "the stand-in is not built";
  ASSERT_TRUE(StartSignedIn(standin, broker, {QStringLiteral("--today"), QStringLiteral("2026-12-25")}));
  struct TCleanUp
  {
    TBroker*& Broker;
    ~TCleanUp()
    {
      TClock::UseReal();
      EXPECT_TRUE(StopBroker(Broker));
    }
  } cleanUp{broker};
  TClock::SetFake(QDateTime(QDate(2026, 12, 25), QTime(9, 30)));
  ASSERT_TRUE(standin.AddFault(QJsonObject{{QStringLiteral("path"), QStringLiteral("/main/birthday_info")},
                                           {QStringLiteral("kind"), QStringLiteral("html")},
                                           {QStringLiteral("status"), 503},
                                           {QStringLiteral("times"), 100}}));

  TViewUsersBirthdays::LazyRegisterView();
  TViewOptions options;
  options.Theme = QStringLiteral("light");
  std::unique_ptr<TViewUsersBirthdays> view(
      static_cast<TViewUsersBirthdays*>(CreateView(ViewClass<TViewUsersBirthdays>(), nullptr, broker, options, QString())));
  view->SetIsWidgetMode(true);
  auto role = MakeRole({QStringLiteral("users")});
  view->SetAuthRole(role.get());
  view->SetClientSystemId(broker->Auth()->User()->ClientSystemId());
  const auto tickUntilTaken = [&] {
    return WaitUntil(
        [&] {
          Tick(view.get());
          return view->StatusBirthdaysRetrieve()->State() == TDataState::Idle;
        },
        10000);
  };

  ASSERT_TRUE(tickUntilTaken());
  QLabel* label = ErrorLabel(view.get());
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(view->IsFailed());
  EXPECT_FALSE(label->isHidden());
  EXPECT_FALSE(label->text().isEmpty());
  EXPECT_EQ(view->GridData->RowCount(), 1);

  standin.ClearFaults();
  TClock::Advance(TViewWidgetGrid::RetryAfterFailureMs + 1);
  Tick(view.get());
  ASSERT_EQ(view->StatusBirthdaysRetrieve()->State(), TDataState::Waiting);
  ASSERT_TRUE(tickUntilTaken());
  EXPECT_FALSE(view->IsFailed());
  EXPECT_TRUE(label->isHidden());
  EXPECT_GT(view->GridData->RowCount(), 1);
}

// Against the stand-in, the widgets that are not grids of the widget base's own list and the
// subordinates' tasks: a 503 shows in place, and the widget fills by itself after the back-off.
class TWidgetFailureStandin : public WidgetStandin
{
 protected:
  template <class V, class M>
  void CheckFillsAgainAfterAnOutage(TTestStandin& AStandin, std::unique_ptr<V> AView, const QString& APath,
                                    M AStatusOf, std::function<bool(V*)> AShowsData);
};

template <class V, class M>
void TWidgetFailureStandin::CheckFillsAgainAfterAnOutage(TTestStandin& AStandin, std::unique_ptr<V> AView,
                                                         const QString& APath, M AStatusOf,
                                                         std::function<bool(V*)> AShowsData)
{
  V* view = AView.get();
  const auto& status = (view->*AStatusOf)();
  ASSERT_TRUE(AStandin.AddFault(QJsonObject{{QStringLiteral("path"), APath},
                                            {QStringLiteral("kind"), QStringLiteral("html")},
                                            {QStringLiteral("status"), 503},
                                            {QStringLiteral("times"), 100}}));
  view->SetLastStartDataRetrieve(0.0);
  ASSERT_TRUE(TickUntilTaken(view, status));
  QLabel* label = ErrorLabel(view);
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(view->IsFailed());
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), ToastNoConnection);
  EXPECT_FALSE(AShowsData(view));

  AStandin.ClearFaults();
  TClock::Advance(TWidgetRetrieveFailure::RetryAfterFailureMs + 1);
  Tick(view);
  ASSERT_EQ(status->State(), TDataState::Waiting) << "no retry after the back-off";
  ASSERT_TRUE(TickUntilTaken(view, status));
  EXPECT_FALSE(view->IsFailed());
  EXPECT_TRUE(label->isHidden());
  EXPECT_TRUE(AShowsData(view));
}

TEST_F(TWidgetFailureStandin, SubordinatesTasksAndProjectCountersFillAgainByThemselves)
{
  TClock::SetFake(QDateTime(QDate(2026, 5, 10), QTime(9, 30)));
  {
    SCOPED_TRACE("subordinates' tasks");
    auto view = Make<TViewSubordinatesRequests>();
    Allow(view.get(), QStringLiteral("subordinates"));
    CheckFillsAgainAfterAnOutage<TViewSubordinatesRequests>(
        Standin, std::move(view), QStringLiteral("/main/subordinates_requests"),
        &TViewSubordinatesRequests::GetStatusRequestsRetrieve,
        [](TViewSubordinatesRequests* AView) { return AView->GridData->RowCount() > 1; });
  }
  {
    SCOPED_TRACE("project counters");
    auto view = Make<TViewReportProjectsInfo>();
    Allow(view.get(), QStringLiteral("projects"));
    CheckFillsAgainAfterAnOutage<TViewReportProjectsInfo>(
        Standin, std::move(view), QStringLiteral("/main/project_info"),
        &TViewReportProjectsInfo::GetStatusProjectsInfoRetrieve,
        [](TViewReportProjectsInfo* AView) { return !AView->LabelProjectsInfo->text().isEmpty(); });
  }
}

}  // namespace ViewWidgetsFailureTest
