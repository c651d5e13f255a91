// TTypeMotivation.Assign under 20 µs: a motivation type with all 98 settings written and the
// sub-lists of a large tenant (40 structures, 15 companies) copied into an item that already
// holds other entries, as a settings screen does on every save and every list refresh.
#include "models/Model.TypeMotivation.h"

#include <benchmark/benchmark.h>

namespace BenchTypeMotivation {

void Fill(TTypeMotivation& AItem, int AStructures, int ACompanies, const QString& APrefix)
{
  TTypeMotivationFields fields;
  fields.Id = 7;
  fields.ClientSystemId = 1;
  fields.ExtendedId = 70;
  fields.Title = APrefix + QStringLiteral(" — руководители проектов");
  fields.TM1IsFixedPercent = true;
  fields.TM1Percent = 5;
  fields.TM13Percent = 1.5;
  fields.TM8_50Percents = 60;
  fields.TM9_3Months = 80;
  fields.TM10_24Months = 40;
  AItem.SetFields(fields);
  for (int i = 0; i < AStructures; ++i) AItem.Structures()->Add(100 + i, APrefix + QStringLiteral(" филиал № %1").arg(i));
  for (int i = 0; i < ACompanies; ++i) AItem.Companies()->Add(500 + i, APrefix + QStringLiteral(" ООО «Компания %1»").arg(i));
}

void Assign(benchmark::State& AState)
{
  TTypeMotivation source;
  Fill(source, 40, 15, QStringLiteral("Схема"));
  TTypeMotivation target;
  Fill(target, 10, 5, QStringLiteral("Прежняя"));
  for (auto _ : AState) {
    const int code = target.Assign(&source);
    benchmark::DoNotOptimize(code);
  }
  if (target.Structures()->Count() != 40 || target.Companies()->Count() != 15)
    AState.SkipWithError("the copy is not whole");
}

}  // namespace BenchTypeMotivation

BENCHMARK(BenchTypeMotivation::Assign)->Name("TTypeMotivation.Assign")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
