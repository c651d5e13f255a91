// The signed-in user's open tasks counted by request kind: GET "/main/my_requests", the JSON of
// one kind, the task and its start routine. Also the parts that the other home-screen summaries
// of the user share: reading a "data" array of kinds, merging it into a status object, and
// starting a task on a status object.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "models/Model.User.GroupRequests.h"

#include <QtCore/QJsonValue>
#include <functional>
#include <memory>

class TBroker;
class TFilterUserGroupsRequests;

ERP_EXCEPTION(ETaskUserGroupsRequestsRetrieveError, Exception)

// Clears AItem and fills it from one object of "data" ("kind", "name", "expired", "today",
// "other", "rejected"; counts as numbers or numeric texts, missing or unreadable ones 0). False
// only without an item; a value that is no object leaves the cleared item.
bool ParseUserGroupRequests(const QJsonValue& AJson, TUserGroupRequests* AItem);

// Reads the elements of a "data" array in order into AReceived (which takes the paging of
// APages): each is parsed by AParse into one scratch item; null elements, elements that are no
// object and items without a kind are left out. A missing "data" gives an empty list. False when
// "data" is there but no array, or a parse or an add failed.
using TUserGroupParse = std::function<bool(const QJsonValue& AJson, TUserGroupItem* AItem)>;
bool ReadUserGroups(const QJsonValue& AData, const TBrokerPagesInfo& APages, TUserGroupsBase* AReceived,
                    const TUserGroupParse& AParse);
// Merges AReceived into the status object's entity by kind, under the status lock, unless a
// newer request took the status object over. False when the merge failed.
bool MergeUserGroupsIntoStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const TUserGroupsBase* AReceived);

class TBrokerTaskUserGroupsRequestsRetrieve : public TBrokerHttpTask<TUserGroupsRequests>
{
  ERP_CLASS(TBrokerTaskUserGroupsRequestsRetrieve)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker; copies AFilter.
  TBrokerTaskUserGroupsRequestsRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                        TBrokerTaskStatusPtr<TUserGroupsRequests> AStatus,
                                        const TFilterUserGroupsRequests* AFilter);
  TBrokerTaskUserGroupsRequestsRetrieve(const TBrokerTaskUserGroupsRequestsRetrieve& ASource);
  ~TBrokerTaskUserGroupsRequestsRetrieve() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterUserGroupsRequests* Filter() const noexcept { return FFilter.get(); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
  QString FailText() const override;

 private:
  std::unique_ptr<TFilterUserGroupsRequests> FFilter;
};

// Called on the user-interface thread; the caller keeps AFilter.
void StartUserGroupsRequestsRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUserGroupsRequests>& AStatus,
                                     const TFilterUserGroupsRequests* AFilter);
