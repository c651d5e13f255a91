#include "controllers/type_taxation/Controller.TypeTaxation.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <cmath>

namespace ControllerTypeTaxation {

// A date alone is a calendar date; only a value with a time comes in UTC.
TDateTime ReadStamp(const QJsonValue& AValue)
{
  const QString text = SafeJsonString(AValue).trimmed();
  const TDateTime value = RetrieveDateTime(text);
  return text.size() > 10 ? UtcToLocalDateTime(value) : value;
}

}  // namespace ControllerTypeTaxation

QJsonObject TypeTaxationToJson(const TTypeTaxation* AItem, const QString& AFields)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeTaxationFields f = AItem->Snapshot();
  if (IsEntityFieldAllowed(AFields, "#client_system_id#") && f.ClientSystemId >= 0)
    result.insert(QStringLiteral("client_system_id"), f.ClientSystemId);
  if (IsEntityFieldAllowed(AFields, "#title#"))
    result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue() : QJsonValue(f.Title));
  if (IsEntityFieldAllowed(AFields, "#vat#")) {
    // JSON has no NaN: such a rate would reach the service as null.
    if (!std::isfinite(f.VAT)) throw EConvertError(QStringLiteral("The value of vat is not a number."));
    result.insert(QStringLiteral("vat"), f.VAT);
  }
  if (IsEntityFieldAllowed(AFields, "#visible#")) result.insert(QStringLiteral("visible"), f.Visible);
  return result;
}

QByteArray MakeTypeTaxationBody(const TTypeTaxation* AItem, const QString& AFields)
{
  return WriteEntityBody("MakeTypeTaxationBody", "type_taxation", [&] { return TypeTaxationToJson(AItem, AFields); });
}

bool ParseTypeTaxation(const QJsonValue& AValue, TTypeTaxation* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  const QJsonObject o = AValue.toObject();
  TTypeTaxationFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Created = ControllerTypeTaxation::ReadStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ControllerTypeTaxation::ReadStamp(o.value(QStringLiteral("updated_at")));
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), qint64(-1));
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.VAT = SafeJsonNumber(o.value(QStringLiteral("vat")), 0.0);
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseTypeTaxations(const QJsonValue& AValue, TTypeTaxations* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeTaxation, TEntityListFault::StopAndFail);
}

void TTypeTaxationEntity::WriteQuery(QString& AUrl, const TFilterTypeTaxations& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeTaxationsFields& f = AFilter.Values();
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = f.Title.trimmed(); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (const QString vat = f.VAT.trimmed(); !vat.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_vat"), vat);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  Q::AddSortItems(AUrl, f.IsSortByTitle ? QStringLiteral("name") : f.IsSortByVAT ? QStringLiteral("vat") : QString(),
                  f.IsSortAsc);
}

void TTypeTaxationEntity::WriteDeleteQuery(QString& AUrl, const TTypeTaxation& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("id"), AItem.Id());
  TBrokerHttpTask<>::AddClientSystemItem(AUrl, AItem.ClientSystemId(), QStringLiteral("client_system_id"));
}

int StartTypeTaxationAdd(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* ATypeTaxation,
                         const QString& AFields)
{
  return StartEntityTask<TBrokerTaskTypeTaxationAdd>(ABroker, AStatus, ATypeTaxation, "Empty data", false, AFields);
}

int StartTypeTaxationUpdate(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* ATypeTaxation,
                            const QString& AFields)
{
  return StartEntityTask<TBrokerTaskTypeTaxationUpdate>(ABroker, AStatus, ATypeTaxation, "Empty data",
                                                        ATypeTaxation && ATypeTaxation->Id() < 0, AFields);
}

int StartTypeTaxationDelete(TBroker* ABroker, const TTypeTaxationStatusPtr& AStatus, const TTypeTaxation* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeTaxationDelete>(ABroker, AStatus, AEntity, "Empty data", AEntity && AEntity->Id() < 0);
}

int StartTypeTaxationsRetrieve(TBroker* ABroker, const TTypeTaxationsStatusPtr& AStatus, const TFilterTypeTaxations* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeTaxationsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

QString TTypeTaxationsRetrieveArgs::Query() const
{
  using Q = TBrokerHttpTask<>;
  QString url = QStringLiteral("/type_taxations");
  Q::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
  Q::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
  Q::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  if (!TitleFilter.isEmpty()) Q::AddQueryItem(url, QStringLiteral("filter_name"), TitleFilter);
  if (!VATFilter.isEmpty()) Q::AddQueryItem(url, QStringLiteral("filter_vat"), QString(VATFilter).replace(u',', u'.'));
  if (VisibleFilter) Q::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (IsSortById || IsSortByTitle || IsSortByVAT)
    Q::AddSortItems(url, IsSortById ? QStringLiteral("id") : IsSortByTitle ? QStringLiteral("name") : QStringLiteral("vat"),
                    IsSortAsc);
  return url;
}

TTypeTaxations* BrokerTypeTaxations(const TBroker* ABroker)
{
  return BrokerMember<TTypeTaxations>(ABroker, TBrokerLegacyMember::TypeTaxations);
}

void StartTypeTaxationsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                const QString& ATitleFilter, const QString& AVATFilter, bool AVisibleFilter,
                                bool AIsSortById, bool AIsSortByTitle, bool AIsSortByVAT, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskTypeTaxationsRetrieve_OLD>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, AVATFilter,
                                                        AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortByVAT,
                                                        AIsSortAsc);
}
