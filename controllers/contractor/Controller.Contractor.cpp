#include "controllers/contractor/Controller.Contractor.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseContractor(const QJsonValue& AValue, TContractor* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TContractorFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseContractors(const QJsonValue& AValue, TContractors* AList)
{
  return ReadEntityList(AValue, AList, &ParseContractor, TEntityListFault::ClearAndFail);
}

void TContractorEntity::WriteQuery(QString& AUrl, const TFilterContractors& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterContractorsFields& f = AFilter.Values();
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddPagingItems(AUrl, true, AFilter.Page(), AFilter.Count());
  if (f.Response == TFilterResponseContractors::ComboBoxList)
    Q::AddQueryItem(AUrl, QStringLiteral("response_schema"), QString::fromLatin1(ContractorsResponseSchema));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartContractorsRetrieve(TBroker* ABroker, const TContractorsStatusPtr& AStatus, const TFilterContractors* AFilter)
{
  return StartEntityTask<TBrokerTaskContractorsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
