// Work procedures and the service: the JSON of a work procedure (the document travels as Base64
// of its UTF-8 bytes in "description") and the four operations of the older generation, whose
// results go into the broker's members. There is no check: a work procedure is deleted without
// asking whether it is in use. Add and update keep the whole entry the service stored.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "filters/Filter.WorkProcedures.h"
#include "models/Model.WorkProcedure.h"

#include <QtCore/QByteArray>

class TStatusWorkProcedureAdd : public TBrokerLegacyStatusItem<TWorkProcedure>
{
  ERP_CLASS(TStatusWorkProcedureAdd)
 public:
  TWorkProcedure* WorkProcedure() { return Item(); }
  int SetWorkProcedure(const TWorkProcedure* AValue) { return SetItem(AValue); }

 protected:
  const char* AssignLogName() const noexcept override { return "TStatusWorkProcedureAdd"; }
};
// The update keeps the entry as stored, as the add does; the same Assign, log text included.
class TStatusWorkProcedureUpdate final : public TStatusWorkProcedureAdd
{
  ERP_CLASS(TStatusWorkProcedureUpdate)
};
// The broker holds a check status for work procedures, but no operation writes it.
ERP_DICTIONARY_STATUS(TStatusWorkProcedureCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusWorkProcedureDelete, TRemoteData)

// {"work_procedure": {["id",] "client_system_id" (null below 0), "name", "description" (Base64 of
// the document), "visible"}} as UTF-8 JSON text; "id" only for an id of 0 or more. A failure is
// logged at level Info and raised, so the task that needs the body sends nothing.
QByteArray MakeWorkProcedureBody(const TWorkProcedure& AWorkProcedure);
// Clears AWorkProcedure and reads a work procedure object into it (ids as 64 bits, the document
// decoded from Base64, "visible" as IsTrueText of its text); false, with the item untouched, for
// no item or a value that is no JSON object.
bool ParseWorkProcedure(const QJsonValue& AValue, TWorkProcedure* AWorkProcedure);

struct TWorkProcedureDictionary : TDictionaryMembers<TBrokerLegacyMember::WorkProcedures>
{
  using Item = TWorkProcedure;
  using List = TWorkProcedures;
  static constexpr const char* Path = "/work_procedures";
  static QByteArray WriteBody(const TWorkProcedure& AItem) { return MakeWorkProcedureBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TWorkProcedure* AItem) { return ParseWorkProcedure(AValue, AItem); }
};

// The values of a work procedures retrieve: a copy of the caller's filter (nullptr: a cleared one).
struct TWorkProceduresRetrieveArgs
{
  explicit TWorkProceduresRetrieveArgs(const TFilterWorkProcedures* AFilter) { Filter.Assign(AFilter); }
  TFilterWorkProcedures Filter;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskWorkProcedureAdd, TDictionaryAddTask, TWorkProcedureDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskWorkProcedureDelete, TDictionaryDeleteTask, TWorkProcedureDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskWorkProcedureUpdate, TDictionaryUpdateTask, TWorkProcedureDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskWorkProceduresRetrieve, TDictionaryRetrieveTask, TWorkProcedureDictionary,
                    TWorkProceduresRetrieveArgs)

// The broker's list of work procedures and its add and update statuses (nullptr when the broker is gone).
TWorkProcedures* BrokerWorkProcedures(const TBroker* ABroker);
TStatusWorkProcedureAdd* BrokerStatusWorkProcedureAdd(const TBroker* ABroker);
TStatusWorkProcedureUpdate* BrokerStatusWorkProcedureUpdate(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartWorkProcedureAdd(TBroker* ABroker, const TWorkProcedure* AWorkProcedure);
void StartWorkProcedureDelete(TBroker* ABroker, qint64 AWorkProcedureId);
void StartWorkProcedureUpdate(TBroker* ABroker, const TWorkProcedure* AWorkProcedure);
void StartWorkProceduresRetrieve(TBroker* ABroker, const TFilterWorkProcedures* AFilter);
