// "РЕЕСТР ТОВАРОВ И УСЛУГ": one page of the products and services of one company in a grid whose
// title cells are edited in place, with a painted "Показывать" box and a painted delete button per
// row. An administrator of the service chooses the company in the list dialog. Every change is sent
// at once; the screen owns the status objects its tasks report to (a page, an add, a check, a
// delete, and one per save). The buttons are the view framework's template buttons, whose actions
// run from ScreenTasks.
#pragma once

#include "controllers/product/Controller.Product.h"
#include "views/View.Base.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TGridHeaderMark;
class TGridHeaderPanel;
class TTMSFMXGrid;

class TViewProducts final : public TViewBase
{
  Q_OBJECT

 public:
  TViewProducts(QWidget* AParent, TBroker* ABroker);
  ~TViewProducts() override;

  static void LazyRegisterView();

  // The error mask's bits; each selects one message, a later bit replacing an earlier one, the
  // connection bits last.
  enum : quint64 {
    ErrorConnection = 0x1,
    ErrorAnswer = 0x2,
    ErrorAdd = 0x400,
    ErrorInUse = 0x800,
    ErrorDelete = 0x1000,
    ErrorUpdate = 0x2000,
  };
  static QString ErrorMessage(quint64 AErrorMask);

  // The columns of the grid.
  enum : int { ColTitle = 0, ColVisible = 1, ColDelete = 2 };
  // The typing pause of the title filter and the header flash, in milliseconds.
  static constexpr int FilterPauseMs = 1000;
  static constexpr int HeaderFlashMs = 50;

  // The question before a delete: answers mrYes or mrNo. The default asks with the message dialog
  // (No is the button Enter presses); tests answer it through TAskDeleteGuard.
  using TAskDelete = std::function<int(TViewProducts* AView, const QString& AText)>;
  static TAskDelete& AskDelete();
  // The company list dialog: shows ATitle and AItems with AIndex chosen and calls ADone once with
  // the position chosen (below 0 when cancelled or nothing chosen). The default runs the list
  // dialog through TFormList::Choose, which tests may answer in its place.
  using TListDialogStart = std::function<void(TViewProducts* AView, const QString& ATitle, const QStringList& AItems,
                                              int AIndex, const std::function<void(int)>& ADone)>;
  static TListDialogStart& ListDialogStart();

  // ---- state
  const TProducts* Products() const noexcept { return FProducts.get(); }
  qint64 SelectedClientSystemId() const noexcept { return FSelectedClientSystemId; }
  qint64 SelectedProductId() const noexcept { return FSelectedProductId; }
  int ItemsPerPage() const noexcept { return FItemsPerPage; }
  bool IsSortAsc() const noexcept { return FSortTag > 0; }
  bool IsClicksEnabled() const noexcept { return FIsClicksEnabled; }
  // Whether a task of the screen runs or its outcome is not taken yet.
  bool IsBusy() const;
  // The product id shown in a data row of the grid (-1 outside).
  qint64 RowProductId(int ARow) const;

  // ---- overrides of the base
  QJsonObject GetJsonConfig() override;
  void SetJsonConfig(const QJsonObject* AValue) override;
  QString GetBookmarkTitle() override;
  bool GetIsBackAvaliable() override { return false; }
  bool GetIsBookmarked() override;
  void SetIsBookmarked(bool AValue) override;
  void InitializeView() override;
  void ApplyDefaultValues() override;
  void BeforeSwitchToView() override;
  void AfterSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void HideWait() override;
  void MakeError(quint64 AErrorMask) override;
  void ResetEditFocuses() override;
  void ScreenTasks(RViewBase& ANewView) override;
  void ApplyScreenOptions() override;

  // ---- the steps and handlers (public for the main window's tick and the tests)
  void EditFilterTyping();
  void GridColumnClick();
  void GridColumnAnimationFinish();
  void GridColumnResized();
  void GridEditTyping(qint64 AId, const QString& AText);
  void GridCheckBoxChange(int ARow);
  void ButtonDeleteClick(int ARow);
  void ButtonProductAddClicked();
  void ButtonClientSystemClicked();
  void ButtonDeleteClicked();
  void ViewListClientSystemDone(int AIndex);
  void ApplyItemsPerPage(int AValue);
  void StartProductsRetrieve(int APage, int ACount);
  void ClientSystemsRetrieveDone();
  void ProductsRetrieveDone();
  void ProductAddDone();
  void ProductCheckDone();
  void ProductDeleteDone();
  void ProductUpdateWatch();
  void UpdatePages();
  void GridClear();
  void GridRowsUpdate();

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

 private:
  void BuildControls();
  void RunButtonAction(int AIndex);
  // Sends AProduct's values on a status of its own (FSaves).
  void StartSave(const TProduct* AProduct);
  void GridEditorCreated(int ACol, int ARow, QWidget* AEditor);
  void CloseGridEditor();
  void FocusLastRowTitle();
  void SetPageButton(TTemplateButton* AButton, const QString& APicture, int ATag);
  int TotalPages() const;
  int CurrentPage() const;

  // The screen's status objects: shared with their tasks, freed after them.
  TProductsStatusPtr FStatusProductsRetrieve;
  TProductStatusPtr FStatusProductAdd;
  TProductCheckStatusPtr FStatusProductCheck;
  TProductStatusPtr FStatusProductDelete;
  // The saves sent whose outcome the screen has not read yet, oldest first.
  QList<TProductStatusPtr> FSaves;
  std::unique_ptr<TProducts> FProducts;
  // The product id of each data row, in row order (rows are reused on refill).
  std::vector<qint64> FGridRows;
  qint64 FSelectedClientSystemId = -1;
  qint64 FSelectedProductId = -1;
  int FItemsPerPage = 50;
  // 1 ascending, -1 descending (the sign of the header flash's tag).
  int FSortTag = 1;
  TDateTime FLastFilterChanged = 0.0;
  TDateTime FHeaderFlashStarted = 0.0;
  bool FIsClicksEnabled = true;

  QWidget* FLayoutHeader = nullptr;
  QToolButton* FSpeedButtonBookmark = nullptr;
  QLabel* FLabelHeaderTitle = nullptr;
  TTemplateButton* FButtonAdd = nullptr;
  QWidget* FIndicatorAdd = nullptr;
  QWidget* FLayoutClientSystem = nullptr;
  QLineEdit* FEditClientSystem = nullptr;
  TTemplateButton* FButtonClientSystem = nullptr;
  TTMSFMXGrid* FGrid = nullptr;
  TGridHeaderPanel* FHeaderTitle = nullptr;
  QLineEdit* FEditFilter = nullptr;
  TGridHeaderMark* FSortMark = nullptr;
  QWidget* FLayoutPages = nullptr;
  QLabel* FLabelCurrentPage = nullptr;
  TTemplateButton* FButtonFirst = nullptr;
  TTemplateButton* FButtonPrev = nullptr;
  TTemplateButton* FButtonNext = nullptr;
  TTemplateButton* FButtonLast = nullptr;
  TTemplateButton* FButtonItemsPerPage = nullptr;
  QMenu* FMenuItemsPerPage = nullptr;
  QPointer<QWidget> FEditor;
  // The companies the list dialog shows: id and title, in the dialog's order.
  QList<QPair<qint64, QString>> FDialogClientSystems;
};
