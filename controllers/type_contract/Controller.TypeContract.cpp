#include "controllers/type_contract/Controller.TypeContract.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

QByteArray MakeTypeContractRequestBody(const TTypeContract& ATypeContract)
{
  return WriteEntityBody("MakeTypeContractRequestBody", "type_contract", [&] {
    const TTypeContractFields& fields = ATypeContract.Snapshot();
    QJsonObject entry;
    if (fields.Id >= 0) entry.insert(QStringLiteral("id"), fields.Id);
    entry.insert(QStringLiteral("client_system_id"),
                 fields.ClientSystemId >= 0 ? QJsonValue(fields.ClientSystemId) : QJsonValue(QJsonValue::Null));
    entry.insert(QStringLiteral("name"), fields.Title);
    entry.insert(QStringLiteral("is_default"), fields.IsDefault);
    entry.insert(QStringLiteral("visible"), fields.Visible);
    return entry;
  });
}

bool ParseTypeContract(const QJsonValue& AValue, TTypeContract* ATypeContract)
{
  if (!ATypeContract || !AValue.isObject()) return false;
  const QJsonObject object = AValue.toObject();
  TTypeContractFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.IsDefault = SafeJsonBoolean(object.value(QStringLiteral("is_default")), false);
  fields.Visible = SafeJsonBoolean(object.value(QStringLiteral("visible")), false);
  ATypeContract->SetFields(std::move(fields));
  return true;
}

QString TTypeContractsRetrieveArgs::Query() const
{
  QString url = QStringLiteral("/type_contracts");
  // Page and count always go, whatever the filter's IsPages says.
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), Filter.ClientSystemId());
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Filter.Page()));
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Filter.Count()));
  if (Filter.Visible()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  const QString title = TrimText(Filter.Title());
  if (!title.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (Filter.IsSortByTitle()) TBrokerHttpTask<>::AddSortItems(url, QStringLiteral("name"), Filter.IsSortAsc());
  return url;
}

TTypeContracts* BrokerTypeContracts(const TBroker* ABroker)
{
  return BrokerDictionaryList<TTypeContractDictionary>(ABroker);
}

TStatusTypeContractAdd* BrokerStatusTypeContractAdd(const TBroker* ABroker)
{
  return BrokerMember<TStatusTypeContractAdd>(ABroker, TBrokerLegacyMember::StatusTypeContractAdd);
}

void StartTypeContractAdd(TBroker* ABroker, const TTypeContract* ATypeContract)
{
  StartDictionary<TBrokerTaskTypeContractAdd>(ABroker, ATypeContract);
}

void StartTypeContractCheck(TBroker* ABroker, qint64 ATypeContractId)
{
  StartDictionary<TBrokerTaskTypeContractCheck>(ABroker, ATypeContractId);
}

void StartTypeContractDelete(TBroker* ABroker, qint64 ATypeContractId)
{
  StartDictionary<TBrokerTaskTypeContractDelete>(ABroker, ATypeContractId);
}

void StartTypeContractUpdate(TBroker* ABroker, const TTypeContract* ATypeContract)
{
  StartDictionary<TBrokerTaskTypeContractUpdate>(ABroker, ATypeContract);
}

void StartTypeContractsRetrieve(TBroker* ABroker, const TFilterTypeContracts* AFilter)
{
  StartDictionary<TBrokerTaskTypeContractsRetrieve>(ABroker, AFilter);
}
