// Project operations on the service. For now the signed-in user's project counters; the list,
// retrieve, delete, duplicate and satisfaction tasks join this unit with the projects screens.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "models/Model.Project.h"

class TBroker;

ERP_EXCEPTION(ETaskProjectsInfoRetrieveError, Exception)

// GET "/main/project_info" (no query): the three counters into the status object's entity.
class TBrokerTaskProjectsInfoRetrieve : public TBrokerHttpTaskEntity<TProjectsInfo>
{
  ERP_CLASS(TBrokerTaskProjectsInfoRetrieve)
 public:
  // Takes no input of its own: the counters belong to the signed-in user of the session.
  TBrokerTaskProjectsInfoRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                  TBrokerTaskStatusPtr<TProjectsInfo> AStatus);
  TBrokerTaskProjectsInfoRetrieve(const TBrokerTaskProjectsInfoRetrieve& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
  QString FailText() const override;
};

// Checks the arguments ("Empty broker", "Empty status"), begins the status object (cleared,
// Waiting) and queues the task at the tail of the HTTP worker's queue.
void StartProjectsInfoRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TProjectsInfo>& AStatus);
