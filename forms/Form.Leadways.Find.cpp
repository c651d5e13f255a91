#include "forms/Form.Leadways.Find.h"

#include "views/View.Leadways.Find.h"

TFormLeadwaysFind::TFormLeadwaysFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewLeadwaysFind>(), ABroker)
{
}

TFormLeadwaysFind::~TFormLeadwaysFind()
{
  FreeScreen();
}

TViewLeadwaysFind* TFormLeadwaysFind::LeadwaysView() const
{
  return qobject_cast<TViewLeadwaysFind*>(GetView());
}

bool TFormLeadwaysFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TLeadway* ASelectedLeadway)
{
  TViewLeadwaysFind* view = LeadwaysView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedLeadway(ASelectedLeadway);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormLeadwaysFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TLeadway* ASelectedLeadway)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedLeadway);
}

TLeadway* TFormLeadwaysFind::SelectedLeadway() const
{
  const TViewLeadwaysFind* view = LeadwaysView();
  return view ? view->SelectedLeadway() : nullptr;
}
