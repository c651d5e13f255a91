// The dictionaries on the entity engine: merging page after page into the broker's list (the
// older retrieve), and reading one page of 1,000 industries into a list against parsing the same
// text alone, with QJsonDocument and with simdjson for scale.
#include "controllers/industry/Controller.Industry.h"
#include "models/Model.Industry.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <memory>
#include <string>

namespace BenchDictionary {

// {"success":true,"data":[...]} with 1,000 industries.
const QByteArray& PageAnswer()
{
  static const QByteArray answer = [] {
    QByteArray text = R"({"success":true,"data":[)";
    for (int i = 0; i < 1000; ++i) {
      if (i > 0) text += ',';
      text += QStringLiteral(R"({"id":%1,"client_system_id":3,"name":"Отрасль № %1","visible":%2})")
                  .arg(i + 1)
                  .arg(i % 3 ? QStringLiteral("true") : QStringLiteral("false"))
                  .toUtf8();
    }
    text += "]}";
    return text;
  }();
  return answer;
}

// 100 pages of 100 industries merged by id into one list, as the older retrieve does.
void MergeHundredPages(benchmark::State& AState)
{
  std::vector<std::unique_ptr<TIndustries>> pages;
  for (int p = 0; p < 100; ++p) {
    auto page = std::make_unique<TIndustries>();
    TIndustry item;
    for (int i = 0; i < 100; ++i) {
      item.SetFields({.Id = p * 100 + i, .ClientSystemId = 3, .Title = QStringLiteral("Отрасль"), .Visible = true});
      page->Add(&item);
    }
    pages.push_back(std::move(page));
  }
  for (auto _ : AState) {
    TIndustries list;
    for (const auto& page : pages) list.MergeById(*page);
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(MergeHundredPages)->Unit(benchmark::kMillisecond);

// The plain parse of the page's text.
void ParsePageQJsonDocument(benchmark::State& AState)
{
  const QByteArray& text = PageAnswer();
  for (auto _ : AState) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    benchmark::DoNotOptimize(document.object().size());
  }
}
BENCHMARK(ParsePageQJsonDocument)->Unit(benchmark::kMicrosecond);

// The page's text parsed and read through the declared reader into an owned list.
void ReadPageIntoList(benchmark::State& AState)
{
  const QByteArray& text = PageAnswer();
  for (auto _ : AState) {
    const QJsonArray data = QJsonDocument::fromJson(text).object().value(QStringLiteral("data")).toArray();
    TIndustries list;
    for (const QJsonValue& value : data) {
      auto item = std::make_unique<TIndustry>();
      ParseIndustry(value, item.get());
      list.Take(std::move(item));
    }
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(ReadPageIntoList)->Unit(benchmark::kMicrosecond);

// The same text walked with simdjson's on-demand parser, every field touched.
void ParsePageSimdjson(benchmark::State& AState)
{
  const QByteArray& text = PageAnswer();
  const simdjson::padded_string padded(text.constData(), size_t(text.size()));
  simdjson::ondemand::parser parser;
  for (auto _ : AState) {
    simdjson::ondemand::document document = parser.iterate(padded);
    qint64 sum = 0;
    for (simdjson::ondemand::object item : document["data"].get_array()) {
      sum += int64_t(item["id"]);
      sum += int64_t(item["client_system_id"]);
      std::string_view name = item["name"];
      sum += qint64(name.size());
      sum += bool(item["visible"]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(ParsePageSimdjson)->Unit(benchmark::kMicrosecond);

}  // namespace BenchDictionary

BENCHMARK_MAIN();
