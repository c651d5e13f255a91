#include "views/View.Products.h"

#include "components/Component.AniIndicator.h"
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "controllers/product/Controller.Product.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "forms/Form.List.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.User.h"

#include <QtCore/QJsonObject>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemDelegate>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace ViewProducts {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewProducts>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Products.DoInitialize] exception: "));
  }
  return true;
}();

const QString TitleCaption = QStringLiteral("РЕЕСТР ТОВАРОВ И УСЛУГ");
const QString VisibleCaption = QStringLiteral("Показывать");
const QString DeleteQuestion = QStringLiteral("Вы действительно желаете удалить строку?");
const QString CompanyDialogTitle = QStringLiteral("Выберите компанию");
const QString ItemsPerPagePrefix = QStringLiteral("На стр. ");
constexpr double MsPerDay = 86400000.0;

// The pictures of the paging buttons, by the button's index.
QString PagePicture(int AIndex)
{
  switch (AIndex) {
    case 5: return QStringLiteral("rewind_white");
    case 6: return QStringLiteral("left_white");
    case 7: return QStringLiteral("right_white");
    default: return QStringLiteral("forward_white");
  }
}

// The id of a row's text (the design's TagString reading): -1 unless a whole number.
qint64 ReadId(const QString& AText)
{
  bool isOk = false;
  const qint64 id = AText.toLongLong(&isOk);
  return isOk ? id : -1;
}

void LogFailure(const char* AStep)
{
  LogCurrentException(QStringLiteral("[TViewProducts.") + QLatin1String(AStep) + QStringLiteral("] exception: "));
}

// A status member is done once its task wrote Success or Failed.
bool IsDone(const TData* AData)
{
  return AData && (AData->State() == TDataState::Success || AData->State() == TDataState::Failed);
}

// Errors of an operation: the service answered (its own mask bit) or not (the connection bit).
quint64 FailureMask(const TRemoteData* AData, quint64 AAnsweredBit)
{
  return AData && AData->RemoteState() == TRemoteDataState::Success ? AAnsweredBit : TViewProducts::ErrorConnection;
}

}  // namespace ViewProducts

using namespace ViewProducts;

TViewProducts::TAskDelete& TViewProducts::AskDelete()
{
  static TAskDelete ask = [](TViewProducts* AView, const QString& AText) {
    return AView->ShowMessageDialog(TMsgDlgType::Confirmation, QString(), AText, mbYes | mbNo, mbNo);
  };
  return ask;
}

TViewProducts::TListDialogStart& TViewProducts::ListDialogStart()
{
  // The list dialog, modal; it reports the position once, after it closed.
  static TListDialogStart start = [](TViewProducts* AView, const QString& ATitle, const QStringList& AItems, int AIndex,
                                     const std::function<void(int)>& ADone) {
    TFormList::Choose([ADone](TFormList*, int AChosen) {
      if (ADone) ADone(AChosen);
    }, ATitle, AItems, AIndex, AView ? AView->Theme() : QString());
  };
  return start;
}

void TViewProducts::LazyRegisterView()
{
  (void)ViewProducts::Registered;
}

QString TViewProducts::ErrorMessage(quint64 AErrorMask)
{
  static const struct
  {
    quint64 Bits;
    const char* Text;
  } table[] = {
      {ErrorAdd, "Не удается добавить новый товар/услугу"},
      {ErrorInUse, "Товар/услуга используется, удаление невозможно"},
      {ErrorDelete, "Не удается удалить товар/услугу"},
      {ErrorUpdate, "Не удается обновить товар/услугу"},
      {ErrorConnection | ErrorAnswer, "Отсутствует соединение с Интернет."},
  };
  QString result;
  for (const auto& entry : table)
    if (AErrorMask & entry.Bits) result = QString::fromUtf8(entry.Text);
  return result;
}

TViewProducts::TViewProducts(QWidget* AParent, TBroker* ABroker)
    : TViewBase(AParent, ABroker),
      FStatusProductsRetrieve(std::make_shared<TProductsStatus>()),
      FStatusProductAdd(std::make_shared<TProductStatus>()),
      FStatusProductCheck(std::make_shared<TProductCheckStatus>()),
      FStatusProductDelete(std::make_shared<TProductStatus>()),
      FProducts(std::make_unique<TProducts>())
{
  BuildControls();
}

TViewProducts::~TViewProducts()
{
  if (FGrid) {
    FGrid->OnCellEditorCreated = nullptr;
    FGrid->OnCellCheckBoxClick = nullptr;
    FGrid->OnCellButtonClick = nullptr;
  }
  TData::WaitAndFree(FStatusProductsRetrieve, 10);
  TData::WaitAndFree(FStatusProductAdd, 10);
  TData::WaitAndFree(FStatusProductCheck, 10);
  TData::WaitAndFree(FStatusProductDelete, 10);
  for (TProductStatusPtr& save : FSaves) TData::WaitAndFree(save, 10);
}

bool TViewProducts::IsBusy() const
{
  if (!FSaves.isEmpty()) return true;
  for (const TBrokerTaskStatusBase* status : {static_cast<const TBrokerTaskStatusBase*>(FStatusProductsRetrieve.get()),
                                              static_cast<const TBrokerTaskStatusBase*>(FStatusProductAdd.get()),
                                              static_cast<const TBrokerTaskStatusBase*>(FStatusProductCheck.get()),
                                              static_cast<const TBrokerTaskStatusBase*>(FStatusProductDelete.get())})
    if (status->State() != TDataState::Idle) return true;
  return false;
}

void TViewProducts::BuildControls()
{
  auto* root = new QVBoxLayout(Container());
  root->setContentsMargins(30, 0, 30, 10);
  root->setSpacing(6);

  FLayoutHeader = new QWidget(Container());
  FLayoutHeader->setObjectName(QStringLiteral("LayoutHeader"));
  FLayoutHeader->setFixedHeight(49);
  auto* header = new QHBoxLayout(FLayoutHeader);
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(12);
  FSpeedButtonBookmark = new QToolButton(FLayoutHeader);
  FSpeedButtonBookmark->setObjectName(QStringLiteral("SpeedButtonBookmark"));
  FSpeedButtonBookmark->setCheckable(true);
  FSpeedButtonBookmark->setFixedSize(36, 36);
  connect(FSpeedButtonBookmark, &QToolButton::toggled, this, [this] { BookmarkChanged(); });
  FLabelHeaderTitle = new QLabel(TitleCaption, FLayoutHeader);
  FLabelHeaderTitle->setObjectName(QStringLiteral("LabelHeaderTitle"));
  TStyleBook::SetStyleLookup(FLabelHeaderTitle, QStringLiteral("labeltitlestyle"));
  FLabelHeaderTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 22));
  FButtonAdd = new TTemplateButton(FLayoutHeader);
  FButtonAdd->setObjectName(QStringLiteral("RectangleButtonAdd"));
  FButtonAdd->setFixedSize(30, 30);
  auto* indicator = new TAniIndicator(FButtonAdd);
  indicator->setObjectName(QStringLiteral("AniIndicatorButtonWait"));
  indicator->setGeometry(5, 5, 20, 20);
  indicator->SetColor(Qt::white);
  indicator->hide();
  FIndicatorAdd = indicator;
  header->addWidget(FSpeedButtonBookmark);
  header->addWidget(FLabelHeaderTitle);
  header->addSpacing(18);
  header->addWidget(FButtonAdd);
  header->addStretch(1);

  FLayoutClientSystem = new QWidget(FLayoutHeader);
  FLayoutClientSystem->setObjectName(QStringLiteral("LayoutClientSystem"));
  FLayoutClientSystem->setFixedWidth(330);
  auto* company = new QHBoxLayout(FLayoutClientSystem);
  company->setContentsMargins(0, 0, 0, 0);
  company->setSpacing(8);
  auto* companyTitle = new QLabel(QStringLiteral("Выбор компании"), FLayoutClientSystem);
  companyTitle->setObjectName(QStringLiteral("LabelClientSystemTitle"));
  companyTitle->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  companyTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  auto* companyFrame = new TRectangle(FLayoutClientSystem);
  companyFrame->setObjectName(QStringLiteral("RectangleClientSystem"));
  companyFrame->setFixedSize(200, 30);
  auto* companyRow = new QHBoxLayout(companyFrame);
  companyRow->setContentsMargins(6, 0, 0, 0);
  companyRow->setSpacing(0);
  FEditClientSystem = new QLineEdit(companyFrame);
  FEditClientSystem->setObjectName(QStringLiteral("EditClientSystem"));
  FEditClientSystem->setReadOnly(true);
  FEditClientSystem->setFocusPolicy(Qt::NoFocus);
  FEditClientSystem->setFrame(false);
  FEditClientSystem->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  FButtonClientSystem = new TTemplateButton(companyFrame);
  FButtonClientSystem->setObjectName(QStringLiteral("RectangleButtonClientSystem"));
  FButtonClientSystem->setFixedSize(30, 30);
  companyRow->addWidget(FEditClientSystem, 1);
  companyRow->addWidget(FButtonClientSystem);
  company->addWidget(companyTitle, 1);
  company->addWidget(companyFrame);
  header->addWidget(FLayoutClientSystem);
  root->addWidget(FLayoutHeader);

  // The grid: the header row hosts the title cell (caption, filter and sort mark) and the captions
  // of the other two columns; the rows paint their box and button.
  FGrid = new TTMSFMXGrid(Container());
  FGrid->setObjectName(QStringLiteral("RectangleGrid"));
  FGrid->SetFixedRows(1);
  FGrid->SetColumnCount(3);
  FGrid->SetHeaderHeight(64);
  FGrid->SetDefaultRowHeight(40);
  FGrid->SetColumnWidths(ColTitle, 350);
  FGrid->SetColumnWidths(ColVisible, 140);
  FGrid->SetColumnWidths(ColDelete, 88);
  FGrid->SetColumnAlignment(ColVisible, Qt::AlignLeft | Qt::AlignVCenter);
  FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  FGrid->EnableMouseWheel();
  FHeaderTitle = new TGridHeaderPanel();
  FHeaderTitle->setObjectName(QStringLiteral("RectangleGridHeaderTitle"));
  FHeaderTitle->setCursor(Qt::PointingHandCursor);
  TStyleBook::SetTag(FHeaderTitle, 1);
  auto* titleLabel = new QLabel(QStringLiteral("Название"), FHeaderTitle);
  titleLabel->setObjectName(QStringLiteral("LabelGridHeaderTitle"));
  titleLabel->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
  TGridHeaderPanel::SetStackAlign(titleLabel, TGridHeaderPanel::StackTop);
  TGridHeaderPanel::SetStackY(titleLabel, 0);
  FEditFilter = new QLineEdit(FHeaderTitle);
  FEditFilter->setObjectName(QStringLiteral("EditGridHeaderTitleFilter"));
  FEditFilter->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  FEditFilter->setFixedHeight(26);
  TGridHeaderPanel::SetStackAlign(FEditFilter, TGridHeaderPanel::StackBottom);
  TGridHeaderPanel::SetStackY(FEditFilter, 1);
  WatchEditFocus(FEditFilter, true);
  connect(FEditFilter, &QLineEdit::textEdited, this, [this] { EditFilterTyping(); });
  FSortMark = new TGridHeaderMark(FHeaderTitle);
  FSortMark->setObjectName(QStringLiteral("ImageGridHeaderTitleSort"));
  FSortMark->setFixedSize(14, 14);
  TGridHeaderPanel::SetStackAlign(FSortMark, TGridHeaderPanel::StackTopRight);
  FHeaderTitle->installEventFilter(this);
  FGrid->SetHeaderControl(ColTitle, FHeaderTitle);
  const struct
  {
    int Col;
    const char* Cell;
    const char* Label;
    const char* Text;
    int Tag;
  } captions[] = {{ColVisible, "RectangleGridHeaderVisible", "LabelGridHeaderVisible", "Отображение", 2},
                  {ColDelete, "RectangleGridHeaderDelete", "LabelGridHeaderDelete", "Удаление", 3}};
  for (const auto& entry : captions) {
    auto* cell = new TGridHeaderPanel();
    cell->setObjectName(QLatin1String(entry.Cell));
    TStyleBook::SetTag(cell, entry.Tag);
    auto* label = new QLabel(QString::fromUtf8(entry.Text), cell);
    label->setObjectName(QLatin1String(entry.Label));
    label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
    TGridHeaderPanel::SetStackAlign(label, TGridHeaderPanel::StackTop);
    FGrid->SetHeaderControl(entry.Col, cell);
  }
  FGrid->OnGetCellReadOnly = [this](int ACol, int, bool& AIsReadOnly) { AIsReadOnly = ACol != ColTitle || !FIsClicksEnabled; };
  FGrid->OnCellEditorCreated = [this](int ACol, int ARow, QWidget* AEditor) { GridEditorCreated(ACol, ARow, AEditor); };
  FGrid->OnCellCheckBoxClick = [this](int, int ARow) { GridCheckBoxChange(ARow); };
  FGrid->OnCellButtonClick = [this](int, int ARow) { ButtonDeleteClick(ARow); };
  FGrid->OnCellClick = [this](int, int) { ResetErrors(); };
  connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { GridColumnResized(); });
  root->addWidget(FGrid, 1);

  FLayoutPages = new QWidget(Container());
  FLayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  FLayoutPages->setFixedHeight(40);
  auto* pages = new QHBoxLayout(FLayoutPages);
  pages->setContentsMargins(0, 5, 0, 5);
  pages->setSpacing(6);
  const auto makeButton = [this](const char* AName, int AWidth) {
    auto* button = new TTemplateButton(FLayoutPages);
    button->setObjectName(QLatin1String(AName));
    button->setFixedSize(AWidth, 30);
    return button;
  };
  FButtonItemsPerPage = makeButton("RectangleButtonItemsPerPage", 110);
  FButtonFirst = makeButton("RectangleButtonFirstPage", 30);
  FButtonPrev = makeButton("RectangleButtonPrevPage", 30);
  FLabelCurrentPage = new QLabel(FLayoutPages);
  FLabelCurrentPage->setObjectName(QStringLiteral("LabelCurrentPage"));
  FLabelCurrentPage->setAlignment(Qt::AlignCenter);
  FLabelCurrentPage->setMinimumWidth(70);
  FButtonNext = makeButton("RectangleButtonNextPage", 30);
  FButtonLast = makeButton("RectangleButtonLastPage", 30);
  pages->addWidget(FButtonItemsPerPage);
  pages->addStretch(1);
  for (QWidget* control : {static_cast<QWidget*>(FButtonFirst), static_cast<QWidget*>(FButtonPrev),
                           static_cast<QWidget*>(FLabelCurrentPage), static_cast<QWidget*>(FButtonNext),
                           static_cast<QWidget*>(FButtonLast)})
    pages->addWidget(control);
  root->addWidget(FLayoutPages);

  FMenuItemsPerPage = new QMenu(this);
  FMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (int size : {10, 25, 50, 100}) {
    QAction* action = FMenuItemsPerPage->addAction(QString::number(size));
    action->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(size));
    connect(action, &QAction::triggered, this, [this, size] { ApplyItemsPerPage(size); });
  }
}

qint64 TViewProducts::RowProductId(int ARow) const
{
  const int index = ARow - (FGrid ? FGrid->FixedRows() : 1);
  return index >= 0 && index < int(FGridRows.size()) ? FGridRows[std::size_t(index)] : -1;
}

int TViewProducts::TotalPages() const
{
  return FProducts->TotalPages();
}

int TViewProducts::CurrentPage() const
{
  return FProducts->CurrentPage();
}

// ---------------------------------------------------------------------------------------------
// Life cycle.

void TViewProducts::InitializeView()
{
  TViewBase::InitializeView();
  try {
    FItemsPerPage = 50;
    FSelectedProductId = -1;
    ApplyButtonNavyImageTemplate(FButtonAdd, QStringLiteral("res_add_white_48x48"), 1);
    ApplyButtonNavyTemplate(FButtonClientSystem, QStringLiteral("..."), 2);
    ApplyButtonNavyTemplate(FButtonItemsPerPage, ItemsPerPagePrefix + QString::number(FItemsPerPage), 4);
    for (auto [button, index] : {std::pair{FButtonFirst, 5}, std::pair{FButtonPrev, 6}, std::pair{FButtonNext, 7}, std::pair{FButtonLast, 8}})
      SetPageButton(button, PagePicture(index), index);
    ApplySortAscIconStyle(FSortMark);
    FSortMark->show();
    FLayoutPages->hide();
    FLayoutClientSystem->hide();
  } catch (...) {
    LogFailure("InitializeView");
  }
  ApplyDefaultValues();
}

void TViewProducts::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  ClearEditText(FEditFilter);
  FLastFilterChanged = 0.0;
  GridClear();
}

void TViewProducts::BeforeSwitchToView()
{
  TViewBase::BeforeSwitchToView();
  if (IsViewHelp(PrevView())) return;
  try {
    MakeError(quint64(0));
    GridClear();
    FProducts->Clear();
    if (!Broker()) return;
    SetWaitState(2);
    ::StartClientSystemsRetrieve(Broker(), 1, 1000, QString(), true, false, true, true);
  } catch (...) {
    LogFailure("BeforeSwitchToView");
  }
}

void TViewProducts::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  if (!IsDone(FStatusProductsRetrieve.get())) {
    ShowWait();
    DisableClicks();
  } else {
    HideWait();
    EnableClicks();
  }
  if (!IsViewHelp(PrevView())) FGrid->scrollToTop();
}

void TViewProducts::ApplyScreenOptions()
{
  TViewBase::ApplyScreenOptions();
  try {
    const bool isDark = TStyleBook::IsDark(Theme());
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    FGrid->BeginUpdate();
    TGridColors colors = FGrid->Colors();
    ApplyThemeGridColors(colors);
    colors.SelectedFont = colors.Font;
    FGrid->SetColors(colors);
    FGrid->Header()->SetColors(isDark ? colors.HeaderFill : QColor(0xED, 0xF6, 0xF9), colors.Border, colors.HeaderFont);
    FGrid->setFont(TStyleBook::MakeFont(BaseFontName(), 14));
    FGrid->setStyleSheet(QStringLiteral("TGridView { background: %1; border: 1px solid %2; }").arg(colors.Background.name(), colors.Border.name()));
    FGrid->EndUpdate();
    const QString font = colors.Font.name();
    const QString headerFont = colors.HeaderFont.name();
    for (const char* name : {"LabelGridHeaderTitle", "LabelGridHeaderVisible", "LabelGridHeaderDelete"})
      if (auto* label = FGrid->findChild<QLabel*>(QLatin1String(name)))
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(headerFont));
    FEditFilter->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: %2; border: 1px solid %3; border-radius: 4px; padding: 0 4px; }")
                                   .arg(font, colors.Background.name(), colors.ControlBorder.name()));
    FLabelHeaderTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    for (QLabel* label : FLayoutClientSystem->findChildren<QLabel*>())
      label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    auto* companyFrame = FLayoutClientSystem->findChild<TRectangle*>(QStringLiteral("RectangleClientSystem"));
    if (companyFrame) {
      companyFrame->SetFillColor(colors.Background);
      companyFrame->SetIsStroke(true);
      companyFrame->SetStrokeColor(colors.ControlBorder);
      companyFrame->SetRadius(4, 4);
    }
    FEditClientSystem->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }").arg(font));
    const QString& sheet = GridStyleSheet(isDark);
    if (FLayoutPages->styleSheet() != sheet) FLayoutPages->setStyleSheet(sheet);
    FLabelCurrentPage->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    ApplyButtonBookmarkStyle(FSpeedButtonBookmark, false);
  } catch (...) {
    LogFailure("ApplyScreenOptions");
  }
}

QString TViewProducts::GetBookmarkTitle()
{
  return FLabelHeaderTitle->text();
}

bool TViewProducts::GetIsBookmarked()
{
  return FSpeedButtonBookmark->isChecked();
}

void TViewProducts::SetIsBookmarked(bool AValue)
{
  const QSignalBlocker blocker(FSpeedButtonBookmark);
  FSpeedButtonBookmark->setChecked(AValue);
}

// ---------------------------------------------------------------------------------------------
// Settings.

QJsonObject TViewProducts::GetJsonConfig()
{
  QJsonObject inner;
  try {
    inner.insert(QStringLiteral("ItemsPerPage"), QString::number(FItemsPerPage));
    inner.insert(QStringLiteral("TitleWidth"), QString::number(qint64(FGrid->ColumnWidths(ColTitle))));
    inner.insert(QStringLiteral("VisibleWidth"), QString::number(qint64(FGrid->ColumnWidths(ColVisible))));
    inner.insert(QStringLiteral("DeleteWidth"), QString::number(qint64(FGrid->ColumnWidths(ColDelete))));
  } catch (...) {
    LogFailure("GetConfig");
  }
  return QJsonObject{{QStringLiteral("Config"), inner}};
}

void TViewProducts::SetJsonConfig(const QJsonObject* AValue)
{
  try {
    if (AValue) {
      const QJsonObject inner = AValue->value(QStringLiteral("Config")).toObject();
      FItemsPerPage = std::max(1, SafeJsonInteger(inner.value(QStringLiteral("ItemsPerPage")), FItemsPerPage));
      const struct
      {
        const char* Key;
        int Col;
      } widths[] = {{"TitleWidth", ColTitle}, {"VisibleWidth", ColVisible}, {"DeleteWidth", ColDelete}};
      for (const auto& entry : widths) {
        const int width = SafeJsonInteger(inner.value(QLatin1String(entry.Key)), int(FGrid->ColumnWidths(entry.Col)));
        FGrid->SetColumnWidths(entry.Col, std::max(20, width));
      }
    }
    FButtonItemsPerPage->SetCaption(ItemsPerPagePrefix + QString::number(FItemsPerPage));
  } catch (...) {
    LogFailure("SetConfig");
  }
}

// ---------------------------------------------------------------------------------------------
// Enabling, waiting and errors.

void TViewProducts::DisableClicks()
{
  TViewBase::DisableClicks();
  if (!FIsClicksEnabled) return;
  FIsClicksEnabled = false;
  // The buttons keep their look; they only stop taking clicks.
  for (QWidget* button : {static_cast<QWidget*>(FButtonAdd), static_cast<QWidget*>(FButtonClientSystem),
                          static_cast<QWidget*>(FButtonItemsPerPage), static_cast<QWidget*>(FButtonFirst),
                          static_cast<QWidget*>(FButtonPrev), static_cast<QWidget*>(FButtonNext), static_cast<QWidget*>(FButtonLast)})
    button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  FEditFilter->setFocusPolicy(Qt::NoFocus);
  CloseGridEditor();
  FGrid->SetCellControlsEnabled([](int, int) { return false; });
}

void TViewProducts::EnableClicks()
{
  TViewBase::EnableClicks();
  // Runs on every idle tick: the controls are touched only when the state changes.
  if (FIsClicksEnabled) return;
  FIsClicksEnabled = true;
  for (QWidget* button : {static_cast<QWidget*>(FButtonAdd), static_cast<QWidget*>(FButtonClientSystem),
                          static_cast<QWidget*>(FButtonItemsPerPage), static_cast<QWidget*>(FButtonFirst),
                          static_cast<QWidget*>(FButtonPrev), static_cast<QWidget*>(FButtonNext), static_cast<QWidget*>(FButtonLast)})
    button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  FEditFilter->setFocusPolicy(Qt::StrongFocus);
  FGrid->SetCellControlsEnabled([](int, int) { return true; });
}

void TViewProducts::HideWait()
{
  TViewBase::HideWait();
  FIndicatorAdd->hide();
  if (FButtonAdd->Picture().isNull()) FButtonAdd->SetPicture(ResourceImage(QStringLiteral("res_add_white_48x48")), 4);
}

void TViewProducts::MakeError(quint64 AErrorMask)
{
  TViewBase::MakeError(AErrorMask);
  const QString message = ErrorMessage(AErrorMask);
  if (!message.isEmpty()) StartPopupMessage(message, QString(), TPopupMessageType::Error);
  HideWait();
  EnableClicks();
}

void TViewProducts::ResetEditFocuses()
{
  TViewBase::ResetEditFocuses();
  FEditFilter->clearFocus();
}

// ---------------------------------------------------------------------------------------------
// The tick.

void TViewProducts::ScreenTasks(RViewBase& ANewView)
{
  TViewBase::ScreenTasks(ANewView);
  try {
    const int index = TakePressedButton();
    if (index >= 0) RunButtonAction(index);
  } catch (...) {
    LogFailure("ScreenTasks");
  }
  if (!Broker()) return;
  try {
    if (FHeaderFlashStarted.Value() > 1.0 &&
        (TDateTime::Now().Value() - FHeaderFlashStarted.Value()) * MsPerDay > HeaderFlashMs)
      GridColumnAnimationFinish();
    ProductUpdateWatch();
    switch (GetWaitState()) {
      case 0:
        if (FLastFilterChanged.Value() < 1.0)
          ProductsRetrieveDone();
        else if ((TDateTime::Now().Value() - FLastFilterChanged.Value()) * MsPerDay > FilterPauseMs)
          StartProductsRetrieve(1, -1);
        break;
      case 1: ProductAddDone(); break;
      case 2: ClientSystemsRetrieveDone(); break;
      case 3: ProductCheckDone(); break;
      case 4: ProductDeleteDone(); break;
      default: break;
    }
  } catch (...) {
    LogFailure("ScreenTasks");
  }
}

void TViewProducts::RunButtonAction(int AIndex)
{
  const bool isMultiPage = TotalPages() > 1;
  const int page = CurrentPage();
  switch (AIndex) {
    case 1: ButtonProductAddClicked(); break;
    case 2: ButtonClientSystemClicked(); break;
    case 3: ButtonDeleteClicked(); break;
    case 4:
      FMenuItemsPerPage->popup(QCursor::pos());
      EnableClicks();
      break;
    case 5:
      if (isMultiPage && page > 1) StartProductsRetrieve(1, -1);
      break;
    case 6:
      if (isMultiPage && page > 1) StartProductsRetrieve(page - 1, -1);
      break;
    case 7:
      if (isMultiPage && page < TotalPages()) StartProductsRetrieve(page + 1, -1);
      break;
    case 8:
      if (isMultiPage && page < TotalPages()) StartProductsRetrieve(TotalPages(), -1);
      break;
    default: break;
  }
}

// ---------------------------------------------------------------------------------------------
// The list.

void TViewProducts::EditFilterTyping()
{
  FLastFilterChanged = TDateTime::Now();
}

void TViewProducts::StartProductsRetrieve(int APage, int ACount)
{
  FLastFilterChanged = 0.0;
  const int count = ACount > 0 ? ACount : FItemsPerPage;
  const bool isSortByTitle = true;
  const bool isAsc = !isSortByTitle || FSortTag > 0;
  if (!Broker()) return;
  try {
    TProductsRetrieveArgs args;
    args.ClientSystemId = FSelectedClientSystemId;
    args.Page = APage > 0 ? APage : 1;
    args.Count = count;
    // Blanks and control characters at either end are not part of the filter.
    args.TitleFilter = TrimText(FEditFilter->text());
    args.VisibleFilter = false;
    args.IsSortById = false;
    args.IsSortByTitle = isSortByTitle;
    args.IsSortAsc = isAsc;
    // A newer page supersedes the one on its way: the start begins the status anew.
    ::StartProductsRetrieve(Broker(), FStatusProductsRetrieve, args);
  } catch (...) {
    LogFailure("StartProductsRetrieve");
  }
}

void TViewProducts::ProductsRetrieveDone()
{
  TProductsStatus* list = FStatusProductsRetrieve.get();
  const TDataState state = list->State();
  if (state == TDataState::Success) {
    {
      TDataLock lock(list);
      list->SetState(TDataState::Idle);
      FProducts->Clear();
      if (lock) FProducts->Assign(list->Entity());
    }
    setUpdatesEnabled(false);
    GridRowsUpdate();
    UpdatePages();
    setUpdatesEnabled(true);
  } else if (state == TDataState::Failed) {
    list->SetState(TDataState::Idle);
    FProducts->Clear();
    setUpdatesEnabled(false);
    GridClear();
    FLayoutPages->hide();
    setUpdatesEnabled(true);
  }
  if (list->State() != TDataState::Waiting) {
    if (IsWaitShown()) HideWait();
    EnableClicks();
  }
}

void TViewProducts::GridClear()
{
  CloseGridEditor();
  FGrid->BeginUpdate();
  FGrid->SetRowCount(FGrid->FixedRows());
  FGrid->EndUpdate();
  FGridRows.clear();
}

void TViewProducts::GridRowsUpdate()
{
  CloseGridEditor();
  const int count = FProducts->Count();
  const int fixed = FGrid->FixedRows();
  FGrid->BeginUpdate();
  FGrid->SetRowCount(fixed + count);
  FGridRows.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    const TProduct* item = FProducts->GetItem(i);
    const int row = fixed + i;
    FGridRows[std::size_t(i)] = item->Id();
    FGrid->SetCells(ColTitle, row, item->Title());
    if (FGrid->IsCheckBox(ColVisible, row))
      FGrid->SetChecked(ColVisible, row, item->Visible());
    else
      FGrid->AddCheckBox(ColVisible, row, item->Visible());
    FGrid->SetCells(ColVisible, row, VisibleCaption);
    FGrid->SetCellControlEnabled(ColVisible, row, FIsClicksEnabled);
    if (!FGrid->IsButton(ColDelete, row)) FGrid->AddButton(ColDelete, row, QString(), QStringLiteral("close"));
    FGrid->SetCellControlEnabled(ColDelete, row, FIsClicksEnabled);
  }
  FGrid->EndUpdate();
}

void TViewProducts::UpdatePages()
{
  FLayoutPages->show();
  const int total = TotalPages();
  const int page = CurrentPage();
  FLabelCurrentPage->setText(total < 1 ? QString() : QString::number(page) + QStringLiteral(" / ") + QString::number(total));
  SetPageButton(FButtonFirst, PagePicture(5), page < 2 ? 0 : 5);
  SetPageButton(FButtonPrev, PagePicture(6), page < 2 ? 0 : 6);
  SetPageButton(FButtonNext, PagePicture(7), page < total ? 7 : 0);
  SetPageButton(FButtonLast, PagePicture(8), page < total ? 8 : 0);
  FLayoutPages->update();
  FGrid->scrollToTop();
  FGrid->SetLeftCol(0);
}

void TViewProducts::SetPageButton(TTemplateButton* AButton, const QString& APicture, int ATag)
{
  // Only a change of look touches the button (the bar is updated on every page).
  if (AButton->property("erpPageTag").isValid() && AButton->property("erpPageTag").toInt() == ATag) return;
  AButton->setProperty("erpPageTag", ATag);
  if (ATag > 0)
    ApplyButtonNavyImageTemplate(AButton, APicture, ATag);
  else
    ApplyButtonGrayImageTemplate(AButton, APicture);
}

void TViewProducts::ApplyItemsPerPage(int AValue)
{
  FItemsPerPage = std::max(1, AValue);
  FButtonItemsPerPage->SetCaption(ItemsPerPagePrefix + QString::number(FItemsPerPage));
  StartProductsRetrieve(1, -1);
}

// ---------------------------------------------------------------------------------------------
// Sorting and columns.

void TViewProducts::GridColumnClick()
{
  try {
    ResetErrors();
    ResetEditFocuses();
    if (FHeaderFlashStarted.Value() > 1.0) return;
    FHeaderFlashStarted = TDateTime::Now();
    FHeaderTitle->setProperty("erpFlash", true);
    FHeaderTitle->setStyleSheet(QStringLiteral("#RectangleGridHeaderTitle { background: #BCDCF4; }"));
    FSortMark->Flash();
  } catch (...) {
    LogFailure("GridColumnClick");
  }
}

void TViewProducts::GridColumnAnimationFinish()
{
  try {
    FHeaderFlashStarted = 0.0;
    FHeaderTitle->setStyleSheet(QString());
    // The list is always sorted by title: each click flips the direction.
    FSortTag = -FSortTag;
    if (FSortTag > 0)
      ApplySortAscIconStyle(FSortMark);
    else
      ApplySortDescIconStyle(FSortMark);
    StartProductsRetrieve(1, -1);
  } catch (...) {
    LogFailure("GridColumnAnimationFinish");
  }
}

void TViewProducts::GridColumnResized()
{
  if (IsResizeEventEnabled()) FGrid->Header()->UpdateSectionWidgets();
}

bool TViewProducts::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == FHeaderTitle && AEvent->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton && FIsClicksEnabled) {
    GridColumnClick();
    return true;
  }
  return TViewBase::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------------------------------------
// Editing in place.

void TViewProducts::GridEditorCreated(int ACol, int ARow, QWidget* AEditor)
{
  auto* edit = qobject_cast<QLineEdit*>(AEditor);
  if (!edit || ACol != ColTitle) return;
  edit->setObjectName(QStringLiteral("EditTitle"));
  FEditor = edit;
  ResetErrors();
  // The row's product, taken now: a refill may move the rows while the editor is open.
  const qint64 id = RowProductId(ARow);
  connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& AText) { GridEditTyping(id, AText); });
}

void TViewProducts::CloseGridEditor()
{
  if (!FEditor) return;
  QWidget* editor = FEditor;
  FEditor.clear();
  QMetaObject::invokeMethod(FGrid, "closeEditor", Q_ARG(QWidget*, editor),
                            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}

void TViewProducts::GridEditTyping(qint64 AId, const QString& AText)
{
  try {
    MakeError(quint64(0));
    const int index = AId >= 0 ? FProducts->IndexOfById(AId) : -1;
    if (index < 0) return;
    TProduct* item = FProducts->GetItem(index);
    item->SetTitle(AText);
    StartSave(item);
  } catch (...) {
    LogFailure("GridEditTyping");
  }
}

void TViewProducts::GridCheckBoxChange(int ARow)
{
  try {
    const qint64 id = RowProductId(ARow);
    const int index = id >= 0 ? FProducts->IndexOfById(id) : -1;
    if (index < 0 || !FIsClicksEnabled) return;
    TProduct* item = FProducts->GetItem(index);
    item->SetVisible(FGrid->Checked(ColVisible, ARow));
    StartSave(item);
  } catch (...) {
    LogFailure("GridCheckBoxChange");
  }
}

void TViewProducts::StartSave(const TProduct* AProduct)
{
  // Each save on a status of its own, so that every outcome is read, however fast the user types.
  auto save = std::make_shared<TProductStatus>();
  ::StartProductUpdate(Broker(), save, AProduct);
  FSaves.append(save);
}

void TViewProducts::ProductUpdateWatch()
{
  // The outcomes in the order sent; a save that failed says so once, the connection bit winning.
  quint64 mask = 0;
  for (qsizetype i = 0; i < FSaves.size();) {
    const TDataState state = FSaves[i]->State();
    if (state == TDataState::Waiting || state == TDataState::Idle) {
      ++i;
      continue;
    }
    if (state == TDataState::Failed) mask |= FailureMask(FSaves[i].get(), ErrorUpdate);
    FSaves.removeAt(i);
  }
  if (mask) {
    // A pending step keeps its overlay: the message alone is shown.
    const QString message = ErrorMessage(mask);
    if (GetWaitState() == 0)
      MakeError(mask);
    else
      StartPopupMessage(message, QString(), TPopupMessageType::Error);
  }
}

// ---------------------------------------------------------------------------------------------
// Companies.

void TViewProducts::ClientSystemsRetrieveDone()
{
  TClientSystems* list = BrokerClientSystems(Broker());
  if (!IsDone(list)) return;
  SetWaitState(0);
  if (list->State() == TDataState::Failed) {
    MakeError(ErrorConnection);
    HideWait();
  } else {
    {
      TDataLock lock(list);
      if (list->Count() == 0) {
        FSelectedClientSystemId = -1;
        FEditClientSystem->clear();
      } else {
        FSelectedClientSystemId = list->GetItem(0)->Id();
        FEditClientSystem->setText(list->GetItem(0)->Title());
        FEditClientSystem->setCursorPosition(0);
      }
    }
    const TUser* user = Broker()->Auth() ? Broker()->Auth()->User() : nullptr;
    FLayoutClientSystem->setVisible(user && user->IsAdmin());
    if (FSelectedClientSystemId >= 0) StartProductsRetrieve(1, -1);
    HideWait();
  }
  list->SetState(TDataState::Idle);
}

void TViewProducts::ButtonClientSystemClicked()
{
  QStringList titles;
  int position = -1;
  FDialogClientSystems.clear();
  if (TClientSystems* list = BrokerClientSystems(Broker())) {
    TDataLock lock(list);
    for (int i = 0; i < list->Count(); ++i) {
      const TClientSystem* item = list->GetItem(i);
      titles << item->Title();
      FDialogClientSystems.append({item->Id(), item->Title()});
      if (item->Id() == FSelectedClientSystemId && position < 0) position = i;
    }
  }
  QPointer<TViewProducts> self(this);
  ListDialogStart()(this, CompanyDialogTitle, titles, position, [self](int AIndex) {
    if (self) self->ViewListClientSystemDone(AIndex);
  });
}

void TViewProducts::ViewListClientSystemDone(int AIndex)
{
  try {
    if (AIndex < 0) {
      EnableClicks();
      return;
    }
    // The companies as the dialog showed them: the broker's list may have been read again since.
    if (AIndex < FDialogClientSystems.size()) {
      FSelectedClientSystemId = FDialogClientSystems[AIndex].first;
      FEditClientSystem->setText(FDialogClientSystems[AIndex].second);
      FEditClientSystem->setCursorPosition(0);
    } else {
      FSelectedClientSystemId = -1;
      FEditClientSystem->clear();
    }
    StartProductsRetrieve(1, -1);
    ShowWait();
  } catch (...) {
    LogFailure("ViewListClientSystemDone");
  }
}

// ---------------------------------------------------------------------------------------------
// Adding.

void TViewProducts::ButtonProductAddClicked()
{
  try {
    if (!Broker()) return;
    TProduct product;
    product.SetClientSystemId(FSelectedClientSystemId);
    product.SetVisible(true);
    ::StartProductAdd(Broker(), FStatusProductAdd, &product);
    SetWaitState(1);
    DisableClicks();
    FButtonAdd->SetPicture(QImage());
    FIndicatorAdd->show();
  } catch (...) {
    LogFailure("ButtonProductAddClicked");
  }
}

void TViewProducts::ProductAddDone()
{
  TProductStatus* status = FStatusProductAdd.get();
  if (!IsDone(status)) return;
  SetWaitState(0);
  const bool isFailed = status->State() == TDataState::Failed;
  if (isFailed) {
    MakeError(FailureMask(status, ErrorAdd));
  } else {
    // The new row is the empty visible product of the chosen company, under the id the service gave.
    qint64 id = -1;
    {
      TDataLock lock(status);
      if (lock) id = status->Entity()->Id();
    }
    TProduct product;
    product.SetClientSystemId(FSelectedClientSystemId);
    product.SetId(id);
    product.SetVisible(true);
    FProducts->Add(&product);
    setUpdatesEnabled(false);
    GridRowsUpdate();
    setUpdatesEnabled(true);
  }
  HideWait();
  status->SetState(TDataState::Idle);
  EnableClicks();
  if (!isFailed) FocusLastRowTitle();
}

void TViewProducts::FocusLastRowTitle()
{
  const int row = FGrid->RowCount() - 1;
  if (!FGrid->IsDataRow(row)) return;
  const QModelIndex index = FGrid->model()->index(row - FGrid->FixedRows(), ColTitle);
  FGrid->setFocus();
  FGrid->setCurrentIndex(index);
  static_cast<QAbstractItemView*>(FGrid)->scrollTo(index);
  FGrid->edit(index);
  if (FEditor) FEditor->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Deleting.

void TViewProducts::ButtonDeleteClick(int ARow)
{
  try {
    FSelectedProductId = RowProductId(ARow);
    if (FSelectedProductId >= 0 && FIsClicksEnabled) ButtonCellClick(3);
  } catch (...) {
    LogFailure("ButtonDeleteClick");
  }
}

void TViewProducts::ButtonDeleteClicked()
{
  try {
    if (!Broker()) return;
    // The id was taken at the click; the tick keeps running while the question is open.
    const qint64 id = FSelectedProductId;
    if (AskDelete()(this, DeleteQuestion) != mrYes) return;
    FSelectedProductId = id;
    ::StartProductCheck(Broker(), FStatusProductCheck, id);
    SetWaitState(3);
    DisableClicks();
  } catch (...) {
    LogFailure("ButtonDeleteClicked");
  }
}

void TViewProducts::ProductCheckDone()
{
  TProductCheckStatus* status = FStatusProductCheck.get();
  if (!IsDone(status)) return;
  SetWaitState(0);
  if (status->State() == TDataState::Failed) {
    // A refused or failed check says nothing of the product's use.
    MakeError(FailureMask(status, ErrorDelete));
  } else if (status->Entity()->IsUsed()) {
    MakeError(ErrorInUse);
  } else {
    ::StartProductDelete(Broker(), FStatusProductDelete, FSelectedProductId);
    SetWaitState(4);
    DisableClicks();
  }
  status->SetState(TDataState::Idle);
}

void TViewProducts::ProductDeleteDone()
{
  TProductStatus* status = FStatusProductDelete.get();
  if (!IsDone(status)) return;
  SetWaitState(0);
  if (status->State() == TDataState::Failed) {
    MakeError(FailureMask(status, ErrorDelete));
  } else {
    const int index = FProducts->IndexOfById(FSelectedProductId);
    if (index >= 0) {
      FProducts->Delete(index);
      setUpdatesEnabled(false);
      GridRowsUpdate();
      setUpdatesEnabled(true);
    }
  }
  HideWait();
  status->SetState(TDataState::Idle);
  EnableClicks();
}
