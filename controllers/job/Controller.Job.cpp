#include "controllers/job/Controller.Job.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

QByteArray MakeJobRequestBody(const TJob& AJob)
{
  return WriteEntityBody("MakeJobRequestBody", "job", [&] {
    const TJobFields& fields = AJob.Snapshot();
    QJsonObject job;
    if (fields.Id >= 0) job.insert(QStringLiteral("id"), fields.Id);
    job.insert(QStringLiteral("client_system_id"),
               fields.ClientSystemId >= 0 ? QJsonValue(fields.ClientSystemId) : QJsonValue(QJsonValue::Null));
    job.insert(QStringLiteral("name"), fields.Title);
    job.insert(QStringLiteral("brief"), StringToBase64(fields.Brief));
    job.insert(QStringLiteral("brief_visible"), fields.BriefVisible);
    job.insert(QStringLiteral("is_default"), fields.IsDefault);
    job.insert(QStringLiteral("visible"), fields.Visible);
    return job;
  });
}

bool ParseJob(const QJsonValue& AValue, TJob* AJob)
{
  if (!AJob) return false;
  AJob->Clear();
  if (AValue.isUndefined() || AValue.isNull()) return true;
  const QJsonObject object = AValue.toObject();
  TJobFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.Brief = Base64ToString(SafeJsonString(object.value(QStringLiteral("brief"))));
  fields.BriefVisible = SafeJsonBoolean(object.value(QStringLiteral("brief_visible")), false);
  fields.IsDefault = SafeJsonBoolean(object.value(QStringLiteral("is_default")), false);
  fields.Visible = SafeJsonBoolean(object.value(QStringLiteral("visible")), false);
  AJob->SetFields(std::move(fields));
  return true;
}

QString TJobsRetrieveArgs::Query() const
{
  QString url = QStringLiteral("/jobs");
  // Page and count always go, whatever the filter's IsPages says.
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), Filter.ClientSystemId());
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Filter.Page()));
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Filter.Count()));
  if (Filter.Visible()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  const QString title = Filter.Title().trimmed();
  if (!title.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (Filter.IsSortByTitle()) TBrokerHttpTask<>::AddSortItems(url, QStringLiteral("name"), Filter.IsSortAsc());
  return url;
}

TJobs* BrokerJobs(const TBroker* ABroker)
{
  return BrokerMember<TJobs>(ABroker, TBrokerLegacyMember::Jobs);
}

TStatusJobAdd* BrokerStatusJobAdd(const TBroker* ABroker)
{
  return BrokerMember<TStatusJobAdd>(ABroker, TBrokerLegacyMember::StatusJobAdd);
}

void StartJobAdd(TBroker* ABroker, const TJob* AJob)
{
  StartDictionary<TBrokerTaskJobAdd>(ABroker, AJob);
}

void StartJobCheck(TBroker* ABroker, qint64 AJobId)
{
  StartDictionary<TBrokerTaskJobCheck>(ABroker, AJobId);
}

void StartJobDelete(TBroker* ABroker, qint64 AJobId)
{
  StartDictionary<TBrokerTaskJobDelete>(ABroker, AJobId);
}

void StartJobUpdate(TBroker* ABroker, const TJob* AJob)
{
  StartDictionary<TBrokerTaskJobUpdate>(ABroker, AJob);
}

void StartJobsRetrieve(TBroker* ABroker, const TFilterJobs* AFilter)
{
  StartDictionary<TBrokerTaskJobsRetrieve>(ABroker, AFilter);
}
