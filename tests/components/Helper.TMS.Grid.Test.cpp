#include "components/Helper.TMS.Grid.h"

#include <gtest/gtest.h>

namespace {

TEST(HelperTmsGrid, TokensSwitchTheWheel)
{
  TTMSFNCGrid grid;
  EXPECT_FALSE(grid.IsWheelHandled(120));
  EXPECT_FALSE(grid.IsWheelHandled(-120));
  grid.DisableMouseWheel();
  grid.DisableMouseWheel();
  EXPECT_EQ(grid.TagString(), QStringLiteral("#mouse_wheel:off#"));
  grid.SetTagString(QStringLiteral("size #mouse_wheel:smart# wide"));
  grid.DisableMouseWheel();
  EXPECT_EQ(grid.TagString(), QStringLiteral("size #mouse_wheel:off# wide"));
  grid.SetTagString(QStringLiteral("#mouse_wheel:on#"));
  EXPECT_TRUE(grid.IsWheelHandled(0));
}

TEST(HelperTmsGrid, SmartModeStopsAtTheEdges)
{
  TTMSFNCGrid grid;
  grid.setRowCount(6);
  grid.setColumnCount(2);
  grid.SetFixedRows(1);
  grid.SetTagString(QStringLiteral("#mouse_wheel:smart#"));
  grid.setCurrentCell(1, 0);
  EXPECT_FALSE(grid.IsWheelHandled(120)) << "at the first data row a turn up goes on";
  EXPECT_TRUE(grid.IsWheelHandled(-120));
  grid.setCurrentCell(4, 0);
  EXPECT_TRUE(grid.IsWheelHandled(-120)) << "the second-to-last row still scrolls";
  grid.setCurrentCell(5, 0);
  EXPECT_FALSE(grid.IsWheelHandled(-120));
  EXPECT_FALSE(grid.IsWheelHandled(0));
}

} // namespace
