// The production calendar screen "КАЛЕНДАРЬ РАБОЧИХ ДНЕЙ": one client system's year as twelve month
// grids on one grid of the grid toolkit (titles merged over their weeks, colours painted per cell
// from the calendar's day lists), the year and, for a service administrator, the client system to
// show, and for an editor the weekly days off and Save.
//
// One predicate decides what an editor may do: IsEditable(), the right "production_calendar"
// granting editing. It shows the weekday boxes and Save, makes the days of the months the service
// marks editable react to clicks, and guards the sending. Weekday boxes change the editable months
// only, as clicks do.
//
// Wait states: 1 the role, 2 the client systems, 3 the calendar, 4 its update.
#pragma once

#include "controllers/production_calendar/Controller.ProductionCalendar.h"
#include "views/View.Base.h"

#include <QtGui/QColor>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class TClientSystems;
class TRole;
class TRoleRight;
class TSelectItems;
class TTMSFMXGrid;
struct TGridCellLayout;

class TViewProductionCalendar final : public TViewBase
{
  Q_OBJECT

 public:
  static constexpr int GridColumns = 25;
  static constexpr int GridRows = 37;

  // Where a grid cell lies in the month blocks: the month (1..12, 0 outside every block) and the
  // cell's kind; Weekday is the column's weekday (1 = Monday) inside a block.
  enum class TCellKind { None, Title, WeekdayHeader, Day };
  struct TCellPlace
  {
    TCellKind Kind = TCellKind::None;
    int Month = 0;
    int Weekday = 0;
  };
  static TCellPlace CellPlace(int ACol, int ARow);
  // The cell that shows a date of AYear (weeks begin on Monday): x = column, y = row.
  static QPoint DayCell(int AYear, int AMonth, int ADay);

  // The dialogs, answered by tests through these seams (restore them with a guard). The year
  // picker gets the years offered (the shown one selected) and answers true with a choice; the
  // client system picker starts from the current one and answers true with a choice.
  using TPickYear = std::function<bool(TViewProductionCalendar* AView, const TSelectItems& AYears, int& AYear)>;
  using TPickClientSystem = std::function<bool(TViewProductionCalendar* AView, qint64& AId, QString& ATitle)>;
  static TPickYear PickYear;
  static TPickClientSystem PickClientSystem;

  TViewProductionCalendar(QWidget* AParent, TBroker* ABroker);
  ~TViewProductionCalendar() override;

  // ---- overridden operations of the base
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  QString GetBookmarkTitle() override;
  bool GetIsBackAvaliable() override { return false; }
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  void InitializeHelp() override;
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBase::MakeError;
  void ScreenTasks(RViewBase& ANewView) override;

  // ---- what the screen shows
  const TProductionCalendar* Calendar() const noexcept { return FCalendar.get(); }
  // Copies ACalendar (nullptr: an empty one) into the screen's calendar, the current year when it
  // has none, and shows it: the year, the weekday boxes and the days.
  void SetCalendar(const TProductionCalendar* ACalendar);
  int ShownYear() const noexcept { return FYear; }
  // The client system of every request: the chosen one while the client system box is shown,
  // else the signed-in user's; -1 without a broker.
  qint64 RetrieveClientSystemId() const;
  // The one predicate of editing (the right grants editing).
  bool IsEditable() const;
  // A day of an editable month while the screen is editable.
  bool IsCellEditable(int ACol, int ARow) const;
  // The colours a cell is painted with (tests and the benchmark read them here).
  TGridCellLayout CellLayout(int ACol, int ARow) const;

  // ---- handlers (public so that a test can play the user's part)
  void ButtonYearClick();
  void ButtonClientSystemClick();
  void GridDataCellClick(int ACol, int ARow);
  void CheckBoxWeekendClick(QCheckBox* ASender);
  void ButtonUpdateClick();

 private:
  // The colours of the legend, which the grid paints with too.
  struct TLook
  {
    QColor WorkFill, WorkFont, WeekendFill, WeekendFont, HolidayFill, HolidayFont, TitleFill, TitleFont, DimFill, GridFill;
  };

  void BuildControls();
  void ApplyLooks();
  void InitializeGrid();
  void FillGridDays();
  void RedrawGrid();
  void ShowWeekdayBoxes();
  void UpdateClientSystemWidth();
  void GridDataMouseMove(const QPoint& APos);
  // The day shown in a cell (0 for none).
  int CellDayNumber(int ACol, int ARow) const;
  bool IsMonthEditable(int AMonth) const;
  bool HasEditableMonth() const;
  void StartCalendarRetrieve();
  void WaitUserRoleRetrieve();
  void WaitClientSystemsRetrieve();
  void WaitCalendarRetrieve();
  void WaitCalendarUpdate();
  QString LogPrefix(const char* AMethod) const;

  QLabel* FLabelHeaderTitle = nullptr;
  QToolButton* FSpeedButtonBookmark = nullptr;
  QLineEdit* FEditYear = nullptr;
  QToolButton* FButtonYear = nullptr;
  QWidget* FLayoutClientSystem = nullptr;
  QLabel* FLabelClientSystemTitle = nullptr;
  QLineEdit* FEditClientSystem = nullptr;
  QToolButton* FButtonClientSystem = nullptr;
  QWidget* FLayoutOptions = nullptr;
  QLabel* FLabelOptionsTitle = nullptr;
  std::array<QCheckBox*, 7> FCheckBoxes{};
  QPushButton* FButtonUpdate = nullptr;
  QWidget* FLayoutDescription = nullptr;
  QFrame* FRectangleWorkDays = nullptr;
  QFrame* FRectangleWeekends = nullptr;
  QFrame* FRectangleHolidays = nullptr;
  QLabel* FLabelWorkDays = nullptr;
  QLabel* FLabelWeekends = nullptr;
  QLabel* FLabelHolidays = nullptr;
  TTMSFMXGrid* FGridData = nullptr;
  TLook FLook;

  TBrokerTaskStatusPtr<TRole> FStatusUserRoleRetrieve;
  std::unique_ptr<TRoleRight> FUserRoleRight;
  TBrokerTaskStatusPtr<TClientSystems> FStatusClientSystemsRetrieve;
  qint64 FSelectedClientSystemId = -1;
  TProductionCalendarStatusPtr FStatusCalendarRetrieve;
  TProductionCalendarStatusPtr FStatusCalendarUpdate;
  std::unique_ptr<TProductionCalendar> FCalendar;
  int FYear = 0;  // the year shown; EditYear shows it too, or the one being retrieved
};
