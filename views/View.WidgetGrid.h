// The grid of the home screen's small list widgets: the list screens' grid (the grid toolkit's view
// with their wheel, here in its smart mode: the wheel scrolls the widget's rows until the selection
// reaches the edge, then the board around it) with a title label in
// each header cell (aligned like its column), the list screens' sort mark in the title of the
// sortable column, and a font colour and weight per data cell. The header counts as row 0, as the
// widgets address it: CellAt answers row 0 for a point on the header.
#pragma once

#include "components/Component.GridHeader.h"
#include "components/Helper.TMS.FMXGrid.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QFont>

class QLabel;

class TWidgetGridView final : public TTMSFMXGrid
{
  Q_OBJECT

 public:
  explicit TWidgetGridView(QWidget* AParent = nullptr);

  // ---- header
  // The title of a header cell (also the model's header text, so Cells(ACol, 0) reads it).
  void SetHeaderTitle(int ACol, const QString& AText, Qt::Alignment AAlign);
  QLabel* HeaderTitle(int ACol) const;
  // Font and colour of every title.
  void SetHeaderLook(const QFont& AFont, const QColor& AColor);
  // The sort mark in the title of ACol (made at the first call): up for ascending; a change of
  // direction flashes it.
  void SetSortMark(int ACol, bool AIsAsc);
  TGridHeaderMark* SortMark() const noexcept { return FSortMark; }
  // The mark's colour at rest and in its flash (kept for a mark made later).
  void SetSortMarkColors(const QColor& AColor, const QColor& AFlashColor);

  // ---- column widths
  // The width a column asks for (what the widget's settings keep). A grid narrower than its columns
  // shows them narrowed in proportion, so that no column is cut at the right edge; a wider grid
  // gives them their widths back.
  void SetColumnWidths(int ACol, double AValue);
  double ColumnWidths(int ACol) const;

  // ---- the look of data cells (an invalid colour keeps the grid's font colour)
  void SetCellFontColor(int ACol, int ARow, const QColor& AColor);
  void SetCellBold(int ACol, int ARow, bool AIsBold);
  // Every cell back to the grid's look (before the rows are filled again).
  void ClearCellLooks();

  // ---- the mouse
  // The cell under APos of the viewport; a point on the header (above the viewport) is row 0.
  bool CellAt(const QPoint& APos, int& ACol, int& ARow) const;
  // A point of the header's viewport in the coordinates of the grid's viewport.
  QPoint FromHeader(const QPoint& AHeaderPos) const;
  // The hand over the cells and the header, or back to their own cursors.
  void SetLinkCursor(bool AIsHand);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;

 private:
  void FitColumns();
  struct TCellLook
  {
    QColor Font;
    bool IsBold = false;
  };
  static quint64 Key(int ACol, int ARow) { return (quint64(quint32(ARow)) << 32) | quint32(ACol); }
  void ApplyHeaderLook(QLabel* ATitle) const;

  QHash<quint64, TCellLook> FLooks;
  QFont FHeaderFont;
  QColor FHeaderColor = QColor(0x99, 0xA6, 0xB7);
  QPointer<TGridHeaderMark> FSortMark;
  QColor FSortMarkColor;
  QColor FSortMarkFlashColor;
  bool FIsSortAsc = true;
  QList<int> FColumnWidths;
};
