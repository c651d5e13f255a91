// The home-screen widget "Мои задачи": one row per request kind in which the signed-in user has
// open tasks, with the counts past the deadline, due today, other and own requests recently
// rejected, and a totals row. A click on a kind or a count hands the kind and the count's group
// to the requests list through the main window. It refreshes every 5 minutes and on a re-sort.
//
// What the small grid widgets of the home screen share lives here too: the routines of the
// namespace ViewWidgetGrid (their frame of controls, the header row of the grid, the settings text
// of the columns, taking over a finished retrieval, the error toast) and their base class
// TViewWidgetGrid.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "filters/Filter.Requests.h"
#include "views/View.Base.AuthRole.h"
#include "views/View.WidgetFailure.h"
#include "views/View.WidgetGrid.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <memory>

class QFrame;
class QLabel;
class TUser;
class TUserGroupsRequests;

namespace ViewWidgetGrid {

// One grid column: its settings code, header key, default width and text alignment.
struct TColumn
{
  QString Code;
  QString HeaderKey;
  int Width = 100;
  Qt::Alignment Align = Qt::AlignLeft;
};

// Builds PanelArea > LayoutArea > LabelHeader and GridData inside the screen's container.
void Build(TViewBase* AView, QFrame*& APanelArea, QWidget*& ALayoutArea, QLabel*& ALabelHeader, TWidgetGridView*& AGrid);
// No margins around the panel in widget mode; 10 above and below and 20 left and right otherwise.
void ApplyWidgetMode(QWidget* APanelArea, bool AIsWidgetMode);
// Columns (widths, alignments), the header row (row 0) with the translated header texts, no data rows.
void InitializeGrid(TViewBase* AView, TWidgetGridView* AGrid, const QList<TColumn>& AColumns);
// Only the header row stays.
void ClearGrid(TWidgetGridView* AGrid);
// The header cells' translated texts.
void TranslateHeader(TViewBase* AView, TWidgetGridView* AGrid, const QList<TColumn>& AColumns);
// Writes a data cell; it is drawn in the widgets' look (aligned like its column, the grid's font
// colour, regular) until SetCellColor or SetCellBold say otherwise.
void SetCell(TWidgetGridView* AGrid, int ACol, int ARow, const QString& AText);
QString CellText(const TWidgetGridView* AGrid, int ACol, int ARow);
void SetCellColor(TWidgetGridView* AGrid, int ACol, int ARow, quint32 AArgb);
void SetCellBold(TWidgetGridView* AGrid, int ACol, int ARow, bool AIsBold);
// The cell under a point of the grid's viewport (the header above it is row 0); false when there is none.
bool CellAt(const TWidgetGridView* AGrid, const QPoint& APos, int& ACol, int& ARow);
// The cursor over the grid and its header: the hand pointer when AIsHand.
void SetGridCursor(TWidgetGridView* AGrid, bool AIsHand);
// The count widgets' links: the header of the first column, and a non-empty cell of a data row
// that is not the grid's last row.
bool IsLinkCell(const TWidgetGridView* AGrid, const QPoint& APos);
// "[" + class name + "." + operation + "] exception: ", the opening of a caught exception's line.
QString LogPrefix(const QObject* AView, const char* AOperation);

// {"Config": {code_order, code_width, code_visible}} for every column in order.
QJsonObject ColumnsConfig(const TWidgetGridView* AGrid, const QList<TColumn>& AColumns);
// Column widths from "Config" (a missing or non-integer width takes the column's default);
// nothing happens without an object "Config".
void ApplyColumnsConfig(TWidgetGridView* AGrid, const QJsonObject* AValue, const QList<TColumn>& AColumns);

// What a failed retrieval leaves of the widget's own copy: nothing, or the last good result.
enum class TOnFailure { Clear, Keep };
// Takes over a finished retrieval under the status lock: Success copies the entity into AOwn;
// Failed clears AOwn (or keeps it, with TOnFailure::Keep) and gives AErrorCodes ("#" + ACode +
// "[" + the service's code + "]" when the service answered, else "#connection"). AOwn and the
// status become Idle. False (nothing taken) while the retrieval runs or when the lock was not
// had; a later tick tries again.
bool TakeRetrieve(TBrokerTaskStatusBase* AStatus, TData* AOwn, const QString& ACode, QString& AErrorCodes,
                  TOnFailure AOnFailure = TOnFailure::Clear);
// The error text of a widget: its message key completed with the detail of ACode, or the
// connection text for "#server" / "#connection"; empty for other codes.
QString ErrorText(TViewBase* AView, const QString& AErrorCodes, const QString& ACode, const QString& AMessageKey);
// The error toast of a widget (ErrorText); then the wait overlay goes and clicks come back.
void ReportError(TViewBase* AView, const QString& AErrorCodes, const QString& ACode, const QString& AMessageKey);

}  // namespace ViewWidgetGrid

// What a grid widget of the home screen is made of.
struct TWidgetGridSetup
{
  QList<ViewWidgetGrid::TColumn> Columns;
  // The key of the title above the grid.
  QString TitleKey;
  // The error code of a refused retrieval ("groups_retrieve") and the key of its message.
  QString ErrorCode;
  QString ErrorKey;
  // The frame's design size.
  QSize DesignSize;
};

// The common frame of the home screen's grid widgets: the controls, the settings text of the
// columns, the widget mode's margins, the periodic refresh (every 5 minutes), taking over a
// finished retrieval on a tick, the error toast, and the clicks that wait one tick before they
// open another screen through the main window.
//
// A failed retrieval never looks like "no data": the error text stays in place above the grid
// (LabelError), the last good rows stay, and the widget asks again on the first tick after the
// failure is older than RetryAfterFailureMs on the program clock, so it fills again by itself once
// the service is back. Only the first failure of a run of failures shows the toast.
class TViewWidgetGrid : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  TViewWidgetGrid(QWidget* AParent, TBroker* ABroker, TWidgetGridSetup ASetup);
  ~TViewWidgetGrid() override;

  const TWidgetGridSetup& Setup() const noexcept { return FSetup; }

  // The back-off after a failed retrieval before the widget asks again.
  static constexpr qint64 RetryAfterFailureMs = TWidgetRetrieveFailure::RetryAfterFailureMs;
  // Whether the last retrieval failed (its error text is shown in place).
  bool IsFailed() const noexcept;

  // ---- overrides of the screen base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  void IsWidgetModeChanged(bool AValue) override;
  void ApplyScreenOptions() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBaseAuthRole::MakeError;
  // Inherited (the periodic retrieval), then with a broker: wait state 0 takes over a finished
  // retrieval; another wait state opens the screen it stands for and goes back to 0.
  void ScreenTasks(RViewBase& ANewView) override;

  // ---- grid
  virtual void InitializeGrid();
  void ClearGrid();
  // Fills the grid from the widget's own copy of the last result.
  virtual void MakeGrid() = 0;
  // A click on the header cell of a column: true when it sorts (the cell click is then over).
  virtual bool GridDataCanSortColumn(int ACol);
  virtual void GridDataCellClick(int ACol, int ARow) = 0;
  // The hand cursor over the cells that lead somewhere (IsLinkCell unless overridden).
  virtual void GridDataMouseMove(const QPoint& APos);

  QFrame* PanelArea = nullptr;
  QWidget* LayoutArea = nullptr;
  QLabel* LabelHeader = nullptr;
  TWidgetGridView* GridData = nullptr;

 protected:
  // The status object of the widget's retrieval and the widget's own copy of its result.
  virtual TBrokerTaskStatusBase* RetrieveStatus() const = 0;
  virtual TData* RetrieveResult() const = 0;
  // The class name of the screen that wait state AWaitState (above 0) stands for.
  virtual QString SwitchTarget(quint16 AWaitState) const = 0;
  // Takes a finished retrieval over: the result or the error toast, then the grid again.
  void WaitRetrieve();
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  // A click on a cell or (ARow 0) on the header: a sortable header sorts, anything else is a cell click.
  void GridClick(int ACol, int ARow);

  TWidgetGridSetup FSetup;
  std::unique_ptr<TWidgetRetrieveFailure> FFailure;
  // Where the left button went down on the header (a release near it is a click).
  QPoint FHeaderPressAt = QPoint(-100, -100);
};

class TViewUserGroupsRequests : public TViewWidgetGrid
{
  Q_OBJECT

 public:
  TViewUserGroupsRequests(QWidget* AParent, TBroker* ABroker);
  ~TViewUserGroupsRequests() override;

  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("ugrs"); }

  // ---- the context handed to the requests list (read by the main window's switch procedure)
  const TUser* SelectedUser() const noexcept { return FSelectedUser.get(); }
  QString FilterRequestsByType() const { return FFilterRequestsByType; }
  void SetFilterRequestsByType(const QString& AValue) { FFilterRequestsByType = AValue; }
  TFilterRequestsByUser FilterRequestsByUser() const noexcept { return FFilterRequestsByUser; }
  void SetFilterRequestsByUser(TFilterRequestsByUser AValue) noexcept { FFilterRequestsByUser = AValue; }

  // The running or last retrieval, and the widget's copy of the last good result.
  const TBrokerTaskStatusPtr<TUserGroupsRequests>& StatusGroupsRetrieve() const noexcept { return FStatusGroupsRetrieve; }
  const TUserGroupsRequests* Groups() const noexcept { return FGroups.get(); }
  // Whether the kinds are asked for by name ascending (the type column's sort direction).
  bool IsSortAsc() const noexcept { return FIsSortAsc; }

  void ApplyDefaultValues() override;
  void StartDataRetrieve() override;
  void InitializeGrid() override;
  void MakeGrid() override;
  // Only the type column sorts; allowing it flips the direction and asks for a retrieval at once.
  bool GridDataCanSortColumn(int ACol) override;
  void GridDataCellClick(int ACol, int ARow) override;
  void WaitGroupsRetrieve() { WaitRetrieve(); }
  void SelectRequests(const QString& AKind, int ACol);

  static const QList<ViewWidgetGrid::TColumn>& Columns();

 protected:
  TBrokerTaskStatusBase* RetrieveStatus() const override;
  TData* RetrieveResult() const override;
  QString SwitchTarget(quint16) const override { return QStringLiteral("TViewRequests"); }

 private:
  TBrokerTaskStatusPtr<TUserGroupsRequests> FStatusGroupsRetrieve;
  std::unique_ptr<TUserGroupsRequests> FGroups;
  std::unique_ptr<TUser> FSelectedUser;
  QString FFilterRequestsByType;
  TFilterRequestsByUser FFilterRequestsByUser = TFilterRequestsByUser::None;
  bool FIsSortAsc = true;
  // A re-sort came while a retrieval was running: retrieve again as soon as it is over.
  bool FIsResortPending = false;
};
