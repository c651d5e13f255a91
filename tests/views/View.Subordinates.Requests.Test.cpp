// The widget "Задачи подчиненных": its texts, rows and looks, the refresh every 5 minutes and on a
// re-sort, the clicks that hand a subordinate to the employee card or the requests list,
// failures, settings, and the counts of the stand-in's demo administrator.
#include "views/View.Subordinates.Requests.h"

#include "View.User.Widgets.TestSupport.h"
#include "controllers/subordinate/Controller.Subordinate.Requests.h"
#include "filters/Filter.Subordinates.Requests.h"
#include "models/Model.Subordinate.Requests.h"
#include "models/Model.Subordinate.h"
#include "views/View.TestDoubles.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace ViewSubordinatesRequestsTest {

using namespace UserWidgetsTest;

using TSubordinatesTasks = WidgetUnit;

TSubordinateRequests Person(qint64 AId, const QString& ALast, const QString& AFirst, int AExpired, int AToday, int AOther)
{
  TSubordinateRequests item;
  item.Id = AId;
  item.LastName = ALast;
  item.FirstName = AFirst;
  item.MiddleName = QStringLiteral("Петрович");
  item.Job = QStringLiteral("Инженер");
  item.Expired = AExpired;
  item.Today = AToday;
  item.Other = AOther;
  return item;
}

// Writes an outcome into the widget's status object, as the task would.
void Feed(TViewSubordinatesRequests* AView, const QList<TSubordinateRequests>& AItems,
          TDataState AState = TDataState::Success, TRemoteDataState ARemote = TRemoteDataState::Success,
          const QString& AError = QString())
{
  FeedList(AView->GetStatusRequestsRetrieve(), AItems, AState, ARemote, AError);
}

const QList<TSubordinateRequests> Answer = {Person(7, QStringLiteral("Орлов"), QStringLiteral("Артём"), 2, 0, 5),
                                            Person(-1, QStringLiteral("Без"), QStringLiteral("Номера"), 0, 3, 0),
                                            Person(9, QStringLiteral("Зайцев"), QStringLiteral("Евгений"), 0, 0, 0)};

const QString Header = QStringLiteral("Сотрудник|Просроченные|Сегодняшние|Другие");

TEST_F(TSubordinatesTasks, ShowsItsTextsRowsAndLooks)
{
  auto view = Make<TViewSubordinatesRequests>();
  EXPECT_EQ(view->LabelHeader->text(), QStringLiteral("Задачи подчиненных"));
  EXPECT_EQ(GridRows(view->GridData), QStringList{Header});
  for (const char* name : {"PanelArea", "LayoutArea", "LabelHeader", "GridData"})
    EXPECT_NE(view->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;

  Allow(view.get(), QStringLiteral("subordinates"));
  Tick(view.get());
  ASSERT_EQ(view->GetStatusRequestsRetrieve()->State(), TDataState::Waiting);
  Feed(view.get(), Answer);
  Tick(view.get());
  EXPECT_EQ(GridRows(view->GridData),
            (QStringList{Header, QStringLiteral("Орлов Артём Петрович|2||5"), QStringLiteral("Без Номера Петрович||3|"),
                         QStringLiteral("Зайцев Евгений Петрович|||")}));

  const quint32 red = view->ThemeColor(QStringLiteral("font_red"));
  const TCellLook looks[] = {
      {0, 0, 0xFF99A6B7, Qt::AlignLeft},     {3, 0, 0xFF99A6B7, Qt::AlignHCenter}, {0, 1, 0xFF334D6E, Qt::AlignLeft},
      {1, 1, red, Qt::AlignHCenter},         {1, 2, red, Qt::AlignHCenter},        {3, 1, 0xFF334D6E, Qt::AlignHCenter},
  };
  for (const TCellLook& l : looks) {
    EXPECT_EQ(CellColor(view->GridData, l.Col, l.Row), l.Color) << l.Col << "," << l.Row;
    EXPECT_EQ(CellAlign(view->GridData, l.Col, l.Row), l.Align) << l.Col << "," << l.Row;
    EXPECT_FALSE(IsCellEditable(view->GridData, l.Col, l.Row));
  }

  // An empty answer leaves only the header row.
  Retrieve(view.get(), [&] { Feed(view.get(), {}); });
  EXPECT_EQ(GridRows(view->GridData), QStringList{Header});
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

TEST_F(TSubordinatesTasks, RefreshesEveryFiveMinutesAndOnAResort)
{
  auto view = Make<TViewSubordinatesRequests>();
  const auto& status = view->GetStatusRequestsRetrieve();
  ASSERT_TRUE(RefreshesAndResortsByName<TBrokerTaskSubordinatesRequestsRetrieve>(
      view.get(), status, QStringLiteral("subordinates"), [&] { Feed(view.get(), Answer); }, {1, 2, 3}));

  // A re-sort while a retrieval runs starts none then, but right after it is over.
  const int queued = Broker->TaskCount();
  EXPECT_TRUE(view->GridDataCanSortColumn(0));
  Tick(view.get());
  EXPECT_EQ(Broker->TaskCount(), queued);
  Feed(view.get(), Answer);
  Tick(view.get());
  Tick(view.get());
  ASSERT_EQ(status->State(), TDataState::Waiting);
  EXPECT_TRUE(LastQueued<TBrokerTaskSubordinatesRequestsRetrieve>(Broker)->Filter()->IsSortAsc);
}

TEST_F(TSubordinatesTasks, ClicksHandTheSubordinateToTheCardOrTheRequestsList)
{
  Broker->Auth()->User()->SetId(1);
  Broker->Auth()->User()->SetClientSystemId(3);
  auto view = Make<TViewSubordinatesRequests>();
  const auto role = MakeRole({QStringLiteral("subordinates")});
  view->show();

  const ViewTestDoubles::TScreenDoubles screens;
  ASSERT_TRUE(screens.IsReady());
  const RViewBase employee = ViewClass<TViewEmployee>();
  const RViewBase requests = ViewClass<TViewRequests>();
  struct TClick
  {
    int Col, Row;
    int WaitState;            // 0: the click does nothing (or opens nothing)
    qint64 SubordinateId;     // the selected subordinate afterwards
    qint64 UserId;            // the selected user afterwards
    TFilterRequestsByUser ByUser;
    Qt::CursorShape Cursor;
  } clicks[] = {
      {0, 1, 1, 7, 9, TFilterRequestsByUser::Today, Qt::PointingHandCursor},     // a name: the card
      {1, 1, 2, 7, 7, TFilterRequestsByUser::Expired, Qt::PointingHandCursor},   // overdue tasks
      {3, 1, 2, 7, 7, TFilterRequestsByUser::Other, Qt::PointingHandCursor},     // other tasks
      {2, 1, 0, 9, 9, TFilterRequestsByUser::Today, Qt::ArrowCursor},            // an empty count
      {2, 2, 0, -1, -1, TFilterRequestsByUser::Today, Qt::PointingHandCursor},   // no id: selected, opens nothing
      {0, 2, 1, -1, 9, TFilterRequestsByUser::Today, Qt::PointingHandCursor},    // no id: the user's own card
      {1, 0, 0, 9, 9, TFilterRequestsByUser::Today, Qt::ArrowCursor},            // a header
      {1, 4, 0, 9, 9, TFilterRequestsByUser::Today, Qt::ArrowCursor},            // below the list
  };
  for (const TClick& c : clicks) {
    view->ApplyDefaultValues();
    view->SetAuthRole(role.get());
    Retrieve(view.get(), [&] { Feed(view.get(), Answer); });
    // An earlier count click on the third subordinate's today's tasks.
    view->SelectSubordinate(view->GetRequests()->GetItem(2), TFilterRequestsByUser::Today);
    if (c.Row < view->GridData->RowCount()) {
      EXPECT_EQ(CursorOver(view->GridData, c.Col, c.Row), c.Cursor) << c.Col << "," << c.Row;
    }
    view->GridDataCellClick(c.Col, c.Row);
    EXPECT_EQ(view->GetWaitState(), c.WaitState) << c.Col << "," << c.Row;
    EXPECT_EQ(view->SelectedSubordinate()->Id(), c.SubordinateId) << c.Col << "," << c.Row;
    EXPECT_EQ(view->SelectedUser()->Id(), c.UserId) << c.Col << "," << c.Row;
    EXPECT_EQ(view->FilterRequestsByUser(), c.ByUser) << c.Col << "," << c.Row;
    const RViewBase next = Tick(view.get());
    EXPECT_EQ(next, c.WaitState == 1 ? employee : c.WaitState == 2 ? requests : nullptr) << c.Col << "," << c.Row;
    EXPECT_EQ(view->GetWaitState(), 0);
  }
  // A count click fills the whole person, in the signed-in user's tenant.
  view->GridDataCellClick(1, 1);
  EXPECT_EQ(view->SelectedUser()->ClientSystemId(), 3);
  EXPECT_EQ(view->SelectedUser()->Title(), QStringLiteral("Орлов Артём Петрович"));
  EXPECT_EQ(view->SelectedSubordinate()->Job(), QStringLiteral("Инженер"));
  Tick(view.get());
  EXPECT_EQ(CursorOver(view->GridData, 0, 0), Qt::PointingHandCursor);  // the sortable header
  Broker->Auth()->User()->Clear();
}

TEST_F(TSubordinatesTasks, AFailedRetrievalShowsItsToastAndKeepsTheLastRows)
{
  const TFailCase cases[] = {
      {TRemoteDataState::Success, QStringLiteral("403"),
       QStringLiteral("Не удается загрузить список задач подчиненных (нет прав доступа).")},
      {TRemoteDataState::ConnectFailed, QString(), ToastNoConnection},
  };
  auto view = Make<TViewSubordinatesRequests>();
  Allow(view.get(), QStringLiteral("subordinates"));
  for (const TFailCase& c : cases) {
    Retrieve(view.get(), [&] { Feed(view.get(), Answer); });
    ASSERT_EQ(view->GridData->RowCount(), 4);
    const auto feedFailure = [&] { Feed(view.get(), {}, TDataState::Failed, c.Remote, c.Error); };
    const QStringList rows = GridRows(view->GridData);
    EXPECT_EQ(ToastsOfFailure(view.get(), feedFailure), QStringList{c.Toast});
    EXPECT_EQ(GridRows(view->GridData), rows);
    EXPECT_EQ(view->GetRequests()->Count(), 3);
  }
}

TEST_F(TSubordinatesTasks, KeepsItsColumnWidthsAndDropsItsMarginsInWidgetMode)
{
  auto view = Make<TViewSubordinatesRequests>(QStringLiteral(R"({"Config": {"other_width": 250, "today_width": 287.5}})"));
  EXPECT_EQ(ColumnWidths(view->GridData), (QList<int>{300, 100, 100, 250}));
  const QJsonObject config = SavedConfig(view.get());
  EXPECT_EQ(config.value(QStringLiteral("other_width")).toInt(), 250);
  EXPECT_EQ(config.value(QStringLiteral("subordinate_order")).toInt(), 0);
  EXPECT_TRUE(config.value(QStringLiteral("expired_visible")).toBool());
  EXPECT_EQ(config.size(), 12);

  EXPECT_TRUE(DropsMarginsInWidgetMode(view.get(), view->PanelArea));
}

using TSubordinatesTasksStandin = WidgetStandin;

TEST_F(TSubordinatesTasksStandin, CountsOfTheDemoAdministratorsSubordinates)
{
  const QJsonArray data =
      ServiceData(QStringLiteral("/main/subordinates_requests?page=1&count=1000&order_by=name&sort_direction=ASC"));
  ASSERT_EQ(data.size(), 8);
  auto view = MakeTaken<TViewSubordinatesRequests>(QStringLiteral("subordinates"),
                                                   &TViewSubordinatesRequests::GetStatusRequestsRetrieve);
  ASSERT_TRUE(view);
  const QStringList rows = GridRows(view->GridData);
  ASSERT_EQ(rows.size(), data.size() + 1);
  const auto text = [](int AValue) { return AValue > 0 ? QString::number(AValue) : QString(); };
  for (int i = 0; i < data.size(); ++i) {
    const QJsonObject o = data.at(i).toObject();
    const QString name = (o.value(QStringLiteral("surname")).toString() + QLatin1Char(' ') + o.value(QStringLiteral("name")).toString() +
                          QLatin1Char(' ') + o.value(QStringLiteral("patronymic")).toString()).trimmed();
    EXPECT_EQ(rows.at(i + 1), QStringList({name, text(o.value(QStringLiteral("expired")).toInt()),
                                           text(o.value(QStringLiteral("today")).toInt()),
                                           text(o.value(QStringLiteral("other")).toInt())}).join(QLatin1Char('|')));
  }
  EXPECT_EQ(rows.at(4), QStringLiteral("Пользователев Пользователь|2|2|2"));

  // The name header flips the order once the new answer is in.
  ASSERT_TRUE(view->GridDataCanSortColumn(0));
  ASSERT_TRUE(TickUntilTaken(view.get(), view->GetStatusRequestsRetrieve()));
  QStringList reversed = GridRows(view->GridData).mid(1);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(reversed, rows.mid(1));
  EXPECT_EQ(Queries(QStringLiteral("/main/subordinates_requests")),
            (QStringList{QStringLiteral("page=1&count=1000&order_by=name&sort_direction=ASC"),
                         QStringLiteral("page=1&count=1000&order_by=name&sort_direction=DESC")}));
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

}  // namespace ViewSubordinatesRequestsTest
