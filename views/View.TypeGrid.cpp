#include "views/View.TypeGrid.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Logging.h"
#include "core/Core.XlsWriter.h"
#include "filters/Filter.ClientSystems.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "views/View.TypeInvoices.h"
#include "views/View.TypeTaxations.h"

#include <QtCore/QLocale>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace ViewTypeGrid {

// The code words of the five server steps inside the error codes; none holds another.
const QString CodeExport = QStringLiteral("#export_retrieve");
const QString CodeAdd = QStringLiteral("#add");
const QString CodeDelete = QStringLiteral("#delete");
const QString CodeUpdate = QStringLiteral("#update");
const QString CodeRetrieve = QStringLiteral("#all_retrieve");

// Column codes.
const QString ColSelect = QStringLiteral("select");
const QString ColTitle = QStringLiteral("title");
const QString ColVAT = QStringLiteral("vat");
const QString ColVisible = QStringLiteral("visible");
const QString ColDelete = QStringLiteral("delete");

// How long freeing a screen lets a running task finish with its status object.
constexpr int FreeWaitSeconds = 10;

}  // namespace ViewTypeGrid

using namespace ViewTypeGrid;

// ---- seams --------------------------------------------------------------------------------------

TViewTypeGrid::TQuestion& TViewTypeGrid::DeleteQuestion()
{
  static TQuestion question;
  return question;
}

TViewTypeGrid::TClientSystemPicker& TViewTypeGrid::ClientSystemPicker()
{
  static TClientSystemPicker picker = [](TViewTypeGrid* AView, qint64 ACurrentId, const QString& ACurrentTitle, qint64& AChosenId,
                                         QString& AChosenTitle) {
    TFormClientSystemsFind form(nullptr, AView->Broker());
    form.ApplyTheme(AView->GetStyleBook(), AView->Theme(), AView->BaseFontName(), AView->BaseFontSize(), AView->Locale());
    AView->DialogMoveToButton(&form, AView->ButtonClientSystem, 2, 8);
    TFilterClientSystems filter;
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    TClientSystem current;
    current.SetId(ACurrentId);
    current.SetTitle(ACurrentTitle);
    if (!form.StartModal(AView->Translate(QStringLiteral("select_client_system")), &filter, &current, false)) return false;
    const TClientSystem* chosen = form.SelectedClientSystem();
    if (!chosen) return false;
    AChosenId = chosen->Id();
    AChosenTitle = chosen->Title();
    return true;
  };
  return picker;
}

// ---- life ---------------------------------------------------------------------------------------

TViewTypeGrid::TViewTypeGrid(QWidget* AParent, TBroker* ABroker, const QString& AGroup, bool AIsVAT)
    : TViewBaseGrid(AParent, ABroker), FGroup(AGroup), FIsVAT(AIsVAT)
{
  BuildHeader();
  GridEntities->OnGetCellReadOnly = [this](int ACol, int ARow, bool& AIsReadOnly) { GridEntitiesGetCellReadOnly(ACol, ARow, AIsReadOnly); };
  GridEntities->OnCellEditDone = [this](int ACol, int ARow, QWidget* AEditor) { GridEntitiesCellEditDone(ACol, ARow, AEditor); };
  GridEntities->OnCellButtonClick = [this](int ACol, int ARow) { GridEntitiesCellButtonClick(ACol, ARow); };
  GridEntities->OnCellCheckBoxClick = [this](int ACol, int ARow) { GridEntitiesCellCheckBoxClick(ACol, ARow); };
}

TViewTypeGrid::~TViewTypeGrid() = default;

void TViewTypeGrid::DetachGrid()
{
  // The rows go before this base: no cell event may reach them any more.
  GridEntities->OnGetCellReadOnly = nullptr;
  GridEntities->OnCellEditDone = nullptr;
  GridEntities->OnCellButtonClick = nullptr;
  GridEntities->OnCellCheckBoxClick = nullptr;
}

QString TViewTypeGrid::LogPrefix(const char* AMethod) const
{
  return QStringLiteral("[") + QString::fromLatin1(metaObject()->className()) + u'.' + QLatin1String(AMethod) +
         QStringLiteral("] exception: ");
}

QString TViewTypeGrid::Text(const char* ASuffix)
{
  return Translate(FGroup + u'_' + QLatin1String(ASuffix));
}

void TViewTypeGrid::BuildHeader()
{
  LayoutHeader->setFixedHeight(80);
  auto* rows = new QVBoxLayout(LayoutHeader);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);

  LayoutHeaderTitle = new QWidget(LayoutHeader);
  LayoutHeaderTitle->setObjectName(QStringLiteral("LayoutHeaderTitle"));
  LayoutHeaderTitle->setFixedHeight(44);
  auto* top = new QHBoxLayout(LayoutHeaderTitle);
  top->setContentsMargins(0, 5, 0, 0);
  top->setSpacing(0);
  LayoutBookmark = new QWidget(LayoutHeaderTitle);
  LayoutBookmark->setObjectName(QStringLiteral("LayoutBookmark"));
  LayoutBookmark->setFixedSize(36, 36);
  SpeedButtonBookmark = new QToolButton(LayoutBookmark);
  SpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  SpeedButtonBookmark->setGeometry(0, 0, 36, 36);
  SpeedButtonBookmark->setCheckable(true);
  TStyleBook::SetStyleLookup(SpeedButtonBookmark, QStringLiteral("bookmarkbuttonstyle"));
  top->addWidget(LayoutBookmark);
  LabelHeaderTitle = new QLabel(LayoutHeaderTitle);
  LabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  LabelHeaderTitle->setTextFormat(Qt::PlainText);
  LabelHeaderTitle->setContentsMargins(4, 4, 4, 4);
  LabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  TStyleBook::SetStyleLookup(LabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  top->addWidget(LabelHeaderTitle);
  top->addSpacing(40);
  ButtonAdd = new QPushButton(QStringLiteral("+"), LayoutHeaderTitle);
  ButtonAdd->setObjectName(QStringLiteral("ButtonAdd"));
  ButtonAdd->setFixedSize(30, 30);
  top->addWidget(ButtonAdd, 0, Qt::AlignVCenter);
  top->addStretch(1);
  LayoutClientSystem = new QWidget(LayoutHeaderTitle);
  LayoutClientSystem->setObjectName(QStringLiteral("LayoutClientSystem"));
  LayoutClientSystem->setFixedSize(250, 30);
  auto* clientSystem = new QHBoxLayout(LayoutClientSystem);
  clientSystem->setContentsMargins(0, 0, 0, 0);
  clientSystem->setSpacing(10);
  LabelClientSystemTitle = new QLabel(LayoutClientSystem);
  LabelClientSystemTitle->setObjectName(QStringLiteral("LabelClientSystemTitle"));
  LabelClientSystemTitle->setTextFormat(Qt::PlainText);
  LabelClientSystemTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  TStyleBook::SetStyleLookup(LabelClientSystemTitle, QStringLiteral("labelstyle"));
  clientSystem->addWidget(LabelClientSystemTitle);
  EditClientSystem = new QLineEdit(LayoutClientSystem);
  EditClientSystem->setObjectName(QStringLiteral("EditClientSystem"));
  EditClientSystem->setFocusPolicy(Qt::NoFocus);
  EditClientSystem->setReadOnly(true);
  QFont editFont = EditClientSystem->font();
  editFont.setPointSize(14);
  EditClientSystem->setFont(editFont);
  clientSystem->addWidget(EditClientSystem, 1);
  ButtonClientSystem = new QToolButton(EditClientSystem);
  ButtonClientSystem->setObjectName(QStringLiteral("ButtonClientSystem"));
  ButtonClientSystem->setFixedSize(28, 26);
  LayoutClientSystem->hide();
  top->addWidget(LayoutClientSystem, 0, Qt::AlignVCenter);
  rows->addWidget(LayoutHeaderTitle);
  rows->addSpacing(6);

  LayoutClearFilters = new QWidget(LayoutHeader);
  LayoutClearFilters->setObjectName(QStringLiteral("LayoutClearFilters"));
  LayoutClearFilters->setFixedHeight(30);
  auto* clear = new QHBoxLayout(LayoutClearFilters);
  clear->setContentsMargins(0, 0, 0, 0);
  ButtonClearFilters = new QPushButton(LayoutClearFilters);
  ButtonClearFilters->setObjectName(QStringLiteral("ButtonClearFilters"));
  ButtonClearFilters->setFixedSize(145, 30);
  clear->addWidget(ButtonClearFilters);
  clear->addStretch(1);
  rows->addWidget(LayoutClearFilters);
  rows->addStretch(1);

  connect(SpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
  connect(ButtonAdd, &QPushButton::clicked, this, [this] { ButtonAddClick(); });
  connect(ButtonClientSystem, &QToolButton::clicked, this, [this] { ButtonClientSystemClick(); });
  connect(ButtonClearFilters, &QPushButton::clicked, this, [this] { ButtonClearFiltersClick(); });
}

// ---- rights and the user ----------------------------------------------------------------------------

bool TViewTypeGrid::IsUserAdmin() const
{
  TBroker* broker = Broker();
  if (!broker) return false;
  TAuth* auth = broker->Auth();
  TDataLock lock(auth);
  return lock && auth->User() && auth->User()->IsAdmin();
}

qint64 TViewTypeGrid::UserClientSystemId() const
{
  TBroker* broker = Broker();
  if (!broker) return -1;
  TAuth* auth = broker->Auth();
  TDataLock lock(auth);
  return lock && auth->User() ? auth->User()->ClientSystemId() : -1;
}

bool TViewTypeGrid::IsRightGranted() const
{
  TRole* role = AuthRole();
  TDataLock lock(role);
  const TRoleRight* right = lock && role->Rights() ? role->Rights()->GetItem(FGroup) : nullptr;
  return right && right->IsGranted();
}

bool TViewTypeGrid::IsRightAdmin() const
{
  TRole* role = AuthRole();
  TDataLock lock(role);
  return lock && role->Rights() && role->Rights()->GetIsAdmin(FGroup);
}

qint64 TViewTypeGrid::WorkingClientSystemId() const
{
  return LayoutClientSystem->isHidden() ? UserClientSystemId() : ClientSystemId();
}

void TViewTypeGrid::UpdateIsButtonAdd()
{
  ButtonAdd->setVisible(IsRightGranted() || IsUserAdmin());
}

void TViewTypeGrid::UpdateIsButtonExportToExcel()
{
  SetIsButtonExportToExcel(IsRightAdmin() || IsUserAdmin());
}

void TViewTypeGrid::UpdateIsColumnDelete()
{
  TGridColumn* column = GetColumnByCode(ColDelete);
  if (!column) return;
  const bool isAdministrator = IsRightAdmin() || IsUserAdmin();
  if (!isAdministrator && column->Visibility() != TGridColumnVisibility::AlwaysInvisible)
    column->SetVisibility(TGridColumnVisibility::AlwaysInvisible);
  else if (isAdministrator && column->Visibility() == TGridColumnVisibility::AlwaysInvisible)
    column->SetVisibility(TGridColumnVisibility::Changeable);
  const int order = column->Order();
  const bool isHidden = order < 0 || order >= GridEntities->ColumnCount() || GridEntities->IsColumnHidden(order);
  const TGridColumnVisibility visibility = column->Visibility();
  if (isHidden && (visibility == TGridColumnVisibility::AlwaysVisible ||
                   (visibility == TGridColumnVisibility::Changeable && !column->Visible())))
    ShowColumn(ColDelete, true);
  else if (!isHidden && (visibility == TGridColumnVisibility::AlwaysInvisible ||
                         (visibility == TGridColumnVisibility::Changeable && column->Visible())))
    HideColumn(ColDelete, true);
  if (!isHidden || GridEntities->IsColumnHidden(order)) return;
  // A column shown again gets the cells of the rows already on screen.
  FillGrid(true);
}

// ---- overrides of the bases -------------------------------------------------------------------------

bool TViewTypeGrid::GetIsBookmarked()
{
  return SpeedButtonBookmark->isChecked();
}

void TViewTypeGrid::SetIsBookmarked(bool AValue)
{
  if (SpeedButtonBookmark->isChecked() != AValue) SpeedButtonBookmark->setChecked(AValue);
}

void TViewTypeGrid::InitializeView()
{
  TViewBaseGrid::InitializeView();
  SetIsFooterVisible(false);
  ApplyDefaultValues();
}

void TViewTypeGrid::InitializeGridComponents()
{
  TViewBaseGrid::InitializeGridComponents();
  SetIsFooterVisible(false);
}

void TViewTypeGrid::ApplyComponentsStyle()
{
  TViewBaseGrid::ApplyComponentsStyle();
  ApplyButtonAddStyle(ButtonAdd, false);
  ApplyEditButtonStyle(EditClientSystem, ButtonClientSystem, false, false);
  ApplyButtonStyle(ButtonClearFilters, Translate(QStringLiteral("button_clear_filters")), false);
}

void TViewTypeGrid::ApplyDefaultValues()
{
  TViewBaseGrid::ApplyDefaultValues();
  try {
    FSelectedId = -1;
    ClearGrid(true);
    ClearRows(TRows::Screen);
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyDefaultValues"));
  }
}

void TViewTypeGrid::ApplyScreenOptions()
{
  TViewBaseGrid::ApplyScreenOptions();
  try {
    LabelHeaderTitle->setText(Text("title"));
    LabelClientSystemTitle->setText(Translate(QStringLiteral("client_system")));
    ButtonClearFilters->setText(Translate(QStringLiteral("button_clear_filters")));
    const char* const titled[] = {"select", "title", "vat", "visible", "delete"};
    for (const char* code : titled) {
      const QString key = QStringLiteral("grid_column_") + QLatin1String(code);
      if (GetColumnByCode(QLatin1String(code))) SetColumnHeaderTitleText(QLatin1String(code), Text(key.toLatin1().constData()));
    }
    SetColumnHeaderButton1Text(ColSelect, Translate(QStringLiteral("button_select_all")));
    SetColumnHeaderButton2Text(ColSelect, Translate(QStringLiteral("button_unselect_all")));
    FitSelectButtons();
    FillGrid(true);
  } catch (...) {
    LogCurrentException(LogPrefix("ApplyScreenOptions"));
  }
}

void TViewTypeGrid::BeforeSwitchToView()
{
  TViewBaseGrid::BeforeSwitchToView();
  ResetErrors();
  // Back from help the rows, filters and tenant stay as they were.
  if (IsViewHelp(PrevView())) return;
  try {
    LayoutClientSystem->hide();
    SetClientSystemId(UserClientSystemId());
    ClearGrid(true);
    ClearRows(TRows::Screen);
    ButtonAdd->hide();
    HideColumn(ColDelete, true);
    SetSelectedPage(1);
    UpdatePages();
    SetIsPeriodicallyDataRetrieveEnabled(false);
    StartAuthRoleRetrieve(1);
    ApplyWaitState();
  } catch (...) {
    LogCurrentException(LogPrefix("BeforeSwitchToView"));
  }
}

void TViewTypeGrid::DisableClicks()
{
  TViewBaseGrid::DisableClicks();
  DisableButton(ButtonAdd);
  DisableButton(ButtonClearFilters);
  DisableDropDownEditButton(ButtonClientSystem);
}

void TViewTypeGrid::EnableClicks()
{
  TViewBaseGrid::EnableClicks();
  EnableButton(ButtonAdd);
  EnableButton(ButtonClearFilters);
  EnableDropDownEditButton(ButtonClientSystem);
}

void TViewTypeGrid::ResetEditFocuses()
{
  TViewBaseGrid::ResetEditFocuses();
  // An open cell editor hands its text over first.
  GridEntities->CloseCellEditor();
}

void TViewTypeGrid::MakeError(const QString& AErrorCodes)
{
  TViewBaseGrid::MakeError(AErrorCodes);
  try {
    struct TCode
    {
      const QString& Code;
      const char* Suffix;
    };
    const TCode codes[] = {{CodeExport, "error_export_retrieve"},
                           {CodeAdd, "error_add"},
                           {CodeDelete, "error_delete"},
                           {CodeUpdate, "error_update"},
                           {CodeRetrieve, "error_all_retrieve"}};
    QString message;
    for (const TCode& code : codes) {
      QString detail;
      if (!TryGetErrorCode(AErrorCodes, code.Code, detail)) continue;
      message = MakeErrorMessage(Text(code.Suffix), detail);
      break;
    }
    if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
      message = Translate(QStringLiteral("data_error"));
    if (!message.isEmpty()) StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(LogPrefix("MakeError"));
  }
  HideWait();
  EnableClicks();
}

int TViewTypeGrid::RetrieveCurrentPage()
{
  return RowsCurrentPage();
}

int TViewTypeGrid::RetrieveTotalPages()
{
  return RowsTotalPages();
}

void TViewTypeGrid::RetrieveExportToExcelModes(bool& AIsAll, bool& AIsSelectedOnly)
{
  AIsAll = true;
  AIsSelectedOnly = IsColumnVisibleByCode(ColSelect);
}

void TViewTypeGrid::StartExportRetrieve()
{
  StartTypesRetrieve(false, -1, -1);
}

bool TViewTypeGrid::IsGridCellEnabled(int ACol, int ARow)
{
  // Without the right a visibility box only shows the state.
  if (const TGridColumn* column = GetColumnByOrder(ACol); column && column->Code() == ColVisible && IndexOfRow(ARow) >= 0)
    return !ButtonAdd->isHidden();
  return true;
}

// ---- columns and rows ---------------------------------------------------------------------------------

void TViewTypeGrid::RegisterGridColumns()
{
  TViewBaseGrid::RegisterGridColumns();
  const auto change = [this](QObject* ASender) { GridColumnHeaderEditChange(ASender); };
  const auto typing = [this](QObject* ASender) { GridColumnHeaderEditTyping(ASender); };
  RegisterGridColumnText(ColSelect, 100, TGridColumnVisibility::Changeable, false, nullptr)
      ->AddHiddenHeaderTitle(Text("grid_column_select"))
      ->AddHeaderButton1(Translate(QStringLiteral("button_select_all")), [this](QObject*) { GridColumnHeaderSelectAllClick(); }, TAlignLayout::Top)
      ->AddHeaderButton2(Translate(QStringLiteral("button_unselect_all")), [this](QObject*) { GridColumnHeaderUnSelectAllClick(); },
                         TAlignLayout::Top);
  RegisterGridColumn(ColTitle, vaString, 200, TGridColumnVisibility::AlwaysVisible, true, nullptr)
      ->AddHeaderTitle(Text("grid_column_title"), TTextAlign::Leading, TAlignLayout::Top, false)
      ->AddHeaderEdit(TTextAlign::Leading, change, typing, TAlignLayout::Top)
      ->AddHeaderFilter()
      ->AddHeaderSorts(TGridColumnSort::None)
      ->EnableExportToExcel();
  if (FIsVAT)
    RegisterGridColumn(ColVAT, vaString, 150, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHeaderTitle(Text("grid_column_vat"), TTextAlign::Center, TAlignLayout::Top, false)
        ->AddHeaderEdit(TTextAlign::Center, change, typing, TAlignLayout::Top)
        ->AddHeaderFilter()
        ->AddHeaderSorts(TGridColumnSort::None)
        ->EnableExportToExcel();
  RegisterGridColumnText(ColVisible, 100, TGridColumnVisibility::Changeable, true, nullptr)
      ->AddHeaderTitle(Text("grid_column_visible"), TTextAlign::Center, TAlignLayout::Top, true)
      ->AddHeaderSorts(TGridColumnSort::None)
      ->EnableExportToExcel();
  RegisterGridColumnText(ColDelete, 80, TGridColumnVisibility::AlwaysInvisible, false, nullptr)
      ->AddHeaderTitle(Text("grid_column_delete"), TTextAlign::Center, TAlignLayout::Top, true);
}

int TViewTypeGrid::IndexOfRow(int ARow) const
{
  const int index = ARow - GridEntities->FixedRows();
  return ARow < GridEntities->RowCount() && index >= 0 && index < RowsCount(TRows::Screen) ? index : -1;
}

void TViewTypeGrid::FillGrid(bool AIsUpdate)
{
  if (AIsUpdate) GridEntities->BeginUpdate();
  try {
    ClearGridCells();
    const int fixed = GridEntities->FixedRows();
    GridEntities->SetRowCount(fixed);
    GridEntities->SetRowCount(fixed + RowsCount(TRows::Screen));
    for (int i = 0; i < RowsCount(TRows::Screen); ++i) FillGridRow(fixed + i, i);
    if (GridEntities->RowCount() > fixed) GridEntities->SelectRows(fixed, fixed);
  } catch (...) {
    LogCurrentException(LogPrefix("FillGrid"));
  }
  if (AIsUpdate) GridEntities->EndUpdate();
}

void TViewTypeGrid::FillGridRow(int ARow, int AIndex)
{
  if (ARow < GridEntities->FixedRows() || ARow >= GridEntities->RowCount() || AIndex < 0) return;
  if (const int col = GetColumnOrder(ColSelect); col >= 0 && !GridEntities->IsCheckBox(col, ARow)) GridEntities->AddCheckBox(col, ARow, false);
  if (const int col = GetColumnOrder(ColTitle); col >= 0) GridEntities->SetCells(col, ARow, RowTitle(TRows::Screen, AIndex));
  if (const int col = FIsVAT ? GetColumnOrder(ColVAT) : -1; col >= 0)
    GridEntities->SetCells(col, ARow, VATText(RowVAT(TRows::Screen, AIndex)));
  if (const int col = GetColumnOrder(ColVisible); col >= 0) {
    const bool isVisible = RowVisible(TRows::Screen, AIndex);
    if (GridEntities->IsCheckBox(col, ARow))
      GridEntities->SetChecked(col, ARow, isVisible);
    else
      GridEntities->AddCheckBox(col, ARow, isVisible);
    GridEntities->SetCellControlEnabled(col, ARow, !ButtonAdd->isHidden());
  }
  if (const int col = GetColumnOrder(ColDelete); col >= 0 && !GridEntities->IsButton(col, ARow))
    GridEntities->AddButton(col, ARow, QString(), QStringLiteral("delete"));
}

void TViewTypeGrid::InitializeGridCellProperties(int ACol, int ARow, TGridCellProperties& ACell)
{
  TViewBaseGrid::InitializeGridCellProperties(ACol, ARow, ACell);
  try {
    const TGridColumn* column = GetColumnByOrder(ACol);
    if (column && column->Code() == ColDelete && GridEntities->IsButton(ACol, ARow)) {
      ACell.ControlSize = QSize(18, 18);
      ACell.IsEnabled = true;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("InitializeGridCellProperties") + QStringLiteral("column: ") + QString::number(ACol) +
                        QStringLiteral(", row: ") + QString::number(ARow) + QStringLiteral(", "));
  }
}

void TViewTypeGrid::SetJsonConfig(const QJsonObject* AValue)
{
  TViewBaseGrid::SetJsonConfig(AValue);
  FitSelectButtons();
}

void TViewTypeGrid::FitSelectButtons()
{
  // The two captions of the narrow "select" header share a smaller font rather than lose letters.
  const TGridColumn* column = GetColumnByCode(ColSelect);
  if (!column) return;
  // The header cell's inner width, less the buttons' padding and frame.
  const int room = int(column->Width()) - 10 - 18 - 2;
  const QList<QAbstractButton*> buttons = {GetColumnHeaderButton1(ColSelect), GetColumnHeaderButton2(ColSelect)};
  double size = BaseFontSize() - 1;
  QFont font = TStyleBook::MakeFont(BaseFontName(), size);
  const auto isFitting = [&] {
    for (const QAbstractButton* button : buttons)
      if (button && QFontMetrics(font).horizontalAdvance(button->text()) > room) return false;
    return true;
  };
  while (size > 8 && !isFitting()) {
    size -= 0.5;
    TStyleBook::SetFontSize(font, size);
  }
  for (QAbstractButton* button : buttons)
    if (button) button->setFont(font);
}

void TViewTypeGrid::UpdateComponentsWidth()
{
  FitSelectButtons();
  UpdateClientSystemWidth(false);
  FitButtonWidth(ButtonClearFilters, 6, QStringLiteral("WW"));
}

void TViewTypeGrid::UpdateClientSystemWidth(bool AIsList)
{
  const QFontMetricsF metrics(EditClientSystem->font());
  if (AIsList) {
    double width = 0;
    const TClientSystems* list = StatusClientSystemsRetrieve()->Entity();
    for (int i = 0; i < list->Count(); ++i)
      width = std::max(width, metrics.horizontalAdvance(list->GetItem(i)->Title() + QStringLiteral("WWW")));
    FClientSystemEditWidth = width + ButtonClientSystem->width();
  }
  const double label = metrics.horizontalAdvance(LabelClientSystemTitle->text()) + LabelClientSystemTitle->contentsMargins().left() +
                       LabelClientSystemTitle->contentsMargins().right();
  const int total = int(MakeEven(std::round(label + 10 + FClientSystemEditWidth)));
  if (total > 0) LayoutClientSystem->setFixedWidth(total);
  ButtonClientSystem->move(std::max(0, EditClientSystem->width() - ButtonClientSystem->width() - 1),
                           std::max(0, (EditClientSystem->height() - ButtonClientSystem->height()) / 2));
}

QString TViewTypeGrid::VATText(double AValue)
{
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(RoundTo2(AValue), 'f', QLocale::FloatingPointShortest);
}

double TViewTypeGrid::ReadVAT(const QString& AText, double ACurrent)
{
  const double value = SafeNumber(AText.trimmed(), ACurrent);
  return std::isfinite(value) ? value : ACurrent;
}

// ---- server steps ------------------------------------------------------------------------------------

bool TViewTypeGrid::IsBusy() const
{
  for (const TStep step : {TStep::Retrieve, TStep::Export, TStep::Add, TStep::Update, TStep::Delete})
    if (StepStatus(step)->State() != TDataState::Idle) return true;
  return StatusAuthRoleRetrieve()->State() != TDataState::Idle || StatusClientSystemsRetrieve()->State() != TDataState::Idle;
}

void TViewTypeGrid::StartDataRetrieve()
{
  // The periodic refresh waits for the outcome of a pending save, so it never shows the old value.
  if (StepStatus(TStep::Update)->State() != TDataState::Idle) return;
  if (StartTypesRetrieve(true, -1, -1)) TViewBaseGrid::StartDataRetrieve();
}

bool TViewTypeGrid::StartTypesRetrieve(bool AIsPages, int APage, int ACount)
{
  bool result = false;
  try {
    if (!Broker()) return false;
    if (StatusAuthRoleRetrieve()->State() != TDataState::Idle || StatusClientSystemsRetrieve()->State() != TDataState::Idle) return false;
    TQuery query;
    query.IsPages = AIsPages;
    query.Page = APage > 0 ? APage : SelectedPage() > 0 ? SelectedPage() : 1;
    query.Count = ACount > 0 ? ACount : ItemsPerPage();
    query.ClientSystemId = WorkingClientSystemId();
    if (const QLineEdit* edit = GetColumnHeaderEdit(ColTitle)) query.Title = edit->text();
    const TGridColumnSort title = GetColumnHeaderSorts(ColTitle);
    query.IsSortAsc = true;
    query.IsSortByTitle = title == TGridColumnSort::Asc || title == TGridColumnSort::Desc;
    if (query.IsSortByTitle) query.IsSortAsc = title == TGridColumnSort::Asc;
    if (FIsVAT) {
      if (const QLineEdit* edit = GetColumnHeaderEdit(ColVAT)) query.VAT = edit->text();
      const TGridColumnSort vat = GetColumnHeaderSorts(ColVAT);
      query.IsSortByVAT = vat == TGridColumnSort::Asc || vat == TGridColumnSort::Desc;
      if (query.IsSortByVAT) query.IsSortAsc = vat == TGridColumnSort::Asc;
    }
    result = true;
    StartRetrieveTask(query);
    if (!AIsPages) {
      SetWaitState(3);
      ApplyWaitState();
    }
  } catch (...) {
    LogCurrentException(LogPrefix("StartTypesRetrieve"));
  }
  return result;
}

void TViewTypeGrid::ReportFailure(TBrokerTaskStatusBase* AStatus, const QString& ACode)
{
  MakeError(AStatus->RemoteState() == TRemoteDataState::Success ? ACode + u'[' + AStatus->RemoteError() + u']'
                                                                 : QStringLiteral("#connection"));
}

bool TViewTypeGrid::TakeStep(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess)
{
  const TDataState state = AStatus->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  SetWaitState(0);
  {
    TDataLock lock(AStatus);
    if (!lock)
      MakeError(QStringLiteral("#connection"));
    else if (AStatus->State() == TDataState::Failed)
      ReportFailure(AStatus, ACode);
    else if (ASuccess)
      ASuccess();
    if (lock) AStatus->SetState(TDataState::Idle);
  }
  return true;
}

void TViewTypeGrid::ScreenTasks(RViewBase& ANewView)
{
  try {
    TViewBaseGrid::ScreenTasks(ANewView);
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.1"));
  }
  if (!Broker()) return;
  try {
    switch (GetWaitState()) {
      case 0:
        WaitTypesRetrieve();
        WaitTypeUpdate();
        break;
      case 1:
        WaitAuthRoleRetrieve();
        break;
      case 2:
        WaitClientSystemsRetrieve();
        break;
      case 3:
        WaitExportTypesRetrieve();
        break;
      case 4:
        WaitTypeAdd();
        break;
      case 5:
        WaitTypeDelete();
        break;
      case 6:
        WaitTypesRetrieve();
        break;
      default:
        break;
    }
  } catch (...) {
    LogCurrentException(LogPrefix("ScreenTasks.2"));
  }
}

void TViewTypeGrid::WaitAuthRoleRetrieve(const TFinishProc& AFinishProc)
{
  TViewBaseGrid::WaitAuthRoleRetrieve([this, AFinishProc](TViewBaseAuthRole* ASender, bool AIsSuccess) {
    UpdateIsButtonAdd();
    UpdateIsButtonExportToExcel();
    UpdateIsColumnDelete();
    if (IsUserAdmin()) {
      StartClientSystemsRetrieve(2);
    } else {
      SetIsPeriodicallyDataRetrieveEnabled(true);
      StartDataRetrieve();
    }
    if (AFinishProc) AFinishProc(ASender, AIsSuccess);
  });
}

void TViewTypeGrid::WaitClientSystemsRetrieve()
{
  TBrokerTaskStatus<TClientSystems>* status = StatusClientSystemsRetrieve().get();
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  bool isList = false;
  {
    TDataLock lock(status);
    if (!lock || status->State() == TDataState::Failed) {
      MakeError(QStringLiteral("#connection"));
    } else {
      isList = true;
      const TClientSystems* list = status->Entity();
      if (list->Count() == 0) {
        SetClientSystemId(-1);
        ClearEditText(EditClientSystem);
      } else {
        int index = list->IndexOfById(UserClientSystemId());
        if (index < 0) index = 0;
        SetClientSystemId(list->GetItem(index)->Id());
        SetEditTextNoTag(EditClientSystem, list->GetItem(index)->Title(), true);
      }
      LayoutClientSystem->show();
      UpdateClientSystemWidth(true);
    }
    if (lock) status->SetState(TDataState::Idle);
  }
  SetIsPeriodicallyDataRetrieveEnabled(true);
  if (isList) StartDataRetrieve();
  ApplyWaitState();
}

void TViewTypeGrid::WaitTypesRetrieve()
{
  TBrokerTaskStatusBase* status = StepStatus(TStep::Retrieve);
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  if (GetWaitState() == 6) SetWaitState(0);
  {
    TDataLock lock(status);
    if (!lock) return;
    if (status->State() == TDataState::Failed) {
      ReportFailure(status, CodeRetrieve);
      ClearGrid(true);
      ClearRows(TRows::Screen);
      SetSelectedPage(1);
    } else {
      TakePage();
      FillGrid(true);
    }
    UpdatePages();
    status->SetState(TDataState::Idle);
  }
  ApplyWaitState();
}

void TViewTypeGrid::WaitTypeUpdate()
{
  TBrokerTaskStatusBase* status = StepStatus(TStep::Update);
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  {
    TDataLock lock(status);
    if (!lock) return;
    // A failed save leaves the value typed on screen; the next retrieval shows the stored one.
    if (status->State() == TDataState::Failed) ReportFailure(status, CodeUpdate);
    status->SetState(TDataState::Idle);
  }
  ApplyWaitState();
}

void TViewTypeGrid::WaitExportTypesRetrieve()
{
  TBrokerTaskStatusBase* status = StepStatus(TStep::Export);
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  SetWaitState(0);
  {
    TDataLock lock(status);
    if (!lock) {
      MakeError(QStringLiteral("#connection"));
    } else {
      if (status->State() == TDataState::Failed) {
        ReportFailure(status, CodeExport);
      } else {
        try {
          RunExportToExcel(false);
        } catch (...) {
          LogCurrentException(LogPrefix("WaitExportTypesRetrieve"));
        }
        ClearRows(TRows::Export);
      }
      status->SetState(TDataState::Idle);
    }
  }
  ApplyWaitState();
}

void TViewTypeGrid::WaitTypeAdd()
{
  int row = -1;
  const bool isDone = TakeStep(StepStatus(TStep::Add), CodeAdd, [&] {
    TakeAdded();
    const int index = RowsCount(TRows::Screen) - 1;
    if (index < 0) return;
    GridEntities->BeginUpdate();
    row = GridEntities->RowCount();
    GridEntities->SetRowCount(row + 1);
    FillGridRow(row, index);
    GridEntities->SelectRows(row, row);
    GridEntities->EndUpdate();
  });
  if (!isDone) return;
  ApplyWaitState();
  // The user names the new type at once.
  const int col = GetColumnOrder(ColTitle);
  if (row < 0 || col < 0) return;
  GridEntities->setFocus();
  GridEntities->SelectCell(col, row);
  GridEntities->edit(GridEntities->GridModel()->index(row - GridEntities->FixedRows(), col));
}

void TViewTypeGrid::WaitTypeDelete()
{
  TBrokerTaskStatusBase* status = StepStatus(TStep::Delete);
  const bool isDone = TakeStep(status, CodeDelete, [this] {
    StartPopupMessage(Text("success_deleted"), QString::fromLatin1(metaObject()->className()), TPopupMessageType::Info);
  });
  if (!isDone) return;
  // Deleted or refused, the page is fetched again under the wait overlay.
  if (StartTypesRetrieve(true, -1, -1)) SetWaitState(6);
  ApplyWaitState();
}

// ---- handlers ------------------------------------------------------------------------------------

void TViewTypeGrid::ButtonAddClick()
{
  RunHandler(LogPrefix("ButtonAddClick"), [this] {
    ResetErrors();
    ResetEditFocuses();
    FSelectedId = -1;
    try {
      StartAddTask(WorkingClientSystemId());
      SetWaitState(4);
    } catch (...) {
      LogCurrentException(LogPrefix("ButtonAddClick"));
    }
    ApplyWaitState();
  });
}

void TViewTypeGrid::ButtonClientSystemClick()
{
  RunHandler(LogPrefix("ButtonClientSystemClick"), [this] {
    ResetErrors();
    ResetEditFocuses();
    const TClientSystemPicker& picker = ClientSystemPicker();
    if (!picker) return;
    qint64 chosenId = -1;
    QString chosenTitle;
    ShowShadow();
    const bool isChosen = picker(this, ClientSystemId(), EditClientSystem->text(), chosenId, chosenTitle);
    HideShadow();
    if (!isChosen) return;
    SetClientSystemId(chosenId);
    SetEditTextNoTag(EditClientSystem, chosenTitle, true);
    if (!LayoutClientSystem->isHidden() && chosenId >= 0 && Broker()) {
      // The choice holds for every screen of the program.
      TAuth* auth = Broker()->Auth();
      TDataLock lock(auth);
      if (lock && auth->User()) auth->User()->SetClientSystemId(chosenId);
    }
    ClearFilters();
    SetSelectedPage(1);
    SetLastStartDataRetrieve(0.0);
  });
}

void TViewTypeGrid::ButtonClearFiltersClick()
{
  RunHandler(LogPrefix("ButtonClearFiltersClick"), [this] {
    ResetErrors();
    ResetEditFocuses();
    ClearFilters();
  });
}

void TViewTypeGrid::GridColumnHeaderSelectAllClick()
{
  SetAllSelectChecks(true);
}

void TViewTypeGrid::GridColumnHeaderUnSelectAllClick()
{
  SetAllSelectChecks(false);
}

void TViewTypeGrid::SetAllSelectChecks(bool AValue)
{
  RunHandler(LogPrefix(AValue ? "GridColumnHeaderSelectAllClick" : "GridColumnHeaderUnSelectAllClick"), [this, AValue] {
    ResetErrors();
    ResetEditFocuses();
    const int col = GetColumnOrder(ColSelect);
    if (col < 0) return;
    GridEntities->BeginUpdate();
    for (int row = GridEntities->FixedRows(); row < GridEntities->RowCount(); ++row)
      if (GridEntities->IsCheckBox(col, row)) GridEntities->SetChecked(col, row, AValue);
    GridEntities->EndUpdate();
  });
}

void TViewTypeGrid::GridEntitiesGetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly)
{
  AIsReadOnly = true;
  const TGridColumn* column = GetColumnByOrder(ACol);
  if (!column || IndexOfRow(ARow) < 0 || ButtonAdd->isHidden()) return;
  AIsReadOnly = !(column->Code() == ColTitle || (FIsVAT && column->Code() == ColVAT));
}

void TViewTypeGrid::GridEntitiesCellEditDone(int ACol, int ARow, QWidget* ACellEditor)
{
  RunHandler(LogPrefix("GridEntitiesCellEditDone"), [&] {
    const auto* editor = qobject_cast<const QLineEdit*>(ACellEditor);
    const TGridColumn* column = GetColumnByOrder(ACol);
    const int index = IndexOfRow(ARow);
    if (!editor || !column || index < 0) return;
    FSelectedId = RowId(index);
    if (column->Code() == ColTitle) {
      SetRowTitle(index, editor->text());
      StartUpdateTask(index, QStringLiteral("#title#"));
    } else if (FIsVAT && column->Code() == ColVAT) {
      SetRowVAT(index, ReadVAT(editor->text(), RowVAT(TRows::Screen, index)));
      // The cell shows the rate as read.
      GridEntities->SetCells(ACol, ARow, VATText(RowVAT(TRows::Screen, index)));
      StartUpdateTask(index, QStringLiteral("#vat#"));
    }
  });
}

void TViewTypeGrid::GridEntitiesCellCheckBoxClick(int ACol, int ARow)
{
  RunHandler(LogPrefix("GridEntitiesCellCheckBoxClick"), [&] {
    const TGridColumn* column = GetColumnByOrder(ACol);
    const int index = IndexOfRow(ARow);
    if (!column || index < 0) return;
    GridEntities->SelectRows(ARow, ARow);
    FSelectedId = RowId(index);
    if (column->Code() != ColVisible || !GridEntities->IsCheckBox(ACol, ARow)) return;
    if (ButtonAdd->isHidden()) {
      GridEntities->SetChecked(ACol, ARow, RowVisible(TRows::Screen, index));
      return;
    }
    SetRowVisible(index, GridEntities->Checked(ACol, ARow));
    StartUpdateTask(index, QStringLiteral("#visible#"));
  });
}

void TViewTypeGrid::GridEntitiesCellButtonClick(int ACol, int ARow)
{
  RunHandler(LogPrefix("GridEntitiesCellButtonClick"), [&] {
    const TGridColumn* column = GetColumnByOrder(ACol);
    const int index = IndexOfRow(ARow);
    if (!column || index < 0) return;
    GridEntities->SelectRows(ARow, ARow);
    const qint64 id = RowId(index);
    FSelectedId = id;
    if (column->Code() == ColDelete) {
      ShowShadow();
      const QString title = Translate(QStringLiteral("warning"));
      const QString content = Text("delete");
      const TQuestion& question = DeleteQuestion();
      const int answer = question ? question(this, title, content) : ShowMessageDialog(TMsgDlgType::Confirmation, title, content, mbYes | mbNo);
      // The list may have changed while the question was open: the type is found by its id.
      const int current = IndexOfId(id);
      if (answer == mrYes && current >= 0) {
        StartDeleteTask(current);
        SetWaitState(5);
      }
      HideShadow();
    }
    ApplyWaitState();
  });
}

// ---- Excel ---------------------------------------------------------------------------------------------

void TViewTypeGrid::ExportDataToExcel(TXlsWriter& AFile, int AStartRow, bool AIsSelectedOnly)
{
  try {
    if (AIsSelectedOnly)
      ExportSelectedDataToExcel(AFile, AStartRow);
    else
      ExportAllDataToExcel(AFile, AStartRow);
  } catch (...) {
    LogCurrentException(LogPrefix("ExportDataToExcel"));
  }
}

void TViewTypeGrid::WriteExportCell(TXlsWriter& AFile, const TGridColumn* AColumn, const QString& AText, TValueType AType, int ACol, int ARow)
{
  const TTextAlign align = AColumn->RetrieveHeaderTitle() ? RetrieveColumnTitleAlign(AColumn) : TTextAlign::Center;
  SetExcelCell(AFile, AType, AText, align, 0, ACol, ARow, 1, 1, false, true, true, true, true);
}

void TViewTypeGrid::ExportAllDataToExcel(TXlsWriter& AFile, int ARow)
{
  const QList<TGridColumn*> columns = RetrieveExportColumns();
  for (int i = 0; i < RowsCount(TRows::Export); ++i) {
    int col = 0;
    for (const TGridColumn* column : columns) {
      QString text;
      if (column->Code() == ColTitle)
        text = RowTitle(TRows::Export, i);
      else if (column->Code() == ColVisible)
        text = Translate(RowVisible(TRows::Export, i) ? QStringLiteral("checkbox_on") : QStringLiteral("checkbox_off"));
      else if (FIsVAT && column->Code() == ColVAT)
        text = VATText(RowVAT(TRows::Export, i));
      WriteExportCell(AFile, column, text, column->ValueType(), col++, ARow + i);
    }
  }
}

void TViewTypeGrid::ExportSelectedDataToExcel(TXlsWriter& AFile, int ARow)
{
  const QList<TGridColumn*> columns = RetrieveExportColumns();
  const int select = GetColumnOrder(ColSelect);
  int sheetRow = ARow;
  for (int row = GridEntities->FixedRows(); row < GridEntities->RowCount(); ++row) {
    // A row counts as marked unless its box is there and unticked.
    if (select >= 0 && GridEntities->IsCheckBox(select, row) && !GridEntities->Checked(select, row)) continue;
    int col = 0;
    for (const TGridColumn* column : columns) {
      const int gridCol = column->Order();
      if (GridEntities->IsCheckBox(gridCol, row))
        WriteExportCell(AFile, column,
                        Translate(GridEntities->Checked(gridCol, row) ? QStringLiteral("checkbox_on") : QStringLiteral("checkbox_off")),
                        vaString, col++, sheetRow);
      else
        WriteExportCell(AFile, column, GridEntities->Cells(gridCol, row), column->ValueType(), col++, sheetRow);
    }
    ++sheetRow;
  }
}

// ---- the screen over one entity -------------------------------------------------------------------------

template <class TTraits>
TViewTypeGridOf<TTraits>::TViewTypeGridOf(QWidget* AParent, TBroker* ABroker)
    : TViewTypeGrid(AParent, ABroker, QString::fromLatin1(TTraits::Group), TTraits::IsVAT),
      FStatusExportRetrieve(std::make_shared<TBrokerTaskStatus<List>>()),
      FStatusAdd(std::make_shared<TBrokerTaskStatus<Item>>()),
      FStatusDelete(std::make_shared<TBrokerTaskStatus<Item>>()),
      FStatusRetrieve(std::make_shared<TBrokerTaskStatus<List>>()),
      FStatusUpdate(std::make_shared<TBrokerTaskStatus<Item>>()),
      FRows(std::make_unique<List>())
{
}

template <class TTraits>
TViewTypeGridOf<TTraits>::~TViewTypeGridOf()
{
  DetachGrid();
  // A task still running holds its own reference; the wait gives it the chance to finish first.
  try {
    TData::WaitAndFree(FStatusExportRetrieve, FreeWaitSeconds);
    TData::WaitAndFree(FStatusAdd, FreeWaitSeconds);
    TData::WaitAndFree(FStatusDelete, FreeWaitSeconds);
    TData::WaitAndFree(FStatusRetrieve, FreeWaitSeconds);
    TData::WaitAndFree(FStatusUpdate, FreeWaitSeconds);
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
}

template <class TTraits>
auto TViewTypeGridOf<TTraits>::SelectedItem() const -> const Item*
{
  const int index = FRows->IndexOfById(SelectedId());
  return index >= 0 ? FRows->GetItem(index) : nullptr;
}

template <class TTraits>
TBrokerTaskStatusBase* TViewTypeGridOf<TTraits>::StepStatus(TStep AStep) const
{
  switch (AStep) {
    case TStep::Retrieve: return FStatusRetrieve.get();
    case TStep::Export: return FStatusExportRetrieve.get();
    case TStep::Add: return FStatusAdd.get();
    case TStep::Update: return FStatusUpdate.get();
    case TStep::Delete: return FStatusDelete.get();
  }
  return FStatusRetrieve.get();
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::StartRetrieveTask(const TQuery& AQuery)
{
  typename TTraits::Filter filter;
  filter.SetIsPages(AQuery.IsPages);
  filter.SetPage(AQuery.Page);
  filter.SetCount(AQuery.Count);
  filter.SetClientSystemId(AQuery.ClientSystemId);
  filter.SetTitle(AQuery.Title);
  filter.SetIsSortByTitle(AQuery.IsSortByTitle);
  filter.SetIsSortAsc(AQuery.IsSortAsc);
  filter.SetVisible(false);
  if constexpr (TTraits::IsVAT) {
    filter.SetVAT(AQuery.VAT);
    filter.SetIsSortByVAT(AQuery.IsSortByVAT);
  }
  TTraits::StartRetrieve(Broker(), AQuery.IsPages ? FStatusRetrieve : FStatusExportRetrieve, &filter);
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::StartAddTask(qint64 AClientSystemId)
{
  Item item;
  item.SetClientSystemId(AClientSystemId);
  TTraits::StartAdd(Broker(), FStatusAdd, &item, QString());
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::StartUpdateTask(int AIndex, const QString& AFields)
{
  TTraits::StartUpdate(Broker(), FStatusUpdate, FRows->GetItem(AIndex), AFields);
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::StartDeleteTask(int AIndex)
{
  TTraits::StartDelete(Broker(), FStatusDelete, FRows->GetItem(AIndex));
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::TakePage()
{
  FRows->Assign(FStatusRetrieve->Entity());
  FRows->SetState(TDataState::Idle);
  FStatusRetrieve->Entity()->Clear();
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::TakeAdded()
{
  FRows->Add(FStatusAdd->Entity());
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::ClearRows(TRows ARows)
{
  if (ARows == TRows::Screen)
    FRows->Clear();
  else
    FStatusExportRetrieve->Entity()->Clear();
}

template <class TTraits>
auto TViewTypeGridOf<TTraits>::RowItem(TRows ARows, int AIndex) const -> const Item*
{
  const List* list = ARows == TRows::Screen ? FRows.get() : FStatusExportRetrieve->Entity();
  return AIndex >= 0 && AIndex < list->Count() ? list->GetItem(AIndex) : nullptr;
}

template <class TTraits>
int TViewTypeGridOf<TTraits>::RowsCount(TRows ARows) const
{
  return ARows == TRows::Screen ? FRows->Count() : FStatusExportRetrieve->Entity()->Count();
}

template <class TTraits>
int TViewTypeGridOf<TTraits>::RowsCurrentPage() const
{
  return FRows->CurrentPage();
}

template <class TTraits>
int TViewTypeGridOf<TTraits>::RowsTotalPages() const
{
  return FRows->TotalPages();
}

template <class TTraits>
int TViewTypeGridOf<TTraits>::IndexOfId(qint64 AId) const
{
  return AId < 0 ? -1 : std::max(-1, FRows->IndexOfById(AId));
}

template <class TTraits>
qint64 TViewTypeGridOf<TTraits>::RowId(int AIndex) const
{
  const Item* item = RowItem(TRows::Screen, AIndex);
  return item ? item->Id() : -1;
}

template <class TTraits>
QString TViewTypeGridOf<TTraits>::RowTitle(TRows ARows, int AIndex) const
{
  const Item* item = RowItem(ARows, AIndex);
  return item ? item->Title() : QString();
}

template <class TTraits>
bool TViewTypeGridOf<TTraits>::RowVisible(TRows ARows, int AIndex) const
{
  const Item* item = RowItem(ARows, AIndex);
  return item && item->Visible();
}

template <class TTraits>
double TViewTypeGridOf<TTraits>::RowVAT(TRows ARows, int AIndex) const
{
  if constexpr (TTraits::IsVAT) {
    const Item* item = RowItem(ARows, AIndex);
    return item ? item->VAT() : 0.0;
  } else {
    (void)ARows;
    (void)AIndex;
    return 0.0;
  }
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::SetRowTitle(int AIndex, const QString& AValue)
{
  if (AIndex >= 0 && AIndex < FRows->Count()) FRows->GetItem(AIndex)->SetTitle(AValue);
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::SetRowVisible(int AIndex, bool AValue)
{
  if (AIndex >= 0 && AIndex < FRows->Count()) FRows->GetItem(AIndex)->SetVisible(AValue);
}

template <class TTraits>
void TViewTypeGridOf<TTraits>::SetRowVAT(int AIndex, double AValue)
{
  if constexpr (TTraits::IsVAT) {
    if (AIndex >= 0 && AIndex < FRows->Count()) FRows->GetItem(AIndex)->SetVAT(AValue);
  } else {
    (void)AIndex;
    (void)AValue;
  }
}

template class TViewTypeGridOf<TTypeInvoiceGridTraits>;
template class TViewTypeGridOf<TTypeTaxationGridTraits>;
