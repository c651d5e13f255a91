#include "forms/Form.MonthCalendar.h"

#include "components/Component.CalendarGrid.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Month.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

// ---- TMonthCalendarOptions -----------------------------------------------------------------------

TMonthCalendarOptions::TMonthCalendarOptions() : FMonthsDisabled(std::make_unique<TMonths>())
{
  Clear();
}

TMonthCalendarOptions::~TMonthCalendarOptions() = default;

void TMonthCalendarOptions::Clear()
{
  IsMultiSelect = false;
  IsUnselect = false;
  MaxYear = 9970;
  MinYear = 1917;
  FMonthsDisabled->Clear();
}

int TMonthCalendarOptions::Assign(const TMonthCalendarOptions* ASource)
{
  try {
    Clear();
    if (!ASource) return 0;
    IsMultiSelect = ASource->IsMultiSelect;
    IsUnselect = ASource->IsUnselect;
    MaxYear = ASource->MaxYear;
    MinYear = ASource->MinYear;
    FMonthsDisabled->Assign(ASource->FMonthsDisabled.get());
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[") + LogClassName("TMonthCalendarOptions", this) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void TMonthCalendarOptions::SetMonthsDisabled(const TMonths* AValue)
{
  FMonthsDisabled->Assign(AValue);
}

// ---- TFormMonthCalendar --------------------------------------------------------------------------

TFormMonthCalendar::TFormMonthCalendar(QWidget* AParent)
    : TFormCalendarBase(AParent), FOptions(std::make_unique<TMonthCalendarOptions>()), FSelectedMonths(std::make_unique<TMonths>())
{
  SetHeaderText(QStringLiteral("<месяц>"));
  FGridMonths = AddGrid(QStringLiteral("GridMonths"), QStringLiteral("AnimationGridMonths"), 4, 4, 1);
  FGridYears = AddGrid(QStringLiteral("GridYears"), QStringLiteral("AnimationGridYears"), 4, 4, 2);
  FGridYears->hide();
  for (TCalendarGrid* grid : FGrids)
    grid->OnIsPickable = [this, grid](int AColumn, int ARow) {
      try {
        return grid == (FView == TView::Months ? FGridMonths : FGridYears) && IsCellPickable(AColumn, ARow);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TFormMonthCalendar.GridMouseMove] exception: "));
        return false;
      }
    };
  FGridMonths->OnGetCell = [this](int AColumn, int ARow) {
    TCalendarGrid::TCell cell;
    try {
      if (ARow == 3) {
        cell.IsMuted = true;
        return cell;
      }
      const int month = 4 * ARow + AColumn + 1;
      cell.Text = ShortMonthName(month - 1);
      const TDateTime date = TDateTime::FromDate(QDate(ShownYear(), month, 1));
      if (FOptions->MonthsDisabled()->IndexOf(date) >= 0)
        cell.IsMuted = true;
      else
        cell.IsChosen = FSelectedMonths->IndexOf(date) >= 0;
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMonthCalendar.GridGetCellLayout] exception: "));
    }
    return cell;
  };
  FGridYears->OnGetCell = [this](int AColumn, int ARow) {
    return YearCell(ShownYear() - 4 + 4 * ARow + AColumn, EffectiveMinYear(), EffectiveMaxYear(), FSelectedMonths.get());
  };
}

TFormMonthCalendar::~TFormMonthCalendar() = default;

int TFormMonthCalendar::EffectiveMinYear() const
{
  return std::max(FOptions->MinYear, 1917);
}

int TFormMonthCalendar::EffectiveMaxYear() const
{
  return std::min(FOptions->MaxYear, 9970);
}

int TFormMonthCalendar::ShownYear() const
{
  return FSelectingMonth.ToDate().year();
}

bool TFormMonthCalendar::IsCellPickable(int AColumn, int ARow) const
{
  if (FView == TView::Months)
    return ARow <= 2 && FOptions->MonthsDisabled()->IndexOf(TDateTime::FromDate(QDate(ShownYear(), 4 * ARow + AColumn + 1, 1))) < 0;
  const int year = ShownYear() - 4 + 4 * ARow + AColumn;
  return year >= EffectiveMinYear() && year <= EffectiveMaxYear();
}

void TFormMonthCalendar::PrepareModal(const QString& ATitle, const TMonths* AMonths, const TMonthCalendarOptions* AOptions)
{
  setWindowTitle(ATitle);
  ResetGrids(FGridMonths);
  FView = TView::Months;
  FOptions->Assign(AOptions);
  FSelectedMonths->Assign(AMonths);
  FSelectingMonth = (FSelectedMonths->Count() > 0 && FSelectedMonths->GetItem(0).Value() >= 1) ? FSelectedMonths->GetItem(0) : TDateTime::Now();
  FillMonthsGrid(FGridMonths, FSelectingMonth);
  ButtonUnselect()->setVisible(FOptions->IsUnselect);
  ButtonOk()->setEnabled(true);
}

bool TFormMonthCalendar::StartModal(const QString& ATitle, TMonths* AMonths, const TMonthCalendarOptions* AOptions)
{
  try {
    if (!AMonths) return false;
    PrepareModal(ATitle, AMonths, AOptions);
    if (exec() != QDialog::Accepted) return false;
    AMonths->Assign(FSelectedMonths.get());
    return true;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TFormMonthCalendar", nullptr) + QStringLiteral(".StartModal.1] exception: "));
    return false;
  }
}

bool TFormMonthCalendar::StartModal(const QString& ATitle, TDateTime& AMonth, const TMonthCalendarOptions* AOptions)
{
  try {
    TMonthCalendarOptions options;
    options.Assign(AOptions);
    options.IsMultiSelect = false;
    TMonths months;
    if (AMonth.Value() >= 1) months.Add(AMonth);
    if (!StartModal(ATitle, &months, &options)) return false;
    AMonth = months.Count() > 0 ? months.GetItem(0) : TDateTime(0.0);
    return true;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TFormMonthCalendar", nullptr) + QStringLiteral(".StartModal.2] exception: "));
    return false;
  }
}

void TFormMonthCalendar::UpdateOk()
{
  ButtonOk()->setEnabled(FSelectedMonths->Count() > 0 || FOptions->IsUnselect);
}

void TFormMonthCalendar::ShowView(TView AView)
{
  TCalendarGrid* from = FView == TView::Months ? FGridMonths : FGridYears;
  TCalendarGrid* to = AView == TView::Months ? FGridMonths : FGridYears;
  FView = AView;
  if (AView == TView::Months)
    FillMonthsGrid(FGridMonths, FSelectingMonth);
  else
    FillYearsGrid(FGridYears, FSelectingMonth);
  UpdateOk();
  if (from != to) CrossFade(from, to, AView == TView::Years);
}

void TFormMonthCalendar::HeaderClicked()
{
  if (FView == TView::Months) ShowView(TView::Years);
}

void TFormMonthCalendar::PageUp()
{
  const QDate d = FSelectingMonth.ToDate();
  if (d.year() <= EffectiveMinYear()) return;
  FSelectingMonth = SafeEncodeDate(d.year() - (FView == TView::Months ? 1 : 8), d.month(), d.day());
  ShowView(FView);
}

void TFormMonthCalendar::PageDown()
{
  const QDate d = FSelectingMonth.ToDate();
  if (d.year() >= EffectiveMaxYear()) return;
  FSelectingMonth = SafeEncodeDate(d.year() + (FView == TView::Months ? 1 : 8), d.month(), d.day());
  ShowView(FView);
}

void TFormMonthCalendar::GridClicked(TCalendarGrid* AGrid, int AColumn, int ARow)
{
  if (AGrid != (FView == TView::Months ? FGridMonths : FGridYears) || !IsCellPickable(AColumn, ARow)) return;
  const QDate d = FSelectingMonth.ToDate();
  if (FView == TView::Months) {
    const int month = 4 * ARow + AColumn + 1;
    FSelectingMonth = SafeEncodeDate(d.year(), month, 1);
    if (d.year() < EffectiveMinYear() || d.year() > EffectiveMaxYear()) return;
    if (FOptions->MonthsDisabled()->IndexOf(FSelectingMonth) >= 0) return;
    if (FOptions->IsMultiSelect) {
      const int index = FSelectedMonths->IndexOf(FSelectingMonth);
      if (index >= 0)
        FSelectedMonths->Delete(index);
      else
        FSelectedMonths->Add(FSelectingMonth);
    } else {
      FSelectedMonths->Clear();
      FSelectedMonths->Add(FSelectingMonth);
    }
    UpdateOk();
    FGridMonths->update();
  } else {
    const int year = d.year() + 4 * ARow + AColumn - 4;
    if (year < EffectiveMinYear() || year > EffectiveMaxYear()) return;
    FSelectingMonth = SafeEncodeDate(year, d.month(), d.day());
    ShowView(TView::Months);
  }
}

void TFormMonthCalendar::GridDoubleClicked(TCalendarGrid* AGrid, int AColumn, int ARow)
{
  if (FView != TView::Months || AGrid != FGridMonths || !IsCellPickable(AColumn, ARow)) return;
  if (FOptions->IsMultiSelect) return;
  const QDate d = FSelectingMonth.ToDate();
  if (d.year() < EffectiveMinYear() || d.year() > EffectiveMaxYear()) return;
  // The click before it has chosen the month; choosing it again keeps the outcome certain.
  FSelectingMonth = SafeEncodeDate(d.year(), 4 * ARow + AColumn + 1, 1);
  FSelectedMonths->Clear();
  FSelectedMonths->Add(FSelectingMonth);
  UpdateOk();
  if (ButtonOk()->isEnabled()) accept();
}

void TFormMonthCalendar::UnselectClicked()
{
  FSelectedMonths->Clear();
  accept();
}
