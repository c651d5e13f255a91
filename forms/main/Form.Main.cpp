#include "forms/main/Form.Main.h"

#include "components/Component.BookmarkSelector.h"
#include "components/Component.MessageBox.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.Common.h"
#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Updater.h"
#include "controllers/locale/Controller.Locale.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Config.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "core/Core.Platform.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.Look.h"
#include "forms/main/Form.Main.Menu.h"
#include "forms/main/Form.Main.Settings.h"
#include "forms/main/Form.Main.Switches.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.UpdaterFile.h"
#include "models/Model.User.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtCore/QVariantAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace FormMainUnit {
constexpr int TimerIntervalMs = 50;
constexpr qint64 PopupDelayMs = 4000;
constexpr int PopupFadeMs = 200;

QString ClassNameOf(RViewBase AClass)
{
  return AClass ? AClass->ClassName() : QStringLiteral("nil");
}

int MakeEven(double AValue)
{
  return (int(std::lround(AValue)) / 2) * 2;
}

TImage* MakeIcon(QWidget* AParent, const QString& AName, int ASize)
{
  auto* image = new TImage(AParent);
  image->setObjectName(AName);
  image->setFixedSize(ASize, ASize);
  image->SetHitTest(false);
  return image;
}

QImage ThemePicture(const QString& ABaseName, const QString& ATheme)
{
  const QString name = ABaseName + (TStyleBook::IsDark(ATheme) ? QStringLiteral("_WHITE_48X48") : QStringLiteral("_BLACK_48X48"));
  if (TViewBase::HasResourceImage(name)) return TViewBase::ResourceImage(name);
  return TViewBase::HasResourceImage(ABaseName) ? TViewBase::ResourceImage(ABaseName) : QImage();
}

// Only http and https addresses are handed to the browser.
bool IsWebUrl(const QString& AUrl)
{
  const QUrl url(AUrl, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool OpenHttpUrl(const QString& AUrl)
{
  return IsWebUrl(AUrl) && OpenDocument(AUrl);
}

// Reads the time-outs of a popup from the one clock, so tests move it instead of waiting.
struct TPopupState
{
  qint64 Started = -1;
  bool IsFading = false;
};
} // namespace FormMainUnit

bool ViewClassInheritsFrom(RViewBase AClass, const char* AClassName)
{
  if (!AClass || !AClass->Meta) return false;
  for (const QMetaObject* meta = AClass->Meta; meta; meta = meta->superClass())
    if (qstrcmp(meta->className(), AClassName) == 0) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Construction and life cycle

TFormMain::TFormMain() : TFormMain(TOptions()) {}

TFormMain::TFormMain(const TOptions& AOptions) : QMainWindow(nullptr), FOptions(AOptions)
{
  if (FOptions.Arguments.isEmpty()) FOptions.Arguments = QCoreApplication::arguments();
  setObjectName(QStringLiteral("FormMain"));
  RegisterTranslates();
  RegisterThemes();
  // The saved theme's sheet is on the window before its controls exist, so each control is
  // styled once instead of being restyled when the settings are applied.
  setStyleSheet(FormMainWindowStyleSheet(
    ReadFormMainConfigFromFile(FOptions.ConfigFileName.isEmpty() ? GetConfigFileName() : FOptions.ConfigFileName).Theme.trimmed()));
  CreateControls();
  // Below this the home header, beside the expanded menu, would have to clip its captions; a
  // smaller screen still takes the whole window.
  const QRect work = WorkArea();
  setMinimumSize(qMin(int(MinimumWidth), work.width()), qMin(int(MinimumHeight), work.height()));
  FormCreate();
}

TFormMain::~TFormMain()
{
  FormDestroy();
}

QString TFormMain::GetConfigFileName()
{
  return QDir(UserConfigFolder()).filePath(QStringLiteral("bruvex.cfg"));
}

QString TFormMain::GetCachePath()
{
  return DownloadCacheFolder();
}

QString TFormMain::GetDefaultUpdaterUrl()
{
  return QStringLiteral("https://update.korinta.ru/erp");
}

void TFormMain::RegisterTranslates()
{
  RegisterFormMainTranslates();
}

void TFormMain::RegisterThemes()
{
  RegisterFormMainThemes();
}

void TFormMain::CreateControls()
{
  using namespace FormMainUnit;
  LayoutApp = new QWidget(this);
  LayoutApp->setObjectName(QStringLiteral("LayoutApp"));
  setCentralWidget(LayoutApp);
  auto* appColumn = new QVBoxLayout(LayoutApp);
  appColumn->setContentsMargins(0, 0, 0, 0);
  appColumn->setSpacing(0);
  auto* body = new QHBoxLayout();
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  appColumn->addLayout(body, 1);

  FMenu = new TFormMainMenu(LayoutApp);
  FMenu->OnItemClick = [this](const QString& AClassName, const QString& AItemName) {
    if (AItemName == QLatin1String("RectangleMenuItemUsersAdd")) {
      // Ready to add: a fresh switch even when the list is shown already.
      if (GetCurrentRView() && GetCurrentRView()->ClassName() == QLatin1String("TViewUsers")) FBookmarks->SetCurrentRView(nullptr);
    }
    MenuItemClick(AClassName);
    if (AItemName == QLatin1String("RectangleMenuItemUsersAdd") || AItemName == QLatin1String("RectangleMenuItemClientCompanyAdd") ||
        AItemName == QLatin1String("RectangleMenuItemClientPeopleAdd")) {
      if (TViewBase* view = GetView(ViewClassByName(AClassName))) view->setProperty("IsAddAfterSwitchToView", true);
    }
  };
  FMenu->OnCollapseClick = [this](bool AIsCollapsed) { SetMenuCollapsed(AIsCollapsed); };
  body->addWidget(FMenu);

  RectangleWorkArea = new QWidget(LayoutApp);
  RectangleWorkArea->setObjectName(QStringLiteral("RectangleWorkArea"));
  auto* workColumn = new QVBoxLayout(RectangleWorkArea);
  workColumn->setContentsMargins(0, 0, 0, 0);
  workColumn->setSpacing(0);
  body->addWidget(RectangleWorkArea, 1);

  // Control bar: back, the tabs, then video, user, help and log-out on the right.
  RectangleControlBar = new TRectangle(RectangleWorkArea);
  RectangleControlBar->setObjectName(QStringLiteral("RectangleControlBar"));
  RectangleControlBar->setFixedHeight(50);
  RectangleControlBar->SetSides(Qt::BottomEdge);
  RectangleControlBar->installEventFilter(this);
  auto* barLayout = new QHBoxLayout(RectangleControlBar);
  barLayout->setContentsMargins(30, 0, 30, 1);
  barLayout->setSpacing(0);
  LayoutControlBarButtons = new QWidget(RectangleControlBar);
  LayoutControlBarButtons->setObjectName(QStringLiteral("LayoutControlBarButtons"));
  barLayout->addWidget(LayoutControlBarButtons);
  auto* buttons = new QHBoxLayout(LayoutControlBarButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->setSpacing(10);
  RectangleButtonBack = new TRectangle(LayoutControlBarButtons);
  RectangleButtonBack->setObjectName(QStringLiteral("RectangleButtonBack"));
  RectangleButtonBack->SetFillKind(TRectangle::TFillKind::None);
  RectangleButtonBack->SetIsStroke(false);
  auto* backLayout = new QHBoxLayout(RectangleButtonBack);
  backLayout->setContentsMargins(0, 0, 0, 0);
  ButtonBack = new QPushButton(QStringLiteral("Назад"), RectangleButtonBack);
  ButtonBack->setObjectName(QStringLiteral("ButtonBack"));
  ButtonBack->setCursor(Qt::PointingHandCursor);
  ButtonBack->setIconSize(QSize(18, 18));
  backLayout->addWidget(ButtonBack);
  connect(ButtonBack, &QPushButton::clicked, this, [this] { ButtonBackClick(); });
  buttons->addWidget(RectangleButtonBack);
  LayoutBookmarks = new QWidget(LayoutControlBarButtons);
  LayoutBookmarks->setObjectName(QStringLiteral("LayoutBookmarks"));
  auto* bookmarksLayout = new QHBoxLayout(LayoutBookmarks);
  bookmarksLayout->setContentsMargins(0, 8, 0, 8);
  buttons->addWidget(LayoutBookmarks, 1);
  LayoutVideo = MakeIcon(LayoutControlBarButtons, QStringLiteral("LayoutVideo"), 20);
  LayoutVideo->SetHitTest(true);
  LayoutVideo->setCursor(Qt::PointingHandCursor);
  buttons->addWidget(LayoutVideo);
  LabelVideo = new QLabel(QStringLiteral("Видеоинструкция"), LayoutControlBarButtons);
  LabelVideo->setObjectName(QStringLiteral("LabelVideo"));
  LabelVideo->setCursor(Qt::PointingHandCursor);
  buttons->addWidget(LabelVideo);
  buttons->addSpacing(8);
  LayoutCurrentUser = MakeIcon(LayoutControlBarButtons, QStringLiteral("LayoutCurrentUser"), 20);
  LayoutCurrentUser->SetHitTest(true);
  LayoutCurrentUser->setCursor(Qt::PointingHandCursor);
  buttons->addWidget(LayoutCurrentUser);
  LabelCurrentUser = new QLabel(LayoutControlBarButtons);
  LabelCurrentUser->setObjectName(QStringLiteral("LabelCurrentUser"));
  LabelCurrentUser->setCursor(Qt::PointingHandCursor);
  buttons->addWidget(LabelCurrentUser);
  RectangleButtonHelp = new TRectangle(LayoutControlBarButtons);
  RectangleButtonHelp->setObjectName(QStringLiteral("RectangleButtonHelp"));
  RectangleButtonHelp->SetFillKind(TRectangle::TFillKind::None);
  RectangleButtonHelp->SetIsStroke(false);
  RectangleButtonHelp->SetOpacity(0.7);
  RectangleButtonHelp->setFixedSize(26, 26);
  RectangleButtonHelp->setCursor(Qt::PointingHandCursor);
  RectangleButtonHelp->setToolTip(QStringLiteral("Справка"));
  auto* helpIcon = MakeIcon(RectangleButtonHelp, QStringLiteral("ImageButtonHelp"), 22);
  helpIcon->move(2, 2);
  buttons->addWidget(RectangleButtonHelp);
  connect(RectangleButtonHelp, &TRectangle::clicked, this, [this] { ButtonHelpClick(); });
  LabelLogout = new QLabel(QStringLiteral("Выход"), LayoutControlBarButtons);
  LabelLogout->setObjectName(QStringLiteral("LabelLogout"));
  LabelLogout->setCursor(Qt::PointingHandCursor);
  auto* logoutIcon = MakeIcon(LayoutControlBarButtons, QStringLiteral("ImageLogout"), 18);
  buttons->addWidget(logoutIcon);
  buttons->addWidget(LabelLogout);
  for (QWidget* control : {static_cast<QWidget*>(LabelVideo), static_cast<QWidget*>(LayoutVideo), static_cast<QWidget*>(LabelCurrentUser),
                           static_cast<QWidget*>(LayoutCurrentUser), static_cast<QWidget*>(LabelLogout), static_cast<QWidget*>(logoutIcon)})
    control->installEventFilter(this);
  workColumn->addWidget(RectangleControlBar);

  RectangleView = new TRectangle(RectangleWorkArea);
  RectangleView->setObjectName(QStringLiteral("RectangleView"));
  RectangleView->SetIsStroke(false);
  RectangleView->installEventFilter(this);
  workColumn->addWidget(RectangleView, 1);

  // Status bar: version with the update button and progress on the left, support on the right.
  StatusBarApp = new TRectangle(LayoutApp);
  StatusBarApp->setObjectName(QStringLiteral("StatusBarApp"));
  StatusBarApp->setFixedHeight(28);
  StatusBarApp->SetSides(Qt::TopEdge);
  auto* statusLayout = new QHBoxLayout(StatusBarApp);
  statusLayout->setContentsMargins(12, 1, 16, 0);
  statusLayout->setSpacing(0);
  PanelAppVersion = new QWidget(StatusBarApp);
  PanelAppVersion->setObjectName(QStringLiteral("PanelAppVersion"));
  auto* versionLayout = new QHBoxLayout(PanelAppVersion);
  versionLayout->setContentsMargins(0, 0, 0, 0);
  versionLayout->setSpacing(8);
  LabelAppVersion = new QLabel(PanelAppVersion);
  LabelAppVersion->setObjectName(QStringLiteral("LabelAppVersion"));
  LabelAppVersion->setCursor(Qt::PointingHandCursor);
  LabelAppVersion->setToolTip(QStringLiteral("История изменений"));
  LabelAppVersion->installEventFilter(this);
  versionLayout->addWidget(LabelAppVersion);
  ButtonAppUpdate = new QPushButton(QStringLiteral("Обновить"), PanelAppVersion);
  ButtonAppUpdate->setObjectName(QStringLiteral("ButtonAppUpdate"));
  ButtonAppUpdate->setCursor(Qt::PointingHandCursor);
  ButtonAppUpdate->setFixedHeight(20);
  connect(ButtonAppUpdate, &QPushButton::clicked, this, [this] { ButtonAppUpdateClick(); });
  versionLayout->addWidget(ButtonAppUpdate);
  LayoutUpdateDownload = new QWidget(PanelAppVersion);
  LayoutUpdateDownload->setObjectName(QStringLiteral("LayoutUpdateDownload"));
  auto* downloadLayout = new QHBoxLayout(LayoutUpdateDownload);
  downloadLayout->setContentsMargins(0, 0, 0, 0);
  downloadLayout->setSpacing(6);
  ProgressBarUpdateDownload = new QProgressBar(LayoutUpdateDownload);
  ProgressBarUpdateDownload->setObjectName(QStringLiteral("ProgressBarUpdateDownload"));
  ProgressBarUpdateDownload->setTextVisible(false);
  ProgressBarUpdateDownload->setFixedWidth(90);
  ProgressBarUpdateDownload->setRange(0, 100);
  downloadLayout->addWidget(ProgressBarUpdateDownload);
  LabelUpdateDownload = new QLabel(QStringLiteral("0 %"), LayoutUpdateDownload);
  LabelUpdateDownload->setObjectName(QStringLiteral("LabelUpdateDownload"));
  LabelUpdateDownload->setCursor(Qt::PointingHandCursor);
  LabelUpdateDownload->installEventFilter(this);
  downloadLayout->addWidget(LabelUpdateDownload);
  versionLayout->addWidget(LayoutUpdateDownload);
  versionLayout->addStretch(1);
  statusLayout->addWidget(PanelAppVersion);
  statusLayout->addStretch(1);
  PanelSupport = new QWidget(StatusBarApp);
  PanelSupport->setObjectName(QStringLiteral("PanelSupport"));
  auto* supportLayout = new QHBoxLayout(PanelSupport);
  supportLayout->setContentsMargins(0, 0, 0, 0);
  LabelSupport = new QLabel(QStringLiteral("ТЕХ. ПОДДЕРЖКА"), PanelSupport);
  LabelSupport->setObjectName(QStringLiteral("LabelSupport"));
  LabelSupport->setCursor(Qt::PointingHandCursor);
  LabelSupport->installEventFilter(this);
  supportLayout->addWidget(LabelSupport);
  statusLayout->addWidget(PanelSupport);
  appColumn->addWidget(StatusBarApp);

  // Popup messages (bottom left, over everything) and the dimming shadow.
  LayoutMessages = new QWidget(LayoutApp);
  LayoutMessages->setObjectName(QStringLiteral("LayoutMessages"));
  LayoutMessages->setFixedWidth(300);
  auto* messageEffect = new QGraphicsOpacityEffect(LayoutMessages);
  messageEffect->setOpacity(1.0);
  LayoutMessages->setGraphicsEffect(messageEffect);
  const auto makeMessage = [this](const QString& AName, const QString& ALabelName, quint32 AColor, const QString& AIcon, QLabel*& ALabel) {
    auto* rectangle = new TRectangle(LayoutMessages);
    rectangle->setObjectName(AName);
    rectangle->SetFillColor(QColor::fromRgba(AColor));
    rectangle->SetIsStroke(false);
    rectangle->SetRadius(5, 5);
    rectangle->setCursor(Qt::PointingHandCursor);
    auto* icon = MakeIcon(rectangle, AName + QStringLiteral("Icon"), 22);
    icon->move(14, 19);
    icon->setProperty("picture", AIcon);
    ALabel = new QLabel(rectangle);
    ALabel->setObjectName(ALabelName);
    ALabel->setWordWrap(true);
    ALabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ALabel->setFont(TStyleBook::MakeFont(QStringLiteral("Arial"), 14));
    ALabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(rectangle, &TRectangle::clicked, this, [this] { HidePopupMessage(); });
    rectangle->hide();
    return rectangle;
  };
  RectangleMessageInfo = makeMessage(QStringLiteral("RectangleMessageInfo"), QStringLiteral("LabelMessageInfo"), 0xFF19A101,
                                     QStringLiteral("RES_MESSAGE_INFO"), LabelMessageInfo);
  RectangleMessageError = makeMessage(QStringLiteral("RectangleMessageError"), QStringLiteral("LabelMessageError"), 0xFFEB5757,
                                      QStringLiteral("RES_MESSAGE_ERROR"), LabelMessageError);
  const auto makeFade = [this, messageEffect](const QString& AName) {
    auto* animation = new QVariantAnimation(this);
    animation->setObjectName(AName);
    animation->setDuration(PopupFadeMs);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [messageEffect](const QVariant& AValue) { messageEffect->setOpacity(AValue.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this] {
      // End of the fade: the message goes.
      LayoutMessages->hide();
      RectangleMessageInfo->hide();
      RectangleMessageError->hide();
    });
    return animation;
  };
  AnimationMessageInfoOpacity = makeFade(QStringLiteral("AnimationMessageInfoOpacity"));
  AnimationMessageErrorOpacity = makeFade(QStringLiteral("AnimationMessageErrorOpacity"));
  LayoutMessages->hide();

  RectangleShadow = new TRectangle(LayoutApp);
  RectangleShadow->setObjectName(QStringLiteral("RectangleShadow"));
  RectangleShadow->SetFillColor(QColor::fromRgba(0x50000000));
  RectangleShadow->SetIsStroke(false);
  RectangleShadow->hide();

  TimerApp = new QTimer(this);
  TimerApp->setObjectName(QStringLiteral("TimerApp"));
  TimerApp->setTimerType(Qt::CoarseTimer);
  connect(TimerApp, &QTimer::timeout, this, [this] { TimerAppTimer(); });
}

void TFormMain::ResetMembers()
{
  FAppConfig.reset();
  FBookmarks.reset();
  FBookmarkSelector = nullptr;
  FBroker = nullptr;
  FStatusFindLocales.reset();
  FUpdaterFiles.reset();
  FViewClasses.clear();
  FViewSwitches.clear();
}

void TFormMain::CreateMembers()
{
  FAppConfig = std::make_unique<TApplicationConfig>();
  FBookmarks = std::make_unique<TBookmarks>();
  FBookmarks->SetOnViewCreate([this](RViewBase AClass, TViewBase*& AView) { ViewCreate(AClass, AView); });
  FBookmarkSelector = new TBookmarkSelector(LayoutBookmarks);
  FBroker = new TBroker();
  FStatusFindLocales = std::make_shared<TStatusFindLocales>();
  FUpdaterFiles = std::make_shared<TUpdaterFiles>();
  FViewClasses.clear();
  FViewSwitches.clear();
  MakeViewDictionaries(this);
}

void TFormMain::FormCreate()
{
  using namespace FormMainUnit;
  ResetMembers();
  // Nothing is written while the window runs; a fatal exception switches the file on.
  TLogger::SetFilePrefix(QStringLiteral("bruvex"));
  TLogger::SetIsToFile(false);
  TLogger::SetIsToList(false);
  TLogger::SetLogLevel(TLogLevel::Error);
  FReportSubscription = TErExceptionReporter::Subscribe([this](const TObject*, const TErExceptionReportMessage& AMessage) {
    // Reports may come from any thread; only the log line is written here.
    RecieveExceptionReport(AMessage);
  });
  try {
    CreateMembers();
  } catch (...) {
    FreeInternalMemory();
    throw;
  }
  const QRect work = WorkArea();
  setGeometry(work);
  setWindowState(Qt::WindowMaximized);
  FBaseFontName = PlatformFontName(QStringLiteral("Segoe UI"));
  FBaseFontSize = 13;
  FIsFirstRun = true;
  FIsSwitchFromMenu = false;
  FLocale.clear();
  FTheme.clear();
  LayoutMessages->hide();
  RectangleMessageInfo->hide();
  RectangleMessageError->hide();
  RectangleShadow->hide();
  // The first screen decides whether the menu and the control bar show; until then they stay
  // hidden, so showing the window loads none of their pictures.
  FMenu->hide();
  RectangleControlBar->hide();
  const QString configFile = FOptions.ConfigFileName.isEmpty() ? GetConfigFileName() : FOptions.ConfigFileName;
  FAppConfig->LoadFromFile(configFile);
  SetConfig(FAppConfig->ViewConfig(QStringLiteral("TFormMain")));
  setWindowTitle(QString::fromLatin1(Caption()));
  try {
    TLocaleManager::SetLocale(FLocale.isEmpty() ? QStringLiteral("ru") : FLocale);
  } catch (...) {
    try {
      TLocaleManager::SetLocale(QString());
    } catch (...) {
    }
  }
  FLocale = TLocaleManager::GetLocale();
  ApplyLocale();
  TViewFactory::LazyRegisterViews();
  FBookmarks->SetActiveIndex(-1);
  auto* selectorLayout = qobject_cast<QHBoxLayout*>(LayoutBookmarks->layout());
  selectorLayout->addWidget(FBookmarkSelector);
  connect(FBookmarkSelector, &TBookmarkSelector::OnItemClicked, this, [this](int AIndex) { BookmarkClick(AIndex); }, Qt::DirectConnection);
  connect(FBookmarkSelector, &TBookmarkSelector::OnClearClicked, this, [this](bool& AIsEnable) { BookmarksClearClick(AIsEnable); }, Qt::DirectConnection);
  connect(FBookmarkSelector, &TBookmarkSelector::OnDeleteClicked, this, [this](int AIndex, bool& AIsEnable) { BookmarkDeleteClick(AIndex, AIsEnable); }, Qt::DirectConnection);
  FBookmarkSelector->ApplyTheme(FTheme, QString(), -1);
  ResetMenu(true);
  // The broker's workers exist from its creation, so nothing waits for its thread here.
  if (FOptions.IsStartBroker) FBroker->Start();
  FBroker->SetDownloadedPath(FOptions.CachePath.isEmpty() ? GetCachePath() : FOptions.CachePath);
  FBroker->SetUpdaterUrl(FOptions.DefaultUpdaterUrl.isEmpty() ? GetDefaultUpdaterUrl() : FOptions.DefaultUpdaterUrl);
  if (FOptions.IsStartBroker) {
    try {
      StartFindLocales(FBroker, FStatusFindLocales);
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMain.FormCreate] exception: "));
    }
  }
  ApplyStartupParameters();
  LabelAppVersion->setText(FormatAppVersion(QStringLiteral("%0:d.%1:d.%3:d")));
  ButtonAppUpdate->hide();
  LayoutUpdateDownload->hide();
  LayoutStatusBar();
  qApp->installEventFilter(this);
}

void TFormMain::showEvent(QShowEvent* AEvent)
{
  QMainWindow::showEvent(AEvent);
  if (FIsShown) return;
  FIsShown = true;
  FormShow();
}

void TFormMain::FormShow()
{
  SetCurrentRView(FIsFirstRun ? ViewClassByName(QStringLiteral("TViewWelcome")) : SignInViewClass());
  FIsFirstRun = false;
  TimerApp->start(FormMainUnit::TimerIntervalMs);
  if (OnFirstIdle) QTimer::singleShot(0, this, [this] {
      if (OnFirstIdle) OnFirstIdle();
    });
  // The menu's and the bar's pictures load while the first screen waits for the user, so the
  // first screen with a menu shows without that pause.
  QTimer::singleShot(0, this, [this] {
    try {
      if (FMenu) FMenu->PreparePictures();
      if (FIsBarPicturesDirty) ApplyBarPictures();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMain.FormShow] exception: "));
    }
    // Then, in a moment of its own, the menu and the bar take their styles, which they would
    // otherwise take in the tick that first shows them.
    QTimer::singleShot(0, this, [this] {
      if (FMenu) FMenu->ensurePolished();
      if (RectangleControlBar) RectangleControlBar->ensurePolished();
    });
  });
}

void TFormMain::closeEvent(QCloseEvent* AEvent)
{
  FormCloseQuery();
  QMainWindow::closeEvent(AEvent);
}

void TFormMain::FormCloseQuery()
{
  if (FAppConfig) {
    try {
      SaveViewConfigs();
      SaveAppConfigFile();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMain.FormCloseQuery] exception: "));
    }
  }
  FreeInternalMemory();
}

void TFormMain::FormDestroy()
{
  if (TimerApp) TimerApp->stop();
  qApp->removeEventFilter(this);
  try {
    FreeInternalMemory();
  } catch (...) {
  }
  setStyleSheet(QString());
  if (FReportSubscription != 0) TErExceptionReporter::Unsubscribe(FReportSubscription);
  FReportSubscription = 0;
}

void TFormMain::FreeInternalMemory()
{
  if (FBroker) {
    try {
      FBroker->ChildTerminate();
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMain.FreeInternalMemory.1] exception: "));
    }
  }
  try {
    HidePopupMessage();
    FAppConfig.reset();
    if (FStatusFindLocales) TData::WaitAndFree(FStatusFindLocales, 10);
    if (FUpdaterFiles) TData::WaitAndFree(FUpdaterFiles, 10);
    FBookmarks.reset();
    if (FBookmarkSelector) {
      TBookmarkSelector* selector = FBookmarkSelector;
      FBookmarkSelector = nullptr;
      SafeFree(static_cast<QWidget*>(selector));
    }
    FViewClasses.clear();
    FViewSwitches.clear();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.FreeInternalMemory.2] exception: "));
  }
  if (FBroker) {
    TBroker* broker = FBroker;
    FBroker = nullptr;
    try {
      broker->Terminate();
    } catch (...) {
    }
  }
  ResetMembers();
}

void TFormMain::ViewCreate(RViewBase AClass, TViewBase*& AView)
{
  if (AView || !AClass) return;
  TViewOptions options;
  options.BaseFontName = FBaseFontName;
  options.BaseFontSize = FBaseFontSize;
  options.Locale = FLocale;
  options.Theme = FTheme;
  options.ThemeBitmaps = GetThemeBitmaps();
  const QString config = FAppConfig ? FAppConfig->ViewConfig(AClass->ClassName()) : QString();
  AView = CreateView(AClass, RectangleView, FBroker, options, config);
  if (AView) AView->hide();
}

void TFormMain::RecieveExceptionReport(const TErExceptionReportMessage& AMessage)
{
  try {
    if (!AMessage.Report()) return;
    TLogger::Send(QStringLiteral("[TFormMain.RecieveExceptionReport] unhandled exception: \r\n"), AMessage.Report()->Report(), TLogLevel::Error);
  } catch (...) {
  }
}

QRect TFormMain::WorkArea() const
{
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

bool TFormMain::eventFilter(QObject* AWatched, QEvent* AEvent)
{
  const QEvent::Type type = AEvent->type();
  if (AWatched == qApp) {
    if (type == QEvent::ApplicationActivate) {
      // Restore a preview or pick dialog that was minimized with the program.
      for (QWidget* window : QApplication::topLevelWidgets()) {
        const QString title = window->windowTitle();
        if (window != this && window->isMinimized() &&
            (title == QStringLiteral("Предварительный просмотр") || title == QStringLiteral("Выбор")))
          window->showNormal();
      }
    }
    return false;
  }
  if (AWatched == RectangleControlBar && type == QEvent::Show && FIsBarPicturesDirty) ApplyBarPictures();
  if (AWatched == RectangleView && type == QEvent::Resize) {
    if (FBookmarks) {
      if (TViewBase* view = FBookmarks->Active() ? FBookmarks->Active()->FindView(GetCurrentRView()) : nullptr) {
        if (view->IsResizeEventEnabled()) view->setGeometry(RectangleView->rect());
      }
    }
    return false;
  }
  if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
    if (AWatched == LabelVideo || AWatched == LayoutVideo) VideoClick();
    else if (AWatched == LabelCurrentUser || AWatched == LayoutCurrentUser) CurrentUserClick();
    else if (AWatched == LabelLogout || AWatched->objectName() == QLatin1String("ImageLogout")) ButtonLogoutClick();
    else if (AWatched == LabelAppVersion || AWatched == LabelUpdateDownload) LabelAppVersionClick();
    else if (AWatched == LabelSupport) LabelSupportClick();
    else return false;
    return true;
  }
  return QMainWindow::eventFilter(AWatched, AEvent);
}

void TFormMain::keyPressEvent(QKeyEvent* AEvent)
{
  try {
    TViewBase* view = GetCurrentRView() ? GetView(GetCurrentRView()) : nullptr;
    QWidget* focus = QApplication::focusWidget();
    // A key that went through the screen itself has been handled there already.
    if (view && !(focus && (focus == view || view->isAncestorOf(focus)))) {
      int key = AEvent->key();
      QChar keyChar = AEvent->text().isEmpty() ? QChar() : AEvent->text().at(0);
      view->ViewKeyDown(key, keyChar, AEvent->modifiers());
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.FormKeyDown] exception: "));
  }
  QMainWindow::keyPressEvent(AEvent);
}

void TFormMain::keyReleaseEvent(QKeyEvent* AEvent)
{
  try {
    TViewBase* view = GetCurrentRView() ? GetView(GetCurrentRView()) : nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (view && !(focus && (focus == view || view->isAncestorOf(focus)))) {
      int key = AEvent->key();
      QChar keyChar = AEvent->text().isEmpty() ? QChar() : AEvent->text().at(0);
      view->ViewKeyUp(key, keyChar, AEvent->modifiers());
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.FormKeyUp] exception: "));
  }
  QMainWindow::keyReleaseEvent(AEvent);
}

void TFormMain::CloseFromCommand()
{
  // Dialogs over the window go first, as the close button would find them.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const QString title = window->windowTitle();
    if (window != this && window->isVisible() && (title == QStringLiteral("Предварительный просмотр") || title == QStringLiteral("Выбор")))
      window->close();
  }
  close();
}

void TFormMain::ActivateFromCommand()
{
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

// ---------------------------------------------------------------------------------------------
// Timer, status bar and update prompt

void TFormMain::TimerAppTimer()
{
  using namespace FormMainUnit;
  if (!FBookmarks) return;
  try {
    // 1. The current screen does its pending work and may ask for another screen.
    if (FBookmarks->ActiveIndex() >= 0) {
      const RViewBase current = FBookmarks->CurrentRView();
      TViewBase* view = current ? FBookmarks->GetView(current) : nullptr;
      if (view) {
        RViewBase next = FViewClasses.value(QString::fromLatin1(view->metaObject()->className()), nullptr);
        if (view->IsScreenTasksEnabled()) view->ScreenTasks(next);
        if (next != current) {
          FIsSwitchFromMenu = false;
          SetCurrentRView(next);
        } else if (FPrepareClass) {
          PrepareViewStep();
        }
      }
    }
    // 2-3. Update download and the update button.
    bool isDownloading = false;
    bool isAvailable = false;
    int downloaded = 0;
    if (FBroker && FBroker->Lock()) {
      isDownloading = FBroker->IsUpdateDownloading();
      downloaded = FBroker->UpdateDownloaded();
      isAvailable = FBroker->IsUpdateAvailable();
      FBroker->UnLock();
    }
    if (isDownloading) {
      if (LayoutUpdateDownload->isHidden()) {
        ButtonAppUpdate->hide();
        ProgressBarUpdateDownload->setRange(0, 100);
        ProgressBarUpdateDownload->setValue(0);
        LayoutUpdateDownload->show();
        LabelUpdateDownload->setText(QStringLiteral("0 %"));
        LayoutStatusBar();
      }
      if (ProgressBarUpdateDownload->value() != downloaded) {
        ProgressBarUpdateDownload->setValue(downloaded);
        LabelUpdateDownload->setText(QString::number(downloaded) + QStringLiteral(" %"));
      }
    } else if (!LayoutUpdateDownload->isHidden()) {
      LayoutUpdateDownload->hide();
      LayoutStatusBar();
    }
    if (ButtonAppUpdate->isHidden() && isAvailable) {
      LayoutUpdateDownload->hide();
      ButtonAppUpdate->show();
      LayoutStatusBar();
    } else if (!ButtonAppUpdate->isHidden() && !isAvailable) {
      ButtonAppUpdate->hide();
      LayoutStatusBar();
    }
    // 4. Locales found by the background search.
    if (FStatusFindLocales) ApplyFoundLocales(FStatusFindLocales.get());
    // 5. Outcome of an update being applied.
    bool isRestart = false;
    if (FUpdaterFiles) {
      const TDataState state = FUpdaterFiles->State();
      if (state == TDataState::Success || state == TDataState::Failed) {
        TDataLock lock(FUpdaterFiles.get());
        if (lock) {
          if (state == TDataState::Failed) {
            HideShadow(true);
            StartPopupMessage(QStringLiteral("Не удается обновить приложение."), QStringLiteral("TFormMain.Updater"), TPopupMessageType::Error);
          }
          FUpdaterFiles->SetState(TDataState::Idle);
          isRestart = state == TDataState::Success;
        }
      }
    }
    // The popup's delay is read from the one clock.
    if (!LayoutMessages->isHidden() && FPopupStarted >= 0 && TClock::ElapsedMs() - FPopupStarted >= PopupDelayMs) {
      FPopupStarted = -1;
      TStyleBook::StartAnimation(RectangleMessageError->isHidden() ? AnimationMessageInfoOpacity : AnimationMessageErrorOpacity);
    }
    if (isRestart) {
      QStringList arguments = FOptions.Arguments.mid(1);
      arguments.append(QStringLiteral("-restart"));
      const QString program = QCoreApplication::applicationFilePath();
      const bool started = FOptions.StartProcess ? FOptions.StartProcess(program, arguments) : QProcess::startDetached(program, arguments);
      if (!started) TLogger::Send(QStringLiteral("[TFormMain.TimerAppTimer] restart failed: ") + program, TLogLevel::Error);
      close();
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.TimerAppTimer] exception: "));
  }
}

void TFormMain::PrepareView(const QString& AClassName)
{
  const RViewBase cls = ViewClassByName(AClassName);
  if (!cls || !FBookmarks || !FBookmarks->Active() || FBookmarks->Active()->FindView(cls)) return;
  FPrepareClass = cls;
  FPrepareIndex = FBookmarks->ActiveIndex();
  FIsPrepareCreated = false;
}

void TFormMain::PrepareViewStep()
{
  const RViewBase cls = FPrepareClass;
  TBookmark* tab = FBookmarks ? FBookmarks->Active() : nullptr;
  // Another tab, or the screen already on display: nothing is made ahead any more.
  if (!tab || FBookmarks->ActiveIndex() != FPrepareIndex || FBookmarks->CurrentRView() == cls) {
    FPrepareClass = nullptr;
    return;
  }
  try {
    if (!FIsPrepareCreated) {
      FIsPrepareCreated = true;
      FPreparedViews.append(tab->GetView(cls));
      return;
    }
    FPrepareClass = nullptr;
    // Styling the hidden screen's controls now spares the switch the longest part of a first show.
    if (TViewBase* view = tab->FindView(cls)) view->ensurePolished();
  } catch (...) {
    FPrepareClass = nullptr;
    LogCurrentException(QStringLiteral("[TFormMain.PrepareViewStep] exception: "));
  }
}

void TFormMain::LayoutStatusBar()
{
  using namespace FormMainUnit;
  const QFontMetricsF metrics(LabelAppVersion->font());
  int width = MakeEven(metrics.horizontalAdvance(LabelAppVersion->text() + QStringLiteral("W")));
  const bool isUpdate = !ButtonAppUpdate->isHidden() || !LayoutUpdateDownload->isHidden();
  if (isUpdate) {
    const QFontMetricsF buttonMetrics(ButtonAppUpdate->font());
    if (!ButtonAppUpdate->isHidden()) width += 8 + MakeEven(buttonMetrics.horizontalAdvance(ButtonAppUpdate->text() + QStringLiteral("WW"))) + 20;
    if (!LayoutUpdateDownload->isHidden()) width += 8 + LayoutUpdateDownload->sizeHint().width();
  }
  PanelAppVersion->setFixedWidth(width);
  PanelAppVersion->update();
}

int TFormMain::TaskDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons)
{
  if (FOptions.TaskDialog) return FOptions.TaskDialog(AType, ATitle, AContent, AButtons);
  return ExecMessageBox(TaskDialogRequest(AType, ATitle, AContent, AButtons), this, mrCancel);
}

TMessageBoxRequest TFormMain::TaskDialogRequest(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons) const
{
  TMessageBoxRequest request;
  request.ObjectName = QStringLiteral("TaskDialog");
  request.Kind = AType == TMsgDlgType::Error         ? TMessageBoxKind::Error
                 : AType == TMsgDlgType::Confirmation ? TMessageBoxKind::Confirmation
                 : AType == TMsgDlgType::Warning      ? TMessageBoxKind::Warning
                                                      : TMessageBoxKind::Information;
  request.Title = ATitle;
  request.Content = AContent;
  request.Theme = FTheme;
  request.StyleSheet = StyleBook();
  const QString yes = TLocaleManager::GetLocaleValue(QStringLiteral("10"), QStringLiteral("YES"));
  const QString no = TLocaleManager::GetLocaleValue(QStringLiteral("11"), QStringLiteral("NO"));
  if (AButtons & mbYes) request.Buttons.append({yes, QMessageBox::YesRole, mrYes, QStringLiteral("TaskDialogButtonYes")});
  if (AButtons & mbNo) request.Buttons.append({no, QMessageBox::NoRole, mrNo, QStringLiteral("TaskDialogButtonNo")});
  if (AButtons & mbOK) request.Buttons.append({QStringLiteral("OK"), QMessageBox::AcceptRole, mrOk, QStringLiteral("TaskDialogButtonOk")});
  return request;
}

void TFormMain::ButtonAppUpdateClick()
{
  if (!FUpdaterFiles || !FBroker) return;
  try {
    FUpdaterFiles->Assign(FBroker->UpdaterFiles());
    FUpdaterFiles->SetState(TDataState::Idle);
    ShowShadow();
    const int answer = TaskDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"),
                                  QStringLiteral("Обновить приложение до версии ") + FUpdaterFiles->Version() +
                                      QStringLiteral("?\r\n\r\nВажно: после обновления приложение будет перезапущено."),
                                  mbYes | mbNo);
    HideShadow(true);
    if (answer != mrYes) return;
    bool ok = false;
    const auto openUrl = [this](const QString& AUrl) {
      return FOptions.OpenUrl ? FOptions.OpenUrl(AUrl) : FormMainUnit::OpenHttpUrl(AUrl);
    };
    switch (FUpdaterFiles->WindowsUpdaterMode()) {
      case TUpdaterMode::Setup:
        // The setup program is never started from here: its page opens in the browser.
        ok = FormMainUnit::IsWebUrl(FUpdaterFiles->WindowsSetup()) && openUrl(FUpdaterFiles->WindowsSetup());
        break;
      case TUpdaterMode::Store:
        ok = FormMainUnit::IsWebUrl(FUpdaterFiles->WindowsStoreUrl()) && openUrl(FUpdaterFiles->WindowsStoreUrl());
        break;
      case TUpdaterMode::Files:
        StartUpdater(FBroker, FUpdaterFiles);
        ShowShadow();
        RectangleShadow->setCursor(Qt::WaitCursor);
        ok = true;
        break;
    }
    if (!ok) {
      ShowShadow();
      TaskDialog(TMsgDlgType::Error, QStringLiteral("Внимание"), QStringLiteral("Не удалось обновить приложение."), mbOK);
      HideShadow(true);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.ButtonAppUpdateClick] exception: "));
  }
}

void TFormMain::LabelAppVersionClick()
{
  if (RViewBase target = RequestedViewClass(QStringLiteral("TViewChangelogsPublic"))) SetCurrentRView(target);
}

void TFormMain::LabelSupportClick()
{
  if (RViewBase target = RequestedViewClass(QStringLiteral("TViewRequestSupport"))) SetCurrentRView(target);
}

// ---------------------------------------------------------------------------------------------
// Screens and switching

RViewBase TFormMain::ViewClassByName(const QString& AClassName) const
{
  return FViewClasses.value(AClassName, nullptr);
}

RViewBase TFormMain::RequestedViewClass(const QString& AClassName)
{
  if (RViewBase cls = ViewClassByName(AClassName)) return cls;
  ViewNotAvailable(AClassName);
  return nullptr;
}

void TFormMain::ViewNotAvailable(const QString& AClassName)
{
  TLogger::Send(QStringLiteral("[TFormMain] the screen ") + (AClassName.isEmpty() ? QStringLiteral("(no name)") : AClassName) +
                    QStringLiteral(" is not in the program"),
                TLogLevel::Warning);
  StartPopupMessage(QStringLiteral("Этот раздел ещё не доступен в программе."), QStringLiteral("TFormMain"), TPopupMessageType::Info);
}

bool TFormMain::HasViewSwitch(RViewBase AClass) const
{
  return FViewSwitches.contains(AClass);
}

RViewBase TFormMain::SignInViewClass() const
{
  // The sign-in screen when its unit is in the program; until then the welcome screen.
  if (RViewBase auth = ViewClassByName(QStringLiteral("TViewAuth"))) return auth;
  return ViewClassByName(QStringLiteral("TViewWelcome"));
}

void TFormMain::RegisterViewSwitch(RViewBase AClass, TViewSwitchProc AProc)
{
  if (!AClass) throw Exception(QStringLiteral("empty class"));
  if (!AProc) throw Exception(QStringLiteral("empty switch procedure"));
  const QString name = AClass->ClassName();
  if (FViewClasses.contains(name) || FViewSwitches.contains(AClass)) throw EListError(QStringLiteral("Duplicates not allowed"));
  FViewClasses.insert(name, AClass);
  FViewSwitches.insert(AClass, std::move(AProc));
}

RViewBase TFormMain::GetCurrentRView() const
{
  return FBookmarks ? FBookmarks->CurrentRView() : nullptr;
}

TViewBase* TFormMain::GetView(RViewBase AClass) const
{
  return FBookmarks ? FBookmarks->GetView(AClass) : nullptr;
}

RViewBase TFormMain::GetStoredPrevRView() const
{
  return FBookmarks ? FBookmarks->StoredPrevRView() : nullptr;
}

void TFormMain::SetStoredPrevRView(RViewBase AValue)
{
  if (FBookmarks) FBookmarks->SetStoredPrevRView(AValue);
}

void TFormMain::SetCurrentRView(RViewBase AValue)
{
  using namespace FormMainUnit;
  if (!FBookmarks) return;
  bool isTabOpened = false;
  if (FBookmarks->Count() == 0) {
    if (FBookmarks->Add() != 0) return;
    if (FBookmarkSelector) FBookmarkSelector->AddCard(QString());
    FBookmarks->SetActiveIndex(FBookmarks->Count() - 1);
    isTabOpened = true;
  }
  if (!AValue) {
    FBookmarks->SetCurrentRView(nullptr);
    return;
  }
  if (AValue == FBookmarks->CurrentRView()) return;
  RViewBase prevClass = FBookmarks->StoredPrevRView();
  if (prevClass)
    FBookmarks->SetStoredPrevRView(nullptr);
  else
    prevClass = FBookmarks->CurrentRView();
  const QString name = AValue->ClassName();
  if (name == QLatin1String("TViewHelp") || name == QLatin1String("TViewRtfHelp") || name == QLatin1String("TViewChangelogsPublic"))
    FBookmarks->SetStoredPrevRView(prevClass);
  // A help screen shown now but not the screen being left stays on display otherwise.
  TViewBase* shownHelp = nullptr;
  if (RViewBase current = FBookmarks->CurrentRView(); current && current != prevClass && FBookmarks->Active())
    shownHelp = FBookmarks->Active()->FindView(current);
  RViewBase errorPrev = prevClass;
  try {
    const auto it = FViewSwitches.constFind(AValue);
    if (it != FViewSwitches.cend()) {
      TViewBase* prev = prevClass ? FBookmarks->GetView(prevClass) : nullptr;
      if (!isTabOpened && prev && prev->GetIsBookmarked()) {
        if (FBookmarks->Add() == 0) {
          if (FBookmarkSelector) FBookmarkSelector->AddCard(QString());
          FBookmarks->SetActiveIndex(FBookmarks->Count() - 1);
        }
      }
      const RViewBase before = FBookmarks->CurrentRView();
      FBookmarks->SetCurrentRView(AValue);
      if (FIsSwitchFromMenu) {
        if (prev) {
          prev->BeforeSwitchFromView();
          prev->hide();
          prev->AfterSwitchFromView();
          if (FAppConfig) FAppConfig->SetViewConfig(prev->ViewClass() ? prev->ViewClass()->ClassName() : QString::fromLatin1(prev->metaObject()->className()), prev->GetConfig());
        }
        errorPrev = nullptr;
      }
      try {
        it.value()(prev);
      } catch (...) {
        // A failed switch leaves the tab on the screen it showed, so the timer never drives a
        // screen that is not on display.
        FBookmarks->SetCurrentRView(before);
        throw;
      }
      if (shownHelp && shownHelp != GetView(AValue)) shownHelp->hide();
    } else {
      FBookmarks->SetCurrentRView(prevClass);
      TLogger::Send(QStringLiteral("[TFormMain.SetCurrentRView.1] new view: ") + name + QStringLiteral(" is unhandled, previous view: ") +
                        ClassNameOf(prevClass),
                    TLogLevel::Warning);
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.SetCurrentRView.2] previous view: ") + ClassNameOf(errorPrev) + QStringLiteral(", new view: ") +
                        name + QStringLiteral(", exception: "));
  }
  FIsSwitchFromMenu = false;
}

void TFormMain::SwitchToView(RViewBase APrevClass)
{
  ApplyRoleRights();
  UpdateCurrentUserLabel();
  TViewBase* view = GetView(GetCurrentRView());
  if (!view) return;
  if (!IsViewHelp(APrevClass)) view->SetPrevView(APrevClass);
  FPreparedViews.removeAll(view);
  if (FAppConfig) view->SetConfig(FAppConfig->ViewConfig(GetCurrentRView()->ClassName()));
  view->BeforeSwitchToView();
  view->DisableResizeEvent();
  try {
    view->setGeometry(RectangleView->rect());
  } catch (...) {
    view->EnableResizeEvent();
    throw;
  }
  view->EnableResizeEvent();
  view->ResizeView();
  view->show();
  view->raise();
  if (!view->IsInitialized()) view->SetIsInitialized(true);
  view->AfterSwitchToView();
  if (FBookmarkSelector) FBookmarkSelector->UpdateCard(FBookmarks->ActiveIndex(), view->GetBookmarkTitle());
  const bool isMenu = view->GetIsMenuVisible();
  FMenu->setVisible(isMenu);
  const bool isBar = view->GetIsControlBarVisible();
  RectangleControlBar->setVisible(isBar);
  LayoutControlBar(view->GetIsBackAvaliable() && APrevClass != nullptr, isBar && IsShowHint && !view->GetTranslateVideo().isEmpty(),
                   isBar && view->GetIsHelpAvaliable());
  if (TViewBase* prev = APrevClass ? GetView(APrevClass) : nullptr; prev && prev != view) {
    prev->BeforeSwitchFromView();
    prev->hide();
    prev->AfterSwitchFromView();
    if (FAppConfig) FAppConfig->SetViewConfig(APrevClass->ClassName(), prev->GetConfig());
  }
  PanelSupport->setVisible(isBar);
  StatusBarApp->setVisible(isBar);
}

void TFormMain::SwitchToBookmarkView(TViewBase* AView, TViewBase* APrevView)
{
  UpdateCurrentUserLabel();
  if (!AView) return;
  AView->DisableResizeEvent();
  AView->setGeometry(RectangleView->rect());
  AView->EnableResizeEvent();
  AView->ResizeView();
  AView->show();
  AView->raise();
  AView->ClearLastDataRetrieve();
  FMenu->setVisible(AView->GetIsMenuVisible());
  const bool isBar = AView->GetIsControlBarVisible();
  RectangleControlBar->setVisible(isBar);
  StatusBarApp->setVisible(isBar);
  LayoutControlBar(AView->GetIsBackAvaliable() && AView->PrevView() != nullptr, isBar && IsShowHint && !AView->GetTranslateVideo().isEmpty(),
                   isBar && AView->GetIsHelpAvaliable());
  if (APrevView && APrevView != AView) {
    APrevView->hide();
    if (FAppConfig) FAppConfig->SetViewConfig(QString::fromLatin1(APrevView->metaObject()->className()), APrevView->GetConfig());
  }
}

// ---------------------------------------------------------------------------------------------
// Tabs and Back

void TFormMain::BookmarkClick(int AIndex)
{
  if (FIsInBookmarkClick || !FBookmarks) return;
  FIsInBookmarkClick = true;
  try {
    if (FBookmarks->Count() > 0) {
      TViewBase* previous = FBookmarks->Active() ? FBookmarks->Active()->CurrentView() : nullptr;
      FBookmarks->SetActiveIndex(AIndex);
      TViewBase* view = FBookmarks->Active() ? FBookmarks->Active()->CurrentView() : nullptr;
      if (view != previous) SwitchToBookmarkView(view, previous);
    } else {
      SetIsBackVisible(false);
      SelectMenuItem(QString());
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.BookmarkClick] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
  FIsInBookmarkClick = false;
}

void TFormMain::BookmarksClearClick(bool& AIsEnable)
{
  try {
    ShowShadow();
    const int answer = TaskDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"), QStringLiteral("Закрыть все вкладки?"), mbYes | mbNo);
    HideShadow(true);
    AIsEnable = answer == mrYes;
    if (AIsEnable && FBookmarks) {
      FBookmarks->Clear();
      FBookmarks->SetActiveIndex(-1);
      SetIsBackVisible(false);
      SelectMenuItem(QString());
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.BookmarksClick] exception: "));
  }
}

void TFormMain::BookmarkDeleteClick(int AIndex, bool& AIsEnable)
{
  try {
    AIsEnable = FBookmarks && AIndex >= 0 && AIndex < FBookmarks->Count();
    if (AIsEnable) FBookmarks->Delete(AIndex);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.BookmarkDeleteClick] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
  }
}

void TFormMain::UpdateActiveBookmark(TViewBase* AView)
{
  if (!FBookmarks || !FBookmarkSelector || !AView) return;
  for (int i = 0; i < FBookmarks->Count(); ++i) {
    if (FBookmarks->GetItem(i)->IsCurrentView(AView)) {
      FBookmarkSelector->UpdateCard(i, AView->GetBookmarkTitle());
      return;
    }
  }
}

RViewBase TFormMain::BackTarget(RViewBase ACurrent, RViewBase APrev) const
{
  if (!ACurrent) return nullptr;
  const QString c = ACurrent->ClassName();
  const QString p = APrev ? APrev->ClassName() : QString();
  // A target whose screen is not in the program yet falls back to the previous screen.
  const auto to = [this, APrev](const char* AName) -> RViewBase {
    RViewBase target = ViewClassByName(QString::fromLatin1(AName));
    return target ? target : APrev;
  };
  const auto prevOfList = [this](const char* AName) -> QString {
    TViewBase* list = GetView(ViewClassByName(QString::fromLatin1(AName)));
    return list && list->PrevView() ? list->PrevView()->ClassName() : QString();
  };
  if (c == QLatin1String("TViewHelp")) return APrev;
  if (c == QLatin1String("TViewChangelog")) return to("TViewChangelogs");
  if (c == QLatin1String("TViewEstimateTemplate")) return to("TViewEstimateTemplates");
  if (c == QLatin1String("TViewEstimateTemplateVerify")) return p == QLatin1String("TViewClientRequest") ? APrev : to("TViewEstimateTemplate");
  if (c == QLatin1String("TViewEstimateTemplates") || c == QLatin1String("TViewTypeProjectBonuses")) return to("TViewTypeProjects");
  if (c == QLatin1String("TViewClientCompany")) {
    if (p == QLatin1String("TViewProject") || p == QLatin1String("TViewOfficeMonth")) return APrev;
    if (p == QLatin1String("TViewClientCompanies")) {
      const QString listPrev = prevOfList("TViewClientCompanies");
      if (listPrev == QLatin1String("TViewProject")) return to("TViewProject");
      if (listPrev == QLatin1String("TViewOfficeMonth")) return to("TViewOfficeMonth");
    }
    return to("TViewClientCompanies");
  }
  if (c == QLatin1String("TViewClientPeople")) return p == QLatin1String("TViewProject") ? APrev : to("TViewClientPeoples");
  if (c == QLatin1String("TViewFreelancer")) return to("TViewFreelancers");
  if (c == QLatin1String("TViewRole")) return to("TViewRoles");
  if (c == QLatin1String("TViewTimePlanTemplates")) return to("TViewTypeProjects");
  if (c == QLatin1String("TViewTimePlanTemplate")) return to("TViewTimePlanTemplates");
  if (c == QLatin1String("TViewTypeFreelancer")) return to("TViewTypeFreelancers");
  if (c == QLatin1String("TViewTypeFreelancerTemplate")) return to("TViewTypeFreelancerTemplates");
  if (c == QLatin1String("TViewUser")) return p == QLatin1String("TViewProject") ? APrev : to("TViewUsers");
  if (c == QLatin1String("TViewProject")) return to("TViewProjects");
  if (c == QLatin1String("TViewOfficeMonth")) return to("TViewOfficeMonths");
  if (c == QLatin1String("TViewRequestContractorPaymentCancel"))
    return p == QLatin1String("TViewRequestContractorPaymentApprove") ? to("TViewProject") : APrev;
  if (c == QLatin1String("TViewRequestPaymentWithoutProjectCancel"))
    return p == QLatin1String("TViewRequestPaymentWithoutProjectApprove") ? to("TViewOfficeMonth") : APrev;
  if (ViewClassInheritsFrom(ACurrent, "TViewSystemMessageBase")) return to("TViewSystemMessages");
  return APrev;
}

void TFormMain::ButtonBackClick()
{
  try {
    const RViewBase current = GetCurrentRView();
    if (!current) return;
    TViewBase* view = GetView(current);
    if (RViewBase stored = GetStoredPrevRView()) {
      if (view) view->SetPrevView(stored);
      SetStoredPrevRView(nullptr);
    }
    if (!view) return;
    SetCurrentRView(BackTarget(current, view->PrevView()));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.BackButtonClick] exception: "));
  }
}

// ---------------------------------------------------------------------------------------------
// Menu

void TFormMain::ResetMenu(bool AIsInitialize)
{
  FMenu->ResetMenu(AIsInitialize);
}

void TFormMain::SelectMenuItem(const QString& AItemName)
{
  FMenu->SelectMenuItem(AItemName);
}

void TFormMain::SetMenuCollapsed(bool AIsCollapsed)
{
  FMenu->SetMenuCollapsed(AIsCollapsed);
}

bool TFormMain::IsMenuCollapsed() const
{
  return FMenu->IsCollapsed();
}

void TFormMain::CollapseMenu()
{
  if (!FMenu->IsCollapsed()) SetMenuCollapsed(true);
}

void TFormMain::MenuItemClick(const QString& AClassName)
{
  const RViewBase target = RequestedViewClass(AClassName);
  if (!target) return;
  FIsSwitchFromMenu = true;
  SetCurrentRView(target);
}

void TFormMain::ApplyRole(const TRole* ARole)
{
  try {
    TRoleRights rights;
    if (ARole) rights.Assign(ARole->Rights());
    ApplyRoleRightsToMenu(&rights);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.ApplyRole] exception: "));
  }
}

void TFormMain::ApplyRoleRights()
{
  if (!FBroker) return;
  try {
    auto* role = dynamic_cast<TRole*>(FBroker->LegacyMember(TBrokerLegacyMember::Role));
    if (!role) return;
    const TDataState state = role->State();
    if (state != TDataState::Idle && state != TDataState::Success) return;
    TRoleRights rights;
    {
      TDataLock lock(role);
      // Without the lock the menu stays as it is until the next call.
      if (!lock) return;
      rights.Assign(role->Rights());
    }
    ApplyRoleRightsToMenu(&rights);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.ApplyRoleRights] exception: "));
  }
}

void TFormMain::ApplyRoleRightsToMenu(const TRoleRights* ARights)
{
  bool isAdministrator = false;
  if (FBroker) {
    if (TAuth* auth = FBroker->Auth()) {
      TDataLock lock(auth);
      if (lock && auth->User()) isAdministrator = auth->User()->IsAdmin();
    }
  }
  FMenu->ApplyRights(
      [ARights](const QString& AKey, bool AIsAdminGrant) {
        if (!ARights) return false;
        const TRoleRight* right = ARights->GetItem(AKey);
        return right && (AIsAdminGrant ? right->IsAdmin() : right->IsView());
      },
      isAdministrator);
}

// ---------------------------------------------------------------------------------------------
// Popups, shadow and control bar

void TFormMain::StartPopupMessage(const QString& AText, const QString&, TPopupMessageType AType)
{
  HidePopupMessage();
  TRectangle* rectangle = nullptr;
  QLabel* label = nullptr;
  if (AType == TPopupMessageType::Info) {
    rectangle = RectangleMessageInfo;
    label = LabelMessageInfo;
  } else if (AType == TPopupMessageType::Error) {
    rectangle = RectangleMessageError;
    label = LabelMessageError;
  } else {
    return;
  }
  if (auto* icon = rectangle->findChild<TImage*>(); icon && icon->Bitmap().isNull())
    icon->SetBitmap(FormMainUnit::ThemePicture(icon->property("picture").toString(), QStringLiteral("dark")));
  rectangle->SetOpacity(1.0);
  if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(LayoutMessages->graphicsEffect())) effect->setOpacity(1.0);
  label->setText(AText);
  constexpr int spacingTop = 20;
  constexpr int spacingBottom = 20;
  constexpr int marginBottom = 10;
  constexpr int textLeft = 48;
  const int textWidth = LayoutMessages->width() - textLeft - 16;
  const QFontMetrics metrics(label->font());
  const int textHeight = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, AText + QStringLiteral("\r\n")).height();
  const int oneHeight = metrics.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, QStringLiteral("W\r\n")).height();
  const int shown = qMin(textHeight, 7 * oneHeight) - oneHeight / 2;
  const int height = shown + spacingTop + spacingBottom + marginBottom;
  rectangle->setGeometry(0, 0, LayoutMessages->width(), height - marginBottom);
  label->setGeometry(textLeft, spacingTop, textWidth, shown);
  LayoutMessages->setFixedHeight(height);
  PlacePopupMessage(50);
  LayoutMessages->show();
  rectangle->show();
  LayoutMessages->raise();
  FPopupStarted = TClock::ElapsedMs();
}

void TFormMain::PlacePopupMessage(int ABottomGap)
{
  LayoutMessages->move(30, LayoutApp->height() - LayoutMessages->height() - ABottomGap);
}

void TFormMain::HidePopupMessage()
{
  if (!AnimationMessageInfoOpacity) return;
  AnimationMessageInfoOpacity->stop();
  AnimationMessageErrorOpacity->stop();
  RectangleMessageInfo->hide();
  RectangleMessageError->hide();
  LayoutMessages->hide();
  FPopupStarted = -1;
  update();
}

void TFormMain::resizeEvent(QResizeEvent* AEvent)
{
  QMainWindow::resizeEvent(AEvent);
  if (LayoutMessages && !LayoutMessages->isHidden()) PlacePopupMessage(20);
  if (RectangleShadow && !RectangleShadow->isHidden()) RectangleShadow->setGeometry(LayoutApp->rect());
}

void TFormMain::ShowShadow()
{
  RectangleShadow->setGeometry(LayoutApp->rect());
  RectangleShadow->show();
  RectangleShadow->raise();
}

void TFormMain::HideShadow(bool AIsAppToTop)
{
  RectangleShadow->setCursor(Qt::ArrowCursor);
  RectangleShadow->hide();
  if (TViewBase* view = FBookmarks && GetCurrentRView() && FBookmarks->Active() ? FBookmarks->Active()->FindView(GetCurrentRView()) : nullptr)
    view->setFocus();
  if (AIsAppToTop && isVisible()) {
    raise();
    activateWindow();
  }
}

bool TFormMain::IsShadowVisible() const
{
  return RectangleShadow && !RectangleShadow->isHidden();
}

void TFormMain::SetIsBackVisible(bool AValue)
{
  RectangleButtonBack->setVisible(AValue);
}

void TFormMain::LayoutControlBar(bool AIsBackVisible, bool AIsVideoVisible, bool AIsHelpVisible)
{
  SetIsBackVisible(AIsBackVisible);
  LayoutVideo->setVisible(AIsVideoVisible);
  LabelVideo->setVisible(AIsVideoVisible);
  LayoutCurrentUser->setVisible(true);
  LabelCurrentUser->setVisible(true);
  RectangleButtonHelp->setVisible(AIsHelpVisible);
}

void TFormMain::ApplyShowHint()
{
  // Only a screen that exists: this runs while a screen is being made and must not make it again.
  TViewBase* view = FBookmarks && GetCurrentRView() && FBookmarks->Active() ? FBookmarks->Active()->FindView(GetCurrentRView()) : nullptr;
  const bool video = IsShowHint && view && view->GetIsControlBarVisible() && !view->GetTranslateVideo().isEmpty();
  LayoutControlBar(!RectangleButtonBack->isHidden(), video, !RectangleButtonHelp->isHidden());
}

void TFormMain::ButtonHelpClick()
{
  if (RViewBase target = RequestedViewClass(QStringLiteral("TViewHelp"))) SetCurrentRView(target);
}

void TFormMain::VideoClick()
{
  try {
    TViewBase* view = GetCurrentRView() ? GetView(GetCurrentRView()) : nullptr;
    if (!view) return;
    const QString link = view->GetTranslateVideo();
    if (link.isEmpty()) return;
    const bool opened = FormMainUnit::IsWebUrl(link) && (FOptions.OpenUrl ? FOptions.OpenUrl(link) : FormMainUnit::OpenHttpUrl(link));
    if (!opened)
      StartPopupMessage(QStringLiteral("Не удается открыть видеоинструкцию"), QStringLiteral("TFormMain"), TPopupMessageType::Error);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.VideoClick] exception: "));
  }
}

void TFormMain::CurrentUserClick()
{
  const RViewBase employee = RequestedViewClass(QStringLiteral("TViewEmployee"));
  if (!employee) return;
  if (GetCurrentRView() == employee) {
    if (const auto it = FViewSwitches.constFind(employee); it != FViewSwitches.cend()) {
      try {
        it.value()(nullptr);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TFormMain.CurrentUserClick] exception: "));
      }
    }
    return;
  }
  FIsSwitchFromMenu = true;
  SetCurrentRView(employee);
}

void TFormMain::UpdateCurrentUserLabel()
{
  QString title;
  if (FBroker) {
    if (TAuth* auth = FBroker->Auth()) {
      TDataLock lock(auth);
      if (lock && auth->User() && auth->User()->Id() >= 0) title = auth->User()->Title();
    }
  }
  if (LabelCurrentUser->text() != title) LabelCurrentUser->setText(title);
}

void TFormMain::ButtonLogoutClick()
{
  try {
    if (RViewBase current = GetCurrentRView(); current && current->ClassName() == QLatin1String("TViewChangelogsPublic")) {
      if (TViewBase* view = GetView(current)) view->hide();
      FBookmarks->SetCurrentRView(nullptr);
    }
    SignOutSession();
    FPrepareClass = nullptr;
    // Every tab holds the previous user's data: all go, with their cards.
    if (FBookmarks) {
      FBookmarks->Clear();
      FBookmarks->SetActiveIndex(-1);
    }
    if (FBookmarkSelector) {
      TBookmarkSelector* old = FBookmarkSelector;
      FBookmarkSelector = nullptr;
      SafeFree(static_cast<QWidget*>(old));
      FBookmarkSelector = new TBookmarkSelector(LayoutBookmarks);
      qobject_cast<QHBoxLayout*>(LayoutBookmarks->layout())->addWidget(FBookmarkSelector);
      connect(FBookmarkSelector, &TBookmarkSelector::OnItemClicked, this, [this](int AIndex) { BookmarkClick(AIndex); }, Qt::DirectConnection);
      connect(FBookmarkSelector, &TBookmarkSelector::OnClearClicked, this, [this](bool& AIsEnable) { BookmarksClearClick(AIsEnable); }, Qt::DirectConnection);
      connect(FBookmarkSelector, &TBookmarkSelector::OnDeleteClicked, this, [this](int AIndex, bool& AIsEnable) { BookmarkDeleteClick(AIndex, AIsEnable); },
              Qt::DirectConnection);
      FBookmarkSelector->ApplyTheme(FTheme, QString(), -1);
    }
    SelectMenuItem(QString());
    SetCurrentRView(SignInViewClass());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.ButtonLogoutClick] exception: "));
  }
}

// ---------------------------------------------------------------------------------------------
// Look and settings

QString TFormMain::StyleBook() const
{
  return TStyleBook::Sheet(FTheme);
}

const TThemeBitmaps* TFormMain::GetThemeBitmaps() const
{
  return TThemeBitmaps::ForTheme(FTheme);
}

void TFormMain::SetTheme(const QString& AValue)
{
  FTheme = AValue.trimmed();
}

void TFormMain::SetBaseFontName(const QString& AValue)
{
  FBaseFontName = AValue.trimmed();
}

void TFormMain::SetLocale(const QString& AValue)
{
  FLocale = AValue.trimmed();
}

void TFormMain::ApplyTheme(const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize)
{
  SetTheme(ATheme);
  SetBaseFontName(ABaseFontName);
  FBaseFontSize = ABaseFontSize;
  ApplyLook();
}

void TFormMain::ApplyLocale()
{
  ApplyLook();
}

void TFormMain::FitButtonWidth(QWidget* AControl, const QString& ASuffix)
{
  auto* button = qobject_cast<QPushButton*>(AControl);
  if (!button) return;
  QString text = button->text();
  if (const qsizetype cut = text.indexOf(QStringLiteral("\r\n")); cut >= 0) text = text.left(cut);
  const QFontMetricsF metrics(button->font());
  const int width = (int(metrics.horizontalAdvance(text + ASuffix)) / 2) * 2;
  button->setFixedWidth(width + (button->icon().isNull() ? 0 : button->iconSize().width() + 4));
}

void TFormMain::ApplyLook()
{
  using namespace FormMainUnit;
  // The same look again changes nothing (the start applies settings and locale one after the other).
  const QString key = FTheme + QLatin1Char('|') + FBaseFontName + QLatin1Char('|') + QString::number(FBaseFontSize);
  if (key == FAppliedLook) return;
  FAppliedLook = key;
  const bool dark = TStyleBook::IsDark(FTheme);
  setUpdatesEnabled(false);
  try {
    // The window carries the theme's sheet with its parts' rules, so screens inherit it instead
    // of parsing their own; the start has set it already.
    if (const QString sheet = FormMainWindowStyleSheet(FTheme); styleSheet() != sheet) setStyleSheet(sheet);
    if (FBookmarkSelector) FBookmarkSelector->ApplyTheme(FTheme, QString(), -1);
    FMenu->ApplyLook(FTheme, FBaseFontName, FBaseFontSize);
    const QColor bar = QColor::fromRgba(dark ? 0xFF383B4A : 0xFFFFFFFF);
    const QColor line = dark ? QColor(0x2C, 0x2F, 0x3B) : QColor(0xE4, 0xE9, 0xF0);
    RectangleControlBar->SetFillColor(bar);
    RectangleControlBar->SetStrokeColor(line);
    StatusBarApp->SetFillColor(QColor::fromRgba(dark ? 0xFF2F323E : 0xFFF7F9FB));
    StatusBarApp->SetStrokeColor(line);
    RectangleView->SetFillColor(QColor::fromRgba(dark ? 0xFF30343F : 0xFFE1EAEF));
    for (QWidget* control : RectangleControlBar->findChildren<QWidget*>()) {
      // The bookmark bar keeps its own look.
      if (FBookmarkSelector && (control == FBookmarkSelector || FBookmarkSelector->isAncestorOf(control))) continue;
      if (auto* label = qobject_cast<QLabel*>(control)) label->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize));
      else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize, true));
        FitButtonWidth(button, QStringLiteral("WW"));
      }
    }
    for (QLabel* label : StatusBarApp->findChildren<QLabel*>()) label->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize - 1));
    ButtonAppUpdate->setFont(TStyleBook::MakeFont(FBaseFontName, FBaseFontSize - 1, true));
    // The bar's pictures are loaded when the bar is first on display.
    FIsBarPicturesDirty = true;
    if (RectangleControlBar->isVisible()) ApplyBarPictures();
  } catch (...) {
    setUpdatesEnabled(true);
    throw;
  }
  setUpdatesEnabled(true);
  LayoutControlBar(!RectangleButtonBack->isHidden(), !LabelVideo->isHidden(), !RectangleButtonHelp->isHidden());
  LayoutStatusBar();
}

void TFormMain::ApplyBarPictures()
{
  using namespace FormMainUnit;
  FIsBarPicturesDirty = false;
  ButtonBack->setIcon(QIcon(QPixmap::fromImage(ThemePicture(QStringLiteral("RES_CONTROL_BACK"), FTheme))));
  FitButtonWidth(ButtonBack, QStringLiteral("WW"));
  LayoutVideo->SetBitmap(ThemePicture(QStringLiteral("RES_CONTROL_VIDEO"), FTheme));
  LayoutCurrentUser->SetBitmap(ThemePicture(QStringLiteral("RES_CONTROL_USER"), FTheme));
  if (auto* help = RectangleButtonHelp->findChild<TImage*>()) help->SetBitmap(ThemePicture(QStringLiteral("RES_CONTROL_HELP"), FTheme));
  if (auto* logout = LayoutControlBarButtons->findChild<TImage*>(QStringLiteral("ImageLogout")))
    logout->SetBitmap(ThemePicture(QStringLiteral("RES_CONTROL_LOGOUT"), FTheme));
}

TFormMainConfig TFormMain::CurrentConfig() const
{
  TFormMainConfig config;
  const QRect work = WorkArea();
  config.IsMaximized = bool(windowState() & Qt::WindowMaximized);
  Q_UNUSED(work);
  config.Top = geometry().top();
  config.Left = geometry().left();
  config.Width = geometry().width();
  config.Height = geometry().height();
  config.Theme = FTheme;
  config.FontName = FBaseFontName;
  config.FontSize = FBaseFontSize;
  config.Locale = FLocale;
  config.Scale = FScale;
  config.IsFirstRun = FIsFirstRun;
  config.IsMenuCollapsed = FMenu->IsCollapsed();
  return config;
}

QString TFormMain::GetConfig()
{
  try {
    return FormMainConfigToJson(CurrentConfig());
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TFormMain.GetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  return QString();
}

void TFormMain::SetConfig(const QString& AValue)
{
  TFormMainConfig config = CurrentConfig();
  config.IsMenuCollapsed = false;
  try {
    FormMainConfigFromJson(AValue, config);
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[TFormMain.SetConfig] exception: ") + info.ClassName + QStringLiteral(", detail: ") + info.Message, TLogLevel::Info);
  }
  if (config.IsMaximized) {
    setWindowState(windowState() | Qt::WindowMaximized);
  } else {
    setWindowState(windowState() & ~Qt::WindowMaximized);
    const QRect work = WorkArea();
    QRect geometry = ClipToWorkArea(QRect(config.Left, config.Top, config.Width, config.Height), work);
    // Clipped below the window's minimum, it moves left and up instead, still within the work area.
    if (geometry.width() < minimumWidth()) {
      geometry.moveLeft(qMax(0, work.width() - minimumWidth()));
      geometry.setWidth(minimumWidth());
    }
    if (geometry.height() < minimumHeight()) {
      geometry.moveTop(qMax(0, work.height() - minimumHeight()));
      geometry.setHeight(minimumHeight());
    }
    setGeometry(geometry);
  }
  SetTheme(config.Theme);
  SetBaseFontName(config.FontName);
  FBaseFontSize = config.FontSize;
  SetLocale(config.Locale);
  FIsFirstRun = config.IsFirstRun;
  SetMenuCollapsed(config.IsMenuCollapsed);
  ApplyLook();
  SetScale(config.Scale);
}

void TFormMain::SetScale(int APercent)
{
  // The content scale takes effect through QT_SCALE_FACTOR at the next start.
  FScale = APercent > 0 ? APercent : 100;
}

void TFormMain::SaveAppConfigFile()
{
  const QString configFile = FOptions.ConfigFileName.isEmpty() ? GetConfigFileName() : FOptions.ConfigFileName;
  QDir().mkpath(QFileInfo(configFile).absolutePath());
  FAppConfig->SaveToFile(configFile);
}

void TFormMain::ViewConfigChanged(TViewBase* AView)
{
  if (!FAppConfig || !AView) return;
  try {
    FAppConfig->SetViewConfig(QString::fromLatin1(AView->metaObject()->className()), AView->GetConfig());
    SaveAppConfigFile();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TFormMain.ViewConfigChanged] exception: "));
  }
}

void TFormMain::SaveViewConfigs()
{
  if (!FAppConfig) return;
  FAppConfig->SetViewConfig(QStringLiteral("TFormMain"), GetConfig());
  if (!FBookmarks) return;
  for (int i = 0; i < FBookmarks->Count(); ++i)
    for (TViewBase* view : FBookmarks->GetItem(i)->Views())
      if (!FPreparedViews.contains(view))
        FAppConfig->SetViewConfig(QString::fromLatin1(view->metaObject()->className()), view->GetConfig());
}

void TFormMain::ApplyStartupParameters()
{
  TStartupParameters parameters;
  QString fileName = FOptions.StartupFileName;
  if (fileName.isEmpty()) {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    fileName = program.absoluteDir().filePath(program.completeBaseName() + QStringLiteral(".cfg"));
  }
  if (IsFileReadable(fileName)) {
    try {
      QFile file(fileName);
      if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.read(64 * 1024)).trimmed();
        if (!text.isEmpty()) ParseStartupParameterLine(text, parameters);
      }
    } catch (...) {
      LogCurrentException(QStringLiteral("[TFormMain.ApplyStartupParameters.ParseFile] file: \"") + fileName + QStringLiteral("\", exception: "));
    }
  }
  if (FOptions.Arguments.size() > 1) ParseStartupParameterLine(JoinStartupArguments(FOptions.Arguments), parameters);
  if (!FBroker) return;
  if (!parameters.Server.isEmpty()) FBroker->SetBaseUrl(parameters.Server);
  if (!parameters.Updater.isEmpty()) FBroker->SetUpdaterUrl(parameters.Updater);
}

// Login, password, session triple and the queued tasks of the previous user go in one step.
void TFormMain::SignOutSession()
{
  if (FBroker) FBroker->SignOut();
}
