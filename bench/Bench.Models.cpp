// Reading a list answer into models against parsing it alone: a ~5 MB answer of 10,000 items,
// parsed with QJsonDocument, then read field by field through the JSON readers into a list.
#include "core/Core.Common.h"
#include "core/Core.Item.h"
#include "models/Model.BaseList.h"

#include <benchmark/benchmark.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <memory>
#include <vector>

namespace BenchModels {

constexpr int ItemCount = 10000;

// One answer of the service's list shape: {"success":true,"data":[...]} with paging and a
// nested structure per item; about 500 bytes per item.
const QByteArray& Answer()
{
  static const QByteArray answer = [] {
    QByteArray text = R"({"success":true,"current_page":1,"items_per_page":10000,"total_items":10000,"total_pages":1,"data":[)";
    const QByteArray description(260, 'x');
    for (int i = 0; i < ItemCount; ++i) {
      if (i > 0) text += ',';
      text += QStringLiteral(
                  R"({"id":%1,"client_system_id":3,"name":"Склад № %1","code":"WH-%1","is_active":%2,)"
                  R"("created_at":"2024-05-01T10:%3:00.000Z","updated_at":"2024-05-02T11:%3:30.000Z",)"
                  R"("amount":%4,"structure":{"id":%5,"name":"Отдел %5"},"description":"%6"})")
                  .arg(i)
                  .arg(i % 3 ? QStringLiteral("true") : QStringLiteral("false"))
                  .arg(i % 60, 2, 10, QLatin1Char('0'))
                  .arg(i * 1.25, 0, 'f', 2)
                  .arg(i % 40)
                  .arg(QString::fromLatin1(description))
                  .toUtf8();
    }
    text += "]}";
    return text;
  }();
  return answer;
}

// An entity as the business areas keep one: plain fields, guarded by the list that owns it.
struct TBenchItem
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Name;
  QString Code;
  bool IsActive = false;
  TDateTime Created;
  TDateTime Updated;
  double Amount = 0;
  qint64 StructureId = -1;
  QString StructureName;
  QString Description;
};

// A list in the manner of TSimpleItems: owns its items, appends under its lock.
class TBenchItems : public TBaseList
{
  ERP_CLASS(TBenchItems)
 public:
  void Clear() override
  {
    TDataLock lock(this);
    if (!lock) return;
    TBaseList::Clear();
    FItems.clear();
  }
  void Reserve(int ACount)
  {
    TDataLock lock(this);
    if (lock) FItems.reserve(static_cast<std::size_t>(ACount));
  }
  int Add(std::unique_ptr<TBenchItem> AItem)
  {
    TDataLock lock(this);
    if (!lock) return -1;
    FItems.push_back(std::move(AItem));
    return 0;
  }
  int Count() const
  {
    TDataLock lock(this);
    return lock ? static_cast<int>(FItems.size()) : 0;
  }

 private:
  std::vector<std::unique_ptr<TBenchItem>> FItems;
};

// How a list task reads an answer: parse, paging, then every item through the readers.
void ReadAnswer(const QByteArray& AText, TBenchItems& AList)
{
  const QJsonObject root = QJsonDocument::fromJson(AText).object();
  AList.Clear();
  AList.SetCurrentPage(SafeJsonInteger(root.value(QLatin1String("current_page")), 0));
  AList.SetItemsPerPage(SafeJsonInteger(root.value(QLatin1String("items_per_page")), 0));
  AList.SetTotalItems(SafeJsonInteger(root.value(QLatin1String("total_items")), 0));
  AList.SetTotalPages(SafeJsonInteger(root.value(QLatin1String("total_pages")), 0));
  const QJsonArray data = root.value(QLatin1String("data")).toArray();
  AList.Reserve(static_cast<int>(data.size()));
  for (const QJsonValue& value : data) {
    const QJsonObject object = value.toObject();
    auto item = std::make_unique<TBenchItem>();
    item->Id = SafeJsonInteger(object.value(QLatin1String("id")), qint64(-1));
    item->ClientSystemId = SafeJsonInteger(object.value(QLatin1String("client_system_id")), qint64(-1));
    item->Name = SafeJsonString(object.value(QLatin1String("name")));
    item->Code = SafeJsonString(object.value(QLatin1String("code")));
    item->IsActive = SafeJsonBoolean(object.value(QLatin1String("is_active")), false);
    item->Created = UtcToLocalDateTime(RetrieveDateTime(SafeJsonString(object.value(QLatin1String("created_at")))));
    item->Updated = UtcToLocalDateTime(RetrieveDateTime(SafeJsonString(object.value(QLatin1String("updated_at")))));
    item->Amount = SafeJsonNumber(object.value(QLatin1String("amount")), 0.0);
    const QJsonValue structure = object.value(QLatin1String("structure"));
    item->StructureId = RetrieveEntityId(structure, QStringLiteral("id"));
    item->StructureName = RetrieveEntityTitle(structure, QStringLiteral("name"));
    item->Description = SafeJsonString(object.value(QLatin1String("description")));
    AList.Add(std::move(item));
  }
}

void ParseOnly(benchmark::State& AState)
{
  const QByteArray& text = Answer();
  for (auto _ : AState) {
    QJsonDocument document = QJsonDocument::fromJson(text);
    benchmark::DoNotOptimize(document);
  }
  AState.SetBytesProcessed(AState.iterations() * text.size());
}

void ParseIntoModels(benchmark::State& AState)
{
  const QByteArray& text = Answer();
  TBenchItems list;
  for (auto _ : AState) {
    ReadAnswer(text, list);
    benchmark::DoNotOptimize(list.Count());
  }
  if (list.Count() != ItemCount) AState.SkipWithError("not every item was read");
  AState.SetBytesProcessed(AState.iterations() * text.size());
}

// The simple-item list filled item by item (id and name of each entry).
void ParseIntoSimpleItems(benchmark::State& AState)
{
  const QByteArray& text = Answer();
  TSimpleItems items;
  for (auto _ : AState) {
    const QJsonArray data = QJsonDocument::fromJson(text).object().value(QLatin1String("data")).toArray();
    items.Clear();
    items.SetCapacity(static_cast<int>(data.size()));
    for (const QJsonValue& value : data) {
      const QJsonObject object = value.toObject();
      items.Add(SafeJsonInteger(object.value(QLatin1String("id")), qint64(-1)),
                SafeJsonString(object.value(QLatin1String("name"))));
    }
    benchmark::DoNotOptimize(items.Count());
  }
  if (items.Count() != ItemCount) AState.SkipWithError("not every item was read");
  AState.SetBytesProcessed(AState.iterations() * text.size());
}

// Copying a full simple-item list (Assign): the cost of the list pattern itself.
void AssignSimpleItems(benchmark::State& AState)
{
  TSimpleItems source;
  source.SetCapacity(ItemCount);
  for (int i = 0; i < ItemCount; ++i) source.Add(i, QStringLiteral("Склад № %1").arg(i));
  TSimpleItems target;
  for (auto _ : AState) {
    target.Assign(&source);
    benchmark::DoNotOptimize(target.Count());
  }
}

// The two date readers each entity pays per UTC date-time, one call each per iteration.
void RetrieveDateTimeText(benchmark::State& AState)
{
  const QString text = QStringLiteral("2024-05-01T10:33:00.000Z");
  for (auto _ : AState) benchmark::DoNotOptimize(RetrieveDateTime(text));
}

void UtcToLocal(benchmark::State& AState)
{
  const TDateTime value = TDateTime::EncodeDate(2024, 5, 1) + 0.44;
  for (auto _ : AState) benchmark::DoNotOptimize(UtcToLocalDateTime(value));
}

BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseIntoModels)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseIntoSimpleItems)->Unit(benchmark::kMillisecond);
BENCHMARK(AssignSimpleItems)->Unit(benchmark::kMillisecond);
BENCHMARK(RetrieveDateTimeText);
BENCHMARK(UtcToLocal);

}  // namespace BenchModels

BENCHMARK_MAIN();
