// The screen of the city search dialog: the cities whose names hold the typed text, sorted by
// name, one page at a time, in the short answer form, from the sign-up list when the options say
// so. A country row above the search narrows the list to the options' country, chosen through
// the country search dialog; while no country is chosen each found city names its country.
#pragma once

#include "controllers/city/Controller.City.h"
#include "forms/Form.Cities.Find.h"
#include "views/View.Entity.Find.h"

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;
class TCountriesFindOptions;

struct TCitiesFindTraits
{
  using Item = TCity;
  using List = TCities;
  using Filter = TFilterCities;
  using Options = TCitiesFindOptions;
  static constexpr auto SearchResponse = TFilterResponseCities::ComboBoxList;
  static constexpr auto StartRetrieve = &StartCitiesRetrieve;
  // The sign-up switch and the options' country (none: every country, whatever the filter held).
  static void PrepareSearch(TFilterCities& AFilter, const TCitiesFindOptions& AOptions)
  {
    AFilter.SetIsRegistration(AOptions.IsRegistration());
    AFilter.SetCountryId(AOptions.Country()->Id());
  }
  // A found city: its name, its region and, while no country is chosen, its country's name.
  // A chosen city's card shows its name alone.
  static QString FoundTitle(const TCity& ACity, const TCitiesFindOptions& AOptions);
};

class TViewCitiesFind final : public TViewEntityFind<TCitiesFindTraits>
{
  Q_OBJECT

 public:
  // The country dialog's answer: true when the user confirmed, with the chosen country in
  // AChosen (left empty: every country).
  using TCountryPicker = std::function<bool(const TCountriesFindOptions& AOptions, const TCountry* ACurrent,
                                            std::unique_ptr<TCountry>& AChosen)>;

  TViewCitiesFind(QWidget* AParent, TBroker* ABroker);

  // ---- class operations
  // Registers the translation group "cities_find" with its three keys.
  static void LazyRegisterView();
  static QString RetrieveTranslateGroup() { return QStringLiteral("cities_find"); }
  static QString TranslateTitleItem() { return QStringLiteral("cities_find_title"); }

  // Tests answer the country dialog through this; none set: the dialog opens.
  static TCountryPicker CountryPicker();
  static void SetCountryPicker(TCountryPicker AValue);

  TCity* SelectedCity() const { return SelectedItem(); }
  void SetSelectedCity(const TCity* AValue) { SetSelectedItem(AValue); }
  TCities* SelectedCities() const { return SelectedItems(); }
  void SetSelectedCities(const TCities* AValue) { SetSelectedItems(AValue); }

  void ApplyScreenOptions() override;
  void BeforeSwitchToView() override;
  void DisableClicks() override;
  void EnableClicks() override;
  void ResizeView() override;

  // Opens the country dialog; a confirmed choice becomes the options' country and the search
  // starts again on page 1 after the typing pause.
  void ButtonFilterCountryClick();

 private:
  // The country edit shows the chosen country, or "Все".
  void ApplyCountryToComponents();

  QWidget* LayoutFilterCountry = nullptr;
  QWidget* LayoutFilterCountryTitle = nullptr;
  QLabel* LabelFilterCountryTitle = nullptr;
  QLineEdit* EditFilterCountry = nullptr;
  QToolButton* ButtonFilterCountry = nullptr;
};
