#include "views/View.User.GroupsRequests.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.Grid.h"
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

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHeaderView>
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
const char* const DarkProperty = "widgetGridDark";

bool IsDarkGrid(const TTMSFNCGrid* AGrid)
{
  return AGrid->property(DarkProperty).toBool();
}

void Build(TViewBase* AView, QFrame*& APanelArea, QWidget*& ALayoutArea, QLabel*& ALabelHeader, TTMSFNCGrid*& AGrid)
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

  AGrid = new TTMSFNCGrid(ALayoutArea);
  AGrid->setObjectName(QStringLiteral("GridData"));
  AGrid->setFrameShape(QFrame::NoFrame);
  AGrid->horizontalHeader()->hide();
  AGrid->verticalHeader()->hide();
  AGrid->verticalHeader()->setDefaultSectionSize(30);
  AGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  AGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  AGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  AGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  AGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AGrid->setFocusPolicy(Qt::NoFocus);
  AGrid->setWordWrap(false);
  AGrid->SetFixedRows(1);
  AGrid->SetTagString(QStringLiteral("#mouse_wheel:smart#"));
  AGrid->setFont(TStyleBook::MakeFont(PlatformFontName(QStringLiteral("Segoe UI")), 12));
  AGrid->viewport()->setMouseTracking(true);
  AGrid->viewport()->installEventFilter(AView);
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

void ApplyGridLook(TViewBase* AView, TTMSFNCGrid* AGrid)
{
  const bool isDark = TStyleBook::IsDark(AView->Theme());
  AGrid->setProperty(DarkProperty, isDark);
  const QColor fill = QColor::fromRgba(isDark ? AView->ThemeColor(QStringLiteral("grid_background")) : FillColor);
  const QColor selected = QColor::fromRgba(isDark ? AView->ThemeColor(QStringLiteral("grid_cell_header_background")) : 0xFFF2F9FF);
  AGrid->setStyleSheet(QStringLiteral("QTableWidget { background: %1; gridline-color: %1; border: none; }"
                                      "QTableWidget::item { border: none; padding-left: 4px; padding-right: 4px; }"
                                      "QTableWidget::item:selected { background: %2; }")
                           .arg(fill.name(), selected.name()));
  AGrid->setShowGrid(false);
  // The panel is a card of the grid's colour with a thin border.
  if (auto* panel = AView->findChild<QFrame*>(QStringLiteral("PanelArea"))) {
    const QColor border = QColor::fromRgba(isDark ? 0xFF30343F : 0xFFE8ECF1);
    panel->setStyleSheet(QStringLiteral("QFrame#PanelArea { background: %1; border: 1px solid %2; border-radius: 10px; }")
                             .arg(fill.name(), border.name()));
  }
}

QIcon SortIcon(bool AIsAsc)
{
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgba(HeaderFontColor));
  const QPolygonF up({QPointF(2, 8), QPointF(10, 8), QPointF(6, 3)});
  const QPolygonF down({QPointF(2, 4), QPointF(10, 4), QPointF(6, 9)});
  painter.drawPolygon(AIsAsc ? up : down);
  return QIcon(pixmap);
}

void InitializeGrid(TViewBase* AView, TTMSFNCGrid* AGrid, const QList<TColumn>& AColumns)
{
  AGrid->setUpdatesEnabled(false);
  ApplyGridLook(AView, AGrid);
  AGrid->clear();
  AGrid->setColumnCount(int(AColumns.size()));
  AGrid->setRowCount(1);
  for (int c = 0; c < AColumns.size(); ++c) {
    AGrid->setColumnWidth(c, AColumns.at(c).Width);
    SetCell(AGrid, c, 0, AView->Translate(AColumns.at(c).HeaderKey), AColumns.at(c).Align);
  }
  AGrid->setUpdatesEnabled(true);
}

void ClearGrid(TTMSFNCGrid* AGrid)
{
  AGrid->setRowCount(std::min(AGrid->rowCount(), 1));
}

void TranslateHeader(TViewBase* AView, TTMSFNCGrid* AGrid, const QList<TColumn>& AColumns)
{
  ApplyGridLook(AView, AGrid);
  if (AGrid->rowCount() < 1) AGrid->setRowCount(1);
  for (int c = 0; c < AColumns.size() && c < AGrid->columnCount(); ++c)
    SetCell(AGrid, c, 0, AView->Translate(AColumns.at(c).HeaderKey), AColumns.at(c).Align);
}

void SetCell(TTMSFNCGrid* AGrid, int ACol, int ARow, const QString& AText, Qt::Alignment AAlign)
{
  QTableWidgetItem* item = AGrid->item(ARow, ACol);
  if (!item) {
    item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    AGrid->setItem(ARow, ACol, item);
  }
  item->setText(AText);
  item->setTextAlignment(AAlign | Qt::AlignVCenter);
  const bool isDark = IsDarkGrid(AGrid);
  QFont font = AGrid->font();
  font.setBold(false);
  item->setFont(font);
  if (ARow == 0) {
    TStyleBook::SetFontSize(font, TStyleBook::FontSize(font) - 1);
    item->setFont(font);
    item->setFlags(Qt::ItemIsEnabled);
    item->setForeground(QColor::fromRgba(HeaderFontColor));
    item->setBackground(isDark ? QColor::fromRgba(TStyleBook::ThemeColor(QStringLiteral("dark"), QStringLiteral("grid_cell_header_background")))
                               : QColor::fromRgba(HeaderFillColor));
  } else {
    item->setForeground(isDark ? QColor::fromRgba(TStyleBook::ThemeColor(QStringLiteral("dark"), QStringLiteral("grid_cell_font")))
                               : QColor::fromRgba(FontColor));
    item->setBackground(isDark ? QColor::fromRgba(TStyleBook::ThemeColor(QStringLiteral("dark"), QStringLiteral("grid_background")))
                               : QColor::fromRgba(FillColor));
  }
}

QString CellText(const TTMSFNCGrid* AGrid, int ACol, int ARow)
{
  const QTableWidgetItem* item = AGrid->item(ARow, ACol);
  return item ? item->text() : QString();
}

void SetCellColor(TTMSFNCGrid* AGrid, int ACol, int ARow, quint32 AArgb)
{
  if (QTableWidgetItem* item = AGrid->item(ARow, ACol)) item->setForeground(QColor::fromRgba(AArgb));
}

void SetCellBold(TTMSFNCGrid* AGrid, int ACol, int ARow, bool AIsBold)
{
  QTableWidgetItem* item = AGrid->item(ARow, ACol);
  if (!item) return;
  QFont font = item->font();
  font.setBold(AIsBold);
  item->setFont(font);
}

bool CellAt(const TTMSFNCGrid* AGrid, const QPoint& APos, int& ACol, int& ARow)
{
  ARow = AGrid->rowAt(APos.y());
  ACol = AGrid->columnAt(APos.x());
  return ARow >= 0 && ACol >= 0;
}

void SetGridCursor(TTMSFNCGrid* AGrid, bool AIsHand)
{
  AGrid->viewport()->setCursor(AIsHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool IsLinkCell(const TTMSFNCGrid* AGrid, const QPoint& APos)
{
  int col = -1;
  int row = -1;
  if (!CellAt(AGrid, APos, col, row)) return false;
  if (row == 0) return col == 0;
  return row < AGrid->rowCount() - 1 && !CellText(AGrid, col, row).isEmpty();
}

QString LogPrefix(const QObject* AView, const char* AOperation)
{
  return QStringLiteral("[") + QString::fromLatin1(AView->metaObject()->className()) + QLatin1Char('.') +
         QString::fromLatin1(AOperation) + QStringLiteral("] exception: ");
}

QJsonObject ColumnsConfig(const TTMSFNCGrid* AGrid, const QList<TColumn>& AColumns)
{
  QJsonObject config;
  for (int c = 0; c < AColumns.size(); ++c) {
    const QString& code = AColumns.at(c).Code;
    config.insert(code + QStringLiteral("_order"), c);
    config.insert(code + QStringLiteral("_width"), c < AGrid->columnCount() ? AGrid->columnWidth(c) : AColumns.at(c).Width);
    config.insert(code + QStringLiteral("_visible"), true);
  }
  QJsonObject root;
  root.insert(QStringLiteral("Config"), config);
  return root;
}

void ApplyColumnsConfig(TTMSFNCGrid* AGrid, const QJsonObject* AValue, const QList<TColumn>& AColumns)
{
  if (!AValue || !AValue->value(QStringLiteral("Config")).isObject()) return;
  const QJsonObject config = AValue->value(QStringLiteral("Config")).toObject();
  for (int c = 0; c < AColumns.size() && c < AGrid->columnCount(); ++c) {
    const TColumn& column = AColumns.at(c);
    const int width = SafeJsonInteger(config.value(column.Code + QStringLiteral("_width")), column.Width);
    // A width that would hide the column or swallow the grid is no usable setting.
    AGrid->setColumnWidth(c, (width > 0 && width <= 5000) ? width : column.Width);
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
  FLabelError = new QLabel(LayoutArea);
  FLabelError->setObjectName(QStringLiteral("LabelError"));
  FLabelError->setWordWrap(true);
  FLabelError->setContentsMargins(0, 0, 0, 5);
  FLabelError->hide();
  if (auto* column = qobject_cast<QVBoxLayout*>(LayoutArea->layout())) column->insertWidget(1, FLabelError);
  connect(GridData, &QTableWidget::cellClicked, this, [this](int ARow, int ACol) {
    if (ARow == 0 && GridDataCanSortColumn(ACol)) return;
    GridDataCellClick(ACol, ARow);
  });
}

TViewWidgetGrid::~TViewWidgetGrid()
{
  if (GridData) GridData->viewport()->removeEventFilter(this);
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
    ApplyErrorLook();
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
  if (FIsRetryDue && TClock::ElapsedMs() - FFailedAtMs > RetryAfterFailureMs && GetWaitState() == 0) {
    FIsRetryDue = false;
    SetLastStartDataRetrieve(0.0);
  }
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
  if (errors.isEmpty())
    ClearFailure();
  else
    ShowFailure(errors);
  GridData->setUpdatesEnabled(false);
  try {
    MakeGrid();
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "MakeGrid"));
  }
  GridData->setUpdatesEnabled(true);
}

void TViewWidgetGrid::ShowFailure(const QString& AErrorCodes)
{
  const bool isNew = !IsFailed();
  FFailedAtMs = TClock::ElapsedMs();
  FIsRetryDue = true;
  try {
    FLabelError->setText(ViewWidgetGrid::ErrorText(this, AErrorCodes, FSetup.ErrorCode, FSetup.ErrorKey));
    FLabelError->setVisible(!FLabelError->text().isEmpty());
  } catch (...) {
    LogCurrentException(ViewWidgetGrid::LogPrefix(this, "ShowFailure"));
  }
  if (isNew) {
    MakeError(AErrorCodes);
    return;
  }
  // The same failure again: the text in place says it; no toast every back-off.
  HideWait();
  EnableClicks();
}

void TViewWidgetGrid::ClearFailure()
{
  FFailedAtMs = -1;
  FIsRetryDue = false;
  FLabelError->clear();
  FLabelError->hide();
}

void TViewWidgetGrid::ApplyErrorLook()
{
  const QColor red = QColor::fromRgba(ThemeColor(QStringLiteral("font_red")));
  FLabelError->setFont(TStyleBook::MakeFont(BaseFontName(), 11));
  FLabelError->setStyleSheet(QStringLiteral("QLabel#LabelError { color: %1; background: transparent; }").arg(red.name()));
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

bool TViewWidgetGrid::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (GridData && AWatched == GridData->viewport() && AEvent->type() == QEvent::MouseMove)
    GridDataMouseMove(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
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
  GridData->item(0, 0)->setIcon(SortIcon(true));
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
  GridData->setRowCount(count + 2);
  const quint32 red = ThemeColor(QStringLiteral("font_red"));
  int totals[4] = {0, 0, 0, 0};
  const auto countText = [](int AValue) { return AValue > 0 ? QString::number(AValue) : QString(); };
  for (int i = 0; i < count; ++i) {
    const TUserGroupRequests* item = FGroups->GetItem(i);
    const int values[4] = {item->Expired, item->Today, item->Other, item->Rejected};
    const int row = i + 1;
    SetCell(GridData, 0, row, TLocaleManager::GetLocaleValue(item->Kind, item->Title), Columns().at(0).Align);
    for (int c = 0; c < 4; ++c) {
      SetCell(GridData, c + 1, row, countText(values[c]), Columns().at(c + 1).Align);
      totals[c] += std::max(values[c], 0);
    }
    // A kind with tasks past their deadline shows in red, with its count.
    if (!CellText(GridData, 1, row).isEmpty()) SetCellColor(GridData, 0, row, red);
    SetCellColor(GridData, 1, row, red);
  }
  const int last = count + 1;
  SetCell(GridData, 0, last, ViewUserGroupsRequests::TotalTitle, Columns().at(0).Align);
  for (int c = 0; c < 4; ++c) SetCell(GridData, c + 1, last, countText(totals[c]), Columns().at(c + 1).Align);
}

bool TViewUserGroupsRequests::GridDataCanSortColumn(int ACol)
{
  if (ACol != 0) return false;
  FIsSortAsc = !FIsSortAsc;
  FIsResortPending = true;
  if (QTableWidgetItem* header = GridData->item(0, 0))
    header->setIcon(SortIcon(FIsSortAsc));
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
