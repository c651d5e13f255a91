#include "forms/Form.Cities.Find.h"

#include "views/View.Cities.Find.h"

void TCitiesFindOptions::SetCountry(const TCountry* AValue)
{
  if (AValue)
    FCountry->Assign(AValue);
  else
    FCountry->Clear();
}

void TCitiesFindOptions::ClearOwn()
{
  FIsRegistration = false;
  FCountry->Clear();
}

int TCitiesFindOptions::AssignOwn(const TCitiesFindOptions& ASource)
{
  FIsRegistration = ASource.FIsRegistration;
  return FCountry->Assign(ASource.FCountry.get());
}

TFormCitiesFind::TFormCitiesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewCitiesFind>(), ABroker) {}

TCity* TFormCitiesFind::SelectedCity() const
{
  return SelectedItem();
}

TCities* TFormCitiesFind::SelectedCities() const
{
  return SelectedItems();
}
