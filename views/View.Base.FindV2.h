// The base of the search dialogs that ask the service page by page: a filter edit searched one
// second after the last keystroke, a grid of the page's entities with a radio button (single
// choice) or a check box (multiple choice) per row, a paging bar with a page-size menu, the chosen
// entities as removable cards (multiple choice; they survive paging and new searches), and the
// buttons unselect, OK and Cancel. Hosted by the modal form TFormBaseFindV2, which polls the
// answer through ScreenTasks(AIsOk, AIsCancel) every 50 ms.
//
// A descendant says where its page and its chosen list live, how to start the search and how to
// keep the choice: it overrides GetStatusListRetrieve, RetrieveItemsCount, RetrieveItemId (or
// RetrieveItemKey for string keys), RetrieveItemTitle, the selected-item operations,
// ApplyListRetrieve, ClearList and StartListRetrieve (calling the base first). The base never
// touches the descendant's lists itself. Descendants that override one form of an overloaded
// operation (AddItemToSelected, DeleteItemFromSelected) add a using declaration for the other.
#pragma once

#include "views/View.Base.h"

#include <QtCore/QList>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class TData;
class TImage;
class TRectangle;
class TRemoteData;
class TTMSFMXGrid;

// One card of a chosen entity; its controls are made at run time and freed explicitly.
struct TSelectedItemCard
{
  QFrame* PanelCard = nullptr;
  QWidget* LayoutButtonClose = nullptr;
  // TagString holds the card's code: the entity's id as text, or its key.
  QToolButton* ButtonClose = nullptr;
  QLabel* LabelTitle = nullptr;
  // The whole title and the width that shows it; a narrower box shows the card at its width with
  // the title elided (the whole title as the tool tip).
  QString Title;
  int NaturalWidth = 0;
};

class TViewBaseFindV2 : public TViewBase
{
  Q_OBJECT

 public:
  TViewBaseFindV2(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseFindV2() override;

  // ---- class operations
  // Registers the translation group "base_find" with its three keys.
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("base_find"); }
  static QString TranslateTitleItem() { return QStringLiteral("base_find_title"); }

  // ---- what a dialog answers (the base's answers are the empty ones)
  // The status object of the dialog's retrieve task (nullptr: no search).
  virtual TRemoteData* GetStatusListRetrieve() { return nullptr; }
  virtual QString RetrieveSearchTitle() { return QString(); }
  virtual bool RetrieveIsMultiSelect() { return false; }
  // OK is allowed with nothing chosen.
  virtual bool RetrieveIsUnselect() { return false; }
  virtual bool RetrieveIsDescription() { return false; }
  // The page as the service reported it; 0 without a list.
  virtual int RetrieveCurrentPage() { return 0; }
  virtual int RetrieveItemsCount() { return 0; }
  virtual int RetrieveTotalPages() { return 0; }
  // -1 for an index out of range, and always for a dialog over string keys.
  virtual qint64 RetrieveItemId(int) { return -1; }
  virtual QString RetrieveItemKey(int) { return QString(); }
  virtual QString RetrieveItemTitle(int) { return QString(); }
  // The dialog's list of chosen entities (the base does not call it).
  virtual TData* GetSelectedItems() { return nullptr; }
  virtual int RetrieveSelectedItemsCount() { return 0; }
  virtual qint64 RetrieveSelectedItemId(int) { return -1; }
  virtual QString RetrieveSelectedItemKey(int) { return QString(); }
  virtual QString RetrieveSelectedItemTitle(int) { return QString(); }
  // Copies the page's entity into the chosen list: 0 done, -5 not on the page, -3 already chosen.
  virtual int AddItemToSelected(qint64) { return 0; }
  virtual int AddItemToSelected(const QString&) { return 0; }
  // Applies a finished retrieve of the status object (see the source for the steps).
  virtual void CheckListRetrieve();
  virtual void ClearSelectedItems() {}
  // Removes the chosen entity: the list's code, -5 when it is not chosen.
  virtual int DeleteItemFromSelected(qint64) { return 0; }
  virtual int DeleteItemFromSelected(const QString&) { return 0; }
  virtual bool IsItemExists(qint64) { return false; }
  virtual bool IsItemKeyExists(const QString&) { return false; }
  virtual bool IsItemSelected(qint64) { return false; }
  virtual bool IsItemKeySelected(const QString&) { return false; }
  // Takes the list out of the status object into the dialog's page list (under the status lock).
  virtual void ApplyListRetrieve() {}
  // Empties the page list; the base empties the description.
  virtual void ClearList();
  // Starts the search of APage with ACount entities (<= 0: the selected page and the page size).
  // Descendants call the base first: it marks the pending search as started.
  virtual void StartListRetrieve(int APage, int ACount);

  // ---- overrides of the screen base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  using TViewBase::MakeError;
  // Shows the message of a failed search ("#list_retrieve[code]", "#connection", "#server").
  void MakeError(const QString& AErrorCodes) override;
  // The message MakeError shows for the codes; empty for none.
  QString ErrorMessage(const QString& AErrorCodes);
  void ResizeView() override;
  // The host form's poll: hands out the answer flags and runs the search steps.
  using TViewBase::ScreenTasks;
  void ScreenTasks(bool& AIsOk, bool& AIsCancel);

  // ---- state
  bool IsOk() const noexcept { return FIsOk; }
  bool IsCancel() const noexcept { return FIsCancel; }
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  // Values below 1 are stored as 1.
  void SetItemsPerPage(int AValue);
  int SelectedPage() const noexcept { return FSelectedPage; }
  void SetSelectedPage(int AValue) noexcept { FSelectedPage = AValue; }
  const QList<TSelectedItemCard>& SelectedItemCards() const noexcept { return FSelectedItemCards; }
  // The code of an entity: its id as text when the id is 0 or more, else its key.
  static QString ItemCode(qint64 AId, const QString& AKey);

  // ---- paging, grid, cards and buttons
  void UpdatePages();
  void UpdateButtonItemsPerPage();
  void UpdateButtons(bool AIsEnabled);
  void InitializeGrid();
  void ClearGrid(bool AIsUpdate);
  void FillGrid(bool AIsUpdate);
  void AddSelectedItemCard(const QString& ACode, const QString& ATitle, bool AIsRealign);
  void DeleteSelectedItemCard(const QString& ACode, bool AIsRealign);
  void ClearSelectedItemCards();
  void FillSelectedItemCards();
  void RealignSelectedItemCards();

  // ---- handlers (public for the host form, descendants and tests)
  void EditFilterTyping();
  void ButtonFilterClearClick();
  void ButtonPageClick(QObject* ASender);
  void ButtonItemsPerPageClick();
  void MenuItemItemsPerPageClick(QAction* AItem);
  void GridItemsCellClick(int ACol, int ARow);
  void GridItemsCellCheckBoxClick(int ACol, int ARow);
  void GridItemsCellRadioButtonClick(int ACol, int ARow);
  // Unticks the entity's row at once; the removal itself follows a moment later
  // (RemoveSelectedItem), once the clicked button's own handler has returned.
  void ButtonSelectedItemCardCloseClick(QObject* ASender);
  // The deferred part of a card's close: the entity leaves the chosen list and its card goes.
  void RemoveSelectedItem(const QString& ACode);
  void ButtonUnselectClick();
  void ButtonOkClick();
  void ButtonCancelClick();
  void TimerAutoFocusTimer();

  // The pause after which a search starts once the filter is left alone (strictly more).
  static constexpr int SearchDelayMs = 1000;
  // The pause of the deferred steps (card repaint and removal).
  static constexpr int DeferredStepMs = 50;
  static constexpr int AutoFocusMs = 750;
  static constexpr int PageButtonCount = 7;
  // The card area grows up to this height, then scrolls.
  static constexpr int SelectedMaxHeight = 176;

  // ---- controls (named as the objects)
  QLabel* LabelSearchTitle = nullptr;
  QWidget* RectangleFilterContainer = nullptr;
  TRectangle* RectangleFilter = nullptr;
  TImage* ImageFilter = nullptr;
  QLineEdit* EditFilter = nullptr;
  QToolButton* ButtonFilterClear = nullptr;
  QWidget* LayoutFilterRight = nullptr;
  TTMSFMXGrid* GridItems = nullptr;
  QFrame* PanelDescription = nullptr;
  QLabel* LabelDescription = nullptr;
  QScrollArea* VertScrollBoxSelected = nullptr;
  QWidget* LayoutSelected = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QToolButton* ButtonPrevPage = nullptr;
  std::array<QToolButton*, PageButtonCount> ButtonPages{};
  QToolButton* ButtonNextPage = nullptr;
  QWidget* LayoutButtons = nullptr;
  QPushButton* ButtonUnselect = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancel = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;
  std::array<QAction*, 4> MenuItemItemsPerPage{};
  QTimer* TimerAutoFocus = nullptr;

 protected:
  // The cards wrap again whenever their box changes width (it has none until it is first laid
  // out, which may come after the cards were made).
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  // "[" + class name (+ "(TViewBaseFindV2)") + "." + AMethod + "] exception: ".
  QString LogPlace(const QString& AMethod) const;
  // One Error line of the exception being handled, at LogPlace(AMethod).
  void LogFailure(const QString& AMethod) const;

 private:
  void ApplyPageActiveButtonStyle(QToolButton* AButton, int APage);
  void ApplyPageButtonStyle(QToolButton* AButton, int APage);
  void ApplyPageNoneButtonStyle(QToolButton* AButton);
  // The row's entity is chosen (by key for a negative id).
  bool IsRowItemSelected(int AIndex);
  // AIndex is a page index and the grid cell of column 0 holds the expected control.
  bool IsMarkCell(int ACol, int ARow, bool AIsCheckBox);
  void StartDeferredRepaint();
  void FreeCard(TSelectedItemCard& ACard);
  // Lays the card out at its natural width, or at AMaxWidth with its title elided.
  static void FitCard(TSelectedItemCard& ACard, int AMaxWidth);
  void ApplyCardColors();
  void UpdateColumnWidths();

  bool FIsOk = false;
  bool FIsCancel = false;
  int FItemsPerPage = 50;
  int FSelectedPage = 1;
  bool FIsClicksEnabled = true;
  QList<TSelectedItemCard> FSelectedItemCards;
};

// The class reference of the search screens: a screen class derived from TViewBaseFindV2.
using RViewBaseFindV2 = RViewBase;
