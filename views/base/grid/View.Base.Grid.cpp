#include "views/base/grid/View.Base.Grid.h"

#include "components/Component.GridHeader.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Clock.h"
#include "forms/Form.Base.Select.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"
#include "core/Core.XlsWriter.h"
#include "models/Model.Translate.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QLocale>
#include <QtCore/QScopeGuard>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QActionGroup>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewBaseGrid {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBaseGrid>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Base.Grid.DoInitialize] exception: "));
  }
  return true;
}();

constexpr int DefaultItemsPerPage = 50;
constexpr int MinColumnWidth = 10;
constexpr int HeaderPadding = 12;  // 2 + 5 + 5 around the tallest header content
constexpr int PageSizes[4] = {10, 25, 50, 100};
// The font of exported cells, and grid pixels to the sheet's column-width unit.
constexpr const char* ExcelFontName = "Times New Roman";
constexpr double ExcelFontSize = 11.0;
constexpr double ExcelWidthFactor = 37.5;

TViewBaseGrid::TColumnChooser& Chooser()
{
  static TViewBaseGrid::TColumnChooser chooser;
  return chooser;
}

QString CodeOf(const QObject* ASender)
{
  return TStyleBook::TagString(ASender);
}

}  // namespace ViewBaseGrid

// ---------------------------------------------------------------------------------------------
// Life cycle

TViewBaseGrid::TViewBaseGrid(QWidget* AParent, TBroker* ABroker) : TViewBaseAuthRole(AParent, ABroker)
{
  FColumns = std::make_unique<TGridColumns>();
  BuildForm();
}

TViewBaseGrid::~TViewBaseGrid()
{
  try {
    GridEntities->BeginUpdate();
    ClearGrid(false);
    UnRegisterGridColumns();
    GridEntities->EndUpdate();
  } catch (...) {
    LogFailure(QStringLiteral("FreeMembers"));
  }
}

void TViewBaseGrid::LazyRegisterView()
{
  TTranslatesManager::Register(QStringLiteral("base_grid"));
  const std::pair<const char*, const char*> keys[] = {
      {"base_grid_title", "ТАБЛИЦА ДАННЫХ"},
      {"base_grid_error_export_to_excel", "Не удается выгрузить в Excel"},
      {"base_grid_menu_sort_asc", "Сортировка от А до Я"},
      {"base_grid_menu_sort_date_asc", "Сортировка от старых к новым"},
      {"base_grid_menu_sort_number_asc", "Сортировка от минимального к максимальному"},
      {"base_grid_menu_sort_desc", "Сортировка от Я до А"},
      {"base_grid_menu_sort_date_desc", "Сортировка от новых к старым"},
      {"base_grid_menu_sort_number_desc", "Сортировка от максимального к минимальному"},
      {"base_grid_menu_clear_filter", "Очистить фильтр"},
      {"base_grid_menu_grid_columns", "Настройка колонок"},
      {"base_grid_items_per_page", "На стр. #count"},
      {"base_grid_select_columns", "Выберите колонки:"},
  };
  for (const auto& [key, text] : keys) TTranslatesManager::Register(QStringLiteral("base_grid"), QString::fromUtf8(key), QString::fromUtf8(text));
}

void TViewBaseGrid::BuildForm()
{
  auto* outer = new QVBoxLayout(Container());
  outer->setContentsMargins(20, 10, 20, 10);
  outer->setSpacing(0);
  PanelArea = new QFrame(Container());
  PanelArea->setObjectName(QStringLiteral("PanelArea"));
  PanelArea->setAttribute(Qt::WA_StyledBackground, true);
  TStyleBook::SetStyleLookup(PanelArea, QStringLiteral("panelareastyle"));
  outer->addWidget(PanelArea);
  auto* panel = new QVBoxLayout(PanelArea);
  panel->setContentsMargins(10, 0, 10, 0);
  panel->setSpacing(0);
  LayoutArea = new QWidget(PanelArea);
  LayoutArea->setObjectName(QStringLiteral("LayoutArea"));
  panel->addWidget(LayoutArea);
  auto* area = new QVBoxLayout(LayoutArea);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(0);

  LayoutHeader = new QWidget(LayoutArea);
  LayoutHeader->setObjectName(QStringLiteral("LayoutHeader"));
  LayoutHeader->setFixedHeight(50);
  area->addWidget(LayoutHeader);
  area->addSpacing(10);
  GridEntities = new TTMSFMXGrid(LayoutArea);
  GridEntities->setObjectName(QStringLiteral("GridEntities"));
  GridEntities->SetDefaultRowHeight(26);
  GridEntities->SetDefaultColumnWidth(70);
  GridEntities->SetColumnCount(1);
  GridEntities->SetFixedRows(1);
  GridEntities->SetRowCount(1);
  GridEntities->Header()->SetSectionMargins(QMargins(5, 5, 5, 5));
  GridEntities->setFrameShape(QFrame::NoFrame);
  TStyleBook::SetStyleLookup(GridEntities, QStringLiteral("TMSFMXGridstyle"));
  GridEntities->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int AState) {
    InitializeGridCellLayout(ACol, ARow, ALayout, AState);
  };
  GridEntities->OnGetCellProperties = [this](int ACol, int ARow, TGridCellProperties& ACell) {
    InitializeGridCellProperties(ACol, ARow, ACell);
  };
  connect(GridEntities->Header(), &QHeaderView::sectionResized, this, [this] {
    if (!GridEntities->IsUpdating()) UpdateHeaderHeightToContent(true);
  });
  area->addWidget(GridEntities, 1);
  area->addSpacing(10);
  LayoutFooter = new QWidget(LayoutArea);
  LayoutFooter->setObjectName(QStringLiteral("LayoutFooter"));
  LayoutFooter->setFixedHeight(50);
  area->addWidget(LayoutFooter);
  LayoutPages = new QWidget(LayoutArea);
  LayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  LayoutPages->setFixedHeight(30);
  area->addWidget(LayoutPages);
  area->addSpacing(10);
  LayoutFooter->hide();

  auto* pages = new QHBoxLayout(LayoutPages);
  pages->setContentsMargins(0, 0, 0, 0);
  pages->setSpacing(0);
  ButtonItemsPerPage = new QPushButton(LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  ButtonItemsPerPage->setFixedSize(110, 30);
  TStyleBook::SetStyleLookup(ButtonItemsPerPage, QStringLiteral("buttonstyle"));
  pages->addWidget(ButtonItemsPerPage);
  pages->addSpacing(10);
  const auto makePageButton = [this, pages](const QString& AName, const QString& AStyle, const QString& AText) {
    auto* button = new QToolButton(LayoutPages);
    button->setObjectName(AName);
    button->setFixedSize(30, 30);
    button->setText(AText);
    button->setFocusPolicy(Qt::NoFocus);
    TStyleBook::SetStyleLookup(button, AStyle);
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonPageClick(button); });
    pages->addWidget(button);
    return button;
  };
  ButtonPrevPage = makePageButton(QStringLiteral("ButtonPrevPage"), QStringLiteral("prevbuttonstyle"), QStringLiteral("<"));
  for (int i = 0; i < PageButtonCount; ++i) {
    pages->addSpacing(2);
    ButtonPages[std::size_t(i)] = makePageButton(QStringLiteral("Button%1Page").arg(i), QStringLiteral("pagebuttonstyle"), QString());
  }
  pages->addSpacing(2);
  ButtonNextPage = makePageButton(QStringLiteral("ButtonNextPage"), QStringLiteral("nextbuttonstyle"), QStringLiteral(">"));
  LayoutPagesAdditional = new QWidget(LayoutPages);
  LayoutPagesAdditional->setObjectName(QStringLiteral("LayoutPagesAdditional"));
  pages->addWidget(LayoutPagesAdditional, 1);
  auto* additional = new QHBoxLayout(LayoutPagesAdditional);
  additional->setContentsMargins(10, 0, 0, 0);
  additional->setSpacing(5);
  LabelTotalTitle = new QLabel(LayoutPagesAdditional);
  LabelTotalTitle->setObjectName(QStringLiteral("LabelTotalTitle"));
  TStyleBook::SetStyleLookup(LabelTotalTitle, QStringLiteral("labelstyle"));
  LabelTotal = new QLabel(LayoutPagesAdditional);
  LabelTotal->setObjectName(QStringLiteral("LabelTotal"));
  TStyleBook::SetStyleLookup(LabelTotal, QStringLiteral("labelvaluestyle"));
  additional->addWidget(LabelTotalTitle);
  additional->addWidget(LabelTotal);
  additional->addStretch(1);
  ButtonExportToExcel = new QPushButton(LayoutPagesAdditional);
  ButtonExportToExcel->setObjectName(QStringLiteral("ButtonExportToExcel"));
  ButtonExportToExcel->setFixedSize(110, 30);
  TStyleBook::SetStyleLookup(ButtonExportToExcel, QStringLiteral("buttonstyle"));
  ButtonImportFromExcel = new QPushButton(LayoutPagesAdditional);
  ButtonImportFromExcel->setObjectName(QStringLiteral("ButtonImportFromExcel"));
  ButtonImportFromExcel->setFixedSize(110, 30);
  TStyleBook::SetStyleLookup(ButtonImportFromExcel, QStringLiteral("buttonstyle"));
  additional->addWidget(ButtonExportToExcel);
  additional->addSpacing(5);
  additional->addWidget(ButtonImportFromExcel);
  ButtonExportToExcel->hide();
  ButtonImportFromExcel->hide();
  LabelTotalTitle->hide();
  LabelTotal->hide();

  PopupMenuItemsPerPage = new QMenu(this);
  for (int i = 0; i < 4; ++i) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString());
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(ViewBaseGrid::PageSizes[i]));
    item->setCheckable(true);
    MenuItemItemsPerPage[std::size_t(i)] = item;
    connect(item, &QAction::triggered, this, [this, item] { MenuItemItemsPerPageClick(item); });
  }
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
  connect(ButtonExportToExcel, &QPushButton::clicked, this, [this] { ButtonExportToExcelClick(); });
  connect(ButtonImportFromExcel, &QPushButton::clicked, this, [this] { ButtonImportFromExcelClick(); });

  PopupMenuGridHeader = new QMenu(this);
  auto* sorts = new QActionGroup(PopupMenuGridHeader);
  MenuItemGridSortColumnAscToDesc = PopupMenuGridHeader->addAction(QString());
  MenuItemGridSortColumnDescToAsc = PopupMenuGridHeader->addAction(QString());
  for (QAction* item : {MenuItemGridSortColumnAscToDesc, MenuItemGridSortColumnDescToAsc}) {
    item->setCheckable(true);
    sorts->addAction(item);
  }
  MenuItemGridHeaderSep1 = PopupMenuGridHeader->addSeparator();
  MenuItemGridColumnClearFilter = PopupMenuGridHeader->addAction(QString());
  MenuItemGridHeaderSep2 = PopupMenuGridHeader->addSeparator();
  MenuItemGridColumns = PopupMenuGridHeader->addAction(QString());
  connect(MenuItemGridSortColumnAscToDesc, &QAction::triggered, this, [this] { MenuItemGridSortColumnAscToDescClick(); });
  connect(MenuItemGridSortColumnDescToAsc, &QAction::triggered, this, [this] { MenuItemGridSortColumnDescToAscClick(); });
  connect(MenuItemGridColumnClearFilter, &QAction::triggered, this, [this] { MenuItemGridColumnClearFilterClick(); });
  connect(MenuItemGridColumns, &QAction::triggered, this, [this] { MenuItemGridColumnsClick(); });

  PopupMenuExportToExcel = new QMenu(this);
  PopupMenuExportToExcel->setObjectName(QStringLiteral("PopupMenuExportToExcel"));
  MenuItemExportToExcelAll = PopupMenuExportToExcel->addAction(QStringLiteral("Все"));
  MenuItemExportToExcelAll->setObjectName(QStringLiteral("MenuItemExportToExcelAll"));
  MenuItemExportToExcelSelectedOnly = PopupMenuExportToExcel->addAction(QStringLiteral("Только отмеченные данные"));
  MenuItemExportToExcelSelectedOnly->setObjectName(QStringLiteral("MenuItemExportToExcelSelectedOnly"));
  connect(MenuItemExportToExcelAll, &QAction::triggered, this, [this] { MenuItemExportToExcelAllClick(); });
  connect(MenuItemExportToExcelSelectedOnly, &QAction::triggered, this, [this] { MenuItemExportToExcelSelectedOnlyClick(); });
}

void TViewBaseGrid::LogFailure(const QString& AMethod)
{
  const QString classes = QString::fromUtf8(metaObject()->className());
  const QString name = classes == QLatin1String("TViewBaseGrid") ? classes : classes + QStringLiteral("(TViewBaseGrid)");
  LogCurrentException(QStringLiteral("[") + name + QLatin1Char('.') + AMethod + QStringLiteral("] exception: "));
}

// ---------------------------------------------------------------------------------------------
// Properties

bool TViewBaseGrid::IsHeaderVisible() const
{
  return !LayoutHeader->isHidden();
}

void TViewBaseGrid::SetIsHeaderVisible(bool AValue)
{
  LayoutHeader->setVisible(AValue);
}

bool TViewBaseGrid::IsFooterVisible() const
{
  return !LayoutFooter->isHidden();
}

void TViewBaseGrid::SetIsFooterVisible(bool AValue)
{
  // The footer sits right above the paging bar in the column layout.
  LayoutFooter->setVisible(AValue);
}

void TViewBaseGrid::SetIsButtonExportToExcel(bool AValue)
{
  FIsButtonExportToExcel = AValue;
  ButtonExportToExcel->setVisible(AValue);
  UpdatePages();
}

void TViewBaseGrid::SetIsButtonImportFromExcel(bool AValue)
{
  FIsButtonImportFromExcel = AValue;
  ButtonImportFromExcel->setVisible(AValue);
  UpdatePages();
}

void TViewBaseGrid::SetIsPagesEnabled(bool AValue)
{
  FIsPagesEnabled = AValue;
  UpdatePages();
}

void TViewBaseGrid::SetItemsPerPage(int AValue)
{
  FItemsPerPage = AValue <= 0 ? ViewBaseGrid::DefaultItemsPerPage : AValue;
}

// ---------------------------------------------------------------------------------------------
// Overrides of the bases

void TViewBaseGrid::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  FSelectedPage = 1;
  SetItemsPerPage(ViewBaseGrid::DefaultItemsPerPage);
  FSelectedView = nullptr;
  ApplyComponentsStyle();
  InitializeGridComponents();
  for (int i = 0; i < 4; ++i) {
    TStyleBook::SetTag(MenuItemItemsPerPage[std::size_t(i)], ViewBaseGrid::PageSizes[i]);
    MenuItemItemsPerPage[std::size_t(i)]->setText(QString::number(ViewBaseGrid::PageSizes[i]));
  }
  EnableMouseWheel();
  RegisterGridColumns();
  ClearFilters();
}

void TViewBaseGrid::InitializeGridComponents()
{
  RefreshItemsPerPageText();
  FIsPagesEnabled = true;
  FIsButtonExportToExcel = false;
  FIsButtonImportFromExcel = false;
  ButtonExportToExcel->hide();
  ButtonImportFromExcel->hide();
  ButtonExportToExcel->setText(Translate(QStringLiteral("button_export_to_excel")));
  ButtonImportFromExcel->setText(Translate(QStringLiteral("button_import_from_excel")));
  UpdatePages();
}

void TViewBaseGrid::ApplyDefaultValues()
{
  try {
    TViewBaseAuthRole::ApplyDefaultValues();
    ClearGrid(true);
    UpdatePages();
  } catch (...) {
    LogFailure(QStringLiteral("ApplyDefaultValues"));
  }
}

void TViewBaseGrid::ApplyGridColors()
{
  TGridColors colors = GridEntities->Colors();
  const bool isDark = TStyleBook::IsDark(Theme());
  ApplyThemeGridColors(colors);
  colors.HeaderFill = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_header_background")));
  colors.HeaderFont = colors.Font;
  GridEntities->SetColors(colors);
  QFont font = TStyleBook::MakeFont(BaseFontName(), BaseFontSize());
  GridEntities->setFont(font);
  const QColor markColor = isDark ? QColor(0xC9, 0xD2, 0xDE) : QColor(0x90, 0xA0, 0xB7);
  for (int i = 0; i < FColumns->Count(); ++i) {
    const TGridColumn* column = FColumns->GetItem(i);
    for (QAbstractButton* mark : {column->RetrieveHeaderFilter(), column->RetrieveHeaderSorts()})
      if (auto* painted = qobject_cast<TGridHeaderMark*>(mark)) painted->SetColors(markColor, colors.Accent);
  }
  const QString& sheet = GridStyleSheet(isDark);
  if (PanelArea->styleSheet() != sheet) PanelArea->setStyleSheet(sheet);
}

void TViewBaseGrid::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    MenuItemGridColumnClearFilter->setText(Translate(QStringLiteral("base_grid_menu_clear_filter")));
    MenuItemGridColumns->setText(Translate(QStringLiteral("base_grid_menu_grid_columns")));
    GridEntities->BeginUpdate();
    try {
      ApplyGridColors();
      for (int i = 0; i < FColumns->Count(); ++i) {
        TGridColumn* column = FColumns->GetItem(i);
        if (column->HeaderType() == TGridColumnHeaderType::Auto) ApplyHeaderControlStyles(column);
      }
    } catch (...) {
      GridEntities->EndUpdate();
      throw;
    }
    GridEntities->EndUpdate();
    // The header grows to its content here; it never shrinks.
    UpdateHeaderHeightToContent(true);
    RefreshItemsPerPageText();
    ButtonExportToExcel->setText(Translate(QStringLiteral("button_export_to_excel")));
    ButtonImportFromExcel->setText(Translate(QStringLiteral("button_import_from_excel")));
  } catch (...) {
    LogFailure(QStringLiteral("ApplyScreenOptions"));
  }
}

void TViewBaseGrid::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  if (GridEntities->RowCount() > GridEntities->FixedRows() && GridEntities->ColumnCount() > 0 && !IsViewHelp(PrevView()))
    GridEntities->SelectRows(GridEntities->FixedRows(), GridEntities->FixedRows());
  StartDeferred(200, [this] {
    ResizeView();
    update();
  });
  StartDataRetrieve();
}

void TViewBaseGrid::ResizeView()
{
  TViewBaseAuthRole::ResizeView();
  UpdateComponentsWidth();
  UpdateButtonsWidth();
}

void TViewBaseGrid::UpdateButtonsWidth()
{
  FitButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
  FitButtonWidth(ButtonExportToExcel, 6, QStringLiteral("WW"));
  FitButtonWidth(ButtonImportFromExcel, 6, QStringLiteral("WW"));
}

void TViewBaseGrid::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  QString message;
  QString detail;
  if (TryGetErrorCode(AErrorCodes, QStringLiteral("#export_to_excel"), detail))
    MakeErrorMessage(message, Translate(QStringLiteral("base_grid_error_export_to_excel")), detail);
  if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
    message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  if (!message.isEmpty()) StartPopupMessage(message, QString::fromUtf8(metaObject()->className()), TPopupMessageType::Error);
  HideWait();
  EnableClicks();
}

void TViewBaseGrid::ShowWait()
{
  RememberHeaderEditFocus();
  TViewBaseAuthRole::ShowWait();
}

void TViewBaseGrid::HideWait()
{
  TViewBaseAuthRole::HideWait();
  RestoreHeaderEditFocus();
}

void TViewBaseGrid::RememberHeaderEditFocus()
{
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!edit || !GridEntities->Header()->isAncestorOf(edit)) {
    if (FFocusEdit && !FFocusEdit->isEnabled()) return;  // still waiting to give it back
    FFocusEdit.clear();
    return;
  }
  FFocusEdit = edit;
  FFocusCursor = edit->cursorPosition();
  FFocusSelectionStart = edit->selectionStart();
  FFocusSelectionLength = int(edit->selectedText().size());
}

void TViewBaseGrid::RestoreHeaderEditFocus()
{
  QLineEdit* edit = FFocusEdit.data();
  if (!edit || !edit->isEnabled() || !edit->isVisible() || !Container()->isEnabled()) return;
  FFocusEdit.clear();
  if (!edit->hasFocus()) edit->setFocus(Qt::OtherFocusReason);
  // Focusing may select or move the caret; put back what the user had.
  if (FFocusSelectionStart >= 0 && FFocusSelectionLength > 0) {
    if (FFocusCursor <= FFocusSelectionStart)
      edit->setSelection(FFocusSelectionStart + FFocusSelectionLength, -FFocusSelectionLength);
    else
      edit->setSelection(FFocusSelectionStart, FFocusSelectionLength);
  } else {
    edit->deselect();
    edit->setCursorPosition(FFocusCursor);
  }
}

void TViewBaseGrid::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  try {
    RememberHeaderEditFocus();
    for (int order = 0; order < FColumns->Count(); ++order) {
      const TGridColumn* column = GetColumnByOrder(order);
      if (!column) continue;
      if (QAbstractButton* button = column->RetrieveHeaderEditButton())
        DisableDropDownEditButton(button);
      else if (QLineEdit* edit = column->RetrieveHeaderEdit())
        DisableEdit(edit, false);
      DisableButton(column->RetrieveHeaderButton1());
      DisableButton(column->RetrieveHeaderButton2());
    }
    GridEntities->SetCellControlsEnabled([](int, int) { return false; });
    DisableButton(ButtonItemsPerPage);
    DisableSpeedButton(ButtonPrevPage);
    DisableSpeedButton(ButtonNextPage);
    for (QToolButton* button : ButtonPages) DisableSpeedButton(button);
    DisableButtonHitTest(ButtonExportToExcel);
    DisableButton(ButtonExportToExcel);
    DisableButtonHitTest(ButtonImportFromExcel);
    DisableButton(ButtonImportFromExcel);
  } catch (...) {
    LogFailure(QStringLiteral("DisableClicks"));
  }
}

void TViewBaseGrid::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  try {
    for (int order = 0; order < FColumns->Count(); ++order) {
      const TGridColumn* column = GetColumnByOrder(order);
      if (!column) continue;
      if (QAbstractButton* button = column->RetrieveHeaderEditButton())
        EnableDropDownEditButton(button);
      else if (QLineEdit* edit = column->RetrieveHeaderEdit())
        EnableEdit(edit, false);
      EnableButton(column->RetrieveHeaderButton1());
      EnableButton(column->RetrieveHeaderButton2());
    }
    GridEntities->SetCellControlsEnabled([this](int ACol, int ARow) { return IsGridCellEnabled(ACol, ARow); });
    EnableButton(ButtonItemsPerPage);
    UpdatePages();
    for (QToolButton* button : ButtonPages) EnableSpeedButton(button);
    EnableButtonHover(ButtonExportToExcel);
    EnableButton(ButtonExportToExcel);
    EnableButtonHover(ButtonImportFromExcel);
    EnableButton(ButtonImportFromExcel);
    RestoreHeaderEditFocus();
  } catch (...) {
    LogFailure(QStringLiteral("EnableClicks"));
  }
}

// ---------------------------------------------------------------------------------------------
// Virtual operations of the base

void TViewBaseGrid::UpdateIsButtonExportToExcel()
{
  SetIsButtonExportToExcel(false);
}

void TViewBaseGrid::UpdateIsButtonImportFromExcel()
{
  SetIsButtonImportFromExcel(false);
}

void TViewBaseGrid::ClearGridColumnHeader(const QString& ACode)
{
  try {
    const TGridColumn* column = GetColumnByCode(ACode);
    if (!column || column->HeaderType() != TGridColumnHeaderType::Auto) return;
    if (QLineEdit* edit = column->RetrieveHeaderEdit()) ClearEditText(edit);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) +
                        QStringLiteral(".ClearGridColumnHeader] code: ") + ACode + QStringLiteral(", exception: "));
  }
}

void TViewBaseGrid::ClearFilters()
{
  try {
    for (int i = 0; i < FColumns->Count(); ++i) {
      try {
        ClearGridColumnHeader(FColumns->GetItem(i)->Code());
      } catch (...) {
        LogCurrentException(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) + QStringLiteral(".ClearFilters.1] index: ") +
                            QString::number(i) + QStringLiteral(", exception: "));
      }
    }
    SetSelectedPage(1);
    SetLastStartDataRetrieve(0.0);
  } catch (...) {
    LogFailure(QStringLiteral("ClearFilters.2"));
  }
}

void TViewBaseGrid::ClearGrid(bool AIsUpdate)
{
  if (AIsUpdate) GridEntities->BeginUpdate();
  try {
    ClearGridCells();
    GridEntities->SetRowCount(GridEntities->FixedRows());
  } catch (...) {
    if (AIsUpdate) GridEntities->EndUpdate();
    throw;
  }
  if (AIsUpdate) GridEntities->EndUpdate();
}

void TViewBaseGrid::ClearGridCells()
{
  GridEntities->RemoveCellControls();
}

// ---------------------------------------------------------------------------------------------
// Excel export

void TViewBaseGrid::ButtonExportToExcelClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    bool isAll = false;
    bool isSelectedOnly = false;
    RetrieveExportToExcelModes(isAll, isSelectedOnly);
    if (isAll && isSelectedOnly)
      PopupMenuExportToExcel->popup(QCursor::pos());
    else if (isAll)
      MenuItemExportToExcelAllClick();
    else if (isSelectedOnly)
      MenuItemExportToExcelSelectedOnlyClick();
  } catch (...) {
    LogFailure(QStringLiteral("ButtonExportToExcelClick"));
  }
}

void TViewBaseGrid::MenuItemExportToExcelAllClick()
{
  try {
    StartExportRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemExportToExcelAllClick"));
  }
}

void TViewBaseGrid::MenuItemExportToExcelSelectedOnlyClick()
{
  RunExportToExcel(true);
}

void TViewBaseGrid::RunExportToExcel(bool AIsSelectedOnly)
{
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The default cursor comes back whatever the export does.
  const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
  ExportToExcel(AIsSelectedOnly);
}

void TViewBaseGrid::ButtonImportFromExcelClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    ImportFromExcel();
  } catch (...) {
    LogFailure(QStringLiteral("ButtonImportFromExcelClick"));
  }
}

void TViewBaseGrid::ExportToExcel(bool AIsSelectedOnly)
{
  try {
    QString fileName;
    TXlsWriter file;
    try {
      fileName = RetrieveExportFileName();
    } catch (...) {
      // Without a place for the file there is nothing to save to.
      MakeError(QStringLiteral("#export_to_excel"));
      throw;
    }
    TXlsFormat standard = file.DefaultFormat();
    standard.FontName = QString::fromLatin1(ViewBaseGrid::ExcelFontName);
    standard.FontSize = ViewBaseGrid::ExcelFontSize;
    file.SetDefaultFormat(standard);
    const RViewBase cls = ViewClass();
    file.SetSheetName(Translate(cls && cls->TranslateTitleItem ? cls->TranslateTitleItem() : TranslateTitleItem()));

    int col = -1;
    for (const TGridColumn* column : RetrieveExportColumns()) {
      ++col;
      const QLabel* title = column->RetrieveHeaderTitle();
      TFontStyles style = 0;
      if (title && title->font().bold()) style |= fsBold;
      if (title && title->font().italic()) style |= fsItalic;
      SetExcelCell(file, vaString, title ? title->text() : QString(), RetrieveColumnTitleAlign(column), style, col, 0, 1, 1, true, true,
                   true, true, true);
      const int order = column->Order();
      const double width = order >= 0 && order < GridEntities->ColumnCount() ? GridEntities->ColumnWidths(order) : column->Width();
      file.SetColumnWidth(col, int(std::lround(width * ViewBaseGrid::ExcelWidthFactor)));
    }
    // The header row stays in view; no column is frozen.
    if (col >= 0) file.FreezePanes(GridEntities->FixedRows(), 0);

    ExportDataToExcel(file, GridEntities->FixedRows(), AIsSelectedOnly);

    try {
      file.SaveToFile(fileName);
    } catch (...) {
      // Too large a list or an unwritable folder: no file, the error, and a log line.
      MakeError(QStringLiteral("#export_to_excel"));
      throw;
    }
    if (!OpenDocument(fileName)) MakeError(QStringLiteral("#export_to_excel"));
  } catch (...) {
    LogFailure(QStringLiteral("ExportToExcel"));
  }
}

void TViewBaseGrid::ExportDataToExcel(TXlsWriter&, int, bool) {}

QList<TGridColumn*> TViewBaseGrid::RetrieveExportColumns() const
{
  QList<TGridColumn*> result;
  for (int i = 0; i < FColumns->Count(); ++i) {
    TGridColumn* column = FColumns->GetItem(i);
    if (IsColumnVisible(column) && column->IsExportToExcel()) result << column;
  }
  return result;
}

TTextAlign TViewBaseGrid::RetrieveColumnTitleAlign(const TGridColumn* AColumn)
{
  const QLabel* title = AColumn ? AColumn->RetrieveHeaderTitle() : nullptr;
  if (!title) return TTextAlign::Leading;
  const Qt::Alignment horz = title->alignment() & Qt::AlignHorizontal_Mask;
  if (horz.testFlag(Qt::AlignHCenter)) return TTextAlign::Center;
  return horz.testFlag(Qt::AlignRight) ? TTextAlign::Trailing : TTextAlign::Leading;
}

QString TViewBaseGrid::RetrieveExportFileName()
{
  const RViewBase cls = ViewClass();
  const QString group = cls && cls->RetrieveTranslateGroup ? cls->RetrieveTranslateGroup() : RetrieveTranslateGroup();
  return QDir(PrivateTempFolder())
      .filePath(QStringLiteral("erp_") + group + QLatin1Char('_') + TClock::Now().toString(QStringLiteral("yyyyMMddHHmmss")) +
                QStringLiteral(".xls"));
}

void TViewBaseGrid::SetExcelCell(TXlsWriter& AFile, TValueType AValueType, const QString& AText, TTextAlign AHorzAlign,
                                 TFontStyles AFontStyle, int ACol, int ARow, int AColCount, int ARowCount, bool AIsWordWrap,
                                 bool AIsBorderTop, bool AIsBorderLeft, bool AIsBorderRight, bool AIsBorderBottom)
{
  const int colCount = std::max(1, AColCount);
  const int rowCount = std::max(1, ARowCount);
  TXlsFormat format = AFile.DefaultFormat();
  format.FontName = QString::fromLatin1(ViewBaseGrid::ExcelFontName);
  format.FontSize = ViewBaseGrid::ExcelFontSize;
  format.IsBold = (AFontStyle & fsBold) != 0;
  format.IsItalic = (AFontStyle & fsItalic) != 0;
  format.HorzAlign = AHorzAlign == TTextAlign::Center     ? TXlsHorzAlign::Center
                     : AHorzAlign == TTextAlign::Trailing ? TXlsHorzAlign::Right
                                                          : TXlsHorzAlign::Left;
  format.VertAlign = TXlsVertAlign::Center;
  format.IsWordWrap = AIsWordWrap;
  int topLeftFormat = TXlsWriter::DefaultFormatIndex;
  for (int r = ARow; r < ARow + rowCount; ++r)
    for (int c = ACol; c < ACol + colCount; ++c) {
      // Only the block's outer edges get lines.
      format.IsBorderTop = AIsBorderTop && r == ARow;
      format.IsBorderBottom = AIsBorderBottom && r == ARow + rowCount - 1;
      format.IsBorderLeft = AIsBorderLeft && c == ACol;
      format.IsBorderRight = AIsBorderRight && c == ACol + colCount - 1;
      const int index = AFile.AddFormat(format);
      if (r == ARow && c == ACol)
        topLeftFormat = index;
      else
        AFile.WriteBlank(r, c, index);
    }
  if (colCount > 1 || rowCount > 1) AFile.MergeCells(ARow, ACol, ARow + rowCount - 1, ACol + colCount - 1);

  if (IsValueTypeNumber(AValueType)) {
    QString text = AText;
    const QLocale locale = QLocale::system();
    const QString group = locale.groupSeparator();
    const bool hasBlank = std::any_of(text.cbegin(), text.cend(), [](QChar C) { return C.isSpace(); });
    if (hasBlank || (!group.isEmpty() && text.contains(group))) {
      const QString decimal = locale.decimalPoint();
      QString kept;
      for (const QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'-' || c == u'.' || decimal.contains(c)) kept += c;
      text = kept;
    }
    bool isOk = false;
    if (AValueType == vaInt8 || AValueType == vaInt16 || AValueType == vaInt32) {
      const int value = text.trimmed().toInt(&isOk);
      if (isOk) AFile.WriteNumber(ARow, ACol, value, topLeftFormat);
    } else if (AValueType == vaInt64) {
      const qlonglong value = text.trimmed().toLongLong(&isOk);
      if (isOk) AFile.WriteNumber(ARow, ACol, double(value), topLeftFormat);
    } else if (IsNumber(text)) {
      isOk = true;
      AFile.WriteNumber(ARow, ACol, SafeNumber(text, 0.0), topLeftFormat);
    }
    if (isOk) return;
  }
  AFile.WriteText(ARow, ACol, AText, topLeftFormat);
}

void TViewBaseGrid::RetrieveExportToExcelModes(bool& AIsAll, bool& AIsSelectedOnly)
{
  AIsAll = false;
  AIsSelectedOnly = true;
}

void TViewBaseGrid::InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout& ALayout, int ACellState)
{
  try {
    ALayout.BorderColor = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_border")));
    if (const TGridColumn* column = GetColumnByOrder(ACol))
      if (const QLabel* title = column->RetrieveHeaderTitle())
        ALayout.TextAlign = (title->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    const bool isSelected = (ACellState & (gcsSelected | gcsFocused)) != 0;
    ALayout.FontColor = QColor::fromRgba(ThemeColor(isSelected ? QStringLiteral("grid_selected_cell_font") : QStringLiteral("grid_cell_font")));
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) +
                        QStringLiteral(".InitializeGridCellLayout] column: ") + QString::number(ACol) + QStringLiteral(", row: ") +
                        QString::number(ARow) + QStringLiteral(", exception: "));
  }
}

void TViewBaseGrid::InitializeGridCellProperties(int ACol, int ARow, TGridCellProperties& ACell)
{
  try {
    if (GridEntities->IsCheckBox(ACol, ARow)) {
      ACell.ControlSize = QSize(18, 18);
      ACell.IsEnabled = true;
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) +
                        QStringLiteral(".InitializeGridCellProperties] column: ") + QString::number(ACol) + QStringLiteral(", row: ") +
                        QString::number(ARow) + QStringLiteral(", exception: "));
  }
}

void TViewBaseGrid::RegisterGridColumns()
{
  UnRegisterGridColumns();
}

void TViewBaseGrid::SetColumnHeaderButton1Text(const QString& ACode, const QString& AText)
{
  if (QAbstractButton* button = GetColumnHeaderButton1(ACode)) button->setText(AText);
}

void TViewBaseGrid::SetColumnHeaderButton2Text(const QString& ACode, const QString& AText)
{
  if (QAbstractButton* button = GetColumnHeaderButton2(ACode)) button->setText(AText);
}

void TViewBaseGrid::SetColumnHeaderTitleText(const QString& ACode, const QString& AText)
{
  const TGridColumn* column = GetColumnByCode(ACode);
  QLabel* title = column ? column->RetrieveHeaderTitle() : nullptr;
  if (!title) return;
  title->setText(AText);
  // The filter box stays right under the title.
  if (auto* panel = qobject_cast<TGridHeaderPanel*>(column->HeaderContainer())) panel->Relayout();
}

// ---------------------------------------------------------------------------------------------
// Columns

TGridColumn* TViewBaseGrid::RegisterGridColumn(const QString& ACode, TValueType AValueType, double AWidth,
                                               TGridColumnVisibility AVisibility, bool AIsVisible, QWidget* AHeaderContainer)
{
  int index = FColumns->IndexOfByCode(ACode);
  if (index < 0) {
    TGridColumn column;
    column.SetCode(ACode);
    column.SetValueType(AValueType);
    column.SetDefaultOrder(FColumns->Count());
    column.SetOrder(FColumns->Count());
    QWidget* container = AHeaderContainer;
    if (container) {
      column.SetHeaderType(TGridColumnHeaderType::Custom);
    } else {
      column.SetHeaderType(TGridColumnHeaderType::Auto);
      container = new TGridHeaderPanel(this);
      container->hide();
    }
    TStyleBook::SetTagString(container, column.Code());
    container->setCursor(Qt::ArrowCursor);
    column.SetHeaderContainer(container);
    const int result = FColumns->Add(&column);
    if (result != 0) throw EGridColumnsError(QStringLiteral("Add a new item failed with code: ") + QString::number(result));
    index = FColumns->Count() - 1;
  }
  TGridColumn* column = FColumns->GetItem(index);
  column->SetValueType(AValueType);
  column->SetVisibility(AVisibility);
  if (AVisibility == TGridColumnVisibility::AlwaysVisible)
    column->SetVisible(true);
  else if (AVisibility == TGridColumnVisibility::AlwaysInvisible)
    column->SetVisible(false);
  else
    column->SetVisible(AIsVisible);
  column->SetWidth(AWidth < 0 ? GridEntities->DefaultColumnWidth() : AWidth);
  return column;
}

TGridColumn* TViewBaseGrid::RegisterGridColumnText(const QString& ACode, double AWidth, TGridColumnVisibility AVisibility,
                                                   bool AIsVisible, QWidget* AHeaderContainer)
{
  return RegisterGridColumn(ACode, vaNull, AWidth, AVisibility, AIsVisible, AHeaderContainer);
}

void TViewBaseGrid::UnRegisterGridColumn(const QString& ACode, bool AIsUpdate)
{
  const int index = FColumns->IndexOfByCode(ACode);
  if (index < 0) return;
  if (AIsUpdate) GridEntities->BeginUpdate();
  try {
    TGridColumn* column = FColumns->GetItem(index);
    const int order = column->Order();
    QWidget* container = column->HeaderContainer();
    if (order >= 0 && order < GridEntities->ColumnCount() && GridEntities->HeaderControl(order) == container)
      GridEntities->TakeHeaderControl(order);
    if (column->HeaderType() == TGridColumnHeaderType::Auto) {
      delete container;
    } else if (container && !container->parent()) {
      // The screen's own container goes back to the screen, which frees it.
      container->setParent(this);
      container->hide();
    }
    FColumns->Delete(index);
    for (int i = 0; i < FColumns->Count(); ++i) {
      TGridColumn* other = FColumns->GetItem(i);
      if (other->Order() > order) other->SetOrder(other->Order() - 1);
    }
    if (AIsUpdate && order >= 0 && order < GridEntities->ColumnCount()) {
      // The grid's columns after the removed one move one place left, with their header controls.
      for (int col = order; col + 1 < GridEntities->ColumnCount(); ++col) {
        QWidget* next = GridEntities->TakeHeaderControl(col + 1);
        GridEntities->SetColumnWidths(col, GridEntities->ColumnWidths(col + 1));
        if (next) GridEntities->SetHeaderControl(col, next);
      }
      GridEntities->SetColumnCount(GridEntities->ColumnCount() - 1);
      FillGrid(false);
    }
  } catch (...) {
    if (AIsUpdate) GridEntities->EndUpdate();
    throw;
  }
  if (AIsUpdate) GridEntities->EndUpdate();
}

void TViewBaseGrid::UnRegisterGridColumns()
{
  try {
    while (FColumns->Count() > 0) UnRegisterGridColumn(FColumns->GetItem(FColumns->Count() - 1)->Code(), false);
  } catch (...) {
    LogFailure(QStringLiteral("UnRegisterGridColumns"));
  }
}

int TViewBaseGrid::GetColumnsCount() const
{
  return FColumns->Count();
}

TGridColumn* TViewBaseGrid::GetColumnByCode(const QString& ACode) const
{
  const int index = FColumns->IndexOfByCode(ACode);
  return index < 0 ? nullptr : FColumns->GetItem(index);
}

TGridColumn* TViewBaseGrid::GetColumnByOrder(int AOrder) const
{
  const int index = FColumns->IndexOfByOrder(AOrder);
  return index < 0 ? nullptr : FColumns->GetItem(index);
}

int TViewBaseGrid::GetColumnOrder(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column && IsColumnVisible(column) ? column->Order() : -1;
}

bool TViewBaseGrid::IsColumnVisible(const TGridColumn* AColumn)
{
  return AColumn && AColumn->IsShown();
}

bool TViewBaseGrid::IsColumnVisibleByCode(const QString& ACode) const
{
  return IsColumnVisible(GetColumnByCode(ACode));
}

QLabel* TViewBaseGrid::GetColumnHeaderTitle(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column ? column->RetrieveHeaderTitle() : nullptr;
}

QLineEdit* TViewBaseGrid::GetColumnHeaderEdit(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column ? column->RetrieveHeaderEdit() : nullptr;
}

QAbstractButton* TViewBaseGrid::GetColumnHeaderEditButton(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column ? column->RetrieveHeaderEditButton() : nullptr;
}

QAbstractButton* TViewBaseGrid::GetColumnHeaderButton1(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column ? column->RetrieveHeaderButton1() : nullptr;
}

QAbstractButton* TViewBaseGrid::GetColumnHeaderButton2(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column ? column->RetrieveHeaderButton2() : nullptr;
}

TGridColumnSort TViewBaseGrid::GetColumnHeaderSorts(const QString& ACode) const
{
  const TGridColumn* column = GetColumnByCode(ACode);
  return column && column->IsSort() ? column->Sort() : TGridColumnSort::None;
}

void TViewBaseGrid::HideColumn(const QString& ACode, bool AIsUpdate)
{
  TGridColumn* column = GetColumnByCode(ACode);
  if (!column || column->Visibility() == TGridColumnVisibility::AlwaysVisible) return;
  if (AIsUpdate) GridEntities->BeginUpdate();
  column->SetVisible(false);
  if (QWidget* container = column->HeaderContainer()) {
    container->setProperty("erpHeaderHidden", true);
    container->hide();
  }
  if (column->Order() >= 0 && column->Order() < GridEntities->ColumnCount()) GridEntities->HideColumn(column->Order());
  if (AIsUpdate) GridEntities->EndUpdate();
}

void TViewBaseGrid::ShowColumn(const QString& ACode, bool AIsUpdate)
{
  TGridColumn* column = GetColumnByCode(ACode);
  if (!column || column->Visibility() == TGridColumnVisibility::AlwaysInvisible) return;
  if (AIsUpdate) GridEntities->BeginUpdate();
  column->SetVisible(true);
  if (column->Order() >= 0 && column->Order() < GridEntities->ColumnCount()) {
    GridEntities->UnHideColumn(column->Order());
    PlaceHeaderContainer(column);
  }
  if (AIsUpdate) GridEntities->EndUpdate();
}

void TViewBaseGrid::PlaceHeaderContainer(TGridColumn* AColumn)
{
  QWidget* container = AColumn->HeaderContainer();
  if (!container) return;
  container->setProperty("erpHeaderHidden", false);
  GridEntities->SetHeaderControl(AColumn->Order(), container);
  container->show();
}

void TViewBaseGrid::ApplyHeaderControlStyles(TGridColumn* AColumn)
{
  if (QLabel* title = AColumn->RetrieveHeaderTitle()) {
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    TStyleBook::SetStyleLookup(title, QStringLiteral("labelgridheaderstyle"));
    title->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize(), true));
  }
  for (QAbstractButton* button : {AColumn->RetrieveHeaderButton1(), AColumn->RetrieveHeaderButton2()}) {
    if (!button) continue;
    ApplyButtonStyle(button, button->text(), !button->isEnabled());
    TStyleBook::SetStyleLookup(button, QStringLiteral("gridheaderbuttonstyle"));
    button->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize() - 1));
    button->resize(button->width(), RetrieveHeaderHeight());
  }
  if (QLineEdit* edit = AColumn->RetrieveHeaderEdit()) {
    const bool isReadOnly = edit->focusPolicy() == Qt::NoFocus;
    QAbstractButton* dropDown = AColumn->RetrieveHeaderEditButton();
    if (dropDown) {
      ApplyEditStyle(edit, false, false);
      ApplyDropDownEditButtonStyle(dropDown, false);
    } else {
      ApplyEditStyle(edit, false, false);
    }
    TStyleBook::SetStyleLookup(edit, QStringLiteral("gridheadereditstyle"));
    edit->setReadOnly(isReadOnly);
    edit->resize(edit->width(), RetrieveHeaderEditHeight());
    edit->setFixedHeight(RetrieveHeaderEditHeight());
    if (!isReadOnly) WatchEditFocus(edit);
  }
  if (QAbstractButton* filter = AColumn->RetrieveHeaderFilter()) {
    TStyleBook::SetStyleLookup(filter, QStringLiteral("filterstyle"));
    filter->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  if (auto* panel = qobject_cast<TGridHeaderPanel*>(AColumn->HeaderContainer())) panel->Relayout();
}

void TViewBaseGrid::UpdateHeaderHeightToContent(bool AIsGrowOnly)
{
  const int content = int(std::lround(FColumns->RetrieveMaxContentHeight())) + ViewBaseGrid::HeaderPadding;
  GridEntities->Header()->SetMinimumHeaderHeight(std::max(24, content));
  if (!AIsGrowOnly || content > GridEntities->HeaderHeight()) GridEntities->SetHeaderHeight(content);
}

void TViewBaseGrid::ApplyGridColumns(int AHeaderHeight)
{
  GridEntities->BeginUpdate();
  try {
    ClearGrid(false);
    // Header controls come off and every column shows again before the new layout.
    for (int col = 0; col < GridEntities->ColumnCount(); ++col) {
      GridEntities->TakeHeaderControl(col);
      GridEntities->UnHideColumn(col);
    }
    GridEntities->SetFrozenColumns(0);
    GridEntities->SetColumnCount(FColumns->Count());
    GridEntities->SetRowCount(1);
    GridEntities->SetFixedRows(1);
    int frozen = 0;
    for (int i = 0; i < FColumns->Count(); ++i) {
      TGridColumn* column = FColumns->GetItem(i);
      const int col = column->Order();
      if (column->Width() < ViewBaseGrid::MinColumnWidth) column->SetWidth(ViewBaseGrid::MinColumnWidth);
      GridEntities->SetColumnWidths(col, column->Width());
      QWidget* container = column->HeaderContainer();
      if (container) {
        container->setCursor(column->IsSort() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        container->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        if (!container->property("erpHeaderWatched").toBool()) {
          container->setProperty("erpHeaderWatched", true);
          container->installEventFilter(this);
        }
        container->resize(std::max(1, int(column->Width()) - 10), container->height());
        if (column->HeaderType() == TGridColumnHeaderType::Auto) ApplyHeaderControlStyles(column);
        PlaceHeaderContainer(column);
      }
      if (!IsColumnVisible(column)) HideColumn(column->Code(), false);
      if (column->IsFixed()) ++frozen;
    }
    GridEntities->SetFrozenColumns(frozen);
    const int content = int(std::lround(FColumns->RetrieveMaxContentHeight())) + ViewBaseGrid::HeaderPadding;
    GridEntities->Header()->SetMinimumHeaderHeight(std::max(24, content));
    GridEntities->SetHeaderHeight(std::max(AHeaderHeight, content));
  } catch (...) {
    LogFailure(QStringLiteral("ApplyGridColumns"));
  }
  try {
    FillGrid(false);
  } catch (...) {
    LogFailure(QStringLiteral("FillGrid"));
  }
  GridEntities->EndUpdate();
  // The first sorted visible column in list order keeps its sort; every other sort goes.
  for (int i = 0; i < FColumns->Count(); ++i) {
    const TGridColumn* column = FColumns->GetItem(i);
    if (column->IsSort() && column->Sort() != TGridColumnSort::None && IsColumnVisible(column)) {
      UpdateSort(column->Code(), column->Sort());
      return;
    }
  }
  UpdateSort(QString(), TGridColumnSort::None);
}

void TViewBaseGrid::UpdateSort(const QString& ACode, TGridColumnSort ASort)
{
  for (int i = 0; i < FColumns->Count(); ++i) {
    TGridColumn* column = FColumns->GetItem(i);
    try {
      QAbstractButton* sorts = column->RetrieveHeaderSorts();
      QAbstractButton* filter = column->RetrieveHeaderFilter();
      int w = 0;
      if (!ACode.isEmpty() && column->Code().compare(ACode.trimmed(), Qt::CaseInsensitive) == 0) {
        const TGridColumnSort old = column->Sort();
        column->SetSort(ASort);
        const bool isShown = ASort == TGridColumnSort::Asc || ASort == TGridColumnSort::Desc;
        if (sorts) {
          if (ASort == TGridColumnSort::Asc) ApplySortAscMarkStyle(sorts);
          if (ASort == TGridColumnSort::Desc) ApplySortDescMarkStyle(sorts);
          sorts->setVisible(isShown);
          if (isShown) w = sorts->width() + TStyleBook::Margins(sorts).left();
          auto* mark = qobject_cast<TGridHeaderMark*>(sorts);
          if (mark && isShown && old != ASort) mark->Flash();
        }
        if (filter) {
          filter->setVisible(w == 0 && column->IsFilter());
          if (w == 0 && column->IsFilter()) w = filter->width() + TStyleBook::Margins(filter).left();
        }
      } else {
        column->SetSort(TGridColumnSort::None);
        if (sorts) sorts->hide();
        if (filter) {
          filter->setVisible(column->IsFilter());
          if (column->IsFilter()) w = filter->width() + TStyleBook::Margins(filter).left();
        }
      }
      QLabel* title = column->RetrieveHeaderTitle();
      const QList<QWidget*> others = {column->RetrieveHeaderEdit(), column->RetrieveHeaderButton1(), column->RetrieveHeaderButton2()};
      const auto setRight = [](QWidget* AControl, int ARight) {
        if (!AControl) return;
        QMargins margins = TStyleBook::Margins(AControl);
        margins.setRight(ARight);
        TStyleBook::SetMargins(AControl, margins);
      };
      if (title) {
        setRight(title, w);
        for (QWidget* other : others) setRight(other, 0);
      } else if (w == 0) {
        for (QWidget* other : others) setRight(other, 0);
      }
      if (auto* panel = qobject_cast<TGridHeaderPanel*>(column->HeaderContainer())) panel->Relayout();
    } catch (...) {
      LogCurrentException(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) + QStringLiteral(".UpdateSort] code: ") +
                          column->Code() + QStringLiteral(", exception: "));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Header handlers

bool TViewBaseGrid::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AEvent->type() == QEvent::MouseButtonPress && AWatched->property("erpHeaderWatched").toBool()) {
    // The header cell takes the press itself, so that its release comes back to it.
    AEvent->accept();
    return true;
  }
  if (AEvent->type() == QEvent::MouseButtonRelease && AWatched->property("erpHeaderWatched").toBool()) {
    auto* mouse = static_cast<QMouseEvent*>(AEvent);
    auto* widget = qobject_cast<QWidget*>(AWatched);
    if (widget && widget->rect().contains(mouse->position().toPoint()))
      GridColumnHeaderMouseUp(AWatched, mouse->button(), mouse->globalPosition().toPoint());
  }
  return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}

void TViewBaseGrid::GridColumnHeaderMouseUp(QObject* ASender, Qt::MouseButton AButton, const QPoint& AGlobalPos)
{
  try {
    const QString code = ViewBaseGrid::CodeOf(ASender);
    TGridColumn* column = GetColumnByCode(code);
    if (!column) return;
    if (AButton == Qt::LeftButton) {
      if (!column->IsSort()) return;
      const TGridColumnSort next = column->Sort() == TGridColumnSort::Asc ? TGridColumnSort::Desc : TGridColumnSort::Asc;
      UpdateSort(code, next);
      SetLastStartDataRetrieve(0.0);
    } else if (AButton == Qt::RightButton) {
      PrepareGridHeaderMenu(code);
      UpdateGridHeaderMenu(code);
      PopupMenuGridHeader->popup(AGlobalPos);
    }
  } catch (...) {
    LogFailure(QStringLiteral("GridColumnHeaderMouseUp"));
  }
}

void TViewBaseGrid::PrepareGridHeaderMenu(const QString& ACode)
{
  const TGridColumn* column = GetColumnByCode(ACode);
  if (!column) return;
  FHeaderMenuCode = column->Code();
  const bool isSort = column->IsSort();
  MenuItemGridSortColumnAscToDesc->setVisible(isSort);
  MenuItemGridSortColumnDescToAsc->setVisible(isSort);
  MenuItemGridHeaderSep1->setVisible(isSort);
  QString asc = QStringLiteral("base_grid_menu_sort_asc");
  QString desc = QStringLiteral("base_grid_menu_sort_desc");
  if (column->ValueType() == vaDate) {
    asc = QStringLiteral("base_grid_menu_sort_date_asc");
    desc = QStringLiteral("base_grid_menu_sort_date_desc");
  } else if (IsValueTypeNumber(column->ValueType())) {
    asc = QStringLiteral("base_grid_menu_sort_number_asc");
    desc = QStringLiteral("base_grid_menu_sort_number_desc");
  }
  MenuItemGridSortColumnAscToDesc->setText(Translate(asc));
  MenuItemGridSortColumnDescToAsc->setText(Translate(desc));
  for (QAction* item : {MenuItemGridSortColumnAscToDesc, MenuItemGridSortColumnDescToAsc, MenuItemGridColumnClearFilter})
    TStyleBook::SetTagString(item, column->Code());
  MenuItemGridSortColumnAscToDesc->setChecked(column->Sort() == TGridColumnSort::Asc);
  MenuItemGridSortColumnDescToAsc->setChecked(column->Sort() == TGridColumnSort::Desc);
  MenuItemGridColumnClearFilter->setVisible(column->IsFilter());
  MenuItemGridHeaderSep2->setVisible(column->IsFilter());
}

void TViewBaseGrid::MenuItemGridSortColumnAscToDescClick()
{
  try {
    const QString code = TStyleBook::TagString(MenuItemGridSortColumnAscToDesc);
    if (!GetColumnByCode(code)) return;
    MenuItemGridSortColumnAscToDesc->setChecked(true);
    UpdateSort(code, TGridColumnSort::Asc);
    StartDataRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemGridSortColumnAscToDescClick"));
  }
}

void TViewBaseGrid::MenuItemGridSortColumnDescToAscClick()
{
  try {
    const QString code = TStyleBook::TagString(MenuItemGridSortColumnDescToAsc);
    if (!GetColumnByCode(code)) return;
    MenuItemGridSortColumnDescToAsc->setChecked(true);
    UpdateSort(code, TGridColumnSort::Desc);
    StartDataRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemGridSortColumnDescToAscClick"));
  }
}

void TViewBaseGrid::MenuItemGridColumnClearFilterClick()
{
  try {
    ClearGridColumnHeader(TStyleBook::TagString(MenuItemGridColumnClearFilter));
    StartDataRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemGridColumnClearFilterClick"));
  }
}

void TViewBaseGrid::GridColumnHeaderEditChange(QObject*)
{
  SetSelectedPage(1);
  SetLastStartDataRetrieve(0.0);
}

void TViewBaseGrid::GridColumnHeaderEditTyping(QObject*)
{
  SetSelectedPage(1);
  // ScreenTasks retrieves once more than the interval has passed: 750 ms from now.
  SetLastStartDataRetrieve(TDateTime::Now().Value() - PeriodicallyDataRetrieveInterval().Value() +
                           FilterTypingDelayMs / 86400000.0);
}

// ---------------------------------------------------------------------------------------------
// Paging

void TViewBaseGrid::RefreshItemsPerPageText()
{
  ButtonItemsPerPage->setText(Translate(QStringLiteral("base_grid_items_per_page")).replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
  FitButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
}

void TViewBaseGrid::UpdatePages()
{
  const bool wasEnabled = !LayoutPages->testAttribute(Qt::WA_ForceUpdatesDisabled);
  LayoutPages->setUpdatesEnabled(false);
  const int current = RetrieveCurrentPage();
  const int total = RetrieveTotalPages();
  LabelTotalTitle->hide();
  LabelTotal->hide();
  ButtonPrevPage->hide();
  for (QToolButton* button : ButtonPages) button->hide();
  ButtonNextPage->hide();
  ButtonItemsPerPage->setVisible(FIsPagesEnabled);
  if (FIsPagesEnabled && total > 0) {
    if (current < 2) {
      DisableSpeedButton(ButtonPrevPage);
      TStyleBook::SetTag(ButtonPrevPage, 0);
    } else {
      EnableSpeedButton(ButtonPrevPage);
      TStyleBook::SetTag(ButtonPrevPage, current - 1);
    }
    ButtonPrevPage->show();
    int slot = 0;
    const auto page = [&](int APage) {
      QToolButton* button = ButtonPages[std::size_t(slot++)];
      button->setText(QString::number(APage));
      TStyleBook::SetTag(button, APage);
      if (APage == current) {
        TStyleBook::SetStyleLookup(button, QStringLiteral("pageactivebuttonstyle"));
        button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        button->setEnabled(true);
        button->setCursor(Qt::ArrowCursor);
      } else {
        TStyleBook::SetStyleLookup(button, QStringLiteral("pagebuttonstyle"));
        button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        EnableSpeedButton(button);
      }
      button->setFixedWidth(std::max(30, int(MakeEven(button->fontMetrics().horizontalAdvance(button->text() + QStringLiteral("WW"))))));
      button->show();
    };
    const auto gap = [&] {
      QToolButton* button = ButtonPages[std::size_t(slot++)];
      button->setText(QString());
      // A gap carries no page.
      TStyleBook::SetTag(button, 0);
      TStyleBook::SetStyleLookup(button, QStringLiteral("nonebuttonstyle"));
      button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      button->setEnabled(false);
      button->setFixedWidth(30);
      button->show();
    };
    constexpr int n = PageButtonCount;
    if (total <= n) {
      for (int p = 1; p <= total; ++p) page(p);
    } else if (current < n - 1) {
      for (int p = 1; p <= n - 2; ++p) page(p);
      gap();
      page(total);
    } else if (current > total - (n - 2)) {
      page(1);
      gap();
      for (int p = total - (n - 3); p <= total; ++p) page(p);
    } else {
      page(1);
      gap();
      for (int p = current - 2; p <= current + 2; ++p) page(p);
      gap();
      page(total);
    }
    if (current < total) {
      EnableSpeedButton(ButtonNextPage);
      TStyleBook::SetTag(ButtonNextPage, current + 1);
    } else {
      DisableSpeedButton(ButtonNextPage);
      TStyleBook::SetTag(ButtonNextPage, 0);
    }
    ButtonNextPage->show();
    LabelTotalTitle->show();
    LabelTotal->setVisible(!LabelTotalTitle->text().trimmed().isEmpty());
  }
  LabelTotal->setText(QString::number(RetrieveTotalItems()));
  LayoutPages->setVisible(FIsButtonExportToExcel || FIsButtonImportFromExcel || FIsPagesEnabled);
  LayoutPages->setUpdatesEnabled(wasEnabled);
}

void TViewBaseGrid::SetTotalTitle(const QString& AText)
{
  LabelTotal->hide();
  LabelTotalTitle->setText(AText);
  LabelTotalTitle->show();
}

void TViewBaseGrid::ButtonPageClick(QObject* ASender)
{
  try {
    const int page = TStyleBook::Tag(ASender);
    // Gaps and disabled ends carry no page.
    if (page < 1) return;
    SetSelectedPage(page);
    StartDataRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("ButtonPageClick"));
  }
}

void TViewBaseGrid::ButtonItemsPerPageClick()
{
  for (QAction* item : MenuItemItemsPerPage) item->setChecked(TStyleBook::Tag(item) == FItemsPerPage);
  PopupMenuItemsPerPage->popup(QCursor::pos());
}

void TViewBaseGrid::MenuItemItemsPerPageClick(QAction* AItem)
{
  // Stored before the guarded part: a failure below leaves the new page size in effect.
  SetItemsPerPage(TStyleBook::Tag(AItem));
  try {
    for (QAction* item : MenuItemItemsPerPage) item->setChecked(item == AItem);
    SetSelectedPage(1);
    RefreshItemsPerPageText();
    StartDataRetrieve();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemItemsPerPageClick"));
  }
}

// ---------------------------------------------------------------------------------------------
// Column chooser

void TViewBaseGrid::SetColumnChooser(const TColumnChooser& AValue)
{
  ViewBaseGrid::Chooser() = AValue;
}

const TViewBaseGrid::TColumnChooser& TViewBaseGrid::ColumnChooser()
{
  return ViewBaseGrid::Chooser();
}

TSelectItems TViewBaseGrid::RetrieveColumnChooserItems()
{
  TSelectItems items;
  for (int i = 0; i < FColumns->Count(); ++i) {
    TGridColumn* column = FColumns->GetItem(i);
    if (!column->IsCustomizable() || column->Visibility() == TGridColumnVisibility::AlwaysInvisible) continue;
    const bool isVisible = IsColumnVisible(column);
    if (isVisible && column->Order() >= 0 && column->Order() < GridEntities->ColumnCount())
      column->SetWidth(GridEntities->ColumnWidths(column->Order()));
    const QLabel* title = column->RetrieveHeaderTitle();
    if (!title) continue;
    items.Add(column->DefaultOrder(), title->text(), isVisible, column->Visibility() == TGridColumnVisibility::AlwaysVisible);
  }
  // Offered in the order the user sees them.
  std::stable_sort(items.begin(), items.end(), [this](const TSelectItem& A, const TSelectItem& B) {
    const int a = FColumns->IndexOfByDefaultOrder(int(A.Id));
    const int b = FColumns->IndexOfByDefaultOrder(int(B.Id));
    return FColumns->GetItem(a)->Order() < FColumns->GetItem(b)->Order();
  });
  return items;
}

void TViewBaseGrid::MenuItemGridColumnsClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    const TSelectItems items = RetrieveColumnChooserItems();
    // What Cancel gives back, exactly, whatever the live changes did meanwhile.
    struct TKept
    {
      QString Code;
      int Order;
      bool Visible;
      double Width;
    };
    std::vector<TKept> kept;
    for (int i = 0; i < FColumns->Count(); ++i) {
      const TGridColumn* column = FColumns->GetItem(i);
      kept.push_back({column->Code(), column->Order(), column->Visible(), column->Width()});
    }
    const auto restore = [this, &kept] {
      for (const TKept& k : kept)
        if (TGridColumn* column = GetColumnByCode(k.Code)) {
          column->SetOrder(k.Order);
          column->SetVisible(k.Visible);
          column->SetWidth(k.Width);
        }
      FColumns->NormalizeOrder();
      ApplyGridColumns(0);
    };
    const TColumnChooser chooser = ColumnChooser() ? ColumnChooser() : TColumnChooser(&TViewBaseGrid::RunPickListChooser);
    ShowShadow();
    TSelectItems ordered;
    bool isOk = false;
    try {
      isOk = chooser(this, Translate(QStringLiteral("base_grid_select_columns")), items,
                     [this](const TSelectItems& AOrdered) { GridColumnsChange(AOrdered); }, ordered);
    } catch (...) {
      // Whatever the dialog did, the screen gets back the columns it had.
      restore();
      HideShadow();
      throw;
    }
    if (isOk)
      ChangeGridColumns(ordered);
    else
      restore();
    HideShadow();
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemGridColumnsClick"));
  }
}

bool TViewBaseGrid::RunPickListChooser(TViewBaseGrid* AView, const QString& ATitle, const TSelectItems& AItems,
                                       const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems& AOrdered)
{
  TFormBaseSelect form(nullptr, nullptr);
  form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
  form.resize(form.MinClientWidth(), form.height());
  AView->DialogMoveToCenter(&form);
  // Multiple choice, no clearing entry, ordering by left and right arrows.
  const bool isOk = form.StartModal(ATitle, AItems, true, false, true, false,
                                    [AOnChange](TViewBaseSelect* ASender) { AOnChange(ASender->OrderedItems()); });
  if (isOk && form.OrderedItems()) AOrdered = *form.OrderedItems();
  return isOk;
}

void TViewBaseGrid::GridColumnsChange(const TSelectItems& AOrderedItems)
{
  try {
    ChangeGridColumns(AOrderedItems);
  } catch (...) {
    LogFailure(QStringLiteral("GridColumnsChange"));
  }
}

void TViewBaseGrid::ChangeGridColumns(const TSelectItems& AItems)
{
  try {
    // Widths the user dragged survive the new layout.
    for (int i = 0; i < FColumns->Count(); ++i) {
      TGridColumn* column = FColumns->GetItem(i);
      if (IsColumnVisible(column) && column->Order() >= 0 && column->Order() < GridEntities->ColumnCount())
        column->SetWidth(GridEntities->ColumnWidths(column->Order()));
    }
    for (int i = 0; i < FColumns->Count(); ++i) {
      TGridColumn* column = FColumns->GetItem(i);
      if (column->Visibility() != TGridColumnVisibility::AlwaysVisible) column->SetVisible(false);
    }
    // The chosen columns, in the chooser's order, take the places of the offered columns; the
    // columns the chooser does not offer keep their own places.
    FColumns->NormalizeOrder();
    std::vector<TGridColumn*> chosen;
    std::vector<bool> isChosen(std::size_t(FColumns->Count()), false);
    for (const TSelectItem& item : AItems) {
      const int index = FColumns->IndexOfByDefaultOrder(int(item.Id));
      if (index < 0 || isChosen[std::size_t(index)]) continue;
      TGridColumn* column = FColumns->GetItem(index);
      isChosen[std::size_t(index)] = true;
      chosen.push_back(column);
      if (column->Visibility() == TGridColumnVisibility::Changeable) column->SetVisible(item.IsSelected);
    }
    std::size_t next = 0;
    for (int slot = 0; slot < FColumns->Count(); ++slot)
      if (isChosen[std::size_t(slot)]) chosen[next++]->SetOrder(slot);
    FColumns->NormalizeOrder();
    ApplyGridColumns(0);
  } catch (...) {
    LogFailure(QStringLiteral("ChangeGridColumns"));
  }
}

// ---------------------------------------------------------------------------------------------
// Settings

QJsonObject TViewBaseGrid::GetJsonConfig()
{
  QJsonObject result = TViewBaseAuthRole::GetJsonConfig();
  try {
    result.insert(QStringLiteral("config_is_default"), false);
    if (FColumns->Count() > 0) {
      QJsonArray columns;
      for (int i = 0; i < FColumns->Count(); ++i) {
        TGridColumn* column = FColumns->GetItem(i);
        if (!column->IsCustomizable()) continue;
        const int order = column->Order();
        if (order >= 0 && order < GridEntities->ColumnCount() && !GridEntities->IsColumnHidden(order))
          column->SetWidth(GridEntities->ColumnWidths(order));
        QJsonObject item;
        item.insert(QStringLiteral("code"), column->Code());
        item.insert(QStringLiteral("order"), column->Order());
        item.insert(QStringLiteral("visible"), column->Visible());
        item.insert(QStringLiteral("width"), qint64(std::llround(column->Width())));
        columns.append(item);
      }
      result.insert(QStringLiteral("columns"), columns);
    }
    if (GridEntities->RowCount() > 0)
      result.insert(QStringLiteral("header_height"), GridEntities->RowHeights(0));
    else
      result.insert(QStringLiteral("header_height"), QJsonValue::Null);
    result.insert(QStringLiteral("items_per_page"), FItemsPerPage);
  } catch (...) {
    LogFailure(QStringLiteral("GetJsonConfig"));
  }
  return result;
}

void TViewBaseGrid::SetJsonConfig(const QJsonObject* AValue)
{
  TViewBaseAuthRole::SetJsonConfig(AValue);
  const int remembered = FItemsPerPage;
  int itemsPerPage = remembered;
  int headerHeight = 0;
  try {
    if (AValue && !SafeJsonBoolean(AValue->value(QStringLiteral("config_is_default")), true)) {
      const QJsonValue columns = AValue->value(QStringLiteral("columns"));
      if (columns.isArray() && FColumns->Count() > 0) {
        std::vector<bool> named(std::size_t(FColumns->Count()), false);
        for (const QJsonValue& element : columns.toArray()) {
          if (!element.isObject()) continue;
          const QJsonObject item = element.toObject();
          const int index = FColumns->IndexOfByCode(SafeJsonString(item.value(QStringLiteral("code"))));
          if (index < 0) continue;
          TGridColumn* column = FColumns->GetItem(index);
          named[std::size_t(index)] = true;
          column->SetOrder(SafeJsonInteger(item.value(QStringLiteral("order")), column->Order()));
          column->SetVisible(SafeJsonBoolean(item.value(QStringLiteral("visible")), column->Visible()));
          double width = SafeJsonNumber(item.value(QStringLiteral("width")), column->Width());
          if (width <= ViewBaseGrid::MinColumnWidth) width = ViewBaseGrid::MinColumnWidth;
          column->SetWidth(width);
        }
        // Columns added since the settings were saved go right after their predecessor in the list.
        for (int i = 0; i < FColumns->Count(); ++i) {
          if (named[std::size_t(i)]) continue;
          TGridColumn* column = FColumns->GetItem(i);
          const int order = i == 0 ? 0 : FColumns->GetItem(i - 1)->Order() + 1;
          for (int k = 0; k < FColumns->Count(); ++k) {
            TGridColumn* other = FColumns->GetItem(k);
            if (other != column && other->Order() >= order) other->SetOrder(other->Order() + 1);
          }
          column->SetOrder(order);
        }
        FColumns->NormalizeOrder();
      }
      // Visibility rules beat the settings.
      for (int i = 0; i < FColumns->Count(); ++i) {
        TGridColumn* column = FColumns->GetItem(i);
        if (column->Visibility() == TGridColumnVisibility::AlwaysVisible) column->SetVisible(true);
        if (column->Visibility() == TGridColumnVisibility::AlwaysInvisible) column->SetVisible(false);
      }
      headerHeight = SafeJsonInteger(AValue->value(QStringLiteral("header_height")), 0);
      itemsPerPage = SafeJsonInteger(AValue->value(QStringLiteral("items_per_page")), remembered);
    }
  } catch (...) {
    // Unreadable settings are no error of the program: one Info line, and the layout still applies.
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[") + QString::fromUtf8(metaObject()->className()) + QStringLiteral(".SetJsonConfig] exception: ") +
                      info.ClassName + QStringLiteral(", detail: ") + info.Message,
                  TLogLevel::Info);
  }
  ApplyGridColumns(headerHeight);
  SetItemsPerPage(itemsPerPage);
  RefreshItemsPerPageText();
}

// ---------------------------------------------------------------------------------------------
// Mouse wheel

void TViewBaseGrid::DisableMouseWheel()
{
  GridEntities->DisableMouseWheel();
}

void TViewBaseGrid::EnableMouseWheel()
{
  GridEntities->EnableMouseWheel();
}

void TViewBaseGrid::SmartMouseWheel()
{
  GridEntities->SmartMouseWheel();
}
