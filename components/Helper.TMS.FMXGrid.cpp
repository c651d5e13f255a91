#include "components/Helper.TMS.FMXGrid.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <algorithm>
#include <cmath>

namespace HelperTmsFmxGrid {
const QString WheelOn = QStringLiteral("#mouse_wheel:on#");
const QString WheelSmart = QStringLiteral("#mouse_wheel:smart#");
const QString WheelOff = QStringLiteral("#mouse_wheel:off#");
}  // namespace HelperTmsFmxGrid

TTMSFMXGrid::TTMSFMXGrid(QWidget* AParent) : TGridView(AParent) {}

void TTMSFMXGrid::SetWheelToken(const QString& AToken)
{
  for (const QString& token : {HelperTmsFmxGrid::WheelOn, HelperTmsFmxGrid::WheelSmart, HelperTmsFmxGrid::WheelOff})
    if (token != AToken && FTagString.contains(token)) {
      FTagString.replace(token, AToken);
      return;
    }
  if (!FTagString.contains(AToken)) FTagString += AToken;
}

void TTMSFMXGrid::DisableMouseWheel()
{
  SetWheelToken(HelperTmsFmxGrid::WheelOff);
}

void TTMSFMXGrid::EnableMouseWheel()
{
  SetWheelToken(HelperTmsFmxGrid::WheelOn);
}

void TTMSFMXGrid::SmartMouseWheel()
{
  SetWheelToken(HelperTmsFmxGrid::WheelSmart);
}

bool TTMSFMXGrid::IsWheelHandled(int ADelta) const
{
  if (FTagString.contains(HelperTmsFmxGrid::WheelOn)) return true;
  if (!FTagString.contains(HelperTmsFmxGrid::WheelSmart) || ADelta == 0) return false;
  int first = Row();
  int last = Row();
  const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
  for (const QModelIndex& at : rows) {
    first = std::min(first < 0 ? at.row() + FixedRows() : first, at.row() + FixedRows());
    last = std::max(last, at.row() + FixedRows());
  }
  return ADelta > 0 ? first >= FixedRows() + 1 : (last >= 0 && last <= RowCount() - 2);
}

void TTMSFMXGrid::wheelEvent(QWheelEvent* AEvent)
{
  const int delta = AEvent->angleDelta().y();
  if (!IsWheelHandled(delta)) {
    // Not taken: the turn goes on to the scrolling card or screen around the grid.
    AEvent->ignore();
    return;
  }
  if (AEvent->angleDelta().x() != 0 && delta == 0) {
    TGridView::wheelEvent(AEvent);
    return;
  }
  // One row per notch.
  const int notches = int(std::lround(delta / 120.0));
  const int steps = notches != 0 ? notches : (delta > 0 ? 1 : -1);
  verticalScrollBar()->setValue(verticalScrollBar()->value() - steps * DefaultRowHeight());
  AEvent->accept();
}
