#include "controllers/type_invoice/Controller.TypeInvoice.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>

QJsonObject TypeInvoiceToJson(const TTypeInvoice* AItem, const QString& AFields)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeInvoiceFields f = AItem->Snapshot();
  if (IsEntityFieldAllowed(AFields, "#client_system_id#") && f.ClientSystemId >= 0)
    result.insert(QStringLiteral("client_system_id"), f.ClientSystemId);
  if (IsEntityFieldAllowed(AFields, "#title#"))
    result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue() : QJsonValue(f.Title));
  if (IsEntityFieldAllowed(AFields, "#visible#")) result.insert(QStringLiteral("visible"), f.Visible);
  return result;
}

QByteArray MakeTypeInvoiceBody(const TTypeInvoice* AItem, const QString& AFields)
{
  return WriteEntityBody("MakeTypeInvoiceBody", "type_invoice", [&] { return TypeInvoiceToJson(AItem, AFields); });
}

bool ParseTypeInvoice(const QJsonValue& AValue, TTypeInvoice* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  // The kind and the three flags keep their cleared values.
  TTypeInvoiceFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.Created = ReadEntityStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadEntityStamp(o.value(QStringLiteral("updated_at")));
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseTypeInvoices(const QJsonValue& AValue, TTypeInvoices* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeInvoice, TEntityListFault::LeaveOut);
}

void TTypeInvoiceEntity::WriteQuery(QString& AUrl, const TFilterTypeInvoices& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeInvoicesFields& f = AFilter.Values();
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

void TTypeInvoiceEntity::WriteDeleteQuery(QString& AUrl, const TTypeInvoice& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("id"), AItem.Id());
  TBrokerHttpTask<>::AddClientSystemItem(AUrl, AItem.ClientSystemId(), QStringLiteral("client_system_id"));
}

int StartTypeInvoiceAdd(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity,
                        const QString& AFields)
{
  return StartEntityTask<TBrokerTaskTypeInvoiceAdd>(ABroker, AStatus, AEntity, "Empty data", false, AFields);
}

int StartTypeInvoiceDelete(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeInvoiceDelete>(ABroker, AStatus, AEntity, "Empty data", AEntity && AEntity->Id() < 0);
}

int StartTypeInvoicesRetrieve(TBroker* ABroker, const TTypeInvoicesStatusPtr& AStatus, const TFilterTypeInvoices* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeInvoicesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartTypeInvoiceUpdate(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity,
                           const QString& AFields)
{
  return StartEntityTask<TBrokerTaskTypeInvoiceUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                       AEntity && AEntity->Id() < 0, AFields);
}
