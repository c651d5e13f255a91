#include "forms/Form.TypeContracts.Find.h"

#include "views/View.TypeContracts.Find.h"

TFormTypeContractsFind::TFormTypeContractsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewTypeContractsFind>(), ABroker)
{
}

TFormTypeContractsFind::~TFormTypeContractsFind()
{
  FreeScreen();
}

TViewTypeContractsFind* TFormTypeContractsFind::TypeContractsView() const
{
  return qobject_cast<TViewTypeContractsFind*>(GetView());
}

bool TFormTypeContractsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TTypeContract* ASelectedTypeContract)
{
  TViewTypeContractsFind* view = TypeContractsView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedTypeContract(ASelectedTypeContract);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormTypeContractsFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeContract* ASelectedTypeContract)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedTypeContract);
}

TTypeContract* TFormTypeContractsFind::SelectedTypeContract() const
{
  const TViewTypeContractsFind* view = TypeContractsView();
  return view ? view->SelectedTypeContract() : nullptr;
}
