// How the grid widgets of the home screen live through a failed retrieval: the error text in
// place over the last good rows, one toast for a run of failures, the retry after the back-off,
// and, against the stand-in, a widget that fills again by itself once the service answers.
#include "views/View.User.GroupsSystemMessages.h"
#include "views/View.Users.Birthdays.h"

#include "View.User.Widgets.TestSupport.h"
#include "models/Model.User.GroupSystemMessages.h"

#include <QtWidgets/QLabel>

#include <functional>
#include <list>

namespace ViewWidgetsFailureTest {

using namespace UserWidgetsTest;

using TWidgetFailure = WidgetUnit;

QLabel* ErrorLabel(TViewWidgetGrid* AView)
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

// One widget under test: the view, its retrieval's state, and a feed of a good or failed answer.
struct TSubject
{
  TViewWidgetGrid* View;
  std::function<TDataState()> State;
  std::function<void(bool, TRemoteDataState, const QString&)> Feed;
};

// Runs the whole failure story on one widget: good rows, a refused retrieval, a retry that fails
// again after the back-off (no second toast), then one that succeeds.
void CheckFailureStory(TToastRecorder& AMain, const TSubject& AWidget, const QString& ARefusedText)
{
  TViewWidgetGrid* view = AWidget.View;
  QLabel* label = ErrorLabel(view);
  ASSERT_NE(label, nullptr);
  Retrieve(view, [&] { AWidget.Feed(true, TRemoteDataState::Success, QString()); });
  const QStringList goodRows = GridRows(view->GridData);
  ASSERT_GT(goodRows.size(), 1);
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
    EXPECT_TRUE(view->IsFailed());
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), c.Text);
    EXPECT_EQ(GridRows(view->GridData), goodRows);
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
    EXPECT_FALSE(view->IsFailed());
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(GridRows(view->GridData), goodRows);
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
    const TSubject subject{view.get(), [&] { return view->StatusBirthdaysRetrieve()->State(); },
                           [&](bool AIsGood, TRemoteDataState ARemote, const QString& AError) {
                             FeedBirthdays(view.get(), AIsGood, ARemote, AError);
                           }};
    CheckFailureStory(Main, subject, QStringLiteral("Не удается загрузить список дней рождений (нет прав доступа)."));
  }
  {
    auto view = Make<TViewUserGroupsSystemMessages>();
    Allow(view.get(), QStringLiteral("system_messages"));
    const TSubject subject{view.get(), [&] { return view->StatusGroupsRetrieve()->State(); },
                           [&](bool AIsGood, TRemoteDataState ARemote, const QString& AError) {
                             FeedMessages(view.get(), AIsGood, ARemote, AError);
                           }};
    CheckFailureStory(Main, subject, TViewBase::MakeErrorMessage(view->Translate(view->Setup().ErrorKey), QStringLiteral("403")));
  }
}

TEST_F(TWidgetFailure, AFirstFailureWithoutRowsIsNotShownAsAnEmptyList)
{
  auto view = Make<TViewUsersBirthdays>();
  Allow(view.get(), QStringLiteral("users"));
  Retrieve(view.get(), [&] { FeedBirthdays(view.get(), false, TRemoteDataState::ConnectFailed, QString()); });
  EXPECT_EQ(view->GridData->rowCount(), 1);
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
  EXPECT_EQ(view->GridData->rowCount(), 1);

  standin.ClearFaults();
  TClock::Advance(TViewWidgetGrid::RetryAfterFailureMs + 1);
  Tick(view.get());
  ASSERT_EQ(view->StatusBirthdaysRetrieve()->State(), TDataState::Waiting);
  ASSERT_TRUE(tickUntilTaken());
  EXPECT_FALSE(view->IsFailed());
  EXPECT_TRUE(label->isHidden());
  EXPECT_GT(view->GridData->rowCount(), 1);
}

}  // namespace ViewWidgetsFailureTest
