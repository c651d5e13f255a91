#include "views/View.Base.h"

#include "components/Component.AniIndicator.h"
#include "components/Component.Grid.h"
#include "components/Component.Shapes.h"
#include "components/Component.MessageBox.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "components/Helper.Common.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "models/Model.Translate.h"
#include "views/View.MainWindow.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

bool IsShowHint = true;

namespace ViewBase {

// The kinds of template buttons and their design values.
enum TButtonKind { Navy = 0, Red = 1, Gray = 2, Green = 3, Image = 4, KindCount = 5 };

struct TButtonLook
{
  quint32 Fill;         // 0: no fill
  quint32 PressColor;   // press animation's far colour (0 for the picture button)
  double HoverStart;    // opacity while the mouse is over it
  double HoverStop;     // resting opacity
  bool IsHandCursor;
};

const TButtonLook ButtonLooks[KindCount] = {
    {0xFF279CD9, 0xFF1C8CC7, 1.0, 1.0, true},  // navy
    {0xFFDE6666, 0xFFD64141, 1.0, 0.8, true},  // red
    {0xFFA9A9A9, 0xFFA9A9A9, 0.8, 0.8, false}, // grey
    {0xFF1B8507, 0xFF105104, 1.0, 1.0, true},  // green
    {0x00000000, 0x00000000, 1.0, 0.7, true},  // picture
};

constexpr int HoverDurationMs = 200;
constexpr int PressDurationMs = 150;
constexpr double PressDelay = 0.15 / 86400.0;
constexpr double TemplateRadius = 5.0;

// Explicit visibility, as a design's Visible flag: a fresh child of a hidden parent counts as visible.
bool IsControlVisible(const QWidget* AControl)
{
  if (!AControl) return false;
  if (const QWidget* parent = AControl->parentWidget()) return AControl->isVisibleTo(parent);
  return !AControl->isHidden();
}

QString FirstLine(const QString& AText)
{
  const int at = int(AText.indexOf(QStringLiteral("\r\n")));
  return at < 0 ? AText : AText.left(at);
}

QString ControlText(const QWidget* AControl)
{
  if (const auto* label = qobject_cast<const QLabel*>(AControl)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(AControl)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(AControl)) return edit->text();
  return QString();
}

void SetControlText(QWidget* AControl, const QString& AText)
{
  if (auto* label = qobject_cast<QLabel*>(AControl))
    label->setText(AText);
  else if (auto* button = qobject_cast<QAbstractButton*>(AControl))
    button->setText(AText);
  else if (auto* edit = qobject_cast<QLineEdit*>(AControl))
    edit->setText(AText);
  else if (auto* templateButton = qobject_cast<TTemplateButton*>(AControl))
    templateButton->SetCaption(AText);
}

TTextSettings SettingsOf(const QWidget* AControl)
{
  if (const auto* label = qobject_cast<const QLabel*>(AControl)) return TTextSettings::FromLabel(label);
  TTextSettings settings;
  if (AControl) settings.Font = AControl->font();
  return settings;
}

// Sets a width the way a design does: a control inside a layout keeps it as its fixed width.
void SetControlWidth(QWidget* AControl, double AWidth)
{
  if (!AControl) return;
  const int width = int(std::lround(AWidth));
  QWidget* parent = AControl->parentWidget();
  if (parent && parent->layout() && parent->layout()->indexOf(AControl) >= 0)
    AControl->setFixedWidth(width);
  else
    AControl->resize(width, AControl->height());
}

// Puts AChild into AParent so that it fills it less the parent's padding (client alignment).
void FillParent(QWidget* AParent, QWidget* AChild, const QMargins& APadding)
{
  if (!AParent || !AChild) return;
  auto* layout = qobject_cast<QHBoxLayout*>(AParent->layout());
  if (!layout) {
    delete AParent->layout();
    layout = new QHBoxLayout(AParent);
    layout->setSpacing(0);
  }
  layout->setContentsMargins(APadding);
  if (layout->indexOf(AChild) < 0) layout->addWidget(AChild);
}

void CenterInParent(QWidget* AParent, QWidget* AChild)
{
  if (!AParent || !AChild) return;
  auto* layout = qobject_cast<QHBoxLayout*>(AParent->layout());
  if (!layout) {
    delete AParent->layout();
    layout = new QHBoxLayout(AParent);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  layout->setAlignment(Qt::AlignCenter);
  if (layout->indexOf(AChild) < 0) layout->addWidget(AChild, 0, Qt::AlignCenter);
}

void CopyRectangle(TRectangle* ATarget, const TRectangle* ATemplate, bool AIsStrokeThickness)
{
  ATarget->SetFillKind(ATemplate->FillKind());
  if (ATemplate->FillKind() == TRectangle::TFillKind::Solid) ATarget->SetFillColor(ATemplate->FillColor());
  ATarget->SetSides(ATemplate->Sides());
  ATarget->SetIsStroke(ATemplate->IsStroke());
  ATarget->SetStrokeColor(ATemplate->StrokeColor());
  if (AIsStrokeThickness) ATarget->SetStrokeThickness(ATemplate->StrokeThickness());
}

// Picture resources by upper-case base name ("RES_ADD_BLACK_48X48").
const QHash<QString, QString>& ResourceIndex()
{
  static const QHash<QString, QString> index = [] {
    QHash<QString, QString> result;
    QDirIterator it(QStringLiteral(":/pictures"), QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      const QFileInfo info(path);
      if (info.isFile()) result.insert(info.completeBaseName().toUpper(), path);
    }
    return result;
  }();
  return index;
}

QString LogName(const TViewBase* AView)
{
  return AView ? QString::fromLatin1(AView->metaObject()->className()) : QStringLiteral("TViewBase");
}

void ThemeTemplates(const QHash<QString, QWidget*>& AControls, const QString& ATheme);

QHash<const QMetaObject*, RViewBase>& KnownClasses()
{
  static QHash<const QMetaObject*, RViewBase> known;
  return known;
}

} // namespace ViewBase

// ---------------------------------------------------------------------------------------------
// The frame's own controls, the templates and the shared press animations.

struct TViewBase::TParts
{
  RViewBase Class = nullptr;
  TRectangle* Container = nullptr;
  QWidget* Wait = nullptr;
  TAniIndicator* Indicator = nullptr;
  QWidget* Templates = nullptr;
  QHash<QString, QWidget*> TemplateControls;
  QPropertyAnimation* Press[ViewBase::KindCount] = {};
  int PressTag[ViewBase::KindCount] = {};
  QFrame* PopupHint = nullptr;
  QFrame* PanelHint = nullptr;
  QLabel* LabelHint = nullptr;
  QPointer<QWidget> HintTarget;
  QMenu* PopupMenuValue = nullptr;
  QAction* MenuItemValueCopy = nullptr;
};

TViewBase::TViewBase(QWidget* AParent, TBroker* ABroker) : QWidget(AParent), FBroker(ABroker), FParts(std::make_unique<TParts>())
{
  setObjectName(QString::fromLatin1(metaObject()->className()));
  setAttribute(Qt::WA_StyledBackground, false);
  // Hover moves over any child reach the frame, which shows the hints (FrameMouseMove).
  setAttribute(Qt::WA_Hover, true);
  resize(1280, 768);

  FParts->Container = new TRectangle(this);
  FParts->Container->setObjectName(QStringLiteral("RectangleContainer"));
  FParts->Container->SetIsStroke(false);
  FParts->Container->SetFillColor(QColor::fromRgba(0xFFE1EAEF));
  FParts->Container->setGeometry(contentsRect());

  FParts->Wait = new QWidget(this);
  FParts->Wait->setObjectName(QStringLiteral("RectangleWait"));
  FParts->Wait->hide();
  FParts->Indicator = new TAniIndicator(FParts->Wait);
  FParts->Indicator->setObjectName(QStringLiteral("AniIndicatorWait"));
  FParts->Indicator->resize(120, 120);
  FParts->Indicator->setEnabled(false);
}

TViewBase::~TViewBase()
{
  // The shared press animations may point at buttons that die with the screen.
  for (auto* animation : FParts->Press)
    if (animation) animation->stop();
  HideHint();
  delete FParts->PopupHint;
  FParts->PopupHint = nullptr;
}

RViewBase TViewBase::ViewClass() const
{
  if (FParts->Class) return FParts->Class;
  return ViewBase::KnownClasses().value(metaObject(), nullptr);
}

void TViewBase::RememberClass(RViewBase AClass)
{
  if (AClass && AClass->Meta) ViewBase::KnownClasses().insert(AClass->Meta, AClass);
}

TRectangle* TViewBase::Container() const
{
  return FParts->Container;
}

void TViewBase::SetIsSceletonMode(bool AValue)
{
  FIsSceletonMode = AValue;
  IsSceletonModeChanged(AValue);
}

void TViewBase::SetIsWidgetMode(bool AValue)
{
  FIsWidgetMode = AValue;
  IsWidgetModeChanged(AValue);
}

void TViewBase::SetButtonIndex(int AIndex)
{
  FButtonIndex = AIndex;
  FButtonPressed = AIndex >= 0 ? TDateTime::Now() : TDateTime(0.0);
}

// ---------------------------------------------------------------------------------------------
// Virtual operations of the base.

quint32 TViewBase::RetrieveColor(const QString&)
{
  return 0;
}

Qt::CursorShape TViewBase::RetrieveCursor(bool AIsEnabled)
{
  return AIsEnabled ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

QString TViewBase::Translate(const QString& AId)
{
  QString value;
  if (TLocaleManager::RetrieveLocaleValue(AId, value)) return value;
  return TTranslatesManager::RetrieveDefaultValue(AId);
}

QString TViewBase::GetConfig()
{
  const QJsonObject config = GetJsonConfig();
  if (config.isEmpty()) return QString();
  return QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact));
}

void TViewBase::SetConfig(const QString& AValue)
{
  if (AValue.trimmed().isEmpty()) {
    const QJsonObject empty;
    SetJsonConfig(&empty);
    return;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(AValue.toUtf8(), &error);
  // Valid JSON that is not an object reads like a text that does not parse.
  if (error.error != QJsonParseError::NoError || !document.isObject()) {
    SetJsonConfig(nullptr);
    return;
  }
  const QJsonObject config = document.object();
  SetJsonConfig(&config);
}

QJsonObject TViewBase::GetJsonConfig()
{
  return QJsonObject();
}

void TViewBase::SetJsonConfig(const QJsonObject*) {}

QString TViewBase::GetBookmarkTitle()
{
  const auto trimControl = [](const QString& AText) {
    int b = 0;
    int e = int(AText.size());
    while (b < e && AText.at(b).unicode() <= 32) ++b;
    while (e > b && AText.at(e - 1).unicode() <= 32) --e;
    return AText.mid(b, e - b);
  };
  const QString title = trimControl(GetTranslateTitle());
  if (!title.isEmpty()) return title;
  QString found;
  WalkControls(this, [&](QWidget* AControl) {
    auto* label = qobject_cast<QLabel*>(AControl);
    if (label && label->objectName().compare(QLatin1String("LabelHeaderTitle"), Qt::CaseInsensitive) == 0) {
      found = trimControl(label->text());
      return false;
    }
    return true;
  });
  return found;
}

qint64 TViewBase::GetEntityId() { return -1; }
bool TViewBase::GetIsBackAvaliable() { return true; }
bool TViewBase::GetIsBookmarkSupport() { return true; }
bool TViewBase::GetIsBookmarked() { return false; }
void TViewBase::SetIsBookmarked(bool) {}
bool TViewBase::GetIsControlBarVisible() { return true; }
bool TViewBase::GetIsHelpAvaliable() { return !FHelp.isEmpty(); }
bool TViewBase::GetIsMenuVisible() { return true; }

QString TViewBase::GetTranslateTitle()
{
  const RViewBase cls = ViewClass();
  const QString key = cls && cls->TranslateTitleItem ? cls->TranslateTitleItem() : QString();
  return key.isEmpty() ? QString() : Translate(key);
}

QString TViewBase::GetTranslateVideo()
{
  const RViewBase cls = ViewClass();
  const QString key = cls && cls->TranslateVideoItem ? cls->TranslateVideoItem() : QString();
  return key.isEmpty() ? QString() : Translate(key);
}

void TViewBase::InitializeHelp() {}
void TViewBase::IsSceletonModeChanged(bool) {}
void TViewBase::IsWidgetModeChanged(bool) {}
void TViewBase::AfterSwitchFromView() {}
void TViewBase::AfterSwitchToView() {}
void TViewBase::ApplyDefaultValues() {}

void TViewBase::ApplyScreenOptions()
{
  // The theme's style sheet, unless a window or screen around this one already carries it (the
  // main window carries it with rules of its own after it): a second copy would make Qt polish
  // every control of the screen twice, against twice the rules.
  const QString& sheet = TStyleBook::Sheet(FTheme);
  const QString& otherSheet = TStyleBook::Sheet(TStyleBook::IsDark(FTheme) ? QStringLiteral("light") : QStringLiteral("dark"));
  bool isInherited = false;
  for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget()) {
    const QString& parentSheet = parent->styleSheet();
    if (parentSheet.size() < sheet.size()) continue;
    if (parentSheet.contains(sheet)) {
      isInherited = true;
      break;
    }
    if (parentSheet.contains(otherSheet)) break;
  }
  if (isInherited) {
    if (!styleSheet().isEmpty()) setStyleSheet(QString());
  } else if (styleSheet() != sheet) {
    // One repaint after every control was polished, instead of an update per control.
    const bool wasEnabled = updatesEnabled();
    setUpdatesEnabled(false);
    setStyleSheet(sheet);
    setUpdatesEnabled(wasEnabled);
  }

  // The templates follow the theme, and so do the frames and cells copied from them.
  if (FParts->Templates) ViewBase::ThemeTemplates(FParts->TemplateControls, FTheme);
  // The templates' captions and edits take the base font.
  if (FParts->Templates) {
    const QFont base = TStyleBook::MakeFont(FBaseFontName, FBaseFontSize);
    for (const char* name : {"EditTemplate", "EditDisabledTemplate"})
      if (QWidget* control = FParts->TemplateControls.value(QLatin1String(name))) control->setFont(base);
  }
  ApplyScreenOptionsTo(this);
  WalkControls(this, [this](QWidget* AControl) {
    if (qobject_cast<TViewBase*>(AControl)) return false;
    auto* shape = qobject_cast<TRectangle*>(AControl);
    if (!shape) return true;
    const QVariant frame = shape->property("erpFrame");
    if (frame.isValid()) {
      const int state = frame.toInt();
      auto* edit = shape->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
      if (state & 8)
        ApplyEditHeaderFrameStyle(shape, edit, state & 1, state & 2, state & 4);
      else
        ApplyEditFrameStyle(shape, edit, state & 1, state & 2, state & 4);
    }
    const QVariant cell = shape->property("erpCell");
    if (cell.isValid()) ApplyGridCellColors(shape, cell.toInt() == 2, cell.toInt() == 1);
    return true;
  });
  FParts->Container->SetFillColor(QColor::fromRgba(ThemeColor(QStringLiteral("backgound"))));
}

void TViewBase::ApplyScreenOptionsTo(QWidget* AParent)
{
  const QFont base = TStyleBook::MakeFont(FBaseFontName, FBaseFontSize);
  const auto children = AParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : children) {
    if (control == FParts->Templates) continue;
    if (auto* view = qobject_cast<TViewBase*>(control)) {
      view->SetTheme(FTheme);
      view->SetThemeBitmaps(FThemeBitmaps);
      view->SetBaseFontName(FBaseFontName);
      view->SetBaseFontSize(FBaseFontSize);
      view->ApplyScreenOptions();
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
      const QString style = TStyleBook::StyleLookup(label);
      int size = FBaseFontSize;
      if (style.compare(QLatin1String("labeltitlestyle"), Qt::CaseInsensitive) == 0 ||
          style.compare(QLatin1String("labeltitlealternatestyle"), Qt::CaseInsensitive) == 0)
        size += 8;
      else if (style.compare(QLatin1String("labelsubtitlestyle"), Qt::CaseInsensitive) == 0)
        size += 4;
      QFont font = label->font();
      font.setFamily(FBaseFontName);
      TStyleBook::SetFontSize(font, size);
      // Setting an equal font still re-lays the control out; skip it.
      if (!(label->font() == font)) label->setFont(font);
    } else if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QComboBox*>(control)) {
      if (!(control->font() == base)) control->setFont(base);
    } else if (qobject_cast<QPushButton*>(control) || qobject_cast<QToolButton*>(control)) {
      if (!(control->font() == base)) control->setFont(base);
      const QString style = TStyleBook::StyleLookup(control);
      if ((style.isEmpty() || style.compare(QLatin1String("buttonstyle"), Qt::CaseInsensitive) == 0 ||
           style.compare(QLatin1String("tintedbutton"), Qt::CaseInsensitive) == 0) &&
          !ViewBase::ControlText(control).isEmpty())
        FitControlWidth(control, QStringLiteral("WW"));
    }
    ApplyScreenOptionsTo(control);
  }
}

void TViewBase::BeforeSwitchFromView()
{
  HideHint();
  HideWait();
  HideShadow();
}

void TViewBase::BeforeSwitchToView()
{
  StopButtonAnimations();
  FIsScreenTasksEnabled = true;
  FParts->Container->setGeometry(contentsRect());
}

void TViewBase::ClearLastDataRetrieve()
{
  FLastStartDataRetrieve = TDateTime::Now();
}

void TViewBase::DisableClicks() {}
void TViewBase::EnableClicks() {}

bool TViewBase::IsWaitShown() const
{
  return ViewBase::IsControlVisible(FParts->Wait);
}

void TViewBase::ShowWait()
{
  FParts->Container->setEnabled(false);
  FParts->Wait->setGeometry(rect());
  FParts->Indicator->move((width() - FParts->Indicator->width()) / 2, (height() - FParts->Indicator->height()) / 2);
  FParts->Wait->show();
  FParts->Indicator->setEnabled(true);
  FParts->Wait->raise();
}

void TViewBase::HideWait()
{
  FParts->Indicator->setEnabled(false);
  FParts->Wait->hide();
  FParts->Container->setEnabled(true);
}

void TViewBase::InitializeView()
{
  WalkControls(this, [this](QWidget* AControl) {
    auto* label = qobject_cast<QLabel*>(AControl);
    if (!label) return true;
    const QString style = TStyleBook::StyleLookup(label);
    if (style == QLatin1String("labelvaluestyle") || style == QLatin1String("labeltitlestyle")) {
      label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      label->setProperty("erpValueLabel", true);
      label->installEventFilter(this);
    }
    return true;
  });
}

bool TViewBase::IsVisibleAvailable(const TRole*, const TSystemProcessEnableds*)
{
  return true;
}

void TViewBase::MakeError(quint64) {}

void TViewBase::MakeError(const QString& AErrorCodes)
{
  if (AErrorCodes.isEmpty()) MakeError(quint64(0));
}

void TViewBase::ResetEditFocuses()
{
  WalkControls(this, [](QWidget* AControl) {
    if (auto* view = qobject_cast<TViewBase*>(AControl)) {
      view->ResetEditFocuses();
      return false;
    }
    if ((qobject_cast<QLineEdit*>(AControl) || qobject_cast<QPlainTextEdit*>(AControl) || qobject_cast<QAbstractItemView*>(AControl)) &&
        AControl->hasFocus())
      AControl->clearFocus();
    return true;
  });
}

void TViewBase::ResizeView() {}

double TViewBase::RetrieveHeight()
{
  return 0;
}

void TViewBase::ScreenTasks(RViewBase&)
{
  if (!FBroker || FWaitState != 0) return;
  try {
    // Compared in whole milliseconds, so that exactly one interval never counts as more.
    const auto ms = [](double ADays) { return std::llround(ADays * 86400000.0); };
    if (FIsPeriodicallyDataRetrieveEnabled &&
        ms(TDateTime::Now().Value()) - ms(FLastStartDataRetrieve.Value()) > ms(FPeriodicallyDataRetrieveInterval.Value()))
      StartDataRetrieve();
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".ScreenTasks] exception: "));
  }
}

void TViewBase::StartDataRetrieve()
{
  FLastStartDataRetrieve = TDateTime::Now();
}

void TViewBase::ViewKeyDown(int&, QChar&, Qt::KeyboardModifiers) {}
void TViewBase::ViewKeyUp(int&, QChar&, Qt::KeyboardModifiers) {}

// ---------------------------------------------------------------------------------------------
// Life cycle helpers.

bool TViewBase::event(QEvent* AEvent)
{
  switch (AEvent->type()) {
    case QEvent::HoverMove:
      FrameMouseMove(static_cast<QHoverEvent*>(AEvent)->position().toPoint());
      return true;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
      // The frame draws nothing for hovering; no repaint.
      return true;
    default:
      return QWidget::event(AEvent);
  }
}

void TViewBase::resizeEvent(QResizeEvent* AEvent)
{
  QWidget::resizeEvent(AEvent);
  FParts->Container->setGeometry(contentsRect());
  if (ViewBase::IsControlVisible(FParts->Wait)) {
    FParts->Wait->setGeometry(rect());
    FParts->Indicator->move((width() - FParts->Indicator->width()) / 2, (height() - FParts->Indicator->height()) / 2);
  }
  if (FIsResizeEventEnabled) ViewResize();
}

void TViewBase::ViewResize()
{
  ResizeView();
}

void TViewBase::keyPressEvent(QKeyEvent* AEvent)
{
  int key = AEvent->key();
  QChar keyChar = AEvent->text().isEmpty() ? QChar() : AEvent->text().at(0);
  ViewKeyDown(key, keyChar, AEvent->modifiers());
  if (key == 0) AEvent->accept();
  else QWidget::keyPressEvent(AEvent);
}

void TViewBase::keyReleaseEvent(QKeyEvent* AEvent)
{
  int key = AEvent->key();
  QChar keyChar = AEvent->text().isEmpty() ? QChar() : AEvent->text().at(0);
  ViewKeyUp(key, keyChar, AEvent->modifiers());
  if (key == 0) AEvent->accept();
  else QWidget::keyReleaseEvent(AEvent);
}

void TViewBase::ApplyWaitState()
{
  if (FWaitState != 0) {
    if (!FIsSceletonMode) ShowWait();
    DisableClicks();
  } else if (!FIsSceletonMode) {
    HideWait();
    EnableClicks();
  }
}

void TViewBase::BookmarkChanged()
{
  if (!OnBookmarkChanged) return;
  try {
    OnBookmarkChanged(this);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".BookmarkChanged] exception: "));
  }
}

QString TViewBase::GetMonthName(int AMonth)
{
  if (AMonth < 1 || AMonth > 12) return QString();
  return Translate(QStringLiteral("month_") + QString::number(AMonth));
}

void TViewBase::StartDeferred(int AMs, std::function<void()> AStep)
{
  // Bound to the screen: the timer dies with it, so the step never runs on a freed screen.
  QTimer::singleShot(AMs, this, [step = std::move(AStep)] {
    if (step) step();
  });
}

void TViewBase::WalkControls(QWidget* AParent, const std::function<bool(QWidget*)>& AVisit)
{
  const auto children = AParent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* child : children) {
    if (child == FParts->Templates) continue;
    if (AVisit(child)) WalkControls(child, AVisit);
  }
}

// ---------------------------------------------------------------------------------------------
// Error codes.

bool TViewBase::TryGetErrorCode(const QString& AErrorCodes, const QString& ACode, QString& ADetail)
{
  ADetail.clear();
  const qsizetype at = AErrorCodes.indexOf(ACode, 0, Qt::CaseSensitive);
  if (at < 0 || ACode.isEmpty()) return false;
  const qsizetype b = AErrorCodes.indexOf(QLatin1Char('['), at + ACode.size());
  if (b >= 0) {
    const qsizetype e = AErrorCodes.indexOf(QLatin1Char(']'), b + 1);
    if (e >= 0 && b + 1 < e) ADetail = AErrorCodes.mid(b + 1, e - b - 1);
  }
  return true;
}

QString TViewBase::MakeErrorMessage(const QString& AMessage, const QString& ACode)
{
  QString result = AMessage.trimmed();
  if (!ACode.isEmpty()) {
    QString detail;
    if (ACode.compare(QLatin1String("403"), Qt::CaseInsensitive) == 0)
      detail = QStringLiteral("нет прав доступа");
    else if (ACode.compare(QLatin1String("PROCESS_DISABLED"), Qt::CaseInsensitive) == 0)
      detail = QStringLiteral("функционал выключен");
    else if (ACode.compare(QLatin1String("PROCESS_UNCONFIGURED"), Qt::CaseInsensitive) == 0)
      detail = QStringLiteral("функционал не настроен");
    else if (ACode.compare(QLatin1String("PROCESS_ACCESS_DENIED"), Qt::CaseInsensitive) == 0)
      detail = QStringLiteral("нет прав доступа к функционалу");
    else
      detail = TLocaleManager::GetLocaleValue(QStringLiteral("40"), QStringLiteral("номер ошибки #number"))
                   .replace(QStringLiteral("#number"), ACode)
                   .trimmed();
    result = result.isEmpty() ? detail : result + QStringLiteral(" (") + detail + QLatin1Char(')');
  }
  if (!result.isEmpty()) result += QLatin1Char('.');
  return result;
}

void TViewBase::MakeErrorMessage(QString& AText, const QString& AMessage, const QString& ACode)
{
  AText = MakeErrorMessage(AMessage, ACode);
}

void TViewBase::ResetErrors()
{
  MakeError(QString());
}

bool TViewBase::ContainsText(const QString& AText, const QString& ASubText)
{
  return AText.contains(ASubText, Qt::CaseSensitive);
}

// ---------------------------------------------------------------------------------------------
// Palette and styles.

quint32 TViewBase::ThemeColor(const QString& AName) const
{
  return TStyleBook::ThemeColor(FTheme, AName);
}

void TViewBase::ApplyThemeGridColors(TGridColors& AColors) const
{
  const bool isDark = TStyleBook::IsDark(FTheme);
  AColors.Background = QColor::fromRgba(ThemeColor(QStringLiteral("grid_background")));
  AColors.Border = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_border")));
  AColors.Font = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_font")));
  AColors.SelectedFont = QColor::fromRgba(ThemeColor(QStringLiteral("grid_selected_cell_font")));
  // The header row follows the theme too, with its captions in the cells' colour.
  AColors.HeaderFill = QColor::fromRgba(ThemeColor(QStringLiteral("grid_cell_header_background")));
  AColors.HeaderFont = AColors.Font;
  AColors.SelectedFill = isDark ? QColor(0x2D, 0x5B, 0x78) : QColor(0xE3, 0xF1, 0xFA);
  AColors.HoverFill = isDark ? QColor(0x4A, 0x51, 0x62) : QColor(0xF5, 0xF9, 0xFC);
  AColors.ControlBorder = isDark ? QColor(0x90, 0xA0, 0xB7) : QColor(0xAE, 0xBD, 0xC2);
  AColors.ButtonFill = isDark ? QColor(0x53, 0x5B, 0x6E) : QColor(0xED, 0xF6, 0xF9);
  AColors.IconColor = isDark ? QStringLiteral("white") : QStringLiteral("black");
}

void TViewBase::ApplyControlStyle(QWidget* AControl, const QString& AStyleLookup, bool AIsDisabled)
{
  if (!AControl) return;
  TStyleBook::SetStyleLookup(AControl, AStyleLookup);
  AControl->setEnabled(!AIsDisabled);
  AControl->setCursor(RetrieveCursor(AControl->isEnabled()));
}

void TViewBase::ApplyTextControlStyle(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled)
{
  if (!AControl) return;
  ApplyControlStyle(AControl, AStyleLookup, AIsDisabled);
  ViewBase::SetControlText(AControl, AText);
}

void TViewBase::ApplyStyledTextControlStyle(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled)
{
  ApplyTextControlStyle(AControl, AStyleLookup, AText, AIsDisabled);
}

void TViewBase::ApplyControlStyleAndText(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled)
{
  ApplyTextControlStyle(AControl, AStyleLookup, AText, AIsDisabled);
}

#define ERP_VIEW_TEXT_STYLE(Method, Style)                                                  \
  void TViewBase::Method(QAbstractButton* AButton, const QString& AText, bool AIsDisabled) \
  {                                                                                         \
    ApplyTextControlStyle(AButton, QStringLiteral(Style), AText, AIsDisabled);              \
  }
#define ERP_VIEW_ICON_STYLE(Method, Style)                                 \
  void TViewBase::Method(QAbstractButton* AButton, bool AIsDisabled)       \
  {                                                                        \
    ApplyTextControlStyle(AButton, QStringLiteral(Style), QString(), AIsDisabled); \
  }
#define ERP_VIEW_PLAIN_STYLE(Method, Style)                           \
  void TViewBase::Method(QAbstractButton* AButton, bool AIsDisabled)  \
  {                                                                   \
    ApplyControlStyle(AButton, QStringLiteral(Style), AIsDisabled);   \
  }

ERP_VIEW_TEXT_STYLE(ApplyButtonStyle, "buttonstyle")
ERP_VIEW_TEXT_STYLE(ApplySpeedButtonStyle, "buttonstyle")
ERP_VIEW_TEXT_STYLE(ApplySpeedButtonAlternateStyle, "speedalternatebuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonAddStyle, "addtoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonDeleteStyle, "deletetoolbutton")
ERP_VIEW_ICON_STYLE(ApplySpeedButtonDeleteStyle, "deletetoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonDetailStyle, "detailbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonDetailsStyle, "detailstoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonDownStyle, "downbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonUpStyle, "upbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonArrowDownStyle, "arrowdowntoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonArrowLeftStyle, "arrowlefttoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonArrowRightStyle, "arrowrighttoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonRewindStyle, "rewindtoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonForwardStyle, "forwardtoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonPageCurlStyle, "pagecurltoolbutton")
ERP_VIEW_ICON_STYLE(ApplyButtonGridCollapseStyle, "gridcollapsebuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonGridExpandStyle, "gridexpandbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplyButtonGridNoExpandStyle, "gridnoexpandbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplySpeedButtonNextStyle, "nextbuttonstyle")
ERP_VIEW_ICON_STYLE(ApplySpeedButtonPrevStyle, "prevbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplySpeedButtonDownStyle, "downbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplySpeedButtonUpStyle, "upbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplyButtonBookmarkStyle, "bookmarkbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplyButtonCloseStyle, "closebuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplySpeedButtonMaxStyle, "maxbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplySpeedButtonMinStyle, "minbuttonstyle")
ERP_VIEW_PLAIN_STYLE(ApplyDropDownEditButtonStyle, "dropdowneditbutton")
ERP_VIEW_PLAIN_STYLE(ApplyPasswordEditButtonStyle, "passwordeditbutton")
#undef ERP_VIEW_TEXT_STYLE
#undef ERP_VIEW_ICON_STYLE
#undef ERP_VIEW_PLAIN_STYLE

void TViewBase::ApplyButtonGreenStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled)
{
  if (!AButton) return;
  ApplyTextControlStyle(AButton, QStringLiteral("tintedbutton"), AText, AIsDisabled);
  TStyleBook::SetStyleProperty(AButton, "tint", QStringLiteral("green"));
}

void TViewBase::ApplyButtonRedStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled)
{
  if (!AButton) return;
  ApplyTextControlStyle(AButton, QStringLiteral("tintedbutton"), AText, AIsDisabled);
  TStyleBook::SetStyleProperty(AButton, "tint", QStringLiteral("red"));
}

void TViewBase::ApplyButtonDownRotatedStyle(QAbstractButton* AButton, bool AIsDisabled)
{
  if (!AButton) return;
  ApplyButtonDownStyle(AButton, AIsDisabled);
  TStyleBook::SetStyleProperty(AButton, "rotation", 90);
}

void TViewBase::ApplyButtonUpRotatedStyle(QAbstractButton* AButton, bool AIsDisabled)
{
  if (!AButton) return;
  ApplyButtonUpStyle(AButton, AIsDisabled);
  TStyleBook::SetStyleProperty(AButton, "rotation", 90);
}

void TViewBase::ApplyButtonLeftStyle(QAbstractButton* AButton, bool AIsDisabled)
{
  ApplyButtonDownRotatedStyle(AButton, AIsDisabled);
}

void TViewBase::ApplyButtonRightStyle(QAbstractButton* AButton, bool AIsDisabled)
{
  ApplyButtonUpRotatedStyle(AButton, AIsDisabled);
}

void TViewBase::ApplyFilterIconStyle(QWidget* AControl)
{
  if (!AControl) return;
  ApplyTextControlStyle(AControl, QStringLiteral("filterstyle"), QString(), true);
  AControl->setAttribute(Qt::WA_TransparentForMouseEvents);
  AControl->setCursor(Qt::ArrowCursor);
}

void TViewBase::ApplySortAscIconStyle(QWidget* AControl)
{
  if (!AControl) return;
  ApplyTextControlStyle(AControl, QStringLiteral("sortascstyle"), QString(), true);
  AControl->setAttribute(Qt::WA_TransparentForMouseEvents);
  AControl->setCursor(Qt::ArrowCursor);
}

void TViewBase::ApplySortDescIconStyle(QWidget* AControl)
{
  if (!AControl) return;
  ApplyTextControlStyle(AControl, QStringLiteral("sortdescstyle"), QString(), true);
  AControl->setAttribute(Qt::WA_TransparentForMouseEvents);
  AControl->setCursor(Qt::ArrowCursor);
}

void TViewBase::ApplyCheckBoxStyle(QCheckBox* ACheckBox, bool AIsReadOnly)
{
  if (!ACheckBox) return;
  TStyleBook::SetStyleLookup(ACheckBox, QStringLiteral("checkboxstyle"));
  AIsReadOnly ? DisableCheckBox(ACheckBox) : EnableCheckBox(ACheckBox);
}

void TViewBase::ApplyComboBoxStyle(QComboBox* AComboBox, bool AIsReadOnly)
{
  if (!AComboBox) return;
  TStyleBook::SetStyleLookup(AComboBox, QStringLiteral("comboboxstyle"));
  AIsReadOnly ? DisableComboBox(AComboBox) : EnableComboBox(AComboBox);
}

void TViewBase::ApplyRadioButtonStyle(QRadioButton* ARadioButton, bool AIsReadOnly)
{
  if (!ARadioButton) return;
  TStyleBook::SetStyleLookup(ARadioButton, QStringLiteral("radiobuttonstyle"));
  AIsReadOnly ? DisableRadioButton(ARadioButton) : EnableRadioButton(ARadioButton);
}

void TViewBase::ApplySwitchStyle(QCheckBox* ASwitch, bool AIsReadOnly)
{
  if (!ASwitch) return;
  TStyleBook::SetStyleLookup(ASwitch, QStringLiteral("switchstyle"));
  AIsReadOnly ? DisableSwitch(ASwitch) : EnableSwitch(ASwitch);
}

void TViewBase::ApplyStringGridStyle(QWidget* AGrid, bool AIsDisabled)
{
  ApplyControlStyle(AGrid, QStringLiteral("gridstyle"), AIsDisabled);
}

void TViewBase::ApplyTMSGridStyle(QWidget* AGrid, bool AIsDisabled)
{
  ApplyControlStyle(AGrid, QStringLiteral("TMSFMXGridstyle"), AIsDisabled);
}

void TViewBase::ApplyLinkLabelStyle(QLabel* ALabel, const QString& AText, bool AIsDisabled)
{
  if (!ALabel) return;
  TStyleBook::SetStyleLookup(ALabel, QStringLiteral("labellinkalternatestyle"));
  ALabel->setEnabled(!AIsDisabled);
  ALabel->setText(AText);
  AIsDisabled ? DisableLinkLabel(ALabel) : EnableLinkLabel(ALabel);
}

void TViewBase::ApplyEditStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsError)
{
  if (!AEdit) return;
  TStyleBook::SetStyleLookup(AEdit, (AIsError && AEdit->isEnabled()) ? QStringLiteral("editerrorstyle") : QStringLiteral("editstyle"));
  AEdit->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize));
  AEdit->setEnabled(!AIsReadOnly);
  AEdit->setCursor(AEdit->isEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TViewBase::ApplyMemoStyle(QPlainTextEdit* AMemo, bool AIsReadOnly)
{
  if (!AMemo) return;
  TStyleBook::SetStyleLookup(AMemo, QStringLiteral("memostyle"));
  AMemo->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize));
  AMemo->setEnabled(!AIsReadOnly);
  AMemo->viewport()->setCursor(AMemo->isEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TViewBase::ApplyEditButtonStyle(QLineEdit* AEdit, QAbstractButton* AButton, bool AIsReadOnly, bool AIsError)
{
  ApplyEditStyle(AEdit, AIsReadOnly, AIsError);
  ApplyDropDownEditButtonStyle(AButton, AIsReadOnly);
  if (!AEdit || !AButton) return;
  // A click anywhere in the field opens the selection.
  AEdit->setCursor(AButton->cursor());
  AEdit->setReadOnly(true);
  if (!AEdit->property("erpDropDown").toBool()) {
    AEdit->setProperty("erpDropDown", true);
    AEdit->installEventFilter(this);
  }
  AEdit->setProperty("erpDropDownButton", QVariant::fromValue<QObject*>(AButton));
}

void TViewBase::ApplyEditPasswordStyle(QLineEdit* AEdit, QAbstractButton* AButton, bool AIsReadOnly, bool AIsError)
{
  ApplyEditStyle(AEdit, AIsReadOnly, AIsError);
  ApplyPasswordEditButtonStyle(AButton, AIsReadOnly);
}

namespace ViewBase {
void ApplyPictureButton(TViewBase* AView, QAbstractButton* AButton, TImage* AImage, bool AIsDisabled, const QString& APicture, bool AIsDelete)
{
  if (!AButton) return;
  if (AIsDelete)
    AView->ApplyButtonRedStyle(AButton, QString(), AIsDisabled);
  else
    AView->ApplyTextControlStyle(AButton, QString(), QString(), AIsDisabled);
  if (!AImage) return;
  AImage->setParent(AButton);
  const int margin = AIsDelete ? 0 : int(std::lround(AButton->width() / 6.0));
  FillParent(AButton, AImage, QMargins(margin, margin, margin, margin));
  AImage->SetHitTest(false);
  AImage->SetIsStretch(true);
  AView->SetThemeImage(AImage, APicture);
}
} // namespace ViewBase

void TViewBase::ApplyButtonLinkStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled)
{
  ViewBase::ApplyPictureButton(this, AButton, AImage, AIsDisabled, QStringLiteral("link"), false);
}

void TViewBase::ApplyButtonOptionsStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled)
{
  ViewBase::ApplyPictureButton(this, AButton, AImage, AIsDisabled, QStringLiteral("options"), false);
}

void TViewBase::ApplyButtonSettingsStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled)
{
  ViewBase::ApplyPictureButton(this, AButton, AImage, AIsDisabled, QStringLiteral("settings"), false);
}

void TViewBase::ApplyButtonDeleteImageStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled)
{
  ViewBase::ApplyPictureButton(this, AButton, AImage, AIsDisabled, QStringLiteral("delete"), true);
}

void TViewBase::SetThemeImage(TImage* AImage, const QString& ABitmapName)
{
  if (!AImage) return;
  AImage->SetBitmap(FThemeBitmaps ? FThemeBitmaps->Bitmap(ABitmapName) : TThemeBitmaps::ForTheme(FTheme)->Bitmap(ABitmapName));
}

void TViewBase::SetImageError(TImage* AImage, bool AIsAlternate)
{
  SetThemeImage(AImage, AIsAlternate ? QStringLiteral("error_alternate") : QStringLiteral("error"));
}

void TViewBase::SetImageWait(TImage* AImage, bool AIsAlternate)
{
  SetThemeImage(AImage, AIsAlternate ? QStringLiteral("wait_alternate") : QStringLiteral("wait"));
}

// ---------------------------------------------------------------------------------------------
// Enable and disable helpers.

void TViewBase::DisableButton(QWidget* AButton)
{
  if (!AButton) return;
  AButton->setEnabled(false);
  AButton->setCursor(RetrieveCursor(false));
}

void TViewBase::EnableButton(QWidget* AButton)
{
  if (!AButton) return;
  AButton->setEnabled(true);
  AButton->setCursor(Qt::PointingHandCursor);
}

void TViewBase::DisableEdit(QWidget* AEdit, bool AIsFocusOnly)
{
  if (!AEdit) return;
  if (AIsFocusOnly) {
    AEdit->setFocusPolicy(Qt::NoFocus);
    return;
  }
  AEdit->setEnabled(false);
  AEdit->setCursor(Qt::ArrowCursor);
}

void TViewBase::EnableEdit(QWidget* AEdit, bool AIsFocusOnly)
{
  if (!AEdit) return;
  if (AIsFocusOnly) {
    AEdit->setFocusPolicy(Qt::StrongFocus);
    return;
  }
  AEdit->setEnabled(true);
  AEdit->setCursor(Qt::IBeamCursor);
}

void TViewBase::DisableEditClear(QWidget* AEdit, QWidget* AClearButton)
{
  DisableEdit(AEdit);
  DisableButton(AClearButton);
}

void TViewBase::EnableEditClear(QWidget* AEdit, QWidget* AClearButton)
{
  EnableEdit(AEdit);
  EnableButton(AClearButton);
}

void TViewBase::DisableMemo(QPlainTextEdit* AMemo)
{
  if (!AMemo) return;
  AMemo->setReadOnly(true);
  AMemo->viewport()->setCursor(Qt::IBeamCursor);
}

void TViewBase::EnableMemo(QPlainTextEdit* AMemo)
{
  if (!AMemo) return;
  AMemo->setReadOnly(false);
  AMemo->viewport()->setCursor(Qt::IBeamCursor);
}

void TViewBase::DisableButtonHitTest(QWidget* AControl)
{
  if (AControl) AControl->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void TViewBase::DisableControlHitTest(QWidget* AControl)
{
  if (!AControl) return;
  AControl->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  AControl->setCursor(RetrieveCursor(false));
}

void TViewBase::EnableControlHitTest(QWidget* AControl)
{
  if (!AControl) return;
  AControl->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  AControl->setCursor(RetrieveCursor(true));
}

void TViewBase::EnableButtonHover(QWidget* AButton)
{
  if (!AButton) return;
  AButton->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  if (!AButton->property("erpHover").toBool()) {
    AButton->setProperty("erpHover", true);
    AButton->installEventFilter(this);
  }
}

void TViewBase::EnableLinkLabel(QLabel* ALabel)
{
  if (!ALabel) return;
  ALabel->setEnabled(true);
  ALabel->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  ALabel->setCursor(Qt::PointingHandCursor);
  if (!ALabel->property("erpLinkLabel").toBool()) {
    ALabel->setProperty("erpLinkLabel", true);
    ALabel->installEventFilter(this);
  }
}

void TViewBase::DisableLinkLabel(QLabel* ALabel)
{
  if (!ALabel) return;
  ALabel->setEnabled(false);
  ALabel->setCursor(Qt::ArrowCursor);
  LinkLabelMouseLeave(ALabel);
  ALabel->setProperty("erpLinkLabel", false);
}

void TViewBase::LinkLabelMouseEnter(QObject* ASender)
{
  auto* label = qobject_cast<QLabel*>(ASender);
  if (!label) return;
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  ButtonMouseEnter(label);
}

void TViewBase::LinkLabelMouseLeave(QObject* ASender)
{
  auto* label = qobject_cast<QLabel*>(ASender);
  if (!label) return;
  QFont font = label->font();
  font.setBold(false);
  label->setFont(font);
  ButtonMouseLeave(label);
}

bool TViewBase::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  auto* control = qobject_cast<QWidget*>(AWatched);
  if (control) {
    switch (AEvent->type()) {
      case QEvent::Enter:
        if (control->property("erpLinkLabel").toBool())
          LinkLabelMouseEnter(control);
        else if (control->property("erpHover").toBool())
          ButtonMouseEnter(control);
        break;
      case QEvent::Leave:
        if (control->property("erpLinkLabel").toBool())
          LinkLabelMouseLeave(control);
        else if (control->property("erpHover").toBool() || control->property("erpFrameHint").toBool())
          ButtonMouseLeave(control);
        break;
      case QEvent::ToolTip:
        // Hover hints come from the screen's own popup.
        if (control->property("erpHover").toBool() || control->property("erpLinkLabel").toBool() ||
            control->property("erpFrameHint").toBool())
          return true;
        break;
      case QEvent::FocusIn:
        if (control->property("erpEditFocus").toInt() == 1) EditEnter(control);
        if (control->property("erpEditFocus").toInt() == 2) EditHeaderEditableEnter(control);
        break;
      case QEvent::FocusOut:
        if (control->property("erpEditFocus").toInt() == 1) EditExit(control);
        if (control->property("erpEditFocus").toInt() == 2) EditHeaderEditableExit(control);
        break;
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(AEvent);
        if (control->property("erpValueLabel").toBool())
          LabelValueMouseDown(qobject_cast<QLabel*>(control), mouse->button(), mouse->globalPosition().toPoint());
        if (control->property("erpDropDown").toBool() && control->isEnabled()) {
          if (auto* button = qobject_cast<QAbstractButton*>(control->property("erpDropDownButton").value<QObject*>()))
            if (button->isEnabled()) button->click();
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(AWatched, AEvent);
}

// ---------------------------------------------------------------------------------------------
// Templates (hidden, created on first use).

namespace ViewBase {
TRectangle* MakeRectangle(QWidget* AParent, const char* AName, quint32 AFill, quint32 AStroke, double ARadius, int APadding)
{
  auto* rectangle = new TRectangle(AParent);
  rectangle->setObjectName(QLatin1String(AName));
  if (AFill)
    rectangle->SetFillColor(QColor::fromRgba(AFill));
  else
    rectangle->SetFillKind(TRectangle::TFillKind::None);
  rectangle->SetIsStroke(AStroke != 0);
  rectangle->SetStrokeColor(QColor::fromRgba(AStroke));
  rectangle->SetRadius(ARadius, ARadius);
  rectangle->setContentsMargins(APadding, APadding, APadding, APadding);
  return rectangle;
}

QLineEdit* MakeEdit(QWidget* AParent, const char* AName, bool AIsReadOnly, int AMargin)
{
  auto* edit = new QLineEdit(AParent);
  edit->setObjectName(QLatin1String(AName));
  // Read-only edits still take the focus, so that their text can be selected and copied.
  edit->setReadOnly(AIsReadOnly);
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
  edit->setProperty("styleLookup", QStringLiteral("transparentedit"));
  TStyleBook::SetMargins(edit, QMargins(AMargin, 0, AMargin, 0));
  return edit;
}
// Dark variants of the frame and cell templates; the light ones are the design values.
void ThemeTemplates(const QHash<QString, QWidget*>& AControls, const QString& ATheme)
{
  const bool isDark = TStyleBook::IsDark(ATheme);
  struct TLook { const char* Name; quint32 LightFill, LightStroke, DarkFill, DarkStroke; };
  static const TLook looks[] = {
      {"RectangleEditTemplate", 0xFFEDF6F9, 0xFFAEBDC2, 0xFF383B4A, 0xFF5A6172},
      {"RectangleEditFocusedTemplate", 0xFFEDF6F9, 0xFF8DE0F5, 0xFF383B4A, 0xFF279CD9},
      {"RectangleEditErrorTemplate", 0xFFEDF6F9, 0xFFFF0000, 0xFF383B4A, 0xFFFF0000},
      {"RectangleEditHeaderTemplate", 0xFFFFFFFF, 0xFFD3D3D3, 0xFF414858, 0xFF5A6172},
      {"RectangleEditHeaderFocusedTemplate", 0xFFFFFFFF, 0xFFA9A9A9, 0xFF414858, 0xFFA9A9A9},
      {"RectangleEditHeaderErrorTemplate", 0xFFFFFFFF, 0xFFFF0000, 0xFF414858, 0xFFFF0000},
      {"RectangleGridCellTemplate", 0xFFFFFFFF, 0xFFFFFFFF, 0xFF414858, 0xFF414858},
      {"RectangleGridCellEvenRowTemplate", 0xFFF1F3F6, 0xFFFFFFFF, 0xFF383B4A, 0xFF414858},
      {"RectangleGridCellSelectedTemplate", 0xFFCFE9F7, 0xFFFFFFFF, 0xFF3D5F7A, 0xFF414858},
  };
  for (const auto& look : looks) {
    auto* shape = qobject_cast<TRectangle*>(AControls.value(QLatin1String(look.Name)));
    if (!shape) continue;
    shape->SetFillColor(QColor::fromRgba(isDark ? look.DarkFill : look.LightFill));
    shape->SetStrokeColor(QColor::fromRgba(isDark ? look.DarkStroke : look.LightStroke));
  }
}
} // namespace ViewBase

#define ERP_VIEW_TEMPLATE(Type, Name)                                     \
  Type* TViewBase::Name()                                                 \
  {                                                                       \
    if (!FParts->Templates) {                                             \
      FParts->Templates = new QWidget(this);                              \
      FParts->Templates->setObjectName(QStringLiteral("RectangleTemplates")); \
      FParts->Templates->hide();                                          \
      QWidget* p = FParts->Templates;                                     \
      auto add = [this](QWidget* AControl) { FParts->TemplateControls.insert(AControl->objectName(), AControl); }; \
      add(ViewBase::MakeRectangle(p, "RectangleEditTemplate", 0xFFEDF6F9, 0xFFAEBDC2, 5, 2));                     \
      add(ViewBase::MakeRectangle(p, "RectangleEditFocusedTemplate", 0xFFEDF6F9, 0xFF8DE0F5, 5, 2));              \
      add(ViewBase::MakeRectangle(p, "RectangleEditErrorTemplate", 0xFFEDF6F9, 0xFFFF0000, 5, 2));                \
      add(ViewBase::MakeRectangle(p, "RectangleEditHeaderTemplate", 0xFFFFFFFF, 0xFFD3D3D3, 2, 2));               \
      add(ViewBase::MakeRectangle(p, "RectangleEditHeaderFocusedTemplate", 0xFFFFFFFF, 0xFFA9A9A9, 2, 2));        \
      add(ViewBase::MakeRectangle(p, "RectangleEditHeaderErrorTemplate", 0xFFFFFFFF, 0xFFFF0000, 2, 2));          \
      add(ViewBase::MakeEdit(p, "EditTemplate", false, 10));                                                      \
      add(ViewBase::MakeEdit(p, "EditDisabledTemplate", true, 0));                                                \
      add(ViewBase::MakeEdit(p, "EditHeaderTemplate", false, 4));                                                 \
      add(ViewBase::MakeEdit(p, "EditHeaderDisabledTemplate", true, 4));                                          \
      add(ViewBase::MakeEdit(p, "EditGridCellTemplate", false, 10));                                              \
      TRectangle* cell = ViewBase::MakeRectangle(p, "RectangleGridCellTemplate", 0xFFFFFFFF, 0xFFFFFFFF, 0, 2);   \
      cell->SetSides({});                                                                               \
      cell->resize(100, 30);                                                                            \
      add(cell);                                                                                        \
      TRectangle* even = ViewBase::MakeRectangle(p, "RectangleGridCellEvenRowTemplate", 0xFFF1F3F6, 0xFFFFFFFF, 0, 0); \
      even->SetSides({});                                                                               \
      even->SetStrokeThickness(2);                                                                      \
      add(even);                                                                                        \
      TRectangle* selected = ViewBase::MakeRectangle(p, "RectangleGridCellSelectedTemplate", 0xFFCFE9F7, 0xFFFFFFFF, 0, 0); \
      selected->SetSides({});                                                                           \
      selected->SetStrokeThickness(2);                                                                  \
      add(selected);                                                                                    \
      TRectangle* focused = ViewBase::MakeRectangle(p, "RectangleGridCellEditFocusedTemplate", 0, 0xFFA9A9A9, 0, 0); \
      add(focused);                                                                                     \
      TRectangle* cellButton = ViewBase::MakeRectangle(p, "RectangleGridCellButtonTemplate", 0, 0, 5, 0);         \
      cellButton->SetOpacity(0.8);                                                                      \
      TStyleBook::SetMargins(cellButton, QMargins(0, 5, 0, 5));                                         \
      add(cellButton);                                                                                  \
      auto* label = new QLabel(p);                                                                      \
      label->setObjectName(QStringLiteral("LabelGridCellTemplate"));                                    \
      label->setProperty("styleLookup", QStringLiteral("labelstyle"));                                  \
      label->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));                                \
      label->setWordWrap(false);                                                                        \
      label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);                                            \
      add(label);                                                                                       \
      auto* check = new QCheckBox(p);                                                                   \
      check->setObjectName(QStringLiteral("CheckBoxGridCellTemplate"));                                 \
      check->setCursor(Qt::PointingHandCursor);                                                         \
      TStyleBook::SetMargins(check, QMargins(10, 4, 10, 4));                                            \
      check->resize(30, 30);                                                                            \
      add(check);                                                                                       \
      ViewBase::ThemeTemplates(FParts->TemplateControls, FTheme);                                       \
    }                                                                                                   \
    return static_cast<Type*>(FParts->TemplateControls.value(QStringLiteral(#Name)));                   \
  }

ERP_VIEW_TEMPLATE(TRectangle, RectangleEditTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleEditFocusedTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleEditErrorTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleEditHeaderTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleEditHeaderFocusedTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleEditHeaderErrorTemplate)
ERP_VIEW_TEMPLATE(QLineEdit, EditTemplate)
ERP_VIEW_TEMPLATE(QLineEdit, EditDisabledTemplate)
ERP_VIEW_TEMPLATE(QLineEdit, EditHeaderTemplate)
ERP_VIEW_TEMPLATE(QLineEdit, EditHeaderDisabledTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleGridCellTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleGridCellEvenRowTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleGridCellSelectedTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleGridCellEditFocusedTemplate)
ERP_VIEW_TEMPLATE(TRectangle, RectangleGridCellButtonTemplate)
ERP_VIEW_TEMPLATE(QLineEdit, EditGridCellTemplate)
ERP_VIEW_TEMPLATE(QLabel, LabelGridCellTemplate)
ERP_VIEW_TEMPLATE(QCheckBox, CheckBoxGridCellTemplate)
#undef ERP_VIEW_TEMPLATE

// ---------------------------------------------------------------------------------------------
// Edit frames and focus.

namespace ViewBase {
void ApplyFrame(TRectangle* ARectangle, QLineEdit* AEdit, bool AIsReadOnly, TRectangle* ABase, TRectangle* ABorder,
                QLineEdit* AEditTemplate, bool AIsStrokeThickness)
{
  if (ARectangle) {
    ARectangle->SetFillKind(ABase->FillKind());
    ARectangle->SetFillColor(ABase->FillColor());
    ARectangle->SetSides(ABorder->Sides());
    ARectangle->SetIsStroke(ABorder->IsStroke());
    ARectangle->SetStrokeColor(ABorder->StrokeColor());
    if (AIsStrokeThickness) ARectangle->SetStrokeThickness(ABorder->StrokeThickness());
    ARectangle->SetHitTest(ABase->HitTest());
    ARectangle->SetRadius(ABase->XRadius(), ABase->XRadius());
    TStyleBook::SetMargins(ARectangle, TStyleBook::Margins(ABase));
    ARectangle->setContentsMargins(ABase->contentsMargins());
  }
  if (AEdit) {
    if (ARectangle) FillParent(ARectangle, AEdit, ABase->contentsMargins());
    AEdit->setFocusPolicy(AEditTemplate->focusPolicy());
    AEdit->setReadOnly(AEditTemplate->isReadOnly());
    TStyleBook::SetStyleLookup(AEdit, TStyleBook::StyleLookup(AEditTemplate));
    AEdit->setFont(AEditTemplate->font());
    AEdit->setAlignment(AEditTemplate->alignment());
    if (ARectangle) {
      const QMargins margins = TStyleBook::Margins(AEditTemplate);
      AEdit->setTextMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    }
  }
  (void)AIsReadOnly;
}
} // namespace ViewBase

void TViewBase::ApplyEditFrameStyle(TRectangle* ARectangle, QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError)
{
  if (ARectangle) ARectangle->setProperty("erpFrame", (AIsReadOnly ? 1 : 0) | (AIsFocused ? 2 : 0) | (AIsError ? 4 : 0));
  TRectangle* border = AIsError ? RectangleEditErrorTemplate() : AIsFocused ? RectangleEditFocusedTemplate() : RectangleEditTemplate();
  ViewBase::ApplyFrame(ARectangle, AEdit, AIsReadOnly, RectangleEditTemplate(), border, AIsReadOnly ? EditDisabledTemplate() : EditTemplate(), false);
}

void TViewBase::ApplyEditHeaderFrameStyle(TRectangle* ARectangle, QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError)
{
  if (ARectangle) ARectangle->setProperty("erpFrame", 8 | (AIsReadOnly ? 1 : 0) | (AIsFocused ? 2 : 0) | (AIsError ? 4 : 0));
  TRectangle* border = AIsError     ? RectangleEditHeaderErrorTemplate()
                       : AIsFocused ? RectangleEditHeaderFocusedTemplate()
                                    : RectangleEditHeaderTemplate();
  ViewBase::ApplyFrame(ARectangle, AEdit, AIsReadOnly, RectangleEditHeaderTemplate(), border,
             AIsReadOnly ? EditHeaderDisabledTemplate() : EditHeaderTemplate(), true);
}

void TViewBase::ApplyEditFocusStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError)
{
  if (!AEdit) return;
  auto* frame = qobject_cast<TRectangle*>(AEdit->parentWidget());
  ApplyEditFrameStyle(frame, AEdit, AIsReadOnly, AIsFocused, AIsError);
  AEdit->setProperty("caretVisible", !AIsReadOnly);
}

void TViewBase::ApplyEditHeaderFocusStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError)
{
  if (!AEdit) return;
  auto* frame = qobject_cast<TRectangle*>(AEdit->parentWidget());
  ApplyEditHeaderFrameStyle(frame, AEdit, AIsReadOnly, AIsFocused, AIsError);
  AEdit->setProperty("caretVisible", !AIsReadOnly);
}

void TViewBase::EditEnter(QObject* ASender)
{
  auto* edit = qobject_cast<QLineEdit*>(ASender);
  if (!edit) return;
  ResetErrors();
  if (qobject_cast<TRectangle*>(edit->parentWidget())) ApplyEditFocusStyle(edit, edit->isReadOnly(), true, false);
}

void TViewBase::EditExit(QObject* ASender)
{
  auto* edit = qobject_cast<QLineEdit*>(ASender);
  if (!edit) return;
  if (qobject_cast<TRectangle*>(edit->parentWidget())) ApplyEditFocusStyle(edit, edit->isReadOnly(), false, false);
}

void TViewBase::EditHeaderEditableEnter(QObject* ASender)
{
  auto* edit = qobject_cast<QLineEdit*>(ASender);
  if (!edit) return;
  ResetErrors();
  ApplyEditHeaderFocusStyle(edit, false, true, false);
}

void TViewBase::EditHeaderEditableExit(QObject* ASender)
{
  auto* edit = qobject_cast<QLineEdit*>(ASender);
  if (!edit) return;
  ApplyEditHeaderFocusStyle(edit, false, false, false);
}

void TViewBase::ButtonClearClick(QObject*)
{
  ResetErrors();
}

void TViewBase::WatchEditFocus(QLineEdit* AEdit, bool AIsHeader)
{
  if (!AEdit) return;
  const bool isNew = !AEdit->property("erpEditFocus").isValid();
  AEdit->setProperty("erpEditFocus", AIsHeader ? 2 : 1);
  if (isNew) AEdit->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Template buttons.

void TViewBase::ApplyButtonTemplate(int AKind, TTemplateButton* AButton, const QString& AText, const QString& AResourceName, int ATag)
{
  if (!AButton) return;
  const ViewBase::TButtonLook& look = ViewBase::ButtonLooks[AKind];
  AButton->setCursor((look.IsHandCursor || AKind == ViewBase::Red) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  if (look.Fill)
    AButton->SetFillColor(QColor::fromRgba(look.Fill));
  else
    AButton->SetFillKind(TRectangle::TFillKind::None);
  AButton->SetIsStroke(false);
  AButton->SetRadius(ViewBase::TemplateRadius, ViewBase::TemplateRadius);
  AButton->setContentsMargins(0, 0, 0, 0);
  TStyleBook::SetTag(AButton, AKind == ViewBase::Gray ? 0 : ATag);
  QFont font = TStyleBook::MakeFont(QStringLiteral("Arial"), 14, AText == QLatin1String("..."));
  AButton->SetCaptionFont(font);
  AButton->SetCaptionColor(Qt::white);
  AButton->SetCaption(AText);
  if (!AResourceName.isEmpty()) {
    const QString tag = TStyleBook::TagString(AButton);
    AButton->SetPicture(ResourceImage(AResourceName), AKind == ViewBase::Image ? 0 : 4);
    TStyleBook::SetTagString(AButton, tag);
  }
  AButton->SetHoverOpacity(look.HoverStart, look.HoverStop, ViewBase::HoverDurationMs, true);
  AButton->SetOpacity(look.HoverStop);
  if (!AButton->property("erpPressKind").isValid())
    connect(AButton, &TRectangle::clicked, this, [this, AButton] { StartButtonPress(AButton->property("erpPressKind").toInt(), AButton); });
  AButton->setProperty("erpPressKind", AKind);
  AButton->update();
}

void TViewBase::ApplyButtonNavyTemplate(TTemplateButton* AButton, const QString& AText, int ATag)
{
  ApplyButtonTemplate(ViewBase::Navy, AButton, AText, QString(), ATag);
}

void TViewBase::ApplyButtonNavyMarginTemplate(TTemplateButton* AButton, const QString& AText, int ATag)
{
  ApplyButtonNavyTemplate(AButton, AText, ATag);
  if (!AButton) return;
  const int margin = int(std::lround(AButton->height() / 20.0));
  TStyleBook::SetMargins(AButton, QMargins(margin, margin, margin, margin));
}

void TViewBase::ApplyButtonRedTemplate(TTemplateButton* AButton, const QString& AText, int ATag)
{
  ApplyButtonTemplate(ViewBase::Red, AButton, AText, QString(), ATag);
}

void TViewBase::ApplyButtonGrayTemplate(TTemplateButton* AButton, const QString& AText)
{
  ApplyButtonTemplate(ViewBase::Gray, AButton, AText, QString(), 0);
}

void TViewBase::ApplyButtonGreenTemplate(TTemplateButton* AButton, const QString& AText, int ATag)
{
  ApplyButtonTemplate(ViewBase::Green, AButton, AText, QString(), ATag);
}

void TViewBase::ApplyButtonNavyImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag)
{
  ApplyButtonTemplate(ViewBase::Navy, AButton, QString(), AResourceName, ATag);
}

void TViewBase::ApplyButtonRedImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag)
{
  ApplyButtonTemplate(ViewBase::Red, AButton, QString(), AResourceName, ATag);
}

void TViewBase::ApplyButtonGrayImageTemplate(TTemplateButton* AButton, const QString& AResourceName)
{
  ApplyButtonTemplate(ViewBase::Gray, AButton, QString(), AResourceName, 0);
}

void TViewBase::ApplyButtonImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag)
{
  ApplyButtonTemplate(ViewBase::Image, AButton, QString(), AResourceName, ATag);
}

void TViewBase::ApplyButtonNavyTemplateToButton(QAbstractButton* AButton, int ATag)
{
  if (!AButton) return;
  AButton->setCursor(Qt::PointingHandCursor);
  TStyleBook::SetStyleLookup(AButton, QStringLiteral("buttonstyle"));
  TStyleBook::SetTag(AButton, ATag);
}

void TViewBase::ButtonNavyClick(QObject* ASender) { StartButtonPress(ViewBase::Navy, ASender); }
void TViewBase::ButtonRedClick(QObject* ASender) { StartButtonPress(ViewBase::Red, ASender); }
void TViewBase::ButtonGreenClick(QObject* ASender) { StartButtonPress(ViewBase::Green, ASender); }
void TViewBase::ButtonImageClick(QObject* ASender) { StartButtonPress(ViewBase::Image, ASender); }

void TViewBase::ButtonClick(QObject* ASender)
{
  ResetErrors();
  ResetEditFocuses();
  DisableClicks();
  if (auto* button = qobject_cast<QAbstractButton*>(ASender))
    SetButtonIndex(TStyleBook::Tag(button));
  else
    EnableClicks();
}

void TViewBase::ButtonCellClick(int ATag)
{
  ResetErrors();
  ResetEditFocuses();
  DisableClicks();
  if (ATag > 0)
    SetButtonIndex(ATag);
  else
    EnableClicks();
}

void TViewBase::StartButtonPress(int AKind, QObject* ASender)
{
  ResetErrors();
  ResetEditFocuses();
  DisableClicks();
  auto* rectangle = qobject_cast<TRectangle*>(ASender);
  const int tag = TStyleBook::Tag(rectangle);
  if (!rectangle || tag <= 0 || AKind == ViewBase::Gray) {
    EnableClicks();
    return;
  }
  StopButtonAnimations();
  QPropertyAnimation*& animation = FParts->Press[AKind];
  if (!animation) {
    animation = new QPropertyAnimation(this);
    animation->setDuration(ViewBase::PressDurationMs);
    if (AKind == ViewBase::Image) {
      animation->setPropertyName("opacity");
      animation->setKeyValueAt(0.0, 1.0);
      animation->setKeyValueAt(0.5, 0.7);
      animation->setKeyValueAt(1.0, 1.0);
    } else {
      animation->setPropertyName("fillColor");
      animation->setKeyValueAt(0.0, QColor::fromRgba(ViewBase::ButtonLooks[AKind].Fill));
      animation->setKeyValueAt(0.5, QColor::fromRgba(ViewBase::ButtonLooks[AKind].PressColor));
      animation->setKeyValueAt(1.0, QColor::fromRgba(ViewBase::ButtonLooks[AKind].Fill));
    }
    connect(animation, &QAbstractAnimation::finished, this, [this, AKind] { ButtonPressFinished(AKind); });
  }
  animation->setDirection(QAbstractAnimation::Forward);
  animation->setTargetObject(rectangle);
  FParts->PressTag[AKind] = tag;
  TStyleBook::StartAnimation(animation);
}

void TViewBase::ButtonPressFinished(int AKind)
{
  if (FParts->PressTag[AKind] > 0) {
    SetButtonIndex(FParts->PressTag[AKind]);
    FParts->PressTag[AKind] = 0;
  }
  if (FParts->Press[AKind]) FParts->Press[AKind]->setTargetObject(nullptr);
}

void TViewBase::StopButtonAnimations()
{
  static const char* const names[] = {"Navy", "Red", "Gray", "Green", "Image"};
  for (int kind : {ViewBase::Gray, ViewBase::Green, ViewBase::Image, ViewBase::Navy, ViewBase::Red}) {
    QPropertyAnimation* animation = FParts->Press[kind];
    if (!animation || animation->state() != QAbstractAnimation::Running) continue;
    try {
      animation->stop();
    } catch (...) {
      LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".StopButtonAnimations.") + QLatin1String(names[kind]) +
                          QStringLiteral("] exception: "));
    }
    if (auto* rectangle = qobject_cast<TRectangle*>(animation->targetObject())) {
      if (kind == ViewBase::Image)
        rectangle->SetOpacity(1.0);
      else
        rectangle->SetFillColor(QColor::fromRgba(ViewBase::ButtonLooks[kind].Fill));
    }
    FParts->PressTag[kind] = 0;
    animation->setTargetObject(nullptr);
  }
}

int TViewBase::TakePressedButton(TDateTime* APressed)
{
  const double pressed = FButtonPressed.Value();
  if (pressed <= 1.0 || FButtonIndex < 0) return -1;
  if (TDateTime::Now().Value() - pressed <= ViewBase::PressDelay) return -1;
  const int index = FButtonIndex;
  if (APressed) *APressed = FButtonPressed;
  SetButtonIndex(-1);
  return index;
}

void TViewBase::RestoreButtonPress(int AIndex, TDateTime APressed)
{
  SetButtonIndex(AIndex);
  SetButtonPressed(APressed);
}

// ---------------------------------------------------------------------------------------------
// Grid cells.

namespace ViewBase {
TRectangle* NewCell(QWidget* AColumn)
{
  auto* cell = new TRectangle(AColumn);
  return cell;
}
} // namespace ViewBase

void TViewBase::CreateGridCellButton(QWidget* AColumn, TRectangle*& ACell, QPushButton*& AButton)
{
  ACell = ViewBase::NewCell(AColumn);
  AButton = new QPushButton(ACell);
}

void TViewBase::CreateGridCellImageButton(QWidget* AColumn, TRectangle*& ACell, TTemplateButton*& AButton)
{
  ACell = ViewBase::NewCell(AColumn);
  CreateImageButton(ACell, AButton);
}

void TViewBase::CreateImageButton(QWidget* AParent, TTemplateButton*& AButton)
{
  AButton = new TTemplateButton(AParent);
}

void TViewBase::CreateRectangleButton(QWidget* AParent, TTemplateButton*& AButton)
{
  AButton = new TTemplateButton(AParent);
}

void TViewBase::CreateGridCellCheckBox(QWidget* AColumn, TRectangle*& ACell, QCheckBox*& ACheckBox)
{
  ACell = ViewBase::NewCell(AColumn);
  ACheckBox = new QCheckBox(ACell);
}

void TViewBase::CreateGridCellCheckBoxLabel(QWidget* AColumn, TRectangle*& ACell, QCheckBox*& ACheckBox, QLabel*& ALabel)
{
  ACell = ViewBase::NewCell(AColumn);
  ACheckBox = new QCheckBox(ACell);
  ALabel = new QLabel(ACell);
}

void TViewBase::CreateGridCellEdit(QWidget* AColumn, TRectangle*& ACell, QLineEdit*& AEdit)
{
  ACell = ViewBase::NewCell(AColumn);
  AEdit = new QLineEdit(ACell);
}

void TViewBase::CreateGridCellCircle(QWidget* AColumn, TRectangle*& ACell, TRectangle*& ACircle)
{
  ACell = ViewBase::NewCell(AColumn);
  ACircle = new TRectangle(ACell);
  ACircle->SetIsCircle(true);
}

void TViewBase::CreateGridCellLabel(QWidget* AColumn, TRectangle*& ACell, QLabel*& ALabel)
{
  ACell = ViewBase::NewCell(AColumn);
  ALabel = new QLabel(ACell);
}

void TViewBase::CreateLabel(QWidget* ARectangle, QLabel*& ALabel)
{
  ALabel = new QLabel(ARectangle);
}

void TViewBase::InitializeGridCell(double AY, TRectangle* ACell)
{
  if (!ACell) return;
  TRectangle* cell = RectangleGridCellTemplate();
  // AY orders the cell among its column's cells; top alignment stacks them and gives them the
  // column's width.
  ACell->setGeometry(ACell->x(), int(std::lround(AY)), ACell->width(), cell->height());
  ViewBase::CopyRectangle(ACell, cell, true);
  ACell->setProperty("erpCell", 0);
  ACell->SetHitTest(cell->HitTest());
  TStyleBook::SetMargins(ACell, TStyleBook::Margins(cell));
  ACell->setContentsMargins(cell->contentsMargins());
  ACell->SetRadius(cell->XRadius(), cell->XRadius());
  ACell->SetIsAlignTop(true);
}

void TViewBase::InitializeGridCellDeleteButton(double AY, TRectangle* ACell, QAbstractButton* AButton)
{
  InitializeGridCell(AY, ACell);
  if (!AButton) return;
  ApplyButtonDeleteStyle(AButton, false);
  const int side = RectangleGridCellTemplate()->height() - 12;
  AButton->setFixedSize(side, side);
  ViewBase::CenterInParent(ACell, AButton);
}

void TViewBase::InitializeGridCellDetailButton(double AY, TRectangle* ACell, QAbstractButton* AButton)
{
  InitializeGridCell(AY, ACell);
  if (!AButton) return;
  ApplyButtonDetailStyle(AButton, false);
  const int side = RectangleGridCellTemplate()->height() - 12;
  AButton->setFixedSize(side, side);
  ViewBase::CenterInParent(ACell, AButton);
}

void TViewBase::InitializeGridCellDetailsButton(double AY, TRectangle* ACell, QAbstractButton* AButton)
{
  InitializeGridCell(AY, ACell);
  if (!AButton) return;
  ApplyButtonDetailsStyle(AButton, false);
  const int height = RectangleGridCellTemplate()->height() - 12;
  const int width = int(std::lround(height * 1.3)) / 2 * 2;
  AButton->setFixedSize(width, height);
  ViewBase::CenterInParent(ACell, AButton);
}

void TViewBase::InitializeGridCellButtons(double AY, TRectangle* ACell, TTemplateButton* AButton)
{
  InitializeGridCell(AY, ACell);
  InitializeGridCellButton(AButton);
}

void TViewBase::InitializeGridCellButton(TTemplateButton* AButton)
{
  if (!AButton) return;
  TRectangle* templ = RectangleGridCellButtonTemplate();
  const QMargins margins = TStyleBook::Margins(templ);
  const int side = RectangleGridCellTemplate()->height() - margins.top() - margins.bottom();
  TStyleBook::SetMargins(AButton, margins);
  AButton->setFixedSize(side, side);
  AButton->setContentsMargins(4, 4, 4, 4);
  ViewBase::CenterInParent(AButton->parentWidget(), AButton);
}

void TViewBase::InitializeGridCellCheckBox(double AY, TRectangle* ACell, QCheckBox* ACheckBox, QLabel* ALabel, const QString& AText)
{
  InitializeGridCell(AY, ACell);
  if (!ACell) return;
  auto* layout = qobject_cast<QHBoxLayout*>(ACell->layout());
  if (!layout) {
    delete ACell->layout();
    layout = new QHBoxLayout(ACell);
  }
  layout->setContentsMargins(ACell->contentsMargins());
  layout->setSpacing(1);
  if (ACheckBox) {
    QCheckBox* templ = CheckBoxGridCellTemplate();
    const QMargins margins = TStyleBook::Margins(templ);
    ACheckBox->setCursor(templ->cursor());
    ACheckBox->setContentsMargins(margins);
    if (layout->indexOf(ACheckBox) < 0) layout->addWidget(ACheckBox);
  }
  if (ALabel) {
    QLabel* templ = LabelGridCellTemplate();
    ALabel->setFont(templ->font());
    ALabel->setAlignment(templ->alignment());
    TStyleBook::SetStyleLookup(ALabel, TStyleBook::StyleLookup(templ));
    ALabel->setText(AText);
    if (layout->indexOf(ALabel) < 0) layout->addWidget(ALabel, 1);
  }
}

void TViewBase::InitializeGridCellEdit(double AY, TRectangle* ACell, QLineEdit* AEdit)
{
  InitializeGridCell(AY, ACell);
  if (!AEdit) return;
  QLineEdit* templ = EditGridCellTemplate();
  ViewBase::FillParent(ACell, AEdit, ACell ? ACell->contentsMargins() : QMargins());
  AEdit->setFocusPolicy(templ->focusPolicy());
  AEdit->setReadOnly(templ->isReadOnly());
  TStyleBook::SetStyleLookup(AEdit, TStyleBook::StyleLookup(templ));
  AEdit->setFont(templ->font());
  AEdit->setAlignment(templ->alignment());
  const QMargins margins = TStyleBook::Margins(templ);
  AEdit->setTextMargins(margins.left(), 0, margins.right(), 0);
  // Enter gives up the focus.
  connect(AEdit, &QLineEdit::returnPressed, AEdit, [AEdit] { AEdit->clearFocus(); }, Qt::UniqueConnection);
}

void TViewBase::InitializeGridCellCircle(double AY, TRectangle* ACell, TRectangle* ACircle, Qt::Alignment AAlign)
{
  InitializeGridCell(AY, ACell);
  if (!ACircle) return;
  ACircle->SetIsCircle(true);
  ACircle->SetFillKind(TRectangle::TFillKind::Bitmap);
  ACircle->SetIsStroke(true);
  ACircle->SetStrokeColor(QColor::fromRgba(0xFFAEBDC2));
  ACircle->SetStrokeThickness(1);
  const int side = RectangleGridCellTemplate()->height() - 2 - 2;
  ACircle->setFixedSize(side, side);
  TStyleBook::SetMargins(ACircle, QMargins(2, 2, 2, 2));
  if (ACell) {
    auto* layout = qobject_cast<QHBoxLayout*>(ACell->layout());
    if (!layout) {
      delete ACell->layout();
      layout = new QHBoxLayout(ACell);
      layout->setContentsMargins(2, 2, 2, 2);
    }
    if (layout->indexOf(ACircle) < 0) layout->addWidget(ACircle, 0, AAlign);
  }
}

void TViewBase::InitializeGridCellLabel(double AY, TRectangle* ACell, QLabel* ALabel, Qt::Alignment AHorzAlign)
{
  InitializeGridCell(AY, ACell);
  if (!ALabel) return;
  InitializeGridCellLabelStyle(ALabel, AHorzAlign);
  const QMargins margins = TStyleBook::Margins(EditGridCellTemplate());
  ALabel->setContentsMargins(margins.left(), 0, margins.right(), 0);
  ViewBase::FillParent(ACell, ALabel, ACell ? ACell->contentsMargins() : QMargins());
  ALabel->clear();
}

void TViewBase::InitializeGridCellLabelStyle(QLabel* ALabel, Qt::Alignment AHorzAlign)
{
  if (!ALabel) return;
  QLabel* templ = LabelGridCellTemplate();
  ALabel->setAttribute(Qt::WA_TransparentForMouseEvents, templ->testAttribute(Qt::WA_TransparentForMouseEvents));
  ALabel->setFont(templ->font());
  TStyleBook::SetStyleLookup(ALabel, TStyleBook::StyleLookup(templ));
  ALabel->setAlignment((AHorzAlign & Qt::AlignHorizontal_Mask) | (templ->alignment() & Qt::AlignVertical_Mask));
  ALabel->setWordWrap(templ->wordWrap());
}

void TViewBase::ApplyGridCellColors(TRectangle* ACell, bool AIsSelected, bool AIsEvenRow)
{
  if (!ACell) return;
  TRectangle* templ = AIsSelected ? RectangleGridCellSelectedTemplate() : AIsEvenRow ? RectangleGridCellEvenRowTemplate() : RectangleGridCellTemplate();
  ACell->setProperty("erpCell", AIsSelected ? 2 : AIsEvenRow ? 1 : 0);
  ViewBase::CopyRectangle(ACell, templ, true);
}

void TViewBase::ApplyGridCellEditFocusStyle(QLineEdit* AEdit, bool AIsFocused)
{
  if (!AEdit) return;
  auto* cell = qobject_cast<TRectangle*>(AEdit->parentWidget());
  if (!cell) return;
  TRectangle* templ = AIsFocused ? RectangleGridCellEditFocusedTemplate() : RectangleGridCellTemplate();
  cell->SetSides(templ->Sides());
  cell->SetStrokeColor(templ->StrokeColor());
  cell->SetIsStroke(templ->IsStroke());
  cell->SetStrokeThickness(templ->StrokeThickness());
}

void TViewBase::GridCellEditEnter(QObject* ASender)
{
  ApplyGridCellEditFocusStyle(qobject_cast<QLineEdit*>(ASender), true);
}

void TViewBase::GridCellEditExit(QObject* ASender)
{
  ApplyGridCellEditFocusStyle(qobject_cast<QLineEdit*>(ASender), false);
}

void TViewBase::UpdateSortImage(bool AIsSortable, TImage* AImage, QObject* AColumnState)
{
  if (!AColumnState || !AIsSortable) {
    AImage->hide();
    return;
  }
  int tag = TStyleBook::Tag(AColumnState);
  if (ViewBase::IsControlVisible(AImage)) {
    tag = -tag;
    TStyleBook::SetTag(AColumnState, tag);
    SetImageFromResource(AImage, tag <= 0 ? QStringLiteral("res_sort_desc_black_48x48") : QStringLiteral("res_sort_asc_black_48x48"), QString());
  } else {
    SetImageFromResource(AImage, QStringLiteral("res_sort_asc_black_48x48"), QString());
    AImage->show();
    TStyleBook::SetTag(AColumnState, std::abs(tag));
  }
}

namespace ViewBase {
// Removes the first control a grid cell holds, tested in the order picture, button, check box,
// radio button; other cell widgets (editors, combo boxes) stay.
void RemoveCellControl(QTableWidget* AGrid, int ARow, int AColumn)
{
  QTableWidgetItem* item = AGrid->item(ARow, AColumn);
  QWidget* widget = AGrid->cellWidget(ARow, AColumn);
  if (item && !item->data(Qt::DecorationRole).isNull()) {
    item->setData(Qt::DecorationRole, QVariant());
    return;
  }
  if (qobject_cast<TImage*>(widget)) {
    AGrid->removeCellWidget(ARow, AColumn);
    return;
  }
  // A button, a check box or a radio button.
  if (qobject_cast<QAbstractButton*>(widget)) AGrid->removeCellWidget(ARow, AColumn);
}
} // namespace ViewBase

void TViewBase::RemoveGridCellControls(QTableWidget* AGrid)
{
  if (!AGrid) return;
  try {
    // The rows under the header are the grid's non-fixed rows; a cell covered by another cell's
    // span is not a cell of its own.
    const int rows = AGrid->rowCount();
    const int columns = AGrid->columnCount();
    std::vector<char> covered(size_t(rows) * size_t(columns), 0);
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        if (covered[size_t(row) * size_t(columns) + size_t(column)]) continue;
        const int rowSpan = std::max(1, AGrid->rowSpan(row, column));
        const int columnSpan = std::max(1, AGrid->columnSpan(row, column));
        for (int r = row; r < std::min(rows, row + rowSpan); ++r)
          for (int c = column; c < std::min(columns, column + columnSpan); ++c)
            if (r != row || c != column) covered[size_t(r) * size_t(columns) + size_t(c)] = 1;
        ViewBase::RemoveCellControl(AGrid, row, column);
      }
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".RemoveGridCellControls] exception: "));
  }
}

// ---------------------------------------------------------------------------------------------
// Text measuring and layout.

double TViewBase::MakeEven(double AValue)
{
  const qint64 whole = qint64(std::trunc(AValue));
  return double(whole / 2 * 2);
}

void TViewBase::RetrieveTextSize(const QString& AText, const TTextSettings* ASettings, double AMaxWidth, double& AWidth, double& AHeight)
{
  TTextSettings settings;
  if (ASettings)
    settings = *ASettings;
  else
    settings.Font = font();
  MeasureText(AText, settings, AMaxWidth, AWidth, AHeight);
}

double TViewBase::RetrieveTextWidth(const QString& AText, const TTextSettings* ASettings, double AMaxWidth)
{
  double width = 0;
  double height = 0;
  RetrieveTextSize(AText, ASettings, AMaxWidth, width, height);
  return width;
}

double TViewBase::RetrieveTextHeight(const QString& AText, const TTextSettings* ASettings, double AMaxWidth)
{
  double width = 0;
  double height = 0;
  RetrieveTextSize(AText, ASettings, AMaxWidth, width, height);
  return height;
}

void TViewBase::RetrieveLabelSize(QLabel* ALabel, double AMaxWidth, double& AWidth, double& AHeight)
{
  AWidth = 0;
  AHeight = 0;
  if (!ALabel) return;
  const TTextSettings settings = TTextSettings::FromLabel(ALabel);
  RetrieveTextSize(ALabel->text(), &settings, AMaxWidth, AWidth, AHeight);
}

double TViewBase::RetrieveLabelWidth(QLabel* ALabel, double AMaxWidth)
{
  double width = 0;
  double height = 0;
  RetrieveLabelSize(ALabel, AMaxWidth, width, height);
  return width;
}

double TViewBase::RetrieveLabelHeight(QLabel* ALabel, double AMaxWidth)
{
  double width = 0;
  double height = 0;
  RetrieveLabelSize(ALabel, AMaxWidth, width, height);
  return height;
}

double TViewBase::AlignTitleWidths(const QList<QLabel*>& ATitles, bool AIsAddW)
{
  if (ATitles.isEmpty()) return 0;
  const TTextSettings first = ViewBase::SettingsOf(ATitles.first());
  const double extra = AIsAddW ? RetrieveTextWidth(QStringLiteral("W"), &first) : 0.0;
  double widest = 0;
  for (QLabel* title : ATitles) {
    const TTextSettings settings = ViewBase::SettingsOf(title);
    widest = std::max(widest, RetrieveTextWidth(ViewBase::FirstLine(title->text()) + QLatin1Char('.'), &settings));
  }
  const double result = MakeEven(widest + extra);
  for (QLabel* title : ATitles)
    if (QWidget* parent = title->parentWidget()) ViewBase::SetControlWidth(parent, result);
  return result;
}

void TViewBase::FitLayoutToTitles(QWidget* ALayout, const QList<QLabel*>& ATitles)
{
  if (!ALayout || ATitles.isEmpty()) return;
  double widest = 0;
  for (QLabel* title : ATitles) {
    const TTextSettings settings = ViewBase::SettingsOf(title);
    widest = std::max(widest, RetrieveTextWidth(ViewBase::FirstLine(title->text()) + QLatin1Char('W'), &settings));
  }
  ViewBase::SetControlWidth(ALayout, widest + 22);
}

void TViewBase::AlignTitlesAndEdits(QWidget* ALayout, const QList<QLabel*>& ATitles, const QList<QLineEdit*>& AEdits, int AMinChars, int AMaxChars)
{
  if (!ALayout || ATitles.isEmpty() || ATitles.size() != AEdits.size()) return;
  const double titleWidth = AlignTitleWidths(ATitles, false);
  double editWidth = 0;
  for (QLineEdit* edit : AEdits) {
    const int n = int(edit->text().size());
    const int chars = n < AMinChars ? AMinChars : std::min(n, AMaxChars);
    const TTextSettings settings = ViewBase::SettingsOf(edit);
    QList<QWidget*> children;
    for (QWidget* child : edit->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) children.append(child);
    editWidth = std::max(editWidth, RetrieveTextWidth(QString(chars, QLatin1Char('0')), &settings) + 20 + RetrieveDropDownButtonWidth(children));
  }
  editWidth = MakeEven(double(std::llround(editWidth)));
  ViewBase::SetControlWidth(ALayout, titleWidth + TStyleBook::Margins(AEdits.first()).left() + editWidth);
}

double TViewBase::RealignChildControls(QWidget* ALayout, int AHorzGap, int AVertGap)
{
  try {
    if (!ALayout) return 0;
    QList<QWidget*> children;
    for (QWidget* child : ALayout->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (ViewBase::IsControlVisible(child)) children.append(child);
    const QMargins padding = ALayout->contentsMargins();
    if (children.isEmpty()) return ALayout->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() ? 0 : padding.top();
    // Equal absolute tags keep their order.
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* A, const QWidget* B) { return std::abs(TStyleBook::Tag(A)) < std::abs(TStyleBook::Tag(B)); });
    double x = padding.left();
    double y = padding.top();
    double rowHeight = 0;
    bool atRowStart = true;
    for (QWidget* child : children) {
      const QMargins margins = TStyleBook::Margins(child);
      if (std::lround(rowHeight) > 0 && TStyleBook::Tag(child) < 0) {
        x = padding.left();
        y += rowHeight + AVertGap;
        rowHeight = 0;
        atRowStart = true;
      }
      if (atRowStart) {
        rowHeight = 0;
        atRowStart = false;
      } else if (x + child->width() > ALayout->width() - padding.right()) {
        x = padding.left();
        y += rowHeight + AVertGap;
      } else {
        x += margins.left();
      }
      rowHeight = std::max(rowHeight, double(child->height()));
      child->move(int(std::lround(x)), int(std::lround(y)));
      x = child->x() + child->width() + margins.right() + AHorzGap;
    }
    return y + rowHeight;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".RealignChildControls] exception: "));
    return 0;
  }
}

void TViewBase::UpdateFlowLayoutHeight(QWidget* AFlowLayout, double AMinHeight)
{
  if (!AFlowLayout) return;
  double bottom = 0;
  for (QWidget* child : AFlowLayout->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    bottom = std::max(bottom, double(child->y() + child->height()));
  const double height = MakeEven(double(std::llround(std::max(AMinHeight, bottom))));
  AFlowLayout->resize(AFlowLayout->width(), int(height));
}

void TViewBase::FitControlWidth(QWidget* AControl, const QString& ASuffix)
{
  if (!AControl) return;
  const TTextSettings settings = ViewBase::SettingsOf(AControl);
  ViewBase::SetControlWidth(AControl, MakeEven(RetrieveTextWidth(ViewBase::FirstLine(ViewBase::ControlText(AControl)) + ASuffix, &settings)));
}

void TViewBase::FitButtonWidth(QWidget* AButton, int AMinChars, const QString& ASuffix)
{
  if (!AButton) return;
  QString line = ViewBase::FirstLine(ViewBase::ControlText(AButton));
  if (line.size() < AMinChars) line = QString(AMinChars, QLatin1Char('W'));
  const TTextSettings settings = ViewBase::SettingsOf(AButton);
  ViewBase::SetControlWidth(AButton, MakeEven(RetrieveTextWidth(line + ASuffix, &settings)));
}

void TViewBase::FitWidthToParent(QWidget* AControl)
{
  if (!AControl) return;
  QWidget* parent = AControl->parentWidget();
  if (parent && (qobject_cast<TRectangle*>(parent) || QLatin1String(parent->metaObject()->className()) == QLatin1String("QWidget")))
    ViewBase::SetControlWidth(AControl, parent->width());
}

double TViewBase::RetrieveDropDownButtonWidth(const QList<QWidget*>& AControls)
{
  for (QWidget* control : AControls) {
    double result = 0;
    if (TStyleBook::StyleLookup(control) == QLatin1String("dropdowneditbutton")) {
      result = control->width();
    } else {
      QList<QWidget*> children;
      for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) children.append(child);
      result = RetrieveDropDownButtonWidth(children);
    }
    if (std::trunc(result) > 0) return result;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Pictures.

QString TViewBase::PersonInitials(const QString& ALastName, const QString& AFirstName)
{
  QString text;
  if (const QString first = AFirstName.trimmed(); !first.isEmpty()) text += first.at(0).toUpper();
  if (const QString last = ALastName.trimmed(); !last.isEmpty()) text += last.at(0).toUpper();
  return text;
}

QImage TViewBase::CropToSquare(const QImage& ASource)
{
  if (ASource.isNull()) return QImage();
  const int side = std::min(ASource.width(), ASource.height());
  const QRect source((ASource.width() - side) / 2, (ASource.height() - side) / 2, side, side);
  QImage result(side, side, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage(QPoint(0, 0), ASource, source);
  return result;
}

void TViewBase::LoadPicture(const QString& AFileName, QImage& ATarget)
{
  QImage picture;
  if (AFileName.isEmpty() || !picture.load(AFileName)) picture = QImage();
  ATarget = picture;
}

namespace ViewBase {
// Shows the picture or the placeholder; a shape without a picture is hidden and emptied.
bool ShowPicture(TRectangle* AShape, QWidget* APlaceholder)
{
  const bool isPresent = AShape->FillBitmap().width() > 1;
  APlaceholder->setVisible(!isPresent);
  AShape->setVisible(isPresent);
  if (!isPresent) AShape->SetFillBitmap(QImage());
  return isPresent;
}

void LoadShape(TRectangle* AShape, const QImage& APicture, bool AIsCrop)
{
  // A picture that failed to load never leaves the previous one showing.
  if (AIsCrop)
    AShape->SetFillBitmap(APicture.width() > 1 ? TViewBase::CropToSquare(APicture) : QImage());
  else
    AShape->SetFillBitmap(APicture);
}
} // namespace ViewBase

bool TViewBase::LoadCircleFromFile(const QString& AFileName, TRectangle* ACircle, QWidget* APlaceholder, bool AIsCrop)
{
  return LoadRectangleFromFile(AFileName, ACircle, APlaceholder, AIsCrop);
}

bool TViewBase::LoadRectangleFromFile(const QString& AFileName, TRectangle* ARectangle, QWidget* APlaceholder, bool AIsCrop)
{
  if (!ARectangle || !APlaceholder) return false;
  if (AFileName.isEmpty()) ARectangle->SetFillBitmap(QImage());
  else {
    QImage picture;
    LoadPicture(AFileName, picture);
    ViewBase::LoadShape(ARectangle, picture, AIsCrop);
  }
  return ViewBase::ShowPicture(ARectangle, APlaceholder);
}

bool TViewBase::LoadCircleFromUrl(const QString& AUrl, TRectangle* ACircle, QWidget* APlaceholder, bool AIsCrop)
{
  return LoadRectangleFromUrl(AUrl, ACircle, APlaceholder, AIsCrop);
}

bool TViewBase::LoadRectangleFromUrl(const QString& AUrl, TRectangle* ARectangle, QWidget* APlaceholder, bool AIsCrop)
{
  if (!ARectangle || !APlaceholder) return false;
  if (AUrl.isEmpty()) ARectangle->SetFillBitmap(QImage());
  else {
    QImage picture;
    LoadPicture(FBroker ? FBroker->RetrieveDownloadedImageFileName(AUrl) : QString(), picture);
    ViewBase::LoadShape(ARectangle, picture, AIsCrop);
  }
  return ViewBase::ShowPicture(ARectangle, APlaceholder);
}

bool TViewBase::LoadImageFromUrl(const QString& AUrl, TImage* AImage, QWidget* APlaceholder, bool AIsCrop)
{
  if (!AImage || !APlaceholder) return false;
  if (AUrl.isEmpty()) AImage->SetBitmap(QImage());
  else {
    QImage picture;
    LoadPicture(FBroker ? FBroker->RetrieveDownloadedImageFileName(AUrl) : QString(), picture);
    AImage->SetBitmap(AIsCrop ? (picture.width() > 1 ? CropToSquare(picture) : QImage()) : picture);
  }
  const bool isPresent = AImage->Bitmap().width() > 1;
  APlaceholder->setVisible(!isPresent);
  AImage->setVisible(isPresent);
  if (!isPresent) AImage->SetBitmap(QImage());
  return isPresent;
}

void TViewBase::SetImageFromUrl(TImage* AImage, const QString& AUrl, const QString& ATag)
{
  if (!AImage) return;
  if (!AUrl.isEmpty()) {
    const QString file = FBroker ? FBroker->RetrieveDownloadedFileName(AUrl) : QString();
    if (!file.isEmpty()) {
      QImage picture;
      LoadPicture(file, picture);
      AImage->SetBitmap(picture);
    }
  }
  TStyleBook::SetTagString(AImage, ATag);
}

void TViewBase::SetCircleFromUrl(TRectangle* ACircle, const QString& AUrl, const QString& ATag)
{
  if (!ACircle) return;
  QImage picture;
  LoadPicture(FBroker ? FBroker->RetrieveDownloadedImageFileName(AUrl) : QString(), picture);
  ACircle->SetFillBitmap(picture);
  TStyleBook::SetTagString(ACircle, ATag);
}

bool TViewBase::HasResourceImage(const QString& AResourceName)
{
  return ViewBase::ResourceIndex().contains(AResourceName.toUpper());
}

QImage TViewBase::ResourceImage(const QString& AResourceName)
{
  const QString path = ViewBase::ResourceIndex().value(AResourceName.toUpper());
  if (path.isEmpty()) throw EInOutError(QStringLiteral("Resource ") + AResourceName + QStringLiteral(" not found"));
  return TStyleBook::ResourcePicture(path);
}

void TViewBase::SetImageFromResource(TImage* AImage, const QString& AResourceName, const QString& ATag)
{
  if (!AImage) return;
  AImage->SetBitmap(ResourceImage(AResourceName));
  TStyleBook::SetTagString(AImage, ATag);
}

void TViewBase::SetCircleFromResource(TRectangle* ACircle, const QString& AResourceName, const QString& ATag)
{
  if (!ACircle) return;
  ACircle->SetFillBitmap(ResourceImage(AResourceName));
  TStyleBook::SetTagString(ACircle, ATag);
}

void TViewBase::SetRectangleFromResource(TRectangle* ARectangle, const QString& AResourceName, const QString& ATag)
{
  if (!ARectangle) return;
  ARectangle->SetFillKind(TRectangle::TFillKind::Bitmap);
  ARectangle->SetFillBitmap(ResourceImage(AResourceName));
  TStyleBook::SetTagString(ARectangle, ATag);
}

void TViewBase::CropImageToSquare(const QImage* ABitmap, TImage* AImage)
{
  if (!ABitmap || !AImage) return;
  AImage->SetBitmap(CropToSquare(*ABitmap));
}

void TViewBase::CropImageToRectangle(TImage* AImage, TRectangle* ARectangle)
{
  if (!AImage || !ARectangle) return;
  ARectangle->SetFillBitmap(CropToSquare(AImage->Bitmap()));
}

void TViewBase::CropImageToCircle(TImage* AImage, TRectangle* ACircle)
{
  CropImageToRectangle(AImage, ACircle);
}

void TViewBase::CreateCircleBitmap(const QImage* ASource, QImage& ABitmap, int ASize)
{
  if (!ASource || ASource->isNull()) {
    ABitmap = QImage(48, 48, QImage::Format_ARGB32_Premultiplied);
    ABitmap.fill(Qt::transparent);
    return;
  }
  const QImage square = CropToSquare(*ASource);
  const int size = ASize > 0 ? ASize : square.width();
  QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, size, size), square);
  }
  ABitmap = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
  ABitmap.fill(Qt::transparent);
  QPainter painter(&ABitmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QBrush(picture));
  painter.drawEllipse(QRectF(0, 0, size - 1, size - 1));
}

// ---------------------------------------------------------------------------------------------
// Hints, dialogs and notifications.

void TViewBase::ShowHint(QWidget* AControl)
{
  if (!AControl) return;
  if (FParts->PopupHint && FParts->PopupHint->isVisible() && FParts->HintTarget == AControl) return;
  if (!FParts->PopupHint) {
    FParts->PopupHint = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    FParts->PopupHint->setObjectName(QStringLiteral("PopupHint"));
    FParts->PopupHint->setAttribute(Qt::WA_TranslucentBackground);
    FParts->PopupHint->setAttribute(Qt::WA_ShowWithoutActivating);
    FParts->PanelHint = new QFrame(FParts->PopupHint);
    FParts->PanelHint->setObjectName(QStringLiteral("PanelHint"));
    FParts->PanelHint->setProperty("styleLookup", QStringLiteral("hintpanel"));
    FParts->PanelHint->move(5, 5);
    FParts->LabelHint = new QLabel(FParts->PanelHint);
    FParts->LabelHint->setObjectName(QStringLiteral("LabelHint"));
    FParts->LabelHint->setTextFormat(Qt::RichText);
    FParts->LabelHint->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    FParts->LabelHint->setFocusPolicy(Qt::NoFocus);
    FParts->LabelHint->move(5, 5);
  }
  // The popup is a window of its own: it takes the screen's current theme.
  const QString& sheet = TStyleBook::Sheet(FTheme);
  if (FParts->PopupHint->styleSheet().size() != sheet.size() || FParts->PopupHint->styleSheet() != sheet)
    FParts->PopupHint->setStyleSheet(sheet);
  const QString text = AControl->toolTip();
  FParts->LabelHint->setText(text);
  QTextDocument document;
  document.setDefaultFont(FParts->LabelHint->font());
  document.setDocumentMargin(0);
  document.setHtml(text);
  document.setTextWidth(-1);
  const QSizeF size = document.size();
  FParts->LabelHint->resize(int(MakeEven(std::lround(size.width()))) + 4, int(MakeEven(std::lround(size.height()))) + 2);
  FParts->PanelHint->resize(FParts->LabelHint->width() + 2 * FParts->LabelHint->x(), FParts->LabelHint->height() + 2 * FParts->LabelHint->y());
  FParts->PopupHint->resize(FParts->PanelHint->width() + 2 * FParts->PanelHint->x(), FParts->PanelHint->height() + 2 * FParts->PanelHint->y());
  FParts->HintTarget = AControl;
  FParts->PopupHint->move(AControl->mapToGlobal(QPoint(AControl->width(), 0)));
  FParts->PopupHint->show();
}

void TViewBase::HideHint()
{
  if (FParts->PopupHint) FParts->PopupHint->hide();
  FParts->HintTarget = nullptr;
}

QWidget* TViewBase::HintTarget() const
{
  return (FParts->PopupHint && FParts->PopupHint->isVisible()) ? FParts->HintTarget.data() : nullptr;
}

void TViewBase::ButtonMouseEnter(QObject* ASender)
{
  auto* control = qobject_cast<QWidget*>(ASender);
  if (!IsShowHint || !control || control->toolTip().isEmpty()) return;
  if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control) && !qobject_cast<QLabel*>(control) &&
      !qobject_cast<TRectangle*>(control))
    return;
  ShowHint(control);
}

void TViewBase::ButtonMouseLeave(QObject* ASender)
{
  if (FParts->HintTarget && FParts->HintTarget == ASender) HideHint();
}

void TViewBase::FrameMouseMove(const QPoint& APos)
{
  QWidget* hinted = nullptr;
  for (QWidget* control = childAt(APos); control && control != this; control = control->parentWidget()) {
    // A nested screen is a frame of its own and shows the hints inside it.
    if (qobject_cast<TViewBase*>(control)) return;
    if (!hinted && !control->toolTip().isEmpty()) hinted = control;
  }
  if (!hinted) return;
  // From now on the screen's popup stands in for the control's own tooltip, and leaving the
  // control closes it.
  if (!hinted->property("erpFrameHint").toBool()) {
    hinted->setProperty("erpFrameHint", true);
    hinted->installEventFilter(this);
  }
  if (IsShowHint) ShowHint(hinted);
}

void TViewBase::DialogMoveToButton(QWidget* AForm, QObject* AControl, double AOffsetX, double AGap)
{
  if (!AForm) return;
  try {
    TStyleBook::SetTag(AForm, 0);
    auto* anchor = qobject_cast<QWidget*>(AControl);
    if (!anchor) {
      TStyleBook::SetTag(AForm, 2);
      DialogMoveToCenter(AForm);
      return;
    }
    const QPoint p = anchor->mapToGlobal(QPoint(anchor->width(), 0));
    QScreen* screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int formWidth = AForm->frameGeometry().width();
    const int formHeight = AForm->frameGeometry().height();
    double x = p.x() - formWidth + AOffsetX;
    if (x < 0)
      x = 0;
    else if (x + formWidth > work.width())
      x = work.width() - formWidth;
    double y = 0;
    if (p.y() + anchor->height() + AGap + formHeight < work.height()) {
      y = p.y() + anchor->height() + TStyleBook::Margins(anchor).bottom();
    } else if (p.y() - formHeight - AGap > 0) {
      TStyleBook::SetTag(AForm, 1);
      y = p.y() - formHeight - AGap;
    }
    AForm->move(int(std::lround(x)), int(std::lround(y)));
    AForm->update();
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".DialogMoveToButton] exception: "));
  }
}

void TViewBase::DialogMoveToCenter(QWidget* AForm)
{
  if (!AForm) return;
  try {
    IFormMain* main = GetMainForm();
    QWidget* window = main ? main->FormWidget() : nullptr;
    QRect area;
    if (window) {
      area = window->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
      area = screen->availableGeometry();
    }
    const QRect form = AForm->frameGeometry();
    AForm->move(area.left() + (area.width() - form.width()) / 2, area.top() + (area.height() - form.height()) / 2);
    AForm->update();
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".DialogMoveToCenter] exception: "));
  }
}

namespace ViewBase {
template <class TCall>
void CallMain(TViewBase* AView, const char* AMethod, TCall ACall)
{
  try {
    if (IFormMain* main = FindFormMain(AView)) ACall(main);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogName(AView) + QLatin1Char('.') + QLatin1String(AMethod) + QStringLiteral("] exception: "));
  }
}
} // namespace ViewBase

void TViewBase::ShowShadow()
{
  ViewBase::CallMain(this, "ShowShadow", [](IFormMain* M) { M->ShowShadow(); });
}

void TViewBase::HideShadow()
{
  ViewBase::CallMain(this, "HideShadow", [](IFormMain* M) { M->HideShadow(true); });
}

void TViewBase::LocaleChanged()
{
  ViewBase::CallMain(this, "LocaleChanged", [](IFormMain* M) { M->ApplyLocale(); });
}

void TViewBase::RoleChanged(const TRole* ARole)
{
  ViewBase::CallMain(this, "RoleChanged", [ARole](IFormMain* M) { M->ApplyRole(ARole); });
}

void TViewBase::RoleRightsChanged()
{
  ViewBase::CallMain(this, "RoleRightsChanged", [](IFormMain* M) { M->ApplyRoleRights(); });
}

void TViewBase::ShowHintChanged()
{
  ViewBase::CallMain(this, "ShowHintChanged", [](IFormMain* M) { M->ApplyShowHint(); });
}

void TViewBase::ThemeChanged(const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize)
{
  ViewBase::CallMain(this, "ThemeChanged", [&](IFormMain* M) { M->ApplyTheme(ATheme, ABaseFontName, ABaseFontSize); });
}

void TViewBase::UpdateBookmark()
{
  ViewBase::CallMain(this, "UpdateBookmark", [this](IFormMain* M) { M->UpdateActiveBookmark(this); });
}

void TViewBase::CollapseMenuApp()
{
  ViewBase::CallMain(this, "CollapseMenuApp", [](IFormMain* M) { M->CollapseMenu(); });
}

void TViewBase::CurrentPhotoChanged()
{
  ViewBase::CallMain(this, "CurrentPhotoChanged", [](IFormMain* M) { M->CurrentPhotoChanged(); });
}

void TViewBase::StartPopupMessage(const QString& AText, const QString& AId, TPopupMessageType AType)
{
  try {
    if (IFormMain* main = FirstFormMain()) main->StartPopupMessage(AText, AId, AType);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".StartPopupMessage] exception: "));
  }
}

IFormMain* TViewBase::GetMainForm() const
{
  return FindFormMain(this);
}

QString TViewBase::GetStyleBook() const
{
  try {
    if (IFormMain* main = GetMainForm()) {
      const QString sheet = main->StyleBook();
      if (!sheet.isEmpty()) return sheet;
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + ViewBase::LogName(this) + QStringLiteral(".GetStyleBook] exception: "));
    return QString();
  }
  for (const QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
    if (parent->isWindow()) return parent->styleSheet();
  return QString();
}

int TViewBase::ShowMessageDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons)
{
  return ShowMessageDialog(AType, ATitle, AContent, AButtons, 0);
}

int TViewBase::ShowMessageDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons, int ADefaultButton)
{
  TMessageBoxRequest request;
  request.ObjectName = QStringLiteral("TMSFNCTaskDialog");
  request.Title = ATitle;
  request.Content = AContent;
  // Without a style book around the screen the dialog still takes the screen's theme.
  request.Theme = FTheme;
  request.StyleSheet = GetStyleBook();
  switch (AType) {
    case TMsgDlgType::Warning: request.Kind = TMessageBoxKind::Warning; break;
    case TMsgDlgType::Error: request.Kind = TMessageBoxKind::Error; break;
    case TMsgDlgType::Confirmation: request.Kind = TMessageBoxKind::Confirmation; break;
    default: request.Kind = TMessageBoxKind::Information; break;
  }
  struct TButtonMap
  {
    int Flag;
    QMessageBox::ButtonRole Role;
    const char* Caption;
    int Result;
  };
  static const TButtonMap map[] = {
      {mbYes, QMessageBox::YesRole, "Да", mrYes},        {mbNo, QMessageBox::NoRole, "Нет", mrNo},
      {mbOK, QMessageBox::AcceptRole, "OK", mrOk},       {mbCancel, QMessageBox::RejectRole, "Отмена", mrCancel},
      {mbRetry, QMessageBox::AcceptRole, "Повторить", mrRetry}, {mbClose, QMessageBox::RejectRole, "Закрыть", mrClose},
  };
  for (const auto& entry : map)
    if (AButtons & entry.Flag) {
      request.Buttons.append({QString::fromUtf8(entry.Caption), entry.Role, entry.Result, QStringLiteral("TaskDialogButton") + QString::number(entry.Result)});
      if (ADefaultButton == entry.Flag) request.DefaultResult = entry.Result;
    }
  return ExecMessageBox(request, nullptr, mrCancel);
}

void TViewBase::ClearEditText(QLineEdit* AEdit)
{
  const QSignalBlocker blocker(AEdit);
  AEdit->clear();
}

void TViewBase::SetEditText(QLineEdit* AEdit, const QString& AText, const QString& ATag, bool AIsRestoreEvents)
{
  if (!AEdit) return;
  AEdit->clearFocus();
  AEdit->blockSignals(true);
  AEdit->setText(AText);
  TStyleBook::SetTagString(AEdit, ATag);
  if (AIsRestoreEvents) AEdit->blockSignals(false);
}

void TViewBase::SetCheckBoxChecked(QCheckBox* ACheckBox, bool AIsChecked, const QString& ATag, bool AIsRestoreEvent)
{
  if (!ACheckBox) return;
  ACheckBox->blockSignals(true);
  ACheckBox->setChecked(AIsChecked);
  TStyleBook::SetTagString(ACheckBox, ATag);
  if (AIsRestoreEvent) ACheckBox->blockSignals(false);
}

void TViewBase::SetControlText(QWidget* AControl, const QString& AText, const QString& ATag)
{
  if (!AControl) return;
  ViewBase::SetControlText(AControl, AText);
  TStyleBook::SetTagString(AControl, ATag);
}

void TViewBase::LabelValueMouseDown(QLabel* ALabel, Qt::MouseButton AButton, const QPoint& AGlobalPos)
{
  ResetErrors();
  ResetEditFocuses();
  if (AButton != Qt::RightButton || !ALabel) return;
  if (!FParts->PopupMenuValue) {
    FParts->PopupMenuValue = new QMenu(this);
    FParts->PopupMenuValue->setObjectName(QStringLiteral("PopupMenuValue"));
    FParts->MenuItemValueCopy = FParts->PopupMenuValue->addAction(QStringLiteral("Копировать"));
    FParts->MenuItemValueCopy->setObjectName(QStringLiteral("MenuItemValueCopy"));
    connect(FParts->MenuItemValueCopy, &QAction::triggered, this,
            [this] { MenuItemValueCopyClick(FParts->MenuItemValueCopy->data().toString()); });
  }
  FParts->MenuItemValueCopy->setData(ALabel->text());
  FParts->PopupMenuValue->popup(AGlobalPos);
}

void TViewBase::MenuItemValueCopyClick(const QString& AText)
{
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(AText);
}

// ---------------------------------------------------------------------------------------------
// Free routines.

bool IsViewHelp(RViewBase AViewClass)
{
  return AViewClass && AViewClass->RetrieveIsViewHelp && AViewClass->RetrieveIsViewHelp();
}

RViewBase ViewClassOf(const QObject* AView)
{
  const auto* view = qobject_cast<const TViewBase*>(AView);
  return view ? view->ViewClass() : nullptr;
}

TViewBase* CreateView(RViewBase AClass, QWidget* AParent, TBroker* ABroker, const TViewOptions& AOptions, const QString& AConfig)
{
  if (!AClass || !AClass->Create) return nullptr;
  TViewBase* view = AClass->Create(AParent, ABroker);
  TViewBase::RememberClass(AClass);
  view->InitializeHelp();
  if (AParent) view->setGeometry(AParent->rect());
  view->SetIsInitialized(true);
  view->SetBaseFontName(AOptions.BaseFontName);
  view->SetBaseFontSize(AOptions.BaseFontSize);
  view->SetLocale(AOptions.Locale);
  view->SetTheme(AOptions.Theme);
  view->SetThemeBitmaps(AOptions.ThemeBitmaps);
  view->InitializeView();
  view->setUpdatesEnabled(false);
  view->ApplyScreenOptions();
  view->ApplyDefaultValues();
  view->setUpdatesEnabled(true);
  view->SetConfig(AConfig);
  return view;
}

void PrepareHostedView(TViewBase* AView)
{
  if (!AView) return;
  AView->ApplyScreenOptions();
  AView->ApplyDefaultValues();
  AView->ResizeView();
  AView->BeforeSwitchToView();
}
