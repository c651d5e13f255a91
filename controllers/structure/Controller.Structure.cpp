#include "controllers/structure/Controller.Structure.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>

namespace ControllerStructure {

// &filter_name, &filter_visible and the sort, as both retrieves append them.
void AddFilterItems(QString& AUrl, const TFilterStructuresFields& AValues)
{
  using Q = TBrokerHttpTask<>;
  if (const QString title = TrimText(AValues.Title); !title.isEmpty())
    Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (AValues.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (AValues.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), AValues.IsSortAsc);
}

}  // namespace ControllerStructure

QJsonObject StructureToJson(const TStructure* AStructure)
{
  QJsonObject result;
  if (!AStructure) return result;
  const TTitleFields f = AStructure->Snapshot();
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("client_system_id"), f.ClientSystemId >= 0 ? QJsonValue(f.ClientSystemId) : QJsonValue());
  result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue() : QJsonValue(f.Title));
  result.insert(QStringLiteral("visible"), f.Visible);
  return result;
}

QByteArray MakeStructureBody(const TStructure* AStructure)
{
  return WriteEntityBody("MakeStructureBody", "structure", [&] { return StructureToJson(AStructure); });
}

bool ParseStructure(const QJsonValue& AValue, TStructure* AStructure)
{
  if (!AStructure) return false;
  const bool isAbsent = AValue.isUndefined() || AValue.isNull();
  if (!isAbsent && !AValue.isObject()) return false;
  AStructure->Clear();
  if (isAbsent) return true;
  const QJsonObject o = AValue.toObject();
  TTitleFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), qint64(-1));
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.Visible = IsTrueText(SafeJsonString(o.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  AStructure->SetFields(std::move(f));
  return true;
}

bool ParseStructures(const QJsonValue& AValue, TStructures* AStructures)
{
  if (!AStructures) return false;
  AStructures->Clear();
  const QJsonArray items = AValue.toArray();
  AStructures->SetCapacity(int(items.size()));
  for (const QJsonValue& value : items) {
    if (value.isNull()) continue;
    // A fresh item for every element: one that is no object stays an item with Id -1.
    auto item = std::make_unique<TStructure>();
    ParseStructure(value, item.get());
    AStructures->Take(std::move(item));
  }
  return true;
}

void TStructureEntity::WriteQuery(QString& AUrl, const TFilterStructures& AFilter)
{
  TBrokerHttpTask<>::AddClientSystemItem(AUrl, AFilter.ClientSystemId());
  TBrokerHttpTask<>::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  ControllerStructure::AddFilterItems(AUrl, AFilter.Values());
}

int StartStructuresRetrieve(TBroker* ABroker, const TStructuresStatusPtr& AStatus, const TFilterStructures* AFilter)
{
  return StartEntityTask<TBrokerTaskStructuresRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

TStructuresRetrieveOldV2Args::TStructuresRetrieveOldV2Args(const TFilterStructures* AFilter)
{
  if (!AFilter) return;
  Values = AFilter->Values();
  Page = AFilter->Page();
  Count = AFilter->Count();
}

QString TStructuresRetrieveOldV2Args::Query() const
{
  using Q = TBrokerHttpTask<>;
  QString url = QStringLiteral("/structures");
  Q::AddIdItem(url, QStringLiteral("filter_client_system"), Values.ClientSystemId);
  Q::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
  Q::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  ControllerStructure::AddFilterItems(url, Values);
  return url;
}

int StartStructuresRetrieveOldV2(TBroker* ABroker, const TStatusStructuresOldV2Ptr& AStatus,
                                 const TFilterStructures* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  return StartDictionaryFor<TBrokerTaskStructuresRetrieveOldV2>(ABroker, AStatus, {}, AFilter);
}

int StartStructureAddOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, const TStructure* AStructure)
{
  BrokerCheckStart(ABroker, AStatus.get(), AStructure, "Empty data");
  return StartDictionaryFor<TBrokerTaskStructureAddOldV2>(ABroker, AStatus, {}, AStructure);
}

int StartStructureUpdateOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, const TStructure* AStructure)
{
  BrokerCheckStart(ABroker, AStatus.get(), AStructure, "Empty data");
  return StartDictionaryFor<TBrokerTaskStructureUpdateOldV2>(ABroker, AStatus, {.IsRefused = AStructure->Id() < 0},
                                                            AStructure);
}

int StartStructureDeleteOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, qint64 AId)
{
  BrokerCheckStart(ABroker, AStatus.get());
  if (AId < 0) throw Exception(QStringLiteral("Empty id"));
  return StartDictionaryFor<TBrokerTaskStructureDeleteOldV2>(ABroker, AStatus, {}, AId);
}
