// The signed-in user's unread notifications counted by kind: GET "/main/system_message_info",
// the JSON of one kind, the task and its start routine. Only the locale travels.
#pragma once

#include "controllers/Controller.Broker.Http.h"
#include "models/Model.User.GroupSystemMessages.h"

#include <QtCore/QJsonValue>
#include <memory>

class TBroker;
class TFilterUserGroupsSystemMessages;

ERP_EXCEPTION(ETaskUserGroupsSystemMessagesRetrieveError, Exception)

// Clears AItem and reads "kind" and "count" (a number or numeric text; missing or unreadable 0).
// False only without an item.
bool ParseUserGroupSystemMessages(const QJsonValue& AJson, TUserGroupSystemMessages* AItem);

class TBrokerTaskUserGroupsSystemMessagesRetrieve : public TBrokerHttpTask<TUserGroupsSystemMessages>
{
  ERP_CLASS(TBrokerTaskUserGroupsSystemMessagesRetrieve)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker; copies AFilter.
  TBrokerTaskUserGroupsSystemMessagesRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                              TBrokerTaskStatusPtr<TUserGroupsSystemMessages> AStatus,
                                              const TFilterUserGroupsSystemMessages* AFilter);
  TBrokerTaskUserGroupsSystemMessagesRetrieve(const TBrokerTaskUserGroupsSystemMessagesRetrieve& ASource);
  ~TBrokerTaskUserGroupsSystemMessagesRetrieve() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
  QString FailText() const override;

 private:
  std::unique_ptr<TFilterUserGroupsSystemMessages> FFilter;
};

// Called on the user-interface thread; the caller keeps AFilter.
void StartUserGroupsSystemMessagesRetrieve(TBroker* ABroker,
                                           const TBrokerTaskStatusPtr<TUserGroupsSystemMessages>& AStatus,
                                           const TFilterUserGroupsSystemMessages* AFilter);
