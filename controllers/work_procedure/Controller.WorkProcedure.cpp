#include "controllers/work_procedure/Controller.WorkProcedure.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

QByteArray MakeWorkProcedureBody(const TWorkProcedure& AWorkProcedure)
{
  return WriteEntityBody("MakeWorkProcedureBody", "work_procedure", [&] {
    const TWorkProcedureFields& fields = AWorkProcedure.Snapshot();
    QJsonObject entry;
    if (fields.Id >= 0) entry.insert(QStringLiteral("id"), fields.Id);
    entry.insert(QStringLiteral("client_system_id"),
                 fields.ClientSystemId >= 0 ? QJsonValue(fields.ClientSystemId) : QJsonValue(QJsonValue::Null));
    entry.insert(QStringLiteral("name"), fields.Title);
    entry.insert(QStringLiteral("description"), StringToBase64(fields.Document));
    entry.insert(QStringLiteral("visible"), fields.Visible);
    return entry;
  });
}

bool ParseWorkProcedure(const QJsonValue& AValue, TWorkProcedure* AWorkProcedure)
{
  if (!AWorkProcedure || !AValue.isObject()) return false;
  const QJsonObject object = AValue.toObject();
  TWorkProcedureFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.Document = Base64ToString(SafeJsonString(object.value(QStringLiteral("description"))));
  fields.Visible = IsTrueText(SafeJsonString(object.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  AWorkProcedure->SetFields(std::move(fields));
  return true;
}

QString TWorkProceduresRetrieveArgs::Query() const
{
  QString url = QStringLiteral("/work_procedures");
  // The tenant goes as "client_system_id=" (empty below 0); page and count always go.
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("client_system_id"), Filter.ClientSystemId());
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Filter.Page()));
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Filter.Count()));
  if (Filter.Visible()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  const QString title = TrimText(Filter.Title());
  if (!title.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), title);
  if (Filter.IsSortByTitle()) TBrokerHttpTask<>::AddSortItems(url, QStringLiteral("name"), Filter.IsSortAsc());
  return url;
}

TWorkProcedures* BrokerWorkProcedures(const TBroker* ABroker)
{
  return BrokerDictionaryList<TWorkProcedureDictionary>(ABroker);
}

TStatusWorkProcedureAdd* BrokerStatusWorkProcedureAdd(const TBroker* ABroker)
{
  return BrokerMember<TStatusWorkProcedureAdd>(ABroker, TBrokerLegacyMember::StatusWorkProcedureAdd);
}

TStatusWorkProcedureUpdate* BrokerStatusWorkProcedureUpdate(const TBroker* ABroker)
{
  return BrokerMember<TStatusWorkProcedureUpdate>(ABroker, TBrokerLegacyMember::StatusWorkProcedureUpdate);
}

void StartWorkProcedureAdd(TBroker* ABroker, const TWorkProcedure* AWorkProcedure)
{
  StartDictionary<TBrokerTaskWorkProcedureAdd>(ABroker, AWorkProcedure);
}

void StartWorkProcedureDelete(TBroker* ABroker, qint64 AWorkProcedureId)
{
  StartDictionary<TBrokerTaskWorkProcedureDelete>(ABroker, AWorkProcedureId);
}

void StartWorkProcedureUpdate(TBroker* ABroker, const TWorkProcedure* AWorkProcedure)
{
  StartDictionary<TBrokerTaskWorkProcedureUpdate>(ABroker, AWorkProcedure);
}

void StartWorkProceduresRetrieve(TBroker* ABroker, const TFilterWorkProcedures* AFilter)
{
  StartDictionary<TBrokerTaskWorkProceduresRetrieve>(ABroker, AFilter);
}
