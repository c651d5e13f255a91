// The main window: owner of the configuration, the broker, the tabs with their screens, the
// bookmark bar and the screen dictionaries; hosts every screen, switches between them, runs the
// 50 ms timer that drives the current screen, shows update progress, popup messages and the
// dimming shadow, and keeps its own settings. Every change of screen goes through SetCurrentRView.
#pragma once

#include "core/Core.ViewFactory.h"
#include "views/View.Base.h"
#include "views/View.MainWindow.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QVariantAnimation;
class TApplicationConfig;
class TBookmarkSelector;
class TBroker;
class TFormMainMenu;
class TImage;
class TRectangle;
class TRole;
class TRoleRights;
class TStatusFindLocales;
class TUpdaterFiles;
class TErExceptionReportMessage;
struct TMessageBoxRequest;
struct TFormMainConfig;

class TFormMain : public QMainWindow, public IFormMain
{
  Q_OBJECT

 public:
  class TBookmark;
  class TBookmarks;
  // Prepares and shows one screen class; the argument is the screen being left (may be nullptr).
  using TViewSwitchProc = std::function<void(TViewBase* APrevView)>;

  // What the window takes from its surroundings; tests replace parts of it.
  struct TOptions
  {
    QStringList Arguments;       // the command line, the program first; empty: the process's own
    QString ConfigFileName;      // empty: GetConfigFileName()
    QString CachePath;           // empty: GetCachePath()
    QString StartupFileName;     // the ".cfg" of start-up parameters; empty: beside the program
    QString DefaultUpdaterUrl;   // empty: the built-in address
    bool IsStartBroker = true;   // false: the broker stays suspended (tests)
    // The task dialogs of the window (update prompt, closing all tabs): answer a modal result.
    std::function<int(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons)> TaskDialog;
    // Starts the program again after an update; default QProcess::startDetached.
    std::function<bool(const QString& AProgram, const QStringList& AArguments)> StartProcess;
    // Opens an address in the browser; default OpenDocument (http and https only).
    std::function<bool(const QString& AUrl)> OpenUrl;
  };

  TFormMain();
  explicit TFormMain(const TOptions& AOptions);
  ~TFormMain() override;

  // ---- IFormMain
  QWidget* FormWidget() override { return this; }
  QString StyleBook() const override;
  void ApplyLocale() override;
  void ApplyRole(const TRole* ARole) override;
  void ApplyRoleRights() override;
  void ApplyShowHint() override;
  void ApplyTheme(const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize) override;
  void UpdateActiveBookmark(TViewBase* AView) override;
  void CollapseMenu() override;
  void ShowShadow() override;
  void HideShadow(bool AIsAppToTop) override;
  void StartPopupMessage(const QString& AText, const QString& AId, TPopupMessageType AType) override;
  void PrepareView(const QString& AClassName) override;
  void ViewNotAvailable(const QString& AClassName) override;
  // The box a task dialog shows when the options do not answer it (the theme's look).
  TMessageBoxRequest TaskDialogRequest(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons) const;
  void ViewConfigChanged(TViewBase* AView) override;

  // ---- screens and switching
  RViewBase GetCurrentRView() const;
  void SetCurrentRView(RViewBase AValue);
  TViewBase* GetView(RViewBase AClass) const;
  RViewBase GetStoredPrevRView() const;
  void SetStoredPrevRView(RViewBase AValue);
  // The tail of every switch procedure: shows the active tab's current screen, hides APrevClass's.
  void SwitchToView(RViewBase APrevClass);
  void SwitchToBookmarkView(TViewBase* AView, TViewBase* APrevView);
  // Registers one screen class with its switch procedure (the switch table calls it in order).
  void RegisterViewSwitch(RViewBase AClass, TViewSwitchProc AProc);
  RViewBase ViewClassByName(const QString& AClassName) const;
  // ViewClassByName for a request of the user: a screen the program does not have is logged and
  // told to the user (ViewNotAvailable), and nullptr comes back.
  RViewBase RequestedViewClass(const QString& AClassName);
  bool HasViewSwitch(RViewBase AClass) const;
  int ViewSwitchCount() const { return int(FViewSwitches.size()); }
  // The class a sign-out and a later start show (the sign-in screen when it is registered).
  RViewBase SignInViewClass() const;
  bool IsSwitchFromMenu() const { return FIsSwitchFromMenu; }
  void SetIsSwitchFromMenu(bool AValue) { FIsSwitchFromMenu = AValue; }
  TBookmarks* Bookmarks() const { return FBookmarks.get(); }
  TBookmarkSelector* BookmarkSelector() const { return FBookmarkSelector; }

  // ---- timer, status bar, update
  void TimerAppTimer();
  // One step of the screen asked for by PrepareView: made on one tick, styled on the next.
  void PrepareViewStep();
  void LayoutStatusBar();
  void ButtonAppUpdateClick();
  void LabelAppVersionClick();
  void LabelSupportClick();

  // ---- tabs and back
  void BookmarkClick(int AIndex);
  void BookmarksClearClick(bool& AIsEnable);
  void BookmarkDeleteClick(int AIndex, bool& AIsEnable);
  void ButtonBackClick();
  // The target of Back for a current class and its previous class.
  RViewBase BackTarget(RViewBase ACurrent, RViewBase APrev) const;

  // ---- menu
  void ResetMenu(bool AIsInitialize);
  // Highlights the item (by its name, "RectangleMenuItemBets"); the empty name clears the marks.
  void SelectMenuItem(const QString& AItemName);
  void SetMenuCollapsed(bool AIsCollapsed);
  bool IsMenuCollapsed() const;
  void MenuItemClick(const QString& AClassName);
  void ApplyRoleRightsToMenu(const TRoleRights* ARights);
  TFormMainMenu* Menu() const { return FMenu; }

  // ---- popups, shadow, control bar, sign-out
  void HidePopupMessage();
  void LayoutControlBar(bool AIsBackVisible, bool AIsVideoVisible, bool AIsHelpVisible);
  void ButtonHelpClick();
  void VideoClick();
  void CurrentUserClick();
  void ButtonLogoutClick();
  bool IsShadowVisible() const;

  // ---- look, settings
  void ApplyLook();
  QString GetConfig();
  void SetConfig(const QString& AValue);
  void SaveViewConfigs();
  int GetScale() const { return FScale; }
  void SetScale(int APercent);
  void ApplyStartupParameters();
  QString Theme() const { return FTheme; }
  void SetTheme(const QString& AValue);
  QString BaseFontName() const { return FBaseFontName; }
  void SetBaseFontName(const QString& AValue);
  int BaseFontSize() const { return FBaseFontSize; }
  QString Locale() const { return FLocale; }
  void SetLocale(const QString& AValue);
  bool IsFirstRun() const { return FIsFirstRun; }
  const TThemeBitmaps* GetThemeBitmaps() const;
  TBroker* Broker() const { return FBroker; }
  TApplicationConfig* AppConfig() const { return FAppConfig.get(); }
  TUpdaterFiles* UpdaterFiles() const { return FUpdaterFiles.get(); }
  const TOptions& Options() const { return FOptions; }

  // Closes the window as the single-instance command "close" asks; returns once it is handled.
  void CloseFromCommand();
  // Brings the window to the front (single-instance command "activate").
  void ActivateFromCommand();

  static QString GetConfigFileName();
  static QString GetCachePath();
  static QString GetDefaultUpdaterUrl();
  static const char* Caption() { return "Korinta ERP"; }
  // The smallest window: the expanded menu and a home header that still shows every caption in
  // the platform's interface font.
  static constexpr int MinimumWidth = 1040;
  static constexpr int MinimumHeight = 600;
  // Group "common" and "main_menu" texts and the theme codes; run once at program start.
  static void RegisterTranslates();
  static void RegisterThemes();

  // Started once the first screen is shown and the event queue is empty (start-up measuring).
  std::function<void()> OnFirstIdle;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void FormCreate();
  void FormShow();
  void FormCloseQuery();
  // Writes the settings map to the configuration file (through the map's atomic write).
  void SaveAppConfigFile();
  void FormDestroy();
  void CreateControls();
  void CreateMembers();
  void FreeInternalMemory();
  void ResetMembers();
  void ViewCreate(RViewBase AClass, TViewBase*& AView);
  void RecieveExceptionReport(const TErExceptionReportMessage& AMessage);
  int TaskDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons);
  void SetIsBackVisible(bool AValue);
  void PlacePopupMessage(int ABottomGap);
  void UpdateCurrentUserLabel();
  void FitButtonWidth(QWidget* AControl, const QString& ASuffix);
  void SignOutSession();
  void ApplyBarPictures();
  TFormMainConfig CurrentConfig() const;
  QRect WorkArea() const;

  TOptions FOptions;
  std::unique_ptr<TApplicationConfig> FAppConfig;
  std::unique_ptr<TBookmarks> FBookmarks;
  TBookmarkSelector* FBookmarkSelector = nullptr;
  TBroker* FBroker = nullptr;
  QString FBaseFontName = QStringLiteral("Segoe UI");
  int FBaseFontSize = 13;
  bool FIsFirstRun = true;
  bool FIsSwitchFromMenu = false;
  QString FLocale;
  std::shared_ptr<TStatusFindLocales> FStatusFindLocales;
  QString FTheme;
  std::shared_ptr<TUpdaterFiles> FUpdaterFiles;
  QHash<QString, RViewBase> FViewClasses;
  QHash<RViewBase, TViewSwitchProc> FViewSwitches;
  int FScale = 100;
  bool FIsShown = false;
  bool FIsInBookmarkClick = false;
  qint64 FPopupStarted = -1;
  QString FAppliedLook;
  bool FIsBarPicturesDirty = true;
  // The screen being made ahead in the active tab, one step per idle tick (see PrepareView).
  RViewBase FPrepareClass = nullptr;
  int FPrepareIndex = -1;
  bool FIsPrepareCreated = false;
  // Screens made ahead and not shown yet: the user never saw them, so they save no settings.
  QList<QPointer<TViewBase>> FPreparedViews;
  quint64 FReportSubscription = 0;

 public:
  // The window's controls, named as their objectName.
  QWidget* LayoutApp = nullptr;
  TFormMainMenu* FMenu = nullptr;
  QWidget* RectangleWorkArea = nullptr;
  TRectangle* RectangleControlBar = nullptr;
  QWidget* LayoutControlBarButtons = nullptr;
  TRectangle* RectangleButtonBack = nullptr;
  QPushButton* ButtonBack = nullptr;
  QWidget* LayoutBookmarks = nullptr;
  TImage* LayoutVideo = nullptr;
  QLabel* LabelVideo = nullptr;
  TImage* LayoutCurrentUser = nullptr;
  QLabel* LabelCurrentUser = nullptr;
  TRectangle* RectangleButtonHelp = nullptr;
  QLabel* LabelLogout = nullptr;
  TRectangle* RectangleView = nullptr;
  TRectangle* StatusBarApp = nullptr;
  QWidget* PanelAppVersion = nullptr;
  QLabel* LabelAppVersion = nullptr;
  QPushButton* ButtonAppUpdate = nullptr;
  QWidget* LayoutUpdateDownload = nullptr;
  QProgressBar* ProgressBarUpdateDownload = nullptr;
  QLabel* LabelUpdateDownload = nullptr;
  QWidget* PanelSupport = nullptr;
  QLabel* LabelSupport = nullptr;
  QWidget* LayoutMessages = nullptr;
  TRectangle* RectangleMessageInfo = nullptr;
  QLabel* LabelMessageInfo = nullptr;
  TRectangle* RectangleMessageError = nullptr;
  QLabel* LabelMessageError = nullptr;
  QVariantAnimation* AnimationMessageInfoOpacity = nullptr;
  QVariantAnimation* AnimationMessageErrorOpacity = nullptr;
  TRectangle* RectangleShadow = nullptr;
  QTimer* TimerApp = nullptr;
};

// True for a class whose own name or one of its ancestors' names is AClassName.
bool ViewClassInheritsFrom(RViewBase AClass, const char* AClassName);
