// The base of the older search-and-select dialogs: one page of a dictionary as a column of row
// rectangles (title left, optional second text right), a filter edit searched one second after
// the last keystroke, a paging bar ("2 / 5", first/previous/next/last, page-size menu), an
// optional description of the chosen entry and OK / Cancel / unselect buttons. Single choice,
// by id or by code. Hosted by the modal form TFormBaseFind, which polls the answer through
// ScreenTasks(AIsOk, AIsCancel) every 50 ms.
//
// A dialog derives from it and answers the list operations: where the page lives
// (GetStatusListRetrieve), its paging values and entries (Retrieve...), how it is copied in
// (ApplyListRetrieve), emptied (ClearList) and asked for (StartListRetrieve).
#pragma once

#include "views/View.Base.h"

#include <QtCore/QList>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolButton;
class TImage;
class TRectangle;
class TRemoteData;

class TViewBaseFind : public TViewBase
{
  Q_OBJECT

 public:
  // One row of the list: the rectangle carries the row's code (or id as text) as TagString.
  struct TGridRow
  {
    TRectangle* RectangleTitle = nullptr;
    QLabel* LabelTitle = nullptr;
    QLabel* LabelAlternateTitle = nullptr;
  };

  // A search starts once the filter text was left alone for more than this.
  static constexpr int FilterPauseMs = 1000;
  // The delay before the filter edit takes the focus after the dialog is shown.
  static constexpr int FocusDelayMs = 500;
  static constexpr int DefaultItemsPerPage = 50;

  TViewBaseFind(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseFind() override;

  // ---- properties
  // The text above the filter; an empty text takes no room.
  QString Title() const;
  void SetTitle(const QString& AValue);
  // Only shows or hides the panel of chosen entries; this base offers single choice.
  bool IsMultiSelectEnable() const noexcept { return FIsMultiSelectEnable; }
  void SetIsMultiSelectEnable(bool AValue);
  // OK is allowed with nothing selected.
  bool IsUnselectEnable() const noexcept { return FIsUnselectEnable; }
  void SetIsUnselectEnable(bool AValue);
  // The description panel below the list.
  bool IsDescriptionEnable() const;
  void SetIsDescriptionEnable(bool AValue);
  // Always at least 1 (0 or less is stored as 1).
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  int GetItemsPerPage() const noexcept { return FItemsPerPage; }
  void SetItemsPerPage(int AValue);
  // The moment of the last filter change; 0 when no search is pending.
  TDateTime LastFilterChanged() const noexcept { return FLastFilterChanged; }
  void SetLastFilterChanged(TDateTime AValue) { FLastFilterChanged = AValue; }
  // -1 when nothing is selected by id. Writing also updates the description and the buttons.
  qint64 SelectedItemId() const noexcept { return FSelectedItemId; }
  void SetSelectedItemId(qint64 AValue);
  // Empty when nothing is selected by code. Writing also updates the description and the buttons.
  QString SelectedItemCode() const { return FSelectedItemCode; }
  void SetSelectedItemCode(const QString& AValue);
  const QList<TGridRow>& GridRows() const noexcept { return FGridRows; }

  // ---- the list a dialog answers (the base answers an empty list)
  virtual TRemoteData* GetStatusListRetrieve();
  virtual int RetrieveCurrentPage();
  virtual int RetrieveItemsCount();
  virtual int RetrieveTotalPages();
  virtual bool RetrieveIsPagesHidden();
  virtual qint64 RetrieveItemId(int AIndex);
  virtual QString RetrieveItemCode(int AIndex);
  virtual QString RetrieveItemTitle(int AIndex);
  virtual QString RetrieveItemAlternateTitle(int AIndex);
  virtual QString RetrieveItemDescription(int AIndex);
  // Applies a finished retrieve of the list object (one step per call; nothing while it waits).
  virtual void CheckListRetrieve();
  // Copies the list object into the dialog's own list (called under the object's lock).
  virtual void ApplyListRetrieve();
  // Empties the dialog's own list; the base empties the description.
  virtual void ClearList();
  // A descendant asks for the page APage (1 for 0 or less) of ACount entries (ItemsPerPage for 0
  // or less) filtered by the trimmed filter text; the base clears the pending search.
  virtual void StartListRetrieve(int APage, int ACount);
  // Paints the selected row and scrolls it into view; shows its description.
  virtual void UpdateGridRows();

  // ---- overrides
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  using TViewBase::MakeError;
  void MakeError(const QString& AErrorCodes) override;
  void ResetEditFocuses() override;
  // The host form's poll: hands out the answer and runs the search steps.
  using TViewBase::ScreenTasks;
  void ScreenTasks(bool& AIsOk, bool& AIsCancel);

  // ---- rows and paging
  void UpdateGrid();
  void GridRowAdd();
  void GridRowUpdate(int AIndex);
  void GridRowDelete(int AIndex);
  void GridRowsClear();
  void UpdatePages();
  // How many rows the list shows without the paging bar.
  int RetrieveRowsThatFit();
  // The step run FocusDelayMs after showing: empties the filter, focuses it, repaints the rows.
  void FocusFilterEdit();

  // ---- handlers (public for the host form and the tests)
  void EditFilterTyping();
  void ButtonClearFilterClick();
  void ItemClick(QObject* ASender);
  void ItemDblClick(QObject* ASender);
  void ButtonUnselectClick();
  void ButtonOkClick();
  void ButtonCancelClick();
  void ButtonFirstPageClick();
  void ButtonPrevPageClick();
  void ButtonNextPageClick();
  void ButtonLastPageClick();
  void ButtonItemsPerPageClick();
  void MenuItemItemsPerPage10Click() { ApplyItemsPerPage(10); }
  void MenuItemItemsPerPage25Click() { ApplyItemsPerPage(25); }
  void MenuItemItemsPerPage50Click() { ApplyItemsPerPage(50); }
  void MenuItemItemsPerPage100Click() { ApplyItemsPerPage(100); }
  void ApplyItemsPerPage(int ACount);

  // ---- controls of the dialog
  QLabel* LabelTitle = nullptr;
  TRectangle* RectangleGridHeader = nullptr;
  TRectangle* RectangleGridHeaderFilter = nullptr;
  TImage* ImageGridHeaderFilter = nullptr;
  QLineEdit* EditGridHeaderFilter = nullptr;
  QToolButton* ButtonClearFilter = nullptr;
  QWidget* LayoutGridHeaderRight = nullptr;
  TRectangle* RectangleGridContainer = nullptr;
  QWidget* PanelDescription = nullptr;
  QLabel* LabelDescription = nullptr;
  QWidget* PanelSelected = nullptr;
  QScrollArea* VertScrollBoxSelected = nullptr;
  TRectangle* RectangleScrollBoxContainer = nullptr;
  QScrollArea* ScrollBoxGridContainer = nullptr;
  TRectangle* RectangleGrid = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QToolButton* ButtonFirstPage = nullptr;
  QToolButton* ButtonPrevPage = nullptr;
  TRectangle* RectangleCurrentPage = nullptr;
  QLabel* LabelCurrentPage = nullptr;
  QToolButton* ButtonNextPage = nullptr;
  QToolButton* ButtonLastPage = nullptr;
  QWidget* LayoutButtons = nullptr;
  QPushButton* ButtonUnselect = nullptr;
  QPushButton* ButtonOk = nullptr;
  QPushButton* ButtonCancel = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;
  QAction* MenuItemItemsPerPage10 = nullptr;
  QAction* MenuItemItemsPerPage25 = nullptr;
  QAction* MenuItemItemsPerPage50 = nullptr;
  QAction* MenuItemItemsPerPage100 = nullptr;

 private:
  void BuildForm();
  void ApplyOkButtonState();
  void ApplyPageButtonStates();
  void ApplyRowClicks(const TGridRow& ARow, bool AIsEnabled);
  void RenewItemsPerPageCaption();
  // The description of the first row tagged exactly AKey (empty when none or not enabled).
  QString RetrieveDescriptionOfTag(const QString& AKey);
  bool IsPagesVisible();
  void LogFailure(const char* AStep) const;

  QList<TGridRow> FGridRows;
  int FItemsPerPage = DefaultItemsPerPage;
  TDateTime FLastFilterChanged = 0.0;
  qint64 FSelectedItemId = -1;
  QString FSelectedItemCode;
  bool FIsOk = false;
  bool FIsCancel = false;
  bool FIsMultiSelectEnable = false;
  bool FIsUnselectEnable = false;
  bool FIsRowClicksEnabled = true;
};
