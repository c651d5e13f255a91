// The base of the dictionary lists that build their own grid: one page of entries in a grid of
// the grid toolkit (a card button, the title edited in place, check-box columns and a delete
// button, all painted cells; one cell editor at a time, named "EditTitle"), the title header with
// its filter, sort sign and colour flash, the paging bar with the page-size menu (10, 25, 50,
// 100), the tenant selector for service administrators, the rights of one role right, the one
// update status that in-place edits share, the error toasts and the saved layout.
//
// A descendant says what differs: its texts, right and columns (TOwnGridSetup), its entries (the
// item hooks) and its server calls (the start hooks and the status objects). Everything that
// waits (the typing pause, the header flash, the outcome of every task) is finished on the
// screen's tick against the program clock. Filling the rows never sends anything: only the
// user's typing, ticking and clicking reach the hooks that send.
//
// Wait states: 0 idle (page retrieve, update outcome, typing pause), 1 role, 2 tenant list,
// 3 add, 4 delete, 5 single retrieve before the card opens, 6 in-use check before a delete.
#pragma once

#include "views/View.Base.AuthRole.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPushButton;
class QToolButton;
class TBaseList;
class TBrokerTaskStatusBase;
class TGridHeaderPanel;
class TImage;
class TRoleRight;
class TTMSFMXGrid;

// What a grid column shows.
enum class TOwnGridColumnKind {
  CardButton,
  Title,
  CheckBox,
  DeleteButton,
  // ---- painted and text cells
  // The descendant paints the cell (PaintItemCell) and hit-tests the clicks on it (ItemCellClick).
  Painted,
  // Read-only text the descendant gives (ItemText).
  Text,
};

struct TOwnGridColumn
{
  TOwnGridColumnKind Kind = TOwnGridColumnKind::Title;
  QString Caption;
  int Width = 80;
  QString ConfigKey;  // empty: the width is not saved
  int Tag = 0;        // the header's tag; a check box reports it
  // The header's name part: "Visible" names "RectangleGridHeaderVisible" and its label
  // "LabelGridHeaderVisible". Empty: the grid paints the caption itself.
  QString Name;
  // ---- painted and text cells
  // How the data cells align their text; empty: the title leading, every other column centred.
  Qt::Alignment Align = {};
};

// The level of the right that lets the user edit.
enum class TOwnGridRightLevel {
  DataAccessAndView,
  Admin,
  // ---- painted and text cells
  // The right's own editable flag (data access with the admin, extended or special level).
  Editable,
};

// The server operations of a list; each has its error code and text.
enum class TOwnGridStep { Add, Delete, Retrieve, Update, List, Check };

struct TOwnGridError
{
  TOwnGridStep Step;
  QString Code;  // as "#entity_add"
  QString Text;  // as "Не удается добавить новый тип фрилансера"
};

struct TOwnGridSetup
{
  QString HeaderTitle;
  QString RightKey;
  TOwnGridRightLevel RightLevel = TOwnGridRightLevel::DataAccessAndView;
  // Columns left to right; a DeleteButton column comes last.
  std::vector<TOwnGridColumn> Columns;
  // Without the right the delete column goes (else it stays with hidden buttons).
  bool IsDeleteColumnOnlyWhenEditable = true;
  bool HasClearFilters = true;
  // ApplyDefaultValues also empties the title filter.
  bool IsFilterClearedByDefaults = false;
  // The selector offers tenant templates ("Шаблон ERP") instead of working tenants.
  bool IsTemplateTenants = false;
  // A tenant chosen in the selector becomes the user's current one only while the selector is
  // shown and the id is 0 or more (else: always).
  bool IsTenantMoveGuarded = true;
  // False: the choice is the screen's alone and the user's current tenant stays.
  bool IsTenantMovedToUser = true;
  // Choosing a tenant empties the title filter.
  bool IsFilterClearedByTenant = true;
  QString TenantCaption = QStringLiteral("Клиент ERP");
  QString TenantDialogTitle = QStringLiteral("Выберите клиента ERP:");
  QString DeleteQuestionText;
  // A delete first asks the service whether the entry is in use (StartItemCheck) and stops there
  // when it is.
  bool IsDeleteChecked = false;
  // Every keystroke in the title editor sends the title as typed, and its commit once more; the
  // title is then never trimmed.
  bool IsTitleSentOnTyping = false;
  // Failures show in a label of the header ("LabelError") instead of toasts (ShowStepFailure).
  bool HasErrorLabel = false;
  // Checked by MakeError in this order; the first present code wins.
  std::vector<TOwnGridError> Errors;

  // ---- painted and text cells, and the details of lists that keep their own
  // Height of the data rows; 0: DefaultRowHeight.
  int RowHeight = 0;
  // The whole header flash (to the flash colour and back); 0: HeaderFlashMs.
  qint64 HeaderFlashDurationMs = 0;
  // False: a committed title is sent as typed, blanks included.
  bool IsTitleTrimmed = true;
  // The tenant selector comes with the admin level of the right (else with the editing level);
  // the user must be an administrator either way.
  bool IsTenantSelectorAdminLevel = false;
};

// What a page retrieve asks for.
struct TOwnGridQuery
{
  int Page = 1;
  int Count = 50;
  qint64 ClientSystemId = -1;
  QString Title;  // trimmed
  bool IsSortByTitle = true;
  bool IsSortAsc = true;
};

class TViewBaseOwnGrid : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  static constexpr qint64 FilterPauseMs = 1000;
  static constexpr qint64 HeaderFlashMs = 50;
  static constexpr int DefaultRowHeight = 26;

  // The tenant picker: the current id and title in; true and the chosen one out when the user
  // confirmed a choice. Tests answer it through a guard; the default runs TFormClientSystemsFind.
  using TTenantPicker = std::function<bool(TViewBaseOwnGrid* AView, qint64 ACurrentId, const QString& ACurrentTitle,
                                           qint64& AChosenId, QString& AChosenTitle)>;
  static TTenantPicker& TenantPicker();
  // The Yes/No question before a delete: true for Yes. The default asks with the message dialog.
  using TQuestion = std::function<bool(TViewBaseOwnGrid* AView, const QString& ATitle, const QString& AText)>;
  static TQuestion& DeleteQuestion();

  TViewBaseOwnGrid(QWidget* AParent, TBroker* ABroker, TOwnGridSetup ASetup);
  ~TViewBaseOwnGrid() override;

  // ---- overrides of the screen base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  QString GetBookmarkTitle() override;
  bool GetIsBackAvaliable() override { return false; }
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  void InitializeHelp() override;
  void InitializeView() override;
  void ApplyScreenOptions() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseAuthRole::MakeError;
  void ResetEditFocuses() override;
  void ResizeView() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void StartClientSystemsRetrieve(quint16 AWaitState) override;

  // ---- state the main window and the tests read
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  qint64 SelectedId() const noexcept { return FSelectedId; }
  // The tenant of the selector while it is shown, else the signed-in user's (-1 without a broker).
  qint64 GetCurrentClientSystemId() const;
  bool IsEditable() const;
  // The grid column of a kind (the first), -1 when the grid has none.
  int ColumnOf(TOwnGridColumnKind AKind) const;
  int ColumnOfTag(int ATag) const;
  // Data rows the grid shows.
  int GridRowCount() const;
  // Whether a task of the screen runs or its outcome is not taken yet.
  virtual bool IsBusy() const;
  // The error label's text while it shows (empty without the label).
  QString ErrorText() const;

  // ---- handlers (the controls' events land here; public so that a test plays the user)
  void ButtonAddClick();
  void ButtonClientSystemClick();
  void ButtonClearFiltersClick();
  void GridColumnClick();
  void GridEditFilterTyping();
  void ApplyItemsPerPage(int ACount);
  void ButtonFirstPageClick();
  void ButtonPrevPageClick();
  void ButtonNextPageClick();
  void ButtonLastPageClick();
  void GridButtonTitleClick(qint64 AId);
  void GridButtonDeleteClick(qint64 AId);
  void GridCheckBoxChange(qint64 AId, int ATag, bool AIsChecked);
  // A title the user typed and committed (Enter or leaving the editor).
  void GridEditChange(qint64 AId, const QString& AText);
  // A keystroke in the title editor (with IsTitleSentOnTyping): the text as it stands is sent.
  void GridEditTyping(qint64 AId, const QString& AText);
  // Opens the title editor of data row AIndex (when the user may edit).
  void OpenTitleEditor(int AIndex);

 protected:
  // ---- the entries (the descendant's list)
  virtual int ItemCount() const = 0;
  virtual qint64 ItemId(int AIndex) const = 0;
  virtual int ItemIndexOfId(qint64 AId) const = 0;
  // The title shown in the row.
  virtual QString ItemTitle(int AIndex) const = 0;
  virtual bool ItemChecked(int AIndex, int ATag) const = 0;
  virtual bool IsItemDeletable(int AIndex) const;
  // The page shown and the page count: by default those of Paging() (0 without it).
  virtual const TBaseList* Paging() const;
  virtual int PageCurrent() const;
  virtual int PageTotal() const;
  virtual void ClearItems() = 0;
  // ---- edits of an entry before its update goes out
  virtual void SetItemTitle(int AIndex, const QString& ALocale, const QString& AText) = 0;
  virtual void SetItemChecked(int AIndex, int ATag, bool AValue) = 0;
  // ---- server calls (each starts one task on its status object)
  virtual void StartListRetrieve(const TOwnGridQuery& AQuery) = 0;
  virtual void StartItemAdd(qint64 AClientSystemId) = 0;
  virtual void StartItemUpdate(int AIndex) = 0;
  virtual void StartItemDelete(int AIndex) = 0;
  virtual void StartItemRetrieve(int AIndex) = 0;
  // With IsDeleteChecked: asks whether the entry of id AId is in use (StepStatus(Check)).
  virtual void StartItemCheck(qint64 AId);
  // Under the check status's lock, after its success: whether the entry is in use.
  virtual bool IsCheckedItemInUse(TBrokerTaskStatusBase* AStatus) const;
  // The status object of a step (never nullptr).
  virtual TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const = 0;
  // ---- successful outcomes, called under the status object's lock
  // Copies the page into the descendant's list.
  virtual void TakePage(TBrokerTaskStatusBase* AStatus) = 0;
  // Appends the created entry; false when it could not.
  virtual bool TakeAddedItem(TBrokerTaskStatusBase* AStatus) = 0;
  // Refreshes the list's entry from the retrieved one; its id, or -1 when it is not in the list.
  virtual qint64 TakeRetrievedItem(TBrokerTaskStatusBase* AStatus) = 0;
  virtual void DeleteItem(int AIndex) = 0;
  // The card the single retrieve opens.
  virtual RViewBase CardClass() const = 0;
  // A failed step: by default a toast of the step's code (AIsAnswered: the service refused it,
  // with ARemoteError; else the connection message).
  virtual void ShowStepFailure(TOwnGridStep AStep, bool AIsAnswered, const QString& ARemoteError);
  // Takes the outcome of in-place edits (idle step): by default that of StepStatus(Update).
  virtual void WaitItemUpdate();
  // Writes the error label (with HasErrorLabel): shown only with a text.
  void SetErrorLabel(const QString& AText);

  // ---- painted and text cells
  // The text of a Text cell of entry AIndex in the column tagged ATag.
  virtual QString ItemText(int AIndex, int ATag) const;
  // Paints the Painted cell ACell (viewport coordinates) of entry AIndex in the column tagged ATag.
  virtual void PaintItemCell(QPainter* APainter, const QRect& ACell, int AIndex, int ATag);
  // A click released at APos over the Painted cell ACell (both in viewport coordinates).
  virtual void ItemCellClick(int AIndex, int ATag, const QRect& ACell, const QPoint& APos);
  // Whether the check box tagged ATag of entry AIndex may be changed by an editing user now; a box
  // that may not stays disabled and sends nothing.
  virtual bool IsItemCheckEditable(int AIndex, int ATag) const;
  // Finishes a wait state of the descendant's own on the tick; true when it took AWaitState (the
  // base then leaves it alone).
  virtual bool WaitOwnState(quint16 AWaitState, RViewBase& ANewView);
  bool IsClicksEnabled() const noexcept { return FIsClicksEnabled; }
  const TRoleRight* RoleRight() const noexcept { return FRoleRight.get(); }
  // The entry the screen's last row action was about (-1: none).
  void SetSelectedId(qint64 AId) noexcept { FSelectedId = AId; }
  QLineEdit* TitleFilter() const noexcept { return EditGridHeaderTitleFilter; }

  const TOwnGridSetup& Setup() const noexcept { return FSetup; }
  TTMSFMXGrid* Grid() const noexcept { return GridData; }
  QString UserLocaleId() const;
  QString LogPrefix(const QString& AMethod) const;
  // Refills the rows from the list: rows reused, missing ones added, surplus ones removed.
  void GridRowsUpdate();

 private:
  void BuildControls();
  void InitializeGridHeader();
  void UpdateGridColumnCount();
  void FitHeaderCaptions();
  int VisibleColumnCount() const;
  void ApplyRowEnabling(int AIndex);
  void GridRowUpdate(int AIndex);
  void GridRowsClear();
  void UpdatePages();
  void SelectFirstRowQuietly();
  void SetItemsPerPageText();
  void ClearTitleFilter();
  void StartPage(int APage);
  void AuthRoleArrived(bool AIsSuccess);
  void WaitClientSystemsRetrieve();
  void FitClientSystemWidth();
  void WaitIdle();
  void WaitPageRetrieve();
  void WaitItemCheck();
  void WaitItemAdd();
  void WaitItemDelete();
  void WaitItemRetrieve(RViewBase& ANewView);
  void CheckHeaderFlash();
  void FillTitleHeader(const QColor& AColor);
  // The sort sign's picture for the current direction in the header's font colour (the picture
  // itself is black, which a dark header would swallow).
  void TintSortSign();
  // Takes a finished step: a failure shown under its code, a success handed to ASuccess under the
  // lock; the status goes Idle. False while the step still runs.
  bool TakeStepResult(TOwnGridStep AStep, bool AIsWaitStep, const std::function<void(TBrokerTaskStatusBase*)>& ASuccess);
  QString StepCode(TOwnGridStep AStep) const;
  bool IsPrevPageAvailable() const;
  bool IsNextPageAvailable() const;

  TOwnGridSetup FSetup;

  // Controls (found by object name).
  QLabel* LabelHeaderTitle = nullptr;
  QLabel* LabelError = nullptr;
  QToolButton* SpeedButtonBookmark = nullptr;
  QPushButton* ButtonAdd = nullptr;
  QWidget* LayoutClientSystem = nullptr;
  QLabel* LabelClientSystemTitle = nullptr;
  QLineEdit* EditClientSystem = nullptr;
  QToolButton* ButtonClientSystem = nullptr;
  QPushButton* ButtonClearFilters = nullptr;
  TTMSFMXGrid* GridData = nullptr;
  TGridHeaderPanel* RectangleGridHeaderTitle = nullptr;
  QLabel* LabelGridHeaderTitle = nullptr;
  TImage* ImageGridHeaderTitleSort = nullptr;
  QLineEdit* EditGridHeaderTitleFilter = nullptr;
  QObject* AnimationGridHeaderTitleColor = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QPushButton* ButtonFirstPage = nullptr;
  QPushButton* ButtonPrevPage = nullptr;
  QPushButton* ButtonNextPage = nullptr;
  QPushButton* ButtonLastPage = nullptr;
  QLabel* LabelCurrentPage = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;
  // The other columns' header cells (captions wrap inside them), by column.
  std::vector<QWidget*> FHeaderCells;

  std::unique_ptr<TRoleRight> FRoleRight;
  qint64 FSelectedClientSystemId = -1;
  qint64 FSelectedId = -1;
  int FItemsPerPage = 50;
  int FGridRows = 0;
  // The typing pause: pending while set, measured on the program clock.
  bool FIsFilterPending = false;
  qint64 FLastFilterChanged = 0;
  bool FIsFlashing = false;
  qint64 FFlashStarted = 0;
  bool FIsClicksEnabled = true;
  // Set while the screen itself moves the grid's selection: no editor opens then.
  bool FIsSelectingQuietly = false;
  bool FIsDeleteColumnShown = true;

  // ---- painted and text cells
  Qt::Alignment ColumnAlignment(int ACol) const;
  qint64 FlashDurationMs() const;
  void PaintedCellClick(int ACol, int ARow);
  // Where the left button was last released over the grid (viewport coordinates).
  QPoint FLastRelease = QPoint(-1, -1);
  QObject* FReleaseWatch = nullptr;
};
