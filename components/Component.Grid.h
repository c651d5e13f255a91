// The grid of list screens, pick-lists, search dialogs and card blocks: a QTableView over a model
// the screen fills, painting check-box, radio-button, button and picture cells itself (no widget
// per cell), with frozen leading columns, merged cells, row heights from wrapped text, a header
// row that hosts one control per column, and the cell events of a classic grid.
//
// Usage:
//   auto* grid = new TGridView(parent);
//   grid->SetFixedRows(1);                       // row 0 is the header (the header view)
//   grid->SetColumnCount(3);
//   grid->SetHeaderControl(1, myHeaderWidget);   // or SetHeaderText(col, text)
//   grid->BeginUpdate();
//   grid->SetRowCount(1 + items.size());         // rows count the fixed row too
//   for (int r = 1; r < grid->RowCount(); ++r) {
//     grid->AddCheckBox(0, r, false);
//     grid->SetCells(1, r, items[r - 1].Title);
//     grid->AddButton(2, r, QString(), QStringLiteral("detail"));   // icon name of :/pictures/icons
//   }
//   grid->EndUpdate();                           // one repaint, row heights, one dataChanged
//   grid->OnCellCheckBoxClick = [](int ACol, int ARow) { ... };
// Rows and columns are addressed as the screen sees them: data rows start at FixedRows().
#pragma once

#include <QtCore/QHash>
#include <QtCore/QMargins>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QTableView>
#include <functional>
#include <memory>
#include <vector>

class TGridModel;
class TGridCellDelegate;
class TGridHeaderView;
class QPainter;
class QLineEdit;

enum class TGridCellKind : quint8 { Text, CheckBox, RadioButton, Button, Bitmap };

// One data cell: its text and the control painted in it.
struct TGridCell
{
  QString Text;
  // Button picture: an icon name of the program's pictures ("detail", "delete"), drawn in the
  // grid's icon colour; empty draws the caption (Text) as a push button.
  QString Icon;
  QImage Bitmap;
  TGridCellKind Kind = TGridCellKind::Text;
  bool IsChecked = false;
  bool IsEnabled = true;        // the control reacts to clicks
  bool IsVisible = true;        // the control is painted
  bool IsHoverOnly = false;     // a button shown only while the mouse is over its row
  QSize ControlSize;            // empty: 18 x 18 marks, buttons as wide as their caption
};

// Cell states given to the layout event.
enum TGridCellState : int { gcsNormal = 0, gcsSelected = 1, gcsFocused = 2, gcsHovered = 4, gcsFixed = 8 };

// How one cell is painted; the layout event may change any of it.
struct TGridCellLayout
{
  Qt::Alignment TextAlign = Qt::AlignLeft | Qt::AlignVCenter;
  QColor FontColor;
  QColor FillColor;              // invalid: no fill of its own
  QColor BorderColor;
  Qt::Edges Sides = Qt::BottomEdge;
  bool IsWordWrap = false;
  bool IsBold = false;
};

// Control properties, asked once when a cell's control is made (check box, radio, button).
struct TGridCellProperties
{
  QSize ControlSize;
  bool IsEnabled = true;
  bool IsVisible = true;
  bool IsHoverOnly = false;
};

// The colours of a grid (the screens give their theme's).
struct TGridColors
{
  QColor Background = QColor(0xFF, 0xFF, 0xFF);
  QColor Border = QColor(0xE8, 0xE8, 0xE8);
  QColor Font = QColor(0x33, 0x4D, 0x6E);
  QColor SelectedFont = QColor(0x33, 0x4D, 0x6E);
  QColor SelectedFill = QColor(0xE3, 0xF1, 0xFA);
  QColor HoverFill = QColor(0xF4, 0xF9, 0xFC);
  QColor EvenRowFill;            // invalid: no banding
  QColor HeaderFill = QColor(0xF1, 0xF3, 0xF6);
  QColor HeaderFont = QColor(0x33, 0x4D, 0x6E);
  QColor Accent = QColor(0x27, 0x9C, 0xD9);
  QColor ControlBorder = QColor(0xAE, 0xBD, 0xC2);
  QColor ButtonFill = QColor(0xED, 0xF6, 0xF9);
  QString IconColor = QStringLiteral("black");   // "black" or "white" pictures
};

class TGridView : public QTableView
{
  Q_OBJECT

 public:
  explicit TGridView(QWidget* AParent = nullptr);
  ~TGridView() override;

  // ---- shape (rows count the fixed rows; the header view shows fixed row 0)
  int RowCount() const;
  void SetRowCount(int AValue);
  int ColumnCount() const;
  void SetColumnCount(int AValue);
  int FixedRows() const { return FFixedRows; }
  // 0 or 1: with 1 the header row is shown, else the header is hidden.
  void SetFixedRows(int AValue);
  int FrozenColumns() const { return FFrozenColumns; }
  void SetFrozenColumns(int AValue);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int AValue);
  int DefaultColumnWidth() const { return FDefaultColumnWidth; }
  void SetDefaultColumnWidth(int AValue) { FDefaultColumnWidth = AValue; }
  double ColumnWidths(int ACol) const;
  void SetColumnWidths(int ACol, double AValue);
  // Row 0 of a grid with a fixed row is the header's height.
  int RowHeights(int ARow) const;
  void SetRowHeights(int ARow, int AValue);
  void HideColumn(int ACol);
  void UnHideColumn(int ACol);
  bool IsColumnHidden(int ACol) const;
  bool IsDataRow(int ARow) const { return ARow >= FFixedRows && ARow < RowCount(); }

  // ---- bulk changes: one repaint, one model notification and one row-height pass at the end
  void BeginUpdate();
  void EndUpdate();
  bool IsUpdating() const { return FUpdateCount > 0; }

  // ---- cells (data rows; a fixed row's text is the header text)
  QString Cells(int ACol, int ARow) const;
  void SetCells(int ACol, int ARow, const QString& AText);
  const TGridCell* Cell(int ACol, int ARow) const;
  // Makes the cell a check box, a radio button (one group per grid), a button or a picture;
  // the cell-properties event runs for it. Removing turns it back into a text cell.
  void AddCheckBox(int ACol, int ARow, bool AIsChecked);
  void AddRadioButton(int ACol, int ARow, bool AIsChecked);
  void AddButton(int ACol, int ARow, const QString& ACaption, const QString& AIcon = QString());
  void AddBitmap(int ACol, int ARow, const QImage& ABitmap);
  void RemoveCellControl(int ACol, int ARow);
  // Removes every control of the data rows (bitmaps, buttons, check boxes, radio buttons).
  void RemoveCellControls();
  bool IsCheckBox(int ACol, int ARow) const;
  bool IsRadioButton(int ACol, int ARow) const;
  bool IsButton(int ACol, int ARow) const;
  bool Checked(int ACol, int ARow) const;
  // Checking a radio button clears every other radio button of the grid.
  void SetChecked(int ACol, int ARow, bool AValue);
  bool CellControlEnabled(int ACol, int ARow) const;
  void SetCellControlEnabled(int ACol, int ARow, bool AValue);
  void SetCellControlVisible(int ACol, int ARow, bool AValue);
  // Every control of the data rows enabled or disabled at once (AIsEnabled answers per cell).
  void SetCellControlsEnabled(const std::function<bool(int ACol, int ARow)>& AIsEnabled);
  void SetCellButtonIcon(int ACol, int ARow, const QString& AIcon);

  // ---- merged cells of data rows
  void MergeCells(int ACol, int ARow, int AColCount, int ARowCount);
  void SplitCell(int ACol, int ARow);

  // ---- columns' look
  void SetColumnAlignment(int ACol, Qt::Alignment AAlign);
  Qt::Alignment ColumnAlignment(int ACol) const;
  // Wrapped columns make their rows as high as their text needs.
  void SetColumnWordWrap(int ACol, bool AValue);
  void UpdateRowHeights();

  // ---- header
  TGridHeaderView* Header() const { return FHeader; }
  int HeaderHeight() const;
  void SetHeaderHeight(int AValue);
  void SetHeaderText(int ACol, const QString& AText);
  QString HeaderText(int ACol) const;
  // The control shown in a column's header cell: parented to the header, so the grid frees the
  // controls it still holds. nullptr or TakeHeaderControl hands the old one back, without parent.
  void SetHeaderControl(int ACol, QWidget* AControl);
  QWidget* HeaderControl(int ACol) const;
  QWidget* TakeHeaderControl(int ACol);

  // ---- selection and scrolling
  int Row() const;
  int Col() const;
  void SelectCell(int ACol, int ARow);
  void SelectRows(int AFromRow, int AToRow);
  void ClearSelection();
  int LeftCol() const;
  void SetLeftCol(int ACol);
  int TopRow() const;
  void SetTopRow(int ARow);

  // ---- look
  const TGridColors& Colors() const { return FColors; }
  void SetColors(const TGridColors& AValue);

  // ---- events (rows and columns as above)
  std::function<void(int ACol, int ARow, TGridCellLayout& ALayout, int AState)> OnGetCellLayout;
  std::function<void(int ACol, int ARow, TGridCellProperties& AProperties)> OnGetCellProperties;
  // Editing in place is possible only where this answers false.
  std::function<void(int ACol, int ARow, bool& AIsReadOnly)> OnGetCellReadOnly;
  std::function<void(int ACol, int ARow, QWidget* AEditor)> OnCellEditDone;
  // A cell's editor was just made, before the cell's text is put into it: a screen follows the
  // typing there (a line edit's textEdited comes per key, never from the grid's own sets).
  std::function<void(int ACol, int ARow, QWidget* AEditor)> OnCellEditorCreated;
  std::function<void(int ACol, int ARow)> OnCellClick;
  std::function<void(int ACol, int ARow)> OnCellDblClick;
  std::function<void(int ACol, int ARow)> OnCellButtonClick;
  std::function<void(int ACol, int ARow)> OnCellCheckBoxClick;
  std::function<void(int ACol, int ARow)> OnCellRadioButtonClick;
  std::function<void(int ACol, int ARow)> OnCellBitmapClick;
  std::function<void(int ACol, int ARow)> OnSelectedCell;
  std::function<void(QPainter* APainter, const QRect& ARect, int ACol, int ARow)> OnCellAfterDraw;

  // ---- for the delegate and the tests
  TGridModel* GridModel() const { return FModel; }
  QTableView* FrozenView() const { return FFrozen; }
  int HoverRow() const { return FHoverRow; }
  // Where the control of a cell is painted inside the cell rectangle (empty for text cells).
  static QRect ControlRect(const QRect& ACellRect, const TGridCell& ACell, const QFontMetrics& AMetrics);
  // A click at APos (viewport coordinates of the main view) as the mouse would give it.
  void ClickAt(const QPoint& APos);
  // The rectangle of a cell in the main view's viewport (spans included).
  QRect CellRect(int ACol, int ARow) const;
  QPixmap IconPixmap(const QString& AIcon, const QSize& ASize) const;

  // Called by the delegate.
  void CellReleased(const QModelIndex& AIndex, const QRect& ACellRect, const QPoint& APos);
  void CellDoubleClicked(const QModelIndex& AIndex);
  bool IsCellEditable(const QModelIndex& AIndex) const;
  void CellEdited(const QModelIndex& AIndex, QWidget* AEditor);
  void CellEditorCreated(const QModelIndex& AIndex, QWidget* AEditor);
  // The open in-place editor, if any, handed its text to the cell and closed.
  void CloseCellEditor();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void updateGeometries() override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious) override;
  QModelIndex moveCursor(CursorAction ACursorAction, Qt::KeyboardModifiers AModifiers) override;
  void scrollTo(const QModelIndex& AIndex, ScrollHint AHint = EnsureVisible) override;

 private:
  int DataRow(int ARow) const { return ARow - FFixedRows; }
  TGridCell* MutableCell(int ACol, int ARow);
  void CellChanged(int ACol, int ARow);
  void ApplyCellProperties(int ACol, int ARow, TGridCell& ACell);
  void UpdateFrozenGeometry();
  void PlaceHeaderControl(int ACol);
  void TrackHover(QWidget* AViewport, const QPoint& APos);
  void ApplyPalette();

  TGridModel* FModel = nullptr;
  TGridCellDelegate* FDelegate = nullptr;
  TGridHeaderView* FHeader = nullptr;
  QTableView* FFrozen = nullptr;
  TGridHeaderView* FFrozenHeader = nullptr;
  QHash<int, QPointer<QWidget>> FHeaderControls;
  TGridColors FColors;
  int FFixedRows = 0;
  int FFrozenColumns = 0;
  int FDefaultRowHeight = 26;
  int FDefaultColumnWidth = 70;
  int FUpdateCount = 0;
  bool FIsDirty = false;
  bool FIsUpdatesWereEnabled = true;
  int FHoverRow = -1;
  std::vector<bool> FWrapColumns;
  std::vector<Qt::Alignment> FColumnAligns;
};

// The grid rules of the theme (resources/styles/grid.qss: a shared part, then the light or the
// dark part), for the widget that holds a grid and its paging bar.
const QString& GridStyleSheet(bool AIsDark);

// The model behind a TGridView: data rows of cells and the header texts. The view owns it;
// screens go through the view.
class TGridModel : public QAbstractTableModel
{
  Q_OBJECT

 public:
  explicit TGridModel(QObject* AParent = nullptr);

  int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
  QVariant data(const QModelIndex& AIndex, int ARole) const override;
  bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
  QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;
  Qt::ItemFlags flags(const QModelIndex& AIndex) const override;

  // Rows come and go by insert and remove notifications, never by a reset, so the header and
  // its controls (and their focus) stay untouched while a list refills.
  void SetDataRowCount(int AValue);
  void SetColumns(int AValue);
  TGridCell* At(int ARow, int ACol) { return &FCells[std::size_t(ARow) * std::size_t(FColumns) + std::size_t(ACol)]; }
  const TGridCell* At(int ARow, int ACol) const { return &FCells[std::size_t(ARow) * std::size_t(FColumns) + std::size_t(ACol)]; }
  bool IsValid(int ARow, int ACol) const { return ARow >= 0 && ARow < FRows && ACol >= 0 && ACol < FColumns; }
  void SetHeaderText(int ACol, const QString& AText);
  QString HeaderText(int ACol) const;
  void NotifyCell(int ARow, int ACol);
  void NotifyAll();
  std::function<bool(const QModelIndex&)> IsEditable;

 private:
  std::vector<TGridCell> FCells;
  std::vector<QString> FHeaderTexts;
  int FRows = 0;
  int FColumns = 0;
};
