// The pick-list screen: a short list of items the caller supplies, shown in a grid with a check
// box (multiple choice) or a radio button (single choice) per row and, when asked for, buttons
// that move rows earlier or later. Hosted by the modal form TFormBaseSelect, which polls the
// answer through ScreenTasks(AIsOk, AIsCancel).
#pragma once

#include "core/Core.Common.h"
#include "views/View.Base.h"

#include <functional>

class QLabel;
class QPushButton;
class TGridView;

class TViewBaseSelect : public TViewBase
{
  Q_OBJECT

 public:
  using TChangeEvent = std::function<void(TViewBaseSelect* ASender)>;

  TViewBaseSelect(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseSelect() override;

  // ---- class operations
  // Registers the translation group "base_select" with its title key.
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("base_select"); }
  static QString TranslateTitleItem() { return QStringLiteral("base_select_title"); }

  // ---- properties
  // The items in display order; writing copies the list and rebuilds the grid.
  const TSelectItems& Items() const noexcept { return FItems; }
  void SetItems(const TSelectItems& AValue);
  // Every item in display order with its current mark.
  const TSelectItems& OrderedItems() const noexcept { return FOrderedItems; }
  // The marked items in display order (at most one in single choice).
  const TSelectItems& SelectedItems() const noexcept { return FSelectedItems; }
  QString Title() const;
  // Shows the title above the grid; a blank title hides it.
  void SetTitle(const QString& AValue);
  bool IsMultiSelect() const noexcept { return FIsMultiSelect; }
  void SetIsMultiSelect(bool AValue);
  bool IsSelectOrder() const noexcept { return FIsSelectOrder; }
  void SetIsSelectOrder(bool AValue);
  // OK is allowed with nothing marked.
  bool IsUnselect() const noexcept { return FIsUnselect; }
  void SetIsUnselect(bool AValue);
  // Ordering buttons point up and down (else left and right, as in the column chooser).
  bool IsUpDownButtons() const noexcept { return FIsUpDownButtons; }
  void SetIsUpDownButtons(bool AValue);
  const TChangeEvent& OnChange() const noexcept { return FOnChange; }
  void SetOnChange(const TChangeEvent& AValue) { FOnChange = AValue; }

  // ---- overrides
  void AfterSwitchToView() override;
  void ApplyDefaultValues() override;
  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void InitializeView() override;
  void ResizeView() override;
  // The host form's poll: the user's final answer.
  using TViewBase::ScreenTasks;
  void ScreenTasks(bool& AIsOk, bool& AIsCancel);

  // ---- sizes
  // The widest title + "WWW" + the mark column (+ ordering columns, + the scroll bar); 0 for no items.
  double RetrieveContentWidth();
  // Makes the view as high as its visible parts need (an even number).
  void UpdateHeight();

  // ---- grid and answers
  void UpdateGrid();
  void UpdateOrderedItems();
  void UpdateSelectedItems();
  // What an ordering button of (ACol, ARow) does: false when it does nothing, else AIsLater
  // tells the direction.
  bool RetrieveOrderMove(int ACol, int ARow, bool& AIsLater) const;
  // Moves a row one place later or earlier, its mark with it.
  void MoveItemDown(int ARow);
  void MoveItemUp(int ARow);
  // The pause before an ordering click takes effect.
  static constexpr int OrderMoveDelayMs = 100;

  // ---- controls
  QLabel* LabelTitle() const noexcept { return FLabelTitle; }
  TGridView* GridItems() const noexcept { return FGridItems; }
  QWidget* LayoutButtons1() const noexcept { return FLayoutButtons1; }
  QWidget* LayoutButtons2() const noexcept { return FLayoutButtons2; }
  QPushButton* ButtonSelectAll() const noexcept { return FButtonSelectAll; }
  QPushButton* ButtonUnselectAll() const noexcept { return FButtonUnselectAll; }
  QPushButton* ButtonOk() const noexcept { return FButtonOk; }
  QPushButton* ButtonCancel() const noexcept { return FButtonCancel; }

  // ---- handlers (public for the host form and the tests)
  void ButtonOkClick();
  void ButtonCancelClick();
  void ButtonSelectAllClick();
  void ButtonUnselectAllClick();
  void GridItemsCellClick(int ACol, int ARow);
  void GridItemsCellCheckBoxClick(int ACol, int ARow);
  void GridItemsCellRadioButtonClick(int ACol, int ARow);
  void GridItemsCellButtonClick(int ACol, int ARow);

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void PlaceControls();
  void UpdateColumnWidths();
  void ApplyOrderButtonLook(int ARow);
  void ApplyOkButtonState();
  bool RowMark(int ARow) const;
  void NotifyChange();
  void LogFailure(const char* AStep) const;

  TSelectItems FItems;
  TSelectItems FOrderedItems;
  TSelectItems FSelectedItems;
  bool FIsOk = false;
  bool FIsCancel = false;
  bool FIsMultiSelect = false;
  bool FIsSelectOrder = false;
  bool FIsUnselect = false;
  bool FIsUpDownButtons = true;
  bool FIsClicksEnabled = true;
  TChangeEvent FOnChange;

  QLabel* FLabelTitle = nullptr;
  TGridView* FGridItems = nullptr;
  QWidget* FLayoutButtons1 = nullptr;
  QWidget* FLayoutButtons2 = nullptr;
  QPushButton* FButtonSelectAll = nullptr;
  QPushButton* FButtonUnselectAll = nullptr;
  QPushButton* FButtonOk = nullptr;
  QPushButton* FButtonCancel = nullptr;
};
