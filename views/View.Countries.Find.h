// The screen of the country search dialog: the countries whose names hold the typed text, sorted
// by name, one page at a time, in the short answer form.
#pragma once

#include "controllers/country/Controller.Country.h"
#include "forms/Form.Countries.Find.h"
#include "views/View.Entity.Find.h"

struct TCountriesFindTraits
{
  using Item = TCountry;
  using List = TCountries;
  using Filter = TFilterCountries;
  using Options = TCountriesFindOptions;
  static constexpr auto SearchResponse = TFilterResponseCountries::ComboBoxList;
  static constexpr auto StartRetrieve = &StartCountriesRetrieve;
};

class TViewCountriesFind final : public TViewEntityFind<TCountriesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TCountry* SelectedCountry() const { return SelectedItem(); }
  void SetSelectedCountry(const TCountry* AValue) { SetSelectedItem(AValue); }
  TCountries* SelectedCountries() const { return SelectedItems(); }
  void SetSelectedCountries(const TCountries* AValue) { SetSelectedItems(AValue); }
};
