// The header panel's stacking: where its children sit with and without margins of their own.
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

// A caption, a filter edit and a mark that name no margins keep the header's own inset from the
// section's edges; a child that names its margins, even zero ones, takes exactly those.
TEST(GridHeaderPanel, ChildrenWithoutMarginsKeepTheHeadersInsetAndOwnMarginsWin)
{
  TGridHeaderPanel panel;
  panel.resize(200, 70);
  auto* caption = new QLabel(QStringLiteral("Название"), &panel);
  TGridHeaderPanel::SetStackAlign(caption, TGridHeaderPanel::StackTop);
  auto* edit = new QLineEdit(&panel);
  edit->setFixedHeight(26);
  TGridHeaderPanel::SetStackAlign(edit, TGridHeaderPanel::StackBottom);
  auto* mark = new QLabel(&panel);
  mark->resize(12, 12);
  TGridHeaderPanel::SetStackAlign(mark, TGridHeaderPanel::StackTopRight);
  auto* flush = new QLabel(QStringLiteral("Flush"), &panel);
  TStyleBook::SetMargins(flush, QMargins(0, 0, 0, 0));
  TGridHeaderPanel::SetStackAlign(flush, TGridHeaderPanel::StackTop);
  TGridHeaderPanel::SetStackY(flush, 1);
  panel.Relayout();

  const QMargins inset = TGridHeaderPanel::DefaultChildMargins;
  ASSERT_GT(inset.left(), 0);
  EXPECT_EQ(caption->geometry(), QRect(inset.left(), inset.top(), 200 - inset.left() - inset.right(), caption->sizeHint().height()));
  EXPECT_EQ(edit->geometry(), QRect(inset.left(), 70 - inset.bottom() - 26, 200 - inset.left() - inset.right(), 26));
  EXPECT_EQ(mark->pos(), QPoint(200 - 12 - inset.right(), inset.top()));
  EXPECT_EQ(flush->x(), 0);
  EXPECT_EQ(flush->width(), 200);
  EXPECT_EQ(flush->y(), caption->geometry().bottom() + 1 + inset.bottom());
}

// A filled panel placed on a header section shows its own Window colour (a screen's themed header
// fill), not the header viewport's light button colour.
TEST(GridHeaderPanel, AFilledPanelOnAHeaderSectionShowsItsWindowColour)
{
  TTMSFMXGrid grid;
  grid.SetFixedRows(1);
  grid.SetColumnCount(2);
  grid.SetRowCount(3);
  auto* panel = new TGridHeaderPanel();
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(0x38, 0x3B, 0x4A));
  panel->setPalette(palette);
  grid.SetHeaderControl(0, panel);
  grid.resize(400, 200);
  grid.show();
  QCoreApplication::processEvents();
  ASSERT_GT(panel->width(), 0);
  const QImage picture = panel->grab().toImage();
  grid.hide();
  EXPECT_EQ(picture.pixelColor(panel->width() / 2, panel->height() / 2), QColor(0x38, 0x3B, 0x4A));
}

}  // namespace
