// The production calendar screen: where every date of a year lies in the twelve month blocks, and
// against the stand-in an editor's clicks and weekday boxes on the months the service lets change,
// the save, a reader who can change nothing, the client system choice, a failed retrieval and the
// error texts. A look in both themes when ERP_CALENDAR_SHOTS names a folder.
#include "views/View.ProductionCalendar.h"

#include "components/Component.Grid.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace ViewProductionCalendarTest {

using TYearGuard = TestGuards::TScopedValue<TViewProductionCalendar::TPickYear>;
using TClientSystemGuard = TestGuards::TScopedValue<TViewProductionCalendar::TPickClientSystem>;

TYearGuard AnswerYear(int AYear, int* AOffered = nullptr, int* ASelected = nullptr)
{
  return TYearGuard([] { return TViewProductionCalendar::PickYear; },
                    [](const TViewProductionCalendar::TPickYear& AValue) { TViewProductionCalendar::PickYear = AValue; },
                    [=](TViewProductionCalendar*, const TSelectItems& AYears, int& AYear2) {
                      if (AOffered) *AOffered = int(AYears.first().Id) * 10000 + int(AYears.last().Id);
                      for (const TSelectItem& item : AYears)
                        if (item.IsSelected && ASelected) *ASelected = int(item.Id);
                      AYear2 = AYear;
                      return true;
                    });
}

const QColor HolidayFill = QColor::fromRgba(0xFFDE6666);

class ViewProductionCalendar : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    RegisterFormMainTranslates();
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    // The program's year is the service's: its seeded calendar of this year locks January to March.
    Year = QDate::currentDate().year();
    Clock.emplace(QDateTime(QDate(Year, 3, 2), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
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
  void Enter(const char* AEmail = TTestStandin::AdminEmail, const char* APassword = TTestStandin::AdminPassword,
             const QString& ATheme = QStringLiteral("light"))
  {
    View.reset();
    StopBroker();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(AEmail), QString::fromLatin1(APassword));
    ASSERT_TRUE(WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000));
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
    Main = std::make_unique<TTestFormMain>();
    Main->setStyleSheet(TStyleBook::Sheet(ATheme));
    Main->resize(1060, 700);
    View = std::make_unique<TViewProductionCalendar>(Main.get(), Broker);
    View->resize(1060, 700);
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
  bool Settle()
  {
    return WaitUntil(
        [&] {
          QApplication::processEvents();
          RViewBase next = View->ViewClass();
          View->ScreenTasks(next);
          return View->GetWaitState() == 0;
        },
        10000);
  }
  QStringList Calls() const
  {
    QStringList lines;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      const QString path = o.value(QStringLiteral("path")).toString();
      if (!path.startsWith(QStringLiteral("/production_calendars"))) continue;
      const QString query = o.value(QStringLiteral("query")).toString();
      lines << o.value(QStringLiteral("method")).toString() + u' ' + path + (query.isEmpty() ? QString() : u'?' + query);
    }
    return lines;
  }
  QJsonObject LastBody() const
  {
    QJsonObject body;
    for (const QJsonValue& entry : Standin.RequestLog())
      if (entry.toObject().value(QStringLiteral("method")).toString() == QStringLiteral("PUT"))
        body = QJsonDocument::fromJson(entry.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
    return body;
  }
  template <class T>
  T* Find(const char* AName) const
  {
    return View->findChild<T*>(QLatin1String(AName));
  }
  TTMSFMXGrid* Grid() const { return Find<TTMSFMXGrid>("GridData"); }
  void ClickDay(int AMonth, int ADay)
  {
    const QPoint cell = TViewProductionCalendar::DayCell(View->ShownYear(), AMonth, ADay);
    View->GridDataCellClick(cell.x(), cell.y());
  }
  const TProductionCalendarMonth* Month(int AMonth) const { return View->Calendar()->Months()->FindByNumber(AMonth); }
  // The first day of a month of the shown year that falls on AWeekday.
  int FirstOn(int AMonth, int AWeekday) const
  {
    for (int day = 1;; ++day)
      if (QDate(View->ShownYear(), AMonth, day).dayOfWeek() == AWeekday) return day;
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TTestFormMain> Main;
  std::unique_ptr<TViewProductionCalendar> View;
  std::optional<TestGuards::TClockGuard> Clock;
  int Year = 0;
};

}  // namespace ViewProductionCalendarTest

using namespace ViewProductionCalendarTest;

TEST(ViewProductionCalendarGrid, EveryDateLiesInItsMonthsBlockUnderItsWeekday)
{
  const struct
  {
    int Year, Month, Day, Col, Row;
  } dates[] = {
      {2024, 1, 1, 1, 3}, {2024, 9, 30, 17, 26}, {2024, 12, 31, 18, 35}, {2025, 6, 1, 23, 12}, {2024, 2, 29, 12, 7},
  };
  for (const auto& d : dates) {
    SCOPED_TRACE(QDate(d.Year, d.Month, d.Day).toString(Qt::ISODate).toStdString());
    EXPECT_EQ(TViewProductionCalendar::DayCell(d.Year, d.Month, d.Day), QPoint(d.Col, d.Row));
    const auto place = TViewProductionCalendar::CellPlace(d.Col, d.Row);
    EXPECT_EQ(place.Kind, TViewProductionCalendar::TCellKind::Day);
    EXPECT_EQ(place.Month, d.Month);
    EXPECT_EQ(place.Weekday, QDate(d.Year, d.Month, d.Day).dayOfWeek());
  }
  using K = TViewProductionCalendar::TCellKind;
  const struct
  {
    int Col, Row;
    K Kind;
    int Month;
  } places[] = {{1, 1, K::Title, 1},   {15, 10, K::Title, 5},        {23, 29, K::WeekdayHeader, 12}, {0, 3, K::None, 0},
                {8, 3, K::None, 0},    {16, 20, K::None, 0},         {1, 9, K::None, 0},             {3, 0, K::None, 0},
                {24, 3, K::None, 0},   {1, 36, K::None, 0},          {9, 30, K::Day, 11}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.Col * 100 + p.Row);
    EXPECT_EQ(TViewProductionCalendar::CellPlace(p.Col, p.Row).Kind, p.Kind);
    EXPECT_EQ(TViewProductionCalendar::CellPlace(p.Col, p.Row).Month, p.Month);
  }

  // The screen writes the days where those positions say, and nowhere else.
  const TestGuards::TClockGuard clock(QDateTime(QDate(2024, 5, 5), QTime(9, 0)));
  TViewProductionCalendar view(nullptr, nullptr);
  view.InitializeView();
  EXPECT_EQ(view.ShownYear(), 2024) << "an empty calendar shows the current year";
  const TTMSFMXGrid* grid = view.findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
  ASSERT_NE(grid, nullptr);
  int days = 0;
  for (int col = 0; col < grid->ColumnCount(); ++col)
    for (int row = 0; row < grid->RowCount(); ++row)
      if (TViewProductionCalendar::CellPlace(col, row).Kind == K::Day && !grid->Cells(col, row).isEmpty()) ++days;
  EXPECT_EQ(days, 366);
  for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
    const QPoint cell = TViewProductionCalendar::DayCell(2024, date.month(), date.day());
    ASSERT_EQ(grid->Cells(cell.x(), cell.y()), QString::number(date.day())) << date.toString(Qt::ISODate).toStdString();
  }
  EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Январь"));
  EXPECT_EQ(grid->Cells(23, 29), QStringLiteral("Вс"));
  EXPECT_EQ(grid->RowCount(), TViewProductionCalendar::GridRows);
  EXPECT_EQ(grid->ColumnCount(), TViewProductionCalendar::GridColumns);
}

TEST_F(ViewProductionCalendar, AnEditorChangesDaysOfEditableMonthsOnlyAndSavesTheYear)
{
  Enter();
  EXPECT_EQ(Calls(), QStringList{QStringLiteral("GET /production_calendars?client_system_id=1&year=") + QString::number(Year)});
  ASSERT_EQ(View->ShownYear(), Year);
  EXPECT_TRUE(Find<QWidget>("LayoutOptions")->isVisibleTo(View.get()));
  EXPECT_TRUE(Find<QWidget>("LayoutClientSystem")->isVisibleTo(View.get())) << "a service administrator picks the tenant";
  EXPECT_TRUE(Find<QPushButton>("ButtonUpdate")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>("CheckBoxSaturday")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("CheckBoxWednesday")->isChecked());

  // A working Tuesday of April: holiday, then working day again.
  const int tuesday = FirstOn(4, 2);
  ClickDay(4, tuesday);
  EXPECT_TRUE(Month(4)->Holidays()->Contains(tuesday));
  const QPoint cell = TViewProductionCalendar::DayCell(Year, 4, tuesday);
  EXPECT_EQ(View->CellLayout(cell.x(), cell.y()).FillColor, HolidayFill);
  EXPECT_EQ(View->CellLayout(cell.x(), cell.y()).FontColor, QColor(Qt::white));
  ClickDay(4, tuesday);
  EXPECT_FALSE(Month(4)->Holidays()->Contains(tuesday));
  EXPECT_NE(View->CellLayout(cell.x(), cell.y()).FillColor, HolidayFill);

  // A Saturday off: holiday (no longer a day off), then a day off again.
  const int saturday = FirstOn(5, 6);
  ASSERT_TRUE(Month(5)->Weekends()->Contains(saturday));
  ClickDay(5, saturday);
  EXPECT_TRUE(Month(5)->Holidays()->Contains(saturday));
  EXPECT_FALSE(Month(5)->Weekends()->Contains(saturday));
  ClickDay(5, saturday);
  EXPECT_FALSE(Month(5)->Holidays()->Contains(saturday));
  EXPECT_TRUE(Month(5)->Weekends()->Contains(saturday));

  // A locked month takes no click.
  const QString january = Month(1)->Holidays()->ToString() + u'|' + Month(1)->Weekends()->ToString();
  ClickDay(1, FirstOn(1, 2));
  ClickDay(1, 1);
  EXPECT_EQ(Month(1)->Holidays()->ToString() + u'|' + Month(1)->Weekends()->ToString(), january);
  EXPECT_FALSE(View->IsCellEditable(cell.x(), cell.y() - 9)) << "the same place in January";

  // Wednesdays off in the months that may change, and back.
  QCheckBox* wednesday = Find<QCheckBox>("CheckBoxWednesday");
  wednesday->setChecked(true);
  EXPECT_EQ(View->Calendar()->Weekends()->ToString(), QStringLiteral("3,6,7"));
  EXPECT_TRUE(Month(6)->Weekends()->Contains(FirstOn(6, 3)));
  EXPECT_EQ(Month(1)->Holidays()->ToString() + u'|' + Month(1)->Weekends()->ToString(), january) << "locked months stay";
  wednesday->setChecked(false);
  EXPECT_EQ(View->Calendar()->Weekends()->ToString(), QStringLiteral("6,7"));
  EXPECT_FALSE(Month(6)->Weekends()->Contains(FirstOn(6, 3)));

  // Save sends the calendar as it stands and says so; the grid is not reloaded.
  const int day = FirstOn(7, 4);
  ClickDay(7, day);
  Standin.ClearRequestLog();
  Find<QPushButton>("ButtonUpdate")->click();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Calls(), QStringList{QStringLiteral("PUT /production_calendars/1")});
  EXPECT_EQ(LastBody(), (QJsonObject{{QStringLiteral("production_calendar"), ProductionCalendarToJson(View->Calendar())}}));
  EXPECT_EQ(Main->Popups, QStringList{QStringLiteral("Рабочий календарь обновлен успешно.")});
  EXPECT_TRUE(Main->ErrorPopups.isEmpty());

  // The year read again holds the new holiday.
  View->ApplyDefaultValues();
  View->BeforeSwitchToView();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Month(7)->Holidays()->Contains(day));
}

TEST_F(ViewProductionCalendar, AUserWithoutTheEditingRightSeesAndChangesNothingButTheYear)
{
  Enter("user@demo.local", "demo-user-1");
  EXPECT_FALSE(View->IsEditable());
  EXPECT_FALSE(Find<QWidget>("LayoutOptions")->isVisibleTo(View.get()));
  EXPECT_FALSE(Find<QWidget>("LayoutClientSystem")->isVisibleTo(View.get()));
  ASSERT_TRUE(Month(5)->IsEditable()) << "the service lets the month change; the right does not";
  const int tuesday = FirstOn(5, 2);
  ClickDay(5, tuesday);
  EXPECT_FALSE(Month(5)->Holidays()->Contains(tuesday));
  Find<QCheckBox>("CheckBoxWednesday")->setChecked(true);
  EXPECT_EQ(View->Calendar()->Weekends()->ToString(), QStringLiteral("6,7"));
  View->ButtonUpdateClick();
  ASSERT_TRUE(Settle());
  // Not editable, so no month is dimmed either.
  const QPoint january = TViewProductionCalendar::DayCell(Year, 1, FirstOn(1, 2) + 7);  // past the holidays
  EXPECT_EQ(View->CellLayout(january.x(), january.y()).FillColor, Grid()->Colors().Background);

  int offered = 0;
  int selected = 0;
  const auto picker = AnswerYear(Year - 1, &offered, &selected);
  View->ButtonYearClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, (Year - 3) * 10000 + Year + 3);
  EXPECT_EQ(selected, Year);
  EXPECT_EQ(View->ShownYear(), Year - 1);
  EXPECT_EQ(Calls(), (QStringList{QStringLiteral("GET /production_calendars?client_system_id=1&year=") + QString::number(Year),
                                  QStringLiteral("GET /production_calendars?client_system_id=1&year=") + QString::number(Year - 1)}));
}

TEST_F(ViewProductionCalendar, AnAdministratorsTenantChoiceBecomesTheUsersAndShowsItsCalendar)
{
  Enter();
  qint64 offered = -2;
  const TClientSystemGuard picker([] { return TViewProductionCalendar::PickClientSystem; },
                                  [](const TViewProductionCalendar::TPickClientSystem& AValue) {
                                    TViewProductionCalendar::PickClientSystem = AValue;
                                  },
                                  [&](TViewProductionCalendar*, qint64& AId, QString& ATitle) {
                                    offered = AId;
                                    AId = 2;
                                    ATitle = QStringLiteral("Север");
                                    return true;
                                  });
  Standin.ClearRequestLog();
  View->ButtonClientSystemClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(Broker->Auth()->User()->ClientSystemId(), 2);
  EXPECT_EQ(Find<QLineEdit>("EditClientSystem")->text(), QStringLiteral("Север"));
  EXPECT_EQ(Calls(), QStringList{QStringLiteral("GET /production_calendars?client_system_id=2&year=") + QString::number(Year)});
  EXPECT_EQ(View->Calendar()->Id(), 101);
  EXPECT_FALSE(Month(1)->IsEditable());
  EXPECT_TRUE(Month(2)->IsEditable());
}

TEST_F(ViewProductionCalendar, AFailedRetrievalKeepsTheCalendarAndTheYearShown)
{
  Enter();
  const QString shown = Month(1)->Holidays()->ToString();
  const struct
  {
    const char* Fault;
    const char* Popup;
  } cases[] = {
      {R"({"path":"/production_calendars","kind":"answer","status":404,"body":{"success":false}})",
       "Не удается загрузить рабочий календарь"},
      {R"({"path":"/production_calendars","kind":"drop"})", "Отсутствует соединение с Интернет."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fault);
    Main->ErrorPopups.clear();
    ASSERT_TRUE(Standin.AddFault(QJsonDocument::fromJson(c.Fault).object()));
    const auto picker = AnswerYear(Year + 1);
    View->ButtonYearClick();
    ASSERT_TRUE(Settle());
    Standin.ClearFaults();
    ASSERT_EQ(Main->ErrorPopups.size(), 1);
    EXPECT_TRUE(Main->ErrorPopups.first().startsWith(QString::fromUtf8(c.Popup))) << Main->ErrorPopups.first().toStdString();
    EXPECT_EQ(View->ShownYear(), Year);
    EXPECT_EQ(Find<QLineEdit>("EditYear")->text(), QString::number(Year)) << "the year edit goes back to the year shown";
    EXPECT_EQ(Month(1)->Holidays()->ToString(), shown);
  }
}

TEST_F(ViewProductionCalendar, PicturesOfBothThemes)
{
  const QString folder = qEnvironmentVariable("ERP_CALENDAR_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "ERP_CALENDAR_SHOTS names no folder";
  QDir().mkpath(folder);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Enter(TTestStandin::AdminEmail, TTestStandin::AdminPassword, theme);
    ClickDay(4, FirstOn(4, 2));
    ASSERT_TRUE(View->grab().save(folder + QStringLiteral("/production_calendar_") + theme + QStringLiteral(".png")));
  }
}
