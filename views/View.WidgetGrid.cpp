#include "views/View.WidgetGrid.h"

#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>

namespace ViewWidgetGridView {
constexpr int RowHeight = 30;
constexpr int TitlePadding = 6;  // as the cells' text
constexpr int MarkSize = 12;
}  // namespace ViewWidgetGridView

TWidgetGridView::TWidgetGridView(QWidget* AParent) : TTMSFMXGrid(AParent)
{
  SmartMouseWheel();
  SetFixedRows(1);
  SetDefaultRowHeight(ViewWidgetGridView::RowHeight);
  SetHeaderHeight(ViewWidgetGridView::RowHeight);
  Header()->SetIsHeightResizable(false);
  Header()->viewport()->setMouseTracking(true);
  setFrameShape(QFrame::NoFrame);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::NoFocus);
  OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) {
    const auto look = FLooks.constFind(Key(ACol, ARow));
    if (look == FLooks.cend()) return;
    if (look->Font.isValid()) ALayout.FontColor = look->Font;
    ALayout.IsBold = look->IsBold;
  };
}

void TWidgetGridView::SetHeaderTitle(int ACol, const QString& AText, Qt::Alignment AAlign)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  SetHeaderText(ACol, AText);
  auto* title = qobject_cast<QLabel*>(HeaderControl(ACol));
  if (!title) {
    title = new QLabel();
    title->setObjectName(QStringLiteral("LabelColumn%1").arg(ACol));
    // The header's viewport takes the mouse: clicks and the cursor go through the widget's cells.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    title->setContentsMargins(ViewWidgetGridView::TitlePadding, 0, ViewWidgetGridView::TitlePadding, 0);
    ApplyHeaderLook(title);
    SetHeaderControl(ACol, title);
  }
  title->setText(AText);
  title->setAlignment((AAlign & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

void TWidgetGridView::SetColumnWidths(int ACol, double AValue)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  while (FColumnWidths.size() < ColumnCount()) FColumnWidths.append(columnWidth(int(FColumnWidths.size())));
  FColumnWidths[ACol] = std::max(0, int(std::lround(AValue)));
  FitColumns();
}

double TWidgetGridView::ColumnWidths(int ACol) const
{
  if (ACol >= 0 && ACol < FColumnWidths.size() && ACol < ColumnCount()) return FColumnWidths.at(ACol);
  return TTMSFMXGrid::ColumnWidths(ACol);
}

void TWidgetGridView::resizeEvent(QResizeEvent* AEvent)
{
  TTMSFMXGrid::resizeEvent(AEvent);
  FitColumns();
}

void TWidgetGridView::showEvent(QShowEvent* AEvent)
{
  TTMSFMXGrid::showEvent(AEvent);
  FitColumns();
}

void TWidgetGridView::FitColumns()
{
  const int count = std::min(int(FColumnWidths.size()), ColumnCount());
  int total = 0;
  for (int c = 0; c < count; ++c)
    if (!isColumnHidden(c)) total += FColumnWidths.at(c);
  // A grid that is not on display has no width of its own yet: its columns keep theirs.
  const int room = isVisible() ? viewport()->width() : total;
  // Narrowed in proportion; the rounding goes to the last shown column.
  int given = 0;
  int last = -1;
  for (int c = 0; c < count; ++c) {
    if (isColumnHidden(c)) continue;
    const int width = (total > room && total > 0) ? int(qint64(FColumnWidths.at(c)) * room / total) : FColumnWidths.at(c);
    TTMSFMXGrid::SetColumnWidths(c, width);
    given += width;
    last = c;
  }
  if (last >= 0 && total > room && total > 0) TTMSFMXGrid::SetColumnWidths(last, columnWidth(last) + room - given);
}

QLabel* TWidgetGridView::HeaderTitle(int ACol) const
{
  return qobject_cast<QLabel*>(HeaderControl(ACol));
}

void TWidgetGridView::SetHeaderLook(const QFont& AFont, const QColor& AColor)
{
  FHeaderFont = AFont;
  FHeaderColor = AColor;
  for (int c = 0; c < ColumnCount(); ++c)
    if (QLabel* title = HeaderTitle(c)) ApplyHeaderLook(title);
}

void TWidgetGridView::ApplyHeaderLook(QLabel* ATitle) const
{
  ATitle->setFont(FHeaderFont);
  ATitle->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(FHeaderColor.name()));
}

void TWidgetGridView::SetSortMark(int ACol, bool AIsAsc)
{
  QLabel* title = HeaderTitle(ACol);
  if (!title) return;
  const bool isNew = !FSortMark || FSortMark->parentWidget() != title;
  if (isNew) {
    delete FSortMark.data();
    FSortMark = new TGridHeaderMark(title);
    FSortMark->setObjectName(QStringLiteral("SortMark"));
    FSortMark->setFixedSize(ViewWidgetGridView::MarkSize, ViewWidgetGridView::MarkSize);
    FSortMark->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (FSortMarkColor.isValid()) FSortMark->SetColors(FSortMarkColor, FSortMarkFlashColor);
    if (!title->layout()) {
      auto* row = new QHBoxLayout(title);
      row->setContentsMargins(0, 0, ViewWidgetGridView::TitlePadding, 0);
      row->addStretch(1);
    }
    title->layout()->addWidget(FSortMark);
    QMargins margins = title->contentsMargins();
    margins.setRight(ViewWidgetGridView::MarkSize + 2 * ViewWidgetGridView::TitlePadding);
    title->setContentsMargins(margins);
  } else if (FIsSortAsc == AIsAsc) {
    return;
  }
  FIsSortAsc = AIsAsc;
  TStyleBook::SetStyleLookup(FSortMark, AIsAsc ? QStringLiteral("sortascstyle") : QStringLiteral("sortdescstyle"));
  FSortMark->update();
  // A new direction draws the eye as on the list screens.
  if (!isNew) FSortMark->Flash();
}

void TWidgetGridView::SetSortMarkColors(const QColor& AColor, const QColor& AFlashColor)
{
  FSortMarkColor = AColor;
  FSortMarkFlashColor = AFlashColor;
  if (FSortMark) FSortMark->SetColors(AColor, AFlashColor);
}

void TWidgetGridView::SetCellFontColor(int ACol, int ARow, const QColor& AColor)
{
  if (!IsDataRow(ARow) || ACol < 0 || ACol >= ColumnCount()) return;
  FLooks[Key(ACol, ARow)].Font = AColor;
  viewport()->update();
}

void TWidgetGridView::SetCellBold(int ACol, int ARow, bool AIsBold)
{
  if (!IsDataRow(ARow) || ACol < 0 || ACol >= ColumnCount()) return;
  FLooks[Key(ACol, ARow)].IsBold = AIsBold;
  viewport()->update();
}

void TWidgetGridView::ClearCellLooks()
{
  FLooks.clear();
  viewport()->update();
}

bool TWidgetGridView::CellAt(const QPoint& APos, int& ACol, int& ARow) const
{
  ACol = columnAt(APos.x());
  if (APos.y() < 0)
    ARow = APos.y() >= -HeaderHeight() ? 0 : -1;
  else if (const int row = rowAt(APos.y()); row >= 0)
    ARow = row + FixedRows();
  else
    ARow = -1;
  return ARow >= 0 && ACol >= 0;
}

QPoint TWidgetGridView::FromHeader(const QPoint& AHeaderPos) const
{
  return viewport()->mapFromGlobal(Header()->viewport()->mapToGlobal(AHeaderPos));
}

void TWidgetGridView::SetLinkCursor(bool AIsHand)
{
  viewport()->setCursor(AIsHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
  // The header keeps its own cursor (the column grips) where it is no link.
  if (AIsHand)
    Header()->viewport()->setCursor(Qt::PointingHandCursor);
  else
    Header()->viewport()->unsetCursor();
}
