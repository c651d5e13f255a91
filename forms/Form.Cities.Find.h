// The city search dialog: the caller's options and the modal host. Beyond the common options a
// run says whether it reads the sign-up list of cities and which country narrows the list; the
// user changes that country in the dialog's own country row.
#pragma once

#include "filters/Filter.Cities.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.City.h"
#include "models/Model.Country.h"

#include <memory>

class TViewCitiesFind;

class TCitiesFindOptions final : public TEntityFindOptions<TCitiesFindOptions, TFilterCities>
{
  ERP_CLASS(TCitiesFindOptions)
  friend class TEntityFindOptions<TCitiesFindOptions, TFilterCities>;

 public:
  // Search the sign-up list of cities (nobody is signed in yet).
  bool IsRegistration() const noexcept { return FIsRegistration; }
  void SetIsRegistration(bool AValue) noexcept { FIsRegistration = AValue; }
  // The country every search is narrowed to (Id -1: every country). It alone decides the
  // country of a search, whatever the filter's CountryId says.
  TCountry* Country() const noexcept { return FCountry.get(); }
  // A copy of AValue; nothing given: no country.
  void SetCountry(const TCountry* AValue);

 protected:
  void ClearOwn();
  int AssignOwn(const TCitiesFindOptions& ASource);

 private:
  bool FIsRegistration = false;
  std::unique_ptr<TCountry> FCountry = std::make_unique<TCountry>();
};

class TFormCitiesFind final : public TFormEntityFind<TViewCitiesFind, TCitiesFindOptions, TCities>
{
  Q_OBJECT

 public:
  TFormCitiesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TCity* SelectedCity() const;
  TCities* SelectedCities() const;
};
