#include "forms/Form.Leadsources.Find.h"

#include "views/View.Leadsources.Find.h"

TFormLeadsourcesFind::TFormLeadsourcesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewLeadsourcesFind>(), ABroker)
{
}

TFormLeadsourcesFind::~TFormLeadsourcesFind()
{
  FreeScreen();
}

TViewLeadsourcesFind* TFormLeadsourcesFind::LeadsourcesView() const
{
  return qobject_cast<TViewLeadsourcesFind*>(GetView());
}

bool TFormLeadsourcesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TLeadsource* ASelectedLeadsource)
{
  TViewLeadsourcesFind* view = LeadsourcesView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedLeadsource(ASelectedLeadsource);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormLeadsourcesFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TLeadsource* ASelectedLeadsource)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedLeadsource);
}

TLeadsource* TFormLeadsourcesFind::SelectedLeadsource() const
{
  const TViewLeadsourcesFind* view = LeadsourcesView();
  return view ? view->SelectedLeadsource() : nullptr;
}
