#include "views/View.User.GroupsRequests.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"
#include "filters/Filter.User.GroupsRequests.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.Translate.h"
#include "models/Model.User.GroupRequests.h"
#include "models/Model.User.h"
#include "views/View.MainWindow.h"
#include "views/View.WidgetFailure.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

// =============================================================================================
// Shared parts of the grid widgets

namespace ViewWidgetGrid {

constexpr quint32 FontColor = 0xFF334D6E;
constexpr quint32 HeaderFontColor = 0xFF99A6B7;
constexpr quint32 HeaderFillColor = 0xFFF6F6F6;
constexpr quint32 FillColor = 0xFFFFFFFF;

void Build(TViewBase* AView, QFrame*& APanelArea, QWidget*& ALayoutArea, QLabel*& ALabelHeader, TWidgetGridView*& AGrid)
{
  auto* outer = new QVBoxLayout(AView->Container());
  outer->setContentsMargins(20, 10, 20, 10);
  APanelArea = new QFrame(AView->Container());
  APanelArea->setObjectName(QStringLiteral("PanelArea"));
  APanelArea->setAttribute(Qt::WA_StyledBackground, true);
  TStyleBook::SetStyleLookup(APanelArea, QStringLiteral("panelareastyle"));
  outer->addWidget(APanelArea);

  auto* panelColumn = new QVBoxLayout(APanelArea);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  ALayoutArea = new QWidget(APanelArea);
  ALayoutArea->setObjectName(QStringLiteral("LayoutArea"));
  panelColumn->addWidget(ALayoutArea);

  auto* column = new QVBoxLayout(ALayoutArea);
  column->setContentsMargins(10, 6, 10, 0);
  column->setSpacing(0);
  ALabelHeader = new QLabel(ALayoutArea);
  ALabelHeader->setObjectName(QStringLiteral("LabelHeader"));
  ALabelHeader->setContentsMargins(0, 5, 0, 5);
  TStyleBook::SetStyleLookup(ALabelHeader, QStringLiteral("labeltitlestyle"));
  column->addWidget(ALabelHeader);

  AGrid = new TWidgetGridView(ALayoutArea);
  AGrid->setObjectName(QStringLiteral("GridData"));
  AGrid->setFont(TStyleBook::MakeFont(PlatformFontName(QStringLiteral("Segoe UI")), 12));
  AGrid->viewport()->setMouseTracking(true);
  AGrid->viewport()->installEventFilter(AView);
  AGrid->Header()->viewport()->installEventFilter(AView);
  column->addSpacing(5);
  column->addWidget(AGrid, 1);
  column->addSpacing(10);
}

void ApplyWidgetMode(QWidget* APanelArea, bool AIsWidgetMode)
{
  QWidget* container = APanelArea ? APanelArea->parentWidget() : nullptr;
  if (!container || !container->layout()) return;
  container->layout()->setContentsMargins(AIsWidgetMode ? QMargins(0, 0, 0, 0) : QMargins(20, 10, 20, 10));
}

void ApplyGridLook(TViewBase* AView, TWidgetGridView* AGrid)
{
  const bool isDark = TStyleBook::IsDark(AView->Theme());
  TGridColors colors = AGrid->Colors();
  AView->ApplyThemeGridColors(colors);
  if (!isDark) {
    colors.Background = QColor::fromRgba(FillColor);
    colors.Font = QColor::fromRgba(FontColor);
    colors.SelectedFont = colors.Font;
    colors.SelectedFill = QColor::fromRgba(0xFFF2F9FF);
  }
  colors.HeaderFill = isDark ? QColor::fromRgba(AView->ThemeColor(QStringLiteral("grid_cell_header_background")))
                             : QColor::fromRgba(HeaderFillColor);
  colors.HeaderFont = QColor::fromRgba(HeaderFontColor);
  colors.HoverFill = QColor();  // the hand over the links says enough
  AGrid->SetColors(colors);
  AGrid->Header()->SetColors(colors.HeaderFill, colors.HeaderFill, colors.HeaderFont);
  QFont headerFont = AGrid->font();
  TStyleBook::SetFontSize(headerFont, TStyleBook::FontSize(headerFont) - 1);
  AGrid->SetHeaderLook(headerFont, colors.HeaderFont);
  AGrid->SetSortMarkColors(isDark ? QColor(0xC9, 0xD2, 0xDE) : QColor(0x90, 0xA0, 0xB7), colors.Accent);
  // The panel is a card of the grid's colour with a thin border.
  if (auto* panel = AView->findChild<QFrame*>(QStringLiteral("PanelArea"))) {
    const QColor border = QColor::fromRgba(isDark ? 0xFF30343F : 0xFFE8ECF1);
    panel->setStyleSheet(QStringLiteral("QFrame#PanelArea { background: %1; border: 1px solid %2; border-radius: 10px; }")
                             .arg(colors.Background.name(), border.name()));
  }
}

void InitializeGrid(TViewBase* AView, TWidgetGridView* AGrid, const QList<TColumn>& AColumns)
{
  AGrid->BeginUpdate();
  AGrid->SetColumnCount(int(AColumns.size()));
  AGrid->SetRowCount(1);
  AGrid->ClearCellLooks();
  for (int c = 0; c < AColumns.size(); ++c) {
    AGrid->SetColumnWidths(c, AColumns.at(c).Width);
    AGrid->SetColumnAlignment(c, AColumns.at(c).Align | Qt::AlignVCenter);
  }
  AGrid->EndUpdate();
  TranslateHeader(AView, AGrid, AColumns);
}

void ClearGrid(TWidgetGridView* AGrid)
{
  AGrid->SetRowCount(std::min(AGrid->RowCount(), 1));
  AGrid->ClearCellLooks();
}

void TranslateHeader(TViewBase* AView, TWidgetGridView* AGrid, const QList<TColumn>& AColumns)
{
  ApplyGridLook(AView, AGrid);
  for (int c = 0; c < AColumns.size() && c < AGrid->ColumnCount(); ++c)
    AGrid->SetHeaderTitle(c, AView->Translate(AColumns.at(c).HeaderKey), AColumns.at(c).Align);
}

void SetCell(TWidgetGridView* AGrid, int ACol, int ARow, const QString& AText)
{
  AGrid->SetCells(ACol, ARow, AText);
}

QString CellText(const TWidgetGridView* AGrid, int ACol, int ARow)
{
  return AGrid->Cells(ACol, ARow);
}

void SetCellColor(TWidgetGridView* AGrid, int ACol, int ARow, quint32 AArgb)
{
  AGrid->SetCellFontColor(ACol, ARow, QColor::fromRgba(AArgb));
}

void SetCellBold(TWidgetGridView* AGrid, int ACol, int ARow, bool AIsBold)
{
  AGrid->SetCellBold(ACol, ARow, AIsBold);
}

bool CellAt(const TWidgetGridView* AGrid, const QPoint& APos, int& ACol, int& ARow)
{
  return AGrid->CellAt(APos, ACol, ARow);
}

void SetGridCursor(TWidgetGridView* AGrid, bool AIsHand)
{
  AGrid->SetLinkCursor(AIsHand);
}

bool IsLinkCell(const TWidgetGridView* AGrid, const QPoint& APos)
{
  int col = -1;
  int row = -1;
  if (!CellAt(AGrid, APos, col, row)) return false;
  if (row == 0) return col == 0;
  return row < AGrid->RowCount() - 1 && !CellText(AGrid, col, row).isEmpty();
}

QString LogPrefix(const QObject* AView, const char* AOperation)
{
  return QStringLiteral("[") + QString::fromLatin1(AView->metaObject()->className()) + QLatin1Char('.') +
         QString::fromLatin1(AOperation) + QStringLiteral("] exception: ");
}

QJsonObject ColumnsConfig(const TWidgetGridView* AGrid, const QList<TColumn>& AColumns)
{
  QJsonObject config;
  for (int c = 0; c < AColumns.size(); ++c) {
    const QString& code = AColumns.at(c).Code;
    config.insert(code + QStringLiteral("_order"), c);
    config.insert(code + QStringLiteral("_width"), c < AGrid->ColumnCount() ? int(AGrid->ColumnWidths(c)) : AColumns.at(c).Width);
    config.insert(code + QStringLiteral("_visible"), true);
  }
  QJsonObject root;
  root.insert(QStringLiteral("Config"), config);
  return root;
}

void ApplyColumnsConfig(TWidgetGridView* AGrid, const QJsonObject* AValue, const QList<TColumn>& AColumns)
{
  if (!AValue || !AValue->value(QStringLiteral("Config")).isObject()) return;
  const QJsonObject config = AValue->value(QStringLiteral("Config")).toObject();
  for (int c = 0; c < AColumns.size() && c < AGrid->ColumnCount(); ++c) {
    const TColumn& column = AColumns.at(c);
    const int width = SafeJsonInteger(config.value(column.Code + QStringLiteral("_width")), column.Width);
    // A width that would hide the column or swallow the grid is no usable setting.
    AGrid->SetColumnWidths(c, (width > 0 && width <= 5000) ? width : column.Width);
  }
}

bool TakeRetrieve(TBrokerTaskStatusBase* AStatus, TData* AOwn, const QString& ACode, QString& AErrorCodes,
                  TOnFailure AOnFailure)
{
  AErrorCodes.clear();
  if (!AStatus || !AOwn) return false;
  const TDataState state = AStatus->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  TDataLock lock(AStatus);
  if (!lock) return false;  // busy beyond the limit: the next tick tries again
  try {
    if (AStatus->State() == TDataState::Failed) {
      if (AStatus->RemoteState() == TRemoteDataState::Success)
        AErrorCodes = QStringLiteral("#") + ACode + QLatin1Char('[') + AStatus->RemoteError() + QLatin1Char(']');
      else
        AErrorCodes = QStringLiteral("#connection");
      if (AOnFailure == TOnFailure::Clear) AOwn->Clear();
    } else if (AOwn->Assign(AStatus->EntityData()) != 0) {
      AOwn->Clear();
    }
    AOwn->SetState(TDataState::Idle);
  } catch (...) {
    LogCurrentException(QStringLiteral("[ViewWidgetGrid.TakeRetrieve] exception: "));
  }
  AStatus->SetState(TDataState::Idle);
  return true;
}

QString ErrorText(TViewBase* AView, const QString& AErrorCodes, const QString& ACode, const QString& AMessageKey)
{
  QString message;
  QString detail;
  if (TViewBase::TryGetErrorCode(AErrorCodes, QStringLiteral("#") + ACode, detail)) {
    message = TViewBase::MakeErrorMessage(AView->Translate(AMessageKey), detail);
  } else if (TViewBase::TryGetErrorCode(AErrorCodes, QStringLiteral("#server"), detail) ||
             TViewBase::TryGetErrorCode(AErrorCodes, QStringLiteral("#connection"), detail)) {
    message = AView->Translate(QStringLiteral("data_error"));
    if (message.isEmpty())
      message = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  }
  return message;
}

void ReportError(TViewBase* AView, const QString& AErrorCodes, const QString& ACode, const QString& AMessageKey)
{
  const QString message = ErrorText(AView, AErrorCodes, ACode, AMessageKey);
  if (!message.isEmpty())
    AView->StartPopupMessage(message, QString::fromLatin1(AView->metaObject()->className()), TPopupMessageType::Error);
  AView->HideWait();
  AView->EnableClicks();
}

}  // namespace ViewWidgetGrid

// =============================================================================================
// TViewWidgetGrid

TViewWidgetGrid::TViewWidgetGrid(QWidget* AParent, TBroker* ABroker, TWidgetGridSetup ASetup)
    : TViewBaseAuthRole(AParent, ABroker), FSetup(std::move(ASetup))
{
  resize(FSetup.DesignSize);
  ViewWidgetGrid::Build(this, PanelArea, LayoutArea, LabelHeader, GridData);
  FFailure = std::make_unique<TWidgetRetrieveFailure>(this, qobject_cast<QVBoxLayout*>(LayoutArea->layout()), 1,
                                                      FSetup.ErrorCode, FSetup.ErrorKey);
  GridData->OnCellClick = [this](int ACol, int ARow) { GridClick(ACol, ARow); };
}

TViewWidgetGrid::~TViewWidgetGrid()
{
  if (GridData) {
    GridData->viewport()->removeEventFilter(this);
    GridData->Header()->viewport()->removeEventFilter(this);
  }
}

QJsonObject TViewWidgetGrid::GetJsonConfig()
{
  try {
    return ViewWidgetGrid::ColumnsConfig(GridData, FSetup.Columns);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GetConfig"));
    return QJsonObject();
  }
}

void TViewWidgetGrid::SetJsonConfig(const QJsonObject* AValue)
{
  try {
    ViewWidgetGrid::ApplyColumnsConfig(GridData, AValue, FSetup.Columns);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "SetConfig"));
  }
}

void TViewWidgetGrid::IsWidgetModeChanged(bool AValue)
{
  TViewBaseAuthRole::IsWidgetModeChanged(AValue);
  ViewWidgetGrid::ApplyWidgetMode(PanelArea, AValue);
}

void TViewWidgetGrid::ApplyScreenOptions()
{
  TViewBaseAuthRole::ApplyScreenOptions();
  try {
    LabelHeader->setText(Translate(FSetup.TitleKey));
    ViewWidgetGrid::TranslateHeader(this, GridData, FSetup.Columns);
    FFailure->ApplyLook();
    MakeGrid();  // the cells take the theme's colours
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ApplyScreenOptions"));
  }
}

void TViewWidgetGrid::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  SetIsPeriodicallyDataRetrieveEnabled(true);
  InitializeGrid();
}

void TViewWidgetGrid::InitializeGrid()
{
  ViewWidgetGrid::InitializeGrid(this, GridData, FSetup.Columns);
}

void TViewWidgetGrid::ClearGrid()
{
  ViewWidgetGrid::ClearGrid(GridData);
}

void TViewWidgetGrid::MakeError(const QString& AErrorCodes)
{
  TViewBaseAuthRole::MakeError(AErrorCodes);
  ViewWidgetGrid::ReportError(this, AErrorCodes, FSetup.ErrorCode, FSetup.ErrorKey);
}

void TViewWidgetGrid::ScreenTasks(RViewBase& ANewView)
{
  // A failure older than the back-off asks again now, without waiting for the periodic refresh.
  FFailure->BeforeTick();
  TViewBaseAuthRole::ScreenTasks(ANewView);
  try {
    if (!Broker()) return;
    if (GetWaitState() == 0) {
      WaitRetrieve();
      return;
    }
    // The target screen when it is registered; until then the window says it is not there yet
    // (and what the host already holds in ANewView stays).
    if (const RViewBase target = ViewClassOrNotice(this, SwitchTarget(GetWaitState()))) ANewView = target;
    SetWaitState(0);
    ApplyWaitState();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ScreenTasks"));
  }
}

void TViewWidgetGrid::WaitRetrieve()
{
  QString errors;
  if (!ViewWidgetGrid::TakeRetrieve(RetrieveStatus(), RetrieveResult(), FSetup.ErrorCode, errors,
                                    ViewWidgetGrid::TOnFailure::Keep))
    return;
  FFailure->Take(errors);
  GridData->setUpdatesEnabled(false);
  try {
    MakeGrid();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "MakeGrid"));
  }
  GridData->setUpdatesEnabled(true);
}

bool TViewWidgetGrid::IsFailed() const noexcept
{
  return FFailure->IsFailed();
}

bool TViewWidgetGrid::GridDataCanSortColumn(int)
{
  return false;
}

void TViewWidgetGrid::GridDataMouseMove(const QPoint& APos)
{
  try {
    ViewWidgetGrid::SetGridCursor(GridData, ViewWidgetGrid::IsLinkCell(GridData, APos));
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataMouseMove"));
  }
}

void TViewWidgetGrid::GridClick(int ACol, int ARow)
{
  try {
    if (ARow == 0 && GridDataCanSortColumn(ACol)) return;
    GridDataCellClick(ACol, ARow);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridClick"));
  }
}

bool TViewWidgetGrid::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (GridData && AWatched == GridData->viewport() && AEvent->type() == QEvent::MouseMove)
    GridDataMouseMove(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
  if (GridData && AWatched == GridData->Header()->viewport()) {
    // The header is row 0 of the widget: the same cursor and clicks as the cells.
    const auto* mouse = static_cast<const QMouseEvent*>(AEvent);
    switch (AEvent->type()) {
      case QEvent::MouseMove:
        GridDataMouseMove(GridData->FromHeader(mouse->position().toPoint()));
        break;
      case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) FHeaderPressAt = mouse->position().toPoint();
        break;
      case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && (mouse->position().toPoint() - FHeaderPressAt).manhattanLength() <= 3) {
          int col = -1;
          int row = -1;
          if (GridData->CellAt(GridData->FromHeader(mouse->position().toPoint()), col, row) && row == 0) GridClick(col, 0);
        }
        FHeaderPressAt = QPoint(-100, -100);
        break;
      default:
        break;
    }
  }
  return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}

// =============================================================================================
// TViewUserGroupsRequests

namespace ViewUserGroupsRequests {
const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewUserGroupsRequests>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.User.GroupsRequests.DoInitialize] exception: "));
  }
  return true;
}();

const QString TotalTitle = QStringLiteral("ИТОГО");
}  // namespace ViewUserGroupsRequests

using namespace ViewWidgetGrid;

const QList<TColumn>& TViewUserGroupsRequests::Columns()
{
  static const QList<TColumn> columns = {
      {QStringLiteral("type"), QStringLiteral("ugrs_grid_type"), 350, Qt::AlignLeft},
      {QStringLiteral("expired"), QStringLiteral("ugrs_grid_expired"), 100, Qt::AlignHCenter},
      {QStringLiteral("today"), QStringLiteral("ugrs_grid_today"), 100, Qt::AlignHCenter},
      {QStringLiteral("other"), QStringLiteral("ugrs_grid_other"), 100, Qt::AlignHCenter},
      {QStringLiteral("rejected"), QStringLiteral("ugrs_grid_rejected"), 100, Qt::AlignHCenter},
  };
  return columns;
}

TViewUserGroupsRequests::TViewUserGroupsRequests(QWidget* AParent, TBroker* ABroker)
    : TViewWidgetGrid(AParent, ABroker,
                      {Columns(), QStringLiteral("ugrs_title"), QStringLiteral("groups_retrieve"),
                       QStringLiteral("ugrs_error_data_retrieve"), QSize(800, 400)}),
      FStatusGroupsRetrieve(std::make_shared<TBrokerTaskStatus<TUserGroupsRequests>>()),
      FGroups(std::make_unique<TUserGroupsRequests>()),
      FSelectedUser(std::make_unique<TUser>())
{
}

TViewUserGroupsRequests::~TViewUserGroupsRequests()
{
  TData::WaitAndFree(FStatusGroupsRetrieve, 10);
}

void TViewUserGroupsRequests::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("ugrs_title"), QStringLiteral("Мои задачи"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_error_data_retrieve"), QStringLiteral("Не удается загрузить список задач"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_grid_type"), QStringLiteral("Тип задач"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_grid_expired"), QStringLiteral("Просроченные"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_grid_today"), QStringLiteral("Сегодняшние"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_grid_other"), QStringLiteral("Другие"));
  TTranslatesManager::Register(group, QStringLiteral("ugrs_grid_rejected"), QStringLiteral("Отклоненные"));
}

TBrokerTaskStatusBase* TViewUserGroupsRequests::RetrieveStatus() const
{
  return FStatusGroupsRetrieve.get();
}

TData* TViewUserGroupsRequests::RetrieveResult() const
{
  return FGroups.get();
}

void TViewUserGroupsRequests::ApplyDefaultValues()
{
  TViewWidgetGrid::ApplyDefaultValues();
  FGroups->Clear();
  FSelectedUser->Clear();
  FFilterRequestsByType.clear();
  FFilterRequestsByUser = TFilterRequestsByUser::None;
  ClearGrid();
}

void TViewUserGroupsRequests::InitializeGrid()
{
  TViewWidgetGrid::InitializeGrid();
  FIsSortAsc = true;
  GridData->SetSortMark(0, true);
}

void TViewUserGroupsRequests::StartDataRetrieve()
{
  TViewWidgetGrid::StartDataRetrieve();
  if (!Broker() || !AuthRole()->Rights()->GetIsView(QStringLiteral("requests"))) return;
  if (FStatusGroupsRetrieve->State() == TDataState::Waiting) {
    // The new order is asked for as soon as the running retrieval is over.
    if (FIsResortPending) SetLastStartDataRetrieve(0.0);
    return;
  }
  FIsResortPending = false;
  TFilterUserGroupsRequests filter;
  filter.SetPage(1);
  filter.SetCount(1000);
  filter.IsSortByTitle = true;  // the grid sorts by its type column only
  filter.IsSortAsc = FIsSortAsc;
  StartUserGroupsRequestsRetrieve(Broker(), FStatusGroupsRetrieve, &filter);
}

void TViewUserGroupsRequests::MakeGrid()
{
  ClearGrid();
  const int count = FGroups->Count();
  if (count == 0) return;
  GridData->SetRowCount(count + 2);
  const quint32 red = ThemeColor(QStringLiteral("font_red"));
  int totals[4] = {0, 0, 0, 0};
  const auto countText = [](int AValue) { return AValue > 0 ? QString::number(AValue) : QString(); };
  for (int i = 0; i < count; ++i) {
    const TUserGroupRequests* item = FGroups->GetItem(i);
    const int values[4] = {item->Expired, item->Today, item->Other, item->Rejected};
    const int row = i + 1;
    SetCell(GridData, 0, row, TLocaleManager::GetLocaleValue(item->Kind, item->Title));
    for (int c = 0; c < 4; ++c) {
      SetCell(GridData, c + 1, row, countText(values[c]));
      totals[c] += std::max(values[c], 0);
    }
    // A kind with tasks past their deadline shows in red, with its count.
    if (!CellText(GridData, 1, row).isEmpty()) SetCellColor(GridData, 0, row, red);
    SetCellColor(GridData, 1, row, red);
  }
  const int last = count + 1;
  SetCell(GridData, 0, last, ViewUserGroupsRequests::TotalTitle);
  for (int c = 0; c < 4; ++c) SetCell(GridData, c + 1, last, countText(totals[c]));
}

bool TViewUserGroupsRequests::GridDataCanSortColumn(int ACol)
{
  if (ACol != 0) return false;
  FIsSortAsc = !FIsSortAsc;
  FIsResortPending = true;
  GridData->SetSortMark(0, FIsSortAsc);
  SetLastStartDataRetrieve(0.0);
  return true;
}

void TViewUserGroupsRequests::GridDataCellClick(int ACol, int ARow)
{
  try {
    if (ARow < 1 || ARow > FGroups->Count() || ACol < 0 || ACol > 4) return;
    if (CellText(GridData, ACol, ARow).trimmed().isEmpty()) return;
    const QString kind = FGroups->GetItem(ARow - 1)->Kind;
    SelectRequests(kind, ACol);
    if (!kind.isEmpty()) SetWaitState(1);
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "GridDataCellClick"));
  }
}

void TViewUserGroupsRequests::SelectRequests(const QString& AKind, int ACol)
{
  FSelectedUser->Clear();
  if (Broker() && Broker()->Auth()) FSelectedUser->Assign(Broker()->Auth()->User());
  FFilterRequestsByUser = FilterRequestsByUserFromIndex(ACol);
  FFilterRequestsByType = AKind;
}
