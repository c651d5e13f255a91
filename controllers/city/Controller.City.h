// The cities lookup ("/cities", or "/sign_up/cities" for the sign-up wizard): a page of cities
// filtered by name and country, read by a status object the caller owns; the page replaces the
// status's list. "success" counts only as the JSON value true. The readers of a city are shared:
// every answer that nests a city (contractors, freelancers, project towns, company profiles) is
// read with them.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Cities.h"
#include "models/Model.City.h"

ERP_EXCEPTION(ETaskCitiesRetrieveError, Exception)

using TCitiesStatus = TBrokerTaskStatus<TCities>;
using TCitiesStatusPtr = TBrokerTaskStatusPtr<TCities>;

// Clears ACity and reads an object into it: "id" (64 bits, -1 when missing or not a whole
// number), the title from "name_ru" or, when that is blank, "name_en"; from a "state" object the
// region the same way and, from its "country" object, the country's "id" and name. Any other
// value leaves the city cleared. False only for no city.
bool ParseCity(const QJsonValue& AValue, TCity* ACity);
// Clears ACities and adds a city per object of an array, in order (elements that are not objects
// are skipped; ids below 0 and repeated ids are kept). False for no list or a failed append (the
// list is then empty).
bool ParseCities(const QJsonValue& AValue, TCities* ACities);

struct TCityEntity
{
  using Item = TCity;
  using List = TCities;
  using Filter = TFilterCities;
  static constexpr const char* Path = "/cities";
  static constexpr TEntitySuccess Success = TEntitySuccess::JsonBoolean;
  // "/sign_up/cities?#locale#" for a sign-up read, else "/cities?#locale#".
  static QString ListPath(const TFilterCities& AFilter);
  // A sign-up read asks for no new sign-in: nobody is signed in yet.
  static bool IsSignUpRead(const TFilterCities& AFilter) { return AFilter.IsRegistration(); }
  static bool ReadItem(const QJsonValue& AValue, TCity* AItem) { return ParseCity(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TCities* AList) { return ParseCities(AValue, AList); }
  // Paging, &filter_name, &filter_country_id (0 or more), &filter_visible=true, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterCities& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskCitiesRetrieve, TEntityListRetrieveTask, TCityEntity)

// Start routine (user-interface thread): see StartEntityTask.
int StartCitiesRetrieve(TBroker* ABroker, const TCitiesStatusPtr& AStatus, const TFilterCities* AFilter);
