#include "controllers/user/Controller.User.GroupSystemMessages.h"

#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "core/Core.Common.h"
#include "filters/Filter.User.GroupsSystemMessages.h"

#include <QtCore/QJsonObject>

bool ParseUserGroupSystemMessages(const QJsonValue& AJson, TUserGroupSystemMessages* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AJson.isObject()) return true;
  const QJsonObject o = AJson.toObject();
  AItem->MessageType = SafeJsonString(o.value(QStringLiteral("kind")));
  AItem->Count = SafeJsonInteger(o.value(QStringLiteral("count")), 0);
  return true;
}

TBrokerTaskUserGroupsSystemMessagesRetrieve::TBrokerTaskUserGroupsSystemMessagesRetrieve(
    TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
    TBrokerTaskStatusPtr<TUserGroupsSystemMessages> AStatus, const TFilterUserGroupsSystemMessages* AFilter)
    : TBrokerHttpTask<TUserGroupsSystemMessages>(AOwner, ALocale, AUrlBase, std::move(AStatus)),
      FFilter(std::make_unique<TFilterUserGroupsSystemMessages>())
{
  CheckOwner(AOwner);
  if (FFilter->Assign(AFilter) != 0)
    throw ETaskUserGroupsSystemMessagesRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUserGroupsSystemMessagesRetrieve::TBrokerTaskUserGroupsSystemMessagesRetrieve(
    const TBrokerTaskUserGroupsSystemMessagesRetrieve& ASource)
    : TBrokerHttpTask<TUserGroupsSystemMessages>(ASource), FFilter(std::make_unique<TFilterUserGroupsSystemMessages>())
{
  if (FFilter->Assign(ASource.FFilter.get()) != 0)
    throw ETaskUserGroupsSystemMessagesRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUserGroupsSystemMessagesRetrieve::~TBrokerTaskUserGroupsSystemMessagesRetrieve() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUserGroupsSystemMessagesRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserGroupsSystemMessagesRetrieve>(*this);
}

QString TBrokerTaskUserGroupsSystemMessagesRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + ExpandPath(QStringLiteral("/main/system_message_info?#locale#"));
}

bool TBrokerTaskUserGroupsSystemMessagesRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TUserGroupsSystemMessages received;
  const bool isRead = ReadUserGroups(AData, APages, &received, [](const QJsonValue& AJson, TUserGroupItem* AItem) {
    return ParseUserGroupSystemMessages(AJson, static_cast<TUserGroupSystemMessages*>(AItem));
  });
  if (!isRead) return false;
  if (!FindBroker()) return true;
  return MergeUserGroupsIntoStatus(Status().get(), Generation(), &received);
}

QString TBrokerTaskUserGroupsSystemMessagesRetrieve::FailText() const
{
  return QStringLiteral("Retrieve the list failed.");
}

void StartUserGroupsSystemMessagesRetrieve(TBroker* ABroker,
                                           const TBrokerTaskStatusPtr<TUserGroupsSystemMessages>& AStatus,
                                           const TFilterUserGroupsSystemMessages* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  BrokerStartHttpTask<TBrokerTaskUserGroupsSystemMessagesRetrieve>(ABroker, AStatus, {}, AFilter);
}
