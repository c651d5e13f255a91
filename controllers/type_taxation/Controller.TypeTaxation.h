// Taxation types and the service ("/type_taxations"): the JSON of an item, the newer operations of
// the list screen with their start routines, and the older retrieve of the search dialog that
// merges a page into the broker's list.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeTaxations.h"
#include "models/Model.TypeTaxation.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeTaxationAddError, Exception)
ERP_EXCEPTION(ETaskTypeTaxationUpdateError, Exception)
ERP_EXCEPTION(ETaskTypeTaxationDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeTaxationsRetrieveError, Exception)

using TTypeTaxationStatus = TBrokerTaskStatus<TTypeTaxation>;
using TTypeTaxationStatusPtr = TBrokerTaskStatusPtr<TTypeTaxation>;
using TTypeTaxationsStatus = TBrokerTaskStatus<TTypeTaxations>;
using TTypeTaxationsStatusPtr = TBrokerTaskStatusPtr<TTypeTaxations>;

// ---- JSON ----------------------------------------------------------------------------------

// "client_system_id" (only 0 or more), "name" (null when empty), "vat", "visible", each when the
// mask allows it ("#client_system_id#", "#title#", "#vat#", "#visible#"; an empty mask allows all).
// An empty object for no item. Raises EConvertError for a VAT that is not a number.
QJsonObject TypeTaxationToJson(const TTypeTaxation* AItem, const QString& AFields);
// {"type_taxation": TypeTaxationToJson(..)} as UTF-8 JSON text. A failure is logged at level Info
// and raised: the task then sends nothing.
QByteArray MakeTypeTaxationBody(const TTypeTaxation* AItem, const QString& AFields);
// Clears AItem and reads an answer item into it (ids as 64 bits; a date with a time is converted
// from UTC to local time, a date alone stays that calendar date); false only for no item.
bool ParseTypeTaxation(const QJsonValue& AValue, TTypeTaxation* AItem);
// Clears AList and adds every object of an array (negative ids too); false only for no list.
bool ParseTypeTaxations(const QJsonValue& AValue, TTypeTaxations* AList);

struct TTypeTaxationEntity
{
  using Item = TTypeTaxation;
  using List = TTypeTaxations;
  using Filter = TFilterTypeTaxations;
  static constexpr const char* Path = "/type_taxations";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static QByteArray WriteBody(const TTypeTaxation& AItem, const QString& AFields) { return MakeTypeTaxationBody(&AItem, AFields); }
  static bool ReadItem(const QJsonValue& AValue, TTypeTaxation* AItem) { return ParseTypeTaxation(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeTaxations* AList) { return ParseTypeTaxations(AValue, AList); }
  // &filter_client_system, paging, &filter_name, &filter_vat, &filter_visible, the sort.
  static void WriteQuery(QString& AUrl, const TFilterTypeTaxations& AFilter);
  // &id=<id>, then &client_system_id=<tenant> when it is 0 or more.
  static void WriteDeleteQuery(QString& AUrl, const TTypeTaxation& AItem);
};

// ---- newer tasks: results go into status objects the screen owns --------------------------

ERP_DICTIONARY_TASK(TBrokerTaskTypeTaxationAdd, TEntityAddTask, TTypeTaxationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeTaxationUpdate, TEntityUpdateTask, TTypeTaxationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeTaxationDelete, TEntityDeleteTask, TTypeTaxationEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeTaxationsRetrieve, TEntityListRetrieveTask, TTypeTaxationEntity)

// Start routines (user-interface thread): see StartEntityTask. An update or delete of an item
// without an id is refused (-5, nothing sent).
int StartTypeTaxationAdd(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* ATypeTaxation,
                         const QString& AFields);
int StartTypeTaxationUpdate(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* ATypeTaxation,
                            const QString& AFields);
int StartTypeTaxationDelete(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* AEntity);
int StartTypeTaxationsRetrieve(TBroker* ABroker, const TTypeTaxationsStatusPtr& AStatus, const TFilterTypeTaxations* AFilter);

// ---- the older retrieve: the page merges into the broker's TypeTaxations -------------------

struct TTypeTaxationDictionary
{
  using Item = TTypeTaxation;
  using List = TTypeTaxations;
  static constexpr auto ListMember = TBrokerLegacyMember::TypeTaxations;
  static bool ReadItem(const QJsonValue& AValue, TTypeTaxation* AItem) { return ParseTypeTaxation(AValue, AItem); }
};

// The values of the older retrieve. The tenant item is always sent (empty below 0); the VAT text
// goes with "." in place of ",".
struct TTypeTaxationsRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString TitleFilter;
  QString VATFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByTitle = false;
  bool IsSortByVAT = false;
  bool IsSortAsc = true;

  QString Query() const;
};

ERP_LEGACY_TASK(TBrokerTaskTypeTaxationsRetrieve, TDictionaryRetrieveTask, TTypeTaxationDictionary,
                TTypeTaxationsRetrieveArgs)

// The older status kinds of taxation types; no operation of this system writes them.
ERP_LEGACY_STATUS(TStatusTypeTaxationAdd, TBrokerLegacyStatusId)
ERP_LEGACY_STATUS(TStatusTypeTaxationCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusTypeTaxationDelete_OLD, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusTypeTaxationUpdate_OLD, TRemoteData)

// The broker's list of the older retrieve (nullptr when the broker is gone).
TTypeTaxations* BrokerTypeTaxations(const TBroker* ABroker);
// The broker's start method of the older retrieve.
void StartTypeTaxationsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                const QString& ATitleFilter, const QString& AVATFilter, bool AVisibleFilter,
                                bool AIsSortById, bool AIsSortByTitle, bool AIsSortByVAT, bool AIsSortAsc);
