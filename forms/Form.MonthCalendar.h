// The modal picker of one month or a set of months, with two views of one grid area: the
// twelve months of a year and a page of sixteen years.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Object.h"
#include "forms/Form.CalendarBase.h"

#include <memory>

class TCalendarGrid;
class TMonths;

class TMonthCalendarOptions : public TObject
{
  ERP_CLASS(TMonthCalendarOptions)
 public:
  TMonthCalendarOptions();
  ~TMonthCalendarOptions() override;
  void Clear();
  int Assign(const TMonthCalendarOptions* ASource);

  bool IsMultiSelect = false;
  bool IsUnselect = false;
  // Values above 9970 count as 9970, below 1917 as 1917.
  int MaxYear = 9970;
  int MinYear = 1917;
  const TMonths* MonthsDisabled() const { return FMonthsDisabled.get(); }
  void SetMonthsDisabled(const TMonths* AValue);

 private:
  std::unique_ptr<TMonths> FMonthsDisabled;
};

class TFormMonthCalendar : public TFormCalendarBase
{
  Q_OBJECT

 public:
  explicit TFormMonthCalendar(QWidget* AParent = nullptr);
  ~TFormMonthCalendar() override;

  // One or several months: on OK AMonths receives the choice; without a list nothing is shown.
  bool StartModal(const QString& ATitle, TMonths* AMonths, const TMonthCalendarOptions* AOptions);
  // One month: on OK AMonth receives the chosen month's first day, or 0 when cleared.
  bool StartModal(const QString& ATitle, TDateTime& AMonth, const TMonthCalendarOptions* AOptions);
  // The opening steps without showing the dialog (for embedding and tests).
  void PrepareModal(const QString& ATitle, const TMonths* AMonths, const TMonthCalendarOptions* AOptions);

  const TMonths* SelectedMonths() const { return FSelectedMonths.get(); }
  enum class TView { Months, Years };
  TView View() const { return FView; }
  TDateTime SelectingMonth() const { return FSelectingMonth; }
  int EffectiveMinYear() const;
  int EffectiveMaxYear() const;
  TCalendarGrid* GridMonths() const { return FGridMonths; }
  TCalendarGrid* GridYears() const { return FGridYears; }
  bool IsCellPickable(int AColumn, int ARow) const;

 protected:
  void HeaderClicked() override;
  void PageUp() override;
  void PageDown() override;
  void GridClicked(TCalendarGrid* AGrid, int AColumn, int ARow) override;
  void GridDoubleClicked(TCalendarGrid* AGrid, int AColumn, int ARow) override;
  void UnselectClicked() override;

 private:
  void ShowView(TView AView);
  void UpdateOk();
  int ShownYear() const;

  std::unique_ptr<TMonthCalendarOptions> FOptions;
  std::unique_ptr<TMonths> FSelectedMonths;
  TDateTime FSelectingMonth;
  TView FView = TView::Months;
  TCalendarGrid* FGridMonths = nullptr;
  TCalendarGrid* FGridYears = nullptr;
};
