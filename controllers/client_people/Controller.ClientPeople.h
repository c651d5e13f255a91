// Contact persons and the service ("/client_people"): the readers of a person and of a page, and
// the list retrieve of the search dialogs. The tenant item is always sent, empty for the session's
// own tenant.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.ClientPeoples.h"
#include "models/Model.ClientPeople.h"

using TClientPeoplesStatus = TBrokerTaskStatus<TClientPeoples>;
using TClientPeoplesStatusPtr = TBrokerTaskStatusPtr<TClientPeoples>;

// Clears AItem and reads an answer object into it: "id" and "client_system_id" (64 bits),
// "last_name", "first_name" and "middle_name". Any other value leaves it cleared. False only for
// no item.
bool ParseClientPeople(const QJsonValue& AValue, TClientPeople* AItem);
// Clears AList and adds a person per object of an array, in order (other elements are skipped).
// False for no list or a failed append (the list is then empty).
bool ParseClientPeoples(const QJsonValue& AValue, TClientPeoples* AList);

struct TClientPeopleEntity
{
  using Item = TClientPeople;
  using List = TClientPeoples;
  using Filter = TFilterClientPeoples;
  static constexpr const char* Path = "/client_people";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static bool ReadItem(const QJsonValue& AValue, TClientPeople* AItem) { return ParseClientPeople(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TClientPeoples* AList) { return ParseClientPeoples(AValue, AList); }
  // &filter_client_system (empty below 0), paging, &filter_full_fio, &filter_client_company (0 or
  // more), &filter_visible=true, the sort by the full name.
  static void WriteQuery(QString& AUrl, const TFilterClientPeoples& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskClientPeoplesRetrieve, TEntityListRetrieveTask, TClientPeopleEntity)

// Start routine (user-interface thread): see StartEntityTask. The page replaces the status's list.
int StartClientPeoplesRetrieve(TBroker* ABroker, const TClientPeoplesStatusPtr& AStatus,
                               const TFilterClientPeoples* AFilter);
