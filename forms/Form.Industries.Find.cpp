#include "forms/Form.Industries.Find.h"

#include "views/View.Industries.Find.h"

TFormIndustriesFind::TFormIndustriesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewIndustriesFind>(), ABroker)
{
}

TFormIndustriesFind::~TFormIndustriesFind()
{
  FreeScreen();
}

TViewIndustriesFind* TFormIndustriesFind::IndustriesView() const
{
  return qobject_cast<TViewIndustriesFind*>(GetView());
}

bool TFormIndustriesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                                     const TIndustry* ASelectedIndustry, qint64 ARegistrationCountryId)
{
  TViewIndustriesFind* view = IndustriesView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedIndustry(ASelectedIndustry);
  view->SetRegistrationCountryId(ARegistrationCountryId);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormIndustriesFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TIndustry* ASelectedIndustry,
                                     qint64 ARegistrationCountryId)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedIndustry, ARegistrationCountryId);
}

TIndustry* TFormIndustriesFind::SelectedIndustry() const
{
  const TViewIndustriesFind* view = IndustriesView();
  return view ? view->SelectedIndustry() : nullptr;
}
