#include "forms/Form.Currencies.Find.h"

#include "views/View.Currencies.Find.h"

TFormCurrenciesFind::TFormCurrenciesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewCurrenciesFind>(), ABroker)
{
}

TFormCurrenciesFind::~TFormCurrenciesFind()
{
  FreeScreen();
}

TViewCurrenciesFind* TFormCurrenciesFind::CurrenciesView() const
{
  return qobject_cast<TViewCurrenciesFind*>(GetView());
}

bool TFormCurrenciesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, const TFilterCurrencies* AFilter,
                     const TCurrency* ASelectedCurrency)
{
  TViewCurrenciesFind* view = CurrenciesView();
  if (!view) return false;
  view->SetFilter(AFilter);
  view->SetSelectedCurrency(ASelectedCurrency);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

TCurrency* TFormCurrenciesFind::SelectedCurrency() const
{
  const TViewCurrenciesFind* view = CurrenciesView();
  return view ? view->SelectedCurrency() : nullptr;
}
