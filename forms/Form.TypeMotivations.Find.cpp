#include "forms/Form.TypeMotivations.Find.h"

#include "views/View.TypeMotivations.Find.h"

TFormTypeMotivationsFind::TFormTypeMotivationsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewTypeMotivationsFind>(), ABroker)
{
}

TFormTypeMotivationsFind::~TFormTypeMotivationsFind()
{
  FreeScreen();
}

TViewTypeMotivationsFind* TFormTypeMotivationsFind::TypeMotivationsView() const
{
  return qobject_cast<TViewTypeMotivationsFind*>(GetView());
}

bool TFormTypeMotivationsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterTypeMotivations* AFilter,
                     const TTypeMotivation* ASelectedTypeMotivation)
{
  TViewTypeMotivationsFind* view = TypeMotivationsView();
  if (!view) return false;
  view->SetFilter(AFilter);
  view->SetSelectedTypeMotivation(ASelectedTypeMotivation);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormTypeMotivationsFind::StartModal(const QString& ATitle, const TFilterTypeMotivations* AFilter, const TTypeMotivation* ASelectedTypeMotivation)
{
  return StartModal(ATitle, false, AFilter, ASelectedTypeMotivation);
}

TTypeMotivation* TFormTypeMotivationsFind::SelectedTypeMotivation() const
{
  const TViewTypeMotivationsFind* view = TypeMotivationsView();
  return view ? view->SelectedTypeMotivation() : nullptr;
}
