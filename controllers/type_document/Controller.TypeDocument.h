// Document types and the service ("/type_documents"): the JSON of an entry, the newer list
// retrieve of the search and document-creation dialogs (its page merged by id into the caller's
// status), and the older operations of the list screen, whose results go into the broker's members.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeDocuments.h"
#include "models/Model.TypeDocument.h"

#include <QtCore/QByteArray>

ERP_EXCEPTION(ETaskTypeDocumentAddError, Exception)
ERP_EXCEPTION(ETaskTypeDocumentCheckError, Exception)
ERP_EXCEPTION(ETaskTypeDocumentDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeDocumentUpdateError, Exception)
ERP_EXCEPTION(ETaskTypeDocumentsRetrieveError, Exception)

using TTypeDocumentsStatus = TBrokerTaskStatus<TTypeDocuments>;
using TTypeDocumentsStatusPtr = TBrokerTaskStatusPtr<TTypeDocuments>;

// ---- JSON ----------------------------------------------------------------------------------

// {"type_document": {"client_system_id" (null below 0), "name" (null when blank after trimming,
// else as typed), then the fourteen flags as true or false}} as UTF-8 JSON text; no "id". A
// failure is logged at level Info and raised, so the task that needs the body sends nothing.
QByteArray MakeTypeDocumentBody(const TTypeDocument& ATypeDocument);
// Clears ATypeDocument and reads an answer object into it: ids as 64 bits (default -1), "name",
// each flag true for a JSON true or the text "TRUE", "ON" or "1" in any letter case (a missing
// "control_receipt_original_counterparty" reads true). False, the entry untouched, for no entry
// or a value that is not an object.
bool ParseTypeDocument(const QJsonValue& AValue, TTypeDocument* ATypeDocument);
// Clears AList and adds every element of an array (negative ids too); false for no list, an
// element that is not an object or a failed append (the list is then empty).
bool ParseTypeDocuments(const QJsonValue& AValue, TTypeDocuments* AList);

// ---- the newer retrieve: the page merges into the caller's status list ---------------------

struct TTypeDocumentEntity
{
  using Item = TTypeDocument;
  using List = TTypeDocuments;
  using Filter = TFilterTypeDocuments;
  static constexpr const char* Path = "/type_documents";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static bool ReadItem(const QJsonValue& AValue, TTypeDocument* AItem) { return ParseTypeDocument(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeDocuments* AList) { return ParseTypeDocuments(AValue, AList); }
  // &filter_client_system (empty below 0), &page, &count (always), &filter_name, &filter_mandatory,
  // &filter_visible, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterTypeDocuments& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeDocumentsRetrieve, TEntityListRetrieveTask, TTypeDocumentEntity)

// Start routine (user-interface thread): see StartEntityTask; the status's list is emptied first.
int StartTypeDocumentsRetrieve(TBroker* ABroker, const TTypeDocumentsStatusPtr& AStatus, const TFilterTypeDocuments* AFilter);

// ---- older operations: results go into the broker's members --------------------------------

// The add status keeps the entry as the service stored it; the update status has the same shape
// and is left with states only.
class TStatusTypeDocumentAdd : public TBrokerLegacyStatusItem<TTypeDocument>
{
  ERP_CLASS(TStatusTypeDocumentAdd)
 public:
  TTypeDocument* TypeDocument() { return Item(); }
  int SetTypeDocument(const TTypeDocument* AValue) { return SetItem(AValue); }
};
class TStatusTypeDocumentUpdate final : public TStatusTypeDocumentAdd
{
  ERP_CLASS(TStatusTypeDocumentUpdate)
};
ERP_DICTIONARY_STATUS(TStatusTypeDocumentCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusTypeDocumentDelete, TRemoteData)

struct TTypeDocumentDictionary : TDictionaryMembers<TBrokerLegacyMember::TypeDocuments>
{
  using Item = TTypeDocument;
  using List = TTypeDocuments;
  static constexpr const char* Path = "/type_documents";
  static QByteArray WriteBody(const TTypeDocument& AItem) { return MakeTypeDocumentBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeDocument* AItem) { return ParseTypeDocument(AValue, AItem); }
};

// The values of the older retrieve: a copy of the caller's filter (nullptr: a cleared one). Its
// query is the short one: no locale, no mandatory or visible filter.
struct TTypeDocumentsRetrieveArgs
{
  explicit TTypeDocumentsRetrieveArgs(const TFilterTypeDocuments* AFilter) { Filter.Assign(AFilter); }
  TFilterTypeDocuments Filter;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeDocumentAdd, TDictionaryAddTask, TTypeDocumentDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeDocumentCheck, TDictionaryCheckTask, TTypeDocumentDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeDocumentDelete, TDictionaryDeleteTask, TTypeDocumentDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypeDocumentUpdate, TDictionaryUpdateTask, TTypeDocumentDictionary)
ERP_LEGACY_TASK(TBrokerTaskTypeDocumentsRetrieve, TDictionaryRetrieveTask, TTypeDocumentDictionary,
                TTypeDocumentsRetrieveArgs)

// The broker's list and statuses of document types (nullptr when the broker is gone).
TTypeDocuments* BrokerTypeDocuments(const TBroker* ABroker);
TStatusTypeDocumentAdd* BrokerStatusTypeDocumentAdd(const TBroker* ABroker);
TStatusTypeDocumentUpdate* BrokerStatusTypeDocumentUpdate(const TBroker* ABroker);
TStatusTypeDocumentCheck* BrokerStatusTypeDocumentCheck(const TBroker* ABroker);
TStatusTypeDocumentDelete* BrokerStatusTypeDocumentDelete(const TBroker* ABroker);

// The broker's start methods: the member is made ready (a status's previous result cleared, the
// list kept) and marked Waiting, the task queued. An update, check or delete without an id ends
// Failed with ConnectFailed and sends nothing.
void StartTypeDocumentsRetrieve(TBroker* ABroker, const TFilterTypeDocuments* AFilter);
void StartTypeDocumentAdd(TBroker* ABroker, const TTypeDocument* ATypeDocument);
void StartTypeDocumentUpdate(TBroker* ABroker, const TTypeDocument* ATypeDocument);
void StartTypeDocumentCheck(TBroker* ABroker, qint64 ATypeDocumentId);
void StartTypeDocumentDelete(TBroker* ABroker, qint64 ATypeDocumentId);
