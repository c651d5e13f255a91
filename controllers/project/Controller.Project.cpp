#include "controllers/project/Controller.Project.h"

#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

// =============================================================================================
// TBrokerTaskProjectsInfoRetrieve

TBrokerTaskProjectsInfoRetrieve::TBrokerTaskProjectsInfoRetrieve(TObject* AOwner, const QString& ALocale,
                                                                 const QString& AUrlBase,
                                                                 TBrokerTaskStatusPtr<TProjectsInfo> AStatus)
    : TBrokerHttpTaskEntity<TProjectsInfo>(AOwner, ALocale, AUrlBase, std::move(AStatus), nullptr)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskProjectsInfoRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskProjectsInfoRetrieve>(*this);
}

QString TBrokerTaskProjectsInfoRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + QStringLiteral("/main/project_info");
}

bool TBrokerTaskProjectsInfoRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // Without "data" the counters stay as the start left them (-1: no value).
  if (!AData.isObject()) return true;
  const QJsonObject data = AData.toObject();
  TProjectsInfo info;
  info.SetProjectCount(SafeJsonInteger(data.value(QStringLiteral("projects")), -1));
  info.SetCollobrateProjectCount(SafeJsonInteger(data.value(QStringLiteral("projects_colloborated")), -1));
  info.SetSubordinateProjectCount(SafeJsonInteger(data.value(QStringLiteral("projects_subordinates")), -1));
  if (!Status()) return true;
  // The counters go in; the status object's own states are kept (the task reports them).
  TDataLock lock(Status().get());
  if (!lock || Status()->Generation() != Generation()) return true;  // a newer retrieval took over
  TProjectsInfo* entity = Status()->Entity();
  entity->SetProjectCount(info.ProjectCount());
  entity->SetCollobrateProjectCount(info.CollobrateProjectCount());
  entity->SetSubordinateProjectCount(info.SubordinateProjectCount());
  return true;
}

QString TBrokerTaskProjectsInfoRetrieve::FailText() const
{
  return QStringLiteral("Retrieve a info failed.");
}

// =============================================================================================
// Start routines

void StartProjectsInfoRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TProjectsInfo>& AStatus)
{
  // The counters take no query, so there is no filter to check.
  BrokerCheckStart(ABroker, AStatus.get());
  BrokerStartHttpTask<TBrokerTaskProjectsInfoRetrieve>(ABroker, AStatus, {});
}
