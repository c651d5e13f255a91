// The modal host of the pick-list screen TViewBaseSelect (or a descendant): shows the list, polls
// the screen's answer every 50 ms, fits its width to the titles with its right edge fixed, and
// hands the answer out after StartModal.
//
//   TFormBaseSelect form(nullptr, nullptr);
//   form.ApplyTheme(view->GetStyleBook(), view->Theme(), view->BaseFontName(), view->BaseFontSize(), view->Locale());
//   if (form.StartModal(title, items, true, false, false, true, nullptr)) use(*form.SelectedItems());
#pragma once

#include "core/Core.Common.h"
#include "forms/Form.Base.Modal.h"
#include "views/View.Base.Select.h"

class TFormBaseSelect : public TFormBaseModal
{
  Q_OBJECT

 public:
  // Made without an owner whatever AParent is (the caller frees the form); hosts a screen of
  // class ARView, or TViewBaseSelect when ARView is nullptr or no pick-list class.
  TFormBaseSelect(QWidget* AParent, RViewBase ARView);
  ~TFormBaseSelect() override;

  // True exactly when the dialog closed with OK; the answer is then in SelectedItems and
  // OrderedItems.
  virtual bool StartModal(const QString& ATitle, const TSelectItems& AItems, bool AIsMultiSelect, bool AIsUnselect,
                          bool AIsSelectOrder, bool AIsUpDownButtons,
                          const TViewBaseSelect::TChangeEvent& AOnChange = TViewBaseSelect::TChangeEvent());

  // The view's answer lists; nullptr without a view. Valid until the form is freed.
  const TSelectItems* SelectedItems() const;
  const TSelectItems* OrderedItems() const;
  // The narrowest client width that shows the buttons (300 without a view).
  int MinClientWidth() const;
  // The client width that shows the widest title; the right edge stays where it was.
  void UpdateClientWidth();

  TViewBaseSelect* View() const noexcept { return static_cast<TViewBaseSelect*>(Screen()); }

 protected:
  void PollScreen(bool& AIsOk, bool& AIsCancel) override;
  // Titled after the list, which is switched to again.
  void ShowScreen() override;
  // The list keeps its height and refits its width to the titles.
  void FitScreen() override;

 private:
  bool FIsResizeHandled = true;
};
