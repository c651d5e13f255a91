// The cell grid of the date and month pickers: equal cells (the last column and row take the
// remainder), per-cell text, chosen fill and muted text, a frame around "today's" cell, clicks,
// double clicks, the wheel, and the hand cursor over cells that may be picked. It fades by its
// "opacity" property.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class TCalendarGrid : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)

 public:
  struct TCell
  {
    QString Text;
    bool IsChosen = false;  // drawn with the chosen fill
    bool IsMuted = false;   // drawn with the other-text colour
    bool IsHeader = false;  // weekday header: plain, smaller text
  };

  TCalendarGrid(int AColumnCount, int ARowCount, QWidget* AParent = nullptr);

  int ColumnCount() const { return FColumnCount; }
  int RowCount() const { return FRowCount; }
  void SetGridSize(int AColumnCount, int ARowCount);
  // The rectangle of a cell: width / columns each, the last column (and row) takes the rest.
  QRect CellRect(int AColumn, int ARow) const;
  // The cell under a point; false outside the grid.
  bool CellAt(const QPoint& APoint, int& AColumn, int& ARow) const;

  std::function<TCell(int AColumn, int ARow)> OnGetCell;
  std::function<bool(int AColumn, int ARow)> OnIsPickable;

  int NowColumn = -1;
  int NowRow = -1;
  QColor NowColor = QColor::fromRgba(0xFF008000);
  QColor ChosenColor = QColor::fromRgba(0xFFCFE9F7);
  QColor OtherFontColor = QColor::fromRgba(0xFFC0C0C0);
  QColor FillColor = Qt::white;
  QColor LineColor = QColor::fromRgba(0xFFE8E8E8);
  QColor FontColor = QColor::fromRgba(0xFF334D6E);
  QColor ChosenFontColor = QColor::fromRgba(0xFF192A3E);
  QColor HoverColor = QColor::fromRgba(0x1A279CD9);

  double Opacity() const { return FOpacity; }
  void SetOpacity(double AValue);

 signals:
  void cellClicked(int AColumn, int ARow);
  void cellDoubleClicked(int AColumn, int ARow);
  void wheelTurned(int ADelta);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;

 private:
  int FColumnCount;
  int FRowCount;
  double FOpacity = 1.0;
  int FHoverColumn = -1;
  int FHoverRow = -1;
};
