#include "controllers/cash_box/Controller.CashBox.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseCashBox(const QJsonValue& AValue, TCashBox* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TCashBoxFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseCashBoxes(const QJsonValue& AValue, TCashBoxes* AList)
{
  return ReadEntityList(AValue, AList, &ParseCashBox, TEntityListFault::ClearAndFail);
}

void TCashBoxEntity::WriteQuery(QString& AUrl, const TFilterCashBoxes& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterCashBoxesFields& f = AFilter.Values();
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (f.Response == TFilterResponseCashBoxes::ComboBoxList)
    Q::AddQueryItem(AUrl, QStringLiteral("response_schema"), QString::fromLatin1(CashBoxesResponseSchema));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.IsCashBox)
    Q::AddQueryItem(AUrl, QStringLiteral("filter_cash_box_type"), QStringLiteral("cash_box"));
  else if (f.IsAccount)
    Q::AddQueryItem(AUrl, QStringLiteral("filter_cash_box_type"), QStringLiteral("bank_account"));
  if (f.CompanyId >= 0) Q::AddQueryItem(AUrl, QStringLiteral("filter_company_id"), QString::number(f.CompanyId));
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartCashBoxesRetrieve(TBroker* ABroker, const TCashBoxesStatusPtr& AStatus, const TFilterCashBoxes* AFilter)
{
  return StartEntityTask<TBrokerTaskCashBoxesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
