// Department jobs and the service: the reader of a department job and the five operations of the
// older generation, whose results go into the broker's members. The retrieve has a registration
// mode, used by the sign-up wizard before anyone is signed in.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "models/Model.DepartmentJob.h"

ERP_DICTIONARY_STATUS(TStatusDepartmentJobAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusDepartmentJobCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusDepartmentJobDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusDepartmentJobUpdate, TRemoteData)

// Clears ADepartmentJob and reads "id", "client_system_id" (64-bit), "department_name",
// "job_name" and "visible" ("true", "on" or "1" in any letter case, or JSON true); false only for
// a null item.
bool ParseDepartmentJob(const QJsonValue& AValue, TDepartmentJob* ADepartmentJob);

struct TDepartmentJobDictionary : TDictionaryMembers<TBrokerLegacyMember::DepartmentJobs>
{
  using Item = TDepartmentJob;
  using List = TDepartmentJobs;
  static constexpr const char* Path = "/clientsdeparts";
  // clientsdepart[client_system_id], [department_name], [job_name], [visible].
  static void WriteItem(QString& AUrl, const TDepartmentJob& AItem);
  static bool ReadItem(const QJsonValue& AValue, TDepartmentJob* AItem) { return ParseDepartmentJob(AValue, AItem); }
};

// The values of a department jobs retrieve. In registration mode the sign-up list is read (same
// items, another path): before anyone is signed in, so a failure asks for no new sign-in.
struct TDepartmentJobsRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString DepartmentFilter;
  QString JobFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByDepartment = false;
  bool IsSortByJob = false;
  bool IsSortAsc = true;
  bool IsRegistrationMode = false;

  bool IsRegistration() const noexcept { return IsRegistrationMode; }
  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskDepartmentJobAdd, TDictionaryAddTask, TDepartmentJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentJobCheck, TDictionaryCheckTask, TDepartmentJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentJobDelete, TDictionaryDeleteTask, TDepartmentJobDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentJobUpdate, TDictionaryUpdateTask, TDepartmentJobDictionary)

class TBrokerTaskDepartmentJobsRetrieve final
    : public TDictionaryRetrieveTask<TBrokerTaskDepartmentJobsRetrieve, TDepartmentJobDictionary,
                                     TDepartmentJobsRetrieveArgs>
{
  ERP_CLASS(TBrokerTaskDepartmentJobsRetrieve)
  using TDictionaryRetrieveTask::TDictionaryRetrieveTask;
};

// The broker's list of department jobs (nullptr when the broker is gone).
TDepartmentJobs* BrokerDepartmentJobs(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartDepartmentJobAdd(TBroker* ABroker, const TDepartmentJob* ADepartmentJob);
void StartDepartmentJobCheck(TBroker* ABroker, qint64 ADepartmentJobId);
void StartDepartmentJobDelete(TBroker* ABroker, qint64 ADepartmentJobId);
void StartDepartmentJobUpdate(TBroker* ABroker, const TDepartmentJob* ADepartmentJob);
void StartDepartmentJobsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                 const QString& ADepartmentFilter, const QString& AJobFilter, bool AVisibleFilter,
                                 bool AIsSortById, bool AIsSortByDepartment, bool AIsSortByJob, bool AIsSortAsc,
                                 bool AIsRegistration);
