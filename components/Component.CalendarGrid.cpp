#include "components/Component.CalendarGrid.h"

#include "core/Core.ErrorReporting.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

namespace ComponentCalendarGrid {

// The owner's answers are asked from inside Qt's painting and mouse handling; one that fails is
// logged and taken as a plain cell that cannot be picked, and nothing goes on into Qt.
TCalendarGrid::TCell Look(const TCalendarGrid& AGrid, int AColumn, int ARow)
{
  TCalendarGrid::TCell result;
  if (AGrid.OnGetCell) {
    RunHandler(QStringLiteral("[TCalendarGrid.OnGetCell] exception: "), [&] { result = AGrid.OnGetCell(AColumn, ARow); });
  }
  return result;
}

bool IsPickable(const TCalendarGrid& AGrid, int AColumn, int ARow)
{
  bool result = false;
  if (AGrid.OnIsPickable) {
    RunHandler(QStringLiteral("[TCalendarGrid.OnIsPickable] exception: "),
               [&] { result = AGrid.OnIsPickable(AColumn, ARow); });
  }
  return result;
}

}  // namespace ComponentCalendarGrid

TCalendarGrid::TCalendarGrid(int AColumnCount, int ARowCount, QWidget* AParent)
    : QWidget(AParent), FColumnCount(AColumnCount), FRowCount(ARowCount)
{
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
  setCursor(Qt::PointingHandCursor);
}

void TCalendarGrid::SetGridSize(int AColumnCount, int ARowCount)
{
  FColumnCount = std::max(1, AColumnCount);
  FRowCount = std::max(1, ARowCount);
  update();
}

QRect TCalendarGrid::CellRect(int AColumn, int ARow) const
{
  const int w = width() / FColumnCount;
  const int h = height() / FRowCount;
  const int x = AColumn * w;
  const int y = ARow * h;
  const int cw = AColumn == FColumnCount - 1 ? width() - x : w;
  const int ch = ARow == FRowCount - 1 ? height() - y : h;
  return QRect(x, y, cw, ch);
}

bool TCalendarGrid::CellAt(const QPoint& APoint, int& AColumn, int& ARow) const
{
  AColumn = -1;
  ARow = -1;
  if (!rect().contains(APoint)) return false;
  const int w = std::max(1, width() / FColumnCount);
  const int h = std::max(1, height() / FRowCount);
  AColumn = std::min(FColumnCount - 1, APoint.x() / w);
  ARow = std::min(FRowCount - 1, APoint.y() / h);
  return true;
}

void TCalendarGrid::SetOpacity(double AValue)
{
  FOpacity = AValue;
  update();
}

void TCalendarGrid::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(FOpacity);
  painter.fillRect(rect(), FillColor);
  QFont plain = font();
  QFont header = font();
  header.setPointSizeF(font().pointSizeF() * 0.85);
  for (int row = 0; row < FRowCount; ++row)
    for (int column = 0; column < FColumnCount; ++column) {
      const QRect cell = CellRect(column, row);
      const TCell look = ComponentCalendarGrid::Look(*this, column, row);
      const QRectF inner = QRectF(cell).adjusted(2, 2, -2, -2);
      if (look.IsChosen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ChosenColor);
        painter.drawRoundedRect(inner, 6, 6);
      } else if (column == FHoverColumn && row == FHoverRow && ComponentCalendarGrid::IsPickable(*this, column, row)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(HoverColor);
        painter.drawRoundedRect(inner, 6, 6);
      }
      painter.setFont(look.IsHeader ? header : plain);
      painter.setPen(look.IsHeader ? OtherFontColor.darker(130) : look.IsMuted ? OtherFontColor : look.IsChosen ? ChosenFontColor : FontColor);
      painter.drawText(cell, Qt::AlignCenter, look.Text);
      if (column == NowColumn && row == NowRow) {
        // A frame two pixels wide along the inside of the cell's edges.
        QRectF frame = QRectF(cell).adjusted(1, 1, -1, -1);
        if (column == FColumnCount - 1) frame.adjust(0, 0, -1, 0);
        painter.setPen(QPen(NowColor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 6, 6);
      }
    }
}

void TCalendarGrid::mousePressEvent(QMouseEvent* AEvent)
{
  int column = -1;
  int row = -1;
  if (AEvent->button() == Qt::LeftButton && CellAt(AEvent->position().toPoint(), column, row)) emit cellClicked(column, row);
  AEvent->accept();
}

void TCalendarGrid::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
  int column = -1;
  int row = -1;
  if (AEvent->button() == Qt::LeftButton && CellAt(AEvent->position().toPoint(), column, row)) emit cellDoubleClicked(column, row);
  AEvent->accept();
}

void TCalendarGrid::mouseMoveEvent(QMouseEvent* AEvent)
{
  int column = -1;
  int row = -1;
  CellAt(AEvent->position().toPoint(), column, row);
  const bool isPickable = column >= 0 && ComponentCalendarGrid::IsPickable(*this, column, row);
  setCursor(isPickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (column != FHoverColumn || row != FHoverRow) {
    FHoverColumn = column;
    FHoverRow = row;
    update();
  }
}

void TCalendarGrid::leaveEvent(QEvent* AEvent)
{
  QWidget::leaveEvent(AEvent);
  FHoverColumn = -1;
  FHoverRow = -1;
  update();
}

void TCalendarGrid::wheelEvent(QWheelEvent* AEvent)
{
  emit wheelTurned(AEvent->angleDelta().y());
  AEvent->accept();
}
