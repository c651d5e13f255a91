// The frame the date and month pickers share: a modal dialog with a header title that leads to a
// wider view, page buttons, stacked cell grids that cross-fade, and OK, cancel and clear buttons.
#pragma once

#include "components/Component.CalendarGrid.h"
#include "core/Core.DateTime.h"

#include <QtWidgets/QDialog>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QToolButton;
class TDayList;
class TRectangle;

class TFormCalendarBase : public QDialog
{
  Q_OBJECT

 public:
  explicit TFormCalendarBase(QWidget* AParent = nullptr);

  // The look of the caller's theme (light or dark) and fonts.
  void ApplyTheme(const QString& AStyleBook, const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize);

  QLabel* LabelHeaderTitle() const { return FLabelHeaderTitle; }
  QPushButton* ButtonOk() const { return FButtonOk; }
  QPushButton* ButtonCancel() const { return FButtonCancel; }
  QToolButton* ButtonUnselect() const { return FButtonUnselect; }
  QToolButton* ButtonUp() const { return FButtonUp; }
  QToolButton* ButtonDown() const { return FButtonDown; }

 protected:
  TCalendarGrid* AddGrid(const QString& AName, const QString& AAnimationName, int AColumns, int ARows, int ATag);
  // Fades AFrom out and ATo in; the header takes clicks again when ATo has faded in, unless
  // AIsHeaderStaysOff (the widest view).
  void CrossFade(TCalendarGrid* AFrom, TCalendarGrid* ATo, bool AIsHeaderStaysOff);
  void StopFades();
  bool IsHeaderClickable() const { return FIsHeaderClickable; }
  void SetHeaderClickable(bool AValue);
  void SetHeaderText(const QString& AText);
  // The opening state of the grids: the pickers' colours, no "today" cell, no fade running, only
  // AShown visible, the header clickable.
  void ResetGrids(TCalendarGrid* AShown);
  // The twelve months of ADate's year in AGrid (4 x 4, the last row unused), "today" framed.
  void FillMonthsGrid(TCalendarGrid* AGrid, TDateTime ADate);
  // Sixteen years from four before ADate's year in AGrid (4 x 4), "today" framed.
  void FillYearsGrid(TCalendarGrid* AGrid, TDateTime ADate);
  // A cell of the years page: muted outside AMinYear .. AMaxYear, else chosen when AChosen has an
  // item in that year.
  static TCalendarGrid::TCell YearCell(int AYear, int AMinYear, int AMaxYear, const TDayList* AChosen);
  // The short name of a month, 0 for January: "янв".
  static QString ShortMonthName(int AMonth);

  virtual void HeaderClicked() = 0;
  virtual void PageUp() = 0;
  virtual void PageDown() = 0;
  virtual void GridClicked(TCalendarGrid* AGrid, int AColumn, int ARow) = 0;
  virtual void GridDoubleClicked(TCalendarGrid* AGrid, int AColumn, int ARow) = 0;
  virtual void UnselectClicked() = 0;

  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

  QList<TCalendarGrid*> FGrids;

 private:
  TRectangle* FRectangleBackground = nullptr;
  QWidget* FLayoutGrids = nullptr;
  QLabel* FLabelHeaderTitle = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
  QToolButton* FButtonUnselect = nullptr;
  QToolButton* FButtonUp = nullptr;
  QToolButton* FButtonDown = nullptr;
  QList<QPropertyAnimation*> FAnimations;
  bool FIsHeaderClickable = true;
};
