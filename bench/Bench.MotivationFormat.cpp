// A 100-element motivation page with setups read under 10 ms: the answer text of one list page
// (every element with its settings nested, eleven kinds, three tables, a few structures and
// companies) parsed and read into a list, as the list task does for each page.
#include "controllers/type_motivation/Controller.TypeMotivation.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <benchmark/benchmark.h>

namespace BenchMotivationFormat {

QByteArray PageText(int ACount)
{
  QJsonArray data;
  for (int i = 0; i < ACount; ++i) {
    TTypeMotivationFields f;
    int n = 0;
    for (const TTypeMotivationField& field : TypeMotivationFieldTable()) {
      ++n;
      if (const auto* number = std::get_if<double TTypeMotivationFields::*>(&field.Member)) f.*(*number) = n + i * 0.5;
      if (const auto* flag = std::get_if<bool TTypeMotivationFields::*>(&field.Member)) f.*(*flag) = (n + i) % 2 == 0;
    }
    f.Id = 1000 + i;
    f.ClientSystemId = 1;
    f.Title = QStringLiteral("Схема мотивации № %1").arg(i);
    TTypeMotivation item;
    item.SetFields(f);
    for (int s = 0; s < 4; ++s) item.Structures()->Add(10 + s, QStringLiteral("Филиал %1").arg(s));
    for (int c = 0; c < 2; ++c) item.Companies()->Add(20 + c, QStringLiteral("ООО «Компания %1»").arg(c));
    QJsonObject element = TypeMotivationToJson(&item, true);
    QJsonObject setup = element.value(QStringLiteral("setup_motivation")).toObject();
    setup.insert(QStringLiteral("id"), 5000 + i);
    element.insert(QStringLiteral("setup_motivation"), setup);
    data.append(element);
  }
  return QJsonDocument(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("data"), data}}).toJson(QJsonDocument::Compact);
}

void ReadPage(benchmark::State& AState)
{
  const QByteArray text = PageText(100);
  TTypeMotivations list;
  for (auto _ : AState) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const bool isRead = ParseTypeMotivations(document.object().value(QStringLiteral("data")), &list);
    benchmark::DoNotOptimize(isRead);
  }
  if (list.Count() != 100 || list.GetItem(99)->ExtendedId() != 5099 || list.GetItem(0)->Structures()->Count() != 4)
    AState.SkipWithError("the page was not read whole");
  AState.counters["bytes"] = double(text.size());
}

}  // namespace BenchMotivationFormat

BENCHMARK(BenchMotivationFormat::ReadPage)->Name("MotivationPage.Read100WithSetups")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
