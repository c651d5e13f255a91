#include "controllers/client_people/Controller.ClientPeople.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseClientPeople(const QJsonValue& AValue, TClientPeople* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TClientPeopleFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.LastName = SafeJsonString(o.value(QStringLiteral("last_name")));
  f.FirstName = SafeJsonString(o.value(QStringLiteral("first_name")));
  f.MiddleName = SafeJsonString(o.value(QStringLiteral("middle_name")));
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseClientPeoples(const QJsonValue& AValue, TClientPeoples* AList)
{
  return ReadEntityList(AValue, AList, &ParseClientPeople, TEntityListFault::ClearAndFail);
}

void TClientPeopleEntity::WriteQuery(QString& AUrl, const TFilterClientPeoples& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterClientPeoplesFields& f = AFilter.Values();
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  const QString lastName = TrimText(f.LastName);
  const QString firstName = TrimText(f.FirstName);
  const QString middleName = TrimText(f.MiddleName);
  if (!lastName.isEmpty() || !firstName.isEmpty() || !middleName.isEmpty())
    Q::AddQueryItem(AUrl, QStringLiteral("filter_full_fio"),
                    TrimText(lastName + QLatin1Char(' ') + firstName + QLatin1Char(' ') + middleName));
  if (f.ClientCompanyId >= 0)
    Q::AddQueryItem(AUrl, QStringLiteral("filter_client_company"), QString::number(f.ClientCompanyId));
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("fio"), f.IsSortAsc);
}

int StartClientPeoplesRetrieve(TBroker* ABroker, const TClientPeoplesStatusPtr& AStatus,
                               const TFilterClientPeoples* AFilter)
{
  return StartEntityTask<TBrokerTaskClientPeoplesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
