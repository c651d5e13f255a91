// The modal host of a search dialog screen (TViewBaseFind or a descendant): creates the screen,
// starts its first search, polls its answer every 50 ms and turns it into the modal result.
// Each dialog derives its own host that passes its screen class and hands out the chosen entry.
//
//   TFormIndustriesFind form(nullptr, broker);   // a TFormBaseFind with TViewIndustriesFind
//   form.setStyleSheet(view->GetStyleBook());
//   if (form.StartModal(title, false)) use(form.SelectedIndustry());
#pragma once

#include "forms/Form.Base.Modal.h"
#include "views/View.Base.Find.h"

class TFormBaseFind : public TFormBaseModal
{
  Q_OBJECT

 public:
  // Made without an owner whatever AParent is (the caller frees the form); hosts a screen of
  // class ARView (TViewBaseFind when ARView is nullptr or not a search screen) over ABroker.
  TFormBaseFind(QWidget* AParent, RViewBase ARView, TBroker* ABroker);
  ~TFormBaseFind() override;

  TViewBaseFind* GetView() const noexcept { return static_cast<TViewBaseFind*>(Screen()); }

  // Runs the dialog modally with ATitle above the filter; OK with nothing selected is allowed
  // when AIsUnselectEnable. True exactly when it closed with OK.
  virtual bool StartModal(const QString& ATitle, bool AIsUnselectEnable);

 protected:
  void PollScreen(bool& AIsOk, bool& AIsCancel) override;
};
