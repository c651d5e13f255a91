#include "views/View.Base.Select.h"

#include "components/Component.Grid.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Translate.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

namespace ViewBaseSelect {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBaseSelect>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Base.Select.DoInitialize] exception: "));
  }
  return true;
}();

// Layout of the design: container padding, label, grid and the two button rows.
constexpr int PaddingTop = 10;
constexpr int SideMargin = 10;
constexpr int LabelTopMargin = 5;
constexpr int GridTopMargin = 4;
constexpr int GridBottomMargin = 10;
constexpr int RowHeight = 30;
constexpr int VisibleRows = 10;
constexpr int ButtonsHeight = 30;
constexpr int ButtonsBottomMargin = 10;
constexpr int Buttons2Margin = 10;
constexpr int ButtonGap = 5;
constexpr int MarkColumnWidth = 30;
constexpr int OrderColumnWidth = 26;
constexpr int ScrollBarRoom = 20;

// Lays two buttons out at the right edge of their row, AFirst to the left of ASecond.
void PlaceRightAligned(QWidget* ALayout, QWidget* AFirst, QWidget* ASecond)
{
  const int h = ALayout->height();
  ASecond->move(ALayout->width() - ASecond->width(), (h - ASecond->height()) / 2);
  AFirst->move(ASecond->x() - ButtonGap - AFirst->width(), (h - AFirst->height()) / 2);
}

}  // namespace ViewBaseSelect

TViewBaseSelect::TViewBaseSelect(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
{
  using namespace ViewBaseSelect;
  resize(460, 578);
  QWidget* container = Container();

  FLabelTitle = new QLabel(container);
  FLabelTitle->setObjectName(QStringLiteral("LabelTitle"));
  FLabelTitle->setWordWrap(false);
  FLabelTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  FLabelTitle->hide();

  FGridItems = new TGridView(container);
  FGridItems->setObjectName(QStringLiteral("GridItems"));
  FGridItems->SetFixedRows(0);
  FGridItems->SetDefaultRowHeight(RowHeight);
  FGridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
  FGridItems->setSelectionMode(QAbstractItemView::SingleSelection);
  FGridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FGridItems->setFrameShape(QFrame::NoFrame);
  FGridItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The ordering columns are narrower than a header's usual smallest section.
  FGridItems->horizontalHeader()->setMinimumSectionSize(1);
  FGridItems->OnCellClick = [this](int ACol, int ARow) { GridItemsCellClick(ACol, ARow); };
  FGridItems->OnCellCheckBoxClick = [this](int ACol, int ARow) { GridItemsCellCheckBoxClick(ACol, ARow); };
  FGridItems->OnCellRadioButtonClick = [this](int ACol, int ARow) { GridItemsCellRadioButtonClick(ACol, ARow); };
  FGridItems->OnCellButtonClick = [this](int ACol, int ARow) { GridItemsCellButtonClick(ACol, ARow); };
  FGridItems->OnGetCellReadOnly = [](int, int, bool& AIsReadOnly) { AIsReadOnly = true; };
  FGridItems->OnGetCellProperties = [this](int ACol, int ARow, TGridCellProperties& AProperties) {
    try {
      AProperties.ControlSize = QSize(18, 18);
      if (ACol == 0) {
        AProperties.IsEnabled = FIsClicksEnabled && ARow >= 0 && ARow < FItems.count() && !FItems.at(ARow).IsPermanent;
      } else if (ACol == 2) {
        AProperties.IsVisible = FGridItems->RowCount() > 1;
        AProperties.IsEnabled = FIsClicksEnabled;
      } else if (ACol == 3) {
        AProperties.IsVisible = FGridItems->RowCount() > 2 && ARow > 0 && ARow < FGridItems->RowCount() - 1;
        AProperties.IsEnabled = FIsClicksEnabled;
      }
    } catch (...) {
      LogFailure("GridItemsGetCellProperties");
    }
  };
  FGridItems->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int AState) {
    // Vertical lines only on the outer edges of a row; a line under every row and above the first.
    const bool isOrder = FGridItems->ColumnCount() > 2;
    Qt::Edges sides = Qt::BottomEdge;
    if (ARow == 0) sides |= Qt::TopEdge;
    if (ACol == 0) sides |= Qt::LeftEdge;
    if ((ACol == 1 && !isOrder) || ACol == 3) sides |= Qt::RightEdge;
    ALayout.Sides = sides;
    ALayout.TextAlign = (ACol == 0 ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter;
    const TGridColors& colors = FGridItems->Colors();
    ALayout.FillColor = colors.Background;
    ALayout.FontColor = (AState & (gcsSelected | gcsFocused)) ? colors.SelectedFont : colors.Font;
  };

  FLayoutButtons1 = new QWidget(container);
  FLayoutButtons1->setObjectName(QStringLiteral("LayoutButtons1"));
  FButtonSelectAll = new QPushButton(FLayoutButtons1);
  FButtonSelectAll->setObjectName(QStringLiteral("ButtonSelectAll"));
  FButtonUnselectAll = new QPushButton(FLayoutButtons1);
  FButtonUnselectAll->setObjectName(QStringLiteral("ButtonUnselectAll"));
  FLayoutButtons2 = new QWidget(container);
  FLayoutButtons2->setObjectName(QStringLiteral("LayoutButtons2"));
  FButtonOk = new QPushButton(FLayoutButtons2);
  FButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  FButtonCancel = new QPushButton(FLayoutButtons2);
  FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  for (QPushButton* button : {FButtonSelectAll, FButtonUnselectAll, FButtonOk, FButtonCancel}) {
    button->resize(100, ButtonsHeight);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
  }
  connect(FButtonSelectAll, &QPushButton::clicked, this, [this] { ButtonSelectAllClick(); });
  connect(FButtonUnselectAll, &QPushButton::clicked, this, [this] { ButtonUnselectAllClick(); });
  connect(FButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(FButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });
  FLayoutButtons1->hide();
  PlaceControls();
}

TViewBaseSelect::~TViewBaseSelect() = default;

void TViewBaseSelect::LogFailure(const char* AStep) const
{
  LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + u'.' +
                      QLatin1String(AStep) + QStringLiteral("] exception: "));
}

void TViewBaseSelect::LazyRegisterView()
{
  TTranslatesManager::Register(RetrieveTranslateGroup());
  TTranslatesManager::Register(RetrieveTranslateGroup(), TranslateTitleItem(), QStringLiteral("Выбор"));
}

// ---- properties ------------------------------------------------------------------------------

void TViewBaseSelect::SetItems(const TSelectItems& AValue)
{
  FItems = AValue;
  UpdateGrid();
}

QString TViewBaseSelect::Title() const
{
  return FLabelTitle->text();
}

void TViewBaseSelect::SetTitle(const QString& AValue)
{
  FLabelTitle->setText(AValue);
  FLabelTitle->setVisible(!AValue.trimmed().isEmpty());
  PlaceControls();
}

void TViewBaseSelect::SetIsMultiSelect(bool AValue)
{
  FIsMultiSelect = AValue;
  FLayoutButtons1->setVisible(AValue);
  UpdateGrid();
}

void TViewBaseSelect::SetIsSelectOrder(bool AValue)
{
  FIsSelectOrder = AValue;
  UpdateGrid();
}

void TViewBaseSelect::SetIsUnselect(bool AValue)
{
  FIsUnselect = AValue;
  UpdateGrid();
}

void TViewBaseSelect::SetIsUpDownButtons(bool AValue)
{
  FIsUpDownButtons = AValue;
  UpdateGrid();
}

// ---- life cycle --------------------------------------------------------------------------------

void TViewBaseSelect::InitializeView()
{
  TViewBase::InitializeView();
  FOnChange = nullptr;
  FIsMultiSelect = false;
  FIsSelectOrder = false;
  FIsUnselect = false;
  FIsUpDownButtons = true;
  FIsOk = false;
  FIsCancel = false;
  FLayoutButtons1->hide();
  ApplyButtonStyle(FButtonSelectAll, Translate(QStringLiteral("button_select_all")), false);
  ApplyButtonStyle(FButtonUnselectAll, Translate(QStringLiteral("button_unselect_all")), false);
  ApplyButtonStyle(FButtonOk, Translate(QStringLiteral("button_ok")), false);
  ApplyButtonStyle(FButtonCancel, Translate(QStringLiteral("button_cancel")), false);
  ApplyDefaultValues();
}

void TViewBaseSelect::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  SetTitle(QString());
  FItems.clear();
  FOrderedItems.clear();
  FSelectedItems.clear();
  FGridItems->BeginUpdate();
  FGridItems->RemoveCellControls();
  FGridItems->SetRowCount(0);
  FGridItems->EndUpdate();
  UpdateOrderedItems();
  UpdateSelectedItems();
}

void TViewBaseSelect::ApplyScreenOptions()
{
  TViewBase::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("dialog_backgound"))));
    TGridColors colors = FGridItems->Colors();
    ApplyThemeGridColors(colors);
    // A chosen row keeps the grid's fill.
    colors.SelectedFill = colors.Background;
    FGridItems->SetColors(colors);
    FGridItems->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    FGridItems->setStyleSheet(QStringLiteral("TGridView { background: %1; border: none; }").arg(colors.Background.name()));
    QPalette palette = FLabelTitle->palette();
    palette.setColor(QPalette::WindowText, colors.Font);
    FLabelTitle->setPalette(palette);
    FLabelTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
    FButtonSelectAll->setText(Translate(QStringLiteral("button_select_all")));
    FButtonUnselectAll->setText(Translate(QStringLiteral("button_unselect_all")));
    FButtonOk->setText(Translate(QStringLiteral("button_ok")));
    FButtonCancel->setText(Translate(QStringLiteral("button_cancel")));
  } catch (...) {
    LogFailure("ApplyScreenOptions");
  }
}

void TViewBaseSelect::BeforeSwitchToView()
{
  // The base steps (animations, polling, realignment) do not apply to a dialog's list.
  if (IsViewHelp(PrevView())) return;
  UpdateGrid();
}

void TViewBaseSelect::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  if (FGridItems->RowCount() > 0) FGridItems->SelectCell(1, 0);
}

void TViewBaseSelect::DisableClicks()
{
  TViewBase::DisableClicks();
  FIsClicksEnabled = false;
  FGridItems->SetCellControlsEnabled([](int, int) { return false; });
  for (QPushButton* button : {FButtonSelectAll, FButtonUnselectAll, FButtonOk, FButtonCancel}) DisableButton(button);
}

void TViewBaseSelect::EnableClicks()
{
  TViewBase::EnableClicks();
  FIsClicksEnabled = true;
  FGridItems->SetCellControlsEnabled([this](int ACol, int ARow) {
    return ACol != 0 || ARow < 0 || ARow >= FItems.count() || !FItems.at(ARow).IsPermanent;
  });
  for (QPushButton* button : {FButtonSelectAll, FButtonUnselectAll, FButtonCancel}) EnableButton(button);
  // OK follows the answer: enabled with marks, or when an empty answer is allowed.
  ApplyOkButtonState();
}

void TViewBaseSelect::ResizeView()
{
  TViewBase::ResizeView();
  for (QPushButton* button : {FButtonSelectAll, FButtonUnselectAll, FButtonOk, FButtonCancel}) {
    // Measured with the font the theme gives the button, not the one it had before polishing.
    button->ensurePolished();
    FitButtonWidth(button, 6, QStringLiteral("WW"));
    // The theme's button frame and padding come on top of the caption: never narrower than that.
    const int needed = int(MakeEven(button->sizeHint().width()));
    if (button->width() < needed) button->resize(needed, button->height());
  }
  PlaceControls();
}

void TViewBaseSelect::resizeEvent(QResizeEvent* AEvent)
{
  TViewBase::resizeEvent(AEvent);
  PlaceControls();
}

void TViewBaseSelect::ScreenTasks(bool& AIsOk, bool& AIsCancel)
{
  AIsOk = FIsOk;
  AIsCancel = FIsCancel;
}

// ---- layout ------------------------------------------------------------------------------------

void TViewBaseSelect::PlaceControls()
{
  using namespace ViewBaseSelect;
  // The container fills the view's contents (also before a hidden view got its resize event).
  const QRect area = contentsRect();
  const int width = area.width();
  int y = PaddingTop;
  if (FLabelTitle->isVisibleTo(this)) {
    y += LabelTopMargin;
    const int labelHeight = FLabelTitle->sizeHint().height();
    FLabelTitle->setGeometry(SideMargin, y, std::max(0, width - 2 * SideMargin), labelHeight);
    y += labelHeight;
  }
  y += GridTopMargin;
  const int gridHeight = std::min<int>(int(FItems.count()), VisibleRows) * RowHeight;
  FGridItems->setGeometry(SideMargin, y, std::max(0, width - 2 * SideMargin), gridHeight);
  y += gridHeight + GridBottomMargin;
  if (FLayoutButtons1->isVisibleTo(this)) {
    FLayoutButtons1->setGeometry(SideMargin, y, std::max(0, width - 2 * SideMargin), ButtonsHeight);
    PlaceRightAligned(FLayoutButtons1, FButtonSelectAll, FButtonUnselectAll);
  }
  FLayoutButtons2->setGeometry(Buttons2Margin, area.height() - Buttons2Margin - ButtonsHeight,
                               std::max(0, width - 2 * Buttons2Margin), ButtonsHeight);
  PlaceRightAligned(FLayoutButtons2, FButtonOk, FButtonCancel);
  UpdateColumnWidths();
}

void TViewBaseSelect::UpdateColumnWidths()
{
  using namespace ViewBaseSelect;
  const int columns = FGridItems->ColumnCount();
  if (columns < 2) return;
  double rest = FGridItems->width() - MarkColumnWidth;
  FGridItems->SetColumnWidths(0, MarkColumnWidth);
  if (columns == 4) {
    FGridItems->SetColumnWidths(2, OrderColumnWidth);
    FGridItems->SetColumnWidths(3, OrderColumnWidth);
    rest -= 2 * OrderColumnWidth;
  }
  if (FItems.count() > VisibleRows) rest -= ScrollBarRoom;
  FGridItems->SetColumnWidths(1, std::max(0.0, rest));
}

double TViewBaseSelect::RetrieveContentWidth()
{
  using namespace ViewBaseSelect;
  if (FItems.isEmpty()) return 0;
  const TTextSettings settings = TTextSettings::FromLabel(FLabelTitle);
  double widest = 0;
  for (const TSelectItem& item : FItems)
    widest = std::max(widest, MeasureTextWidth(item.Title + QStringLiteral("WWW"), settings));
  double result = widest + MarkColumnWidth + (FIsSelectOrder ? 2 * OrderColumnWidth : 0);
  if (FItems.count() > VisibleRows) result += ScrollBarRoom;
  return result;
}

void TViewBaseSelect::UpdateHeight()
{
  using namespace ViewBaseSelect;
  int s = PaddingTop;
  if (FLabelTitle->isVisibleTo(this)) s += LabelTopMargin + FLabelTitle->sizeHint().height();
  s += GridTopMargin + std::min<int>(int(FItems.count()), VisibleRows) * RowHeight + GridBottomMargin;
  if (FLayoutButtons1->isVisibleTo(this)) s += ButtonsHeight + ButtonsBottomMargin;
  s += 2 * Buttons2Margin + ButtonsHeight;
  // The smallest even number above s.
  resize(width(), (s / 2) * 2 + 2);
  PlaceControls();
}

// ---- grid --------------------------------------------------------------------------------------

void TViewBaseSelect::UpdateGrid()
{
  using namespace ViewBaseSelect;
  const int count = int(FItems.count());
  FGridItems->BeginUpdate();
  FGridItems->RemoveCellControls();
  FGridItems->SetColumnCount(FIsSelectOrder ? 4 : 2);
  FGridItems->SetRowCount(count);
  // In single choice only the first marked item starts marked.
  bool isRadioMarked = false;
  for (int row = 0; row < count; ++row) {
    const TSelectItem& item = FItems.at(row);
    if (FIsMultiSelect) {
      FGridItems->AddCheckBox(0, row, item.IsSelected || item.IsPermanent);
    } else {
      FGridItems->AddRadioButton(0, row, item.IsSelected && !isRadioMarked);
      isRadioMarked = isRadioMarked || item.IsSelected;
    }
    FGridItems->SetCells(1, row, item.Title);
    if (FIsSelectOrder && count > 1) {
      FGridItems->AddButton(2, row, QString());
      if (row > 0 && row < count - 1) FGridItems->AddButton(3, row, QString());
      ApplyOrderButtonLook(row);
    }
  }
  FGridItems->EndUpdate();
  FGridItems->setVerticalScrollBarPolicy(count > VisibleRows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  PlaceControls();
  UpdateOrderedItems();
  UpdateSelectedItems();
}

void TViewBaseSelect::ApplyOrderButtonLook(int ARow)
{
  // Each button shows the way it moves its row.
  for (int col : {2, 3}) {
    if (!FGridItems->IsButton(col, ARow)) continue;
    bool isLater = false;
    if (!RetrieveOrderMove(col, ARow, isLater)) continue;
    const QString icon = FIsUpDownButtons ? (isLater ? QStringLiteral("arrow_down") : QStringLiteral("arrow_up"))
                                          : (isLater ? QStringLiteral("arrow_right") : QStringLiteral("arrow_left"));
    FGridItems->SetCellButtonIcon(col, ARow, icon);
  }
}

bool TViewBaseSelect::RetrieveOrderMove(int ACol, int ARow, bool& AIsLater) const
{
  const int count = FGridItems->RowCount();
  AIsLater = false;
  if (count < 2 || ARow < 0 || ARow >= count) return false;
  const bool isFirst = ARow == 0;
  const bool isLast = ARow == count - 1;
  if (ACol == 2) {
    if (isFirst)
      AIsLater = true;
    else if (isLast)
      AIsLater = false;
    else
      AIsLater = FIsUpDownButtons;  // up/down: later; left/right: earlier
    return true;
  }
  if (ACol == 3 && !isFirst && !isLast) {
    AIsLater = !FIsUpDownButtons;
    return true;
  }
  return false;
}

bool TViewBaseSelect::RowMark(int ARow) const
{
  return FGridItems->Checked(0, ARow);
}

void TViewBaseSelect::UpdateOrderedItems()
{
  try {
    FOrderedItems.clear();
    for (int row = 0; row < FGridItems->RowCount() && row < FItems.count(); ++row) {
      TSelectItem item = FItems.at(row);
      item.IsSelected = RowMark(row);
      FOrderedItems.append(item);
    }
  } catch (...) {
    LogFailure("UpdateOrderedItems");
  }
}

void TViewBaseSelect::UpdateSelectedItems()
{
  try {
    FSelectedItems.clear();
    for (int row = 0; row < FGridItems->RowCount() && row < FItems.count(); ++row) {
      if (!RowMark(row)) continue;
      TSelectItem item = FItems.at(row);
      item.IsSelected = true;
      FSelectedItems.append(item);
      if (!FIsMultiSelect) break;
    }
  } catch (...) {
    LogFailure("UpdateSelectedItems.1");
  }
  try {
    ApplyOkButtonState();
  } catch (...) {
    LogFailure("UpdateSelectedItems.2");
  }
}

void TViewBaseSelect::ApplyOkButtonState()
{
  if (FIsClicksEnabled && (!FSelectedItems.isEmpty() || FIsUnselect))
    EnableButton(FButtonOk);
  else
    DisableButton(FButtonOk);
}

void TViewBaseSelect::NotifyChange()
{
  try {
    if (FOnChange) FOnChange(this);
  } catch (...) {
    LogFailure("NotifyChange");
  }
}

void TViewBaseSelect::MoveItemDown(int ARow)
{
  if (ARow < 0 || ARow >= FItems.count() - 1) return;
  FGridItems->BeginUpdate();
  const bool mark = RowMark(ARow);
  const bool nextMark = RowMark(ARow + 1);
  FItems.swapItemsAt(ARow, ARow + 1);
  FGridItems->SetCells(1, ARow, FItems.at(ARow).Title);
  FGridItems->SetCells(1, ARow + 1, FItems.at(ARow + 1).Title);
  if (FGridItems->IsCheckBox(0, ARow) && FGridItems->IsCheckBox(0, ARow + 1)) {
    FGridItems->SetChecked(0, ARow, nextMark);
    FGridItems->SetChecked(0, ARow + 1, mark);
  } else if (FGridItems->IsRadioButton(0, ARow) && mark != nextMark) {
    // The radio mark stays with its item.
    FGridItems->SetChecked(0, mark ? ARow + 1 : ARow, true);
  }
  // Permanent items keep their marks enabled state with them.
  FGridItems->SetCellControlEnabled(0, ARow, FIsClicksEnabled && !FItems.at(ARow).IsPermanent);
  FGridItems->SetCellControlEnabled(0, ARow + 1, FIsClicksEnabled && !FItems.at(ARow + 1).IsPermanent);
  FGridItems->EndUpdate();
  FGridItems->SelectCell(1, ARow + 1);
}

void TViewBaseSelect::MoveItemUp(int ARow)
{
  if (ARow <= 0 || ARow >= FItems.count()) return;
  MoveItemDown(ARow - 1);
  FGridItems->SelectCell(1, ARow - 1);
}

// ---- handlers ----------------------------------------------------------------------------------

void TViewBaseSelect::ButtonOkClick()
{
  FIsOk = !FSelectedItems.isEmpty() || FIsUnselect;
}

void TViewBaseSelect::ButtonCancelClick()
{
  FIsCancel = true;
}

void TViewBaseSelect::ButtonSelectAllClick()
{
  for (int row = 0; row < FGridItems->RowCount(); ++row)
    if (FGridItems->IsCheckBox(0, row)) FGridItems->SetChecked(0, row, true);
  UpdateOrderedItems();
  UpdateSelectedItems();
  NotifyChange();
}

void TViewBaseSelect::ButtonUnselectAllClick()
{
  for (int row = 0; row < FGridItems->RowCount() && row < FItems.count(); ++row)
    if (FGridItems->IsCheckBox(0, row)) FGridItems->SetChecked(0, row, FItems.at(row).IsPermanent);
  UpdateOrderedItems();
  UpdateSelectedItems();
  NotifyChange();
}

void TViewBaseSelect::GridItemsCellCheckBoxClick(int, int)
{
  UpdateOrderedItems();
  UpdateSelectedItems();
  NotifyChange();
}

void TViewBaseSelect::GridItemsCellRadioButtonClick(int, int)
{
  UpdateOrderedItems();
  UpdateSelectedItems();
  NotifyChange();
}

void TViewBaseSelect::GridItemsCellClick(int ACol, int ARow)
{
  try {
    if (ACol != 1 || !FIsClicksEnabled || ARow < 0 || ARow >= FItems.count()) return;
    if (FGridItems->IsCheckBox(0, ARow)) {
      // A permanent item stays marked.
      if (FItems.at(ARow).IsPermanent) return;
      FGridItems->SetChecked(0, ARow, !FGridItems->Checked(0, ARow));
      GridItemsCellCheckBoxClick(0, ARow);
    } else if (FGridItems->IsRadioButton(0, ARow)) {
      FGridItems->SetChecked(0, ARow, true);
      GridItemsCellRadioButtonClick(0, ARow);
    }
  } catch (...) {
    LogFailure("GridItemsCellClick");
  }
}

void TViewBaseSelect::GridItemsCellButtonClick(int ACol, int ARow)
{
  bool isLater = false;
  try {
    if (!RetrieveOrderMove(ACol, ARow, isLater)) return;
  } catch (...) {
    LogFailure("GridItemsCellButtonClick.1");
    return;
  }
  // The move waits a moment and runs with the row and direction fixed now; a screen freed
  // meanwhile takes its timer with it.
  StartDeferred(OrderMoveDelayMs, [this, ARow, isLater] {
    try {
      if (isLater)
        MoveItemDown(ARow);
      else
        MoveItemUp(ARow);
      UpdateOrderedItems();
      UpdateSelectedItems();
    } catch (...) {
      LogFailure("GridItemsCellButtonClick.2");
    }
    NotifyChange();
  });
}
