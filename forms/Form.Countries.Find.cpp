#include "forms/Form.Countries.Find.h"

#include "views/View.Countries.Find.h"

TFormCountriesFind::TFormCountriesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewCountriesFind>(), ABroker) {}

TCountry* TFormCountriesFind::SelectedCountry() const
{
  return SelectedItem();
}

TCountries* TFormCountriesFind::SelectedCountries() const
{
  return SelectedItems();
}
