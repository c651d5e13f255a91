#include "views/View.Base.Widgets.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "forms/Form.Base.Select.h"
#include "models/Model.Translate.h"
#include "views/View.MainWindow.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUuid>
#include <utility>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QActionGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ViewBaseWidgets {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TViewBaseWidgets>());
  } catch (...) {
    LogCurrentException(QStringLiteral("[View.Base.Widgets.DoInitialize] exception: "));
  }
  return true;
}();

// The scroll box's padding: the right side keeps room for the scroll bar.
constexpr int ScrollPaddingLeft = 0;
constexpr int ScrollPaddingTop = 0;
constexpr int ScrollPaddingRight = 20;
constexpr int ScrollPaddingBottom = 0;

// The key property of a frame's right-anchored child: its distance from the frame's right edge.
constexpr const char* AnchorRightProperty = "erpAnchorRight";

struct TLook
{
  const char* Accent;
  const char* Bar;
  const char* BarBorder;
  const char* Handle;
};
const TLook LightLook{"#279CD9", "#FFFFFF", "#DDE3EB", "#B7C3D3"};
const TLook DarkLook{"#5294E2", "#383B4A", "#4A5064", "#5A6172"};

// Repaints of a control paused for a batch of changes: one repaint at the end. Only a pause this
// object started is lifted, so a control inside a paused parent is never left paused for good.
class TUpdatesPause
{
 public:
  explicit TUpdatesPause(QWidget* AControl) : FControl(AControl), FWasPaused(AControl->testAttribute(Qt::WA_ForceUpdatesDisabled))
  {
    FControl->setUpdatesEnabled(false);
  }
  ~TUpdatesPause()
  {
    if (!FWasPaused) FControl->setUpdatesEnabled(true);
  }
  TUpdatesPause(const TUpdatesPause&) = delete;
  TUpdatesPause& operator=(const TUpdatesPause&) = delete;

 private:
  QWidget* FControl;
  bool FWasPaused;
};

} // namespace ViewBaseWidgets

// ---------------------------------------------------------------------------------------------
// The selection frame.

TWidgetSelection::TWidgetSelection(QWidget* AParent) : QWidget(AParent)
{
  setMouseTracking(true);
  setContentsMargins(TViewBaseWidgets::FramePadding, TViewBaseWidgets::FramePadding, TViewBaseWidgets::FramePadding,
                     TViewBaseWidgets::FramePadding);
}

void TWidgetSelection::SetGripSize(int AValue)
{
  FGripSize = std::max(0, AValue);
  update();
}

void TWidgetSelection::SetHideSelection(bool AValue)
{
  if (FIsHideSelection == AValue) return;
  FIsHideSelection = AValue;
  update();
}

void TWidgetSelection::SetHitTest(bool AValue)
{
  FHitTest = AValue;
  if (!AValue) {
    FTrack = TTrack::None;
    setCursor(Qt::ArrowCursor);
  }
}

void TWidgetSelection::SetContent(QWidget* AContent)
{
  FContent = AContent;
  if (AContent) AContent->setGeometry(contentsRect());
}

TWidgetSelection::TTrack TWidgetSelection::TrackAt(const QPoint& APos) const
{
  const int g = FGripSize;
  const int w = width();
  const int h = height();
  const bool left = APos.x() < g + 1;
  const bool right = APos.x() > w - g - 1;
  const bool top = APos.y() < g + 1;
  const bool bottom = APos.y() > h - g - 1;
  if (left && top) return TTrack::TopLeft;
  if (right && bottom) return TTrack::BottomRight;
  if (right && top) return TTrack::TopRight;
  if (left && bottom) return TTrack::BottomLeft;
  return TTrack::Move;
}

Qt::CursorShape TWidgetSelection::CursorAt(const QPoint& APos) const
{
  if (!FHitTest) return Qt::ArrowCursor;
  const int g = FGripSize;
  const int w = width();
  const int h = height();
  const int x = APos.x();
  const int y = APos.y();
  if ((x < g + 1 && y < g + 1) || (x > w - g - 1 && y > h - g - 1)) return Qt::SizeFDiagCursor;
  if ((x > w - g - 1 && y < g + 1) || (x < g + 1 && y > h - g - 1)) return Qt::SizeBDiagCursor;
  if (x < g + 1 || x > w - g - 1 || y < g + 1 || y > h - g - 1) return Qt::SizeAllCursor;
  return Qt::ArrowCursor;
}

void TWidgetSelection::paintEvent(QPaintEvent*)
{
  if (FIsHideSelection) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QColor accent = palette().color(QPalette::Highlight);
  QPen pen(accent, 1.5, Qt::DashLine);
  painter.setPen(pen);
  painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 18));
  const QRectF outline = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.drawRoundedRect(outline, 8, 8);
  // Round grips on the four corners: they resize.
  painter.setPen(QPen(Qt::white, 1.5));
  painter.setBrush(accent);
  const double r = FGripSize / 2.0 + 1.0;
  for (const QPointF& corner : {outline.topLeft(), outline.topRight(), outline.bottomLeft(), outline.bottomRight()})
    painter.drawEllipse(corner, r, r);
}

void TWidgetSelection::resizeEvent(QResizeEvent* AEvent)
{
  QWidget::resizeEvent(AEvent);
  if (FContent) FContent->setGeometry(contentsRect());
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant right = child->property(ViewBaseWidgets::AnchorRightProperty);
    if (right.isValid()) child->move(width() - right.toInt() - child->width(), child->y());
  }
}

void TWidgetSelection::mousePressEvent(QMouseEvent* AEvent)
{
  emit mouseDown(AEvent->button());
  if (!FHitTest || AEvent->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(AEvent);
    return;
  }
  FTrack = TrackAt(AEvent->position().toPoint());
  FPressGlobal = AEvent->globalPosition().toPoint();
  FPressGeometry = geometry();
  FIsMoved = false;
  AEvent->accept();
}

void TWidgetSelection::mouseMoveEvent(QMouseEvent* AEvent)
{
  emit mouseMoved(AEvent->position().toPoint());
  if (!FHitTest || FTrack == TTrack::None) {
    QWidget::mouseMoveEvent(AEvent);
    return;
  }
  const QPoint d = AEvent->globalPosition().toPoint() - FPressGlobal;
  QRect r = FPressGeometry;
  switch (FTrack) {
    case TTrack::Move: r.moveTo(std::max(0, r.left() + d.x()), std::max(0, r.top() + d.y())); break;
    case TTrack::TopLeft:
      r.setLeft(std::clamp(r.left() + d.x(), 0, r.right() - FMinSize + 1));
      r.setTop(std::clamp(r.top() + d.y(), 0, r.bottom() - FMinSize + 1));
      break;
    case TTrack::TopRight:
      r.setRight(std::max(r.right() + d.x(), r.left() + FMinSize - 1));
      r.setTop(std::clamp(r.top() + d.y(), 0, r.bottom() - FMinSize + 1));
      break;
    case TTrack::BottomLeft:
      r.setLeft(std::clamp(r.left() + d.x(), 0, r.right() - FMinSize + 1));
      r.setBottom(std::max(r.bottom() + d.y(), r.top() + FMinSize - 1));
      break;
    case TTrack::BottomRight:
      r.setRight(std::max(r.right() + d.x(), r.left() + FMinSize - 1));
      r.setBottom(std::max(r.bottom() + d.y(), r.top() + FMinSize - 1));
      break;
    case TTrack::None: break;
  }
  if (r != geometry()) {
    setGeometry(r);
    FIsMoved = true;
  }
  AEvent->accept();
}

void TWidgetSelection::mouseReleaseEvent(QMouseEvent* AEvent)
{
  const bool isChanged = FTrack != TTrack::None && FIsMoved;
  FTrack = TTrack::None;
  FIsMoved = false;
  if (isChanged) emit changed();
  QWidget::mouseReleaseEvent(AEvent);
}

// ---------------------------------------------------------------------------------------------
// The board: construction and class operations.

TViewBaseWidgets::TViewBaseWidgets(QWidget* AParent, TBroker* ABroker) : TViewBaseAuthRole(AParent, ABroker)
{
  resize(1006, 750);
  FContainerLayout = new QVBoxLayout(Container());
  FContainerLayout->setContentsMargins(0, 0, 0, 0);
  FContainerLayout->setSpacing(0);

  PanelArea = new QFrame(Container());
  PanelArea->setObjectName(QStringLiteral("PanelArea"));
  TStyleBook::SetStyleLookup(PanelArea, QStringLiteral("panelnoareastyle"));
  FContainerLayout->addWidget(PanelArea, 1);
  auto* area = new QVBoxLayout(PanelArea);
  area->setContentsMargins(0, 0, 0, 0);
  area->setSpacing(0);

  LayoutWidgetButtons = new QWidget(PanelArea);
  LayoutWidgetButtons->setObjectName(QStringLiteral("LayoutWidgetButtons"));
  LayoutWidgetButtons->setFixedHeight(40);
  FButtonsLayout = new QHBoxLayout(LayoutWidgetButtons);
  FButtonsLayout->setContentsMargins(0, 0, 0, 0);
  FButtonsLayout->setSpacing(10);
  FButtonsLayout->addStretch(1);
  ButtonWidgetAdd = new QPushButton(QStringLiteral("ДОБАВИТЬ ВИДЖЕТ"), LayoutWidgetButtons);
  ButtonWidgetAdd->setObjectName(QStringLiteral("ButtonWidgetAdd"));
  ButtonWidgetAdd->setFixedSize(134, 40);
  ButtonWidgetsConfig = new QPushButton(QStringLiteral("НАСТРОИТЬ"), LayoutWidgetButtons);
  ButtonWidgetsConfig->setObjectName(QStringLiteral("ButtonWidgetsConfig"));
  ButtonWidgetsConfig->setFixedSize(103, 40);
  FButtonsLayout->addWidget(ButtonWidgetAdd);
  FButtonsLayout->addWidget(ButtonWidgetsConfig);
  connect(ButtonWidgetAdd, &QPushButton::clicked, this, [this] { ButtonWidgetAddClick(); });
  connect(ButtonWidgetsConfig, &QPushButton::clicked, this, [this] { ButtonWidgetsConfigClick(); });
  auto* buttonsRow = new QHBoxLayout();
  buttonsRow->setContentsMargins(20, 10, 20, 0);
  buttonsRow->addWidget(LayoutWidgetButtons);
  area->addLayout(buttonsRow);

  VertScrollBoxWidgets = new QScrollArea(PanelArea);
  VertScrollBoxWidgets->setObjectName(QStringLiteral("VertScrollBoxWidgets"));
  VertScrollBoxWidgets->setFrameShape(QFrame::NoFrame);
  VertScrollBoxWidgets->setWidgetResizable(false);
  VertScrollBoxWidgets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  VertScrollBoxWidgets->setAutoFillBackground(false);
  VertScrollBoxWidgets->viewport()->setAutoFillBackground(false);
  LayoutWidgets = new QWidget();
  LayoutWidgets->setObjectName(QStringLiteral("LayoutWidgets"));
  VertScrollBoxWidgets->setWidget(LayoutWidgets);
  // The scroll area fills the widget it scrolls; the board's background shows through instead.
  LayoutWidgets->setAutoFillBackground(false);
  VertScrollBoxWidgets->installEventFilter(this);
  auto* scrollRow = new QHBoxLayout();
  scrollRow->setContentsMargins(20, 10, 0, 10);
  scrollRow->addWidget(VertScrollBoxWidgets);
  area->addLayout(scrollRow, 1);

  PopupMenuWidget = new QMenu(this);
  PopupMenuWidget->setObjectName(QStringLiteral("PopupMenuWidget"));
  MenuJustify = PopupMenuWidget->addMenu(QStringLiteral("Выравнивание"));
  MenuItemJustify = MenuJustify->menuAction();
  MenuItemJustify->setObjectName(QStringLiteral("MenuItemJustify"));
  MenuJustifyGroup = new QActionGroup(MenuJustify);
  MenuJustifyGroup->setExclusive(true);
  const auto addJustify = [this](const char* AName) {
    QAction* item = MenuJustify->addAction(QString());
    item->setObjectName(QLatin1String(AName));
    item->setCheckable(true);
    MenuJustifyGroup->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { MenuItemJustifyClick(item); });
    return item;
  };
  MenuItemJustifyLeft = addJustify("MenuItemJustifyLeft");
  MenuItemJustifyLeftFit = addJustify("MenuItemJustifyLeftFit");
  MenuItemJustifyCenter = addJustify("MenuItemJustifyCenter");
  MenuItemJustifyCenterFit = addJustify("MenuItemJustifyCenterFit");
  MenuSize = PopupMenuWidget->addMenu(QStringLiteral("Размер"));
  MenuItemSize = MenuSize->menuAction();
  MenuItemSize->setObjectName(QStringLiteral("MenuItemSize"));
  MenuItemVSizePrev = MenuSize->addAction(QString());
  MenuItemVSizePrev->setObjectName(QStringLiteral("MenuItemVSizePrev"));
  connect(MenuItemVSizePrev, &QAction::triggered, this, [this] { MenuItemVSizePrevClick(MenuItemVSizePrev); });
  MenuItemVSizeNext = MenuSize->addAction(QString());
  MenuItemVSizeNext->setObjectName(QStringLiteral("MenuItemVSizeNext"));
  connect(MenuItemVSizeNext, &QAction::triggered, this, [this] { MenuItemVSizeNextClick(MenuItemVSizeNext); });
}

TViewBaseWidgets::~TViewBaseWidgets()
{
  try {
    WidgetsClear();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("FreeMembers")));
  }
}

void TViewBaseWidgets::LazyRegisterView()
{
  const QString group = RetrieveTranslateGroup();
  TTranslatesManager::Register(group);
  const char* const texts[][2] = {
      {"base_widgets_title", "ВИДЖЕТЫ"},
      {"base_widgets_message_no_widgets", "Нет доступных виджетов."},
      {"base_widgets_button_add", "ДОБАВИТЬ ВИДЖЕТ"},
      {"base_widgets_button_config_on", "ЗАВЕРШИТЬ НАСТРОЙКУ"},
      {"base_widgets_button_config_off", "НАСТРОИТЬ"},
      {"base_widgets_menu_justify", "Выравнивание"},
      {"base_widgets_menu_justify_left", "К левому краю, фиксированный размер"},
      {"base_widgets_menu_justify_left_fit", "К левому краю, плавающий размер"},
      {"base_widgets_menu_justify_center", "В центре, фиксированный размер"},
      {"base_widgets_menu_justify_center_fit", "В центре, плавающий размер"},
      {"base_widgets_menu_size", "Размер"},
      {"base_widgets_menu_vsize_prev", "Высота как у предыдущего виджета"},
      {"base_widgets_menu_vsize_next", "Высота как у следующего виджета"},
      {"base_widgets_message_delete", "Вы действительно желаете удалить виджет?"},
      {"base_widgets_title_select_widgets", "Выберите виджеты:"},
  };
  for (const auto& text : texts) TTranslatesManager::Register(group, QString::fromUtf8(text[0]), QString::fromUtf8(text[1]));
}

QString TViewBaseWidgets::LogHead(const QString& AMethod) const
{
  const QString own = QString::fromLatin1(metaObject()->className());
  const QString base = QStringLiteral("TViewBaseWidgets");
  const QString name = own == base ? own : own + u'(' + base + u')';
  return QStringLiteral("[") + name + u'.' + AMethod;
}

QString TViewBaseWidgets::LogPrefix(const QString& AMethod) const
{
  return LogHead(AMethod) + QStringLiteral("] exception: ");
}

void TViewBaseWidgets::LogIndexFailure(const QString& AMethod, int AIndex) const
{
  const TExceptionInfo info = CurrentExceptionInfo();
  TLogger::Send(LogHead(AMethod) + QStringLiteral("] index: ") + QString::number(AIndex) + QStringLiteral(", exception: ") + info.ClassName +
                    QStringLiteral(", detail: ") + info.Message,
                TLogLevel::Error);
}

QString TViewBaseWidgets::JsonQuote(const QString& AText)
{
  const QString array = QString::fromUtf8(QJsonDocument(QJsonArray{AText}).toJson(QJsonDocument::Compact));
  return array.mid(1, array.size() - 2);
}

template <class TStep>
void TViewBaseWidgets::ForEachWidget(const char* AMethod, TStep AStep)
{
  try {
    for (int i = 0; i < FWidgets.size(); ++i) {
      try {
        AStep(FWidgets[i]);
      } catch (...) {
        LogIndexFailure(QLatin1String(AMethod) + QStringLiteral(".1"), i);
      }
    }
  } catch (...) {
    LogCurrentException(LogPrefix(QLatin1String(AMethod) + QStringLiteral(".2")));
  }
}

// ---------------------------------------------------------------------------------------------
// Properties.

void TViewBaseWidgets::SetHorizontalGap(int AValue)
{
  FHorizontalGap = std::max(0, AValue);
  WidgetsRealign();
}

void TViewBaseWidgets::SetVerticalGap(int AValue)
{
  FVerticalGap = std::max(0, AValue);
  WidgetsRealign();
}

void TViewBaseWidgets::SetIsConfigurable(bool AValue)
{
  FIsConfigurable = AValue;
  if (AValue) {
    LayoutWidgetButtons->setFixedHeight(40);
    UpdateWidgetButtons();
  } else {
    ButtonWidgetAdd->hide();
    ButtonWidgetsConfig->hide();
    LayoutWidgetButtons->setFixedHeight(2);
  }
}

void TViewBaseWidgets::SetIsConfiguring(bool AValue)
{
  FIsConfiguring = AValue;
  if (AValue) EnsureWidgetControls();
  ButtonWidgetsConfig->setText(Translate(AValue ? QStringLiteral("base_widgets_button_config_on") : QStringLiteral("base_widgets_button_config_off")));
  FitControlWidth(ButtonWidgetsConfig, QStringLiteral("WW"));
  const bool isBoardClicks = ButtonWidgetsConfig->isEnabled();
  ForEachWidget("SetIsConfiguring", [&](TWidget& AWidget) {
    AWidget.Selection->SetHideSelection(!AValue);
    AWidget.Selection->SetHitTest(AValue);
    if (AWidget.View) {
      // While configuring the frame takes every mouse event meant for the widget.
      AWidget.View->setAttribute(Qt::WA_TransparentForMouseEvents, AValue);
      if (AValue || !isBoardClicks)
        AWidget.View->DisableClicks();
      else
        AWidget.View->EnableClicks();
    }
    if (AWidget.PanelControls) {
      AWidget.PanelControls->setVisible(AValue);
      if (AValue) AWidget.PanelControls->raise();
    }
  });
}

void TViewBaseWidgets::UpdateWidgetButtons()
{
  if (!FIsConfigurable) {
    ButtonWidgetAdd->hide();
    ButtonWidgetsConfig->hide();
    return;
  }
  if (!ButtonWidgetsConfig->isHidden() && FWidgets.isEmpty()) {
    ButtonWidgetsConfig->hide();
  } else if (ButtonWidgetsConfig->isHidden() && !FWidgets.isEmpty()) {
    // The layout keeps the add button left of the configure button.
    ButtonWidgetAdd->hide();
    if (!IsWidgetMode()) {
      ButtonWidgetAdd->show();
      ButtonWidgetsConfig->show();
    }
  }
  if (IsWidgetMode()) {
    ButtonWidgetAdd->hide();
    ButtonWidgetsConfig->hide();
  }
}

// ---------------------------------------------------------------------------------------------
// Overrides of the base.

void TViewBaseWidgets::IsWidgetModeChanged(bool AValue)
{
  TViewBaseAuthRole::IsWidgetModeChanged(AValue);
  TStyleBook::SetStyleLookup(PanelArea, AValue ? QStringLiteral("panelareastyle") : QStringLiteral("panelnoareastyle"));
  UpdateWidgetButtons();
}

void TViewBaseWidgets::InitializeView()
{
  TViewBaseAuthRole::InitializeView();
  // The board retrieves nothing itself; descendants retrieve at this rhythm.
  SetIsPeriodicallyDataRetrieveEnabled(true);
  FHorizontalGap = 5;
  FVerticalGap = 5;
  FIsConfigurable = false;
  FIsConfiguring = false;
  ApplyButtonStyle(ButtonWidgetAdd, Translate(RetrieveButtonAddKey()), false);
  ApplyButtonStyle(ButtonWidgetsConfig, Translate(FIsConfiguring ? RetrieveButtonConfigOnKey() : RetrieveButtonConfigOffKey()), false);
  TStyleBook::SetTag(MenuItemJustifyLeft, 1);
  TStyleBook::SetTag(MenuItemJustifyLeftFit, 2);
  TStyleBook::SetTag(MenuItemJustifyCenter, 3);
  TStyleBook::SetTag(MenuItemJustifyCenterFit, 4);
  SetSelectedView(nullptr);
}

void TViewBaseWidgets::ApplyDefaultValues()
{
  TViewBaseAuthRole::ApplyDefaultValues();
  WidgetsClear();
  SetIsConfiguring(false);
  SetIsConfigurable(true);
  UpdateWidgetButtons();
}

void TViewBaseWidgets::ApplyScreenOptions()
{
  // The base also hands the theme and fonts to every widget screen and applies its options.
  TViewBaseAuthRole::ApplyScreenOptions();
  ButtonWidgetAdd->setText(Translate(RetrieveButtonAddKey()));
  ButtonWidgetsConfig->setText(Translate(FIsConfiguring ? RetrieveButtonConfigOnKey() : RetrieveButtonConfigOffKey()));
  FitControlWidth(ButtonWidgetAdd, QStringLiteral("WW"));
  FitControlWidth(ButtonWidgetsConfig, QStringLiteral("WW"));
  MenuItemJustify->setText(Translate(RetrieveMenuJustifyKey()));
  MenuItemJustifyLeft->setText(Translate(RetrieveMenuJustifyLeftKey()));
  MenuItemJustifyLeftFit->setText(Translate(RetrieveMenuJustifyLeftFitKey()));
  MenuItemJustifyCenter->setText(Translate(RetrieveMenuJustifyCenterKey()));
  MenuItemJustifyCenterFit->setText(Translate(RetrieveMenuJustifyCenterFitKey()));
  MenuItemSize->setText(Translate(RetrieveMenuSizeKey()));
  MenuItemVSizePrev->setText(Translate(RetrieveMenuVSizePrevKey()));
  MenuItemVSizeNext->setText(Translate(RetrieveMenuVSizeNextKey()));
  ApplyWidgetsLook();
  ForEachWidget("ApplyScreenOptions", [this](TWidget& AWidget) {
    if (!AWidget.PanelControls) return;
    ApplyButtonOptionsStyle(AWidget.ButtonMenu, AWidget.ImageButtonMenu, false);
    ApplyButtonDeleteImageStyle(AWidget.ButtonDelete, AWidget.ImageButtonDelete, false);
  });
}

void TViewBaseWidgets::ApplyWidgetsLook()
{
  using namespace ViewBaseWidgets;
  const TLook& look = TStyleBook::IsDark(Theme()) ? DarkLook : LightLook;
  // Leaf sheets only: a sheet on the scroll area would restyle every widget screen inside it.
  const QString bar = QStringLiteral(
                          "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                          "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 40px; }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
                          .arg(QLatin1String(look.Handle));
  if (VertScrollBoxWidgets->verticalScrollBar()->styleSheet() != bar) VertScrollBoxWidgets->verticalScrollBar()->setStyleSheet(bar);
  // A palette change reaches every control inside, so it is set only when it really changes.
  QPalette palette = LayoutWidgets->palette();
  palette.setColor(QPalette::Highlight, QColor(QLatin1String(look.Accent)));
  if (LayoutWidgets->palette() != palette) LayoutWidgets->setPalette(palette);
  const QString panel = QStringLiteral(
                            "QFrame#PanelControls { background: %1; border: 1px solid %2; border-radius: 8px; }"
                            "QPushButton#ButtonMenu { background: %1; border: 1px solid %2; border-radius: 5px; }"
                            "QPushButton#ButtonMenu:hover { border-color: %3; }")
                            .arg(QLatin1String(look.Bar), QLatin1String(look.BarBorder), QLatin1String(look.Accent));
  for (TWidget& widget : FWidgets) {
    if (widget.Selection && widget.Selection->palette() != palette) widget.Selection->setPalette(palette);
    if (widget.PanelControls && widget.PanelControls->styleSheet() != panel) widget.PanelControls->setStyleSheet(panel);
  }
}

void TViewBaseWidgets::BeforeSwitchToView()
{
  TViewBaseAuthRole::BeforeSwitchToView();
  ForEachWidget("BeforeSwitchToView", [](TWidget& AWidget) { AWidget.View->BeforeSwitchToView(); });
}

void TViewBaseWidgets::AfterSwitchToView()
{
  TViewBaseAuthRole::AfterSwitchToView();
  ForEachWidget("AfterSwitchToView", [](TWidget& AWidget) { AWidget.View->AfterSwitchToView(); });
  VertScrollBoxWidgets->verticalScrollBar()->setValue(0);
  WidgetsRealign();
}

void TViewBaseWidgets::AfterSwitchFromView()
{
  TViewBaseAuthRole::AfterSwitchFromView();
  ForEachWidget("AfterSwitchFromView", [](TWidget& AWidget) { AWidget.View->AfterSwitchFromView(); });
}

void TViewBaseWidgets::DisableClicks()
{
  TViewBaseAuthRole::DisableClicks();
  DisableButton(ButtonWidgetAdd);
  DisableButton(ButtonWidgetsConfig);
  ForEachWidget("DisableClicks", [this](TWidget& AWidget) {
    AWidget.View->DisableClicks();
    if (!AWidget.PanelControls) return;
    DisableButton(AWidget.ButtonMenu);
    DisableButton(AWidget.ButtonDelete);
  });
}

void TViewBaseWidgets::EnableClicks()
{
  TViewBaseAuthRole::EnableClicks();
  EnableButton(ButtonWidgetAdd);
  EnableButton(ButtonWidgetsConfig);
  ForEachWidget("EnableClicks", [this](TWidget& AWidget) {
    AWidget.View->EnableClicks();
    if (!AWidget.PanelControls) return;
    EnableButton(AWidget.ButtonMenu);
    EnableButton(AWidget.ButtonDelete);
  });
}

void TViewBaseWidgets::ResizeView()
{
  TViewBaseAuthRole::ResizeView();
  FitControlWidth(ButtonWidgetAdd, QStringLiteral("WW"));
  FitControlWidth(ButtonWidgetsConfig, QStringLiteral("WW"));
  WidgetsRealign();
}

bool TViewBaseWidgets::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  // The flow depends on the scroll box's width, which the container's layout settles after
  // ResizeView ran.
  if (AWatched == VertScrollBoxWidgets && AEvent->type() == QEvent::Resize) WidgetsRealign();
  return TViewBaseAuthRole::eventFilter(AWatched, AEvent);
}

void TViewBaseWidgets::ScreenTasks(RViewBase& ANewView)
{
  TViewBaseAuthRole::ScreenTasks(ANewView);
  RunPendingDeletes();
  try {
    // A widget is made on one tick, set up on the next, and the board laid out on the third:
    // each a short call.
    if (FIsRealignPending) {
      FIsRealignPending = false;
      EnsureWidgetControls();
      UpdateWidgetButtons();
      WidgetsRealign();
    } else if (BuildPendingStep() == TBuildStep::Completed) {
      FIsRealignPending = true;
    }
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.3")));
  }
  try {
    const RViewBase before = ANewView;
    for (int i = 0; i < FWidgets.size(); ++i) {
      try {
        TViewBase* view = FWidgets[i].View;
        view->ScreenTasks(ANewView);
        if (ANewView != before) {
          // Later widgets miss this tick.
          SetSelectedView(view);
          break;
        }
      } catch (...) {
        LogIndexFailure(QStringLiteral("ScreenTasks.1"), i);
      }
    }
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ScreenTasks.2")));
  }
}

void TViewBaseWidgets::ApplyAuthRoleToComponents()
{
  TViewBaseAuthRole::ApplyAuthRoleToComponents();
  ForEachWidget("ApplyAuthRoleToComponents", [this](TWidget& AWidget) {
    if (auto* roleView = qobject_cast<TViewBaseAuthRole*>(AWidget.View)) roleView->SetAuthRole(AuthRole());
    AWidget.View->StartDataRetrieve();
  });
}

// ---------------------------------------------------------------------------------------------
// Config.

namespace ViewBaseWidgetsBuild {
bool& IsBuildOnTicks()
{
  static bool value = false;
  return value;
}
} // namespace ViewBaseWidgetsBuild

void TViewBaseWidgets::SetIsBuildOnTicks(bool AValue)
{
  ViewBaseWidgetsBuild::IsBuildOnTicks() = AValue;
}

bool TViewBaseWidgets::IsBuildOnTicks()
{
  return ViewBaseWidgetsBuild::IsBuildOnTicks();
}

void TViewBaseWidgets::PlaceWidget(const TPendingWidget& AWidget)
{
  if (IsBuildOnTicks())
    FPendingWidgets.append(AWidget);
  else
    WidgetAdd(AWidget.Class, AWidget.Settings, AWidget.Justify, AWidget.Top, AWidget.Left, AWidget.Width, AWidget.Height);
}

TViewBaseWidgets::TBuildStep TViewBaseWidgets::BuildPendingStep()
{
  if (FPendingWidgets.isEmpty()) return TBuildStep::None;
  // The widget keeps its place in the queue until it is complete, so that a layout saved
  // meanwhile still holds it as it was read.
  if (!FMadeWidget.Selection) {
    try {
      WidgetMake(FPendingWidgets.first(), FMadeWidget);
      return TBuildStep::Made;
    } catch (...) {
      WidgetFree(FMadeWidget);
      FMadeWidget = TWidget();
      FPendingWidgets.removeFirst();
      LogCurrentException(LogPrefix(QStringLiteral("WidgetAdd")));
      return TBuildStep::Failed;
    }
  }
  const TPendingWidget next = FPendingWidgets.takeFirst();
  TWidget widget = std::exchange(FMadeWidget, TWidget());
  try {
    WidgetSetUp(widget, next.Settings);
  } catch (...) {
    WidgetFree(widget);
    LogCurrentException(LogPrefix(QStringLiteral("WidgetAdd")));
  }
  return TBuildStep::Completed;
}

void TViewBaseWidgets::BuildPendingWidgets()
{
  if (FPendingWidgets.isEmpty() && !FIsRealignPending) return;
  FIsRealignPending = false;
  while (BuildPendingStep() != TBuildStep::None) {
  }
  EnsureWidgetControls();
  UpdateWidgetButtons();
  WidgetsRealign();
}

QString TViewBaseWidgets::GetConfig()
{
  try {
    // Written by hand so that the keys keep their documented order.
    QStringList items;
    static const char* const justifyTexts[] = {"left", "leftfit", "center", "centerfit"};
    const auto item = [&items](TWidgetJustify AJustify, int ATop, int ALeft, int AWidth, int AHeight, const QString& AClass,
                               const QString& AConfig) {
      items << QStringLiteral("{\"justify\":\"") + QLatin1String(justifyTexts[int(AJustify)]) + QStringLiteral("\",\"top\":") +
                   QString::number(ATop) + QStringLiteral(",\"left\":") + QString::number(ALeft) + QStringLiteral(",\"width\":") +
                   QString::number(AWidth) + QStringLiteral(",\"height\":") + QString::number(AHeight) + QStringLiteral(",\"class\":") +
                   JsonQuote(AClass) + QStringLiteral(",\"config\":") + JsonQuote(AConfig) + u'}';
    };
    for (const TWidget& widget : FWidgets) {
      const QRect r = widget.Selection->geometry();
      const RViewBase cls = widget.View->ViewClass();
      const QString name = cls ? cls->ClassName() : QString::fromLatin1(widget.View->metaObject()->className());
      // A frame the work area narrows keeps the width the user gave it.
      const bool isStretched = widget.Justify == TWidgetJustify::LeftFit || widget.Justify == TWidgetJustify::CenterFit;
      const int width = !isStretched && widget.Width > 0 ? widget.Width : r.width();
      item(widget.Justify, r.top(), r.left(), width, r.height(), name, widget.View->GetConfig());
    }
    // Widgets not built yet are saved as they were read, so a layout still filling is kept whole.
    for (const TPendingWidget& pending : FPendingWidgets)
      item(pending.Justify, pending.Top, pending.Left, pending.Width, pending.Height, pending.Class->ClassName(), pending.Settings);
    return QStringLiteral("{\"Config\":{\"Items\":[") + items.join(u',') + QStringLiteral("]}}");
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("GetConfig")));
    return QString();
  }
}

void TViewBaseWidgets::SetConfig(const QString& AValue)
{
  if (!FWidgets.isEmpty() || !FPendingWidgets.isEmpty()) {
    WidgetsRealign();
    return;
  }
  try {
    WidgetsClear();
    // No saved layout yet, or one that is damaged (not JSON, no "Config" object, "Items" not a
    // list): the first-run set, so that a broken file never leaves the user an empty board. A
    // "Config" without "Items" (the home screen's own settings) and an empty list stay empty.
    const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8());
    const QJsonValue config = document.isObject() ? document.object().value(QStringLiteral("Config")) : QJsonValue();
    const QJsonValue items = config.isObject() ? config.toObject().value(QStringLiteral("Items")) : QJsonValue();
    const bool isDamaged = !config.isObject() || !(items.isUndefined() || items.isArray());
    if (AValue.trimmed().isEmpty() || isDamaged) {
      if (!AValue.trimmed().isEmpty())
        TLogger::Send(LogHead(QStringLiteral("SetConfig")) + QStringLiteral("] damaged layout, the default widgets are placed"), TLogLevel::Info);
      for (RViewBase cls : GetDefaultWidgets())
        if (cls) PlaceWidget({cls, QString(), TWidgetJustify::Left, -1, -1, -1, -1});
    } else {
      if (items.isArray()) {
        for (const QJsonValue& entry : items.toArray()) {
          if (!entry.isObject()) continue;
          const QJsonObject item = entry.toObject();
          const RViewBase cls = TViewFactory::GetClass(SafeJsonString(item.value(QStringLiteral("class"))).trimmed());
          if (!cls) continue;
          PlaceWidget({cls, SafeJsonString(item.value(QStringLiteral("config"))),
                       StrToWidgetJustify(SafeJsonString(item.value(QStringLiteral("justify")), QStringLiteral("left"))),
                       int(SafeJsonInteger(item.value(QStringLiteral("top")), -1)), int(SafeJsonInteger(item.value(QStringLiteral("left")), -1)),
                       int(SafeJsonInteger(item.value(QStringLiteral("width")), -1)), int(SafeJsonInteger(item.value(QStringLiteral("height")), -1))});
        }
      }
    }
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(LogPrefix(QStringLiteral("SetConfig")) + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  try {
    UpdateWidgetButtons();
    SetIsConfiguring(false);
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(LogPrefix(QStringLiteral("SetConfig")) + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  WidgetsRealign();
}

// ---------------------------------------------------------------------------------------------
// Widgets.

void TViewBaseWidgets::WidgetAdd(RViewBase AClass, const QString& ASettings, TWidgetJustify AJustify, int ATop, int ALeft, int AWidth,
                                 int AHeight)
{
  TWidget widget;
  try {
    WidgetMake({AClass, ASettings, AJustify, ATop, ALeft, AWidth, AHeight}, widget);
    WidgetSetUp(widget, ASettings);
  } catch (...) {
    WidgetFree(widget);
    LogCurrentException(LogPrefix(QStringLiteral("WidgetAdd")));
  }
}

void TViewBaseWidgets::WidgetMake(const TPendingWidget& AWidget, TWidget& AResult)
{
  using namespace ViewBaseWidgets;
  TWidget& widget = AResult;
  if (!AWidget.Class || !AWidget.Class->Create) throw Exception(QStringLiteral("empty widget class"));
  // 1. The frame.
  widget.Selection = new TWidgetSelection(LayoutWidgets);
  const QString key = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
  TStyleBook::SetTagString(widget.Selection, key);
  widget.Selection->setObjectName(QStringLiteral("SelectionWidget"));
  widget.Selection->SetGripSize(6);
  widget.Selection->SetMinSize(MinFitWidth);
  widget.Selection->setPalette(LayoutWidgets->palette());
  widget.Selection->resize(300, 300);
  // 2. Justification and position.
  widget.Justify = AWidget.Justify;
  if (AWidget.Top < 0 || AWidget.Left < 0) {
    if (FWidgets.isEmpty()) {
      widget.Selection->move(0, 0);
    } else {
      const QRect last = FWidgets.last().Selection->geometry();
      widget.Selection->move(last.left() + last.width() + FHorizontalGap, last.top());
    }
  } else {
    widget.Selection->move(AWidget.Left, AWidget.Top);
  }
  if (AWidget.Width > 0 && AWidget.Height > 0) widget.Selection->resize(AWidget.Width, AWidget.Height);
  // 3. The widget screen.
  widget.View = AWidget.Class->Create(nullptr, Broker());
  TViewBase::RememberClass(AWidget.Class);
  widget.View->setParent(widget.Selection);
  TStyleBook::SetTagString(widget.View, key);
  widget.View->setCursor(Qt::ArrowCursor);
  if (AWidget.Width < 1 || AWidget.Height < 1)
    widget.Selection->resize(FramePadding + widget.View->width() + FramePadding, FramePadding + widget.View->height() + FramePadding);
  TWidgetSelection* selection = widget.Selection;
  connect(selection, &TWidgetSelection::changed, this, [this, selection] { WidgetChange(selection); });
  connect(selection, &TWidgetSelection::mouseDown, this, [this, selection](Qt::MouseButton AButton) { WidgetMouseDown(selection, AButton); });
  connect(selection, &TWidgetSelection::mouseMoved, this, [this, selection](const QPoint& APos) { WidgetMouseMove(selection, APos); });
  widget.Selection->SetContent(widget.View);
  widget.View->SetIsWidgetMode(true);
  widget.View->SetIsInitialized(true);
  widget.View->SetBaseFontName(BaseFontName());
  widget.View->SetBaseFontSize(BaseFontSize());
  widget.View->SetLocale(Locale());
  widget.View->SetTheme(Theme());
  widget.View->SetThemeBitmaps(ThemeBitmaps());
  widget.View->InitializeView();
}

void TViewBaseWidgets::WidgetSetUp(TWidget& AWidget, const QString& ASettings)
{
  using namespace ViewBaseWidgets;
  TWidget& widget = AWidget;
  {
    const TUpdatesPause pause(widget.View);
    widget.View->ApplyScreenOptions();
    widget.View->ApplyDefaultValues();
    widget.View->SetConfig(ASettings);
  }
  InitializeWidget(widget.View);
  widget.View->BeforeSwitchToView();
  widget.View->EnableResizeEvent();
  widget.View->ResizeView();
  widget.View->AfterSwitchToView();
  // 4. The button bar in the frame's top right corner; on ticks the buttons come, and the frame
  // is shown, with the layout pass on the next tick.
  if (!IsBuildOnTicks() || FIsConfiguring) {
    CreateWidgetControls(widget);
    widget.Selection->show();
  }
  // 5. The record.
  widget.Width = widget.Selection->width();
  FWidgets.append(widget);
  ApplyWidgetsLook();
}

void TViewBaseWidgets::CreateWidgetControls(TWidget& AWidget)
{
  using namespace ViewBaseWidgets;
  if (AWidget.PanelControls || !AWidget.Selection) return;
  const QString key = TStyleBook::TagString(AWidget.Selection);
  AWidget.PanelControls = new QFrame(AWidget.Selection);
  AWidget.PanelControls->setObjectName(QStringLiteral("PanelControls"));
  AWidget.PanelControls->setCursor(Qt::ArrowCursor);
  AWidget.PanelControls->resize(75, 40);
  AWidget.PanelControls->move(AWidget.Selection->width() - FramePadding - 75, FramePadding);
  AWidget.PanelControls->setProperty(AnchorRightProperty, FramePadding);
  AWidget.ShadowPanelControls = new QGraphicsDropShadowEffect(AWidget.PanelControls);
  AWidget.ShadowPanelControls->setBlurRadius(12);
  AWidget.ShadowPanelControls->setOffset(0, 2);
  AWidget.ShadowPanelControls->setColor(QColor(0, 0, 0, 60));
  AWidget.PanelControls->setGraphicsEffect(AWidget.ShadowPanelControls);
  auto* barLayout = new QHBoxLayout(AWidget.PanelControls);
  barLayout->setContentsMargins(5, 5, 5, 5);
  barLayout->setSpacing(5);
  AWidget.ButtonMenu = new QPushButton(AWidget.PanelControls);
  AWidget.ButtonMenu->setObjectName(QStringLiteral("ButtonMenu"));
  TStyleBook::SetTagString(AWidget.ButtonMenu, key);
  AWidget.ButtonMenu->setFixedWidth(30);
  AWidget.ImageButtonMenu = new TImage(AWidget.ButtonMenu);
  AWidget.ImageButtonMenu->setObjectName(QStringLiteral("ImageButtonMenu"));
  QPushButton* menuButton = AWidget.ButtonMenu;
  connect(menuButton, &QPushButton::clicked, this, [this, menuButton] { WidgetMenuClick(menuButton); });
  ApplyButtonOptionsStyle(AWidget.ButtonMenu, AWidget.ImageButtonMenu, false);
  AWidget.ButtonDelete = new QPushButton(AWidget.PanelControls);
  AWidget.ButtonDelete->setObjectName(QStringLiteral("ButtonDelete"));
  TStyleBook::SetTagString(AWidget.ButtonDelete, key);
  AWidget.ButtonDelete->setFixedWidth(30);
  AWidget.ImageButtonDelete = new TImage(AWidget.ButtonDelete);
  AWidget.ImageButtonDelete->setObjectName(QStringLiteral("ImageButtonDelete"));
  QPushButton* deleteButton = AWidget.ButtonDelete;
  connect(deleteButton, &QPushButton::clicked, this, [this, deleteButton] { WidgetDeleteClick(deleteButton); });
  ApplyButtonDeleteImageStyle(AWidget.ButtonDelete, AWidget.ImageButtonDelete, false);
  barLayout->addWidget(AWidget.ButtonMenu);
  barLayout->addStretch(1);
  barLayout->addWidget(AWidget.ButtonDelete);
  AWidget.PanelControls->raise();
  AWidget.PanelControls->setVisible(FIsConfiguring);
}

void TViewBaseWidgets::EnsureWidgetControls()
{
  bool isCreated = false;
  for (TWidget& widget : FWidgets) {
    if (!widget.PanelControls) {
      CreateWidgetControls(widget);
      isCreated = true;
    }
    if (widget.Selection->isHidden()) widget.Selection->show();
  }
  if (isCreated) ApplyWidgetsLook();
}

void TViewBaseWidgets::WidgetFree(TWidget& AWidget)
{
  SafeFree(static_cast<QObject*>(AWidget.ImageButtonMenu));
  AWidget.ImageButtonMenu = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.ButtonMenu));
  AWidget.ButtonMenu = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.ImageButtonDelete));
  AWidget.ImageButtonDelete = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.ButtonDelete));
  AWidget.ButtonDelete = nullptr;
  if (AWidget.PanelControls && AWidget.ShadowPanelControls) AWidget.PanelControls->setGraphicsEffect(nullptr);
  AWidget.ShadowPanelControls = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.PanelControls));
  AWidget.PanelControls = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.View));
  AWidget.View = nullptr;
  SafeFree(static_cast<QObject*>(AWidget.Selection));
  AWidget.Selection = nullptr;
}

void TViewBaseWidgets::WidgetDelete(int AIndex)
{
  if (AIndex < 0 || AIndex >= FWidgets.size()) return;
  TWidget widget = FWidgets[AIndex];
  FWidgets.removeAt(AIndex);
  if (widget.View && widget.View == FSelectedView.data()) SetSelectedView(nullptr);
  try {
    WidgetFree(widget);
  } catch (...) {
    LogIndexFailure(QStringLiteral("WidgetDelete"), AIndex);
  }
}

void TViewBaseWidgets::WidgetsClear()
{
  SetSelectedView(nullptr);
  FPendingWidgets.clear();
  WidgetFree(FMadeWidget);
  FMadeWidget = TWidget();
  FPendingDeletes.clear();
  const ViewBaseWidgets::TUpdatesPause pause(VertScrollBoxWidgets);
  for (int i = int(FWidgets.size()) - 1; i >= 0; --i) WidgetDelete(i);
}

int TViewBaseWidgets::WidgetIndexOf(const QString& AKey) const
{
  try {
    for (int i = 0; i < FWidgets.size(); ++i) {
      const TWidget& widget = FWidgets[i];
      if (widget.Selection && TStyleBook::TagString(widget.Selection).compare(AKey, Qt::CaseInsensitive) == 0) return i;
    }
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("WidgetIndexOf")));
  }
  return -5;
}

void TViewBaseWidgets::WidgetsRealign()
{
  using namespace ViewBaseWidgets;
  const TUpdatesPause pause(VertScrollBoxWidgets);
  try {
    // 1. Order: rows of frames whose tops lie within RowTolerance of the row's first top, each row
    // left to right. Grouping against the row's first frame keeps the order consistent (a pairwise
    // "close enough" test is not transitive); ties keep the list order.
    if (FWidgets.size() > 1) {
      std::vector<int> order(FWidgets.size());
      for (int i = 0; i < int(order.size()); ++i) order[i] = i;
      const auto top = [this](int AIndex) { return FWidgets[AIndex].Selection->y(); };
      const auto left = [this](int AIndex) { return FWidgets[AIndex].Selection->x(); };
      std::stable_sort(order.begin(), order.end(), [&](int A, int B) { return top(A) < top(B); });
      auto rowBegin = order.begin();
      while (rowBegin != order.end()) {
        const int rowTop = top(*rowBegin);
        auto rowEnd = std::find_if(rowBegin, order.end(), [&](int AIndex) { return top(AIndex) - rowTop >= RowTolerance; });
        std::stable_sort(rowBegin, rowEnd, [&](int A, int B) { return left(A) < left(B); });
        rowBegin = rowEnd;
      }
      QList<TWidget> sorted;
      sorted.reserve(FWidgets.size());
      for (int index : order) sorted.append(FWidgets[index]);
      FWidgets = sorted;
    }

    // 2. Measures.
    const int avail = FlowAvailWidth();
    int area = VertScrollBoxWidgets->height() - ScrollPaddingTop - ScrollPaddingBottom;
    int x = ScrollPaddingLeft;
    int y = ScrollPaddingTop;

    // 3. The height of the row that widget j closes: the tallest frame back to the row's start.
    const auto rowHeight = [this](int AIndex) {
      if (AIndex < 0 || AIndex >= FWidgets.size()) return 0;
      const QWidget* frame = FWidgets[AIndex].Selection;
      int h = frame->height();
      for (int k = AIndex - 1; k >= 0; --k) {
        const QWidget* other = FWidgets[k].Selection;
        if (std::abs(frame->y() - other->y()) >= RowTolerance) break;
        h = std::max(h, other->height());
      }
      return h;
    };
    const auto newRow = [&](int AIndex) {
      x = ScrollPaddingLeft;
      const QWidget* prev = FWidgets[AIndex - 1].Selection;
      y = prev->y() + rowHeight(AIndex - 1) + FVerticalGap;
    };

    // 4. The flow.
    for (int i = 0; i < FWidgets.size(); ++i) {
      QWidget* f = FWidgets[i].Selection;
      switch (FWidgets[i].Justify) {
        case TWidgetJustify::Left:
          f->resize(FlowWidth(FWidgets[i], avail), f->height());
          if (i > 0 && !(avail > x + f->width())) newRow(i);
          f->move(x, y);
          x += f->width() + FHorizontalGap;
          break;
        case TWidgetJustify::LeftFit:
          if (i > 0 && avail - x < MinFitWidth) newRow(i);
          f->setGeometry(x, y, i == 0 ? avail : avail - x, f->height());
          x = ScrollPaddingLeft;
          y += rowHeight(i) + FVerticalGap;
          break;
        case TWidgetJustify::Center:
          if (i > 0 && x != ScrollPaddingLeft) {
            x = ScrollPaddingLeft;
            y += rowHeight(i - 1) + FVerticalGap;
          }
          f->resize(FlowWidth(FWidgets[i], avail), f->height());
          f->move((avail - f->width()) / 2, y);
          x = ScrollPaddingLeft;
          y += f->height() + FVerticalGap;
          break;
        case TWidgetJustify::CenterFit:
          if (i > 0 && x != ScrollPaddingLeft) {
            x = ScrollPaddingLeft;
            y += rowHeight(i - 1) + FVerticalGap;
          }
          f->setGeometry(x, y, avail, f->height());
          x = ScrollPaddingLeft;
          y += f->height() + FVerticalGap;
          break;
      }
      area = std::max(area, f->y() + f->height() + ScrollPaddingTop);
    }

    // 5. The scrolled area.
    LayoutWidgets->resize(std::max(avail + ScrollPaddingLeft, VertScrollBoxWidgets->viewport()->width()), area);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("WidgetsRealign")));
  }
}

int TViewBaseWidgets::FlowAvailWidth() const
{
  using namespace ViewBaseWidgets;
  return VertScrollBoxWidgets->width() - ScrollPaddingLeft - ScrollPaddingRight;
}

int TViewBaseWidgets::FlowWidth(const TWidget& AWidget, int AAvail) const
{
  const int wanted = AWidget.Width > 0 ? AWidget.Width : AWidget.Selection->width();
  // A widget narrower than its least width never gets narrower still.
  return std::max(std::min(wanted, AAvail), std::min(wanted, int(MinFitWidth)));
}

void TViewBaseWidgets::RunPendingDeletes()
{
  if (FPendingDeletes.isEmpty()) return;
  const qint64 now = TClock::ElapsedMs();
  bool isChanged = false;
  for (int p = int(FPendingDeletes.size()) - 1; p >= 0; --p) {
    if (FPendingDeletes[p].DueMs > now) continue;
    // The widget is found again by its key: the list may have changed during the pause.
    const int index = WidgetIndexOf(FPendingDeletes[p].Key);
    FPendingDeletes.removeAt(p);
    if (index < 0) continue;
    WidgetDelete(index);
    isChanged = true;
  }
  if (!isChanged) return;
  WidgetsRealign();
  UpdateWidgetButtons();
  SaveConfigNow();
}

void TViewBaseWidgets::SaveConfigNow()
{
  try {
    if (IFormMain* main = GetMainForm()) main->ViewConfigChanged(this);
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("SaveConfigNow")));
  }
}

void TViewBaseWidgets::InitializeWidget(TViewBase* AView)
{
  auto* roleView = qobject_cast<TViewBaseAuthRole*>(AView);
  if (!roleView) return;
  roleView->SetClientSystemId(ClientSystemId());
  roleView->SetAuthRole(AuthRole());
}

QList<RViewBase> TViewBaseWidgets::GetAvailableWidgets()
{
  return {};
}

QList<RViewBase> TViewBaseWidgets::GetDefaultWidgets()
{
  return {};
}

QString TViewBaseWidgets::RetrieveButtonAddKey() { return QStringLiteral("base_widgets_button_add"); }
QString TViewBaseWidgets::RetrieveButtonConfigOnKey() { return QStringLiteral("base_widgets_button_config_on"); }
QString TViewBaseWidgets::RetrieveButtonConfigOffKey() { return QStringLiteral("base_widgets_button_config_off"); }
QString TViewBaseWidgets::RetrieveMenuJustifyKey() { return QStringLiteral("base_widgets_menu_justify"); }
QString TViewBaseWidgets::RetrieveMenuJustifyLeftKey() { return QStringLiteral("base_widgets_menu_justify_left"); }
QString TViewBaseWidgets::RetrieveMenuJustifyLeftFitKey() { return QStringLiteral("base_widgets_menu_justify_left_fit"); }
QString TViewBaseWidgets::RetrieveMenuJustifyCenterKey() { return QStringLiteral("base_widgets_menu_justify_center"); }
QString TViewBaseWidgets::RetrieveMenuJustifyCenterFitKey() { return QStringLiteral("base_widgets_menu_justify_center_fit"); }
QString TViewBaseWidgets::RetrieveMenuSizeKey() { return QStringLiteral("base_widgets_menu_size"); }
QString TViewBaseWidgets::RetrieveMenuVSizePrevKey() { return QStringLiteral("base_widgets_menu_vsize_prev"); }
QString TViewBaseWidgets::RetrieveMenuVSizeNextKey() { return QStringLiteral("base_widgets_menu_vsize_next"); }
QString TViewBaseWidgets::RetrieveMessageDeleteKey() { return QStringLiteral("base_widgets_message_delete"); }

// ---------------------------------------------------------------------------------------------
// Handlers.

void TViewBaseWidgets::ButtonWidgetAddClick()
{
  ResetErrors();
  ResetEditFocuses();
  try {
    const QList<RViewBase> classes = GetAvailableWidgets();
    if (classes.isEmpty()) {
      StartPopupMessage(Translate(QStringLiteral("base_widgets_message_no_widgets")), QString::fromLatin1(metaObject()->className()),
                        TPopupMessageType::Error);
      return;
    }
    // The user works on the whole board.
    BuildPendingWidgets();
    TSelectItems items;
    for (int i = 0; i < classes.size(); ++i) {
      const QString group = classes[i] && classes[i]->RetrieveTranslateGroup ? classes[i]->RetrieveTranslateGroup() : QString();
      const QString key = QStringLiteral("translate_group_") + group;
      items.Add(i, TLocaleManager::GetLocaleValue(key, key), false, false);
    }
    TFormBaseSelect form(nullptr, nullptr);
    form.ApplyTheme(GetStyleBook(), Theme(), BaseFontName(), BaseFontSize(), Locale());
    form.resize(form.MinClientWidth(), form.height());
    DialogMoveToButton(&form, ButtonWidgetAdd, 2, 8);
    ShowShadow();
    bool isOk = false;
    try {
      isOk = form.StartModal(Translate(QStringLiteral("base_widgets_title_select_widgets")), items, true, false, false, true);
    } catch (...) {
      HideShadow();
      throw;
    }
    HideShadow();
    if (!isOk || !form.SelectedItems()) return;
    int added = 0;
    for (const TSelectItem& item : *form.SelectedItems()) {
      if (!item.IsSelected || item.Id < 0 || item.Id >= classes.size()) continue;
      const int before = int(FWidgets.size());
      WidgetAdd(classes[int(item.Id)], QString(), TWidgetJustify::Left, -1, -1, -1, -1);
      if (FWidgets.size() > before) ++added;
    }
    UpdateWidgetButtons();
    if (added > 0) SetIsConfiguring(true);
    WidgetsRealign();
    if (added > 0) SaveConfigNow();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("ButtonWidgetAddClick")));
  }
}

void TViewBaseWidgets::ButtonWidgetsConfigClick()
{
  ResetErrors();
  ResetEditFocuses();
  BuildPendingWidgets();
  SetIsConfiguring(!GetIsConfiguring());
}

void TViewBaseWidgets::WidgetChange(QObject* ASender)
{
  // A frame whose width is not the one the flow gave it was resized by the user: that is its width now.
  for (TWidget& widget : FWidgets)
    if (widget.Selection == ASender && widget.Selection->width() != FlowWidth(widget, FlowAvailWidth()))
      widget.Width = widget.Selection->width();
  WidgetsRealign();
  SaveConfigNow();
}

void TViewBaseWidgets::WidgetMouseDown(QObject* ASender, Qt::MouseButton AButton)
{
  auto* frame = qobject_cast<QWidget*>(ASender);
  if (!frame || AButton != Qt::LeftButton) return;
  frame->raise();
}

void TViewBaseWidgets::WidgetMouseMove(QObject* ASender, const QPoint& APos)
{
  auto* frame = qobject_cast<TWidgetSelection*>(ASender);
  if (!frame) return;
  const Qt::CursorShape shape = FIsConfiguring ? frame->CursorAt(APos) : Qt::ArrowCursor;
  if (frame->cursor().shape() != shape) frame->setCursor(shape);
}

void TViewBaseWidgets::WidgetMenuClick(QObject* ASender)
{
  ResetErrors();
  ResetEditFocuses();
  try {
    if (!qobject_cast<QPushButton*>(ASender)) return;
    const QString key = TStyleBook::TagString(ASender);
    const int i = WidgetIndexOf(key);
    if (i < 0) return;
    const TWidgetJustify justify = FWidgets[i].Justify;
    const std::pair<QAction*, TWidgetJustify> items[] = {{MenuItemJustifyLeft, TWidgetJustify::Left},
                                                         {MenuItemJustifyLeftFit, TWidgetJustify::LeftFit},
                                                         {MenuItemJustifyCenter, TWidgetJustify::Center},
                                                         {MenuItemJustifyCenterFit, TWidgetJustify::CenterFit}};
    for (const auto& [item, mode] : items) {
      TStyleBook::SetTagString(item, key);
      item->setChecked(mode == justify);
    }
    TStyleBook::SetTagString(MenuItemVSizePrev, key);
    MenuItemVSizePrev->setVisible(i > 0);
    TStyleBook::SetTagString(MenuItemVSizeNext, key);
    MenuItemVSizeNext->setVisible(i < FWidgets.size() - 1);
    MenuItemSize->setVisible(MenuItemVSizePrev->isVisible() || MenuItemVSizeNext->isVisible());
    PopupMenuWidget->popup(QCursor::pos());
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("WidgetMenuClick")));
  }
}

void TViewBaseWidgets::MenuItemJustifyClick(QObject* ASender)
{
  try {
    if (!qobject_cast<QAction*>(ASender)) return;
    const int i = WidgetIndexOf(TStyleBook::TagString(ASender));
    if (i < 0) return;
    TWidgetJustify mode;
    switch (TStyleBook::Tag(ASender)) {
      case 1: mode = TWidgetJustify::Left; break;
      case 2: mode = TWidgetJustify::LeftFit; break;
      case 3: mode = TWidgetJustify::Center; break;
      case 4: mode = TWidgetJustify::CenterFit; break;
      default: return;
    }
    if (FWidgets[i].Justify == mode) return;
    FWidgets[i].Justify = mode;
    WidgetsRealign();
    SaveConfigNow();
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("MenuItemJustifyClick")));
  }
}

void TViewBaseWidgets::MenuItemVSizePrevClick(QObject* ASender)
{
  CopyNeighbourHeight(ASender, -1, "MenuItemSizePrevClick");
}

void TViewBaseWidgets::MenuItemVSizeNextClick(QObject* ASender)
{
  CopyNeighbourHeight(ASender, 1, "MenuItemSizeNextClick");
}

void TViewBaseWidgets::CopyNeighbourHeight(QObject* ASender, int AOffset, const char* ALogName)
{
  try {
    const int i = WidgetIndexOf(TStyleBook::TagString(ASender));
    const int neighbour = i + AOffset;
    if (i < 0 || neighbour < 0 || neighbour >= FWidgets.size()) return;
    QWidget* frame = FWidgets[i].Selection;
    frame->resize(frame->width(), FWidgets[neighbour].Selection->height());
    WidgetsRealign();
    SaveConfigNow();
  } catch (...) {
    LogCurrentException(LogPrefix(QLatin1String(ALogName)));
  }
}

void TViewBaseWidgets::WidgetDeleteClick(QObject* ASender)
{
  ResetErrors();
  ResetEditFocuses();
  try {
    if (!qobject_cast<QPushButton*>(ASender)) return;
    // The key, not the index: the list may change while the dialog is open or during the pause.
    const QString key = TStyleBook::TagString(ASender);
    if (WidgetIndexOf(key) < 0) return;
    ShowShadow();
    int answer = mrNo;
    try {
      answer = ShowMessageDialog(TMsgDlgType::Confirmation, Translate(QStringLiteral("warning")), Translate(RetrieveMessageDeleteKey()), mbYes | mbNo);
    } catch (...) {
      HideShadow();
      throw;
    }
    HideShadow();
    if (answer != mrYes) return;
    FPendingDeletes.append({key, TClock::ElapsedMs() + DeleteDelayMs});
  } catch (...) {
    LogCurrentException(LogPrefix(QStringLiteral("WidgetDeleteClick")));
  }
}
