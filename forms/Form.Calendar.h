// The modal picker of one date or a set of dates, with three views of one grid area: the days
// of a month, the months of a year and sixteen years.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Object.h"
#include "forms/Form.CalendarBase.h"

#include <memory>

class TCalendarGrid;
class TDates;

enum class TCalendarMode { Any, ExceptDisabled, OnlyEnabled };

class TCalendarOptions : public TObject
{
  ERP_CLASS(TCalendarOptions)
 public:
  TCalendarOptions();
  ~TCalendarOptions() override;
  void Clear();
  // 0; -2 out of memory; -1 failure (the options are then cleared).
  int Assign(const TCalendarOptions* ASource);

  bool IsMultiSelect = false;
  bool IsUnselect = true;
  QString Title;
  TCalendarMode Mode = TCalendarMode::Any;
  // Only their years limit the user.
  TDateTime MaxDate;
  TDateTime MinDate;
  const TDates* DisabledDates() const { return FDisabledDates.get(); }
  const TDates* EnabledDates() const { return FEnabledDates.get(); }
  // Copy the list in (nullptr empties it).
  void SetDisabledDates(const TDates* AValue);
  void SetEnabledDates(const TDates* AValue);

 private:
  std::unique_ptr<TDates> FDisabledDates;
  std::unique_ptr<TDates> FEnabledDates;
};

class TFormCalendar : public TFormCalendarBase
{
  Q_OBJECT

 public:
  explicit TFormCalendar(QWidget* AParent = nullptr);
  ~TFormCalendar() override;

  // True when the dialog closed with OK; the caller then reads SelectedDates or SelectedDate.
  bool StartModal(const TCalendarOptions* AOptions, const TDates* ASelectedDates);
  bool StartModal(const TCalendarOptions* AOptions, TDateTime ASelectedDate);
  // One date; on OK ADate receives the choice (0 when cleared), else stays.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, TDateTime& ADate);
  bool StartModal(const QString& ATitle, TDateTime& ADate);
  // The opening steps of StartModal without showing the dialog (for embedding and tests).
  void PrepareModal(const TCalendarOptions* AOptions, const TDates* ASelectedDates);

  TDateTime SelectedDate() const;
  void SetSelectedDate(TDateTime AValue);
  const TDates* SelectedDates() const { return FSelectedDates.get(); }
  void SetSelectedDates(const TDates* AValue);
  const TCalendarOptions* Options() const { return FOptions.get(); }

  enum class TView { Days, Months, Years };
  TView View() const { return FView; }
  TDateTime SelectingDate() const { return FSelectingDate; }
  TDateTime FirstDateInGrid() const { return FFirstDateInGrid; }
  int MinYear() const { return FMinYear; }
  int MaxYear() const { return FMaxYear; }
  TCalendarGrid* GridDays() const { return FGridDays; }
  TCalendarGrid* GridMonths() const { return FGridMonths; }
  TCalendarGrid* GridYears() const { return FGridYears; }
  // Whether the cell of the shown view may be picked.
  bool IsCellPickable(int AColumn, int ARow) const;

 protected:
  void HeaderClicked() override;
  void PageUp() override;
  void PageDown() override;
  void GridClicked(TCalendarGrid* AGrid, int AColumn, int ARow) override;
  void GridDoubleClicked(TCalendarGrid* AGrid, int AColumn, int ARow) override;
  void UnselectClicked() override;

 private:
  void PrepareGrids();
  void FillDays(TDateTime ADate);
  void ShowView(TView AView);
  void UpdateOk();
  TDateTime CellDate(int AColumn, int ARow) const;
  bool IsDayPickable(TDateTime ADate) const;
  int ShownYear() const;

  std::unique_ptr<TCalendarOptions> FOptions;
  std::unique_ptr<TDates> FSelectedDates;
  TDateTime FSelectingDate;
  TDateTime FFirstDateInGrid;
  int FMinYear = 1917;
  int FMaxYear = 9970;
  TView FView = TView::Days;
  TCalendarGrid* FGridMonths = nullptr;
  TCalendarGrid* FGridYears = nullptr;
  TCalendarGrid* FGridDays = nullptr;
};
