// Companies and the service ("/companies"): the readers of a company and of a page, and the list
// retrieve of the search dialogs. No URL of the companies carries the locale; the tenant goes as
// "filter_client_system_id=", empty for the session's own tenant.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Companies.h"
#include "models/Model.Company.h"

using TCompaniesStatus = TBrokerTaskStatus<TCompanies>;
using TCompaniesStatusPtr = TBrokerTaskStatusPtr<TCompanies>;

// Clears ACompany and reads an answer object into it: "id" and "client_system_id" (64 bits),
// "name", "visible" (JSON boolean) and the "type_taxation" object (its id, name and "vat"; none
// when absent or null). Any other value leaves the company cleared. False only for no company.
bool ParseCompany(const QJsonValue& AValue, TCompany* ACompany);
// Clears AList and adds a company per object of an array, in order; companies without an id (below
// 0) and elements that are not objects are left out. False for no list or a failed append (the
// list is then empty).
bool ParseCompanies(const QJsonValue& AValue, TCompanies* AList);

struct TCompanyEntity
{
  using Item = TCompany;
  using List = TCompanies;
  using Filter = TFilterCompanies;
  static constexpr const char* Path = "/companies";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::Nowhere;
  static constexpr bool IsTotalItemsRead = true;
  static bool ReadItem(const QJsonValue& AValue, TCompany* AItem) { return ParseCompany(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TCompanies* AList) { return ParseCompanies(AValue, AList); }
  // filter_client_system_id (empty below 0), page and count (whatever IsPages says), then
  // &filter_visible=true, &filter_name (trimmed, when not empty), the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterCompanies& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskCompaniesRetrieve, TEntityListRetrieveTask, TCompanyEntity)

// Start routine (user-interface thread): see StartEntityTask. The page replaces the status's list.
int StartCompaniesRetrieve(TBroker* ABroker, const TCompaniesStatusPtr& AStatus, const TFilterCompanies* AFilter);
