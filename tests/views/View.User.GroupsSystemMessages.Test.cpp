// The widget "Непрочитанные уведомления": texts and rows, clicks that hand a kind to the
// notifications list, failures, the refresh, and the stand-in's unread notifications.
#include "views/View.User.GroupsSystemMessages.h"

#include "View.User.Widgets.TestSupport.h"
#include "models/Model.User.GroupSystemMessages.h"
#include "views/View.TestDoubles.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QLabel>

namespace ViewUserGroupsSystemMessagesTest {

using namespace UserWidgetsTest;

using TUnreadNotifications = WidgetUnit;

void Feed(TViewUserGroupsSystemMessages* AView, const QList<QPair<QString, int>>& AItems,
          TDataState AState = TDataState::Success, TRemoteDataState ARemote = TRemoteDataState::Success,
          const QString& AError = QString())
{
  QList<TUserGroupSystemMessages> items;
  for (const auto& pair : AItems) {
    items.append(TUserGroupSystemMessages());
    items.last().MessageType = pair.first;
    items.last().Count = pair.second;
  }
  FeedList(AView->StatusGroupsRetrieve(), items, AState, ARemote, AError);
}

const QList<QPair<QString, int>> Answer = {{QStringLiteral("invoice_completion"), 3},
                                           {QStringLiteral("task_deadline_violation"), 0}};


TEST_F(TUnreadNotifications, ShowsKindsWithEveryCountAndAnEmptyLastRow)
{
  auto view = Make<TViewUserGroupsSystemMessages>(QStringLiteral(R"({"Config": {"count_width": 140}})"));
  EXPECT_EQ(view->LabelHeader->text(), QStringLiteral("Непрочитанные уведомления"));
  EXPECT_EQ(GridRows(view->GridData), QStringList{QStringLiteral("Тип|Количество")});
  EXPECT_EQ(ColumnWidths(view->GridData), (QList<int>{350, 140}));

  // Without the view right nothing is asked for, however much time passes.
  Tick(view.get());
  EXPECT_EQ(view->StatusGroupsRetrieve()->State(), TDataState::Idle);
  Allow(view.get(), QStringLiteral("system_messages"));
  TClock::Advance(5 * 60 * 1000 + 1);
  Tick(view.get());
  ASSERT_EQ(view->StatusGroupsRetrieve()->State(), TDataState::Waiting);
  Feed(view.get(), Answer);
  Tick(view.get());
  // Kinds the language tables do not know show their code; 0 is shown too; no totals.
  EXPECT_EQ(GridRows(view->GridData),
            (QStringList{QStringLiteral("Тип|Количество"), QStringLiteral("invoice_completion|3"),
                         QStringLiteral("task_deadline_violation|0"), QStringLiteral("|")}));
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(CellColor(view->GridData, 0, row), 0xFF334D6EU) << row;
  EXPECT_EQ(CellColor(view->GridData, 1, 0), 0xFF99A6B7U);

  EXPECT_TRUE(RefreshesAfterFiveMinutes(view.get(), view->StatusGroupsRetrieve()));
  Feed(view.get(), {});
  Tick(view.get());
  EXPECT_EQ(view->GridData->RowCount(), 1);
  EXPECT_TRUE(Main.ErrorPopups.isEmpty());
}

TEST_F(TUnreadNotifications, ClicksOnADataRowHandItsKind)
{
  auto view = Make<TViewUserGroupsSystemMessages>();
  ShowAnswered(view.get(), QStringLiteral("system_messages"), [&] { Feed(view.get(), Answer); });
  struct TClick
  {
    int Col, Row;
    const char* Kind;
    Qt::CursorShape Cursor;
  };
  const TClick clicks[] = {
      {0, 1, "invoice_completion", Qt::PointingHandCursor}, {1, 2, "task_deadline_violation", Qt::PointingHandCursor},
      {1, 0, nullptr, Qt::ArrowCursor},                     {0, 3, nullptr, Qt::ArrowCursor},
  };
  {
    const ViewTestDoubles::TScreenDoubles screens;
    ASSERT_TRUE(screens.IsReady());
    for (const TClick& c : clicks) {
      view->SetFilterMessagesByType(QString());
      EXPECT_EQ(CursorOver(view->GridData, c.Col, c.Row), c.Cursor) << c.Col << "," << c.Row;
      view->GridDataCellClick(c.Col, c.Row);
      EXPECT_EQ(view->GetWaitState(), c.Kind ? 1 : 0);
      EXPECT_EQ(view->FilterMessagesByType(), QString::fromLatin1(c.Kind));
      EXPECT_EQ(Tick(view.get()), c.Kind ? ViewClass<TViewSystemMessages>() : nullptr) << c.Col << "," << c.Row;
      EXPECT_EQ(view->GetWaitState(), 0);
    }
  }
  EXPECT_EQ(CursorOver(view->GridData, 0, 0), Qt::PointingHandCursor);

  // While the notifications list is not registered, what the host already holds stays.
  view->GridDataCellClick(0, 1);
  RViewBase held = ViewClass<TViewUserGroupsSystemMessages>();
  view->ScreenTasks(held);
  EXPECT_EQ(held, ViewClass<TViewUserGroupsSystemMessages>());
  EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(TUnreadNotifications, AFailedRetrievalShowsItsToast)
{
  auto view = Make<TViewUserGroupsSystemMessages>();
  Allow(view.get(), QStringLiteral("system_messages"));
  Tick(view.get());
  Feed(view.get(), {}, TDataState::Failed, TRemoteDataState::Success, QStringLiteral("403"));
  Tick(view.get());
  EXPECT_EQ(Main.ErrorPopups, QStringList{QStringLiteral("Не удается загрузить список уведомлений (нет прав доступа).")});
  EXPECT_EQ(view->GridData->RowCount(), 1);
}

using TUnreadNotificationsStandin = WidgetStandin;

TEST_F(TUnreadNotificationsStandin, CountsOfTheDemoAdministrator)
{
  auto view = MakeTaken<TViewUserGroupsSystemMessages>(QStringLiteral("system_messages"),
                                                       &TViewUserGroupsSystemMessages::StatusGroupsRetrieve);
  ASSERT_TRUE(view);
  const QStringList rows = GridRows(view->GridData);
  ASSERT_EQ(rows.size(), 4 + 2);
  int unread = 0;
  for (int row = 1; row <= 4; ++row) unread += rows.at(row).section(QLatin1Char('|'), 1).toInt();
  EXPECT_EQ(unread, 7);
  EXPECT_EQ(rows.at(2), QStringLiteral("invoice_completion|2"));
  EXPECT_EQ(Queries(QStringLiteral("/main/system_message_info")), QStringList{QStringLiteral("locale=ru")});
}

}  // namespace ViewUserGroupsSystemMessagesTest
