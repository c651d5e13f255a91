// The header panel's stacking: where its children sit with and without margins of their own.
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"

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

}  // namespace
