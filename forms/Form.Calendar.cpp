#include "forms/Form.Calendar.h"

#include "components/Component.CalendarGrid.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Date.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

namespace FormCalendar {
const char* const WeekDays[7] = {"Пн", "Вт", "Ср", "Чт", "Пт", "Сб", "Вс"};
const char* const MonthNames[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                    "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};
QDate DayOf(TDateTime AValue)
{
  return AValue.ToDate();
}
} // namespace FormCalendar

// ---- TCalendarOptions ----------------------------------------------------------------------------

TCalendarOptions::TCalendarOptions() : FDisabledDates(std::make_unique<TDates>()), FEnabledDates(std::make_unique<TDates>())
{
  Clear();
}

TCalendarOptions::~TCalendarOptions() = default;

void TCalendarOptions::Clear()
{
  IsMultiSelect = false;
  IsUnselect = true;
  Title.clear();
  Mode = TCalendarMode::Any;
  MaxDate = TDateTime::FromDate(QDate(9970, 12, 31));
  MinDate = TDateTime::FromDate(QDate(1917, 1, 1));
  FDisabledDates->Clear();
  FEnabledDates->Clear();
}

int TCalendarOptions::Assign(const TCalendarOptions* ASource)
{
  try {
    Clear();
    if (!ASource) return 0;
    IsMultiSelect = ASource->IsMultiSelect;
    IsUnselect = ASource->IsUnselect;
    Title = ASource->Title;
    Mode = ASource->Mode;
    MaxDate = ASource->MaxDate;
    MinDate = ASource->MinDate;
    FDisabledDates->Assign(ASource->FDisabledDates.get());
    FEnabledDates->Assign(ASource->FEnabledDates.get());
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[") + LogClassName("TCalendarOptions", this) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void TCalendarOptions::SetDisabledDates(const TDates* AValue)
{
  FDisabledDates->Assign(AValue);
}

void TCalendarOptions::SetEnabledDates(const TDates* AValue)
{
  FEnabledDates->Assign(AValue);
}

// ---- TFormCalendar -------------------------------------------------------------------------------

TFormCalendar::TFormCalendar(QWidget* AParent)
    : TFormCalendarBase(AParent), FOptions(std::make_unique<TCalendarOptions>()), FSelectedDates(std::make_unique<TDates>())
{
  FGridMonths = AddGrid(QStringLiteral("GridMonths"), QStringLiteral("AnimationGridMonths"), 4, 4, 2);
  FGridYears = AddGrid(QStringLiteral("GridYears"), QStringLiteral("AnimationGridYears"), 4, 4, 3);
  FGridDays = AddGrid(QStringLiteral("GridDays"), QStringLiteral("AnimationGridDays"), 7, 7, 1);
  for (TCalendarGrid* grid : FGrids) {
    grid->OnIsPickable = [this, grid](int AColumn, int ARow) {
      try {
        const TCalendarGrid* shown = FView == TView::Days ? FGridDays : FView == TView::Months ? FGridMonths : FGridYears;
        return grid == shown && IsCellPickable(AColumn, ARow);
      } catch (...) {
        LogCurrentException(QStringLiteral("[") + LogClassName("TFormCalendar", nullptr) + QStringLiteral(".GridMouseMove] exception: "));
        return false;
      }
    };
  }
  FGridDays->OnGetCell = [this](int AColumn, int ARow) {
    TCalendarGrid::TCell cell;
    try {
      if (ARow == 0) {
        cell.Text = QString::fromUtf8(FormCalendar::WeekDays[AColumn]);
        cell.IsHeader = true;
        return cell;
      }
      const TDateTime date = CellDate(AColumn, ARow);
      const QDate day = FormCalendar::DayOf(date);
      const QDate shown = FormCalendar::DayOf(FSelectingDate);
      cell.Text = QString::number(day.day());
      const bool isChosen = FOptions->IsMultiSelect ? FSelectedDates->IndexOf(date) >= 0
                                                    : (SelectedDate().Value() >= 1 && FormCalendar::DayOf(SelectedDate()) == day);
      const bool isPickable = IsDayPickable(date);
      if (!isChosen && (day.month() != shown.month() || day.year() != shown.year())) cell.IsMuted = true;
      if (!isPickable) cell.IsMuted = true;
      cell.IsChosen = isChosen && isPickable;
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormCalendar.GridGetCellLayout] exception: "));
    }
    return cell;
  };
  FGridMonths->OnGetCell = [this](int AColumn, int ARow) {
    TCalendarGrid::TCell cell;
    const int month = (4 * ARow + AColumn) % 12;
    cell.Text = ShortMonthName(month);
    if (ARow == 3) {
      cell.IsMuted = true;
      return cell;
    }
    cell.IsChosen = FSelectedDates->IndexOfByMonth(TDateTime::FromDate(QDate(ShownYear(), month + 1, 1))) >= 0;
    return cell;
  };
  FGridYears->OnGetCell = [this](int AColumn, int ARow) {
    return YearCell(ShownYear() - 4 + 4 * ARow + AColumn, FMinYear, FMaxYear, FSelectedDates.get());
  };
  FGridMonths->hide();
  FGridYears->hide();
}

TFormCalendar::~TFormCalendar() = default;

int TFormCalendar::ShownYear() const
{
  return FormCalendar::DayOf(FSelectingDate).year();
}

TDateTime TFormCalendar::SelectedDate() const
{
  return FSelectedDates->Count() > 0 ? FSelectedDates->GetItem(0) : TDateTime(0.0);
}

void TFormCalendar::SetSelectedDate(TDateTime AValue)
{
  FSelectedDates->Clear();
  FSelectedDates->Add(AValue);
}

void TFormCalendar::SetSelectedDates(const TDates* AValue)
{
  FSelectedDates->Assign(AValue);
}

TDateTime TFormCalendar::CellDate(int AColumn, int ARow) const
{
  return TDateTime(FFirstDateInGrid.Value() + 7 * (ARow - 1) + AColumn);
}

bool TFormCalendar::IsDayPickable(TDateTime ADate) const
{
  const int year = FormCalendar::DayOf(ADate).year();
  if (year != ShownYear() && (year < FMinYear || year > FMaxYear)) return false;
  switch (FOptions->Mode) {
    case TCalendarMode::ExceptDisabled: return FOptions->DisabledDates()->IndexOf(ADate) < 0;
    case TCalendarMode::OnlyEnabled: return FOptions->EnabledDates()->IndexOf(ADate) >= 0;
    default: return true;
  }
}

bool TFormCalendar::IsCellPickable(int AColumn, int ARow) const
{
  switch (FView) {
    case TView::Days:
      return ARow >= 1 && FFirstDateInGrid.Value() != 0.0 && IsDayPickable(CellDate(AColumn, ARow));
    case TView::Months:
      return ARow <= 2 && ShownYear() >= FMinYear && ShownYear() <= FMaxYear;
    case TView::Years: {
      const int year = ShownYear() - 4 + 4 * ARow + AColumn;
      return year >= FMinYear && year <= FMaxYear;
    }
  }
  return false;
}

void TFormCalendar::PrepareGrids()
{
  ResetGrids(FGridDays);
  FView = TView::Days;
}

void TFormCalendar::PrepareModal(const TCalendarOptions* AOptions, const TDates* ASelectedDates)
{
  FOptions->Assign(AOptions);
  FMinYear = FormCalendar::DayOf(FOptions->MinDate).year();
  FMaxYear = FormCalendar::DayOf(FOptions->MaxDate).year();
  setWindowTitle(FOptions->Title);
  SetSelectedDates(ASelectedDates);
  PrepareGrids();
  ButtonUnselect()->setVisible(FOptions->IsUnselect);
  ButtonOk()->setEnabled(true);
  FSelectingDate = FSelectedDates->Count() > 0 ? FSelectedDates->GetItem(0) : TDateTime::Now();
  FillDays(FSelectingDate);
}

bool TFormCalendar::StartModal(const TCalendarOptions* AOptions, const TDates* ASelectedDates)
{
  try {
    PrepareModal(AOptions, ASelectedDates);
    return exec() == QDialog::Accepted;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TFormCalendar", nullptr) + QStringLiteral(".StartModal] exception: "));
    return false;
  }
}

bool TFormCalendar::StartModal(const TCalendarOptions* AOptions, TDateTime ASelectedDate)
{
  TCalendarOptions options;
  options.Assign(AOptions);
  options.IsMultiSelect = false;
  TDates dates;
  if (ASelectedDate.Value() >= 1) dates.Add(ASelectedDate);
  return StartModal(&options, &dates);
}

bool TFormCalendar::StartModal(const QString& ATitle, bool AIsUnselectEnable, TDateTime& ADate)
{
  TCalendarOptions options;
  options.IsMultiSelect = false;
  options.IsUnselect = AIsUnselectEnable;
  options.Title = ATitle;
  if (!StartModal(&options, ADate)) return false;
  ADate = SelectedDate();
  return true;
}

bool TFormCalendar::StartModal(const QString& ATitle, TDateTime& ADate)
{
  return StartModal(ATitle, false, ADate);
}

void TFormCalendar::FillDays(TDateTime ADate)
{
  FGridDays->NowColumn = -1;
  FGridDays->NowRow = -1;
  const QDate day = FormCalendar::DayOf(ADate);
  const TDateTime first = SafeEncodeDate(day.year(), day.month(), 1);
  FFirstDateInGrid = TDateTime(first.Value() - (first.ToDate().dayOfWeek() - 1));
  SetHeaderText(QString::fromUtf8(FormCalendar::MonthNames[day.month() - 1]) + QLatin1Char(' ') + QString::number(day.year()));
  const QDate today = TDateTime::Today().ToDate();
  for (int i = 0; i < 42; ++i)
    if (FormCalendar::DayOf(TDateTime(FFirstDateInGrid.Value() + i)) == today) {
      FGridDays->NowColumn = i % 7;
      FGridDays->NowRow = 1 + i / 7;
    }
  FGridDays->update();
}

void TFormCalendar::UpdateOk()
{
  ButtonOk()->setEnabled(FSelectedDates->Count() > 0 || FOptions->IsUnselect);
}

void TFormCalendar::ShowView(TView AView)
{
  auto gridOf = [this](TView AValue) { return AValue == TView::Days ? FGridDays : AValue == TView::Months ? FGridMonths : FGridYears; };
  TCalendarGrid* from = gridOf(FView);
  TCalendarGrid* to = gridOf(AView);
  FView = AView;
  if (AView == TView::Days) FillDays(FSelectingDate);
  if (AView == TView::Months) FillMonthsGrid(FGridMonths, FSelectingDate);
  if (AView == TView::Years) FillYearsGrid(FGridYears, FSelectingDate);
  UpdateOk();
  if (from != to) CrossFade(from, to, AView == TView::Years);
}

void TFormCalendar::HeaderClicked()
{
  if (FView == TView::Days)
    ShowView(TView::Months);
  else if (FView == TView::Months)
    ShowView(TView::Years);
}

void TFormCalendar::PageUp()
{
  const QDate d = FormCalendar::DayOf(FSelectingDate);
  int year = d.year();
  int month = d.month();
  if (year < FMinYear) return;
  switch (FView) {
    case TView::Days:
      if (month == 1) {
        if (year - 1 < FMinYear) return;
        year -= 1;
        month = 12;
      } else {
        month -= 1;
      }
      break;
    case TView::Months: year = std::max(year - 1, FMinYear); break;
    case TView::Years: year = std::max(year - 8, FMinYear); break;
  }
  FSelectingDate = SafeEncodeDate(year, month, d.day());
  ShowView(FView);
}

void TFormCalendar::PageDown()
{
  const QDate d = FormCalendar::DayOf(FSelectingDate);
  int year = d.year();
  int month = d.month();
  if (year > FMaxYear) return;
  switch (FView) {
    case TView::Days:
      if (month == 12) {
        if (year + 1 > FMaxYear) return;
        year += 1;
        month = 1;
      } else {
        month += 1;
      }
      break;
    case TView::Months: year = std::min(year + 1, FMaxYear); break;
    case TView::Years: year = std::min(year + 8, FMaxYear); break;
  }
  FSelectingDate = SafeEncodeDate(year, month, d.day());
  ShowView(FView);
}

void TFormCalendar::GridClicked(TCalendarGrid* AGrid, int AColumn, int ARow)
{
  const TCalendarGrid* shown = FView == TView::Days ? FGridDays : FView == TView::Months ? FGridMonths : FGridYears;
  if (AGrid != shown || !IsCellPickable(AColumn, ARow)) return;
  const QDate d = FormCalendar::DayOf(FSelectingDate);
  if (FView == TView::Days) {
    const TDateTime date = CellDate(AColumn, ARow);
    if (FOptions->IsMultiSelect) {
      const int index = FSelectedDates->IndexOf(date);
      if (index >= 0)
        FSelectedDates->Delete(index);
      else
        FSelectedDates->Add(date);
    } else {
      SetSelectedDate(date);
    }
    FSelectingDate = date;
    FillDays(FSelectingDate);
    UpdateOk();
  } else if (FView == TView::Months) {
    FSelectingDate = SafeEncodeDate(d.year(), 4 * ARow + AColumn + 1, d.day());
    ShowView(TView::Days);
  } else {
    FSelectingDate = SafeEncodeDate(d.year() - 4 + 4 * ARow + AColumn, d.month(), d.day());
    ShowView(TView::Months);
  }
}

void TFormCalendar::GridDoubleClicked(TCalendarGrid* AGrid, int AColumn, int ARow)
{
  if (FView != TView::Days || AGrid != FGridDays || !IsCellPickable(AColumn, ARow)) return;
  if (FOptions->IsMultiSelect) return;
  // The click before it has chosen the day; choosing it again keeps the outcome certain.
  SetSelectedDate(CellDate(AColumn, ARow));
  UpdateOk();
  if (ButtonOk()->isEnabled()) accept();
}

void TFormCalendar::UnselectClicked()
{
  FSelectedDates->Clear();
  accept();
}
