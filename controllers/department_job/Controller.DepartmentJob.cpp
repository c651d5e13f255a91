#include "controllers/department_job/Controller.DepartmentJob.h"

#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseDepartmentJob(const QJsonValue& AValue, TDepartmentJob* ADepartmentJob)
{
  if (!ADepartmentJob) return false;
  ADepartmentJob->Clear();
  if (AValue.isUndefined() || AValue.isNull()) return true;
  const QJsonObject object = AValue.toObject();
  TDepartmentJobFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Department = SafeJsonString(object.value(QStringLiteral("department_name")));
  fields.Job = SafeJsonString(object.value(QStringLiteral("job_name")));
  fields.Visible = IsTrueText(SafeJsonString(object.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  ADepartmentJob->SetFields(std::move(fields));
  return true;
}

void TDepartmentJobDictionary::WriteItem(QString& AUrl, const TDepartmentJob& AItem)
{
  const TDepartmentJobFields& fields = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("clientsdepart[client_system_id]"),
                                  QString::number(fields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("clientsdepart[department_name]"), fields.Department);
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("clientsdepart[job_name]"), fields.Job);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("clientsdepart[visible]"), fields.Visible);
}

QString TDepartmentJobsRetrieveArgs::Query() const
{
  QString url = IsRegistrationMode ? QStringLiteral("/sign_up/clientsdeparts") : QStringLiteral("/clientsdeparts");
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  if (!DepartmentFilter.isEmpty())
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_department_name"), DepartmentFilter);
  if (!JobFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_job_name"), JobFilter);
  if (VisibleFilter) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (IsSortById || IsSortByDepartment || IsSortByJob)
    TBrokerHttpTask<>::AddSortItems(url,
                                    IsSortById           ? QStringLiteral("id")
                                    : IsSortByDepartment ? QStringLiteral("department_name")
                                                         : QStringLiteral("job_name"),
                                    IsSortAsc);
  return url;
}

TDepartmentJobs* BrokerDepartmentJobs(const TBroker* ABroker)
{
  return BrokerMember<TDepartmentJobs>(ABroker, TBrokerLegacyMember::DepartmentJobs);
}

void StartDepartmentJobAdd(TBroker* ABroker, const TDepartmentJob* ADepartmentJob)
{
  StartDictionary<TBrokerTaskDepartmentJobAdd>(ABroker, ADepartmentJob);
}

void StartDepartmentJobCheck(TBroker* ABroker, qint64 ADepartmentJobId)
{
  StartDictionary<TBrokerTaskDepartmentJobCheck>(ABroker, ADepartmentJobId);
}

void StartDepartmentJobDelete(TBroker* ABroker, qint64 ADepartmentJobId)
{
  StartDictionary<TBrokerTaskDepartmentJobDelete>(ABroker, ADepartmentJobId);
}

void StartDepartmentJobUpdate(TBroker* ABroker, const TDepartmentJob* ADepartmentJob)
{
  StartDictionary<TBrokerTaskDepartmentJobUpdate>(ABroker, ADepartmentJob);
}

void StartDepartmentJobsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                 const QString& ADepartmentFilter, const QString& AJobFilter, bool AVisibleFilter,
                                 bool AIsSortById, bool AIsSortByDepartment, bool AIsSortByJob, bool AIsSortAsc,
                                 bool AIsRegistration)
{
  StartDictionary<TBrokerTaskDepartmentJobsRetrieve>(ABroker, AClientSystemId, APage, ACount, ADepartmentFilter,
                                                     AJobFilter, AVisibleFilter, AIsSortById, AIsSortByDepartment,
                                                     AIsSortByJob, AIsSortAsc, AIsRegistration);
}
