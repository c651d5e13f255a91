// The base of every list screen and grid-shaped card block: the grid GridEntities with a header
// row of per-column titles, filter boxes, buttons and sort or filter marks; single-column sorting;
// the paging bar (previous, nine page buttons, next, the page-size menu and the total count); the
// column chooser; the screen settings kept as JSON; and the Excel buttons. The base holds no data:
// a list screen registers its columns (RegisterGridColumns), builds its query from the base's
// filter, sort and paging state (SelectedPage, ItemsPerPage, GetColumnHeaderEdit,
// GetColumnHeaderSorts), fills the rows (FillGrid) and answers the paging questions
// (RetrieveCurrentPage, RetrieveTotalPages, RetrieveTotalItems).
//
// Filter boxes added with GridColumnHeaderEditChange and GridColumnHeaderEditTyping as handlers
// start the retrieval through the screen's periodic retrieval (ScreenTasks): 750 ms after the last
// keystroke, or at the next tick after Enter or leaving the box; list screens switch periodic
// retrieval on.
#pragma once

#include "core/Core.Common.h"
#include "views/View.Base.AuthRole.h"
#include "views/base/grid/View.Base.Grid.Model.h"

#include <QtCore/QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TTMSFMXGrid;
class TXlsWriter;
struct TGridCellLayout;
struct TGridCellProperties;

// Font styles of a text written to Excel (a set of flags).
enum TFontStyle : unsigned { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
using TFontStyles = unsigned;

class TViewBaseGrid : public TViewBaseAuthRole
{
  Q_OBJECT

 public:
  static constexpr int PageButtonCount = 9;
  // The typing pause after which a header filter retrieves.
  static constexpr int FilterTypingDelayMs = 750;

  TViewBaseGrid(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseGrid() override;

  // ---- class operations
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("base_grid"); }
  static QString TranslateTitleItem() { return QStringLiteral("base_grid_title"); }

  // ---- controls of the form
  QWidget* PanelArea = nullptr;
  QWidget* LayoutArea = nullptr;
  QWidget* LayoutHeader = nullptr;
  TTMSFMXGrid* GridEntities = nullptr;
  QWidget* LayoutFooter = nullptr;
  QWidget* LayoutPages = nullptr;
  QPushButton* ButtonItemsPerPage = nullptr;
  QToolButton* ButtonPrevPage = nullptr;
  std::array<QToolButton*, PageButtonCount> ButtonPages{};
  QToolButton* ButtonNextPage = nullptr;
  QWidget* LayoutPagesAdditional = nullptr;
  QLabel* LabelTotalTitle = nullptr;
  QLabel* LabelTotal = nullptr;
  QPushButton* ButtonExportToExcel = nullptr;
  QPushButton* ButtonImportFromExcel = nullptr;
  QMenu* PopupMenuItemsPerPage = nullptr;
  std::array<QAction*, 4> MenuItemItemsPerPage{};
  QMenu* PopupMenuGridHeader = nullptr;
  QAction* MenuItemGridSortColumnAscToDesc = nullptr;
  QAction* MenuItemGridSortColumnDescToAsc = nullptr;
  QAction* MenuItemGridHeaderSep1 = nullptr;
  QAction* MenuItemGridColumnClearFilter = nullptr;
  QAction* MenuItemGridHeaderSep2 = nullptr;
  QAction* MenuItemGridColumns = nullptr;
  QMenu* PopupMenuExportToExcel = nullptr;
  QAction* MenuItemExportToExcelAll = nullptr;
  QAction* MenuItemExportToExcelSelectedOnly = nullptr;

  // ---- properties
  bool IsHeaderVisible() const;
  void SetIsHeaderVisible(bool AValue);
  bool IsFooterVisible() const;
  void SetIsFooterVisible(bool AValue);
  bool IsButtonExportToExcel() const { return FIsButtonExportToExcel; }
  void SetIsButtonExportToExcel(bool AValue);
  bool IsButtonImportFromExcel() const { return FIsButtonImportFromExcel; }
  void SetIsButtonImportFromExcel(bool AValue);
  bool IsPagesEnabled() const { return FIsPagesEnabled; }
  void SetIsPagesEnabled(bool AValue);
  int ItemsPerPage() const { return FItemsPerPage; }
  // 0 or less stores 50.
  void SetItemsPerPage(int AValue);
  int SelectedPage() const { return FSelectedPage; }
  // The page to request next (descendants read it when they build their query; below 1 counts as 1).
  void SetSelectedPage(int APage) { FSelectedPage = APage; }
  TViewBase* SelectedView() const { return FSelectedView; }
  const TGridColumns* Columns() const { return FColumns.get(); }

  // ---- overrides of the bases
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  bool GetIsBackAvaliable() override { return false; }
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void MakeError(const QString& AErrorCodes) override;
  using TViewBase::MakeError;
  void ResizeView() override;
  void ShowWait() override;
  void HideWait() override;

  // ---- new virtual operations
  virtual int RetrieveHeaderHeight() { return 22; }
  virtual int RetrieveHeaderEditHeight() { return 30; }
  virtual int RetrieveCurrentPage() { return 0; }
  virtual int RetrieveTotalItems() { return 0; }
  virtual int RetrieveTotalPages() { return 0; }
  virtual void UpdateIsButtonExportToExcel();
  virtual void UpdateIsButtonImportFromExcel();
  virtual void ClearGridColumnHeader(const QString& ACode);
  virtual void ClearFilters();
  virtual void ClearGrid(bool AIsUpdate);
  // Writes the header of the exported columns, lets the screen write its rows
  // (ExportDataToExcel), saves the workbook to RetrieveExportFileName and opens it.
  virtual void ExportToExcel(bool AIsSelectedOnly);
  // The screen's rows: one sheet row per record from AStartRow (0-based) on, one SetExcelCell per
  // exported column in header order; the marked rows for AIsSelectedOnly, else the list its
  // StartExportRetrieve fetched.
  virtual void ExportDataToExcel(TXlsWriter& AFile, int AStartRow, bool AIsSelectedOnly);
  // "erp_" + the screen's translation group + "_" + local time "yyyyMMddHHmmss" + ".xls" in the
  // private temporary folder.
  virtual QString RetrieveExportFileName();
  virtual void ImportFromExcel() {}
  virtual void InitializeGridComponents();
  virtual void InitializeGridCellLayout(int ACol, int ARow, TGridCellLayout& ALayout, int ACellState);
  virtual void InitializeGridCellProperties(int ACol, int ARow, TGridCellProperties& ACell);
  virtual void ApplyComponentsStyle() {}
  virtual bool IsGridCellEnabled(int, int) { return true; }
  virtual void FillGrid(bool) {}
  virtual void RegisterGridColumns();
  virtual void ClearGridCells();
  virtual void UpdateButtonsWidth();
  virtual void UpdateComponentsWidth() {}
  // The base offers the selected-only mode alone.
  virtual void RetrieveExportToExcelModes(bool& AIsAll, bool& AIsSelectedOnly);
  // The all mode: the screen retrieves its whole list without paging into a status object of its
  // own and, once it is there, calls RunExportToExcel(false) from its ScreenTasks.
  virtual void StartExportRetrieve() {}
  virtual void SetColumnHeaderButton1Text(const QString& ACode, const QString& AText);
  virtual void SetColumnHeaderButton2Text(const QString& ACode, const QString& AText);
  virtual void SetColumnHeaderTitleText(const QString& ACode, const QString& AText);
  virtual void UpdateGridHeaderMenu(const QString&) {}

  // ---- columns
  TGridColumn* RegisterGridColumn(const QString& ACode, TValueType AValueType, double AWidth, TGridColumnVisibility AVisibility,
                                  bool AIsVisible, QWidget* AHeaderContainer);
  TGridColumn* RegisterGridColumnText(const QString& ACode, double AWidth, TGridColumnVisibility AVisibility, bool AIsVisible,
                                      QWidget* AHeaderContainer);
  void UnRegisterGridColumn(const QString& ACode, bool AIsUpdate);
  void UnRegisterGridColumns();
  int GetColumnsCount() const;
  TGridColumn* GetColumnByCode(const QString& ACode) const;
  TGridColumn* GetColumnByOrder(int AOrder) const;
  // The order of a visible column; -1 for a hidden one or an unknown code.
  int GetColumnOrder(const QString& ACode) const;
  static bool IsColumnVisible(const TGridColumn* AColumn);
  bool IsColumnVisibleByCode(const QString& ACode) const;
  QLabel* GetColumnHeaderTitle(const QString& ACode) const;
  QLineEdit* GetColumnHeaderEdit(const QString& ACode) const;
  QAbstractButton* GetColumnHeaderEditButton(const QString& ACode) const;
  QAbstractButton* GetColumnHeaderButton1(const QString& ACode) const;
  QAbstractButton* GetColumnHeaderButton2(const QString& ACode) const;
  TGridColumnSort GetColumnHeaderSorts(const QString& ACode) const;
  void HideColumn(const QString& ACode, bool AIsUpdate);
  void ShowColumn(const QString& ACode, bool AIsUpdate);
  void ApplyGridColumns(int AHeaderHeight);
  void UpdateSort(const QString& ACode, TGridColumnSort ASort);

  // ---- paging
  void UpdatePages();
  void SetTotalTitle(const QString& AText);
  void ButtonPageClick(QObject* ASender);
  void ButtonItemsPerPageClick();
  void MenuItemItemsPerPageClick(QAction* AItem);

  // ---- header handlers
  void GridColumnHeaderEditChange(QObject* ASender);
  void GridColumnHeaderEditTyping(QObject* ASender);
  void GridColumnHeaderMouseUp(QObject* ASender, Qt::MouseButton AButton, const QPoint& AGlobalPos);
  void MenuItemGridSortColumnAscToDescClick();
  void MenuItemGridSortColumnDescToAscClick();
  void MenuItemGridColumnClearFilterClick();
  // The header menu is built for the column under the mouse; tests read it without popping it up.
  void PrepareGridHeaderMenu(const QString& ACode);

  // ---- column chooser
  void MenuItemGridColumnsClick();
  void GridColumnsChange(const TSelectItems& AOrderedItems);
  void ChangeGridColumns(const TSelectItems& AItems);
  // The items the chooser offers: customizable, Changeable or AlwaysVisible columns with a title.
  TSelectItems RetrieveColumnChooserItems();
  // The dialog that runs the chooser: the title, the items, a callback for live changes (the
  // dialog's ordered items), and the answer (True for OK, with the ordered items). Without one
  // installed (tests install their own) the pick-list dialog runs it.
  using TColumnChooser = std::function<bool(TViewBaseGrid* AView, const QString& ATitle, const TSelectItems& AItems,
                                            const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems& AOrdered)>;
  static void SetColumnChooser(const TColumnChooser& AValue);
  static const TColumnChooser& ColumnChooser();
  static bool RunPickListChooser(TViewBaseGrid* AView, const QString& ATitle, const TSelectItems& AItems,
                                 const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems& AOrdered);

  // ---- Excel export
  void ButtonExportToExcelClick();
  void MenuItemExportToExcelAllClick();
  void MenuItemExportToExcelSelectedOnlyClick();
  void ButtonImportFromExcelClick();
  // ExportToExcel under the hourglass cursor.
  void RunExportToExcel(bool AIsSelectedOnly);
  // The exported columns (visible and marked for export) in display order: the sheet's columns
  // from A on.
  QList<TGridColumn*> RetrieveExportColumns() const;
  // The horizontal alignment of the column's title (Leading without a title).
  static TTextAlign RetrieveColumnTitleAlign(const TGridColumn* AColumn);
  // Writes one value into the block of AColCount x ARowCount cells whose top-left cell is ACol,
  // ARow (0-based): every cell gets the format (Times New Roman 11, the style, alignment, wrap and
  // the block's outer borders), a block of more than one cell is merged, and the value goes into
  // the top-left cell: a number for the number kinds when the text converts (blanks and thousands
  // separators dropped first), else the text itself.
  void SetExcelCell(TXlsWriter& AFile, TValueType AValueType, const QString& AText, TTextAlign AHorzAlign, TFontStyles AFontStyle,
                    int ACol, int ARow, int AColCount, int ARowCount, bool AIsWordWrap, bool AIsBorderTop, bool AIsBorderLeft,
                    bool AIsBorderRight, bool AIsBorderBottom);

  // ---- mouse wheel of GridEntities
  void DisableMouseWheel();
  void EnableMouseWheel();
  void SmartMouseWheel();

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
  void LogFailure(const QString& AMethod);

 private:
  void BuildForm();
  void ApplyGridColors();
  void ApplyHeaderControlStyles(TGridColumn* AColumn);
  void RefreshItemsPerPageText();
  void PlaceHeaderContainer(TGridColumn* AColumn);
  void RememberHeaderEditFocus();
  void RestoreHeaderEditFocus();
  void UpdateHeaderHeightToContent(bool AIsGrowOnly);

  std::unique_ptr<TGridColumns> FColumns;
  bool FIsPagesEnabled = true;
  int FItemsPerPage = 50;
  int FSelectedPage = 1;
  TViewBase* FSelectedView = nullptr;
  bool FIsButtonExportToExcel = false;
  bool FIsButtonImportFromExcel = false;
  QString FHeaderMenuCode;
  // The filter box that had the focus when the screen went into its wait state.
  QPointer<QLineEdit> FFocusEdit;
  int FFocusCursor = 0;
  int FFocusSelectionStart = -1;
  int FFocusSelectionLength = 0;
};
