// The bonus scale of one project type: a table of profit ranges ("От", "До") with the bonus percent
// for each, and the type's default project bonus above it. Every change goes to the service at
// once; there is no save button. The project types screen hands the type over (SetTypeProject);
// without a type (id below 0) nothing can be added and the default bonus is not saved.
//
// Numbers read with "." only. A grid value that does not read keeps the stored value, is marked
// in the cell and sends nothing; an emptied cell sends the value as none (null). The grid paints
// its delete buttons; one cell editor at a time; a new page reuses the rows it has.
#pragma once

#include "controllers/type_project/Controller.TypeProject.Bonus.h"
#include "controllers/type_project/Controller.TypeProject.h"
#include "views/View.Base.AuthRole.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TRectangle;
class TRoleRight;
class TTMSFMXGrid;
struct TGridCellLayout;

class TViewTypeProjectBonuses final : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  // The controls of one data row: the grid paints the delete button; the row keeps its tag (the
  // bonus id as text, empty for a row without an id).
  struct TGridRow
  {
    QString ButtonDeleteTag;
  };
  enum TWaitState : quint16 { WaitNone = 0, WaitRole = 1, WaitAdd = 2, WaitDelete = 3 };
  // The delete question: answers the modal result (mrYes to delete). Tests install their own.
  using TAskProc = std::function<int(TViewTypeProjectBonuses* AView, const QString& ATitle, const QString& AContent)>;
  static void SetDeleteQuestion(const TAskProc& AValue);
  static const TAskProc& DeleteQuestion();

  TViewTypeProjectBonuses(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeProjectBonuses() override;

  // ---- properties
  // The screen's own copy of the project type; writing copies AValue (nullptr: cleared).
  const TTypeProject* TypeProject() const noexcept { return FTypeProject.get(); }
  void SetTypeProject(const TTypeProject* AValue);
  const TTypeProjectBonuses* Bonuses() const noexcept { return FBonuses.get(); }
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  qint64 SelectedBonusId() const noexcept { return FSelectedBonusId; }
  // Whether the signed-in user may change the table (the right "type_projects" of the role).
  bool IsEditable() const;

  // ---- overrides of the bases
  QString GetConfig() override;
  void SetConfig(const QString& AValue) override;
  bool GetIsBackAvaliable() override { return true; }
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  QString GetBookmarkTitle() override;
  void InitializeHelp() override;
  void InitializeView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBase::MakeError;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ApplyAuthRoleToComponents() override;

  // ---- handlers
  void EditDefaultBonusTyping();
  void EditDefaultBonusLeft();
  void ButtonAddClick();
  void GridDataCellEditorCreated(int ACol, int ARow, QWidget* AEditor);
  void GridDataCellEditDone(int ACol, int ARow, QWidget* AEditor);
  void GridDataGetCellLayout(int ACol, int ARow, TGridCellLayout& ALayout);
  void GridDataGetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly);
  void GridButtonDeleteClick(int ACol, int ARow);
  void ButtonItemsPerPageClick();
  void ButtonFirstPageClick();
  void ButtonPrevPageClick();
  void ButtonNextPageClick();
  void ButtonLastPageClick();
  void ApplyItemsPerPage(int AValue);

  // ---- steps
  void StartBonusesRetrieve(int APage, int ACount);
  // Takes a list retrieve that is Success or Failed into the grid and the paging bar (the tick
  // runs it); the status object is the one the retrieves write.
  void BonusesRetrieveDone();
  TTypeProjectBonusesStatus* StatusBonusesRetrieve() const noexcept { return FStatusBonusesRetrieve.get(); }
  // Whether a grid cell holds text that did not read as a number (by bonus id and column).
  bool IsCellMarked(int ACol, int ARow) const;
  // The in-grid updates still waiting for their outcome.
  int PendingBonusUpdates() const noexcept { return int(FStatusBonusUpdates.size()); }
  // No task of the screen is running and every outcome has been read.
  bool IsSettled() const;

 private:
  void BuildForm();
  void InitializeGrid();
  void GridClear();
  void GridRowsUpdate();
  void GridRowAdd(const TTypeProjectBonus& AItem);
  void GridRowUpdate(int AIndex, const TTypeProjectBonus& AItem);
  void GridRowDelete(int AIndex);
  void UpdatePages();
  void ApplyPageButtons();
  void ApplyItemsPerPageCaption();
  void FitTypeProjectField();
  // The one rule for add, the default bonus, the cells and the delete buttons: the right is
  // editable, no step is pending, and the screen has a project type.
  bool IsChangeAllowed() const;
  void AuthRoleRetrieveDone(bool AIsSuccess);
  void BonusUpdatesDone();
  void TypeProjectUpdateDone();
  void BonusAddDone();
  void BonusDeleteDone();
  // "#" + operation + "[" + remote error + "]" when the service answered, else "#connection".
  static QString StatusErrorCode(const TRemoteData& AStatus, const QString& AOperation);
  QString LogPrefix(const char* AMethod) const;

  // ---- controls (found by object name)
  QWidget* LayoutHeader1 = nullptr;
  QWidget* LayoutHeaderTitle = nullptr;
  QWidget* LayoutBookmark = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  QLabel* LabelDefaultBonus = nullptr;
  QLineEdit* EditDefaultBonus = nullptr;
  QWidget* LayoutTypeProject = nullptr;
  QLabel* LabelTypeProjectTitle = nullptr;
  QLineEdit* EditTypeProject = nullptr;
  QWidget* LayoutHeader2 = nullptr;
  QLabel* LabelHeaderTitle = nullptr;
  QToolButton* ButtonAdd = nullptr;
  QWidget* LayoutGridHeader = nullptr;
  TRectangle* RectangleGridHeaderStartAmount = nullptr;
  TRectangle* RectangleGridHeaderFinalAmount = nullptr;
  TRectangle* RectangleGridHeaderPercent = nullptr;
  TRectangle* RectangleGridHeaderDelete = nullptr;
  TTMSFMXGrid* GridData = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QToolButton* ButtonFirstPage = nullptr;
  QToolButton* ButtonPrevPage = nullptr;
  TRectangle* RectangleCurrentPage = nullptr;
  QLabel* LabelCurrentPage = nullptr;
  QToolButton* ButtonNextPage = nullptr;
  QToolButton* ButtonLastPage = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;

  // ---- fields
  std::unique_ptr<TRoleRight> FRoleRight;
  qint64 FSelectedBonusId = -1;
  TTypeProjectBonusStatusPtr FStatusBonusAdd;
  TTypeProjectBonusStatusPtr FStatusBonusDelete;
  TTypeProjectBonusesStatusPtr FStatusBonusesRetrieve;
  // One status per in-grid update, so that the outcome of every row sent is read.
  std::vector<TTypeProjectBonusStatusPtr> FStatusBonusUpdates;
  TTypeProjectStatusPtr FStatusTypeProjectUpdate;
  std::unique_ptr<TTypeProjectBonuses> FBonuses;
  std::unique_ptr<TTypeProject> FTypeProject;
  int FItemsPerPage = 50;
  std::vector<TGridRow> FGridRows;
  // The open cell editor: the bonus (by id) and column it edits, and whether the user typed in it.
  struct TCellEdit
  {
    QPointer<QLineEdit> Editor;
    qint64 BonusId = -1;
    int Col = -1;
    bool IsTyped = false;
  };
  TCellEdit FCellEdit;
  // Cells whose text did not read: bonus id and column.
  QSet<QPair<qint64, int>> FMarkedCells;
  bool FIsClicksEnabled = true;
};
