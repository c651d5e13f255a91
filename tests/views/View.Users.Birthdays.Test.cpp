// The birthdays widget: texts, the service's order, today's birthdays in bold (29 February in
// years without it too), the window it asks for (over the new year as well), clicks that open
// the employee card, failures, settings, and the stand-in's birthdays around fixed dates.
#include "views/View.Users.Birthdays.h"

#include "View.User.Widgets.TestSupport.h"
#include "controllers/user/birthday/Controller.User.Birthday.h"
#include "filters/Filter.Users.Birthdays.h"
#include "views/View.TestDoubles.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <list>

namespace ViewUsersBirthdaysTest {

using namespace UserWidgetsTest;

using TBirthdays = WidgetUnit;

struct TPerson
{
  qint64 Id;
  QString Last, First, Middle;
  QDate Birthday;
};

void Feed(TViewUsersBirthdays* AView, const QList<TPerson>& APeople, TDataState AState = TDataState::Success,
          TRemoteDataState ARemote = TRemoteDataState::Success, const QString& AError = QString())
{
  std::list<TUser> users;  // users do not copy
  for (const TPerson& p : APeople) {
    TUser& user = users.emplace_back();
    user.SetId(p.Id);
    user.SetLastName(p.Last);
    user.SetFirstName(p.First);
    user.SetMiddleName(p.Middle);
    user.SetBirthday(p.Birthday.isValid() ? TDateTime::FromDate(p.Birthday) : TDateTime(0.0));
  }
  FeedList(AView->StatusBirthdaysRetrieve(), users, AState, ARemote, AError);
}

void SetToday(const QDate& ADate)
{
  TClock::SetFake(QDateTime(ADate, QTime(10, 0)));
}


TEST(UsersBirthdays, ABirthdayFallsOnItsDayAndMonthAnd29FebruaryOn28InOtherYears)
{
  struct TCase
  {
    QDate Birthday, Day;
    bool IsOn;
  };
  const TCase cases[] = {
      {QDate(1986, 12, 25), QDate(2026, 12, 25), true},  {QDate(1986, 12, 25), QDate(2026, 12, 26), false},
      {QDate(1975, 1, 6), QDate(2027, 1, 6), true},      {QDate(1992, 2, 29), QDate(2027, 2, 28), true},
      {QDate(1992, 2, 29), QDate(2027, 3, 1), false},    {QDate(1992, 2, 29), QDate(2028, 2, 29), true},
      {QDate(1992, 2, 29), QDate(2028, 2, 28), false},   {QDate(1990, 2, 28), QDate(2028, 2, 28), true},
      {QDate(1990, 2, 28), QDate(2028, 2, 29), false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(TViewUsersBirthdays::IsBirthdayOn(TDateTime::FromDate(c.Birthday), TDateTime::FromDate(c.Day)), c.IsOn)
        << c.Birthday.toString().toStdString() << " on " << c.Day.toString().toStdString();
  EXPECT_FALSE(TViewUsersBirthdays::IsBirthdayOn(TDateTime(0.0), TDateTime::FromDate(QDate(2027, 1, 1))));
}

TEST_F(TBirthdays, ShowsThePeopleInTheServicesOrderWithTodaysInBold)
{
  SetToday(QDate(2027, 2, 28));
  auto view = Make<TViewUsersBirthdays>();
  EXPECT_EQ(view->LabelHeader->text(), QStringLiteral("Дни рождения"));
  EXPECT_EQ(GridRows(view->GridData), QStringList{QStringLiteral("Сотрудник|Дата")});
  Allow(view.get(), QStringLiteral("users"));
  Tick(view.get());
  ASSERT_EQ(view->StatusBirthdaysRetrieve()->State(), TDataState::Waiting);
  Feed(view.get(), {{7, QStringLiteral("Борисов"), QStringLiteral("Борис"), QStringLiteral("Б."), QDate(1979, 2, 24)},
                    {3, QStringLiteral("Алексеева"), QStringLiteral("Анна"), QString(), QDate(1992, 2, 29)},
                    {9, QStringLiteral("Вяткин"), QStringLiteral("Виктор"), QString(), QDate(1990, 2, 27)},
                    {5, QStringLiteral("Без"), QStringLiteral("Даты"), QString(), QDate()}});
  Tick(view.get());
  EXPECT_EQ(GridRows(view->GridData),
            (QStringList{QStringLiteral("Сотрудник|Дата"), QStringLiteral("Борисов Борис Б.|24.02.1979"),
                         QStringLiteral("Алексеева Анна|29.02.1992"), QStringLiteral("Вяткин Виктор|27.02.1990"),
                         QStringLiteral("Без Даты|")}));
  for (int row = 1; row <= 4; ++row)
    for (int col = 0; col < 2; ++col) EXPECT_EQ(IsCellBold(view->GridData, col, row), row == 2) << col << "," << row;
  EXPECT_EQ(CellAlign(view->GridData, 1, 1), Qt::AlignHCenter);
  EXPECT_EQ(CellColor(view->GridData, 0, 0), 0xFF99A6B7U);
  EXPECT_EQ(CellColor(view->GridData, 0, 1), 0xFF334D6EU);
}

TEST_F(TBirthdays, AsksForAWeekBackAndThreeWeeksAheadEveryFiveMinutes)
{
  struct TCase
  {
    QDate Today;
    const char* Begin;
    const char* End;
  };
  const TCase cases[] = {{QDate(2026, 5, 10), "0305", "0206"}, {QDate(2026, 12, 28), "2112", "2001"},
                         {QDate(2028, 3, 7), "2902", "3003"}};
  for (const TCase& c : cases) {
    SetToday(c.Today);
    auto view = Make<TViewUsersBirthdays>();
    Allow(view.get(), QStringLiteral("users"));
    view->SetClientSystemId(4);
    Tick(view.get());
    ASSERT_EQ(view->StatusBirthdaysRetrieve()->State(), TDataState::Waiting);
    const auto* task = LastQueued<TBrokerTaskUsersBirthdaysRetrieve>(Broker);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(TFilterUsersBirthdays::DayMonthText(task->Filter()->BirthdayStart), QString::fromLatin1(c.Begin));
    EXPECT_EQ(TFilterUsersBirthdays::DayMonthText(task->Filter()->BirthdayEnd), QString::fromLatin1(c.End));
    EXPECT_EQ(task->Filter()->ClientSystemId, 4);
    Feed(view.get(), {});
    Tick(view.get());
    EXPECT_TRUE(RefreshesAfterFiveMinutes(view.get(), view->StatusBirthdaysRetrieve()));
    Feed(view.get(), {});
    Tick(view.get());
  }
}

TEST_F(TBirthdays, AClickOnANameOpensThatPersonsCard)
{
  auto view = Make<TViewUsersBirthdays>();
  ShowAnswered(view.get(), QStringLiteral("users"), [&] {
    Feed(view.get(), {{7, QStringLiteral("Борисов"), QStringLiteral("Борис"), QString(), QDate(1979, 5, 4)},
                      {3, QStringLiteral("Алексеева"), QStringLiteral("Анна"), QString(), QDate(1992, 5, 12)}});
  });
  struct TClick
  {
    int Col, Row;
    qint64 Id;
    Qt::CursorShape Cursor;
  };
  const ViewTestDoubles::TScreenDoubles screens;
  ASSERT_TRUE(screens.IsReady());
  const TClick clicks[] = {{0, 2, 3, Qt::PointingHandCursor},
                           {1, 1, -1, Qt::ArrowCursor},
                           {0, 0, -1, Qt::ArrowCursor},
                           {0, 1, 7, Qt::PointingHandCursor}};
  qint64 selected = -1;
  for (const TClick& c : clicks) {
    EXPECT_EQ(CursorOver(view->GridData, c.Col, c.Row), c.Cursor) << c.Col << "," << c.Row;
    view->GridDataCellClick(c.Col, c.Row);
    if (c.Id >= 0) selected = c.Id;
    EXPECT_EQ(view->GetWaitState(), c.Id >= 0 ? 1 : 0);
    EXPECT_EQ(view->SelectedUser()->Id(), selected);
    EXPECT_EQ(Tick(view.get()), c.Id >= 0 ? ViewClass<TViewEmployee>() : nullptr) << c.Col << "," << c.Row;
    EXPECT_EQ(view->GetWaitState(), 0);
  }
  view->GridDataCellClick(0, 3);  // below the last row
  EXPECT_EQ(view->GetWaitState(), 0);
}

TEST_F(TBirthdays, FailuresSettingsAndWidgetMode)
{
  auto view = Make<TViewUsersBirthdays>(QStringLiteral(R"({"Config": {"grid_title_width": 250}})"));
  EXPECT_EQ(ColumnWidths(view->GridData), (QList<int>{250, 100}));
  const QJsonObject config = SavedConfig(view.get());
  EXPECT_EQ(config.value(QStringLiteral("grid_title_width")).toInt(), 250);
  EXPECT_EQ(config.value(QStringLiteral("grid_birthday_order")).toInt(), 1);
  auto plain = Make<TViewUsersBirthdays>();
  EXPECT_EQ(plain->GridData->columnWidth(0), 300);

  Allow(view.get(), QStringLiteral("users"));
  const TFailCase cases[] = {
      {TRemoteDataState::Success, QStringLiteral("403"),
       QStringLiteral("Не удается загрузить список дней рождений (нет прав доступа).")},
      {TRemoteDataState::ConnectFailed, QString(), ToastNoConnection},
  };
  for (const TFailCase& c : cases) {
    Retrieve(view.get(), [&] {
      Feed(view.get(), {{7, QStringLiteral("Борисов"), QStringLiteral("Борис"), QString(), QDate(1979, 5, 4)}});
    });
    ASSERT_EQ(view->GridData->RowCount(), 2);
    const auto feedFailure = [&] { Feed(view.get(), {}, TDataState::Failed, c.Remote, c.Error); };
    EXPECT_EQ(ToastsOfFailure(view.get(), feedFailure), QStringList{c.Toast});
    // The last good rows stay under the error shown in place.
    EXPECT_EQ(view->GridData->RowCount(), 2);
  }

  EXPECT_TRUE(DropsMarginsInWidgetMode(view.get(), view->PanelArea));
}

// Each case starts its own session on its own day.
class TBirthdaysStandin : public WidgetStandin
{
 protected:
  void SetUp() override {}
};

TEST_F(TBirthdaysStandin, AroundTheNewYearAndOn28FebruaryOfAYearWithout29)
{
  struct TCase
  {
    QDate Today;
    QStringList Rows;
    int BoldRow;
  };
  const TCase cases[] = {
      {QDate(2026, 12, 25),
       {QStringLiteral("25.12.1986"), QStringLiteral("1975"), QStringLiteral("1978")}, 1},
      {QDate(2027, 2, 28), {QStringLiteral("1979"), QStringLiteral("29.02.1992"), QStringLiteral("1993")}, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Today.toString(Qt::ISODate).toStdString());
    if (Broker) TearDown();
    Standin.Stop();
    ASSERT_NO_FATAL_FAILURE(StartSession({QStringLiteral("--today"), c.Today.toString(Qt::ISODate)}));
    TClock::SetFake(QDateTime(c.Today, QTime(9, 30)));
    auto view = Make<TViewUsersBirthdays>();
    Allow(view.get(), QStringLiteral("users"));
    view->SetClientSystemId(Broker->Auth()->User()->ClientSystemId());
    ASSERT_TRUE(TickUntilTaken(view.get(), view->StatusBirthdaysRetrieve()));
    const QStringList rows = GridRows(view->GridData).mid(1);
    ASSERT_EQ(rows.size(), c.Rows.size()) << rows.join(QLatin1Char('\n')).toStdString();
    for (int i = 0; i < rows.size(); ++i) {
      EXPECT_TRUE(rows.at(i).contains(c.Rows.at(i))) << rows.at(i).toStdString();
      EXPECT_EQ(IsCellBold(view->GridData, 0, i + 1), i + 1 == c.BoldRow) << rows.at(i).toStdString();
    }
    EXPECT_TRUE(Main.ErrorPopups.isEmpty());
  }
}

}  // namespace ViewUsersBirthdaysTest
