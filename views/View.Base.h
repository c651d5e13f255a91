// The base frame of every screen: life cycle driven by the host, screen tasks polled every 50 ms,
// wait state with its overlay, JSON settings, translations and error texts, control styles and
// template buttons, grid cells, text measuring and layout, pictures, hints, dialogs and the
// notifications a screen sends to its main window.
//
// A descendant puts Q_OBJECT first (its class reference is its meta-object), builds its controls
// inside Container() in its constructor, and registers itself with
//   TViewFactory::ViewRegister(ViewClass<TViewMine>());
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.ViewFactory.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QImage;
class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QPropertyAnimation;
class QRadioButton;
class QTableWidget;
class QToolButton;
class IFormMain;
class TAniIndicator;
class TBroker;
class TImage;
class TRectangle;
class TRole;
class TSystemProcessEnableds;
struct TGridColors;
class TTemplateButton;
class TThemeBitmaps;
struct TTextSettings;

// Hover hints are shown only while this is true (the home screen's switch writes it).
extern bool IsShowHint;

enum class TPopupMessageType : int { Info, Error };

// Message dialog kinds, buttons (a set of flags) and modal results.
enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };
enum TMsgDlgBtn : int {
  mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbRetry = 0x20, mbIgnore = 0x40,
  mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200, mbHelp = 0x400, mbClose = 0x800
};
enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7, mrClose = 8 };

// What the host hands a screen at creation (the main window's values).
struct TViewOptions
{
  QString BaseFontName = QStringLiteral("Arial");
  int BaseFontSize = 12;
  QString Locale;
  QString Theme;
  const TThemeBitmaps* ThemeBitmaps = nullptr;
};

class TViewBase : public QWidget
{
  Q_OBJECT

 public:
  TViewBase(QWidget* AParent, TBroker* ABroker);
  ~TViewBase() override;

  // ---- class operations (hidden, not overridden, by descendants; reached through RViewBase)
  static void LazyRegisterView() {}
  static bool RetrieveIsViewHelp() { return false; }
  static QString RetrieveTranslateGroup() { return QString(); }
  static QString TranslateTitleItem() { return QString(); }
  static QString TranslateVideoItem() { return QString(); }
  // The class of this screen object (nullptr for a class never asked for with ViewClass<T>()).
  RViewBase ViewClass() const;
  // Records the class descriptor of a meta-object, so that instances can answer ViewClass().
  static void RememberClass(RViewBase AClass);

  // ---- properties
  TBroker* Broker() const { return FBroker; }
  TRectangle* Container() const;
  QString BaseFontName() const { return FBaseFontName; }
  void SetBaseFontName(const QString& AValue) { FBaseFontName = AValue; }
  int BaseFontSize() const { return FBaseFontSize; }
  void SetBaseFontSize(int AValue) { FBaseFontSize = AValue; }
  QString Locale() const { return FLocale; }
  void SetLocale(const QString& AValue) { FLocale = AValue; }
  QString Theme() const { return FTheme; }
  void SetTheme(const QString& AValue) { FTheme = AValue; }
  const TThemeBitmaps* ThemeBitmaps() const { return FThemeBitmaps; }
  void SetThemeBitmaps(const TThemeBitmaps* AValue) { FThemeBitmaps = AValue; }
  const QStringList& Help() const { return FHelp; }
  QStringList& HelpRef() { return FHelp; }
  bool IsInitialized() const { return FIsInitialized; }
  void SetIsInitialized(bool AValue) { FIsInitialized = AValue; }
  bool IsPeriodicallyDataRetrieveEnabled() const { return FIsPeriodicallyDataRetrieveEnabled; }
  void SetIsPeriodicallyDataRetrieveEnabled(bool AValue) { FIsPeriodicallyDataRetrieveEnabled = AValue; }
  bool IsSceletonMode() const { return FIsSceletonMode; }
  void SetIsSceletonMode(bool AValue);
  bool IsScreenTasksEnabled() const { return FIsScreenTasksEnabled; }
  void SetIsScreenTasksEnabled(bool AValue) { FIsScreenTasksEnabled = AValue; }
  bool IsWidgetMode() const { return FIsWidgetMode; }
  void SetIsWidgetMode(bool AValue);
  TDateTime LastStartDataRetrieve() const { return FLastStartDataRetrieve; }
  void SetLastStartDataRetrieve(TDateTime AValue) { FLastStartDataRetrieve = AValue; }
  TDateTime PeriodicallyDataRetrieveInterval() const { return FPeriodicallyDataRetrieveInterval; }
  void SetPeriodicallyDataRetrieveInterval(TDateTime AValue) { FPeriodicallyDataRetrieveInterval = AValue; }
  RViewBase PrevView() const { return FPrevView; }
  void SetPrevView(RViewBase AValue) { FPrevView = AValue; }
  std::function<void(TViewBase*)> OnBookmarkChanged;

  quint16 GetWaitState() const { return FWaitState; }
  void SetWaitState(quint16 AValue) { FWaitState = AValue; }
  int GetButtonIndex() const { return FButtonIndex; }
  // The pending press: the index and now (0 for a negative index).
  void SetButtonIndex(int AIndex);
  TDateTime GetButtonPressed() const { return FButtonPressed; }
  void SetButtonPressed(TDateTime ATime) { FButtonPressed = ATime; }

  // ---- virtual operations of the base
  virtual quint32 RetrieveColor(const QString& AName);
  virtual Qt::CursorShape RetrieveCursor(bool AIsEnabled);
  virtual QString Translate(const QString& AId);
  virtual QString GetConfig();
  virtual void SetConfig(const QString& AValue);
  // A new object with the screen's settings; the base answers an empty one.
  virtual QJsonObject GetJsonConfig();
  // Reads settings; AValue is nullptr when the stored text did not parse.
  virtual void SetJsonConfig(const QJsonObject* AValue);
  virtual QString GetBookmarkTitle();
  virtual qint64 GetEntityId();
  virtual bool GetIsBackAvaliable();
  virtual bool GetIsBookmarkSupport();
  virtual bool GetIsBookmarked();
  virtual void SetIsBookmarked(bool AValue);
  virtual bool GetIsControlBarVisible();
  virtual bool GetIsHelpAvaliable();
  virtual bool GetIsMenuVisible();
  virtual QString GetTranslateTitle();
  virtual QString GetTranslateVideo();
  virtual void InitializeHelp();
  virtual void IsSceletonModeChanged(bool AValue);
  virtual void IsWidgetModeChanged(bool AValue);
  virtual void AfterSwitchFromView();
  virtual void AfterSwitchToView();
  virtual void ApplyDefaultValues();
  virtual void ApplyScreenOptions();
  virtual void BeforeSwitchFromView();
  virtual void BeforeSwitchToView();
  virtual void ClearLastDataRetrieve();
  virtual void DisableClicks();
  virtual void EnableClicks();
  virtual void HideWait();
  virtual void InitializeView();
  virtual bool IsVisibleAvailable(const TRole* ARole, const TSystemProcessEnableds* AEnableds);
  virtual void MakeError(quint64 AErrorMask);
  virtual void MakeError(const QString& AErrorCodes);
  virtual void ResetEditFocuses();
  virtual void ResizeView();
  virtual double RetrieveHeight();
  virtual void ScreenTasks(RViewBase& ANewView);
  virtual void ShowWait();
  virtual void StartDataRetrieve();
  virtual void ViewKeyDown(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift);
  virtual void ViewKeyUp(int& AKey, QChar& AKeyChar, Qt::KeyboardModifiers AShift);

  // ---- life cycle helpers
  // Members a descendant owns: its default member initializers reset them, its constructor
  // creates them and its destructor frees them (status objects that a task may still write are
  // shared_ptr released with TData::WaitAndFree(status, 10), so the task keeps its own reference).
  void DisableResizeEvent() { FIsResizeEventEnabled = false; }
  void EnableResizeEvent() { FIsResizeEventEnabled = true; }
  bool IsResizeEventEnabled() const { return FIsResizeEventEnabled; }
  void ApplyWaitState();
  void BookmarkChanged();
  QString GetMonthName(int AMonth);
  bool IsWaitShown() const;
  // Runs AStep once after AMs on the user-interface thread, unless the screen is gone by then.
  void StartDeferred(int AMs, std::function<void()> AStep);

  // ---- error codes
  static bool TryGetErrorCode(const QString& AErrorCodes, const QString& ACode, QString& ADetail);
  static QString MakeErrorMessage(const QString& AMessage, const QString& ACode);
  static void MakeErrorMessage(QString& AText, const QString& AMessage, const QString& ACode);
  void ResetErrors();
  static bool ContainsText(const QString& AText, const QString& ASubText);

  // ---- theme palette and styles
  quint32 ThemeColor(const QString& AName) const;
  // The list grids' colours in the screen's theme; each list screen then sets what it draws its own way.
  void ApplyThemeGridColors(TGridColors& AColors) const;
  void ApplyTextControlStyle(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled);
  void ApplyStyledTextControlStyle(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled);
  void ApplyControlStyle(QWidget* AControl, const QString& AStyleLookup, bool AIsDisabled);
  void ApplyControlStyleAndText(QWidget* AControl, const QString& AStyleLookup, const QString& AText, bool AIsDisabled);
  void ApplyButtonStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled);
  void ApplySpeedButtonStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled);
  void ApplySpeedButtonAlternateStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled);
  void ApplyButtonGreenStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled);
  void ApplyButtonRedStyle(QAbstractButton* AButton, const QString& AText, bool AIsDisabled);
  void ApplyButtonAddStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonDeleteStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonDeleteStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonDetailStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonDetailsStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonDownStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonDownRotatedStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonUpStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonUpRotatedStyle(QAbstractButton* AButton, bool AIsDisabled);
  // The down and up arrows turned to point left and right.
  void ApplyButtonLeftStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonRightStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonArrowDownStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonArrowLeftStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonArrowRightStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonRewindStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonForwardStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonPageCurlStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonGridCollapseStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonGridExpandStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonGridNoExpandStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonDownStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonUpStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonBookmarkStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyButtonCloseStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonMaxStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonMinStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonNextStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplySpeedButtonPrevStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyDropDownEditButtonStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyPasswordEditButtonStyle(QAbstractButton* AButton, bool AIsDisabled);
  void ApplyFilterIconStyle(QWidget* AControl);
  void ApplySortAscIconStyle(QWidget* AControl);
  void ApplySortDescIconStyle(QWidget* AControl);
  void ApplyFilterMarkStyle(QWidget* AControl) { ApplyFilterIconStyle(AControl); }
  void ApplySortAscMarkStyle(QWidget* AControl) { ApplySortAscIconStyle(AControl); }
  void ApplySortDescMarkStyle(QWidget* AControl) { ApplySortDescIconStyle(AControl); }
  void ApplyCheckBoxStyle(QCheckBox* ACheckBox, bool AIsReadOnly);
  void ApplyComboBoxStyle(QComboBox* AComboBox, bool AIsReadOnly);
  void ApplyRadioButtonStyle(QRadioButton* ARadioButton, bool AIsReadOnly);
  void ApplySwitchStyle(QCheckBox* ASwitch, bool AIsReadOnly);
  void ApplyStringGridStyle(QWidget* AGrid, bool AIsDisabled);
  void ApplyTMSGridStyle(QWidget* AGrid, bool AIsDisabled);
  void ApplyLinkLabelStyle(QLabel* ALabel, const QString& AText, bool AIsDisabled);
  void ApplyEditStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsError);
  void ApplyMemoStyle(QPlainTextEdit* AMemo, bool AIsReadOnly);
  void ApplyEditButtonStyle(QLineEdit* AEdit, QAbstractButton* AButton, bool AIsReadOnly, bool AIsError);
  void ApplyEditPasswordStyle(QLineEdit* AEdit, QAbstractButton* AButton, bool AIsReadOnly, bool AIsError);
  void ApplyButtonLinkStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled);
  void ApplyButtonOptionsStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled);
  void ApplyButtonSettingsStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled);
  void ApplyButtonDeleteImageStyle(QAbstractButton* AButton, TImage* AImage, bool AIsDisabled);
  void SetThemeImage(TImage* AImage, const QString& ABitmapName);
  void SetImageError(TImage* AImage, bool AIsAlternate);
  void SetImageWait(TImage* AImage, bool AIsAlternate);

  // ---- enable and disable helpers
  void DisableButton(QWidget* AButton);
  void EnableButton(QWidget* AButton);
  void DisableSpeedButton(QWidget* AButton) { DisableButton(AButton); }
  void EnableSpeedButton(QWidget* AButton) { EnableButton(AButton); }
  void DisableClearEditButton(QWidget* AButton) { DisableButton(AButton); }
  void EnableClearEditButton(QWidget* AButton) { EnableButton(AButton); }
  void DisableDropDownEditButton(QWidget* AButton) { DisableButton(AButton); }
  void EnableDropDownEditButton(QWidget* AButton) { EnableButton(AButton); }
  void DisablePasswordEditButton(QWidget* AButton) { DisableButton(AButton); }
  void EnablePasswordEditButton(QWidget* AButton) { EnableButton(AButton); }
  void DisableCheckBox(QWidget* ACheckBox) { DisableButton(ACheckBox); }
  void EnableCheckBox(QWidget* ACheckBox) { EnableButton(ACheckBox); }
  void DisableComboBox(QWidget* AComboBox) { DisableButton(AComboBox); }
  void EnableComboBox(QWidget* AComboBox) { EnableButton(AComboBox); }
  void DisableRadioButton(QWidget* ARadioButton) { DisableButton(ARadioButton); }
  void EnableRadioButton(QWidget* ARadioButton) { EnableButton(ARadioButton); }
  void DisableSwitch(QWidget* ASwitch) { DisableButton(ASwitch); }
  void EnableSwitch(QWidget* ASwitch) { EnableButton(ASwitch); }
  void DisableEdit(QWidget* AEdit, bool AIsFocusOnly = false);
  void EnableEdit(QWidget* AEdit, bool AIsFocusOnly = false);
  void DisableEditClear(QWidget* AEdit, QWidget* AClearButton);
  void EnableEditClear(QWidget* AEdit, QWidget* AClearButton);
  void DisableEditWithClearButton(QWidget* AEdit, QWidget* AClearButton) { DisableEditClear(AEdit, AClearButton); }
  void EnableEditWithClearButton(QWidget* AEdit, QWidget* AClearButton) { EnableEditClear(AEdit, AClearButton); }
  void DisableEditDropDown(QWidget* AEdit, QWidget* ADropDownButton) { DisableEditClear(AEdit, ADropDownButton); }
  void EnableEditDropDown(QWidget* AEdit, QWidget* ADropDownButton) { EnableEditClear(AEdit, ADropDownButton); }
  void DisableMemo(QPlainTextEdit* AMemo);
  void EnableMemo(QPlainTextEdit* AMemo);
  void DisableButtonHitTest(QWidget* AControl);
  void DisableEditHitTest(QWidget* AControl) { DisableButtonHitTest(AControl); }
  void DisableLabelHitTest(QWidget* AControl) { DisableButtonHitTest(AControl); }
  void DisableControlHitTest(QWidget* AControl);
  void EnableControlHitTest(QWidget* AControl);
  void EnableButtonHover(QWidget* AButton);
  void EnableEditHover(QWidget* AEdit) { EnableButtonHover(AEdit); }
  void EnableLabelHover(QWidget* ALabel) { EnableButtonHover(ALabel); }
  void EnableLinkLabel(QLabel* ALabel);
  void DisableLinkLabel(QLabel* ALabel);

  // ---- edit frames and focus
  void ApplyEditFrameStyle(TRectangle* ARectangle, QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError);
  void ApplyEditHeaderFrameStyle(TRectangle* ARectangle, QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError);
  void ApplyEditFocusStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError);
  void ApplyEditHeaderFocusStyle(QLineEdit* AEdit, bool AIsReadOnly, bool AIsFocused, bool AIsError);
  // Focus handlers for edits: frames follow the focus (connect them through WatchEditFocus).
  void EditEnter(QObject* ASender);
  void EditExit(QObject* ASender);
  void EditHeaderEditableEnter(QObject* ASender);
  void EditHeaderEditableExit(QObject* ASender);
  void ButtonClearClick(QObject* ASender);
  // Routes the edit's focus changes to EditEnter/EditExit (or the header handlers).
  void WatchEditFocus(QLineEdit* AEdit, bool AIsHeader = false);

  // ---- template buttons
  void ApplyButtonNavyTemplate(TTemplateButton* AButton, const QString& AText, int ATag);
  void ApplyButtonNavyMarginTemplate(TTemplateButton* AButton, const QString& AText, int ATag);
  void ApplyButtonRedTemplate(TTemplateButton* AButton, const QString& AText, int ATag);
  void ApplyButtonGrayTemplate(TTemplateButton* AButton, const QString& AText);
  void ApplyButtonGreenTemplate(TTemplateButton* AButton, const QString& AText, int ATag);
  void ApplyButtonNavyImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag);
  void ApplyButtonRedImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag);
  void ApplyButtonGrayImageTemplate(TTemplateButton* AButton, const QString& AResourceName);
  // A picture button without fill (opacity fade; press dims it).
  void ApplyButtonImageTemplate(TTemplateButton* AButton, const QString& AResourceName, int ATag);
  void ApplyButtonNavyTemplateToButton(QAbstractButton* AButton, int ATag);
  void ButtonNavyClick(QObject* ASender);
  void ButtonRedClick(QObject* ASender);
  void ButtonGreenClick(QObject* ASender);
  void ButtonImageClick(QObject* ASender);
  void ButtonClick(QObject* ASender);
  // The template press of a button painted in a grid cell (no widget to animate): clears the
  // errors and edit focuses, disables the clicks and records ATag now; a tag of 0 or less only
  // enables the clicks again.
  void ButtonCellClick(int ATag);
  void StopButtonAnimations();
  // The dispatch of a pending press older than 0.15 s: takes the index (-1 when none is due).
  // Descendants call it first in ScreenTasks and run the action; an unknown index goes back
  // with RestoreButtonPress.
  int TakePressedButton(TDateTime* APressed = nullptr);
  void RestoreButtonPress(int AIndex, TDateTime APressed);

  // ---- grid cells
  void CreateGridCellButton(QWidget* AColumn, TRectangle*& ACell, QPushButton*& AButton);
  void CreateGridCellImageButton(QWidget* AColumn, TRectangle*& ACell, TTemplateButton*& AButton);
  void CreateImageButton(QWidget* AParent, TTemplateButton*& AButton);
  void CreateRectangleButton(QWidget* AParent, TTemplateButton*& AButton);
  void CreateGridCellCheckBox(QWidget* AColumn, TRectangle*& ACell, QCheckBox*& ACheckBox);
  void CreateGridCellCheckBoxLabel(QWidget* AColumn, TRectangle*& ACell, QCheckBox*& ACheckBox, QLabel*& ALabel);
  void CreateGridCellEdit(QWidget* AColumn, TRectangle*& ACell, QLineEdit*& AEdit);
  void CreateGridCellCircle(QWidget* AColumn, TRectangle*& ACell, TRectangle*& ACircle);
  void CreateGridCellLabel(QWidget* AColumn, TRectangle*& ACell, QLabel*& ALabel);
  void CreateLabel(QWidget* ARectangle, QLabel*& ALabel);
  void InitializeGridCell(double AY, TRectangle* ACell);
  void InitializeGridCellDeleteButton(double AY, TRectangle* ACell, QAbstractButton* AButton);
  void InitializeGridCellDetailButton(double AY, TRectangle* ACell, QAbstractButton* AButton);
  void InitializeGridCellDetailsButton(double AY, TRectangle* ACell, QAbstractButton* AButton);
  void InitializeGridCellButtons(double AY, TRectangle* ACell, TTemplateButton* AButton);
  void InitializeGridCellButton(TTemplateButton* AButton);
  void InitializeGridCellCheckBox(double AY, TRectangle* ACell, QCheckBox* ACheckBox, QLabel* ALabel, const QString& AText);
  void InitializeGridCellEdit(double AY, TRectangle* ACell, QLineEdit* AEdit);
  void InitializeGridCellCircle(double AY, TRectangle* ACell, TRectangle* ACircle, Qt::Alignment AAlign);
  void InitializeGridCellLabel(double AY, TRectangle* ACell, QLabel* ALabel, Qt::Alignment AHorzAlign);
  void InitializeGridCellLabelStyle(QLabel* ALabel, Qt::Alignment AHorzAlign);
  void ApplyGridCellColors(TRectangle* ACell, bool AIsSelected, bool AIsEvenRow);
  void ApplyGridCellEditFocusStyle(QLineEdit* AEdit, bool AIsFocused);
  void GridCellEditEnter(QObject* ASender);
  void GridCellEditExit(QObject* ASender);
  // The sort sign of a column header; AColumnState's Tag holds the direction as its sign.
  void UpdateSortImage(bool AIsSortable, TImage* AImage, QObject* AColumnState);
  // Removes from every cell that is not covered by a span the first of: its picture (the item's
  // icon or a TImage cell widget), a button, a check box or a radio button cell widget.
  void RemoveGridCellControls(QTableWidget* AGrid);

  // ---- text measuring and layout
  void RetrieveTextSize(const QString& AText, const TTextSettings* ASettings, double AMaxWidth, double& AWidth, double& AHeight);
  double RetrieveTextWidth(const QString& AText, const TTextSettings* ASettings, double AMaxWidth = 0);
  double RetrieveTextHeight(const QString& AText, const TTextSettings* ASettings, double AMaxWidth = 0);
  void RetrieveLabelSize(QLabel* ALabel, double AMaxWidth, double& AWidth, double& AHeight);
  double RetrieveLabelWidth(QLabel* ALabel, double AMaxWidth = 0);
  double RetrieveLabelHeight(QLabel* ALabel, double AMaxWidth = 0);
  double AlignTitleWidths(const QList<QLabel*>& ATitles, bool AIsAddW);
  void FitLayoutToTitles(QWidget* ALayout, const QList<QLabel*>& ATitles);
  void AlignTitlesAndEdits(QWidget* ALayout, const QList<QLabel*>& ATitles, const QList<QLineEdit*>& AEdits, int AMinChars, int AMaxChars);
  double RealignChildControls(QWidget* ALayout, int AHorzGap, int AVertGap);
  void UpdateFlowLayoutHeight(QWidget* AFlowLayout, double AMinHeight);
  void FitControlWidth(QWidget* AControl, const QString& ASuffix);
  void FitSpeedButtonWidth(QAbstractButton* AButton, const QString& ASuffix) { FitControlWidth(reinterpret_cast<QWidget*>(AButton), ASuffix); }
  void FitButtonWidth(QWidget* AButton, int AMinChars, const QString& ASuffix);
  void FitSpeedButtonCaptionWidth(QWidget* AButton, int AMinChars, const QString& ASuffix) { FitButtonWidth(AButton, AMinChars, ASuffix); }
  void FitPageButtonWidth(QWidget* AButton, int AMinChars, const QString& ASuffix) { FitButtonWidth(AButton, AMinChars, ASuffix); }
  void FitWidthToParent(QWidget* AControl);
  double RetrieveDropDownButtonWidth(const QList<QWidget*>& AControls);
  // The value made even: truncated towards zero, then rounded down to an even number.
  static double MakeEven(double AValue);

  // ---- pictures
  bool LoadCircleFromFile(const QString& AFileName, TRectangle* ACircle, QWidget* APlaceholder, bool AIsCrop);
  bool LoadRectangleFromFile(const QString& AFileName, TRectangle* ARectangle, QWidget* APlaceholder, bool AIsCrop);
  bool LoadCircleFromUrl(const QString& AUrl, TRectangle* ACircle, QWidget* APlaceholder, bool AIsCrop);
  bool LoadImageFromUrl(const QString& AUrl, TImage* AImage, QWidget* APlaceholder, bool AIsCrop);
  bool LoadRectangleFromUrl(const QString& AUrl, TRectangle* ARectangle, QWidget* APlaceholder, bool AIsCrop);
  void SetImageFromUrl(TImage* AImage, const QString& AUrl, const QString& ATag);
  void SetCircleFromUrl(TRectangle* ACircle, const QString& AUrl, const QString& ATag);
  // Raise EInOutError for a picture the program does not contain.
  void SetImageFromResource(TImage* AImage, const QString& AResourceName, const QString& ATag);
  void SetCircleFromResource(TRectangle* ACircle, const QString& AResourceName, const QString& ATag);
  void SetRectangleFromResource(TRectangle* ARectangle, const QString& AResourceName, const QString& ATag);
  void CropImageToSquare(const QImage* ABitmap, TImage* AImage);
  void CropImageToRectangle(TImage* AImage, TRectangle* ARectangle);
  void CropImageToCircle(TImage* AImage, TRectangle* ACircle);
  static void CreateCircleBitmap(const QImage* ASource, QImage& ABitmap, int ASize);
  // The centred square of a picture (a null picture for a null source).
  static QImage CropToSquare(const QImage& ASource);
  // A person's initials for a photo placeholder: first name's, then last name's first letter, in
  // capitals, blanks around the names ignored.
  static QString PersonInitials(const QString& ALastName, const QString& AFirstName);
  // The picture of an embedded resource ("RES_ADD_BLACK_48X48", any letter case); raises
  // EInOutError when the program has no such picture.
  static QImage ResourceImage(const QString& AResourceName);
  static bool HasResourceImage(const QString& AResourceName);

  // ---- hints, dialogs and notifications
  void ShowHint(QWidget* AControl);
  void HideHint();
  QWidget* HintTarget() const;
  void ButtonMouseEnter(QObject* ASender);
  void ButtonMouseLeave(QObject* ASender);
  void LabelMouseEnter(QObject* ASender) { ButtonMouseEnter(ASender); }
  void LabelMouseLeave(QObject* ASender) { ButtonMouseLeave(ASender); }
  void EditMouseEnter(QObject* ASender) { ButtonMouseEnter(ASender); }
  void EditMouseLeave(QObject* ASender) { ButtonMouseLeave(ASender); }
  void LinkLabelMouseEnter(QObject* ASender);
  void LinkLabelMouseLeave(QObject* ASender);
  // The frame's mouse-move handler (APos in the frame's coordinates): shows the hint of the
  // control under the mouse, or of the nearest control around it that has one; a nested screen
  // shows its own. Every mouse move over the frame or its children reaches it (hover events).
  void FrameMouseMove(const QPoint& APos);
  void DialogMoveToButton(QWidget* AForm, QObject* AControl, double AOffsetX, double AGap);
  void DialogMoveToCenter(QWidget* AForm);
  void ShowShadow();
  void HideShadow();
  int ShowMessageDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons);
  // The same with the button Enter presses (one TMsgDlgBtn flag of AButtons).
  int ShowMessageDialog(TMsgDlgType AType, const QString& ATitle, const QString& AContent, int AButtons, int ADefaultButton);
  IFormMain* GetMainForm() const;
  // The main window's style book, else the sheet of the first window among the screen's
  // parents; empty when there is neither.
  QString GetStyleBook() const;
  void StartPopupMessage(const QString& AText, const QString& AId, TPopupMessageType AType);
  void LocaleChanged();
  void RoleChanged(const TRole* ARole);
  void RoleRightsChanged();
  void ShowHintChanged();
  void ThemeChanged(const QString& ATheme, const QString& ABaseFontName, int ABaseFontSize);
  void UpdateBookmark();
  void CollapseMenuApp();
  void CurrentPhotoChanged();
  void ClearEditText(QLineEdit* AEdit);
  void SetEditText(QLineEdit* AEdit, const QString& AText, const QString& ATag, bool AIsRestoreEvents);
  void SetEditTextNoTag(QLineEdit* AEdit, const QString& AText, bool AIsRestoreEvents) { SetEditText(AEdit, AText, QString(), AIsRestoreEvents); }
  void SetCheckBoxChecked(QCheckBox* ACheckBox, bool AIsChecked, const QString& ATag, bool AIsRestoreEvent);
  void SetControlText(QWidget* AControl, const QString& AText, const QString& ATag);
  // The copy menu of value labels.
  void LabelValueMouseDown(QLabel* ALabel, Qt::MouseButton AButton, const QPoint& AGlobalPos);
  void MenuItemValueCopyClick(const QString& AText);

  // ---- the hidden templates descendants copy (created on first use)
  TRectangle* RectangleEditTemplate();
  TRectangle* RectangleEditFocusedTemplate();
  TRectangle* RectangleEditErrorTemplate();
  TRectangle* RectangleEditHeaderTemplate();
  TRectangle* RectangleEditHeaderFocusedTemplate();
  TRectangle* RectangleEditHeaderErrorTemplate();
  QLineEdit* EditTemplate();
  QLineEdit* EditDisabledTemplate();
  QLineEdit* EditHeaderTemplate();
  QLineEdit* EditHeaderDisabledTemplate();
  TRectangle* RectangleGridCellTemplate();
  TRectangle* RectangleGridCellEvenRowTemplate();
  TRectangle* RectangleGridCellSelectedTemplate();
  TRectangle* RectangleGridCellEditFocusedTemplate();
  TRectangle* RectangleGridCellButtonTemplate();
  QLineEdit* EditGridCellTemplate();
  QLabel* LabelGridCellTemplate();
  QCheckBox* CheckBoxGridCellTemplate();

  // The one place the press animations and other parts live (see the source).
  struct TParts;

 protected:
  bool event(QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void keyReleaseEvent(QKeyEvent* AEvent) override;

 private:
  void ViewResize();
  void ApplyButtonTemplate(int AKind, TTemplateButton* AButton, const QString& AText, const QString& AResourceName, int ATag);
  void StartButtonPress(int AKind, QObject* ASender);
  void ButtonPressFinished(int AKind);
  void ApplyScreenOptionsTo(QWidget* AParent);
  void WalkControls(QWidget* AParent, const std::function<bool(QWidget*)>& AVisit);
  void LoadPicture(const QString& AFileName, QImage& ATarget);

  TBroker* FBroker = nullptr;
  int FButtonIndex = -1;
  TDateTime FButtonPressed = 0.0;
  QString FBaseFontName = QStringLiteral("Arial");
  int FBaseFontSize = 12;
  QStringList FHelp;
  bool FIsInitialized = false;
  bool FIsPeriodicallyDataRetrieveEnabled = false;
  bool FIsSceletonMode = false;
  bool FIsScreenTasksEnabled = true;
  bool FIsWidgetMode = false;
  TDateTime FLastStartDataRetrieve = 0.0;
  QString FLocale;
  TDateTime FPeriodicallyDataRetrieveInterval = 5.0 / 1440.0;
  QString FTheme;
  const TThemeBitmaps* FThemeBitmaps = nullptr;
  RViewBase FPrevView = nullptr;
  quint16 FWaitState = 0;
  bool FIsResizeEventEnabled = true;
  std::unique_ptr<TParts> FParts;
};

// The class reference of a screen class T (T declares Q_OBJECT and the usual constructor).
template <class T>
RViewBase ViewClass()
{
  static const TViewClass descriptor{&T::staticMetaObject,
                                     [](QWidget* AParent, TBroker* ABroker) -> TViewBase* { return new T(AParent, ABroker); },
                                     &T::LazyRegisterView,
                                     &T::RetrieveIsViewHelp,
                                     &T::RetrieveTranslateGroup,
                                     &T::TranslateTitleItem,
                                     &T::TranslateVideoItem};
  static const bool remembered = (TViewBase::RememberClass(&descriptor), true);
  (void)remembered;
  return &descriptor;
}

// False for nullptr, else the class's RetrieveIsViewHelp.
bool IsViewHelp(RViewBase AViewClass);
// The class of AView when it is a screen, nullptr otherwise.
RViewBase ViewClassOf(const QObject* AView);

// The steps a host runs when it creates a screen: create, fill the parent, mark initialized,
// hand over fonts, locale and theme, InitializeView, ApplyScreenOptions and ApplyDefaultValues
// without repaints in between, then the stored settings.
TViewBase* CreateView(RViewBase AClass, QWidget* AParent, TBroker* ABroker, const TViewOptions& AOptions, const QString& AConfig);
// The steps a modal dialog host runs before it shows a hosted screen.
void PrepareHostedView(TViewBase* AView);
