// A strip of small date cards (day above a short month name) with two handles that mark the first
// and the last date of a period. The user drags a handle onto a card; the control reports the
// new date. Arrow buttons scroll the strip when the cards do not fit.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Object.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtWidgets/QFrame>

class QLabel;
class QToolButton;

class TDatesSelector : public QWidget, public TObject
{
  Q_OBJECT
  ERP_CLASS(TDatesSelector)

 public:
  // One date of the strip; its look follows its style name ("datesselectorcardactive" or
  // "datesselectorcardunactive").
  class TDateCard : public QFrame
  {
   public:
    explicit TDateCard(QWidget* AOwner = nullptr);
    ~TDateCard() override;

    TDateTime Date() const { return FDate; }
    // Shows the day and the short month name and takes the width the texts need.
    void SetDate(TDateTime AValue);
    void Active();
    void Unactive();
    bool IsActive() const;
    QLabel* LabelDay() const { return FLabelDay; }
    QLabel* LabelMonth() const { return FLabelMonth; }
    void LayoutChildren();

   protected:
    void resizeEvent(QResizeEvent* AEvent) override;

   private:
    TDateTime FDate;
    QLabel* FLabelDay = nullptr;
    QLabel* FLabelMonth = nullptr;
  };

  explicit TDatesSelector(QWidget* AOwner = nullptr);
  ~TDatesSelector() override;

  Qt::CursorShape CursorDisabled() const { return FCursorDisabled; }
  void SetCursorDisabled(Qt::CursorShape AValue) { FCursorDisabled = AValue; }
  Qt::CursorShape CursorEnabled() const { return FCursorEnabled; }
  void SetCursorEnabled(Qt::CursorShape AValue) { FCursorEnabled = AValue; }
  bool Locked() const { return FLocked; }
  // While locked, Min and Max change without moving the handles and presses start no drag.
  void SetLocked(bool AValue);
  const QList<TDateTime>& Dates() const { return FDates; }
  // The dates in ascending order; Min and Max become the first and the last. Raises no event.
  void SetDates(const QList<TDateTime>& AValue);
  TDateTime Min() const { return FMin; }
  // No date (below 1) means the first date; a start after Max moves Max too. Raises no event.
  void SetMin(TDateTime AValue);
  TDateTime Max() const { return FMax; }
  // No date means the last date; an end before Min moves Min too. Raises no event.
  void SetMax(TDateTime AValue);
  // Rebuilds the cards, so that their widths follow the fonts they have now; the colours come
  // from the theme's style sheet of the window around the strip.
  void ApplyTheme(const QString& ATheme, const QString& ABaseFontName, double ABaseFontSize);

  int CardCount() const { return int(FCards.size()); }
  TDateCard* Card(int AIndex) const;
  int FirstVisibledCardIndex() const { return FFirstVisibledCardIndex; }

 signals:
  // Raised only by a handle drag that changed the value.
  void OnMinChanged(TDateTime AValue);
  void OnMaxChanged(TDateTime AValue);

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void UpdateCards();
  void AddCard(TDateTime ADate);
  void UpdateCard(int AIndex, TDateTime ADate);
  void DeleteCard(int AIndex);
  void ClearCards();
  void UpdateMinMaxPositions();
  int RetrieveMinPosition() const;
  int RetrieveMaxPosition() const;
  int GetCardLeft(int AIndex) const;
  int RetrieveFirstIndexToEnd() const;
  double ToInnerX(double AX) const;
  // The date of the card whose span holds the strip's x; 0 when none does.
  TDateTime DateAtInnerX(double AX) const;
  void DoButtonLeftClick();
  void DoButtonRightClick();
  void DisableControl(QWidget* AControl);
  void EnableControl(QWidget* AControl);
  void Resize();
  void PlaceChildren();
  QString LogName() const;

  Qt::CursorShape FCursorDisabled = Qt::ArrowCursor;
  Qt::CursorShape FCursorEnabled = Qt::ArrowCursor;
  QList<TDateTime> FDates;
  QToolButton* FButtonLeft = nullptr;
  QToolButton* FButtonRight = nullptr;
  QWidget* FContainerOuter = nullptr;
  QFrame* FContainerInner = nullptr;
  QList<TDateCard*> FCards;
  QFrame* FPanelMin = nullptr;
  QFrame* FPanelMax = nullptr;
  bool FLocked = false;
  int FFirstVisibledCardIndex = -1;
  int FStripLeft = 0;  // the strip's left margin: 0 or negative while scrolled
  QPointF FPressedAt;
  TDateTime FMin;
  bool FIsMinMoved = false;
  TDateTime FMax;
  bool FIsMaxMoved = false;
};
