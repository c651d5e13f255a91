#include "components/Component.CalendarGrid.h"

#include "components/Component.TestSupport.h"
#include "core/Core.Object.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using ComponentTestSupport::TLogCapture;

// The owner's answers are asked while Qt paints the grid and moves the mouse over it; one that
// raises is logged, the cell is drawn plain and cannot be picked, and Qt never sees the exception.
TEST(CalendarGrid, AnOwnersAnswerThatRaisesIsLoggedAndTakenAsAPlainCell)
{
  TCalendarGrid grid(7, 6);
  grid.resize(280, 240);
  ComponentTestSupport::ShowAt(grid, 280, 240);
  int asked = 0;
  grid.OnGetCell = [&](int AColumn, int ARow) -> TCalendarGrid::TCell {
    ++asked;
    if (AColumn == 3 && ARow == 2) throw EConvertError(QStringLiteral("no such day"));
    return {QString::number(ARow * 7 + AColumn), false, false, false};
  };
  grid.OnIsPickable = [](int, int) -> bool { throw EConvertError(QStringLiteral("no such day")); };

  TLogCapture log;
  (void)grid.grab();
  EXPECT_EQ(asked, 7 * 6);
  EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("[TCalendarGrid.OnGetCell] exception: EConvertError, detail: no such day")});

  TLogCapture moveLog;
  QTest::mouseMove(&grid, grid.CellRect(1, 1).center());
  QMouseEvent move(QEvent::MouseMove, QPointF(grid.CellRect(1, 1).center()),
                   QPointF(grid.mapToGlobal(grid.CellRect(1, 1).center())), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&grid, &move);
  EXPECT_EQ(grid.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(moveLog.Lines().isEmpty());
  for (const QString& line : moveLog.Lines())
    EXPECT_EQ(line, QStringLiteral("[TCalendarGrid.OnIsPickable] exception: EConvertError, detail: no such day"));
}

}  // namespace
