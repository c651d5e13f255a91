#include "views/base/list/View.Base.OwnGrid.h"

#include "components/Component.GridHeader.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "filters/Filter.ClientSystems.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.BaseList.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

#include <QtCore/QJsonObject>
#include <QtCore/QScopedValueRollback>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewBaseOwnGrid {

const QColor HeaderFlashFill(0xBC, 0xDC, 0xF4);
// Set on the title editor once the user typed in it: leaving an untouched editor sends nothing.
constexpr const char* IsTypedProperty = "typed";

// A value made whole (nearest) and then even (down).
int WholeEven(double AValue)
{
  const int whole = int(std::lround(AValue));
  return whole - (whole % 2);
}

// Clicks on the title header (not on its filter) ask for a sort.
class THeaderClick final : public QObject
{
 public:
  THeaderClick(QObject* AParent, std::function<void()> AOnClick) : QObject(AParent), FOnClick(std::move(AOnClick)) {}
  bool eventFilter(QObject*, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) FOnClick();
    return false;
  }

 private:
  std::function<void()> FOnClick;
};

// ---- painted and text cells
// Notes where the left button was released over the grid, before the grid reports the click.
class TReleaseWatch final : public QObject
{
 public:
  TReleaseWatch(QObject* AParent, std::function<void(const QPoint&)> AOnRelease) : QObject(AParent), FOnRelease(std::move(AOnRelease)) {}
  bool eventFilter(QObject*, QEvent* AEvent) override
  {
    if (AEvent->type() == QEvent::MouseButtonRelease) FOnRelease(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
    return false;
  }

 private:
  std::function<void(const QPoint&)> FOnRelease;
};

}  // namespace ViewBaseOwnGrid

using namespace ViewBaseOwnGrid;

// ---- seams --------------------------------------------------------------------------------------

TViewBaseOwnGrid::TTenantPicker& TViewBaseOwnGrid::TenantPicker()
{
  static TTenantPicker picker = [](TViewBaseOwnGrid* AView, qint64 ACurrentId, const QString& ACurrentTitle, qint64& AChosenId,
                                   QString& AChosenTitle) {
    TFormClientSystemsFind form(nullptr, AView->Broker());
    form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
    TFilterClientSystems filter;
    filter.SetIsTemplate(AView->Setup().IsTemplateTenants);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    TClientSystem current;
    current.SetId(ACurrentId);
    current.SetTitle(ACurrentTitle);
    AView->DialogMoveToButton(&form, AView->ButtonClientSystem, 2, 8.0);
    AView->ShowShadow();
    const bool isChosen = form.StartModal(AView->Setup().TenantDialogTitle, &filter, &current, false);
    AView->HideShadow();
    const TClientSystem* chosen = isChosen ? form.SelectedClientSystem() : nullptr;
    if (!chosen) return false;
    AChosenId = chosen->Id();
    AChosenTitle = chosen->Title();
    return true;
  };
  return picker;
}

TViewBaseOwnGrid::TQuestion& TViewBaseOwnGrid::DeleteQuestion()
{
  static TQuestion question = [](TViewBaseOwnGrid* AView, const QString& ATitle, const QString& AText) {
    AView->ShowShadow();
    const int result = AView->ShowMessageDialog(TMsgDlgType::Confirmation, ATitle, AText, mbYes | mbNo);
    AView->HideShadow();
    return result == mrYes;
  };
  return question;
}

// ---- life ---------------------------------------------------------------------------------------

TViewBaseOwnGrid::TViewBaseOwnGrid(QWidget* AParent, TBroker* ABroker, TOwnGridSetup ASetup)
    : TViewBaseAuthRole(AParent, ABroker), FSetup(std::move(ASetup)), FRoleRight(std::make_unique<TRoleRight>())
{
  BuildControls();
}

TViewBaseOwnGrid::~TViewBaseOwnGrid()
{
  for (QWidget* cell : FHeaderCells)
    if (cell && !cell->parent()) delete cell;
}

QString TViewBaseOwnGrid::LogPrefix(const QString& AMethod) const
{
  return QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + QStringLiteral(".") + AMethod +
         QStringLiteral("] exception: ");
}

void TViewBaseOwnGrid::BuildControls()
{
  auto* column = new QVBoxLayout(Container());
  column->setContentsMargins(20, 10, 20, 10);
  column->setSpacing(8);

  auto* top = new QHBoxLayout();
  top->setSpacing(0);
  auto* layoutBookmark = new QWidget(Container());
  layoutBookmark->setObjectName(QStringLiteral("LayoutBookmark"));
  auto* bookmarkRow = new QHBoxLayout(layoutBookmark);
  bookmarkRow->setContentsMargins(0, 0, 10, 0);
  SpeedButtonBookmark = new QToolButton(layoutBookmark);
  SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  SpeedButtonBookmark->setCheckable(true);
  TStyleBook::SetStyleLookup(SpeedButtonBookmark, QStringLiteral("bookmarkbuttonstyle"));
  bookmarkRow->addWidget(SpeedButtonBookmark);
  LabelHeaderTitle = new QLabel(FSetup.HeaderTitle, Container());
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  LabelHeaderTitle->setTextFormat(Qt::PlainText);
  TStyleBook::SetStyleLookup(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  LabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  ButtonAdd = new QPushButton(QStringLiteral("+"), Container());
  ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
  ButtonAdd->setFixedSize(30, 30);

  const QString tenantName = FSetup.IsTemplateTenants ? QStringLiteral("ClientSystemTemplate") : QStringLiteral("ClientSystem");
  LayoutClientSystem = new QWidget(Container());
  LayoutClientSystem->setObjectName(QStringLiteral("Layout") + tenantName);
  auto* clientRow = new QHBoxLayout(LayoutClientSystem);
  clientRow->setContentsMargins(0, 0, 0, 0);
  clientRow->setSpacing(0);
  LabelClientSystemTitle = new QLabel(FSetup.TenantCaption, LayoutClientSystem);
  LabelClientSystemTitle->setObjectName(QStringLiteral("Label") + tenantName + QStringLiteral("Title"));
  LabelClientSystemTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelClientSystemTitle->setContentsMargins(0, 0, 10, 0);
  EditClientSystem = new QLineEdit(LayoutClientSystem);
  EditClientSystem->setObjectName(QStringLiteral("Edit") + tenantName);
  EditClientSystem->setReadOnly(true);
  EditClientSystem->setFocusPolicy(Qt::NoFocus);
  ButtonClientSystem = new QToolButton(EditClientSystem);
  ButtonClientSystem->setObjectName(QStringLiteral("Button") + tenantName);
  clientRow->addWidget(LabelClientSystemTitle);
  clientRow->addWidget(EditClientSystem);
  LayoutClientSystem->hide();
  top->addWidget(layoutBookmark);
  top->addWidget(LabelHeaderTitle);
  top->addSpacing(40);
  top->addWidget(ButtonAdd);
  top->addStretch(1);
  if (FSetup.HasErrorLabel) {
    LabelError = new QLabel(Container());
    LabelError->setObjectName(QStringLiteral("LabelError"));
    LabelError->setTextFormat(Qt::PlainText);
    LabelError->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelError->setWordWrap(true);
    LabelError->setStyleSheet(QStringLiteral("color: #E53935; background: transparent;"));
    LabelError->hide();
    top->addWidget(LabelError, 1);
    top->addSpacing(10);
  }
  top->addWidget(LayoutClientSystem);
  column->addLayout(top);

  if (FSetup.HasClearFilters) {
    ButtonClearFilters = new QPushButton(QStringLiteral("ОЧИСТИТЬ ФИЛЬТРЫ"), Container());
    ButtonClearFilters->setObjectName(QStringLiteral("ButtonClearFilters"));
    auto* clearRow = new QHBoxLayout();
    clearRow->addWidget(ButtonClearFilters);
    clearRow->addStretch(1);
    column->addLayout(clearRow);
    connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { ButtonClearFiltersClick(); });
  }

  GridData = new TTMSFMXGrid(Container());
  GridData->setObjectName(QStringLiteral("GridData"));
  GridData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  column->addWidget(GridData, 1);

  // The title header: caption, sort sign (top right) and the filter below them.
  RectangleGridHeaderTitle = new TGridHeaderPanel();
  RectangleGridHeaderTitle->setObjectName(QStringLiteral("RectangleGridHeaderTitle"));
  RectangleGridHeaderTitle->setCursor(Qt::PointingHandCursor);
  RectangleGridHeaderTitle->setAutoFillBackground(true);
  TStyleBook::SetTag(RectangleGridHeaderTitle, 1);
  RectangleGridHeaderTitle->installEventFilter(new THeaderClick(RectangleGridHeaderTitle, [this] {
    if (FIsClicksEnabled) GridColumnClick();
  }));
  QString titleCaption = QStringLiteral("Название");
  for (const TOwnGridColumn& info : FSetup.Columns)
    if (info.Kind == TOwnGridColumnKind::Title && !info.Caption.isEmpty()) titleCaption = info.Caption;
  LabelGridHeaderTitle = new QLabel(titleCaption, RectangleGridHeaderTitle);
  LabelGridHeaderTitle->setObjectName(QStringLiteral("LabelGridHeaderTitle"));
  LabelGridHeaderTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
  TStyleBook::SetMargins(LabelGridHeaderTitle, QMargins(8, 4, 24, 0));
  TGridHeaderPanel::SetStackAlign(LabelGridHeaderTitle, TGridHeaderPanel::StackTop);
  ImageGridHeaderTitleSort = new TImage(RectangleGridHeaderTitle);
  ImageGridHeaderTitleSort->setObjectName(QStringLiteral("ImageGridHeaderTitleSort"));
  ImageGridHeaderTitleSort->setFixedSize(14, 14);
  ImageGridHeaderTitleSort->SetOpacity(0.6);
  ImageGridHeaderTitleSort->setAttribute(Qt::WA_TransparentForMouseEvents);
  TGridHeaderPanel::SetStackAlign(ImageGridHeaderTitleSort, TGridHeaderPanel::StackTopRight);
  EditGridHeaderTitleFilter = new QLineEdit(RectangleGridHeaderTitle);
  EditGridHeaderTitleFilter->setObjectName(QStringLiteral("EditGridHeaderTitleFilter"));
  TStyleBook::SetMargins(EditGridHeaderTitleFilter, QMargins(6, 0, 6, 6));
  TGridHeaderPanel::SetStackAlign(EditGridHeaderTitleFilter, TGridHeaderPanel::StackBottom);
  // Typing only: the screen's own writes of the text go through ClearTitleFilter and send nothing.
  connect(EditGridHeaderTitleFilter, &QLineEdit::textEdited, this, [this] { GridEditFilterTyping(); });
  // The other captions wrap in cells of their own, so that a long one is never cut off.
  for (const TOwnGridColumn& info : FSetup.Columns) {
    QWidget* cell = nullptr;
    if (info.Kind != TOwnGridColumnKind::Title && !info.Name.isEmpty()) {
      cell = new QWidget();
      cell->setObjectName(QStringLiteral("RectangleGridHeader") + info.Name);
      cell->setAttribute(Qt::WA_StyledBackground);
      TStyleBook::SetTag(cell, info.Tag);
      auto* box = new QVBoxLayout(cell);
      box->setContentsMargins(4, 2, 4, 2);
      auto* caption = new QLabel(info.Caption, cell);
      caption->setObjectName(QStringLiteral("LabelGridHeader") + info.Name);
      caption->setAlignment(Qt::AlignCenter);
      caption->setWordWrap(true);
      box->addWidget(caption);
    }
    FHeaderCells.push_back(cell);
  }
  AnimationGridHeaderTitleColor = new QObject(this);
  AnimationGridHeaderTitleColor->setObjectName(QStringLiteral("AnimationGridHeaderTitleColor"));
  TStyleBook::SetTag(AnimationGridHeaderTitleColor, 1);

  LayoutPages = new QWidget(Container());
  LayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  auto* pages = new QHBoxLayout(LayoutPages);
  pages->setContentsMargins(0, 0, 0, 0);
  ButtonItemsPerPage = new QPushButton(LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  ButtonItemsPerPage->setFixedWidth(110);
  const auto makePageButton = [&](QPushButton*& AButton, const char* AName, const char* ACaption) {
    AButton = new QPushButton(QString::fromUtf8(ACaption), LayoutPages);
    AButton->setObjectName(QString::fromLatin1(AName));
    AButton->setFixedWidth(36);
  };
  makePageButton(ButtonFirstPage, "ButtonFirstPage", "|<");
  makePageButton(ButtonPrevPage, "ButtonPrevPage", "<");
  makePageButton(ButtonNextPage, "ButtonNextPage", ">");
  makePageButton(ButtonLastPage, "ButtonLastPage", ">|");
  auto* rectangleCurrentPage = new QWidget(LayoutPages);
  rectangleCurrentPage->setObjectName(QStringLiteral("RectangleCurrentPage"));
  rectangleCurrentPage->setFixedWidth(90);
  auto* currentRow = new QHBoxLayout(rectangleCurrentPage);
  currentRow->setContentsMargins(0, 0, 0, 0);
  LabelCurrentPage = new QLabel(rectangleCurrentPage);
  LabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
  LabelCurrentPage->setAlignment(Qt::AlignCenter);
  currentRow->addWidget(LabelCurrentPage);
  pages->addWidget(ButtonItemsPerPage);
  pages->addStretch(1);
  pages->addWidget(ButtonFirstPage);
  pages->addWidget(ButtonPrevPage);
  pages->addWidget(rectangleCurrentPage);
  pages->addWidget(ButtonNextPage);
  pages->addWidget(ButtonLastPage);
  column->addWidget(LayoutPages);
  PopupMenuItemsPerPage = new QMenu(this);
  PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (int count : {10, 25, 50, 100}) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString::number(count));
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(count));
    connect(item, &QAction::triggered, this, [this, count] { ApplyItemsPerPage(count); });
  }

  connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
  connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] {
    RunHandler(LogPrefix(QStringLiteral("ButtonItemsPerPageClick")), [this] { PopupMenuItemsPerPage->popup(QCursor::pos()); });
  });
  connect(ButtonFirstPage, &QPushButton::clicked, this, [this] { ButtonFirstPageClick(); });
  connect(ButtonPrevPage, &QPushButton::clicked, this, [this] { ButtonPrevPageClick(); });
  connect(ButtonNextPage, &QPushButton::clicked, this, [this] { ButtonNextPageClick(); });
  connect(ButtonLastPage, &QPushButton::clicked, this, [this] { ButtonLastPageClick(); });
  connect(SpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
}

void TViewBaseOwnGrid::InitializeGridHeader()
{
  const int count = int(FSetup.Columns.size());
  GridData->BeginUpdate();
  GridData->SetFixedRows(1);
  GridData->SetFrozenColumns(0);
  GridData->SetColumnCount(count);
  GridData->SetRowCount(1);
  GridData->SetDefaultRowHeight(FSetup.RowHeight > 0 ? FSetup.RowHeight : DefaultRowHeight);
  GridData->SetHeaderHeight(63);
  for (int col = 0; col < count; ++col) {
    const TOwnGridColumn& info = FSetup.Columns[std::size_t(col)];
    GridData->SetColumnWidths(col, info.Width);
    GridData->SetColumnAlignment(col, ColumnAlignment(col) | Qt::AlignVCenter);
    if (info.Kind == TOwnGridColumnKind::Title) GridData->SetHeaderControl(col, RectangleGridHeaderTitle);
    else if (QWidget* cell = FHeaderCells[std::size_t(col)]) GridData->SetHeaderControl(col, cell);
    else GridData->SetHeaderText(col, info.Caption);
  }
  GridData->EndUpdate();
  FIsDeleteColumnShown = true;

  GridData->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) {
    if (ARow <= 0 || ACol < 0 || ACol >= int(FSetup.Columns.size())) return;
    ALayout.TextAlign = ColumnAlignment(ACol) | Qt::AlignVCenter;
  };
  GridData->OnGetCellProperties = [this](int ACol, int, TGridCellProperties& AProperties) {
    const bool isCheck = ACol >= 0 && ACol < int(FSetup.Columns.size()) && FSetup.Columns[std::size_t(ACol)].Kind == TOwnGridColumnKind::CheckBox;
    AProperties.ControlSize = isCheck ? QSize(22, 22) : QSize(18, 18);
  };
  // Only the title opens the grid's one editor, and only for a user who may edit.
  GridData->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) {
    AIsReadOnly = !(ACol == ColumnOf(TOwnGridColumnKind::Title) && ARow >= 1 && FIsClicksEnabled && IsEditable());
  };
  GridData->OnCellEditorCreated = [this](int, int ARow, QWidget* AEditor) {
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    if (!edit) return;
    edit->setObjectName(QStringLiteral("EditTitle"));
    connect(edit, &QLineEdit::textEdited, edit, [edit] { edit->setProperty(IsTypedProperty, true); });
    // The entry is held by its id: rows may move while the editor is open.
    const int index = ARow - 1;
    if (FSetup.IsTitleSentOnTyping && index >= 0 && index < ItemCount()) {
      const qint64 id = ItemId(index);
      connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& AText) { GridEditTyping(id, AText); });
    }
  };
  GridData->OnCellEditDone = [this](int ACol, int ARow, QWidget* AEditor) {
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    const int index = ARow - 1;
    if (ACol != ColumnOf(TOwnGridColumnKind::Title) || !edit || !edit->property(IsTypedProperty).toBool()) return;
    if (index < 0 || index >= ItemCount()) return;
    GridEditChange(ItemId(index), edit->text());
  };
  GridData->OnCellCheckBoxClick = [this](int ACol, int ARow) {
    const int index = ARow - 1;
    if (ACol < 0 || ACol >= int(FSetup.Columns.size()) || index < 0 || index >= ItemCount()) return;
    GridCheckBoxChange(ItemId(index), FSetup.Columns[std::size_t(ACol)].Tag, GridData->Checked(ACol, ARow));
  };
  GridData->OnCellButtonClick = [this](int ACol, int ARow) {
    const int index = ARow - 1;
    if (ACol < 0 || ACol >= int(FSetup.Columns.size()) || index < 0 || index >= ItemCount()) return;
    const TOwnGridColumnKind kind = FSetup.Columns[std::size_t(ACol)].Kind;
    if (kind == TOwnGridColumnKind::CardButton) GridButtonTitleClick(ItemId(index));
    else if (kind == TOwnGridColumnKind::DeleteButton) GridButtonDeleteClick(ItemId(index));
  };
  // A click on a title, or the user's move of the selection onto one, opens its editor.
  GridData->OnCellClick = [this](int ACol, int ARow) {
    if (ACol == ColumnOf(TOwnGridColumnKind::Title) && ARow >= 1) OpenTitleEditor(ARow - 1);
    else PaintedCellClick(ACol, ARow);
  };
  GridData->OnSelectedCell = [this](int ACol, int ARow) {
    if (!FIsSelectingQuietly && ACol == ColumnOf(TOwnGridColumnKind::Title) && ARow >= 1) OpenTitleEditor(ARow - 1);
  };
  // The painted cells: the descendant draws over the cell and hit-tests the release point.
  GridData->OnCellAfterDraw = [this](QPainter* APainter, const QRect& ARect, int ACol, int ARow) {
    const int index = ARow - 1;
    if (ACol < 0 || ACol >= int(FSetup.Columns.size()) || index < 0 || index >= FGridRows || index >= ItemCount()) return;
    const TOwnGridColumn& info = FSetup.Columns[std::size_t(ACol)];
    if (info.Kind == TOwnGridColumnKind::Painted) PaintItemCell(APainter, ARect, index, info.Tag);
  };
  if (!FReleaseWatch) {
    FReleaseWatch = new TReleaseWatch(GridData->viewport(), [this](const QPoint& APos) { FLastRelease = APos; });
    GridData->viewport()->installEventFilter(FReleaseWatch);
  }
}

// ---- overrides ----------------------------------------------------------------------------------

void TViewBaseOwnGrid::InitializeHelp()
{
  HelpRef().clear();
}

void TViewBaseOwnGrid::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  FIsFilterPending = false;
  FItemsPerPage = 50;
  FSelectedClientSystemId = -1;
  FSelectedId = -1;
  ApplyButtonAddStyle(ButtonAdd, false);
  ApplyEditButtonStyle(EditClientSystem, ButtonClientSystem, false, false);
  ApplyDropDownEditButtonStyle(ButtonClientSystem, false);
  if (ButtonClearFilters) ApplyButtonStyle(ButtonClearFilters, ButtonClearFilters->text(), false);
  InitializeGridHeader();
  ApplyEditStyle(EditGridHeaderTitleFilter, false, false);
  SetImageFromResource(ImageGridHeaderTitleSort, QStringLiteral("res_sort_asc_black_48x48"), QString());
  ImageGridHeaderTitleSort->show();
  TStyleBook::SetTag(AnimationGridHeaderTitleColor, 1);
  SetItemsPerPageText();
  // The template button look, readable in both themes (the plain button's caption vanished on dark).
  ApplyButtonStyle(ButtonItemsPerPage, ButtonItemsPerPage->text(), false);
  ApplyButtonRewindStyle(ButtonFirstPage, false);
  ApplyButtonArrowLeftStyle(ButtonPrevPage, false);
  ApplyButtonArrowRightStyle(ButtonNextPage, false);
  ApplyButtonForwardStyle(ButtonLastPage, false);
  ClearTitleFilter();
  LayoutPages->hide();
  ApplyDefaultValues();
}

void TViewBaseOwnGrid::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    GridData->BeginUpdate();
    TGridColors colors = GridData->Colors();
    ApplyThemeGridColors(colors);
    GridData->SetColors(colors);
    GridData->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    GridData->setStyleSheet(QStringLiteral("TGridView { background: %1; border: none; }").arg(colors.Background.name()));
    GridData->EndUpdate();
    FillTitleHeader(colors.HeaderFill);
    LabelGridHeaderTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.HeaderFont.name()));
    for (QWidget* cell : FHeaderCells)
      if (cell)
        cell->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; } QLabel { color: %3; background: transparent; font-weight: bold; }")
                                .arg(cell->objectName(), colors.HeaderFill.name(), colors.HeaderFont.name()));
    LabelHeaderTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
    LabelClientSystemTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colors.Font.name()));
    const QString& sheet = GridStyleSheet(TStyleBook::IsDark(Theme()));
    if (LayoutPages->styleSheet() != sheet) LayoutPages->setStyleSheet(sheet);
    TintSortSign();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ApplyScreenOptions")));
  }
}

void TViewBaseOwnGrid::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  if (FSetup.IsFilterClearedByDefaults) ClearTitleFilter();
  GridRowsClear();
  ClearItems();
}

QString TViewBaseOwnGrid::GetBookmarkTitle()
{
  return LabelHeaderTitle->text();
}

bool TViewBaseOwnGrid::GetIsBookmarked()
{
  return SpeedButtonBookmark->isChecked();
}

void TViewBaseOwnGrid::SetIsBookmarked(bool AValue)
{
  if (SpeedButtonBookmark->isChecked() == AValue) return;
  const QSignalBlocker blocker(SpeedButtonBookmark);
  SpeedButtonBookmark->setChecked(AValue);
}

QJsonObject TViewBaseOwnGrid::GetJsonConfig()
{
  QJsonObject root;
  try {
    QJsonObject config;
    config.insert(QStringLiteral("ItemsPerPage"), QString::number(FItemsPerPage));
    const int shown = VisibleColumnCount();
    for (int col = 0; col < shown; ++col) {
      const TOwnGridColumn& info = FSetup.Columns[std::size_t(col)];
      if (!info.ConfigKey.isEmpty()) config.insert(info.ConfigKey, QString::number(qint64(GridData->ColumnWidths(col))));
    }
    root.insert(QStringLiteral("Config"), config);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("GetConfig")));
    return QJsonObject();
  }
  return root;
}

void TViewBaseOwnGrid::SetJsonConfig(const QJsonObject* AValue)
{
  try {
    if (!AValue || !AValue->value(QStringLiteral("Config")).isObject()) return;
    const QJsonObject config = AValue->value(QStringLiteral("Config")).toObject();
    FItemsPerPage = std::max(1, SafeJsonInteger(config.value(QStringLiteral("ItemsPerPage")), FItemsPerPage));
    const int shown = VisibleColumnCount();
    for (int col = 0; col < shown; ++col) {
      const TOwnGridColumn& info = FSetup.Columns[std::size_t(col)];
      if (info.ConfigKey.isEmpty()) continue;
      const int width = SafeJsonInteger(config.value(info.ConfigKey), int(GridData->ColumnWidths(col)));
      GridData->SetColumnWidths(col, std::max(0, width));
    }
    FitHeaderCaptions();
    SetItemsPerPageText();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("SetConfig")));
  }
}

void TViewBaseOwnGrid::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ResetErrors();
  if (IsViewHelp(PrevView())) return;
  ButtonAdd->hide();
  LayoutClientSystem->hide();
  GridRowsClear();
  ClearItems();
  if (Broker()) StartAuthRoleRetrieve(1);
}

void TViewBaseOwnGrid::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  if (!IsViewHelp(PrevView())) SelectFirstRowQuietly();
}

void TViewBaseOwnGrid::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  FIsClicksEnabled = false;
  ButtonAdd->setEnabled(false);
  ButtonClientSystem->setEnabled(false);
  if (ButtonClearFilters) ButtonClearFilters->setEnabled(false);
  RectangleGridHeaderTitle->setCursor(Qt::ArrowCursor);
  EditGridHeaderTitleFilter->setEnabled(false);
  GridData->BeginUpdate();
  for (int i = 0; i < FGridRows; ++i) ApplyRowEnabling(i);
  GridData->EndUpdate();
  for (QPushButton* button : {ButtonItemsPerPage, ButtonFirstPage, ButtonPrevPage, ButtonNextPage, ButtonLastPage}) button->setEnabled(false);
}

void TViewBaseOwnGrid::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  FIsClicksEnabled = true;
  ButtonAdd->setEnabled(IsEditable());
  ButtonClientSystem->setEnabled(true);
  if (ButtonClearFilters) ButtonClearFilters->setEnabled(true);
  RectangleGridHeaderTitle->setCursor(Qt::PointingHandCursor);
  EditGridHeaderTitleFilter->setEnabled(true);
  GridData->BeginUpdate();
  for (int i = 0; i < FGridRows; ++i) ApplyRowEnabling(i);
  GridData->EndUpdate();
  ButtonItemsPerPage->setEnabled(true);
  ButtonFirstPage->setEnabled(IsPrevPageAvailable());
  ButtonPrevPage->setEnabled(IsPrevPageAvailable());
  ButtonNextPage->setEnabled(IsNextPageAvailable());
  ButtonLastPage->setEnabled(IsNextPageAvailable());
}

void TViewBaseOwnGrid::ResetEditFocuses()
{
  TViewBaseAuthRole::ResetEditFocuses();
  EditClientSystem->clearFocus();
  EditGridHeaderTitleFilter->clearFocus();
  if (auto* editor = GridData->viewport()->findChild<QLineEdit*>()) editor->clearFocus();
  GridData->clearFocus();
}

void TViewBaseOwnGrid::ResizeView()
{
  TViewBaseAuthRole::ResizeView();
  if (ButtonClearFilters) FitControlWidth(ButtonClearFilters, QStringLiteral("WW"));
  FitHeaderCaptions();
}

void TViewBaseOwnGrid::FitHeaderCaptions()
{
  // A caption wraps between its words, never inside one: a column narrower than its longest word
  // (the widths are given for the design font; the desktop's may be wider) grows to hold it.
  if (!GridData) return;
  const int count = std::min(GridData->ColumnCount(), int(FHeaderCells.size()));
  for (int col = 0; col < count; ++col) {
    QWidget* cell = FHeaderCells[std::size_t(col)];
    auto* caption = cell ? cell->findChild<QLabel*>() : nullptr;
    if (!caption) continue;
    caption->ensurePolished();
    const QFontMetrics metrics = caption->fontMetrics();
    int widest = 0;
    for (const QString& word : caption->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
      widest = std::max(widest, metrics.horizontalAdvance(word));
    const QMargins margins = cell->layout() ? cell->layout()->contentsMargins() : QMargins();
    const int needed = widest + margins.left() + margins.right() + 2;
    if (GridData->ColumnWidths(col) > 0 && GridData->ColumnWidths(col) < needed) GridData->SetColumnWidths(col, needed);
  }
}

void TViewBaseOwnGrid::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  try {
    QString message;
    for (const TOwnGridError& entry : FSetup.Errors) {
      QString detail;
      if (!TryGetErrorCode(AErrorCodes, entry.Code, detail)) continue;
      MakeErrorMessage(message, entry.Text, detail);
      break;
    }
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
    if (!message.isEmpty()) StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("MakeError")));
  }
  HideWait();
  EnableClicks();
}

// ---- state --------------------------------------------------------------------------------------

QString TViewBaseOwnGrid::UserLocaleId() const
{
  TBroker* broker = Broker();
  TAuth* auth = broker ? broker->Auth() : nullptr;
  TDataLock lock(auth);
  return lock && auth->User() ? auth->User()->LocaleId() : QString();
}

qint64 TViewBaseOwnGrid::GetCurrentClientSystemId() const
{
  TBroker* broker = Broker();
  if (!broker) return -1;
  if (!LayoutClientSystem->isHidden()) return FSelectedClientSystemId;
  TAuth* auth = broker->Auth();
  TDataLock lock(auth);
  return lock && auth->User() ? auth->User()->ClientSystemId() : -1;
}

bool TViewBaseOwnGrid::IsEditable() const
{
  if (FSetup.RightLevel == TOwnGridRightLevel::Admin) return FRoleRight->IsAdmin();
  if (FSetup.RightLevel == TOwnGridRightLevel::Editable) return FRoleRight->IsEditable();
  return FRoleRight->IsDataAccess() && FRoleRight->IsView();
}

const TBaseList* TViewBaseOwnGrid::Paging() const
{
  return nullptr;
}

int TViewBaseOwnGrid::PageCurrent() const
{
  const TBaseList* paging = Paging();
  return paging ? paging->CurrentPage() : 0;
}

int TViewBaseOwnGrid::PageTotal() const
{
  const TBaseList* paging = Paging();
  return paging ? paging->TotalPages() : 0;
}

bool TViewBaseOwnGrid::IsItemDeletable(int) const
{
  return true;
}

int TViewBaseOwnGrid::ColumnOf(TOwnGridColumnKind AKind) const
{
  const int shown = VisibleColumnCount();
  for (int col = 0; col < shown; ++col)
    if (FSetup.Columns[std::size_t(col)].Kind == AKind) return col;
  return -1;
}

int TViewBaseOwnGrid::ColumnOfTag(int ATag) const
{
  const int shown = VisibleColumnCount();
  for (int col = 0; col < shown; ++col)
    if (FSetup.Columns[std::size_t(col)].Tag == ATag) return col;
  return -1;
}

int TViewBaseOwnGrid::GridRowCount() const
{
  return FGridRows;
}

bool TViewBaseOwnGrid::IsBusy() const
{
  for (const TOwnGridStep step : {TOwnGridStep::Add, TOwnGridStep::Delete, TOwnGridStep::Retrieve, TOwnGridStep::Update, TOwnGridStep::List})
    if (StepStatus(step)->State() != TDataState::Idle) return true;
  if (FSetup.IsDeleteChecked && StepStatus(TOwnGridStep::Check)->State() != TDataState::Idle) return true;
  return StatusClientSystemsRetrieve()->State() == TDataState::Waiting || StatusAuthRoleRetrieve()->State() == TDataState::Waiting;
}

int TViewBaseOwnGrid::VisibleColumnCount() const
{
  const int count = int(FSetup.Columns.size());
  const bool hasDelete = count > 0 && FSetup.Columns.back().Kind == TOwnGridColumnKind::DeleteButton;
  return hasDelete && !FIsDeleteColumnShown ? count - 1 : count;
}

bool TViewBaseOwnGrid::IsPrevPageAvailable() const
{
  return PageTotal() > 1 && PageCurrent() > 1;
}

bool TViewBaseOwnGrid::IsNextPageAvailable() const
{
  return PageTotal() > 1 && PageCurrent() < PageTotal();
}

void TViewBaseOwnGrid::SetItemsPerPageText()
{
  ApplyButtonStyle(ButtonItemsPerPage,
                   TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"))
                       .replace(QStringLiteral("#count"), QString::number(FItemsPerPage)),
                   false);
}

void TViewBaseOwnGrid::ClearTitleFilter()
{
  const QSignalBlocker blocker(EditGridHeaderTitleFilter);
  EditGridHeaderTitleFilter->clear();
}

void TViewBaseOwnGrid::UpdateGridColumnCount()
{
  if (!FSetup.IsDeleteColumnOnlyWhenEditable || FSetup.Columns.empty() ||
      FSetup.Columns.back().Kind != TOwnGridColumnKind::DeleteButton)
    return;
  const bool isShown = IsEditable();
  if (isShown == FIsDeleteColumnShown) return;
  const int col = int(FSetup.Columns.size()) - 1;
  const QScopedValueRollback quiet(FIsSelectingQuietly, true);
  FIsDeleteColumnShown = isShown;
  GridData->BeginUpdate();
  if (isShown) {
    GridData->SetColumnCount(col + 1);
    GridData->SetColumnWidths(col, FSetup.Columns.back().Width);
    GridData->SetColumnAlignment(col, Qt::AlignCenter);
    if (QWidget* cell = FHeaderCells[std::size_t(col)]) GridData->SetHeaderControl(col, cell);
    else GridData->SetHeaderText(col, FSetup.Columns.back().Caption);
    for (int i = 0; i < FGridRows; ++i) {
      GridData->AddButton(col, i + 1, QString(), QStringLiteral("delete"));
      ApplyRowEnabling(i);
    }
  } else {
    // The header cell comes back without a parent; the screen keeps it for a later return.
    if (FHeaderCells[std::size_t(col)]) GridData->TakeHeaderControl(col);
    GridData->SetColumnCount(col);
  }
  GridData->EndUpdate();
}

// ---- rows ---------------------------------------------------------------------------------------

void TViewBaseOwnGrid::GridRowsUpdate()
{
  const int count = ItemCount();
  const int shown = VisibleColumnCount();
  // Rows coming and going move the grid's current cell: that opens no editor.
  const QScopedValueRollback quiet(FIsSelectingQuietly, true);
  GridData->BeginUpdate();
  GridData->CloseCellEditor();
  GridData->SetRowCount(count + 1);
  for (int i = FGridRows; i < count; ++i) {
    // A new row gets its painted controls once; a refill only writes their values.
    const int row = i + 1;
    for (int col = 0; col < shown; ++col) {
      switch (FSetup.Columns[std::size_t(col)].Kind) {
        case TOwnGridColumnKind::CardButton: GridData->AddButton(col, row, QString(), QStringLiteral("detail")); break;
        case TOwnGridColumnKind::CheckBox: GridData->AddCheckBox(col, row, false); break;
        case TOwnGridColumnKind::DeleteButton: GridData->AddButton(col, row, QString(), QStringLiteral("delete")); break;
        case TOwnGridColumnKind::Title: break;
        case TOwnGridColumnKind::Painted:
        case TOwnGridColumnKind::Text: break;
      }
    }
  }
  FGridRows = count;
  for (int i = 0; i < count; ++i) GridRowUpdate(i);
  GridData->EndUpdate();
}

void TViewBaseOwnGrid::GridRowUpdate(int AIndex)
{
  try {
    const int row = AIndex + 1;
    const int shown = VisibleColumnCount();
    for (int col = 0; col < shown; ++col) {
      const TOwnGridColumn& info = FSetup.Columns[std::size_t(col)];
      if (info.Kind == TOwnGridColumnKind::Title) GridData->SetCells(col, row, ItemTitle(AIndex));
      else if (info.Kind == TOwnGridColumnKind::CheckBox) GridData->SetChecked(col, row, ItemChecked(AIndex, info.Tag));
      else if (info.Kind == TOwnGridColumnKind::Text) GridData->SetCells(col, row, ItemText(AIndex, info.Tag));
    }
    ApplyRowEnabling(AIndex);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + QStringLiteral(".GridRowUpdate] index: ") +
                        QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TViewBaseOwnGrid::ApplyRowEnabling(int AIndex)
{
  if (AIndex < 0 || AIndex >= FGridRows || AIndex >= ItemCount()) return;
  const int row = AIndex + 1;
  const bool isEditable = IsEditable();
  const int shown = VisibleColumnCount();
  for (int col = 0; col < shown; ++col) {
    switch (FSetup.Columns[std::size_t(col)].Kind) {
      case TOwnGridColumnKind::CardButton: GridData->SetCellControlEnabled(col, row, FIsClicksEnabled); break;
      case TOwnGridColumnKind::CheckBox:
        GridData->SetCellControlEnabled(col, row, FIsClicksEnabled && isEditable && IsItemCheckEditable(AIndex, FSetup.Columns[std::size_t(col)].Tag));
        break;
      case TOwnGridColumnKind::DeleteButton:
        GridData->SetCellControlVisible(col, row, isEditable && IsItemDeletable(AIndex));
        GridData->SetCellControlEnabled(col, row, FIsClicksEnabled && isEditable);
        break;
      case TOwnGridColumnKind::Title: break;
      case TOwnGridColumnKind::Painted: GridData->viewport()->update(GridData->CellRect(col, row)); break;
      case TOwnGridColumnKind::Text: break;
    }
  }
}

void TViewBaseOwnGrid::GridRowsClear()
{
  const QScopedValueRollback quiet(FIsSelectingQuietly, true);
  GridData->BeginUpdate();
  GridData->CloseCellEditor();
  GridData->SetRowCount(1);
  FGridRows = 0;
  GridData->EndUpdate();
}

void TViewBaseOwnGrid::UpdatePages()
{
  LayoutPages->show();
  const int total = PageTotal();
  const int current = PageCurrent();
  LabelCurrentPage->setText(total < 1 ? QString() : QString::number(current) + QStringLiteral(" / ") + QString::number(total));
  ButtonFirstPage->setEnabled(IsPrevPageAvailable());
  ButtonPrevPage->setEnabled(IsPrevPageAvailable());
  ButtonNextPage->setEnabled(IsNextPageAvailable());
  ButtonLastPage->setEnabled(IsNextPageAvailable());
  LayoutPages->update();
  SelectFirstRowQuietly();
}

void TViewBaseOwnGrid::SelectFirstRowQuietly()
{
  const int col = ColumnOf(TOwnGridColumnKind::Title);
  if (FGridRows < 1 || col < 0) return;
  const QScopedValueRollback quiet(FIsSelectingQuietly, true);
  GridData->SelectCell(col, 1);
}

void TViewBaseOwnGrid::OpenTitleEditor(int AIndex)
{
  const int col = ColumnOf(TOwnGridColumnKind::Title);
  if (col < 0 || AIndex < 0 || AIndex >= FGridRows || !FIsClicksEnabled || !IsEditable()) return;
  if (GridData->viewport()->findChild<QLineEdit*>(QStringLiteral("EditTitle"))) return;
  GridData->setFocus();
  GridData->edit(GridData->GridModel()->index(AIndex, col));
}

// ---- the tick -----------------------------------------------------------------------------------

void TViewBaseOwnGrid::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseAuthRole::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.1")));
  }
  if (!Broker()) return;
  try {
    CheckHeaderFlash();
    if (WaitOwnState(GetWaitState(), ANewView)) return;
    switch (GetWaitState()) {
      case 0: WaitIdle(); break;
      case 1: WaitAuthRoleRetrieve([this](TViewBaseAuthRole*, bool AIsSuccess) { AuthRoleArrived(AIsSuccess); }); break;
      case 2: WaitClientSystemsRetrieve(); break;
      case 3: WaitItemAdd(); break;
      case 4: WaitItemDelete(); break;
      case 5: WaitItemRetrieve(ANewView); break;
      case 6: WaitItemCheck(); break;
      default: break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.2")));
  }
}

void TViewBaseOwnGrid::WaitIdle()
{
  if (!FIsFilterPending) {
    WaitPageRetrieve();
    WaitItemUpdate();
  } else if (TClock::ElapsedMs() - FLastFilterChanged > FilterPauseMs) {
    StartPage(1);
  }
}

void TViewBaseOwnGrid::AuthRoleArrived(bool AIsSuccess)
{
  FRoleRight->Clear();
  if (AIsSuccess && AuthRole() && AuthRole()->Rights()) {
    TDataLock lock(AuthRole());
    if (const TRoleRight* right = AuthRole()->Rights()->GetItem(FSetup.RightKey)) FRoleRight->Assign(right);
  }
  ButtonAdd->setVisible(IsEditable());
  ButtonAdd->setEnabled(IsEditable() && FIsClicksEnabled);
  UpdateGridColumnCount();
  GridData->BeginUpdate();
  for (int i = 0; i < FGridRows; ++i) ApplyRowEnabling(i);
  GridData->EndUpdate();
  bool isUserAdmin = false;
  if (TBroker* broker = Broker()) {
    TAuth* auth = broker->Auth();
    TDataLock lock(auth);
    isUserAdmin = lock && auth->User() && auth->User()->IsAdmin();
  }
  if ((FSetup.IsTenantSelectorAdminLevel ? FRoleRight->IsAdmin() : IsEditable()) && isUserAdmin) StartClientSystemsRetrieve(2);
  else StartPage(1);
}

void TViewBaseOwnGrid::StartClientSystemsRetrieve(quint16 AWaitState)
{
  try {
    TBroker* broker = Broker();
    if (!broker) return;
    TFilterClientSystems filter;
    filter.SetPage(1);
    filter.SetCount(1000);
    filter.SetTitle(QString());
    filter.SetVisible(true);
    filter.SetIsTemplate(FSetup.IsTemplateTenants);
    filter.SetIsSortByNumber(false);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    ::StartClientSystemsRetrieve(broker, StatusClientSystemsRetrieve(), &filter);
    SetWaitState(AWaitState);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("StartClientSystemsRetrieve")));
  }
}

void TViewBaseOwnGrid::WaitClientSystemsRetrieve()
{
  TBrokerTaskStatus<TClientSystems>* status = StatusClientSystemsRetrieve().get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  bool isSuccess = false;
  {
    TDataLock lock(status);
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(QStringLiteral("#connection"));
    } else {
      isSuccess = true;
      TClientSystems* list = status->Entity();
      if (list->Count() == 0) {
        FSelectedClientSystemId = -1;
        ClearEditText(EditClientSystem);
      } else {
        qint64 userSystem = -1;
        {
          TAuth* auth = Broker()->Auth();
          TDataLock authLock(auth);
          if (authLock && auth->User()) userSystem = auth->User()->ClientSystemId();
        }
        int index = list->IndexOfById(userSystem);
        if (index < 0) index = 0;
        FSelectedClientSystemId = list->GetItem(index)->Id();
        SetEditTextNoTag(EditClientSystem, list->GetItem(index)->Title(), true);
      }
      FitClientSystemWidth();
      LayoutClientSystem->show();
    }
    if (lock) status->SetState(TDataState::Idle);
  }
  if (isSuccess) StartPage(1);
  ApplyWaitState();
}

void TViewBaseOwnGrid::FitClientSystemWidth()
{
  const QFontMetricsF metrics(EditClientSystem->font());
  double width = metrics.horizontalAdvance(QStringLiteral("WWWWWW"));
  TClientSystems* list = StatusClientSystemsRetrieve()->Entity();
  for (int i = 0; i < list->Count(); ++i) {
    const TClientSystem* item = list->GetItem(i);
    if (item->Visible()) width = std::max(width, metrics.horizontalAdvance(item->Title() + QStringLiteral("WW")));
  }
  const int buttonWidth = ButtonClientSystem->sizeHint().width();
  const int editWidth = WholeEven(width + buttonWidth);
  EditClientSystem->setFixedWidth(editWidth);
  ButtonClientSystem->setGeometry(editWidth - buttonWidth - 2, 0, buttonWidth, EditClientSystem->height());
}

void TViewBaseOwnGrid::StartPage(int APage)
{
  try {
    FIsFilterPending = false;
    TOwnGridQuery query;
    query.Page = APage > 0 ? APage : 1;
    query.Count = FItemsPerPage;
    query.ClientSystemId = GetCurrentClientSystemId();
    query.Title = TrimText(EditGridHeaderTitleFilter->text());
    query.IsSortByTitle = !ImageGridHeaderTitleSort->isHidden();
    query.IsSortAsc = query.IsSortByTitle ? TStyleBook::Tag(AnimationGridHeaderTitleColor) > 0 : true;
    StartListRetrieve(query);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("StartEntitiesRetrieve")));
  }
}

QString TViewBaseOwnGrid::StepCode(TOwnGridStep AStep) const
{
  for (const TOwnGridError& entry : FSetup.Errors)
    if (entry.Step == AStep) return entry.Code;
  return QString();
}

bool TViewBaseOwnGrid::TakeStepResult(TOwnGridStep AStep, bool AIsWaitStep, const std::function<void(TBrokerTaskStatusBase*)>& ASuccess)
{
  TBrokerTaskStatusBase* status = StepStatus(AStep);
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  if (AIsWaitStep) SetWaitState(0);
  {
    TDataLock lock(status);
    if (!lock) {
      MakeError(QStringLiteral("#connection"));
    } else if (status->State() == TDataState::Failed) {
      ShowStepFailure(AStep, status->RemoteState() == TRemoteDataState::Success, status->RemoteError());
    } else if (ASuccess) {
      ASuccess(status);
    }
    if (lock) status->SetState(TDataState::Idle);
  }
  if (AIsWaitStep) ApplyWaitState();
  return true;
}

void TViewBaseOwnGrid::ShowStepFailure(TOwnGridStep AStep, bool AIsAnswered, const QString& ARemoteError)
{
  MakeError(AIsAnswered ? StepCode(AStep) + QStringLiteral("[") + ARemoteError + QStringLiteral("]") : QStringLiteral("#connection"));
}

void TViewBaseOwnGrid::WaitPageRetrieve()
{
  TBrokerTaskStatusBase* status = StepStatus(TOwnGridStep::List);
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  // The filter keeps its focus, caret and selection while the rows change under it.
  const bool hadFocus = EditGridHeaderTitleFilter->hasFocus();
  const int caret = EditGridHeaderTitleFilter->cursorPosition();
  const int selectionStart = EditGridHeaderTitleFilter->selectionStart();
  const int selectionLength = int(EditGridHeaderTitleFilter->selectedText().size());
  bool isFailed = false;
  TakeStepResult(TOwnGridStep::List, false, [&](TBrokerTaskStatusBase* AStatus) {
    TakePage(AStatus);
    GridRowsUpdate();
    UpdatePages();
  });
  isFailed = state == TDataState::Failed;
  if (isFailed) {
    GridRowsClear();
    ClearItems();
    LayoutPages->hide();
  }
  if (hadFocus && !EditGridHeaderTitleFilter->hasFocus()) {
    EditGridHeaderTitleFilter->setFocus();
    if (selectionLength > 0) EditGridHeaderTitleFilter->setSelection(selectionStart, selectionLength);
    else EditGridHeaderTitleFilter->setCursorPosition(caret);
  }
  ApplyWaitState();
}

void TViewBaseOwnGrid::WaitItemUpdate()
{
  // A failed update leaves the value entered on screen; the next retrieve shows the stored one.
  TakeStepResult(TOwnGridStep::Update, false, nullptr);
}

void TViewBaseOwnGrid::StartItemCheck(qint64) {}

bool TViewBaseOwnGrid::IsCheckedItemInUse(TBrokerTaskStatusBase*) const
{
  return false;
}

void TViewBaseOwnGrid::WaitItemCheck()
{
  TakeStepResult(TOwnGridStep::Check, true, [this](TBrokerTaskStatusBase* AStatus) {
    if (IsCheckedItemInUse(AStatus)) {
      ShowStepFailure(TOwnGridStep::Check, true, QString());
      return;
    }
    // The entry is found again by its id: the page may have changed meanwhile.
    const int index = FSelectedId >= 0 ? ItemIndexOfId(FSelectedId) : -1;
    if (index < 0) return;
    StartItemDelete(index);
    SetWaitState(4);
  });
}

void TViewBaseOwnGrid::WaitItemAdd()
{
  bool isAdded = false;
  TakeStepResult(TOwnGridStep::Add, true, [&](TBrokerTaskStatusBase* AStatus) {
    if (!TakeAddedItem(AStatus)) return;
    GridRowsUpdate();
    isAdded = true;
  });
  // The user names the new entry at once; the paging bar keeps its numbers.
  if (isAdded) OpenTitleEditor(FGridRows - 1);
}

void TViewBaseOwnGrid::WaitItemDelete()
{
  TakeStepResult(TOwnGridStep::Delete, true, [this](TBrokerTaskStatusBase*) {
    const int index = ItemIndexOfId(FSelectedId);
    if (index < 0) return;
    DeleteItem(index);
    GridRowsUpdate();
  });
}

void TViewBaseOwnGrid::WaitItemRetrieve(RViewBase& ANewView)
{
  TakeStepResult(TOwnGridStep::Retrieve, true, [&](TBrokerTaskStatusBase* AStatus) {
    const qint64 id = TakeRetrievedItem(AStatus);
    if (id < 0) return;
    FSelectedId = id;
    if (RViewBase card = CardClass()) ANewView = card;
  });
}

// ---- handlers -----------------------------------------------------------------------------------

void TViewBaseOwnGrid::ButtonAddClick()
{
  RunHandler(LogPrefix(QStringLiteral("ButtonAddClick")), [this] {
    ResetErrors();
    ResetEditFocuses();
    if (!Broker() || !IsEditable()) return;
    StartItemAdd(GetCurrentClientSystemId());
    FSelectedId = -1;
    SetWaitState(3);
    ApplyWaitState();
  });
}

void TViewBaseOwnGrid::ButtonClientSystemClick()
{
  RunHandler(LogPrefix(QStringLiteral("ButtonClientSystemClick")), [this] {
    ResetErrors();
    ResetEditFocuses();
    if (!Broker() || !TenantPicker()) return;
    qint64 id = -1;
    QString title;
    if (!TenantPicker()(this, GetCurrentClientSystemId(), EditClientSystem->text(), id, title)) return;
    FSelectedClientSystemId = id;
    SetEditTextNoTag(EditClientSystem, title, true);
    const bool isMoved = !FSetup.IsTenantMovedToUser             ? false
                         : FSetup.IsTenantMoveGuarded ? !LayoutClientSystem->isHidden() && id >= 0
                                                      : true;
    if (isMoved) {
      TAuth* auth = Broker()->Auth();
      TDataLock lock(auth);
      if (lock && auth->User()) auth->User()->SetClientSystemId(id);
    }
    if (FSetup.IsFilterClearedByTenant) ClearTitleFilter();
    StartPage(1);
  });
}

void TViewBaseOwnGrid::ButtonClearFiltersClick()
{
  RunHandler(LogPrefix(QStringLiteral("ButtonClearFiltersClick")), [this] {
    ResetErrors();
    ResetEditFocuses();
    ClearTitleFilter();
    FIsFilterPending = true;
    FLastFilterChanged = TClock::ElapsedMs();
  });
}

void TViewBaseOwnGrid::GridEditFilterTyping()
{
  FIsFilterPending = true;
  FLastFilterChanged = TClock::ElapsedMs();
}

void TViewBaseOwnGrid::GridColumnClick()
{
  RunHandler(LogPrefix(QStringLiteral("GridColumnClick")), [this] {
    ResetErrors();
    ResetEditFocuses();
    if (FIsFlashing) return;
    FIsFlashing = true;
    FFlashStarted = TClock::ElapsedMs();
    FillTitleHeader(HeaderFlashFill);
  });
}

void TViewBaseOwnGrid::TintSortSign()
{
  const bool isAsc = TStyleBook::Tag(AnimationGridHeaderTitleColor) > 0;
  QImage image = ResourceImage(isAsc ? QStringLiteral("res_sort_asc_black_48x48") : QStringLiteral("res_sort_desc_black_48x48"))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(image.rect(), GridData->Colors().HeaderFont);
  painter.end();
  ImageGridHeaderTitleSort->SetBitmap(image);
}

void TViewBaseOwnGrid::FillTitleHeader(const QColor& AColor)
{
  // A style sheet, not the palette: the window's style sheet would paint over a palette colour.
  RectangleGridHeaderTitle->setStyleSheet(QStringLiteral("TGridHeaderPanel { background: %1; }").arg(AColor.name()));
}

void TViewBaseOwnGrid::CheckHeaderFlash()
{
  if (!FIsFlashing || TClock::ElapsedMs() - FFlashStarted < FlashDurationMs()) return;
  FIsFlashing = false;
  FillTitleHeader(GridData->Colors().HeaderFill);
  // The end of the flash: the sort toggles and page 1 comes again.
  UpdateSortImage(true, ImageGridHeaderTitleSort, AnimationGridHeaderTitleColor);
  TintSortSign();
  StartPage(1);
}

void TViewBaseOwnGrid::ApplyItemsPerPage(int ACount)
{
  RunHandler(LogPrefix(QStringLiteral("ApplyItemsPerPage")), [this, ACount] {
    FItemsPerPage = std::max(1, ACount);
    SetItemsPerPageText();
    StartPage(1);
  });
}

void TViewBaseOwnGrid::ButtonFirstPageClick()
{
  if (IsPrevPageAvailable()) StartPage(1);
}

void TViewBaseOwnGrid::ButtonPrevPageClick()
{
  if (IsPrevPageAvailable()) StartPage(PageCurrent() - 1);
}

void TViewBaseOwnGrid::ButtonNextPageClick()
{
  if (IsNextPageAvailable()) StartPage(PageCurrent() + 1);
}

void TViewBaseOwnGrid::ButtonLastPageClick()
{
  if (IsNextPageAvailable()) StartPage(PageTotal());
}

void TViewBaseOwnGrid::GridButtonTitleClick(qint64 AId)
{
  RunHandler(LogPrefix(QStringLiteral("GridButtonTitleClick")), [this, AId] {
    ResetErrors();
    ResetEditFocuses();
    const int index = AId >= 0 ? ItemIndexOfId(AId) : -1;
    FSelectedId = index >= 0 ? AId : -1;
    if (index >= 0 && Broker()) {
      StartItemRetrieve(index);
      SetWaitState(5);
    }
    ApplyWaitState();
  });
}

void TViewBaseOwnGrid::GridButtonDeleteClick(qint64 AId)
{
  RunHandler(LogPrefix(QStringLiteral("GridButtonDeleteClick")), [this, AId] {
    ResetErrors();
    ResetEditFocuses();
    if (!IsEditable() || !FIsClicksEnabled) return;
    FSelectedId = AId >= 0 && ItemIndexOfId(AId) >= 0 ? AId : -1;
    if (FSelectedId < 0) return;
    const bool isYes = DeleteQuestion() && DeleteQuestion()(this, Translate(QStringLiteral("warning")), FSetup.DeleteQuestionText);
    // The question is modal and the tick goes on meanwhile: the entry is found again by its id.
    const int index = ItemIndexOfId(AId);
    if (isYes && index >= 0 && Broker()) {
      FSelectedId = AId;
      if (FSetup.IsDeleteChecked) {
        StartItemCheck(AId);
        SetWaitState(6);
      } else {
        StartItemDelete(index);
        SetWaitState(4);
      }
    }
    ApplyWaitState();
  });
}

void TViewBaseOwnGrid::GridCheckBoxChange(qint64 AId, int ATag, bool AIsChecked)
{
  RunHandler(LogPrefix(QStringLiteral("GridCheckBoxChange")), [this, AId, ATag, AIsChecked] {
    ResetErrors();
    const int index = AId >= 0 ? ItemIndexOfId(AId) : -1;
    if (index < 0 || !IsEditable() || !FIsClicksEnabled || !Broker() || !IsItemCheckEditable(index, ATag)) return;
    SetItemChecked(index, ATag, AIsChecked);
    StartItemUpdate(index);
  });
}

void TViewBaseOwnGrid::GridEditChange(qint64 AId, const QString& AText)
{
  RunHandler(LogPrefix(QStringLiteral("GridEditChange")), [this, AId, AText] {
    const int index = AId >= 0 ? ItemIndexOfId(AId) : -1;
    if (index < 0 || !IsEditable() || !Broker()) return;
    const QString text = FSetup.IsTitleSentOnTyping || !FSetup.IsTitleTrimmed ? AText : TrimText(AText);
    SetItemTitle(index, Locale(), text);
    const int col = ColumnOf(TOwnGridColumnKind::Title);
    if (col >= 0 && index < FGridRows) GridData->SetCells(col, index + 1, text);
    StartItemUpdate(index);
  });
}

void TViewBaseOwnGrid::GridEditTyping(qint64 AId, const QString& AText)
{
  RunHandler(LogPrefix(QStringLiteral("GridEditTyping")), [this, AId, AText] {
    // Only the label: the open editor and the clicks stay as they are.
    SetErrorLabel(QString());
    const int index = AId >= 0 ? ItemIndexOfId(AId) : -1;
    if (index < 0 || !IsEditable() || !Broker()) return;
    // As typed, spaces included: the service keeps what stands in the editor.
    SetItemTitle(index, Locale(), AText);
    StartItemUpdate(index);
  });
}

void TViewBaseOwnGrid::SetErrorLabel(const QString& AText)
{
  if (!LabelError) return;
  LabelError->setText(AText);
  LabelError->setVisible(!AText.isEmpty());
}

QString TViewBaseOwnGrid::ErrorText() const
{
  return LabelError && !LabelError->isHidden() ? LabelError->text() : QString();
}

// ---- painted and text cells ---------------------------------------------------------------------

Qt::Alignment TViewBaseOwnGrid::ColumnAlignment(int ACol) const
{
  const TOwnGridColumn& info = FSetup.Columns[std::size_t(ACol)];
  if (info.Align) return info.Align;
  return info.Kind == TOwnGridColumnKind::Title ? Qt::AlignLeft : Qt::AlignHCenter;
}

qint64 TViewBaseOwnGrid::FlashDurationMs() const
{
  return FSetup.HeaderFlashDurationMs > 0 ? FSetup.HeaderFlashDurationMs : HeaderFlashMs;
}

QString TViewBaseOwnGrid::ItemText(int, int) const
{
  return QString();
}

void TViewBaseOwnGrid::PaintItemCell(QPainter*, const QRect&, int, int) {}

void TViewBaseOwnGrid::ItemCellClick(int, int, const QRect&, const QPoint&) {}

bool TViewBaseOwnGrid::IsItemCheckEditable(int, int) const
{
  return true;
}

bool TViewBaseOwnGrid::WaitOwnState(quint16, RViewBase&)
{
  return false;
}

void TViewBaseOwnGrid::PaintedCellClick(int ACol, int ARow)
{
  const int index = ARow - 1;
  if (ACol < 0 || ACol >= int(FSetup.Columns.size()) || index < 0 || index >= FGridRows || index >= ItemCount()) return;
  const TOwnGridColumn& info = FSetup.Columns[std::size_t(ACol)];
  if (info.Kind != TOwnGridColumnKind::Painted || !FIsClicksEnabled) return;
  ItemCellClick(index, info.Tag, GridData->CellRect(ACol, ARow), FLastRelease);
}
