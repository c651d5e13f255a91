// The widget board: a screen that hosts other screens as widgets in a vertically scrolling area.
// Each widget is an ordinary screen class created by the board, switched into widget mode and put
// into a selection frame. In configuring mode the user drags and resizes the frames, picks how each
// widget is justified, copies a neighbour's height and deletes widgets; a button offers the widget
// classes a descendant supplies. After every change the widgets are sorted by position and laid out
// again by one flow. The arrangement, with each widget's own settings, is the screen's config JSON.
//
// The board forwards the life cycle and the 50 ms tick to its widgets, hands them its client system
// and role, and remembers which widget asked for another screen (SelectedView), so that the main
// window's switch procedures can take their context from it.
#pragma once

#include "models/Model.Widget.h"
#include "views/View.Base.AuthRole.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>

class QAction;
class QActionGroup;
class QFrame;
class QGraphicsDropShadowEffect;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TImage;

// The frame around one widget: it carries the widget's position and size, keeps a padding around
// its content, and while it takes the mouse lets the user move it (press anywhere and drag) and
// resize it (drag a corner grip). It reports a finished move or resize through changed().
class TWidgetSelection : public QWidget
{
  Q_OBJECT

 public:
  explicit TWidgetSelection(QWidget* AParent);

  int GripSize() const noexcept { return FGripSize; }
  void SetGripSize(int AValue);
  // The outline and the grips are drawn only while the selection is not hidden.
  bool IsHideSelection() const noexcept { return FIsHideSelection; }
  void SetHideSelection(bool AValue);
  // Whether the frame moves and resizes on mouse drags (configuring mode).
  bool HitTest() const noexcept { return FHitTest; }
  void SetHitTest(bool AValue);
  int MinSize() const noexcept { return FMinSize; }
  void SetMinSize(int AValue) { FMinSize = AValue; }
  // The widget that fills the frame less its padding.
  QWidget* Content() const { return FContent; }
  void SetContent(QWidget* AContent);
  // The cursor for a mouse position inside the frame: diagonal resize on the corners, the move
  // cursor on the edge band, the arrow inside or while the frame takes no mouse.
  Qt::CursorShape CursorAt(const QPoint& APos) const;

 signals:
  void changed();
  void mouseDown(Qt::MouseButton AButton);
  void mouseMoved(const QPoint& APos);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  // What a press started: nothing, a move, or a resize from one corner.
  enum class TTrack { None, Move, TopLeft, TopRight, BottomLeft, BottomRight };
  TTrack TrackAt(const QPoint& APos) const;

  int FGripSize = 6;
  int FMinSize = 150;
  bool FIsHideSelection = true;
  bool FHitTest = false;
  TTrack FTrack = TTrack::None;
  QPoint FPressGlobal;
  QRect FPressGeometry;
  bool FIsMoved = false;
  QPointer<QWidget> FContent;
};

class TViewBaseWidgets : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  // One placed widget; the board owns everything it refers to.
  struct TWidget
  {
    TWidgetJustify Justify = TWidgetJustify::Left;
    // The width the user gave the frame (or its first width). A work area narrower than that
    // narrows the frame for the time being; the config keeps this width, and a wider area gives it back.
    int Width = -1;
    TWidgetSelection* Selection = nullptr;
    TViewBase* View = nullptr;
    QFrame* PanelControls = nullptr;
    QGraphicsDropShadowEffect* ShadowPanelControls = nullptr;
    QPushButton* ButtonMenu = nullptr;
    TImage* ImageButtonMenu = nullptr;
    QPushButton* ButtonDelete = nullptr;
    TImage* ImageButtonDelete = nullptr;
  };

  TViewBaseWidgets(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseWidgets() override;

  // ---- class operations
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("base_widgets"); }
  static QString TranslateTitleItem() { return QStringLiteral("base_widgets_title"); }

  // ---- properties
  int HorizontalGap() const noexcept { return FHorizontalGap; }
  // Negative values are stored as 0; the widgets are laid out again.
  void SetHorizontalGap(int AValue);
  int VerticalGap() const noexcept { return FVerticalGap; }
  void SetVerticalGap(int AValue);
  bool IsConfigurable() const noexcept { return FIsConfigurable; }
  void SetIsConfigurable(bool AValue);
  bool GetIsConfiguring() const noexcept { return FIsConfiguring; }
  void SetIsConfiguring(bool AValue);
  // The widget screen whose tick last asked for another screen; nullptr when none (or deleted).
  TViewBase* SelectedView() const { return FSelectedView.data(); }
  TViewBase* GetSelectedView() const { return FSelectedView.data(); }
  // The placed widgets in layout order.
  const QList<TWidget>& GetWidgets() const noexcept { return FWidgets; }
  // In the running program a saved layout is built one widget per tick (the board laid out on the
  // tick after), so that no single call on the interface thread builds a whole board; off (everything at once) unless switched on.
  static void SetIsBuildOnTicks(bool AValue);
  static bool IsBuildOnTicks();
  // Widgets of the layout that are still to be built; BuildPendingWidgets builds them all now.
  int PendingWidgetCount() const noexcept { return int(FPendingWidgets.size()); }
  void BuildPendingWidgets();

  // ---- overrides of the base
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  void IsWidgetModeChanged(bool AValue) override;
  void AfterSwitchFromView() override;
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ApplyAuthRoleToComponents() override;

  // ---- new virtual operations
  // Offers the catalogue in a multiple-choice list and adds the chosen classes.
  virtual void ButtonWidgetAddClick();
  // Asks for confirmation, then removes the widget of the sender's key after DeleteDelayMs.
  virtual void WidgetDeleteClick(QObject* ASender);
  // Hands a new widget screen the board's client system and role.
  virtual void InitializeWidget(TViewBase* AView);
  // The catalogue and the first-run set; empty in the board itself.
  virtual QList<RViewBase> GetAvailableWidgets();
  virtual QList<RViewBase> GetDefaultWidgets();
  virtual QString RetrieveButtonAddKey();
  virtual QString RetrieveButtonConfigOnKey();
  virtual QString RetrieveButtonConfigOffKey();
  virtual QString RetrieveMenuJustifyKey();
  virtual QString RetrieveMenuJustifyLeftKey();
  virtual QString RetrieveMenuJustifyLeftFitKey();
  virtual QString RetrieveMenuJustifyCenterKey();
  virtual QString RetrieveMenuJustifyCenterFitKey();
  virtual QString RetrieveMenuSizeKey();
  virtual QString RetrieveMenuVSizePrevKey();
  virtual QString RetrieveMenuVSizeNextKey();
  virtual QString RetrieveMessageDeleteKey();
  // Creates one widget (top, left, width, height: -1 when not given) and appends it; no layout.
  virtual void WidgetAdd(RViewBase AClass, const QString& ASettings, TWidgetJustify AJustify, int ATop, int ALeft, int AWidth,
                         int AHeight);

  // ---- widgets
  // Frees the widget's controls and screen and removes it; an index outside the list does nothing.
  void WidgetDelete(int AIndex);
  void WidgetsClear();
  void WidgetFree(TWidget& AWidget);
  // Index of the widget with that key (any letter case); -5 when there is none.
  int WidgetIndexOf(const QString& AKey) const;
  // Sorts the widgets by position and places them by the flow.
  void WidgetsRealign();
  // Shows, hides and orders the add and configure buttons.
  void UpdateWidgetButtons();

  // ---- handlers (public for the main window's tests and the descendants)
  void ButtonWidgetsConfigClick();
  void WidgetChange(QObject* ASender);
  void WidgetMouseDown(QObject* ASender, Qt::MouseButton AButton);
  void WidgetMouseMove(QObject* ASender, const QPoint& APos);
  void WidgetMenuClick(QObject* ASender);
  void MenuItemJustifyClick(QObject* ASender);
  void MenuItemVSizePrevClick(QObject* ASender);
  void MenuItemVSizeNextClick(QObject* ASender);

  // Confirmed deletes wait this long on the program clock; the screen tick carries them out.
  static constexpr int DeleteDelayMs = 300;
  // Frames whose tops are closer than this form one row.
  static constexpr int RowTolerance = 30;
  // The frame's padding around the widget screen.
  static constexpr int FramePadding = 5;
  // The room a LeftFit widget needs in a row.
  static constexpr int MinFitWidth = 150;

  // ---- controls
  QFrame* PanelArea = nullptr;
  QWidget* LayoutWidgetButtons = nullptr;
  QPushButton* ButtonWidgetAdd = nullptr;
  QPushButton* ButtonWidgetsConfig = nullptr;
  QScrollArea* VertScrollBoxWidgets = nullptr;
  QWidget* LayoutWidgets = nullptr;
  QMenu* PopupMenuWidget = nullptr;
  QMenu* MenuJustify = nullptr;
  QAction* MenuItemJustify = nullptr;
  QActionGroup* MenuJustifyGroup = nullptr;
  QAction* MenuItemJustifyLeft = nullptr;
  QAction* MenuItemJustifyLeftFit = nullptr;
  QAction* MenuItemJustifyCenter = nullptr;
  QAction* MenuItemJustifyCenterFit = nullptr;
  QMenu* MenuSize = nullptr;
  QAction* MenuItemSize = nullptr;
  QAction* MenuItemVSizePrev = nullptr;
  QAction* MenuItemVSizeNext = nullptr;

  // A JSON string literal of the text (quotes and escapes), for configs written in a fixed key order.
  static QString JsonQuote(const QString& AText);

 protected:
  // The layout of the screen's container: descendants put their own bars above PanelArea.
  QVBoxLayout* ContainerLayout() const noexcept { return FContainerLayout; }
  // The scroll box's own resizes (after the container's layout pass) lay the widgets out again.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  // "[" + the class as LogClassName gives it + "." + method + "] exception: ".
  QString LogPrefix(const QString& AMethod) const;
  // "[" + the class + "." + method, for log lines of other shapes.
  QString LogHead(const QString& AMethod) const;
  // One Error line for the exception being handled in a per-widget step: "... index: N, exception: ...".
  void LogIndexFailure(const QString& AMethod, int AIndex) const;
  // The user changed the arrangement (or another setting the screen saves): the main window keeps
  // the screen's config and writes its configuration file at once, not only at exit.
  void SaveConfigNow();

 private:
  struct TPendingDelete
  {
    QString Key;
    qint64 DueMs = 0;
  };
  struct TPendingWidget
  {
    RViewBase Class = nullptr;
    QString Settings;
    TWidgetJustify Justify = TWidgetJustify::Left;
    int Top = -1;
    int Left = -1;
    int Width = -1;
    int Height = -1;
  };
  // Builds the widget now, or queues it for a later tick when building on ticks.
  void PlaceWidget(const TPendingWidget& AWidget);
  // The two halves of WidgetAdd: the frame and the widget screen made and initialized; then the
  // screen's look, defaults and settings, and the widget entered on the board.
  void WidgetMake(const TPendingWidget& AWidget, TWidget& AResult);
  void WidgetSetUp(TWidget& AWidget, const QString& ASettings);
  enum class TBuildStep
  {
    None,      // nothing queued
    Made,      // the next widget was made
    Completed, // the made widget was set up and is on the board
    Failed     // the next widget could not be made and was dropped
  };
  // One step of building the queue: makes the next widget, or completes the one made.
  TBuildStep BuildPendingStep();
  // The frame's menu and delete buttons (made on the layout tick after the widget when building on ticks).
  void CreateWidgetControls(TWidget& AWidget);
  // Every built widget with its buttons, and shown.
  void EnsureWidgetControls();
  void SetSelectedView(TViewBase* AValue) { FSelectedView = AValue; }
  // The height of the widget AOffset places away (-1 previous, 1 next) for the sender's widget.
  void CopyNeighbourHeight(QObject* ASender, int AOffset, const char* ALogName);
  void RunPendingDeletes();
  void ApplyWidgetsLook();
  // The width the flow gives a frame that is not stretched (Left, Center): the user's width, but no
  // wider than the work area, so that no widget is cut at the right edge.
  int FlowWidth(const TWidget& AWidget, int AAvail) const;
  int FlowAvailWidth() const;
  // Runs AStep for every widget; a failure is logged with its index and the loop goes on.
  template <class TStep>
  void ForEachWidget(const char* AMethod, TStep AStep);

  int FHorizontalGap = 5;
  int FVerticalGap = 5;
  bool FIsConfigurable = false;
  bool FIsConfiguring = false;
  QList<TWidget> FWidgets;
  QPointer<TViewBase> FSelectedView;
  QList<TPendingDelete> FPendingDeletes;
  QList<TPendingWidget> FPendingWidgets;
  // The first queued widget, made but not set up yet (nothing while Selection is empty).
  TWidget FMadeWidget;
  bool FIsRealignPending = false;
  QVBoxLayout* FContainerLayout = nullptr;
  QHBoxLayout* FButtonsLayout = nullptr;
};
