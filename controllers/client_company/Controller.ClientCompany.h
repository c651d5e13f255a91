// Client companies and the service ("/client_companies"): the readers of a client company and of
// a page, and the list retrieve of the search dialogs.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.ClientCompanies.h"
#include "models/Model.ClientCompany.h"

using TClientCompaniesStatus = TBrokerTaskStatus<TClientCompanies>;
using TClientCompaniesStatusPtr = TBrokerTaskStatusPtr<TClientCompanies>;

// Clears AItem and reads an answer object into it: "id" and "client_system_id" (64 bits),
// "client_structure_name" and "client_entity_name". Any other value leaves it cleared. False only
// for no item.
bool ParseClientCompany(const QJsonValue& AValue, TClientCompany* AItem);
// Clears AList and adds a client company per object of an array, in order (other elements are
// skipped). False for no list or a failed append (the list is then empty).
bool ParseClientCompanies(const QJsonValue& AValue, TClientCompanies* AList);

struct TClientCompanyEntity
{
  using Item = TClientCompany;
  using List = TClientCompanies;
  using Filter = TFilterClientCompanies;
  static constexpr const char* Path = "/client_companies";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr bool IsTotalItemsRead = true;
  static bool ReadItem(const QJsonValue& AValue, TClientCompany* AItem) { return ParseClientCompany(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TClientCompanies* AList) { return ParseClientCompanies(AValue, AList); }
  // &filter_client_system (0 or more only), paging, the texts and ids set, &filter_visible=true,
  // the sort by the first sort flag set.
  static void WriteQuery(QString& AUrl, const TFilterClientCompanies& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskClientCompaniesRetrieve, TEntityListRetrieveTask, TClientCompanyEntity)

// Start routine (user-interface thread): see StartEntityTask. The page replaces the status's list.
int StartClientCompaniesRetrieve(TBroker* ABroker, const TClientCompaniesStatusPtr& AStatus,
                                 const TFilterClientCompanies* AFilter);
