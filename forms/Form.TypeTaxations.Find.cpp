#include "forms/Form.TypeTaxations.Find.h"

#include "views/View.TypeTaxations.Find.h"

TFormTypeTaxationsFind::TFormTypeTaxationsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewTypeTaxationsFind>(), ABroker)
{
}

TFormTypeTaxationsFind::~TFormTypeTaxationsFind()
{
  FreeScreen();
}

TViewTypeTaxationsFind* TFormTypeTaxationsFind::TypeTaxationsView() const
{
  return qobject_cast<TViewTypeTaxationsFind*>(GetView());
}

bool TFormTypeTaxationsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TTypeTaxation* ASelectedTypeTaxation)
{
  TViewTypeTaxationsFind* view = TypeTaxationsView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedTypeTaxation(ASelectedTypeTaxation);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormTypeTaxationsFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TTypeTaxation* ASelectedTypeTaxation)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedTypeTaxation);
}

TTypeTaxation* TFormTypeTaxationsFind::SelectedTypeTaxation() const
{
  const TViewTypeTaxationsFind* view = TypeTaxationsView();
  return view ? view->SelectedTypeTaxation() : nullptr;
}
