#include "forms/Form.Bets.Find.h"

#include "views/View.Bets.Find.h"

TFormBetsFind::TFormBetsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewBetsFind>(), ABroker)
{
}

TFormBetsFind::~TFormBetsFind()
{
  FreeScreen();
}

TViewBetsFind* TFormBetsFind::BetsView() const
{
  return qobject_cast<TViewBetsFind*>(GetView());
}

bool TFormBetsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TBet* ASelectedBet)
{
  TViewBetsFind* view = BetsView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedBet(ASelectedBet);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormBetsFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TBet* ASelectedBet)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedBet);
}

TBet* TFormBetsFind::SelectedBet() const
{
  const TViewBetsFind* view = BetsView();
  return view ? view->SelectedBet() : nullptr;
}
