#include "components/Component.Grid.h"

#include "components/Component.GridHeader.h"
#include "core/Core.ErrorReporting.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <algorithm>

namespace ComponentGrid {

constexpr int TextPadding = 6;
constexpr int MarkSize = 16;
constexpr int ButtonHeight = 22;

// The frozen columns' view: a plain table without scroll bars that the grid lays over its left side.
class TFrozenView : public QTableView
{
 public:
  using QTableView::QTableView;
};

// The grid's events run the screen's code from inside Qt's painting, input and editing; what that
// code raises stays here, one log line naming the event, and never goes on into Qt.
template <typename... TArgs, typename... TValues>
void Fire(const QString& ALogPrefix, const std::function<void(TArgs...)>& AEvent, TValues&&... AValues)
{
  if (AEvent) RunHandler(ALogPrefix, [&] { AEvent(std::forward<TValues>(AValues)...); });
}

QString IconPath(const QString& AIcon, const QString& AColor)
{
  return QStringLiteral(":/pictures/icons/") + AIcon + QLatin1Char('_') + AColor + QStringLiteral(".png");
}

QString LoadGridSheetPart(const QString& AText, const QString& APart)
{
  // Parts start with a line "/* == name == */" and run to the next such line.
  const QString marker = QStringLiteral("/* == ") + APart + QStringLiteral(" == */");
  const qsizetype start = AText.indexOf(marker);
  if (start < 0) return QString();
  const qsizetype from = start + marker.size();
  const qsizetype end = AText.indexOf(QStringLiteral("/* == "), from);
  return AText.mid(from, end < 0 ? -1 : end - from);
}

QString LoadGridSheet(bool AIsDark)
{
  QFile file(QStringLiteral(":/styles/grid.qss"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  const QString text = QString::fromUtf8(file.readAll());
  return LoadGridSheetPart(text, QStringLiteral("common")) + LoadGridSheetPart(text, AIsDark ? QStringLiteral("dark") : QStringLiteral("light"));
}

}  // namespace ComponentGrid

const QString& GridStyleSheet(bool AIsDark)
{
  static const QString light = ComponentGrid::LoadGridSheet(false);
  static const QString dark = ComponentGrid::LoadGridSheet(true);
  return AIsDark ? dark : light;
}

// ---------------------------------------------------------------------------------------------
// Delegate: paints every cell and turns clicks on painted controls into the grid's events.

class TGridCellDelegate : public QStyledItemDelegate
{
 public:
  explicit TGridCellDelegate(TGridView* AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}

  void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
  bool editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;
  QWidget* createEditor(QWidget* AParent, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
  void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override;

 private:
  void PaintControl(QPainter* APainter, const QRect& ACellRect, const TGridCell& ACell, const QFontMetrics& AMetrics,
                    bool AIsHoverRow, const QPoint& AMouse) const;
  TGridView* FGrid;
};

void TGridCellDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
  const TGridModel* model = FGrid->GridModel();
  if (!model->IsValid(AIndex.row(), AIndex.column())) return;
  const TGridCell& cell = *model->At(AIndex.row(), AIndex.column());
  const TGridColors& colors = FGrid->Colors();
  const int col = AIndex.column();
  const int row = AIndex.row() + FGrid->FixedRows();
  const bool isSelected = AOption.state & QStyle::State_Selected;
  const bool isHoverRow = AIndex.row() == FGrid->HoverRow();
  int state = gcsNormal;
  if (isSelected) state |= gcsSelected;
  if (AOption.state & QStyle::State_HasFocus) state |= gcsFocused;
  if (isHoverRow) state |= gcsHovered;

  TGridCellLayout layout;
  layout.TextAlign = FGrid->ColumnAlignment(col);
  layout.FontColor = isSelected ? colors.SelectedFont : colors.Font;
  if (isSelected)
    layout.FillColor = colors.SelectedFill;
  else if (isHoverRow && colors.HoverFill.isValid())
    layout.FillColor = colors.HoverFill;
  else if (colors.EvenRowFill.isValid() && (AIndex.row() % 2) == 1)
    layout.FillColor = colors.EvenRowFill;
  layout.BorderColor = colors.Border;
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnGetCellLayout] exception: "), FGrid->OnGetCellLayout, col, row, layout, state);

  const QRect r = AOption.rect;
  APainter->save();
  if (layout.FillColor.isValid()) APainter->fillRect(r, layout.FillColor);
  if (layout.Sides) {
    APainter->setPen(QPen(layout.BorderColor, 1));
    if (layout.Sides & Qt::BottomEdge) APainter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (layout.Sides & Qt::TopEdge) APainter->drawLine(r.left(), r.top(), r.right(), r.top());
    if (layout.Sides & Qt::LeftEdge) APainter->drawLine(r.left(), r.top(), r.left(), r.bottom());
    if (layout.Sides & Qt::RightEdge) APainter->drawLine(r.right(), r.top(), r.right(), r.bottom());
  }
  QFont font = AOption.font;
  if (layout.IsBold) font.setBold(true);
  APainter->setFont(font);
  const QFontMetrics metrics(font);
  const bool isControl = cell.Kind != TGridCellKind::Text;
  if (!cell.Text.isEmpty() && !(cell.Kind == TGridCellKind::Button && cell.Icon.isEmpty())) {
    QRect textRect = r.adjusted(ComponentGrid::TextPadding, 2, -ComponentGrid::TextPadding, -2);
    if (isControl && cell.IsVisible) {
      // Text beside a mark goes to its right.
      const QRect control = TGridView::ControlRect(r, cell, metrics);
      textRect.setLeft(control.right() + ComponentGrid::TextPadding);
    }
    APainter->setPen(layout.FontColor);
    const bool isWrap = layout.IsWordWrap;
    if (isWrap) {
      APainter->drawText(textRect, int(layout.TextAlign) | Qt::TextWordWrap, cell.Text);
    } else {
      const QString shown = metrics.elidedText(cell.Text, Qt::ElideRight, textRect.width());
      APainter->drawText(textRect, int(layout.TextAlign) | Qt::TextSingleLine, shown);
    }
  }
  if (isControl && cell.IsVisible) {
    const QPoint mouse = isHoverRow ? FGrid->viewport()->mapFromGlobal(QCursor::pos()) : QPoint(-1, -1);
    PaintControl(APainter, r, cell, metrics, isHoverRow, mouse);
  }
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellAfterDraw] exception: "), FGrid->OnCellAfterDraw, APainter, r, col, row);
  APainter->restore();
}

void TGridCellDelegate::PaintControl(QPainter* APainter, const QRect& ACellRect, const TGridCell& ACell,
                                     const QFontMetrics& AMetrics, bool AIsHoverRow, const QPoint& AMouse) const
{
  const TGridColors& colors = FGrid->Colors();
  const QRect c = TGridView::ControlRect(ACellRect, ACell, AMetrics);
  const bool isHover = AIsHoverRow && c.contains(AMouse);
  APainter->setRenderHint(QPainter::Antialiasing, true);
  APainter->setOpacity(ACell.IsEnabled ? 1.0 : 0.45);
  switch (ACell.Kind) {
    case TGridCellKind::CheckBox: {
      const QRectF box = QRectF(c).adjusted(0.5, 0.5, -0.5, -0.5);
      if (ACell.IsChecked) {
        APainter->setPen(Qt::NoPen);
        APainter->setBrush(colors.Accent);
        APainter->drawRoundedRect(box, 3, 3);
        QPainterPath tick;
        tick.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
        tick.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
        tick.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.32);
        APainter->setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        APainter->setBrush(Qt::NoBrush);
        APainter->drawPath(tick);
      } else {
        APainter->setPen(QPen(isHover ? colors.Accent : colors.ControlBorder, 1.2));
        APainter->setBrush(colors.Background);
        APainter->drawRoundedRect(box, 3, 3);
      }
      break;
    }
    case TGridCellKind::RadioButton: {
      const QRectF box = QRectF(c).adjusted(0.5, 0.5, -0.5, -0.5);
      APainter->setPen(QPen(ACell.IsChecked || isHover ? colors.Accent : colors.ControlBorder, 1.2));
      APainter->setBrush(colors.Background);
      APainter->drawEllipse(box);
      if (ACell.IsChecked) {
        APainter->setPen(Qt::NoPen);
        APainter->setBrush(colors.Accent);
        APainter->drawEllipse(box.center(), box.width() * 0.27, box.height() * 0.27);
      }
      break;
    }
    case TGridCellKind::Button: {
      if (ACell.IsHoverOnly && !AIsHoverRow) break;
      if (!ACell.Icon.isEmpty()) {
        if (isHover) {
          APainter->setPen(Qt::NoPen);
          APainter->setBrush(colors.ButtonFill);
          APainter->drawRoundedRect(QRectF(c).adjusted(-3, -3, 3, 3), 4, 4);
        }
        const QPixmap icon = FGrid->IconPixmap(ACell.Icon, c.size());
        if (!icon.isNull()) APainter->drawPixmap(c, icon);
      } else {
        APainter->setPen(QPen(isHover ? colors.Accent : colors.ControlBorder, 1));
        APainter->setBrush(isHover ? colors.ButtonFill : colors.Background);
        APainter->drawRoundedRect(QRectF(c).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        APainter->setPen(colors.Font);
        APainter->drawText(c, Qt::AlignCenter | Qt::TextSingleLine, AMetrics.elidedText(ACell.Text, Qt::ElideRight, c.width() - 8));
      }
      break;
    }
    case TGridCellKind::Bitmap:
      if (!ACell.Bitmap.isNull()) APainter->drawImage(c, ACell.Bitmap);
      break;
    case TGridCellKind::Text:
      break;
  }
  APainter->setOpacity(1.0);
}

bool TGridCellDelegate::editorEvent(QEvent* AEvent, QAbstractItemModel* AModel, const QStyleOptionViewItem& AOption,
                                    const QModelIndex& AIndex)
{
  if (AEvent->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(AEvent);
    if (mouse->button() == Qt::LeftButton) FGrid->CellReleased(AIndex, AOption.rect, mouse->position().toPoint());
    return false;
  }
  if (AEvent->type() == QEvent::MouseButtonDblClick) FGrid->CellDoubleClicked(AIndex);
  return QStyledItemDelegate::editorEvent(AEvent, AModel, AOption, AIndex);
}

QWidget* TGridCellDelegate::createEditor(QWidget* AParent, const QStyleOptionViewItem&, const QModelIndex& AIndex) const
{
  auto* edit = new QLineEdit(AParent);
  edit->setFrame(false);
  FGrid->CellEditorCreated(AIndex, edit);
  return edit;
}

void TGridCellDelegate::setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const
{
  QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
  FGrid->CellEdited(AIndex, AEditor);
}

// ---------------------------------------------------------------------------------------------
// Model

TGridModel::TGridModel(QObject* AParent) : QAbstractTableModel(AParent) {}

int TGridModel::rowCount(const QModelIndex& AParent) const
{
  return AParent.isValid() ? 0 : FRows;
}

int TGridModel::columnCount(const QModelIndex& AParent) const
{
  return AParent.isValid() ? 0 : FColumns;
}

QVariant TGridModel::data(const QModelIndex& AIndex, int ARole) const
{
  if (!IsValid(AIndex.row(), AIndex.column())) return QVariant();
  const TGridCell& cell = *At(AIndex.row(), AIndex.column());
  if (ARole == Qt::DisplayRole || ARole == Qt::EditRole) return cell.Text;
  if (ARole == Qt::CheckStateRole && (cell.Kind == TGridCellKind::CheckBox || cell.Kind == TGridCellKind::RadioButton))
    return cell.IsChecked ? Qt::Checked : Qt::Unchecked;
  return QVariant();
}

bool TGridModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
  if (!IsValid(AIndex.row(), AIndex.column()) || ARole != Qt::EditRole) return false;
  At(AIndex.row(), AIndex.column())->Text = AValue.toString();
  emit dataChanged(AIndex, AIndex);
  return true;
}

QVariant TGridModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
  if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole) return QVariant();
  return HeaderText(ASection);
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& AIndex) const
{
  if (!AIndex.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (IsEditable && IsEditable(AIndex)) result |= Qt::ItemIsEditable;
  return result;
}

void TGridModel::SetDataRowCount(int AValue)
{
  AValue = std::max(0, AValue);
  if (AValue == FRows) return;
  if (AValue > FRows) {
    beginInsertRows(QModelIndex(), FRows, AValue - 1);
    FCells.resize(std::size_t(AValue) * std::size_t(FColumns));
    FRows = AValue;
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), AValue, FRows - 1);
    FCells.resize(std::size_t(AValue) * std::size_t(FColumns));
    FRows = AValue;
    endRemoveRows();
  }
}

void TGridModel::SetColumns(int AValue)
{
  AValue = std::max(0, AValue);
  if (AValue == FColumns) return;
  const bool isGrowing = AValue > FColumns;
  std::vector<TGridCell> cells(std::size_t(FRows) * std::size_t(AValue));
  FHeaderTexts.reserve(std::size_t(AValue));
  // Announced before the cells move: until then the model answers with every cell it had.
  if (isGrowing) beginInsertColumns(QModelIndex(), FColumns, AValue - 1);
  else beginRemoveColumns(QModelIndex(), AValue, FColumns - 1);
  // Cells keep their places: rebuild row by row.
  const int keep = std::min(FColumns, AValue);
  for (int r = 0; r < FRows; ++r)
    for (int c = 0; c < keep; ++c) cells[std::size_t(r) * AValue + c] = std::move(FCells[std::size_t(r) * FColumns + c]);
  FCells.swap(cells);
  FColumns = AValue;
  FHeaderTexts.resize(std::size_t(AValue));
  if (isGrowing) endInsertColumns();
  else endRemoveColumns();
}

void TGridModel::SetHeaderText(int ACol, const QString& AText)
{
  if (ACol < 0 || ACol >= FColumns) return;
  FHeaderTexts[std::size_t(ACol)] = AText;
  emit headerDataChanged(Qt::Horizontal, ACol, ACol);
}

QString TGridModel::HeaderText(int ACol) const
{
  return ACol >= 0 && ACol < int(FHeaderTexts.size()) ? FHeaderTexts[std::size_t(ACol)] : QString();
}

void TGridModel::NotifyCell(int ARow, int ACol)
{
  const QModelIndex at = index(ARow, ACol);
  emit dataChanged(at, at);
}

void TGridModel::NotifyAll()
{
  if (FRows > 0 && FColumns > 0) emit dataChanged(index(0, 0), index(FRows - 1, FColumns - 1));
}

// ---------------------------------------------------------------------------------------------
// View

TGridView::TGridView(QWidget* AParent) : QTableView(AParent)
{
  FModel = new TGridModel(this);
  FModel->IsEditable = [this](const QModelIndex& AIndex) { return IsCellEditable(AIndex); };
  FHeader = new TGridHeaderView(this);
  setHorizontalHeader(FHeader);
  setModel(FModel);
  FDelegate = new TGridCellDelegate(this);
  setItemDelegate(FDelegate);
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setMouseTracking(true);
  viewport()->installEventFilter(this);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(8);
  verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
  verticalScrollBar()->setSingleStep(FDefaultRowHeight);
  FHeader->setSectionResizeMode(QHeaderView::Interactive);
  FHeader->setMinimumSectionSize(10);
  FHeader->setDefaultSectionSize(FDefaultColumnWidth);
  FHeader->setHighlightSections(false);
  FHeader->setSectionsClickable(false);
  FHeader->hide();
  connect(FHeader, &QHeaderView::sectionResized, this, [this](int ALogical, int, int ANewSize) {
    if (FFrozen && ALogical < FFrozenColumns) {
      FFrozen->setColumnWidth(ALogical, ANewSize);
      UpdateFrozenGeometry();
    }
    if (ALogical < int(FWrapColumns.size()) && FWrapColumns[std::size_t(ALogical)] && !IsUpdating())
      QTimer::singleShot(0, this, [this] { UpdateRowHeights(); });
  });
  connect(FHeader, &TGridHeaderView::HeaderHeightChanged, this, [this](int AHeight) { SetHeaderHeight(AHeight); });
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, FHeader, [this] { FHeader->UpdateSectionWidgets(); });
  ApplyPalette();
}

TGridView::~TGridView() = default;

int TGridView::RowCount() const
{
  return FFixedRows + FModel->rowCount();
}

void TGridView::SetRowCount(int AValue)
{
  const int rows = std::max(0, AValue - FFixedRows);
  if (rows == FModel->rowCount()) return;
  if (rows < FModel->rowCount()) {
    clearSpans();
    if (FFrozen) FFrozen->clearSpans();
  }
  FModel->SetDataRowCount(rows);
  if (FHoverRow >= rows) FHoverRow = -1;
}

int TGridView::ColumnCount() const
{
  return FModel->columnCount();
}

void TGridView::SetColumnCount(int AValue)
{
  const int old = FModel->columnCount();
  if (AValue == old) return;
  for (int col = AValue; col < old; ++col) delete TakeHeaderControl(col);
  FModel->SetColumns(AValue);
  FWrapColumns.resize(std::size_t(std::max(0, AValue)), false);
  FColumnAligns.resize(std::size_t(std::max(0, AValue)), Qt::AlignLeft | Qt::AlignVCenter);
  for (int col = old; col < AValue; ++col) {
    setColumnWidth(col, FDefaultColumnWidth);
    if (FFrozen) FFrozen->setColumnHidden(col, col >= FFrozenColumns);
  }
}

void TGridView::SetFixedRows(int AValue)
{
  AValue = std::clamp(AValue, 0, 1);
  if (AValue == FFixedRows) return;
  FFixedRows = AValue;
  FHeader->setVisible(FFixedRows > 0);
  if (FFrozenHeader) FFrozenHeader->setVisible(FFixedRows > 0);
  UpdateFrozenGeometry();
}

void TGridView::SetFrozenColumns(int AValue)
{
  AValue = std::max(0, AValue);
  if (AValue == FFrozenColumns) return;
  FFrozenColumns = AValue;
  if (AValue > 0 && !FFrozen) {
    FFrozen = new ComponentGrid::TFrozenView(this);
    FFrozenHeader = new TGridHeaderView(FFrozen);
    FFrozen->setHorizontalHeader(FFrozenHeader);
    FFrozen->setModel(FModel);
    FFrozen->setItemDelegate(FDelegate);
    FFrozen->setSelectionModel(selectionModel());
    FFrozen->setSelectionBehavior(selectionBehavior());
    FFrozen->setSelectionMode(selectionMode());
    FFrozen->setEditTriggers(editTriggers());
    FFrozen->setShowGrid(false);
    FFrozen->setFocusPolicy(Qt::NoFocus);
    FFrozen->setFrameShape(QFrame::NoFrame);
    FFrozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFrozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FFrozen->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    FFrozen->setMouseTracking(true);
    FFrozen->viewport()->installEventFilter(this);
    FFrozen->verticalHeader()->hide();
    FFrozen->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FFrozen->verticalHeader()->setMinimumSectionSize(8);
    FFrozen->verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
    FFrozenHeader->setSectionResizeMode(QHeaderView::Fixed);
    FFrozenHeader->setSectionsClickable(false);
    FFrozenHeader->SetSectionMargins(FHeader->SectionMargins());
    FFrozenHeader->SetHeaderHeight(FHeader->HeaderHeight());
    FFrozenHeader->setVisible(FFixedRows > 0);
    connect(FFrozenHeader, &TGridHeaderView::HeaderHeightChanged, this, [this](int AHeight) { SetHeaderHeight(AHeight); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, FFrozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(FFrozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int ALogical, int, int ANewSize) { FFrozen->setRowHeight(ALogical, ANewSize); });
    for (int r = 0; r < FModel->rowCount(); ++r)
      if (rowHeight(r) != FDefaultRowHeight) FFrozen->setRowHeight(r, rowHeight(r));
    ApplyPalette();
  }
  if (FFrozen) {
    for (int col = 0; col < ColumnCount(); ++col) {
      FFrozen->setColumnHidden(col, col >= FFrozenColumns || isColumnHidden(col));
      FFrozen->setColumnWidth(col, columnWidth(col));
    }
    FFrozen->setVisible(FFrozenColumns > 0);
  }
  for (auto it = FHeaderControls.cbegin(); it != FHeaderControls.cend(); ++it) PlaceHeaderControl(it.key());
  UpdateFrozenGeometry();
}

void TGridView::SetDefaultRowHeight(int AValue)
{
  FDefaultRowHeight = std::max(8, AValue);
  verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
  verticalScrollBar()->setSingleStep(FDefaultRowHeight);
  if (FFrozen) FFrozen->verticalHeader()->setDefaultSectionSize(FDefaultRowHeight);
}

double TGridView::ColumnWidths(int ACol) const
{
  return columnWidth(ACol);
}

void TGridView::SetColumnWidths(int ACol, double AValue)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  setColumnWidth(ACol, std::max(0, int(std::lround(AValue))));
}

int TGridView::RowHeights(int ARow) const
{
  if (ARow < FFixedRows) return HeaderHeight();
  return rowHeight(DataRow(ARow));
}

void TGridView::SetRowHeights(int ARow, int AValue)
{
  if (ARow < 0) return;
  if (ARow < FFixedRows) {
    SetHeaderHeight(AValue);
    return;
  }
  setRowHeight(DataRow(ARow), AValue);
}

void TGridView::HideColumn(int ACol)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  setColumnHidden(ACol, true);
  if (FFrozen) FFrozen->setColumnHidden(ACol, true);
  UpdateFrozenGeometry();
  FHeader->UpdateSectionWidgets();
  if (FFrozenHeader) FFrozenHeader->UpdateSectionWidgets();
}

void TGridView::UnHideColumn(int ACol)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  setColumnHidden(ACol, false);
  if (FFrozen) FFrozen->setColumnHidden(ACol, ACol >= FFrozenColumns);
  UpdateFrozenGeometry();
  FHeader->UpdateSectionWidgets();
  if (FFrozenHeader) FFrozenHeader->UpdateSectionWidgets();
}

bool TGridView::IsColumnHidden(int ACol) const
{
  return isColumnHidden(ACol);
}

void TGridView::BeginUpdate()
{
  if (FUpdateCount++ == 0) {
    // Only the grid's own switch counts: a parent that holds its repaints switches them back itself.
    FIsUpdatesWereEnabled = !testAttribute(Qt::WA_ForceUpdatesDisabled);
    setUpdatesEnabled(false);
  }
}

void TGridView::EndUpdate()
{
  if (FUpdateCount == 0) return;
  if (--FUpdateCount > 0) return;
  if (FIsDirty) {
    FIsDirty = false;
    FModel->NotifyAll();
  }
  UpdateRowHeights();
  setUpdatesEnabled(FIsUpdatesWereEnabled);
  viewport()->update();
  if (FFrozen) FFrozen->viewport()->update();
}

TGridCell* TGridView::MutableCell(int ACol, int ARow)
{
  const int r = DataRow(ARow);
  return FModel->IsValid(r, ACol) ? FModel->At(r, ACol) : nullptr;
}

const TGridCell* TGridView::Cell(int ACol, int ARow) const
{
  const int r = DataRow(ARow);
  return FModel->IsValid(r, ACol) ? FModel->At(r, ACol) : nullptr;
}

void TGridView::CellChanged(int ACol, int ARow)
{
  if (FUpdateCount > 0) {
    FIsDirty = true;
    return;
  }
  FModel->NotifyCell(DataRow(ARow), ACol);
}

QString TGridView::Cells(int ACol, int ARow) const
{
  if (ARow < FFixedRows) return HeaderText(ACol);
  const TGridCell* cell = Cell(ACol, ARow);
  return cell ? cell->Text : QString();
}

void TGridView::SetCells(int ACol, int ARow, const QString& AText)
{
  if (ARow < FFixedRows) {
    SetHeaderText(ACol, AText);
    return;
  }
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell || cell->Text == AText) return;
  cell->Text = AText;
  CellChanged(ACol, ARow);
}

void TGridView::ApplyCellProperties(int ACol, int ARow, TGridCell& ACell)
{
  if (!OnGetCellProperties) return;
  TGridCellProperties properties;
  properties.ControlSize = ACell.ControlSize;
  properties.IsEnabled = ACell.IsEnabled;
  properties.IsVisible = ACell.IsVisible;
  properties.IsHoverOnly = ACell.IsHoverOnly;
  OnGetCellProperties(ACol, ARow, properties);
  ACell.ControlSize = properties.ControlSize;
  ACell.IsEnabled = properties.IsEnabled;
  ACell.IsVisible = properties.IsVisible;
  ACell.IsHoverOnly = properties.IsHoverOnly;
}

void TGridView::AddCheckBox(int ACol, int ARow, bool AIsChecked)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell) return;
  cell->Kind = TGridCellKind::CheckBox;
  cell->IsChecked = AIsChecked;
  ApplyCellProperties(ACol, ARow, *cell);
  CellChanged(ACol, ARow);
}

void TGridView::AddRadioButton(int ACol, int ARow, bool AIsChecked)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell) return;
  cell->Kind = TGridCellKind::RadioButton;
  cell->IsChecked = false;
  ApplyCellProperties(ACol, ARow, *cell);
  if (AIsChecked)
    SetChecked(ACol, ARow, true);
  else
    CellChanged(ACol, ARow);
}

void TGridView::AddButton(int ACol, int ARow, const QString& ACaption, const QString& AIcon)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell) return;
  cell->Kind = TGridCellKind::Button;
  cell->Text = ACaption;
  cell->Icon = AIcon;
  ApplyCellProperties(ACol, ARow, *cell);
  CellChanged(ACol, ARow);
}

void TGridView::AddBitmap(int ACol, int ARow, const QImage& ABitmap)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell) return;
  cell->Kind = TGridCellKind::Bitmap;
  cell->Bitmap = ABitmap;
  ApplyCellProperties(ACol, ARow, *cell);
  CellChanged(ACol, ARow);
}

void TGridView::RemoveCellControl(int ACol, int ARow)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell || cell->Kind == TGridCellKind::Text) return;
  const QString text = cell->Kind == TGridCellKind::Button ? QString() : cell->Text;
  *cell = TGridCell();
  cell->Text = text;
  CellChanged(ACol, ARow);
}

void TGridView::RemoveCellControls()
{
  BeginUpdate();
  for (int r = 0; r < FModel->rowCount(); ++r)
    for (int c = 0; c < FModel->columnCount(); ++c) {
      TGridCell* cell = FModel->At(r, c);
      if (cell->Kind == TGridCellKind::Text) continue;
      const QString text = cell->Kind == TGridCellKind::Button ? QString() : cell->Text;
      *cell = TGridCell();
      cell->Text = text;
      FIsDirty = true;
    }
  EndUpdate();
}

bool TGridView::IsCheckBox(int ACol, int ARow) const
{
  const TGridCell* cell = Cell(ACol, ARow);
  return cell && cell->Kind == TGridCellKind::CheckBox;
}

bool TGridView::IsRadioButton(int ACol, int ARow) const
{
  const TGridCell* cell = Cell(ACol, ARow);
  return cell && cell->Kind == TGridCellKind::RadioButton;
}

bool TGridView::IsButton(int ACol, int ARow) const
{
  const TGridCell* cell = Cell(ACol, ARow);
  return cell && cell->Kind == TGridCellKind::Button;
}

bool TGridView::Checked(int ACol, int ARow) const
{
  const TGridCell* cell = Cell(ACol, ARow);
  return cell && cell->IsChecked;
}

void TGridView::SetChecked(int ACol, int ARow, bool AValue)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell) return;
  if (cell->Kind == TGridCellKind::RadioButton && AValue) {
    // One radio group per grid: the others go off.
    for (int r = 0; r < FModel->rowCount(); ++r)
      for (int c = 0; c < FModel->columnCount(); ++c) {
        TGridCell* other = FModel->At(r, c);
        if (other != cell && other->Kind == TGridCellKind::RadioButton && other->IsChecked) {
          other->IsChecked = false;
          CellChanged(c, r + FFixedRows);
        }
      }
  }
  if (cell->IsChecked == AValue) return;
  cell->IsChecked = AValue;
  CellChanged(ACol, ARow);
}

bool TGridView::CellControlEnabled(int ACol, int ARow) const
{
  const TGridCell* cell = Cell(ACol, ARow);
  return cell && cell->Kind != TGridCellKind::Text && cell->IsEnabled;
}

void TGridView::SetCellControlEnabled(int ACol, int ARow, bool AValue)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell || cell->IsEnabled == AValue) return;
  cell->IsEnabled = AValue;
  CellChanged(ACol, ARow);
}

void TGridView::SetCellControlVisible(int ACol, int ARow, bool AValue)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell || cell->IsVisible == AValue) return;
  cell->IsVisible = AValue;
  CellChanged(ACol, ARow);
}

void TGridView::SetCellControlsEnabled(const std::function<bool(int ACol, int ARow)>& AIsEnabled)
{
  BeginUpdate();
  for (int r = 0; r < FModel->rowCount(); ++r)
    for (int c = 0; c < FModel->columnCount(); ++c) {
      TGridCell* cell = FModel->At(r, c);
      if (cell->Kind == TGridCellKind::Text) continue;
      const bool value = AIsEnabled ? AIsEnabled(c, r + FFixedRows) : true;
      if (cell->IsEnabled == value) continue;
      cell->IsEnabled = value;
      FIsDirty = true;
    }
  EndUpdate();
}

void TGridView::SetCellButtonIcon(int ACol, int ARow, const QString& AIcon)
{
  TGridCell* cell = MutableCell(ACol, ARow);
  if (!cell || cell->Icon == AIcon) return;
  cell->Icon = AIcon;
  CellChanged(ACol, ARow);
}

void TGridView::MergeCells(int ACol, int ARow, int AColCount, int ARowCount)
{
  if (!Cell(ACol, ARow) || AColCount < 1 || ARowCount < 1) return;
  if (AColCount == 1 && ARowCount == 1) return;
  setSpan(DataRow(ARow), ACol, ARowCount, AColCount);
  if (FFrozen) FFrozen->setSpan(DataRow(ARow), ACol, ARowCount, AColCount);
}

void TGridView::SplitCell(int ACol, int ARow)
{
  if (!Cell(ACol, ARow)) return;
  setSpan(DataRow(ARow), ACol, 1, 1);
  if (FFrozen) FFrozen->setSpan(DataRow(ARow), ACol, 1, 1);
}

void TGridView::SetColumnAlignment(int ACol, Qt::Alignment AAlign)
{
  if (ACol < 0 || ACol >= int(FColumnAligns.size())) return;
  if (!(AAlign & Qt::AlignVertical_Mask)) AAlign |= Qt::AlignVCenter;
  FColumnAligns[std::size_t(ACol)] = AAlign;
  viewport()->update();
}

Qt::Alignment TGridView::ColumnAlignment(int ACol) const
{
  return ACol >= 0 && ACol < int(FColumnAligns.size()) ? FColumnAligns[std::size_t(ACol)] : (Qt::AlignLeft | Qt::AlignVCenter);
}

void TGridView::SetColumnWordWrap(int ACol, bool AValue)
{
  if (ACol < 0 || ACol >= int(FWrapColumns.size())) return;
  FWrapColumns[std::size_t(ACol)] = AValue;
  if (!IsUpdating()) UpdateRowHeights();
}

void TGridView::UpdateRowHeights()
{
  const bool hasWrap = std::find(FWrapColumns.begin(), FWrapColumns.end(), true) != FWrapColumns.end();
  if (!hasWrap) return;
  const QFontMetrics metrics(font());
  for (int r = 0; r < FModel->rowCount(); ++r) {
    int height = FDefaultRowHeight;
    for (int c = 0; c < FModel->columnCount(); ++c) {
      if (!FWrapColumns[std::size_t(c)] || isColumnHidden(c) || rowSpan(r, c) > 1 || columnSpan(r, c) > 1) continue;
      const TGridCell* cell = FModel->At(r, c);
      if (cell->Text.isEmpty()) continue;
      const int width = std::max(8, columnWidth(c) - 2 * ComponentGrid::TextPadding);
      const QRect bounds = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, cell->Text);
      height = std::max(height, bounds.height() + 8);
    }
    if (rowHeight(r) != height) setRowHeight(r, height);
  }
}

int TGridView::HeaderHeight() const
{
  return FHeader->HeaderHeight();
}

void TGridView::SetHeaderHeight(int AValue)
{
  FHeader->SetHeaderHeight(AValue);
  if (FFrozenHeader) FFrozenHeader->SetHeaderHeight(AValue);
  UpdateFrozenGeometry();
}

void TGridView::SetHeaderText(int ACol, const QString& AText)
{
  FModel->SetHeaderText(ACol, AText);
}

QString TGridView::HeaderText(int ACol) const
{
  return FModel->HeaderText(ACol);
}

void TGridView::PlaceHeaderControl(int ACol)
{
  QWidget* control = FHeaderControls.value(ACol);
  if (!control) return;
  const bool isFrozen = FFrozen && ACol < FFrozenColumns;
  TGridHeaderView* target = isFrozen ? FFrozenHeader : FHeader;
  TGridHeaderView* other = isFrozen ? FHeader : FFrozenHeader;
  if (other && other->SectionWidget(ACol) == control) other->TakeSectionWidget(ACol);
  if (target->SectionWidget(ACol) != control) target->SetSectionWidget(ACol, control);
}

void TGridView::SetHeaderControl(int ACol, QWidget* AControl)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  if (FHeaderControls.value(ACol) == AControl) {
    PlaceHeaderControl(ACol);
    return;
  }
  TakeHeaderControl(ACol);
  if (!AControl) return;
  FHeaderControls.insert(ACol, AControl);
  PlaceHeaderControl(ACol);
}

QWidget* TGridView::HeaderControl(int ACol) const
{
  return FHeaderControls.value(ACol);
}

QWidget* TGridView::TakeHeaderControl(int ACol)
{
  QWidget* control = FHeaderControls.take(ACol).data();
  if (!control) return nullptr;
  if (FHeader->SectionWidget(ACol) == control) FHeader->TakeSectionWidget(ACol);
  if (FFrozenHeader && FFrozenHeader->SectionWidget(ACol) == control) FFrozenHeader->TakeSectionWidget(ACol);
  return control;
}

int TGridView::Row() const
{
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.row() + FFixedRows : -1;
}

int TGridView::Col() const
{
  const QModelIndex current = currentIndex();
  return current.isValid() ? current.column() : -1;
}

void TGridView::SelectCell(int ACol, int ARow)
{
  const QModelIndex at = FModel->index(DataRow(ARow), ACol);
  if (!at.isValid()) return;
  setCurrentIndex(at);
}

void TGridView::SelectRows(int AFromRow, int AToRow)
{
  const int from = DataRow(std::min(AFromRow, AToRow));
  const int to = DataRow(std::max(AFromRow, AToRow));
  if (from < 0 || to >= FModel->rowCount() || FModel->columnCount() == 0) return;
  const QItemSelection selection(FModel->index(from, 0), FModel->index(to, FModel->columnCount() - 1));
  selectionModel()->setCurrentIndex(FModel->index(from, std::max(0, Col())), QItemSelectionModel::NoUpdate);
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TGridView::ClearSelection()
{
  selectionModel()->clearSelection();
}

int TGridView::LeftCol() const
{
  return std::max(0, columnAt(FFrozen ? FFrozen->width() + 1 : 0));
}

void TGridView::SetLeftCol(int ACol)
{
  if (ACol < 0 || ACol >= ColumnCount()) return;
  const int frozenWidth = FFrozen && FFrozen->isVisible() ? FFrozen->width() : 0;
  horizontalScrollBar()->setValue(columnViewportPosition(ACol) + horizontalOffset() - frozenWidth);
}

int TGridView::TopRow() const
{
  const int row = rowAt(0);
  return row < 0 ? FFixedRows : row + FFixedRows;
}

void TGridView::SetTopRow(int ARow)
{
  const int r = DataRow(ARow);
  if (r < 0 || r >= FModel->rowCount()) return;
  verticalScrollBar()->setValue(rowViewportPosition(r) + verticalOffset());
}

void TGridView::SetColors(const TGridColors& AValue)
{
  FColors = AValue;
  ApplyPalette();
  FHeader->SetColors(FColors.HeaderFill, FColors.Border, FColors.HeaderFont);
  if (FFrozenHeader) FFrozenHeader->SetColors(FColors.HeaderFill, FColors.Border, FColors.HeaderFont);
  viewport()->update();
  if (FFrozen) FFrozen->viewport()->update();
}

void TGridView::ApplyPalette()
{
  const auto apply = [this](QAbstractItemView* AView) {
    QPalette palette = AView->palette();
    palette.setColor(QPalette::Base, FColors.Background);
    palette.setColor(QPalette::Window, FColors.Background);
    palette.setColor(QPalette::Text, FColors.Font);
    palette.setColor(QPalette::Highlight, FColors.SelectedFill);
    palette.setColor(QPalette::HighlightedText, FColors.SelectedFont);
    AView->setPalette(palette);
    AView->viewport()->setAutoFillBackground(true);
  };
  apply(this);
  if (FFrozen) apply(FFrozen);
}

QPixmap TGridView::IconPixmap(const QString& AIcon, const QSize& ASize) const
{
  // Icons are small and few: a per-process cache by name, colour and size.
  static QHash<QString, QPixmap> cache;
  const qreal ratio = devicePixelRatioF();
  const QString key = AIcon + QLatin1Char('|') + FColors.IconColor + QLatin1Char('|') + QString::number(ASize.width()) +
                      QLatin1Char('x') + QString::number(ASize.height()) + QLatin1Char('@') + QString::number(ratio);
  auto it = cache.constFind(key);
  if (it != cache.cend()) return *it;
  QPixmap pixmap;
  QImage image(ComponentGrid::IconPath(AIcon, FColors.IconColor));
  if (!image.isNull()) {
    pixmap = QPixmap::fromImage(image.scaled(ASize * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
  }
  cache.insert(key, pixmap);
  return pixmap;
}

QRect TGridView::ControlRect(const QRect& ACellRect, const TGridCell& ACell, const QFontMetrics& AMetrics)
{
  QSize size = ACell.ControlSize;
  switch (ACell.Kind) {
    case TGridCellKind::Text:
      return QRect();
    case TGridCellKind::CheckBox:
    case TGridCellKind::RadioButton:
      if (size.isEmpty()) size = QSize(ComponentGrid::MarkSize, ComponentGrid::MarkSize);
      break;
    case TGridCellKind::Button:
      if (size.isEmpty())
        size = ACell.Icon.isEmpty() ? QSize(AMetrics.horizontalAdvance(ACell.Text) + 20, ComponentGrid::ButtonHeight) : QSize(18, 18);
      break;
    case TGridCellKind::Bitmap:
      if (size.isEmpty()) size = ACell.Bitmap.size().boundedTo(ACellRect.size() - QSize(4, 4));
      break;
  }
  size = size.boundedTo(ACellRect.size());
  // A mark with text beside it sits at the leading edge; everything else is centred.
  int x = ACellRect.left() + (ACellRect.width() - size.width()) / 2;
  if ((ACell.Kind == TGridCellKind::CheckBox || ACell.Kind == TGridCellKind::RadioButton) && !ACell.Text.isEmpty())
    x = ACellRect.left() + ComponentGrid::TextPadding;
  const int y = ACellRect.top() + (ACellRect.height() - size.height()) / 2;
  return QRect(QPoint(x, y), size);
}

QRect TGridView::CellRect(int ACol, int ARow) const
{
  const QModelIndex at = FModel->index(DataRow(ARow), ACol);
  return at.isValid() ? visualRect(at) : QRect();
}

void TGridView::ClickAt(const QPoint& APos)
{
  const QModelIndex at = indexAt(APos);
  if (!at.isValid()) return;
  setCurrentIndex(at);
  CellReleased(at, visualRect(at), APos);
}

void TGridView::CellReleased(const QModelIndex& AIndex, const QRect& ACellRect, const QPoint& APos)
{
  if (!AIndex.isValid() || !FModel->IsValid(AIndex.row(), AIndex.column())) return;
  const int col = AIndex.column();
  const int row = AIndex.row() + FFixedRows;
  TGridCell* cell = FModel->At(AIndex.row(), col);
  if (cell->Kind != TGridCellKind::Text && cell->IsVisible && cell->IsEnabled && isEnabled()) {
    const QRect control = ControlRect(ACellRect, *cell, QFontMetrics(font())).adjusted(-3, -3, 3, 3);
    const bool isShown = !(cell->Kind == TGridCellKind::Button && cell->IsHoverOnly && FHoverRow != AIndex.row());
    if (isShown && control.contains(APos)) {
      switch (cell->Kind) {
        case TGridCellKind::CheckBox:
          SetChecked(col, row, !cell->IsChecked);
          ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellCheckBoxClick] exception: "), OnCellCheckBoxClick, col, row);
          break;
        case TGridCellKind::RadioButton:
          SetChecked(col, row, true);
          ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellRadioButtonClick] exception: "), OnCellRadioButtonClick, col, row);
          break;
        case TGridCellKind::Button:
          ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellButtonClick] exception: "), OnCellButtonClick, col, row);
          break;
        case TGridCellKind::Bitmap:
          ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellBitmapClick] exception: "), OnCellBitmapClick, col, row);
          break;
        case TGridCellKind::Text:
          break;
      }
      return;
    }
  }
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellClick] exception: "), OnCellClick, col, row);
}

void TGridView::CellDoubleClicked(const QModelIndex& AIndex)
{
  if (AIndex.isValid())
    ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellDblClick] exception: "), OnCellDblClick, AIndex.column(), AIndex.row() + FFixedRows);
}

bool TGridView::IsCellEditable(const QModelIndex& AIndex) const
{
  if (!OnGetCellReadOnly || !FModel->IsValid(AIndex.row(), AIndex.column())) return false;
  if (FModel->At(AIndex.row(), AIndex.column())->Kind != TGridCellKind::Text) return false;
  // A failing answer leaves the cell read-only.
  bool isReadOnly = true;
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnGetCellReadOnly] exception: "), OnGetCellReadOnly, AIndex.column(),
                      AIndex.row() + FFixedRows, isReadOnly);
  return !isReadOnly;
}

void TGridView::CloseCellEditor()
{
  if (state() != EditingState) return;
  for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

void TGridView::CellEdited(const QModelIndex& AIndex, QWidget* AEditor)
{
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellEditDone] exception: "), OnCellEditDone, AIndex.column(),
                      AIndex.row() + FFixedRows, AEditor);
}

void TGridView::CellEditorCreated(const QModelIndex& AIndex, QWidget* AEditor)
{
  ComponentGrid::Fire(QStringLiteral("[TGridView.OnCellEditorCreated] exception: "), OnCellEditorCreated, AIndex.column(),
                      AIndex.row() + FFixedRows, AEditor);
}

void TGridView::resizeEvent(QResizeEvent* AEvent)
{
  QTableView::resizeEvent(AEvent);
  UpdateFrozenGeometry();
}

void TGridView::updateGeometries()
{
  QTableView::updateGeometries();
  UpdateFrozenGeometry();
  FHeader->UpdateSectionWidgets();
}

void TGridView::UpdateFrozenGeometry()
{
  if (!FFrozen) return;
  int width = 0;
  for (int col = 0; col < std::min(FFrozenColumns, ColumnCount()); ++col)
    if (!isColumnHidden(col)) width += columnWidth(col);
  const int top = frameWidth();
  const int headerHeight = FFixedRows > 0 ? FHeader->height() : 0;
  FFrozen->setGeometry(frameWidth(), top, width, viewport()->height() + headerHeight);
  FFrozen->setVisible(FFrozenColumns > 0 && width > 0);
  FFrozen->raise();
  if (FFrozenHeader) FFrozenHeader->UpdateSectionWidgets();
}

QModelIndex TGridView::moveCursor(CursorAction ACursorAction, Qt::KeyboardModifiers AModifiers)
{
  const QModelIndex current = QTableView::moveCursor(ACursorAction, AModifiers);
  // Keep the cursor out from under the frozen columns when moving left.
  if (FFrozen && FFrozen->isVisible() && ACursorAction == MoveLeft && current.column() >= FFrozenColumns &&
      visualRect(current).topLeft().x() < FFrozen->width()) {
    const int target = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - FFrozen->width();
    horizontalScrollBar()->setValue(target);
  }
  return current;
}

void TGridView::scrollTo(const QModelIndex& AIndex, ScrollHint AHint)
{
  // A cell of a frozen column is always in sight sideways: scroll only up or down to it.
  const int horizontal = horizontalScrollBar()->value();
  QTableView::scrollTo(AIndex, AHint);
  if (FFrozen && AIndex.column() < FFrozenColumns) horizontalScrollBar()->setValue(horizontal);
}

void TGridView::currentChanged(const QModelIndex& ACurrent, const QModelIndex& APrevious)
{
  QTableView::currentChanged(ACurrent, APrevious);
  if (ACurrent.isValid() && ACurrent != APrevious)
    ComponentGrid::Fire(QStringLiteral("[TGridView.OnSelectedCell] exception: "), OnSelectedCell, ACurrent.column(),
                        ACurrent.row() + FFixedRows);
}

void TGridView::TrackHover(QWidget* AViewport, const QPoint& APos)
{
  QAbstractItemView* view = AViewport == viewport() ? static_cast<QAbstractItemView*>(this) : FFrozen;
  int row = -1;
  if (view && AViewport->rect().contains(APos)) {
    const QModelIndex at = view->indexAt(APos);
    row = at.isValid() ? at.row() : -1;
  }
  const auto updateRow = [this](int ARow) {
    if (ARow < 0 || ARow >= FModel->rowCount()) return;
    const int y = rowViewportPosition(ARow);
    viewport()->update(QRect(0, y, viewport()->width(), rowHeight(ARow)));
    if (FFrozen) FFrozen->viewport()->update(QRect(0, y, FFrozen->viewport()->width(), rowHeight(ARow)));
  };
  if (row != FHoverRow) {
    const int old = FHoverRow;
    FHoverRow = row;
    updateRow(old);
  }
  // The row under the mouse repaints so that hovered controls light up.
  updateRow(row);
}

bool TGridView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == viewport() || (FFrozen && AWatched == FFrozen->viewport())) {
    auto* target = static_cast<QWidget*>(AWatched);
    if (AEvent->type() == QEvent::MouseMove)
      TrackHover(target, static_cast<QMouseEvent*>(AEvent)->position().toPoint());
    else if (AEvent->type() == QEvent::Leave)
      TrackHover(target, QPoint(-1, -1));
  }
  return QTableView::eventFilter(AWatched, AEvent);
}
