// The common steps of the small type dictionaries kept on the list-screen grid base (payment types,
// taxation types): one page of a tenant's types with title, visibility and an optional VAT rate,
// the title (and VAT) filters and sorts in the headers, paging, "+" that creates an untitled type
// and opens its title for typing, in-place edits saved at once through one update status, a delete
// after a question, ticked rows and the Excel export of all or the ticked rows. Service
// administrators pick the tenant; the tenant chosen becomes the signed-in user's current one.
//
// A screen is a TViewTypeGridOf over its entity's traits (see View.TypeInvoices.h); everything it
// says differently is the traits' (the translation group names the texts, the right and the export
// file; IsVAT adds the rate column). The steps wait on the screen's wait state:
//   0 page and update results, 1 role, 2 tenants, 3 export of all rows, 4 add, 5 delete, 6 the page
//   after a delete.
#pragma once

#include "views/base/grid/View.Base.Grid.h"

#include <QtCore/QString>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TBrokerTaskStatusBase;

class TViewTypeGrid : public TViewBaseGrid
{
  Q_OBJECT

 public:
  // The question before a delete: the modal result (mrYes, mrNo). Tests answer it; the default
  // asks with the screen's message dialog.
  using TQuestion = std::function<int(TViewTypeGrid* AView, const QString& ATitle, const QString& AContent)>;
  static TQuestion& DeleteQuestion();
  // The tenant picker (TFormClientSystemsFind at the drop-down button): the current id and title
  // in, true and the chosen tenant out when the user confirmed one. Tests answer it.
  using TClientSystemPicker = std::function<bool(TViewTypeGrid* AView, qint64 ACurrentId, const QString& ACurrentTitle,
                                                 qint64& AChosenId, QString& AChosenTitle)>;
  static TClientSystemPicker& ClientSystemPicker();

  TViewTypeGrid(QWidget* AParent, TBroker* ABroker, const QString& AGroup, bool AIsVAT);
  ~TViewTypeGrid() override;

  // The translation group; also the right and the prefix of every text key.
  QString Group() const { return FGroup; }
  // Id of the row last acted on; -1 for none.
  qint64 SelectedId() const noexcept { return FSelectedId; }
  void SetSelectedId(qint64 AValue) noexcept { FSelectedId = AValue; }
  // The grid text of a VAT rate: rounded to two decimals, the shortest decimal text in the user's
  // number format, no group separators.
  static QString VATText(double AValue);
  // The rate typed into a VAT cell ("," or "." as separator); ACurrent for an empty or unreadable text.
  static double ReadVAT(const QString& AText, double ACurrent);
  // A server step still has its outcome to give.
  bool IsBusy() const;

  // ---- overrides of the bases
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  bool GetIsBookmarkSupport() override { return true; }
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseGrid::MakeError;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void StartDataRetrieve() override;
  void WaitAuthRoleRetrieve(const TFinishProc& AFinishProc = TFinishProc()) override;
  int RetrieveCurrentPage() override;
  int RetrieveTotalPages() override;
  void UpdateIsButtonExportToExcel() override;
  void ExportDataToExcel(TXlsWriter& AFile, int AStartRow, bool AIsSelectedOnly) override;
  void InitializeGridComponents() override;
  void InitializeGridCellProperties(int ACol, int ARow, TGridCellProperties& ACell) override;
  void ApplyComponentsStyle() override;
  void FillGrid(bool AIsUpdate) override;
  void RegisterGridColumns() override;
  void UpdateComponentsWidth() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  void RetrieveExportToExcelModes(bool& AIsAll, bool& AIsSelectedOnly) override;
  void StartExportRetrieve() override;
  bool IsGridCellEnabled(int ACol, int ARow) override;

  // ---- handlers (the controls' events land here; public for the tests)
  void ButtonAddClick();
  void ButtonClientSystemClick();
  void ButtonClearFiltersClick();
  void GridColumnHeaderSelectAllClick();
  void GridColumnHeaderUnSelectAllClick();
  void GridEntitiesCellButtonClick(int ACol, int ARow);
  void GridEntitiesCellCheckBoxClick(int ACol, int ARow);
  void GridEntitiesCellEditDone(int ACol, int ARow, QWidget* ACellEditor);
  void GridEntitiesGetCellReadOnly(int ACol, int ARow, bool& AIsReadOnly);

 protected:
  // The server steps of a screen and where their results land.
  enum class TStep { Retrieve, Export, Add, Update, Delete };
  // What a retrieval asks for.
  struct TQuery
  {
    bool IsPages = true;
    int Page = 1;
    int Count = 50;
    qint64 ClientSystemId = -1;
    QString Title;
    QString VAT;
    bool IsSortByTitle = false;
    bool IsSortByVAT = false;
    bool IsSortAsc = true;
  };
  // Which list a row accessor reads: the rows on screen or the unpaged list of an export.
  enum class TRows { Screen, Export };

  virtual TBrokerTaskStatusBase* StepStatus(TStep AStep) const = 0;
  // Each starts its task into the step's status (a retrieval without paging into Export's).
  virtual void StartRetrieveTask(const TQuery& AQuery) = 0;
  virtual void StartAddTask(qint64 AClientSystemId) = 0;
  virtual void StartUpdateTask(int AIndex, const QString& AFields) = 0;
  virtual void StartDeleteTask(int AIndex) = 0;
  // Under the retrieval's lock: the page becomes the rows on screen and leaves the status.
  virtual void TakePage() = 0;
  // Under the add's lock: the added type is appended to the rows on screen.
  virtual void TakeAdded() = 0;
  virtual void ClearRows(TRows ARows) = 0;
  virtual int RowsCount(TRows ARows) const = 0;
  virtual int RowsCurrentPage() const = 0;
  virtual int RowsTotalPages() const = 0;
  virtual int IndexOfId(qint64 AId) const = 0;
  virtual qint64 RowId(int AIndex) const = 0;
  virtual QString RowTitle(TRows ARows, int AIndex) const = 0;
  virtual bool RowVisible(TRows ARows, int AIndex) const = 0;
  virtual double RowVAT(TRows ARows, int AIndex) const = 0;
  virtual void SetRowTitle(int AIndex, const QString& AValue) = 0;
  virtual void SetRowVisible(int AIndex, bool AValue) = 0;
  virtual void SetRowVAT(int AIndex, double AValue) = 0;

  // Stops the grid's cell events from reaching the screen (the rows' owner is going).
  void DetachGrid();
  // The translated text of the screen's key "<group>_<ASuffix>".
  QString Text(const char* ASuffix);
  QString LogPrefix(const char* AMethod) const;

 private:
  void BuildHeader();
  void FillGridRow(int ARow, int AIndex);
  bool StartTypesRetrieve(bool AIsPages, int APage, int ACount);
  void WaitTypesRetrieve();
  void WaitTypeUpdate();
  void WaitClientSystemsRetrieve();
  void WaitExportTypesRetrieve();
  void WaitTypeAdd();
  void WaitTypeDelete();
  // A finished step: its failure shown under ACode, or ASuccess under the lock; the status goes
  // Idle. False while the step still runs.
  bool TakeStep(TBrokerTaskStatusBase* AStatus, const QString& ACode, const std::function<void()>& ASuccess);
  void ReportFailure(TBrokerTaskStatusBase* AStatus, const QString& ACode);
  void UpdateIsButtonAdd();
  void UpdateIsColumnDelete();
  void UpdateClientSystemWidth(bool AIsList);
  void FitSelectButtons();
  void ExportAllDataToExcel(TXlsWriter& AFile, int ARow);
  void ExportSelectedDataToExcel(TXlsWriter& AFile, int ARow);
  void WriteExportCell(TXlsWriter& AFile, const TGridColumn* AColumn, const QString& AText, TValueType AType, int ACol, int ARow);
  void SetAllSelectChecks(bool AValue);
  // The data-row index of grid row ARow; -1 outside the rows.
  int IndexOfRow(int ARow) const;
  bool IsUserAdmin() const;
  qint64 UserClientSystemId() const;
  bool IsRightAdmin() const;
  bool IsRightGranted() const;
  qint64 WorkingClientSystemId() const;

  const QString FGroup;
  const bool FIsVAT;
  qint64 FSelectedId = -1;
  double FClientSystemEditWidth = 0;

  // Controls (found by object name).
  QWidget* LayoutHeaderTitle = nullptr;
  QWidget* LayoutBookmark = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  QLabel* LabelHeaderTitle = nullptr;
  QPushButton* ButtonAdd = nullptr;
  QWidget* LayoutClientSystem = nullptr;
  QLabel* LabelClientSystemTitle = nullptr;
  QLineEdit* EditClientSystem = nullptr;
  QToolButton* ButtonClientSystem = nullptr;
  QWidget* LayoutClearFilters = nullptr;
  QPushButton* ButtonClearFilters = nullptr;
};

// The screen over one entity. TTraits gives Item, List, Filter, IsVAT, the group and the four start
// routines (see View.TypeInvoices.h); the members are instantiated in View.TypeGrid.cpp.
template <class TTraits>
class TViewTypeGridOf : public TViewTypeGrid
{
 public:
  using Item = typename TTraits::Item;
  using List = typename TTraits::List;

  TViewTypeGridOf(QWidget* AParent, TBroker* ABroker);
  ~TViewTypeGridOf() override;

  const List* Rows() const noexcept { return FRows.get(); }
  // The row whose id is SelectedId(); nullptr when none.
  const Item* SelectedItem() const;

 protected:
  TBrokerTaskStatusBase* StepStatus(TStep AStep) const override;
  void StartRetrieveTask(const TQuery& AQuery) override;
  void StartAddTask(qint64 AClientSystemId) override;
  void StartUpdateTask(int AIndex, const QString& AFields) override;
  void StartDeleteTask(int AIndex) override;
  void TakePage() override;
  void TakeAdded() override;
  void ClearRows(TRows ARows) override;
  int RowsCount(TRows ARows) const override;
  int RowsCurrentPage() const override;
  int RowsTotalPages() const override;
  int IndexOfId(qint64 AId) const override;
  qint64 RowId(int AIndex) const override;
  QString RowTitle(TRows ARows, int AIndex) const override;
  bool RowVisible(TRows ARows, int AIndex) const override;
  double RowVAT(TRows ARows, int AIndex) const override;
  void SetRowTitle(int AIndex, const QString& AValue) override;
  void SetRowVisible(int AIndex, bool AValue) override;
  void SetRowVAT(int AIndex, double AValue) override;

 private:
  const Item* RowItem(TRows ARows, int AIndex) const;

  TBrokerTaskStatusPtr<List> FStatusExportRetrieve;
  TBrokerTaskStatusPtr<Item> FStatusAdd;
  TBrokerTaskStatusPtr<Item> FStatusDelete;
  TBrokerTaskStatusPtr<List> FStatusRetrieve;
  TBrokerTaskStatusPtr<Item> FStatusUpdate;
  std::unique_ptr<List> FRows;
};
