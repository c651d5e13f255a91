// Jobs and the service: the JSON of a job (the brief travels as Base64 of its UTF-8 bytes) and
// the five operations of the older generation, whose results go into the broker's members. Add
// and update send the job as a JSON body; the add status keeps the whole job returned.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "filters/Filter.Jobs.h"
#include "models/Model.Job.h"

#include <QtCore/QByteArray>

class TStatusJobAdd final : public TBrokerLegacyStatusItem<TJob>
{
  ERP_CLASS(TStatusJobAdd)
 public:
  TJob* Job() { return Item(); }
  int SetJob(const TJob* AValue) { return SetItem(AValue); }
};
ERP_DICTIONARY_STATUS(TStatusJobCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusJobDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusJobUpdate, TRemoteData)

// {"job": {["id",] "client_system_id" (null below 0), "name", "brief" (Base64), "brief_visible",
// "is_default", "visible"}} as UTF-8 JSON text; "id" only for an id of 0 or more. A failure is
// logged at level Info and raised, so the task that needs the body sends nothing.
QByteArray MakeJobRequestBody(const TJob& AJob);
// Clears AJob and reads a job object into it (ids as 64 bits, the flags as JSON booleans, the
// brief decoded from Base64); false only for a null job.
bool ParseJob(const QJsonValue& AValue, TJob* AJob);

struct TJobDictionary : TDictionaryMembers<TBrokerLegacyMember::Jobs>
{
  using Item = TJob;
  using List = TJobs;
  static constexpr const char* Path = "/jobs";
  static QByteArray WriteBody(const TJob& AItem) { return MakeJobRequestBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TJob* AItem) { return ParseJob(AValue, AItem); }
};

// The values of a jobs retrieve: a copy of the caller's filter (nullptr: a cleared one).
struct TJobsRetrieveArgs
{
  explicit TJobsRetrieveArgs(const TFilterJobs* AFilter) { Filter.Assign(AFilter); }
  TFilterJobs Filter;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskJobAdd, TDictionaryAddTask, TJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskJobCheck, TDictionaryCheckTask, TJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskJobDelete, TDictionaryDeleteTask, TJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskJobUpdate, TDictionaryUpdateTask, TJobDictionary)

class TBrokerTaskJobsRetrieve final
    : public TDictionaryRetrieveTask<TBrokerTaskJobsRetrieve, TJobDictionary, TJobsRetrieveArgs>
{
  ERP_CLASS(TBrokerTaskJobsRetrieve)
  using TDictionaryRetrieveTask::TDictionaryRetrieveTask;
};

// The broker's list of jobs and its add status (nullptr when the broker is gone).
TJobs* BrokerJobs(const TBroker* ABroker);
TStatusJobAdd* BrokerStatusJobAdd(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartJobAdd(TBroker* ABroker, const TJob* AJob);
void StartJobCheck(TBroker* ABroker, qint64 AJobId);
void StartJobDelete(TBroker* ABroker, qint64 AJobId);
void StartJobUpdate(TBroker* ABroker, const TJob* AJob);
void StartJobsRetrieve(TBroker* ABroker, const TFilterJobs* AFilter);
