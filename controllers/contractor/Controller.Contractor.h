// Contractors and the service ("/contractors"): the readers of a contractor and of a page, and the
// list retrieve of the search dialogs. The list URL carries no locale; the tenant item is always
// sent, empty for the session's own tenant.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Contractors.h"
#include "models/Model.Contractor.h"

using TContractorsStatus = TBrokerTaskStatus<TContractors>;
using TContractorsStatusPtr = TBrokerTaskStatusPtr<TContractors>;

// The short answer a pick list asks for, as JSON text before encoding: the id, name and status
// of each contractor and the VAT flag of its taxation type.
inline constexpr const char* ContractorsResponseSchema =
    R"({"only":["id","name","status"],"include":{"type_taxation":{"only":["vat"]}}})";

// Clears AItem and reads an answer object into it: "id" and "client_system_id" (64 bits) and
// "name". Any other value leaves it cleared. False only for no item.
bool ParseContractor(const QJsonValue& AValue, TContractor* AItem);
// Clears AList and adds a contractor per object of an array, in order (other elements are
// skipped). False for no list or a failed append (the list is then empty).
bool ParseContractors(const QJsonValue& AValue, TContractors* AList);

struct TContractorEntity
{
  using Item = TContractor;
  using List = TContractors;
  using Filter = TFilterContractors;
  static constexpr const char* Path = "/contractors";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::Nowhere;
  static constexpr bool IsTotalItemsRead = true;
  static bool ReadItem(const QJsonValue& AValue, TContractor* AItem) { return ParseContractor(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TContractors* AList) { return ParseContractors(AValue, AList); }
  // filter_client_system (empty below 0), page and count (whatever IsPages says), the short
  // &response_schema for ComboBoxList, &filter_name (trimmed, when not empty), the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterContractors& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskContractorsRetrieve, TEntityListRetrieveTask, TContractorEntity)

// Start routine (user-interface thread): see StartEntityTask. The page replaces the status's list.
int StartContractorsRetrieve(TBroker* ABroker, const TContractorsStatusPtr& AStatus, const TFilterContractors* AFilter);
