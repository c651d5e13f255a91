// The modal host of a server search screen (a TViewBaseFindV2 descendant): creates the screen,
// runs it with its own 50 ms timer that polls the screen's answer, and turns the answer into the
// modal result. Every search dialog has a host form of its own derived from this one, whose
// StartModal hands its options and the entities already chosen to the screen first.
//
//   TFormMineFind form(nullptr, broker);
//   form.ApplyTheme(view->GetStyleBook(), view->Theme(), view->BaseFontName(), view->BaseFontSize(), view->Locale());
//   if (form.StartModal()) use(form.View());
#pragma once

#include "forms/Form.Base.Modal.h"
#include "views/View.Base.FindV2.h"

class TFormBaseFindV2 : public TFormBaseModal
{
  Q_OBJECT

 public:
  // Made without an owner whatever AParent is (the caller frees the form); hosts a screen of
  // class ARView (nothing when ARView is no search-screen class), created with ABroker.
  TFormBaseFindV2(QWidget* AParent, RViewBaseFindV2 ARView, TBroker* ABroker);
  ~TFormBaseFindV2() override;

  // Runs the dialog modally: true exactly when it closed with OK. Never raises.
  virtual bool StartModal();

  TViewBaseFindV2* View() const noexcept { return static_cast<TViewBaseFindV2*>(Screen()); }

 protected:
  void PollScreen(bool& AIsOk, bool& AIsCancel) override;
};
