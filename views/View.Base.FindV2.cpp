#include "views/View.Base.FindV2.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"
#include "models/Model.RemoteData.h"
#include "models/Model.Translate.h"

#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <cmath>

namespace ViewBaseFindV2 {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBaseFindV2>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Base.FindV2.DoInitialize] exception: "));
  }
  return true;
}();

constexpr int PageSizes[4] = {10, 25, 50, 100};
constexpr int RowHeight = 30;
constexpr int MarkColumnWidth = 30;
constexpr int CardHeight = 30;
constexpr int CardCloseSize = 16;
constexpr int CardLabelMargin = 5;

// A row of the container's column: the control with its own margins around it. A hidden control
// takes no room, margins included.
void AddRow(QVBoxLayout* AColumn, QWidget* AControl, const QMargins& AMargins, int AStretch = 0)
{
  auto* row = new QHBoxLayout();
  row->setContentsMargins(AMargins);
  row->setSpacing(0);
  row->addWidget(AControl);
  AColumn->addLayout(row, AStretch);
  TStyleBook::SetMargins(AControl, AMargins);
}

// Rounded, halved with the remainder dropped, doubled, plus 2: the even sizes of the card area.
int EvenPlusTwo(double AValue)
{
  return int(std::lround(AValue) / 2 * 2 + 2);
}

}  // namespace ViewBaseFindV2

TViewBaseFindV2::TViewBaseFindV2(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
{
  using namespace ViewBaseFindV2;
  resize(491, 570);
  TRectangle* container = Container();
  auto* column = new QVBoxLayout(container);
  column->setContentsMargins(0, 10, 0, 0);
  column->setSpacing(0);

  LabelSearchTitle = new QLabel(container);
  LabelSearchTitle->setObjectName(QStringLiteral("LabelSearchTitle"));
  LabelSearchTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  LabelSearchTitle->setWordWrap(true);
  AddRow(column, LabelSearchTitle, QMargins(10, 5, 10, 0));

  RectangleFilterContainer = new QWidget(container);
  RectangleFilterContainer->setObjectName(QStringLiteral("RectangleFilterContainer"));
  RectangleFilterContainer->setFixedHeight(41);
  RectangleFilterContainer->setCursor(Qt::PointingHandCursor);
  AddRow(column, RectangleFilterContainer, QMargins(10, 0, 10, 0));
  auto* filterRow = new QHBoxLayout(RectangleFilterContainer);
  filterRow->setContentsMargins(0, 0, 0, 0);
  filterRow->setSpacing(0);
  RectangleFilter = new TRectangle(RectangleFilterContainer);
  RectangleFilter->setObjectName(QStringLiteral("RectangleFilter"));
  RectangleFilter->SetFillKind(TRectangle::TFillKind::None);
  auto* filterBox = new QVBoxLayout();
  filterBox->setContentsMargins(0, 6, 0, 5);
  filterBox->addWidget(RectangleFilter);
  filterRow->addLayout(filterBox, 1);
  LayoutFilterRight = new QWidget(RectangleFilterContainer);
  LayoutFilterRight->setObjectName(QStringLiteral("LayoutFilterRight"));
  LayoutFilterRight->setFixedWidth(0);
  filterRow->addWidget(LayoutFilterRight);

  auto* editRow = new QHBoxLayout(RectangleFilter);
  editRow->setContentsMargins(0, 0, 0, 1);
  editRow->setSpacing(0);
  ImageFilter = new TImage(RectangleFilter);
  ImageFilter->setObjectName(QStringLiteral("ImageFilter"));
  ImageFilter->setFixedWidth(26);
  ImageFilter->setCursor(Qt::ArrowCursor);
  editRow->addWidget(ImageFilter);
  editRow->addSpacing(5);
  EditFilter = new QLineEdit(RectangleFilter);
  EditFilter->setObjectName(QStringLiteral("EditFilter"));
  TStyleBook::SetStyleLookup(EditFilter, QStringLiteral("transparentedit"));
  EditFilter->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  editRow->addWidget(EditFilter, 1);
  ButtonFilterClear = new QToolButton(RectangleFilter);
  ButtonFilterClear->setObjectName(QStringLiteral("ButtonFilterClear"));
  ButtonFilterClear->setFixedSize(28, 26);
  ButtonFilterClear->setFocusPolicy(Qt::NoFocus);
  ButtonFilterClear->setCursor(Qt::ArrowCursor);
  editRow->addWidget(ButtonFilterClear);
  connect(EditFilter, &QLineEdit::textChanged, this, [this] { EditFilterTyping(); });
  connect(ButtonFilterClear, &QToolButton::clicked, this, [this] { ButtonFilterClearClick(); });

  GridItems = new TTMSFMXGrid(container);
  GridItems->setObjectName(QStringLiteral("GridItems"));
  GridItems->SetFixedRows(0);
  GridItems->SetDefaultRowHeight(RowHeight);
  GridItems->setSelectionBehavior(QAbstractItemView::SelectRows);
  GridItems->setSelectionMode(QAbstractItemView::SingleSelection);
  GridItems->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  GridItems->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridItems->setFrameShape(QFrame::NoFrame);
  TStyleBook::SetStyleLookup(GridItems, QStringLiteral("TMSFMXGridstyle"));
  GridItems->OnCellClick = [this](int ACol, int ARow) { GridItemsCellClick(ACol, ARow); };
  GridItems->OnCellCheckBoxClick = [this](int ACol, int ARow) { GridItemsCellCheckBoxClick(ACol, ARow); };
  GridItems->OnCellRadioButtonClick = [this](int ACol, int ARow) { GridItemsCellRadioButtonClick(ACol, ARow); };
  GridItems->OnGetCellReadOnly = [](int, int, bool& AIsReadOnly) { AIsReadOnly = true; };
  GridItems->OnGetCellProperties = [this](int, int, TGridCellProperties& AProperties) {
    try {
      AProperties.ControlSize = QSize(18, 18);
      AProperties.IsEnabled = FIsClicksEnabled;
    } catch (...) {
      LogFailure(QStringLiteral("GridItemsGetCellProperties"));
    }
  };
  GridItems->OnGetCellLayout = [this](int ACol, int ARow, TGridCellLayout& ALayout, int) {
    const TGridColors& colors = GridItems->Colors();
    Qt::Edges sides = Qt::BottomEdge;
    if (ARow == 0) sides |= Qt::TopEdge;
    sides |= ACol == 0 ? Qt::LeftEdge : Qt::RightEdge;
    ALayout.Sides = sides;
    ALayout.TextAlign = (ACol == 0 ? Qt::AlignHCenter : Qt::AlignLeading) | Qt::AlignVCenter;
    ALayout.BorderColor = colors.Border;
    ALayout.FontColor = colors.Font;
  };
  AddRow(column, GridItems, QMargins(10, 0, 10, 10), 1);

  PanelDescription = new QFrame(container);
  PanelDescription->setObjectName(QStringLiteral("PanelDescription"));
  PanelDescription->setFixedHeight(120);
  auto* description = new QVBoxLayout(PanelDescription);
  description->setContentsMargins(5, 5, 5, 5);
  LabelDescription = new QLabel(PanelDescription);
  LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
  LabelDescription->setTextFormat(Qt::RichText);
  LabelDescription->setWordWrap(true);
  LabelDescription->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  LabelDescription->setFont(TStyleBook::MakeFont(PlatformFontName(QStringLiteral("Segoe UI")), 12));
  LabelDescription->setFocusPolicy(Qt::NoFocus);
  description->addWidget(LabelDescription);
  AddRow(column, PanelDescription, QMargins(10, 0, 10, 10));
  PanelDescription->hide();

  VertScrollBoxSelected = new QScrollArea(container);
  VertScrollBoxSelected->setObjectName(QStringLiteral("VertScrollBoxSelected"));
  VertScrollBoxSelected->setFrameShape(QFrame::NoFrame);
  VertScrollBoxSelected->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBoxSelected->setWidgetResizable(false);
  VertScrollBoxSelected->setFixedHeight(64);
  VertScrollBoxSelected->viewport()->setAutoFillBackground(false);
  LayoutSelected = new QWidget();
  LayoutSelected->setObjectName(QStringLiteral("LayoutSelected"));
  LayoutSelected->setAutoFillBackground(false);
  VertScrollBoxSelected->setWidget(LayoutSelected);
  VertScrollBoxSelected->installEventFilter(this);
  AddRow(column, VertScrollBoxSelected, QMargins(10, 0, 10, 10));
  VertScrollBoxSelected->hide();

  LayoutPages = new QWidget(container);
  LayoutPages->setObjectName(QStringLiteral("LayoutPages"));
  LayoutPages->setFixedHeight(30);
  AddRow(column, LayoutPages, QMargins(10, 0, 10, 10));
  ButtonItemsPerPage = new QPushButton(LayoutPages);
  ButtonItemsPerPage->setObjectName(QStringLiteral("ButtonItemsPerPage"));
  ButtonItemsPerPage->setGeometry(0, 0, 110, 30);
  ButtonItemsPerPage->setText(QStringLiteral("На стр. 25"));
  ButtonItemsPerPage->setAutoDefault(false);
  ButtonItemsPerPage->setFocusPolicy(Qt::NoFocus);
  TStyleBook::SetStyleLookup(ButtonItemsPerPage, QStringLiteral("buttonstyle"));
  connect(ButtonItemsPerPage, &QPushButton::clicked, this, [this] { ButtonItemsPerPageClick(); });
  const auto makePageButton = [this](const QString& AName, const QString& AStyle, const QString& AText, int ALeftMargin) {
    auto* button = new QToolButton(LayoutPages);
    button->setObjectName(AName);
    button->resize(30, 30);
    button->setText(AText);
    button->setFocusPolicy(Qt::NoFocus);
    TStyleBook::SetStyleLookup(button, AStyle);
    TStyleBook::SetMargins(button, QMargins(ALeftMargin, 0, 0, 0));
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonPageClick(button); });
    button->hide();
    return button;
  };
  ButtonPrevPage = makePageButton(QStringLiteral("ButtonPrevPage"), QStringLiteral("prevbuttonstyle"), QStringLiteral("<"), 10);
  for (int i = 0; i < PageButtonCount; ++i)
    ButtonPages[std::size_t(i)] = makePageButton(QStringLiteral("Button%1Page").arg(i), QStringLiteral("pagebuttonstyle"), QString(), 2);
  ButtonNextPage = makePageButton(QStringLiteral("ButtonNextPage"), QStringLiteral("nextbuttonstyle"), QStringLiteral(">"), 2);

  LayoutButtons = new QWidget(container);
  LayoutButtons->setObjectName(QStringLiteral("LayoutButtons"));
  LayoutButtons->setFixedHeight(30);
  AddRow(column, LayoutButtons, QMargins(10, 0, 10, 10));
  auto* buttons = new QHBoxLayout(LayoutButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(0);
  ButtonUnselect = new QPushButton(QStringLiteral("СНЯТЬ ВЫБОР"), LayoutButtons);
  ButtonUnselect->setObjectName(QStringLiteral("ButtonUnselect"));
  ButtonUnselect->setFixedSize(113, 30);
  ButtonOk = new QPushButton(QStringLiteral("OK"), LayoutButtons);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonCancel = new QPushButton(QStringLiteral("ОТМЕНА"), LayoutButtons);
  ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
  for (QPushButton* button : {ButtonOk, ButtonCancel}) button->setFixedSize(100, 30);
  for (QPushButton* button : {ButtonUnselect, ButtonOk, ButtonCancel}) {
    // No default button: Enter confirms nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    TStyleBook::SetStyleLookup(button, QStringLiteral("buttonstyle"));
  }
  buttons->addWidget(ButtonUnselect);
  buttons->addStretch(1);
  buttons->addWidget(ButtonOk);
  buttons->addSpacing(5);
  buttons->addWidget(ButtonCancel);
  connect(ButtonUnselect, &QPushButton::clicked, this, [this] { ButtonUnselectClick(); });
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { ButtonCancelClick(); });

  PopupMenuItemsPerPage = new QMenu(this);
  PopupMenuItemsPerPage->setObjectName(QStringLiteral("PopupMenuItemsPerPage"));
  for (int i = 0; i < 4; ++i) {
    QAction* item = PopupMenuItemsPerPage->addAction(QString());
    item->setObjectName(QStringLiteral("MenuItemItemsPerPage%1").arg(PageSizes[i]));
    item->setCheckable(true);
    MenuItemItemsPerPage[std::size_t(i)] = item;
    connect(item, &QAction::triggered, this, [this, item] { MenuItemItemsPerPageClick(item); });
  }

  TimerAutoFocus = new QTimer(this);
  TimerAutoFocus->setObjectName(QStringLiteral("TimerAutoFocus"));
  TimerAutoFocus->setInterval(AutoFocusMs);
  TimerAutoFocus->setSingleShot(true);
  connect(TimerAutoFocus, &QTimer::timeout, this, [this] { TimerAutoFocusTimer(); });
}

TViewBaseFindV2::~TViewBaseFindV2()
{
  // The cards go before the controls that hold them; the grid keeps no controls of its own.
  try {
    GridItems->RemoveCellControls();
    GridItems->SetRowCount(0);
    ClearSelectedItemCards();
  } catch (...) {
    LogFailure(QStringLiteral("FreeMembers"));
  }
}

QString TViewBaseFindV2::LogPlace(const QString& AMethod) const
{
  const QString classes = QString::fromLatin1(metaObject()->className());
  const QString name = classes == QLatin1String("TViewBaseFindV2") ? classes : classes + QStringLiteral("(TViewBaseFindV2)");
  return QStringLiteral("[") + name + QLatin1Char('.') + AMethod + QStringLiteral("] exception: ");
}

void TViewBaseFindV2::LogFailure(const QString& AMethod) const
{
  LogCurrentException(LogPlace(AMethod));
}

void TViewBaseFindV2::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  TTranslatesManager::Register(group, QStringLiteral("base_find_title"), QStringLiteral("ПОИСК"));
  TTranslatesManager::Register(group, QStringLiteral("base_find_error_list_retrieve"), QStringLiteral("Не удается загрузить список"));
  TTranslatesManager::Register(group, QStringLiteral("base_find_items_per_page"), QStringLiteral("На стр. #count"));
}

QString TViewBaseFindV2::ItemCode(qint64 AId, const QString& AKey)
{
  return AId >= 0 ? IdToText(AId) : AKey;
}

void TViewBaseFindV2::SetItemsPerPage(int AValue)
{
  FItemsPerPage = std::max(1, AValue);
}

// ---------------------------------------------------------------------------------------------
// The base's own answers

void TViewBaseFindV2::ClearList()
{
  LabelDescription->clear();
}

void TViewBaseFindV2::StartListRetrieve(int, int)
{
  SetLastStartDataRetrieve(0.0);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TViewBaseFindV2::InitializeView()
{
  using namespace ViewBaseFindV2;
  TViewBase::InitializeView();
  FSelectedPage = 1;
  SetItemsPerPage(50);
  FIsOk = false;
  FIsCancel = false;
  InitializeGrid();
  RectangleFilter->SetSides(Qt::BottomEdge);
  RectangleFilter->SetIsStroke(true);
  RectangleFilter->SetStrokeColor(RectangleEditHeaderFocusedTemplate()->StrokeColor());
  RectangleFilter->SetRadius(0, 0);
  ButtonFilterClear->hide();
  for (int i = 0; i < 4; ++i) {
    QAction* item = MenuItemItemsPerPage[std::size_t(i)];
    TStyleBook::SetTag(item, PageSizes[i]);
    item->setText(QString::number(PageSizes[i]));
  }
  ApplyButtonStyle(ButtonItemsPerPage, ButtonItemsPerPage->text(), false);
  UpdateButtonItemsPerPage();
  ApplyButtonStyle(ButtonUnselect, TLocaleManager::GetLocaleValue(QStringLiteral("17"), QStringLiteral("СНЯТЬ ВЫБОР")), false);
  ApplyButtonStyle(ButtonOk, TLocaleManager::GetLocaleValue(QStringLiteral("12"), QStringLiteral("OK")), false);
  ApplyButtonStyle(ButtonCancel, TLocaleManager::GetLocaleValue(QStringLiteral("13"), QStringLiteral("ОТМЕНА")), false);
  LayoutPages->hide();
  ApplyDefaultValues();
}

void TViewBaseFindV2::ApplyDefaultValues()
{
  ClearEditText(EditFilter);
  ButtonFilterClear->hide();
  ClearList();
  ClearGrid(true);
  const bool wasEnabled = LayoutSelected->updatesEnabled();
  LayoutSelected->setUpdatesEnabled(false);
  ClearSelectedItemCards();
  RealignSelectedItemCards();
  LayoutSelected->setUpdatesEnabled(wasEnabled);
}

void TViewBaseFindV2::ApplyScreenOptions()
{
  TViewBase::ApplyScreenOptions();
  try {
    Container()->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("area"))));
    const bool isDark = TStyleBook::IsDark(Theme());
    GridItems->BeginUpdate();
    TGridColors colors = GridItems->Colors();
    ApplyThemeGridColors(colors);
    // A chosen row keeps its text colour here; the rows alternate.
    colors.SelectedFont = colors.Font;
    colors.EvenRowFill = isDark ? QColor(0x3A, 0x40, 0x4E) : QColor(0xF8, 0xFA, 0xFC);
    GridItems->SetColors(colors);
    GridItems->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));
    GridItems->setStyleSheet(QStringLiteral("TGridView { background: %1; border: none; }").arg(colors.Background.name()));
    GridItems->EndUpdate();
    TStyleBook::Repolish(GridItems);
    // The search caption and the filter keep their own size over the screen's base font.
    LabelSearchTitle->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
    EditFilter->setFont(TStyleBook::MakeFont(BaseFontName(), 14));
    // The page buttons' looks live in the grid rules.
    const QString& sheet = GridStyleSheet(isDark);
    if (LayoutPages->styleSheet() != sheet) LayoutPages->setStyleSheet(sheet);
    const QString font = colors.Font.name();
    LabelSearchTitle->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    LabelDescription->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font));
    EditFilter->setStyleSheet(QStringLiteral("color: %1;").arg(font));
    ApplyCardColors();
    ImageFilter->SetBitmap(QImage(QStringLiteral(":/pictures/icons/filter_%1.png").arg(isDark ? QStringLiteral("white") : QStringLiteral("black"))));
    ApplyButtonCloseStyle(ButtonFilterClear, false);
    ButtonFilterClear->setCursor(Qt::ArrowCursor);
    UpdateButtonItemsPerPage();
    ButtonUnselect->setText(TLocaleManager::GetLocaleValue(QStringLiteral("17"), QStringLiteral("СНЯТЬ ВЫБОР")));
    ButtonOk->setText(TLocaleManager::GetLocaleValue(QStringLiteral("12"), QStringLiteral("OK")));
    ButtonCancel->setText(TLocaleManager::GetLocaleValue(QStringLiteral("13"), QStringLiteral("ОТМЕНА")));
  } catch (...) {
    LogFailure(QStringLiteral("ApplyScreenOptions"));
  }
}

void TViewBaseFindV2::ApplyCardColors()
{
  const bool isDark = TStyleBook::IsDark(Theme());
  const QColor fill = isDark ? QColor(0x41, 0x48, 0x58) : QColor(0xED, 0xF6, 0xF9);
  const QColor border = isDark ? QColor(0x5A, 0x62, 0x75) : QColor(0xCF, 0xE9, 0xF7);
  const QColor font = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_font")));
  // The box and its viewport show the screen's area behind the cards.
  VertScrollBoxSelected->setStyleSheet(
      QStringLiteral("QScrollArea { background: transparent; border: none; }"
                     "QWidget#qt_scrollarea_viewport, QWidget#LayoutSelected { background: transparent; }"
                     "QFrame[styleLookup=\"panelstyle\"] { background: %1; border: 1px solid %2; border-radius: 6px; }"
                     "QFrame[styleLookup=\"panelstyle\"] QLabel { color: %3; background: transparent; border: none; }")
          .arg(fill.name(), border.name(), font.name()));
}

void TViewBaseFindV2::BeforeSwitchToView()
{
  TViewBase::BeforeSwitchToView();
  ResetErrors();
  LabelSearchTitle->setText(RetrieveSearchTitle());
  LabelSearchTitle->setVisible(!LabelSearchTitle->text().isEmpty());
  LayoutPages->hide();
  PanelDescription->hide();
  VertScrollBoxSelected->hide();
  ClearList();
  ClearGrid(true);
  if (RetrieveIsMultiSelect()) {
    VertScrollBoxSelected->show();
    FillSelectedItemCards();
  } else if (RetrieveIsDescription()) {
    PanelDescription->show();
  }
  // The first search starts before the dialog is shown.
  StartListRetrieve(-1, -1);
}

void TViewBaseFindV2::AfterSwitchToView()
{
  TViewBase::AfterSwitchToView();
  TRemoteData* status = GetStatusListRetrieve();
  if (status && status->State() == TDataState::Waiting) {
    ShowWait();
    DisableClicks();
  } else {
    CheckListRetrieve();
    HideWait();
    EnableClicks();
  }
  TimerAutoFocus->start();
}

void TViewBaseFindV2::TimerAutoFocusTimer()
{
  TimerAutoFocus->stop();
  EditFilter->setText(QString());
  EditFilter->setFocus();
}

void TViewBaseFindV2::ResizeView()
{
  TViewBase::ResizeView();
  UpdateColumnWidths();
  if (RetrieveIsMultiSelect()) RealignSelectedItemCards();
  for (QPushButton* button : {ButtonUnselect, ButtonOk, ButtonCancel}) {
    button->ensurePolished();
    FitButtonWidth(button, 6, QStringLiteral("WW"));
  }
}

void TViewBaseFindV2::UpdateColumnWidths()
{
  using namespace ViewBaseFindV2;
  if (GridItems->ColumnCount() != 2) return;
  double rest = GridItems->width() - GridItems->ColumnWidths(0) - 5;
  // Room for the vertical scroll bar once the rows do not fit.
  if (GridItems->RowCount() * GridItems->DefaultRowHeight() > GridItems->height()) rest -= 20;
  GridItems->SetColumnWidths(1, std::max(0.0, rest));
}

void TViewBaseFindV2::DisableClicks()
{
  TViewBase::DisableClicks();
  FIsClicksEnabled = false;
  DisableEditClear(EditFilter, ButtonFilterClear);
  GridItems->SetCellControlsEnabled([](int, int) { return false; });
  if (RetrieveIsMultiSelect())
    for (const TSelectedItemCard& card : FSelectedItemCards) DisableButton(card.ButtonClose);
  DisableButton(ButtonItemsPerPage);
  for (QToolButton* button : {ButtonPrevPage, ButtonNextPage}) DisableSpeedButton(button);
  for (QToolButton* button : ButtonPages) DisableSpeedButton(button);
  UpdateButtons(false);
}

void TViewBaseFindV2::EnableClicks()
{
  TViewBase::EnableClicks();
  FIsClicksEnabled = true;
  EnableEditClear(EditFilter, ButtonFilterClear);
  ButtonFilterClear->setCursor(Qt::ArrowCursor);
  GridItems->SetCellControlsEnabled([](int, int) { return true; });
  if (RetrieveIsMultiSelect())
    for (const TSelectedItemCard& card : FSelectedItemCards) EnableButton(card.ButtonClose);
  EnableButton(ButtonItemsPerPage);
  // The bar decides the ends; the active page and the gaps stay out of reach of the mouse.
  UpdatePages();
  for (QToolButton* button : ButtonPages)
    if (TStyleBook::StyleLookup(button) != QLatin1String("nonebuttonstyle")) button->setEnabled(true);
  UpdateButtons(true);
}

QString TViewBaseFindV2::ErrorMessage(const QString& AErrorCodes)
{
  QString detail;
  if (TryGetErrorCode(AErrorCodes, QStringLiteral("#list_retrieve"), detail))
    return MakeErrorMessage(Translate(QStringLiteral("base_find_error_list_retrieve")), detail);
  if (ContainsText(AErrorCodes, QStringLiteral("#server")) || ContainsText(AErrorCodes, QStringLiteral("#connection")))
    return TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  return QString();
}

void TViewBaseFindV2::MakeError(const QString& AErrorCodes)
{
  TViewBase::MakeError(AErrorCodes);
  try {
    const QString message = ErrorMessage(AErrorCodes);
    if (!message.isEmpty()) StartPopupMessage(message, QString::fromLatin1(metaObject()->className()), TPopupMessageType::Error);
  } catch (...) {
    LogFailure(QStringLiteral("MakeError"));
  }
  HideWait();
  EnableClicks();
}

QJsonObject TViewBaseFindV2::GetJsonConfig()
{
  QJsonObject result = TViewBase::GetJsonConfig();
  try {
    result.insert(QStringLiteral("config_is_default"), false);
    result.insert(QStringLiteral("items_per_page"), FItemsPerPage);
  } catch (...) {
    LogFailure(QStringLiteral("GetJsonConfig"));
  }
  return result;
}

void TViewBaseFindV2::SetJsonConfig(const QJsonObject* AValue)
{
  int itemsPerPage = FItemsPerPage;
  TViewBase::SetJsonConfig(AValue);
  try {
    if (AValue && !SafeJsonBoolean(AValue->value(QStringLiteral("config_is_default")), true))
      itemsPerPage = SafeJsonInteger(AValue->value(QStringLiteral("items_per_page")), itemsPerPage);
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(LogPlace(QStringLiteral("SetJsonConfig")) + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  SetItemsPerPage(itemsPerPage);
  UpdateButtonItemsPerPage();
}

// ---------------------------------------------------------------------------------------------
// Searching

void TViewBaseFindV2::EditFilterTyping()
{
  FSelectedPage = 1;
  SetLastStartDataRetrieve(TDateTime::Now());
  ButtonFilterClear->setVisible(!EditFilter->text().isEmpty());
}

void TViewBaseFindV2::ButtonFilterClearClick()
{
  EditFilter->clear();
  EditFilter->setFocus();
}

void TViewBaseFindV2::ScreenTasks(bool& AIsOk, bool& AIsCancel)
{
  AIsOk = FIsOk;
  AIsCancel = FIsCancel;
  if (!Broker() || GetWaitState() != 0) return;
  try {
    const double last = LastStartDataRetrieve().Value();
    if (std::floor(last) < 1) {
      CheckListRetrieve();
      return;
    }
    // Whole milliseconds, so that exactly one second is not yet more than one.
    const auto ms = [](double ADays) { return std::llround(ADays * 86400000.0); };
    if (ms(TDateTime::Now().Value()) - ms(last) > SearchDelayMs) StartListRetrieve(-1, -1);
  } catch (...) {
    LogFailure(QStringLiteral("ScreenTasks"));
  }
}

void TViewBaseFindV2::CheckListRetrieve()
{
  TRemoteData* status = GetStatusListRetrieve();
  if (!status) return;
  const TDataState state = status->State();
  if (state != TDataState::Success && state != TDataState::Failed) return;
  {
    TDataLock lock(status);
    if (!lock) return;  // tried again at the next tick
    // The status goes back to Idle on every way out.
    struct TIdleOnExit
    {
      TRemoteData* Status;
      ~TIdleOnExit() { Status->SetState(TDataState::Idle); }
    } idleOnExit{status};
    if (status->State() == TDataState::Failed) {
      if (status->RemoteState() == TRemoteDataState::Success)
        MakeError(QStringLiteral("#list_retrieve[") + status->RemoteError() + QLatin1Char(']'));
      else
        MakeError(QStringLiteral("#connection"));
      ClearGrid(true);
      FSelectedPage = 1;
      LayoutPages->hide();
      UpdatePages();
    } else {
      ApplyListRetrieve();
      FillGrid(true);
      VertScrollBoxSelected->hide();
      LayoutPages->show();
      UpdatePages();
      if (RetrieveIsMultiSelect()) VertScrollBoxSelected->show();
    }
  }
  ApplyWaitState();
}

// ---------------------------------------------------------------------------------------------
// Paging

void TViewBaseFindV2::ApplyPageActiveButtonStyle(QToolButton* AButton, int APage)
{
  TStyleBook::SetStyleLookup(AButton, QStringLiteral("pageactivebuttonstyle"));
  AButton->setText(QString::number(APage));
  AButton->setEnabled(true);
  AButton->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  AButton->setCursor(Qt::ArrowCursor);
}

void TViewBaseFindV2::ApplyPageButtonStyle(QToolButton* AButton, int APage)
{
  TStyleBook::SetStyleLookup(AButton, QStringLiteral("pagebuttonstyle"));
  AButton->setText(QString::number(APage));
  AButton->setEnabled(true);
  AButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  AButton->setCursor(Qt::PointingHandCursor);
}

void TViewBaseFindV2::ApplyPageNoneButtonStyle(QToolButton* AButton)
{
  TStyleBook::SetStyleLookup(AButton, QStringLiteral("nonebuttonstyle"));
  // A gap between page numbers reads as an ellipsis.
  AButton->setText(QStringLiteral("…"));
  AButton->setEnabled(false);
  AButton->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  AButton->setCursor(Qt::ArrowCursor);
}

void TViewBaseFindV2::UpdatePages()
{
  const bool wasEnabled = LayoutPages->updatesEnabled();
  LayoutPages->setUpdatesEnabled(false);
  const int total = RetrieveTotalPages();
  const int current = RetrieveCurrentPage();
  ButtonPrevPage->hide();
  for (QToolButton* button : ButtonPages) button->hide();
  ButtonNextPage->hide();
  int x = ButtonItemsPerPage->width() + TStyleBook::Margins(ButtonItemsPerPage).right();
  const auto place = [&x](QToolButton* AButton) {
    const QMargins margins = TStyleBook::Margins(AButton);
    AButton->move(x + margins.left(), 0);
    AButton->show();
    x += margins.left() + AButton->width() + margins.right();
  };
  if (total > 0) {
    if (current > 1) {
      TStyleBook::SetTag(ButtonPrevPage, current - 1);
      EnableSpeedButton(ButtonPrevPage);
    } else {
      TStyleBook::SetTag(ButtonPrevPage, 0);
      DisableSpeedButton(ButtonPrevPage);
    }
    place(ButtonPrevPage);
    // The pages shown, 0 for a gap.
    QList<int> pages;
    if (total <= PageButtonCount) {
      for (int p = 1; p <= total; ++p) pages << p;
    } else if (current < 6) {
      pages << 1 << 2 << 3 << 4 << 5 << 0 << total;
    } else if (current > total - 5) {
      pages << 1 << 0 << total - 4 << total - 3 << total - 2 << total - 1 << total;
    } else {
      pages << 1 << 0 << current - 1 << current << current + 1 << 0 << total;
    }
    for (int i = 0; i < pages.size(); ++i) {
      QToolButton* button = ButtonPages[std::size_t(i)];
      const int page = pages.at(i);
      if (page > 0) {
        if (page == current)
          ApplyPageActiveButtonStyle(button, page);
        else
          ApplyPageButtonStyle(button, page);
        TStyleBook::SetTag(button, page);
        FitPageButtonWidth(button, 1, QStringLiteral("WW"));
      } else {
        ApplyPageNoneButtonStyle(button);
        TStyleBook::SetTag(button, 0);
        button->resize(button->height(), button->height());
      }
      place(button);
    }
    if (current < total) {
      TStyleBook::SetTag(ButtonNextPage, current + 1);
      EnableSpeedButton(ButtonNextPage);
    } else {
      TStyleBook::SetTag(ButtonNextPage, 0);
      DisableSpeedButton(ButtonNextPage);
    }
    place(ButtonNextPage);
  }
  LayoutPages->setUpdatesEnabled(wasEnabled);
}

void TViewBaseFindV2::ButtonPageClick(QObject* ASender)
{
  try {
    const int page = TStyleBook::Tag(ASender);
    // Gaps and disabled ends carry no page.
    if (page < 1) return;
    FSelectedPage = page;
    StartListRetrieve(-1, -1);
  } catch (...) {
    LogFailure(QStringLiteral("ButtonPageClick"));
  }
}

void TViewBaseFindV2::ButtonItemsPerPageClick()
{
  PopupMenuItemsPerPage->popup(QCursor::pos());
}

void TViewBaseFindV2::MenuItemItemsPerPageClick(QAction* AItem)
{
  try {
    if (!AItem) return;
    SetItemsPerPage(TStyleBook::Tag(AItem));
    for (QAction* item : MenuItemItemsPerPage) item->setChecked(TStyleBook::Tag(item) == FItemsPerPage);
    FSelectedPage = 1;
    UpdateButtonItemsPerPage();
    StartListRetrieve(-1, -1);
  } catch (...) {
    LogFailure(QStringLiteral("MenuItemItemsPerPageClick"));
  }
}

void TViewBaseFindV2::UpdateButtonItemsPerPage()
{
  ButtonItemsPerPage->setText(Translate(QStringLiteral("base_find_items_per_page")).replace(QStringLiteral("#count"), QString::number(FItemsPerPage)));
  FitButtonWidth(ButtonItemsPerPage, 8, QStringLiteral("WW"));
}

// ---------------------------------------------------------------------------------------------
// The grid

void TViewBaseFindV2::InitializeGrid()
{
  using namespace ViewBaseFindV2;
  GridItems->SetColumnCount(2);
  GridItems->SetFrozenColumns(0);
  GridItems->SetRowCount(0);
  GridItems->SetColumnWidths(0, MarkColumnWidth);
  GridItems->SetColumnWidths(1, std::max(0, GridItems->width() - MarkColumnWidth - 5));
  GridItems->SetColumnAlignment(0, Qt::AlignHCenter | Qt::AlignVCenter);
}

void TViewBaseFindV2::ClearGrid(bool AIsUpdate)
{
  if (AIsUpdate) GridItems->BeginUpdate();
  GridItems->RemoveCellControls();
  GridItems->SetRowCount(GridItems->FixedRows());
  if (AIsUpdate) GridItems->EndUpdate();
}

bool TViewBaseFindV2::IsRowItemSelected(int AIndex)
{
  const qint64 id = RetrieveItemId(AIndex);
  return id < 0 ? IsItemKeySelected(RetrieveItemKey(AIndex)) : IsItemSelected(id);
}

void TViewBaseFindV2::FillGrid(bool AIsUpdate)
{
  if (AIsUpdate) GridItems->BeginUpdate();
  GridItems->RemoveCellControls();
  const int count = std::max(0, RetrieveItemsCount());
  const bool isMulti = RetrieveIsMultiSelect();
  GridItems->SetRowCount(GridItems->FixedRows() + count);
  for (int i = 0; i < count; ++i) {
    const int row = GridItems->FixedRows() + i;
    const bool isChosen = IsRowItemSelected(i);
    if (isMulti)
      GridItems->AddCheckBox(0, row, isChosen);
    else
      GridItems->AddRadioButton(0, row, isChosen);
    GridItems->SetCells(1, row, RetrieveItemTitle(i));
  }
  if (count > 0) GridItems->SelectCell(0, GridItems->FixedRows());
  if (AIsUpdate) GridItems->EndUpdate();
  ResizeView();
}

bool TViewBaseFindV2::IsMarkCell(int ACol, int ARow, bool AIsCheckBox)
{
  const int index = ARow - GridItems->FixedRows();
  if (ACol != 0 || index < 0 || index >= RetrieveItemsCount()) return false;
  return AIsCheckBox ? GridItems->IsCheckBox(0, ARow) : GridItems->IsRadioButton(0, ARow);
}

void TViewBaseFindV2::GridItemsCellRadioButtonClick(int ACol, int ARow)
{
  try {
    if (!IsMarkCell(ACol, ARow, false) || !GridItems->Checked(0, ARow)) return;
    const int index = ARow - GridItems->FixedRows();
    const qint64 id = RetrieveItemId(index);
    ClearSelectedItems();
    if (id >= 0)
      AddItemToSelected(id);
    else
      AddItemToSelected(RetrieveItemKey(index));
    UpdateButtons(true);
    StartDeferredRepaint();
  } catch (...) {
    LogFailure(QStringLiteral("GridItemsCellRadioButtonClick"));
  }
}

void TViewBaseFindV2::GridItemsCellCheckBoxClick(int ACol, int ARow)
{
  try {
    if (!IsMarkCell(ACol, ARow, true)) return;
    const int index = ARow - GridItems->FixedRows();
    const qint64 id = RetrieveItemId(index);
    const QString key = id < 0 ? RetrieveItemKey(index) : QString();
    const QString code = ItemCode(id, key);
    const bool isChecked = GridItems->Checked(0, ARow);
    const bool isChosen = IsRowItemSelected(index);
    bool isChanged = false;
    if (isChecked && !isChosen) {
      // A card only for an entity that did enter the chosen list.
      if ((id >= 0 ? AddItemToSelected(id) : AddItemToSelected(key)) == 0) AddSelectedItemCard(code, RetrieveItemTitle(index), true);
      isChanged = true;
    } else if (!isChecked && isChosen) {
      if (id >= 0)
        DeleteItemFromSelected(id);
      else
        DeleteItemFromSelected(key);
      DeleteSelectedItemCard(code, true);
      isChanged = true;
    }
    if (!isChanged) return;
    UpdateButtons(true);
    StartDeferredRepaint();
  } catch (...) {
    LogFailure(QStringLiteral("GridItemsCellCheckBoxClick"));
  }
}

void TViewBaseFindV2::GridItemsCellClick(int ACol, int ARow)
{
  try {
    if (ACol != 1 || !FIsClicksEnabled) return;
    if (IsMarkCell(0, ARow, true)) {
      GridItems->SetChecked(0, ARow, !GridItems->Checked(0, ARow));
      GridItemsCellCheckBoxClick(0, ARow);
    } else if (IsMarkCell(0, ARow, false)) {
      GridItems->SetChecked(0, ARow, true);
      GridItemsCellRadioButtonClick(0, ARow);
    }
  } catch (...) {
    LogFailure(QStringLiteral("GridItemsCellClick"));
  }
}

void TViewBaseFindV2::StartDeferredRepaint()
{
  StartDeferred(DeferredStepMs, [this] { VertScrollBoxSelected->viewport()->update(); });
}

// ---------------------------------------------------------------------------------------------
// Cards

void TViewBaseFindV2::ButtonSelectedItemCardCloseClick(QObject* ASender)
{
  try {
    if (!qobject_cast<QToolButton*>(ASender)) return;
    const QString code = TStyleBook::TagString(ASender);
    if (code.isEmpty()) return;
    const qint64 id = TextToInt64(code);
    if (!(id >= 0 && IsItemSelected(id)) && !IsItemKeySelected(code)) return;
    // The entity's row on the page loses its mark at once.
    const int count = RetrieveItemsCount();
    for (int i = 0; i < count; ++i) {
      const qint64 rowId = RetrieveItemId(i);
      const bool isMatch = rowId >= 0 ? rowId == id : RetrieveItemKey(i).compare(code, Qt::CaseInsensitive) == 0;
      if (!isMatch) continue;
      const int row = GridItems->FixedRows() + i;
      if (GridItems->IsCheckBox(0, row)) GridItems->SetChecked(0, row, false);
      break;
    }
    // The card (and its button, still in its click) goes after this handler returned.
    StartDeferred(DeferredStepMs, [this, code] { RemoveSelectedItem(code); });
  } catch (...) {
    LogFailure(QStringLiteral("ButtonSelectedItemCardCloseClick"));
  }
}

void TViewBaseFindV2::RemoveSelectedItem(const QString& ACode)
{
  try {
    const qint64 id = TextToInt64(ACode);
    // A key that reads as a number is still a key in a dialog over string keys.
    if (id >= 0 && IsItemSelected(id))
      DeleteItemFromSelected(id);
    else
      DeleteItemFromSelected(ACode);
    DeleteSelectedItemCard(ACode, true);
    UpdateButtons(true);
  } catch (...) {
    LogFailure(QStringLiteral("ButtonSelectedItemCardCloseClick"));
  }
}

void TViewBaseFindV2::AddSelectedItemCard(const QString& ACode, const QString& ATitle, bool AIsRealign)
{
  using namespace ViewBaseFindV2;
  TSelectedItemCard card;
  try {
    const int number = FSelectedItemCards.isEmpty() ? 1 : TStyleBook::Tag(FSelectedItemCards.last().PanelCard) + 1;
    card.PanelCard = new QFrame(LayoutSelected);
    card.PanelCard->setObjectName(QStringLiteral("PanelCard%1").arg(number));
    TStyleBook::SetTag(card.PanelCard, number);
    TStyleBook::SetStyleLookup(card.PanelCard, QStringLiteral("panelstyle"));
    card.PanelCard->resize(card.PanelCard->width(), CardHeight);

    card.LayoutButtonClose = new QWidget(card.PanelCard);
    card.LayoutButtonClose->setObjectName(QStringLiteral("LayoutButtonClose"));
    card.ButtonClose = new QToolButton(card.LayoutButtonClose);
    card.ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    TStyleBook::SetTagString(card.ButtonClose, ACode);
    ApplyButtonCloseStyle(card.ButtonClose, !FIsClicksEnabled);
    card.ButtonClose->setFocusPolicy(Qt::NoFocus);
    QToolButton* button = card.ButtonClose;
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonSelectedItemCardCloseClick(button); });

    card.LabelTitle = new QLabel(card.PanelCard);
    card.LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    // Titles come from the service: never read as markup.
    card.LabelTitle->setTextFormat(Qt::PlainText);
    card.LabelTitle->setText(ATitle);
    card.LabelTitle->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    card.LabelTitle->setWordWrap(false);
    card.LabelTitle->setFont(TStyleBook::MakeFont(BaseFontName(), BaseFontSize()));

    const TTextSettings settings = TTextSettings::FromLabel(card.LabelTitle);
    // Measured as the label shows it: as plain text, markup included.
    const QString measured = ATitle + QLatin1Char('W');
    const double textWidth = std::max(RetrieveTextWidth(measured, &settings, 0), double(card.LabelTitle->fontMetrics().horizontalAdvance(measured)));
    const double w = CardLabelMargin + textWidth + CardHeight;
    card.Title = ATitle;
    card.NaturalWidth = EvenPlusTwo(w);
    card.ButtonClose->setGeometry((CardHeight - CardCloseSize) / 2, (CardHeight - CardCloseSize) / 2, CardCloseSize, CardCloseSize);
    FitCard(card, card.NaturalWidth);
    card.PanelCard->show();
    FSelectedItemCards.append(card);
  } catch (...) {
    FreeCard(card);
    LogFailure(QStringLiteral("AddSelectedItemCard"));
  }
  if (AIsRealign) RealignSelectedItemCards();
}

void TViewBaseFindV2::FitCard(TSelectedItemCard& ACard, int AMaxWidth)
{
  using namespace ViewBaseFindV2;
  // Card widths stay even, as EvenPlusTwo makes them.
  const int width = std::max(std::min(ACard.NaturalWidth, AMaxWidth & ~1), CardLabelMargin + CardHeight);
  ACard.PanelCard->resize(width, CardHeight);
  ACard.LayoutButtonClose->setGeometry(width - CardHeight, 0, CardHeight, CardHeight);
  const int labelWidth = std::max(0, width - CardLabelMargin - CardHeight);
  ACard.LabelTitle->setGeometry(CardLabelMargin, 0, labelWidth, CardHeight);
  const bool isCut = width < ACard.NaturalWidth;
  ACard.LabelTitle->setText(isCut ? ACard.LabelTitle->fontMetrics().elidedText(ACard.Title, Qt::ElideRight, labelWidth) : ACard.Title);
  ACard.LabelTitle->setToolTip(isCut ? ACard.Title : QString());
}

void TViewBaseFindV2::FreeCard(TSelectedItemCard& ACard)
{
  delete ACard.LabelTitle;
  delete ACard.ButtonClose;
  delete ACard.LayoutButtonClose;
  delete ACard.PanelCard;
  ACard = TSelectedItemCard();
}

void TViewBaseFindV2::DeleteSelectedItemCard(const QString& ACode, bool AIsRealign)
{
  for (int i = 0; i < FSelectedItemCards.size(); ++i) {
    TSelectedItemCard& card = FSelectedItemCards[i];
    if (!card.ButtonClose || TStyleBook::TagString(card.ButtonClose).compare(ACode, Qt::CaseInsensitive) != 0) continue;
    TSelectedItemCard taken = card;
    FSelectedItemCards.removeAt(i);
    FreeCard(taken);
    break;
  }
  if (!RetrieveIsMultiSelect()) return;
  if (AIsRealign) RealignSelectedItemCards();
  StartDeferredRepaint();
}

void TViewBaseFindV2::ClearSelectedItemCards()
{
  while (!FSelectedItemCards.isEmpty()) {
    TSelectedItemCard card = FSelectedItemCards.takeLast();
    FreeCard(card);
  }
}

void TViewBaseFindV2::FillSelectedItemCards()
{
  const bool wasEnabled = LayoutSelected->updatesEnabled();
  LayoutSelected->setUpdatesEnabled(false);
  ClearSelectedItemCards();
  const int count = RetrieveSelectedItemsCount();
  for (int i = 0; i < count; ++i) {
    const qint64 id = RetrieveSelectedItemId(i);
    AddSelectedItemCard(ItemCode(id, id < 0 ? RetrieveSelectedItemKey(i) : QString()), RetrieveSelectedItemTitle(i), false);
  }
  RealignSelectedItemCards();
  LayoutSelected->setUpdatesEnabled(wasEnabled);
}

bool TViewBaseFindV2::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  if (AWatched == VertScrollBoxSelected && AEvent->type() == QEvent::Resize) {
    try {
      const auto* resize = static_cast<const QResizeEvent*>(AEvent);
      if (resize->size().width() != resize->oldSize().width() && RetrieveIsMultiSelect()) RealignSelectedItemCards();
    } catch (...) {
      LogFailure(QStringLiteral("eventFilter"));
    }
  }
  return TViewBase::eventFilter(AWatched, AEvent);
}

void TViewBaseFindV2::RealignSelectedItemCards()
{
  using namespace ViewBaseFindV2;
  // The cards wrap at the visible width of the box.
  const int width = std::max(0, VertScrollBoxSelected->width() - VertScrollBoxSelected->verticalScrollBar()->sizeHint().width());
  LayoutSelected->resize(width, LayoutSelected->height());
  // A card never reaches past the box: its title is elided instead.
  const QMargins inner = LayoutSelected->contentsMargins();
  for (TSelectedItemCard& card : FSelectedItemCards) {
    const QMargins outer = TStyleBook::Margins(card.PanelCard);
    FitCard(card, width - inner.left() - inner.right() - outer.left() - outer.right());
  }
  const int h = EvenPlusTwo(RealignChildControls(LayoutSelected, 4, 6));
  LayoutSelected->resize(width, h);
  const QMargins padding = VertScrollBoxSelected->contentsMargins();
  VertScrollBoxSelected->setFixedHeight(std::clamp(h, 2, SelectedMaxHeight) + padding.top() + padding.bottom());
}

// ---------------------------------------------------------------------------------------------
// Buttons

void TViewBaseFindV2::ButtonUnselectClick()
{
  try {
    ClearSelectedItems();
    for (int row = GridItems->FixedRows(); row < GridItems->RowCount(); ++row)
      if (GridItems->IsCheckBox(0, row) || GridItems->IsRadioButton(0, row)) GridItems->SetChecked(0, row, false);
    if (RetrieveIsMultiSelect()) {
      const bool wasEnabled = LayoutSelected->updatesEnabled();
      LayoutSelected->setUpdatesEnabled(false);
      ClearSelectedItemCards();
      RealignSelectedItemCards();
      LayoutSelected->setUpdatesEnabled(wasEnabled);
    }
    UpdateButtons(true);
  } catch (...) {
    LogFailure(QStringLiteral("ButtonUnselectClick"));
  }
}

void TViewBaseFindV2::ButtonOkClick()
{
  FIsOk = RetrieveIsUnselect() || RetrieveSelectedItemsCount() > 0;
}

void TViewBaseFindV2::ButtonCancelClick()
{
  FIsCancel = true;
}

void TViewBaseFindV2::UpdateButtons(bool AIsEnabled)
{
  if (!AIsEnabled) {
    for (QPushButton* button : {ButtonUnselect, ButtonOk, ButtonCancel}) DisableButton(button);
    return;
  }
  const int count = RetrieveSelectedItemsCount();
  if (count >= 1)
    EnableButton(ButtonUnselect);
  else
    DisableButton(ButtonUnselect);
  if (RetrieveIsUnselect() || count > 0)
    EnableButton(ButtonOk);
  else
    DisableButton(ButtonOk);
  EnableButton(ButtonCancel);
}
