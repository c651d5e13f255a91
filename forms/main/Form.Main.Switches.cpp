#include "forms/main/Form.Main.Switches.h"

#include "views/auth/View.Auth.h"
#include "views/auth/View.Password.Change.h"
#include "views/auth/View.Password.RestoreCode.h"
#include "views/auth/View.Password.VerifyCode.h"
#include "views/help/View.Help.h"
#include "views/View.Bets.h"
#include "views/View.MainV2.h"
#include "views/View.ProductionCalendar.h"
#include "views/View.Products.h"
#include "views/View.ReportsGroup.h"
#include "views/View.TypeFreelancer.h"
#include "views/View.TypeFreelancerTemplate.h"
#include "views/View.TypeFreelancerTemplates.h"
#include "views/View.TypeFreelancers.h"
#include "views/View.TypeInvoices.h"
#include "views/View.TypeMotivation.h"
#include "views/View.TypeMotivations.h"
#include "views/View.TypeProject.Bonuses.h"
#include "views/View.TypeProjects.h"
#include "views/View.TypeProperties.h"
#include "views/View.TypeTaxations.h"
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

void HandOverTypeProjectBonuses(TViewBase* ATarget, TViewBase* APrev)
{
  auto* target = qobject_cast<TViewTypeProjectBonuses*>(ATarget);
  const auto* types = qobject_cast<const TViewTypeProjects*>(APrev);
  if (!target || !types) return;
  const TTypeProject* selected = types->SelectedTypeProject();
  if (!selected) return;
  target->SetClientSystemId(selected->ClientSystemId());
  target->SetTypeProject(selected);
}

void MakeViewDictionaries(TFormMain* AMain)
{
  // In the table's order; each screen's entry lands together with its screen.
  AMain->RegisterViewSwitch(ViewClass<TViewBets>(),
                            MakeSwitchProc(AMain, ViewClass<TViewBets>(), TSwitchMenuMark::Item("RectangleMenuItemBets"),
                                           TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewAuth>(),
                            MakeSwitchProc(AMain, ViewClass<TViewAuth>(), TSwitchMenuMark::None(), TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewHelp>(),
                            MakeSwitchProc(AMain, ViewClass<TViewHelp>(), TSwitchMenuMark::Unchanged(), TSwitchReset::Never,
                                           [](TViewBase* ATarget, TViewBase* APrev) {
                                             if (APrev) static_cast<TViewHelp*>(ATarget)->ShowHelp(APrev->Help());
                                           }));
  // The home screen; arriving from the sign-in screen every menu section starts collapsed.
  AMain->RegisterViewSwitch(ViewClass<TViewMainV2>(),
                            [AMain, proc = MakeSwitchProc(AMain, ViewClass<TViewMainV2>(), TSwitchMenuMark::Item("RectangleMenuItemMain"),
                                                          TSwitchReset::Standard)](TViewBase* APrevView) {
                              if (qobject_cast<TViewAuth*>(APrevView)) AMain->ResetMenu(false);
                              proc(APrevView);
                            });
  // The password screens hand on the mode, the e-mail and the code; entered from elsewhere they
  // restore a forgotten password, from the employee card they change the user's own.
  AMain->RegisterViewSwitch(
      ViewClass<TViewPasswordChange>(),
      MakeSwitchProc(AMain, ViewClass<TViewPasswordChange>(), TSwitchMenuMark::None(), TSwitchReset::Standard,
                     [](TViewBase* ATarget, TViewBase* APrev) {
                       auto* target = static_cast<TViewPasswordChange*>(ATarget);
                       if (auto* code = qobject_cast<TViewPasswordVerifyCode*>(APrev)) {
                         target->SetIsRestore(code->IsRestore());
                         target->SetEmail(code->Email());
                         target->SetCode(code->Code());
                       } else if (ViewClassInheritsFrom(ViewClassOf(APrev), "TViewERPStep4")) {
                         // The sign-up wizard's e-mail step offers its values as the properties "Email" and "Code".
                         target->SetEmail(APrev->property("Email").toString());
                         target->SetCode(APrev->property("Code").toString());
                       } else {
                         target->SetIsRestore(true);
                       }
                     }));
  AMain->RegisterViewSwitch(
      ViewClass<TViewPasswordRestoreCode>(),
      MakeSwitchProc(AMain, ViewClass<TViewPasswordRestoreCode>(), TSwitchMenuMark::None(), TSwitchReset::Never,
                     [](TViewBase* ATarget, TViewBase* APrev) {
                       auto* target = static_cast<TViewPasswordRestoreCode*>(ATarget);
                       auto* code = qobject_cast<TViewPasswordVerifyCode*>(APrev);
                       // Back from the code screen the typed e-mail stays.
                       if (!code && !IsViewHelp(ViewClassOf(APrev))) target->ApplyDefaultValues();
                       if (code)
                         target->SetIsRestore(code->IsRestore());
                       else
                         target->SetIsRestore(!ViewClassInheritsFrom(ViewClassOf(APrev), "TViewEmployee"));
                     }));
  AMain->RegisterViewSwitch(
      ViewClass<TViewPasswordVerifyCode>(),
      MakeSwitchProc(AMain, ViewClass<TViewPasswordVerifyCode>(), TSwitchMenuMark::None(), TSwitchReset::Standard,
                     [](TViewBase* ATarget, TViewBase* APrev) {
                       auto* target = static_cast<TViewPasswordVerifyCode*>(ATarget);
                       if (auto* restore = qobject_cast<TViewPasswordRestoreCode*>(APrev)) {
                         target->SetIsRestore(restore->IsRestore());
                         target->SetEmail(restore->Email());
                       } else if (auto* change = qobject_cast<TViewPasswordChange*>(APrev)) {
                         target->SetIsRestore(change->IsRestore());
                         target->SetEmail(change->Email());
                       } else {
                         target->SetIsRestore(true);
                       }
                     }));
  // The board of one saved group of reports marks the side menu's "Отчёты" like the reports board.
  AMain->RegisterViewSwitch(ViewClass<TViewReportsGroup>(),
                            MakeSwitchProc(AMain, ViewClass<TViewReportsGroup>(), TSwitchMenuMark::Item("RectangleMenuItemReportsGroups"),
                                           TSwitchReset::Standard));
  // The production calendar; the side menu offers it by the right "production_calendar".
  AMain->RegisterViewSwitch(ViewClass<TViewProductionCalendar>(),
                            MakeSwitchProc(AMain, ViewClass<TViewProductionCalendar>(),
                                           TSwitchMenuMark::Item("RectangleMenuItemProductionCalendar"), TSwitchReset::Standard));
  // The products list; the side menu offers it by the right "products".
  AMain->RegisterViewSwitch(ViewClass<TViewProducts>(),
                            MakeSwitchProc(AMain, ViewClass<TViewProducts>(), TSwitchMenuMark::Item("RectangleMenuItemProducts"),
                                           TSwitchReset::Standard));
  // The project types keep their title filter across a visit to the time plan or estimate
  // templates; from the project card they open filtered by the card's type.
  AMain->RegisterViewSwitch(
      ViewClass<TViewTypeProjects>(),
      [AMain, proc = MakeSwitchProc(AMain, ViewClass<TViewTypeProjects>(), TSwitchMenuMark::Item("RectangleMenuItemTypeProjects"),
                                    TSwitchReset::Never)](TViewBase* APrevView) {
        const RViewBase prevClass = ViewClassOf(APrevView);
        const QString prev = prevClass ? prevClass->ClassName() : QString();
        TViewBase* target = AMain->GetView(ViewClass<TViewTypeProjects>());
        const bool isKept = IsViewHelp(prevClass) || prev == QLatin1String("TViewTimePlanTemplates") ||
                            prev == QLatin1String("TViewEstimateTemplates");
        if (target && !isKept) target->ApplyDefaultValues();
        if (target && APrevView && prev == QLatin1String("TViewProject"))
          static_cast<TViewTypeProjects*>(target)->SetFilterTitle(APrevView->property("TypeProjectTitle").toString());
        proc(APrevView);
      });
  // The bonus table of the type selected on the project types screen; back leads to that screen.
  AMain->RegisterViewSwitch(ViewClass<TViewTypeProjectBonuses>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeProjectBonuses>(), TSwitchMenuMark::Unchanged(), TSwitchReset::Standard,
                                           &HandOverTypeProjectBonuses));
  // The payment and taxation types lists; back from help they keep their rows, filters and tenant.
  AMain->RegisterViewSwitch(ViewClass<TViewTypeInvoices>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeInvoices>(), TSwitchMenuMark::Item("RectangleMenuItemTypeInvoices"),
                                           TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeTaxations>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeTaxations>(), TSwitchMenuMark::Item("RectangleMenuItemTypeTaxations"),
                                           TSwitchReset::Standard));
  // Freelancer types and their templates; a card opened from its list takes the list's selection.
  AMain->RegisterViewSwitch(ViewClass<TViewTypeFreelancers>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeFreelancers>(), TSwitchMenuMark::Item("RectangleMenuItemTypeFreelancers"),
                                           TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeFreelancer>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeFreelancer>(), TSwitchMenuMark::Item("RectangleMenuItemTypeFreelancers"),
                                           TSwitchReset::Standard, [](TViewBase* ATarget, TViewBase* APrev) {
                                             if (const auto* list = qobject_cast<const TViewTypeFreelancers*>(APrev))
                                               static_cast<TViewTypeFreelancer*>(ATarget)->SetEntity(list->SelectedTypeFreelancer());
                                           }));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeFreelancerTemplates>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeFreelancerTemplates>(),
                                           TSwitchMenuMark::Item("RectangleMenuItemTypeFreelancerTemplates"), TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeFreelancerTemplate>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeFreelancerTemplate>(),
                                           TSwitchMenuMark::Item("RectangleMenuItemTypeFreelancerTemplates"), TSwitchReset::Standard,
                                           [](TViewBase* ATarget, TViewBase* APrev) {
                                             if (const auto* list = qobject_cast<const TViewTypeFreelancerTemplates*>(APrev))
                                               static_cast<TViewTypeFreelancerTemplate*>(ATarget)->SetEntity(list->SelectedEntity());
                                           }));
  // Motivation types and their card; opened from the list the card takes the list's selection,
  // from any screen but help it starts cleared.
  AMain->RegisterViewSwitch(ViewClass<TViewTypeMotivations>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeMotivations>(), TSwitchMenuMark::Item("RectangleMenuItemTypeMotivations"),
                                           TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeMotivation>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeMotivation>(), TSwitchMenuMark::Item("RectangleMenuItemTypeMotivations"),
                                           TSwitchReset::Standard, [](TViewBase* ATarget, TViewBase* APrev) {
                                             if (const auto* list = qobject_cast<const TViewTypeMotivations*>(APrev))
                                               static_cast<TViewTypeMotivation*>(ATarget)->SetTypeMotivation(list->SelectedTypeMotivation());
                                           }));
  AMain->RegisterViewSwitch(ViewClass<TViewTypeProperties>(),
                            MakeSwitchProc(AMain, ViewClass<TViewTypeProperties>(), TSwitchMenuMark::Item("RectangleMenuItemTypeProperties"),
                                           TSwitchReset::Standard));
  AMain->RegisterViewSwitch(ViewClass<TViewWelcome>(),
                            MakeSwitchProc(AMain, ViewClass<TViewWelcome>(), TSwitchMenuMark::None(), TSwitchReset::Always));
}
