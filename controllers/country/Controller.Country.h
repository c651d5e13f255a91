// The countries lookup ("/countries"): a page of countries filtered by name, read by a status
// object the caller owns; the page replaces the status's list. "success" counts only as the JSON
// value true. The readers of a country are shared by every answer that nests one.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Countries.h"
#include "models/Model.Country.h"

ERP_EXCEPTION(ETaskCountriesRetrieveError, Exception)

using TCountriesStatus = TBrokerTaskStatus<TCountries>;
using TCountriesStatusPtr = TBrokerTaskStatusPtr<TCountries>;

// Clears ACountry and reads an object into it: "id" (64 bits, -1 when missing or not a whole
// number), the trimmed "code", the title from the trimmed "name_ru" or, when that is blank,
// "name_en". Any other value leaves the country cleared. False only for no country.
bool ParseCountry(const QJsonValue& AValue, TCountry* ACountry);
// As ParseCities, with countries.
bool ParseCountries(const QJsonValue& AValue, TCountries* ACountries);

struct TCountryEntity
{
  using Item = TCountry;
  using List = TCountries;
  using Filter = TFilterCountries;
  static constexpr const char* Path = "/countries";
  static constexpr TEntitySuccess Success = TEntitySuccess::JsonBoolean;
  static bool ReadItem(const QJsonValue& AValue, TCountry* AItem) { return ParseCountry(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TCountries* AList) { return ParseCountries(AValue, AList); }
  // Paging, &filter_name, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterCountries& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskCountriesRetrieve, TEntityListRetrieveTask, TCountryEntity)

// Start routine (user-interface thread): see StartEntityTask.
int StartCountriesRetrieve(TBroker* ABroker, const TCountriesStatusPtr& AStatus, const TFilterCountries* AFilter);
