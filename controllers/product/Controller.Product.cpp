#include "controllers/product/Controller.Product.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

bool ParseProduct(const QJsonValue& AValue, TProduct* AProduct)
{
  if (!AProduct) return false;
  AProduct->Clear();
  const QJsonObject o = AValue.toObject();
  TProductFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = TrimText(SafeJsonString(o.value(QStringLiteral("name")), f.Title));
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), f.Visible);
  AProduct->SetFields(std::move(f));
  return true;
}

bool ParseProducts(const QJsonValue& AValue, TProducts* AList)
{
  return ReadEntityList(AValue, AList, &ParseProduct, TEntityListFault::ClearAndFail);
}

void TProductDictionary::WriteItem(QString& AUrl, const TProduct& AItem)
{
  const TProductFields f = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("product[client_system_id]"), QString::number(f.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("product[name]"), f.Title);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("product[visible]"), f.Visible);
}

QString TProductsRetrieveArgs::Query() const
{
  using Q = TBrokerHttpTask<>;
  QString url = QStringLiteral("/products");
  Q::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
  Q::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
  Q::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  if (!TitleFilter.isEmpty()) Q::AddQueryItem(url, QStringLiteral("filter_name"), TitleFilter);
  if (VisibleFilter) Q::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (IsSortById || IsSortByTitle) Q::AddSortItems(url, IsSortById ? QStringLiteral("id") : QStringLiteral("name"), IsSortAsc);
  return url;
}

TProducts* BrokerProducts(const TBroker* ABroker)
{
  return BrokerMember<TProducts>(ABroker, TBrokerLegacyMember::Products);
}

void StartProductAdd(TBroker* ABroker, const TProduct* AProduct)
{
  StartDictionary<TBrokerTaskProductAdd_OLD>(ABroker, AProduct);
}

void StartProductCheck(TBroker* ABroker, qint64 AProductId)
{
  StartDictionary<TBrokerTaskProductCheck_OLD>(ABroker, AProductId);
}

void StartProductDelete(TBroker* ABroker, qint64 AProductId)
{
  StartDictionary<TBrokerTaskProductDelete_OLD>(ABroker, AProductId);
}

void StartProductUpdate(TBroker* ABroker, const TProduct* AProduct)
{
  StartDictionary<TBrokerTaskProductUpdate_OLD>(ABroker, AProduct);
}

void StartProductsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                           bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskProductsRetrieve_OLD>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, AVisibleFilter,
                                                   AIsSortById, AIsSortByTitle, AIsSortAsc);
}

int StartProductAdd(TBroker* ABroker, const TProductStatusPtr& AStatus, const TProduct* AProduct)
{
  return StartDictionaryFor<TBrokerTaskProductAdd_OLD>(ABroker, AStatus, {.IsRefused = !AProduct}, AProduct);
}

int StartProductCheck(TBroker* ABroker, const TProductCheckStatusPtr& AStatus, qint64 AProductId)
{
  return StartDictionaryFor<TBrokerTaskProductCheck_OLD>(ABroker, AStatus, {.IsRefused = AProductId < 0}, AProductId);
}

int StartProductDelete(TBroker* ABroker, const TProductStatusPtr& AStatus, qint64 AProductId)
{
  return StartDictionaryFor<TBrokerTaskProductDelete_OLD>(ABroker, AStatus, {.IsRefused = AProductId < 0}, AProductId);
}

int StartProductUpdate(TBroker* ABroker, const TProductStatusPtr& AStatus, const TProduct* AProduct)
{
  return StartDictionaryFor<TBrokerTaskProductUpdate_OLD>(ABroker, AStatus, {.IsRefused = !AProduct || AProduct->Id() < 0}, AProduct);
}

int StartProductsRetrieve(TBroker* ABroker, const TProductsStatusPtr& AStatus, const TProductsRetrieveArgs& AArgs)
{
  return StartDictionaryFor<TBrokerTaskProductsRetrieve_OLD>(ABroker, AStatus, {}, AArgs.ClientSystemId, AArgs.Page, AArgs.Count,
                                                             AArgs.TitleFilter, AArgs.VisibleFilter, AArgs.IsSortById,
                                                             AArgs.IsSortByTitle, AArgs.IsSortAsc);
}

void TProductEntity::WriteQuery(QString& AUrl, const TFilterProducts& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterProductsFields& f = AFilter.Values();
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = f.Title.trimmed(); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  Q::AddSortItems(AUrl, f.IsSortByTitle ? QStringLiteral("name") : QStringLiteral("id"), f.IsSortAsc);
}

int StartProductsRetrieve(TBroker* ABroker, const TProductsStatusPtr& AStatus, const TFilterProducts* AFilter)
{
  return StartEntityTask<TBrokerTaskProductsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
