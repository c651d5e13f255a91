#include "forms/Form.ClientSystems.Find.h"

#include "views/View.ClientSystems.Find.h"

TFormClientSystemsFind::TFormClientSystemsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewClientSystemsFind>(), ABroker)
{
}

TFormClientSystemsFind::~TFormClientSystemsFind()
{
  FreeScreen();
}

TViewClientSystemsFind* TFormClientSystemsFind::ClientSystemsView() const
{
  return qobject_cast<TViewClientSystemsFind*>(GetView());
}

bool TFormClientSystemsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterClientSystems* AFilter,
                                        const TClientSystem* ASelectedClientSystem, bool AIsRegistration)
{
  TViewClientSystemsFind* view = ClientSystemsView();
  if (!view) return false;
  view->SetFilter(AFilter);
  view->SetSelectedClientSystem(ASelectedClientSystem);
  view->SetIsRegistration(AIsRegistration);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormClientSystemsFind::StartModal(const QString& ATitle, const TFilterClientSystems* AFilter,
                                        const TClientSystem* ASelectedClientSystem, bool AIsRegistration)
{
  return StartModal(ATitle, false, AFilter, ASelectedClientSystem, AIsRegistration);
}

TClientSystem* TFormClientSystemsFind::SelectedClientSystem() const
{
  const TViewClientSystemsFind* view = ClientSystemsView();
  return view ? view->SelectedClientSystem() : nullptr;
}
