// Contract types and the service: the JSON of a contract type and the five operations of the
// older generation, whose results go into the broker's members. Add and update send the entry as
// a JSON body; the add status keeps the whole entry returned.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "filters/Filter.TypeContracts.h"
#include "models/Model.TypeContract.h"

#include <QtCore/QByteArray>

class TStatusTypeContractAdd final : public TBrokerLegacyStatusItem<TTypeContract>
{
  ERP_CLASS(TStatusTypeContractAdd)
 public:
  TTypeContract* TypeContract() { return Item(); }
  int SetTypeContract(const TTypeContract* AValue) { return SetItem(AValue); }
};
ERP_DICTIONARY_STATUS(TStatusTypeContractCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusTypeContractDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusTypeContractUpdate, TRemoteData)

// {"type_contract": {["id",] "client_system_id" (null below 0), "name", "is_default", "visible"}}
// as UTF-8 JSON text; "id" only for an id of 0 or more. A failure is logged at level Info and
// raised, so the task that needs the body sends nothing.
QByteArray MakeTypeContractRequestBody(const TTypeContract& ATypeContract);
// Clears ATypeContract and reads a contract type object into it (ids as 64 bits, the flags as
// JSON booleans); false, with the item untouched, for no item or a value that is no JSON object.
bool ParseTypeContract(const QJsonValue& AValue, TTypeContract* ATypeContract);

struct TTypeContractDictionary : TDictionaryMembers<TBrokerLegacyMember::TypeContracts>
{
  using Item = TTypeContract;
  using List = TTypeContracts;
  static constexpr const char* Path = "/type_contracts";
  // The list answer brings the page and the number of pages, never a total of entries.
  static constexpr bool IsTotalItemsKept = true;
  static QByteArray WriteBody(const TTypeContract& AItem) { return MakeTypeContractRequestBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeContract* AItem) { return ParseTypeContract(AValue, AItem); }
};

// The values of a contract types retrieve: a copy of the caller's filter (nullptr: a cleared one).
struct TTypeContractsRetrieveArgs
{
  explicit TTypeContractsRetrieveArgs(const TFilterTypeContracts* AFilter) { Filter.Assign(AFilter); }
  TFilterTypeContracts Filter;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeContractAdd, TDictionaryAddTask, TTypeContractDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeContractCheck, TDictionaryCheckTask, TTypeContractDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeContractDelete, TDictionaryDeleteTask, TTypeContractDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeContractUpdate, TDictionaryUpdateTask, TTypeContractDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeContractsRetrieve, TDictionaryRetrieveTask, TTypeContractDictionary,
                    TTypeContractsRetrieveArgs)

// The broker's list of contract types and its add status (nullptr when the broker is gone).
TTypeContracts* BrokerTypeContracts(const TBroker* ABroker);
TStatusTypeContractAdd* BrokerStatusTypeContractAdd(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartTypeContractAdd(TBroker* ABroker, const TTypeContract* ATypeContract);
void StartTypeContractCheck(TBroker* ABroker, qint64 ATypeContractId);
void StartTypeContractDelete(TBroker* ABroker, qint64 ATypeContractId);
void StartTypeContractUpdate(TBroker* ABroker, const TTypeContract* ATypeContract);
void StartTypeContractsRetrieve(TBroker* ABroker, const TFilterTypeContracts* AFilter);
