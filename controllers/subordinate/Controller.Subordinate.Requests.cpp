#include "controllers/subordinate/Controller.Subordinate.Requests.h"

#include "controllers/Controller.Broker.h"
#include "controllers/user/Controller.User.GroupRequests.h"
#include "core/Core.Common.h"
#include "filters/Filter.Subordinates.Requests.h"

#include <QtCore/QJsonObject>

// =============================================================================================
// JSON

bool ParseSubordinateRequests(const QJsonValue& AJson, TSubordinateRequests* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AJson.isObject()) return true;
  const QJsonObject o = AJson.toObject();
  AItem->Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  AItem->LastName = SafeJsonString(o.value(QStringLiteral("surname")));
  AItem->FirstName = SafeJsonString(o.value(QStringLiteral("name")));
  AItem->MiddleName = SafeJsonString(o.value(QStringLiteral("patronymic")));
  AItem->PreviewPhotoUrl = SafeJsonString(o.value(QStringLiteral("avatar_small_url")));
  AItem->Job = RetrieveEntityTitle(o.value(QStringLiteral("job")), QStringLiteral("name"));
  AItem->Expired = SafeJsonInteger(o.value(QStringLiteral("expired")), 0);
  AItem->Today = SafeJsonInteger(o.value(QStringLiteral("today")), 0);
  AItem->Other = SafeJsonInteger(o.value(QStringLiteral("other")), 0);
  return true;
}

// =============================================================================================
// TBrokerTaskSubordinatesRequestsRetrieve

TBrokerTaskSubordinatesRequestsRetrieve::TBrokerTaskSubordinatesRequestsRetrieve(
    TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<TSubordinatesRequests> AStatus,
    const TFilterSubordinatesRequests* AFilter)
    : TBrokerHttpTask<TSubordinatesRequests>(AOwner, ALocale, AUrlBase, std::move(AStatus)),
      FFilter(std::make_unique<TFilterSubordinatesRequests>())
{
  CheckOwner(AOwner);
  if (FFilter->Assign(AFilter) != 0)
    throw ETaskSubordinatesRequestsRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskSubordinatesRequestsRetrieve::TBrokerTaskSubordinatesRequestsRetrieve(
    const TBrokerTaskSubordinatesRequestsRetrieve& ASource)
    : TBrokerHttpTask<TSubordinatesRequests>(ASource), FFilter(std::make_unique<TFilterSubordinatesRequests>())
{
  if (FFilter->Assign(ASource.FFilter.get()) != 0)
    throw ETaskSubordinatesRequestsRetrieveError(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskSubordinatesRequestsRetrieve::~TBrokerTaskSubordinatesRequestsRetrieve() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskSubordinatesRequestsRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskSubordinatesRequestsRetrieve>(*this);
}

QString TBrokerTaskSubordinatesRequestsRetrieve::BuildUrl() const
{
  const TFilterSubordinatesRequests& f = *FFilter;
  // No locale item; page and count are sent whatever IsPages says.
  QString url = BaseUrlOrBroker() + QStringLiteral("/main/subordinates_requests");
  AddQueryItem(url, QStringLiteral("page"), QString::number(f.Page()));
  AddQueryItem(url, QStringLiteral("count"), QString::number(f.Count()));
  const QString title = f.Title.trimmed();
  if (!title.isEmpty()) AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (f.IsSortByTitle) AddSortItems(url, QStringLiteral("name"), f.IsSortAsc);
  return url;
}

bool TBrokerTaskSubordinatesRequestsRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TSubordinatesRequests received;
  const bool isRead = ReadUserGroups(AData, APages, &received, [](const QJsonValue& AJson, TUserGroupItem* AItem) {
    return ParseSubordinateRequests(AJson, static_cast<TSubordinateRequests*>(AItem));
  });
  if (!isRead) return false;
  TBroker* broker = FindBroker();
  if (!broker) return true;
  if (!MergeUserGroupsIntoStatus(Status().get(), Generation(), &received)) return false;
  for (int i = 0; i < received.Count(); ++i) {
    const QString url = received.GetItem(i)->PreviewPhotoUrl;
    if (!url.isEmpty()) broker->StartDownloadFile(url);
  }
  return true;
}

// =============================================================================================
// Start routine

void StartSubordinatesRequestsRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TSubordinatesRequests>& AStatus,
                                       const TFilterSubordinatesRequests* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  BrokerStartHttpTask<TBrokerTaskSubordinatesRequestsRetrieve>(ABroker, AStatus, {}, AFilter);
}
