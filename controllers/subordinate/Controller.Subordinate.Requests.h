// The open-task counts of the signed-in user's subordinates: GET "/main/subordinates_requests",
// the JSON of one subordinate, the task and its start routine.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "models/Model.Subordinate.Requests.h"

#include <QtCore/QJsonValue>
#include <memory>

class TBroker;
class TFilterSubordinatesRequests;

ERP_EXCEPTION(ETaskSubordinatesRequestsRetrieveError, Exception)

// Clears AItem and fills it from one object of "data" ("id" read as 64 bits, -1 when missing;
// "surname", "name", "patronymic", "avatar_small_url", "job"."name"; "expired", "today", "other",
// 0 when missing). False only without an item; a value that is no object leaves it cleared.
bool ParseSubordinateRequests(const QJsonValue& AJson, TSubordinateRequests* AItem);

class TBrokerTaskSubordinatesRequestsRetrieve : public TBrokerHttpTask<TSubordinatesRequests>
{
  ERP_CLASS(TBrokerTaskSubordinatesRequestsRetrieve)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker; copies AFilter.
  TBrokerTaskSubordinatesRequestsRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                          TBrokerTaskStatusPtr<TSubordinatesRequests> AStatus,
                                          const TFilterSubordinatesRequests* AFilter);
  TBrokerTaskSubordinatesRequestsRetrieve(const TBrokerTaskSubordinatesRequestsRetrieve& ASource);
  ~TBrokerTaskSubordinatesRequestsRetrieve() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterSubordinatesRequests* Filter() const noexcept { return FFilter.get(); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  std::unique_ptr<TFilterSubordinatesRequests> FFilter;
};

// Called on the user-interface thread ("Empty broker", "Empty status", "Empty filter"); clears
// the status object, marks it Waiting and queues the task. The caller keeps AFilter.
void StartSubordinatesRequestsRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TSubordinatesRequests>& AStatus,
                                       const TFilterSubordinatesRequests* AFilter);
