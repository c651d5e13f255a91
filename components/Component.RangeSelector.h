// A rounded bar for choosing a whole-number range inside fixed bounds: a coloured band between
// the chosen minimum and maximum, the two numbers beside the band (or inside it when there is no
// room). Either edge of the band, or the band as a whole, is dragged with the mouse.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QLabel;

class TRangeSelector : public QWidget, public TObject
{
  Q_OBJECT
  ERP_CLASS(TRangeSelector)

 public:
  explicit TRangeSelector(QWidget* AOwner = nullptr);
  ~TRangeSelector() override;

  bool Locked() const { return FLocked; }
  // While locked, presses start no drag and the setters do not lay the control out.
  void SetLocked(bool AValue);
  int DiffRestriction() const { return FDiffRestriction; }
  // The smallest Max - Min a drag leaves; at least 1.
  void SetDiffRestriction(int AValue);
  int MinRestriction() const { return FMinRestriction; }
  // The lower bound; a smaller Min is raised to it.
  void SetMinRestriction(int AValue);
  int Min() const { return FMin; }
  // Stored as given (not checked against the bounds or Max); raises no event.
  void SetMin(int AValue);
  int MaxRestriction() const { return FMaxRestriction; }
  // The upper bound; a larger Max is lowered to it.
  void SetMaxRestriction(int AValue);
  int Max() const { return FMax; }
  // Stored as given; raises no event.
  void SetMax(int AValue);
  // The colours of the theme ("dark" regardless of case, else light); the font is not used.
  void ApplyTheme(const QString& ATheme, const QString& ABaseFontName, double ABaseFontSize);

  QColor Fill() const { return FFill; }
  QColor Stroke() const { return FStroke; }
  QColor SelectorFill() const { return FSelectorFill; }

 signals:
  // Raised only by drags; dragging the whole band raises OnMinChanged alone.
  void OnMinChanged(int AValue);
  void OnMaxChanged(int AValue);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void UpdatePositions();
  void UpdateLabels();
  bool IsNearMin(double AX) const;
  bool IsNearMax(double AX) const;
  bool IsInside(double AX) const;
  // Width of one value on the mouse's scale (the whole width over the range + 1).
  double ValueWidth() const;
  int ValueAt(double AX) const;
  void MoveMin(int AValue);
  void MoveMax(int AValue);
  void MoveMinMax(int AValue);
  void ClearDrag();

  bool FLocked = false;
  QPointF FPressedAt;
  int FPressedValue = 0;
  int FPressedMin = 0;
  bool FIsDragStarted = false;  // the mouse has left the value it was pressed on
  int FDiffRestriction = 0;
  int FMinRestriction = 0;
  int FMin = 0;
  bool FIsMinMoved = false;
  int FMaxRestriction = 100;
  int FMax = 100;
  bool FIsMaxMoved = false;
  bool FIsMinMaxMoved = false;
  QWidget* FRectangleSelector = nullptr;
  QLabel* FLabelMinInner = nullptr;
  QLabel* FLabelMinOuter = nullptr;
  QLabel* FLabelMaxInner = nullptr;
  QLabel* FLabelMaxOuter = nullptr;
  QColor FFill;
  QColor FStroke;
  QColor FSelectorFill;
};
