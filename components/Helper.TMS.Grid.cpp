#include "components/Helper.TMS.Grid.h"

#include <QtGui/QWheelEvent>
#include <algorithm>

namespace HelperTmsGrid {
const QString On = QStringLiteral("#mouse_wheel:on#");
const QString Smart = QStringLiteral("#mouse_wheel:smart#");
const QString Off = QStringLiteral("#mouse_wheel:off#");
} // namespace HelperTmsGrid

TTMSFNCGrid::TTMSFNCGrid(QWidget* AParent) : QTableWidget(AParent) {}

void TTMSFNCGrid::DisableMouseWheel()
{
  if (FTagString.contains(HelperTmsGrid::On))
    FTagString.replace(HelperTmsGrid::On, HelperTmsGrid::Off);
  else if (FTagString.contains(HelperTmsGrid::Smart))
    FTagString.replace(HelperTmsGrid::Smart, HelperTmsGrid::Off);
  else if (!FTagString.contains(HelperTmsGrid::Off))
    FTagString += HelperTmsGrid::Off;
}

bool TTMSFNCGrid::IsWheelHandled(int ADelta) const
{
  if (FTagString.contains(HelperTmsGrid::On)) return true;
  if (!FTagString.contains(HelperTmsGrid::Smart) || ADelta == 0) return false;
  int startRow = currentRow();
  int endRow = currentRow();
  const auto ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    startRow = ranges.first().topRow();
    endRow = ranges.first().bottomRow();
    for (const auto& range : ranges) {
      startRow = std::min(startRow, range.topRow());
      endRow = std::max(endRow, range.bottomRow());
    }
  }
  return ADelta > 0 ? startRow >= FFixedRows + 1 : endRow <= rowCount() - 2;
}

void TTMSFNCGrid::wheelEvent(QWheelEvent* AEvent)
{
  if (IsWheelHandled(AEvent->angleDelta().y())) {
    QTableWidget::wheelEvent(AEvent);
    return;
  }
  // Not handled: the turn goes on to the controls around the grid.
  AEvent->ignore();
}
