// The widget "Мои задачи": its texts and rows, the refresh every 5 minutes and on a re-sort, the
// clicks that hand a kind and a group to the requests list, failures, settings, and the counts
// of the stand-in's demo administrator.
#include "views/View.User.GroupsRequests.h"

#include "View.User.Widgets.TestSupport.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "filters/Filter.User.GroupsRequests.h"
#include "models/Model.User.GroupRequests.h"
#include "views/View.TestDoubles.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace ViewUserGroupsRequestsTest {

using namespace UserWidgetsTest;

using TMyTasks = WidgetUnit;

TUserGroupRequests Kind(const QString& AKind, const QString& ATitle, int AExpired, int AToday, int AOther, int ARejected)
{
  TUserGroupRequests item;
  item.Kind = AKind;
  item.Title = ATitle;
  item.Expired = AExpired;
  item.Today = AToday;
  item.Other = AOther;
  item.Rejected = ARejected;
  return item;
}

// Writes an outcome into the widget's status object, as the task would.
void Feed(TViewUserGroupsRequests* AView, const QList<TUserGroupRequests>& AItems, TDataState AState = TDataState::Success,
          TRemoteDataState ARemote = TRemoteDataState::Success, const QString& AError = QString())
{
  FeedList(AView->StatusGroupsRetrieve(), AItems, AState, ARemote, AError);
}

const QList<TUserGroupRequests> Answer = {Kind(QStringLiteral("payment"), QStringLiteral("Оплата"), 2, 0, 5, 1),
                                          Kind(QStringLiteral("salary_fine"), QStringLiteral("Штраф"), 0, 1, 0, 0),
                                          Kind(QStringLiteral("bonus"), QStringLiteral("Премия"), -3, 0, 2, 0)};


TEST_F(TMyTasks, ShowsItsTextsRowsTotalsAndMarks)
{
  auto view = Make<TViewUserGroupsRequests>();
  EXPECT_EQ(view->LabelHeader->text(), QStringLiteral("Мои задачи"));
  EXPECT_EQ(GridRows(view->GridData), QStringList{QStringLiteral("Тип задач|Просроченные|Сегодняшние|Другие|Отклоненные")});
  for (const char* name : {"PanelArea", "LayoutArea", "LabelHeader", "GridData"})
    EXPECT_NE(view->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

  Allow(view.get(), QStringLiteral("requests"));
  Tick(view.get());
  ASSERT_EQ(view->StatusGroupsRetrieve()->State(), TDataState::Waiting);
  Feed(view.get(), Answer);
  Tick(view.get());
  EXPECT_EQ(view->StatusGroupsRetrieve()->State(), TDataState::Idle);
  EXPECT_EQ(GridRows(view->GridData),
            (QStringList{QStringLiteral("Тип задач|Просроченные|Сегодняшние|Другие|Отклоненные"),
                         QStringLiteral("Оплата|2||5|1"), QStringLiteral("Штраф||1||"), QStringLiteral("Премия|||2|"),
                         QStringLiteral("ИТОГО|2|1|7|1")}));

  const quint32 red = view->ThemeColor(QStringLiteral("font_red"));
  const TCellLook looks[] = {
      {0, 0, 0xFF99A6B7, Qt::AlignLeft},    {1, 0, 0xFF99A6B7, Qt::AlignHCenter}, {0, 1, red, Qt::AlignLeft},
      {1, 1, red, Qt::AlignHCenter},        {2, 1, 0xFF334D6E, Qt::AlignHCenter}, {0, 2, 0xFF334D6E, Qt::AlignLeft},
      {1, 2, red, Qt::AlignHCenter},        {0, 4, 0xFF334D6E, Qt::AlignLeft},    {1, 4, 0xFF334D6E, Qt::AlignHCenter},
  };
  for (const TCellLook& l : looks) {
    EXPECT_EQ(CellColor(view->GridData, l.Col, l.Row), l.Color) << l.Col << "," << l.Row;
    EXPECT_EQ(CellAlign(view->GridData, l.Col, l.Row), l.Align) << l.Col << "," << l.Row;
    EXPECT_FALSE(IsCellBold(view->GridData, l.Col, l.Row));
  }

  // An empty answer leaves only the header: no totals, no toast.
  Retrieve(view.get(), [&] { Feed(view.get(), {}); });
  EXPECT_EQ(view->GridData->RowCount(), 1);
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

TEST_F(TMyTasks, RefreshesEveryFiveMinutesAndAtOnceOnAResort)
{
  auto view = Make<TViewUserGroupsRequests>();
  const auto& status = view->StatusGroupsRetrieve();
  // Only the type column sorts.
  ASSERT_TRUE(RefreshesAndResortsByName<TBrokerTaskUserGroupsRequestsRetrieve>(
      view.get(), status, QStringLiteral("requests"), [&] { Feed(view.get(), Answer); }, {2}));

  // A re-sort while a retrieval runs is asked for as soon as that one is over; the answer in
  // the old order is passed over and the grid keeps its rows until the new one comes.
  EXPECT_TRUE(view->GridDataCanSortColumn(0));
  Tick(view.get());
  const quint64 running = status->Generation();
  Feed(view.get(), Answer);
  Tick(view.get());
  ASSERT_EQ(status->State(), TDataState::Waiting);
  EXPECT_GT(status->Generation(), running);
  EXPECT_TRUE(LastQueued<TBrokerTaskUserGroupsRequestsRetrieve>(Broker)->Filter()->IsSortAsc);
  EXPECT_EQ(view->GridData->RowCount(), 5);
}

TEST_F(TMyTasks, ClicksHandTheKindAndTheGroupToTheRequestsList)
{
  Broker->Auth()->User()->SetId(42);
  auto view = Make<TViewUserGroupsRequests>();
  const TRole* role = ShowAnswered(view.get(), QStringLiteral("requests"), [&] { Feed(view.get(), Answer); });
  const ViewTestDoubles::TScreenDoubles screens;
  ASSERT_TRUE(screens.IsReady());

  struct TClick
  {
    int Col, Row;
    const char* Kind;
    TFilterRequestsByUser ByUser;
    Qt::CursorShape Cursor;
  };
  const TClick clicks[] = {
      {0, 1, "payment", TFilterRequestsByUser::None, Qt::PointingHandCursor},
      {2, 2, "salary_fine", TFilterRequestsByUser::Today, Qt::PointingHandCursor},
      {1, 1, "payment", TFilterRequestsByUser::Expired, Qt::PointingHandCursor},
      {3, 3, "bonus", TFilterRequestsByUser::Other, Qt::PointingHandCursor},
      {4, 1, "payment", TFilterRequestsByUser::Rejected, Qt::PointingHandCursor},
      {2, 1, nullptr, TFilterRequestsByUser::None, Qt::ArrowCursor},  // an empty count
      {1, 0, nullptr, TFilterRequestsByUser::None, Qt::ArrowCursor},  // the header
      {1, 4, nullptr, TFilterRequestsByUser::None, Qt::ArrowCursor},  // the totals
  };
  for (const TClick& c : clicks) {
    view->ApplyDefaultValues();
    view->SetAuthRole(role);
    Feed(view.get(), Answer);
    Tick(view.get());
    EXPECT_EQ(CursorOver(view->GridData, c.Col, c.Row), c.Cursor) << c.Col << "," << c.Row;
    view->GridDataCellClick(c.Col, c.Row);
    EXPECT_EQ(view->GetWaitState(), c.Kind ? 1 : 0) << c.Col << "," << c.Row;
    EXPECT_EQ(view->FilterRequestsByType(), QString::fromLatin1(c.Kind)) << c.Col << "," << c.Row;
    EXPECT_EQ(view->FilterRequestsByUser(), c.ByUser) << c.Col << "," << c.Row;
    if (c.Kind) {
      EXPECT_EQ(view->SelectedUser()->Id(), 42);
    }
    // The next tick asks for the requests list.
    const RViewBase next = Tick(view.get());
    EXPECT_EQ(next, c.Kind ? ViewClass<TViewRequests>() : nullptr) << c.Col << "," << c.Row;
    EXPECT_EQ(view->GetWaitState(), 0);
  }
  EXPECT_EQ(CursorOver(view->GridData, 0, 0), Qt::PointingHandCursor);  // the sortable header

  // Two clicks within one tick: the second one's values go.
  view->GridDataCellClick(1, 1);
  view->GridDataCellClick(2, 2);
  EXPECT_EQ(view->FilterRequestsByType(), QStringLiteral("salary_fine"));
  EXPECT_EQ(view->FilterRequestsByUser(), TFilterRequestsByUser::Today);
  Tick(view.get());
  Broker->Auth()->User()->Clear();
}

TEST_F(TMyTasks, AFailedRetrievalShowsItsToastAndKeepsTheLastRows)
{
  const TFailCase cases[] = {
      {TRemoteDataState::Success, QStringLiteral("403"), QStringLiteral("Не удается загрузить список задач (нет прав доступа).")},
      {TRemoteDataState::Success, QStringLiteral("500"), QStringLiteral("Не удается загрузить список задач (номер ошибки 500).")},
      {TRemoteDataState::ConnectFailed, QString(), ToastNoConnection},
      {TRemoteDataState::ParseFailed, QString(), ToastNoConnection},
  };
  auto view = Make<TViewUserGroupsRequests>();
  Allow(view.get(), QStringLiteral("requests"));
  for (const TFailCase& c : cases) {
    Retrieve(view.get(), [&] { Feed(view.get(), Answer); });
    ASSERT_EQ(view->GridData->RowCount(), 5);
    const auto feedFailure = [&] { Feed(view.get(), {}, TDataState::Failed, c.Remote, c.Error); };
    EXPECT_EQ(ToastsOfFailure(view.get(), feedFailure), QStringList{c.Toast});
    // The last good rows stay under the error shown in place.
    EXPECT_EQ(view->GridData->RowCount(), 5);
    EXPECT_EQ(view->Groups()->Count(), 3);
  }
}

TEST_F(TMyTasks, KeepsItsColumnWidthsAndDropsItsMarginsInWidgetMode)
{
  auto view = Make<TViewUserGroupsRequests>(QStringLiteral(R"({"Config": {"expired_width": 120, "today_width": "x"}})"));
  EXPECT_EQ(ColumnWidths(view->GridData).mid(0, 3), (QList<int>{350, 120, 100}));
  const QJsonObject config = SavedConfig(view.get());
  EXPECT_EQ(config.value(QStringLiteral("expired_width")).toInt(), 120);
  EXPECT_EQ(config.value(QStringLiteral("rejected_order")).toInt(), 4);
  EXPECT_TRUE(config.value(QStringLiteral("type_visible")).toBool());
  EXPECT_EQ(config.size(), 15);

  EXPECT_TRUE(DropsMarginsInWidgetMode(view.get(), view->PanelArea));
}

using TMyTasksStandin = WidgetStandin;

TEST_F(TMyTasksStandin, CountsOfTheDemoAdministratorAndTheOrderByName)
{
  const QJsonArray data = ServiceData(QStringLiteral("/main/my_requests?locale=ru&page=1&count=1000&order_by=name&sort_direction=ASC"));
  ASSERT_FALSE(data.isEmpty());
  auto view =
      MakeTaken<TViewUserGroupsRequests>(QStringLiteral("requests"), &TViewUserGroupsRequests::StatusGroupsRetrieve);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->GridData->RowCount(), data.size() + 2);
  int totals[4] = {0, 0, 0, 0};
  QStringList kinds;
  for (int i = 0; i < data.size(); ++i) {
    const QJsonObject o = data.at(i).toObject();
    const char* keys[] = {"expired", "today", "other", "rejected"};
    for (int k = 0; k < 4; ++k) totals[k] += o.value(QLatin1String(keys[k])).toInt();
    kinds << view->Groups()->GetItem(i)->Kind;
    EXPECT_EQ(view->Groups()->GetItem(i)->Kind, o.value(QStringLiteral("kind")).toString());
  }
  EXPECT_EQ(totals[0] + totals[1] + totals[2], 13);
  EXPECT_EQ(totals[3], 2);
  const auto text = [](int AValue) { return AValue > 0 ? QString::number(AValue) : QString(); };
  EXPECT_EQ(GridRows(view->GridData).last(), QStringLiteral("ИТОГО|%1|%2|%3|%4")
                                                  .arg(text(totals[0]), text(totals[1]), text(totals[2]), text(totals[3])));

  // The type column's header flips the order of the kinds once the new answer is in.
  ASSERT_TRUE(view->GridDataCanSortColumn(0));
  ASSERT_TRUE(TickUntilTaken(view.get(), view->StatusGroupsRetrieve()));
  QStringList reversed;
  for (int i = 0; i < view->Groups()->Count(); ++i) reversed.prepend(view->Groups()->GetItem(i)->Kind);
  EXPECT_EQ(reversed, kinds);
  EXPECT_EQ(Queries(QStringLiteral("/main/my_requests")),
            (QStringList{QStringLiteral("locale=ru&page=1&count=1000&order_by=name&sort_direction=ASC"),
                         QStringLiteral("locale=ru&page=1&count=1000&order_by=name&sort_direction=DESC")}));
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

}  // namespace ViewUserGroupsRequestsTest
