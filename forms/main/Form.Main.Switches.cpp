#include "forms/main/Form.Main.Switches.h"

#include "views/help/View.Help.h"
#include "views/welcome/View.Welcome.h"

TFormMain::TViewSwitchProc MakeSwitchProc(TFormMain* AMain, RViewBase AClass, TSwitchMenuMark AMark, TSwitchReset AReset, TSwitchContext AContext)
{
  return [AMain, AClass, AMark, AReset, AContext](TViewBase* APrevView) {
    if (AMark.Kind == TSwitchMenuMark::TKind::Item) AMain->SelectMenuItem(AMark.ItemName);
    else if (AMark.Kind == TSwitchMenuMark::TKind::None) AMain->SelectMenuItem(QString());
    RViewBase prev = ViewClassOf(APrevView);
    TViewBase* target = AMain->GetView(AClass);
    if (!target) return;
    if (AReset == TSwitchReset::Always || (AReset == TSwitchReset::Standard && !IsViewHelp(prev))) target->ApplyDefaultValues();
    if (AContext) AContext(target, APrevView);
    // A bookmarked screen keeps its own tab: hidden, not closed, and no previous screen here.
    if (APrevView && APrevView->GetIsBookmarked() && APrevView != target) {
      APrevView->hide();
      prev = nullptr;
    }
    AMain->SwitchToView(prev);
  };
}

void MakeViewDictionaries(TFormMain* AMain)
{
  // In the table's order; each screen's entry lands together with its screen.
  AMain->RegisterViewSwitch(ViewClass<TViewHelp>(),
                            MakeSwitchProc(AMain, ViewClass<TViewHelp>(), TSwitchMenuMark::Unchanged(), TSwitchReset::Never,
                                           [](TViewBase* ATarget, TViewBase* APrev) {
                                             if (APrev) static_cast<TViewHelp*>(ATarget)->ShowHelp(APrev->Help());
                                           }));
  AMain->RegisterViewSwitch(ViewClass<TViewWelcome>(),
                            MakeSwitchProc(AMain, ViewClass<TViewWelcome>(), TSwitchMenuMark::None(), TSwitchReset::Always));
}
