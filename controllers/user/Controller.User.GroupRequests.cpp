#include "controllers/user/Controller.User.GroupRequests.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "filters/Filter.User.GroupsRequests.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace ControllerUserGroupRequests {

}  // namespace ControllerUserGroupRequests

// =============================================================================================
// Shared parts

bool ParseUserGroupRequests(const QJsonValue& AJson, TUserGroupRequests* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AJson.isObject()) return true;
  const QJsonObject o = AJson.toObject();
  AItem->Kind = SafeJsonString(o.value(QStringLiteral("kind")));
  AItem->Title = SafeJsonString(o.value(QStringLiteral("name")));
  AItem->Expired = SafeJsonInteger(o.value(QStringLiteral("expired")), 0);
  AItem->Today = SafeJsonInteger(o.value(QStringLiteral("today")), 0);
  AItem->Other = SafeJsonInteger(o.value(QStringLiteral("other")), 0);
  AItem->Rejected = SafeJsonInteger(o.value(QStringLiteral("rejected")), 0);
  return true;
}

bool ReadUserGroups(const QJsonValue& AData, const TBrokerPagesInfo& APages, TUserGroupsBase* AReceived,
                    const TUserGroupParse& AParse)
{
  if (!AReceived) return false;
  AReceived->SetTotalPages(APages.TotalPages);
  AReceived->SetCurrentPage(APages.CurrentPage);
  if (AData.isUndefined()) return true;
  if (!AData.isArray()) return false;
  const std::unique_ptr<TUserGroupItem> scratch = AReceived->NewItem();
  for (const QJsonValue& element : AData.toArray()) {
    if (!element.isObject()) continue;
    if (!AParse(element, scratch.get())) return false;
    if (scratch->GroupKey().isEmpty()) continue;
    if (AReceived->AddItem(scratch.get()) != 0) return false;
  }
  return true;
}

bool MergeUserGroupsIntoStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const TUserGroupsBase* AReceived)
{
  if (!AStatus || !AReceived) return true;
  TDataLock lock(AStatus);
  if (!lock) return false;
  if (AStatus->Generation() != AGeneration) return true;  // a newer retrieval took over
  auto* entity = dynamic_cast<TUserGroupsBase*>(AStatus->EntityData());
  return entity && entity->MergeByKey(AReceived) == 0;
}

// =============================================================================================
// TBrokerTaskUserGroupsRequestsRetrieve

TBrokerTaskUserGroupsRequestsRetrieve::TBrokerTaskUserGroupsRequestsRetrieve(
    TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<TUserGroupsRequests> AStatus,
    const TFilterUserGroupsRequests* AFilter)
    : TBrokerHttpTask<TUserGroupsRequests>(AOwner, ALocale, AUrlBase, std::move(AStatus)),
      FFilter(std::make_unique<TFilterUserGroupsRequests>())
{
  CheckOwner(AOwner);
  if (FFilter->Assign(AFilter) != 0) throw ETaskUserGroupsRequestsRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUserGroupsRequestsRetrieve::TBrokerTaskUserGroupsRequestsRetrieve(
    const TBrokerTaskUserGroupsRequestsRetrieve& ASource)
    : TBrokerHttpTask<TUserGroupsRequests>(ASource), FFilter(std::make_unique<TFilterUserGroupsRequests>())
{
  if (FFilter->Assign(ASource.FFilter.get()) != 0)
    throw ETaskUserGroupsRequestsRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUserGroupsRequestsRetrieve::~TBrokerTaskUserGroupsRequestsRetrieve() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUserGroupsRequestsRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserGroupsRequestsRetrieve>(*this);
}

QString TBrokerTaskUserGroupsRequestsRetrieve::BuildUrl() const
{
  const TFilterUserGroupsRequests& f = *FFilter;
  // Page and count are sent whatever IsPages says.
  QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/main/my_requests?#locale#"));
  AddQueryItem(url, QStringLiteral("page"), QString::number(f.Page()));
  AddQueryItem(url, QStringLiteral("count"), QString::number(f.Count()));
  const QString title = TrimText(f.Title);
  if (!title.isEmpty()) AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (f.IsSortByTitle) AddSortItems(url, QStringLiteral("name"), f.IsSortAsc);
  return url;
}

bool TBrokerTaskUserGroupsRequestsRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TUserGroupsRequests received;
  const bool isRead = ReadUserGroups(AData, APages, &received, [](const QJsonValue& AJson, TUserGroupItem* AItem) {
    return ParseUserGroupRequests(AJson, static_cast<TUserGroupRequests*>(AItem));
  });
  if (!isRead) return false;
  if (!FindBroker()) return true;
  return MergeUserGroupsIntoStatus(Status().get(), Generation(), &received);
}

QString TBrokerTaskUserGroupsRequestsRetrieve::FailText() const
{
  return QStringLiteral("Retrieve the list failed.");
}

// =============================================================================================
// Start routine

void StartUserGroupsRequestsRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUserGroupsRequests>& AStatus,
                                     const TFilterUserGroupsRequests* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  BrokerStartHttpTask<TBrokerTaskUserGroupsRequestsRetrieve>(ABroker, AStatus, {}, AFilter);
}
