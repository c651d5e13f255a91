// The country search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Countries.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Country.h"

class TViewCountriesFind;

// One run's settings; countries are shared by every tenant, so the filter names none.
class TCountriesFindOptions final : public TEntityFindOptions<TCountriesFindOptions, TFilterCountries>
{
  ERP_CLASS(TCountriesFindOptions)
};

class TFormCountriesFind final : public TFormEntityFind<TViewCountriesFind, TCountriesFindOptions, TCountries>
{
  Q_OBJECT

 public:
  TFormCountriesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TCountry* SelectedCountry() const;
  TCountries* SelectedCountries() const;
};
