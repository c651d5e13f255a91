// Structures: SortByTitle of 1,000 structures (budget: under 5 ms). The list is filled once and
// refilled in the same random order before every sort, outside the measured time.
#include "models/Model.Structure.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace BenchStructure {

// 1,000 titles in a fixed random order: Cyrillic and Latin names, mixed letter case, repeats.
std::vector<QString> Titles()
{
  static const QString stems[] = {QStringLiteral("Отдел продаж"), QStringLiteral("sales"), QStringLiteral("Склад"),
                                  QStringLiteral("Support"),      QStringLiteral("бухгалтерия"), QStringLiteral("R&D")};
  std::vector<QString> titles;
  std::mt19937 random(18);
  for (int i = 0; i < 1000; ++i)
    titles.push_back(stems[random() % 6] + QStringLiteral(" %1").arg(random() % 400));
  return titles;
}

void SortThousandByTitle(benchmark::State& AState)
{
  const std::vector<QString> titles = Titles();
  TStructures source;
  TStructure item;
  for (int i = 0; i < int(titles.size()); ++i) {
    item.SetFields({.Id = i, .ClientSystemId = 1, .Title = titles[size_t(i)], .Visible = true});
    source.Add(&item);
  }
  TStructures list;
  bool isAsc = true;
  for (auto _ : AState) {
    AState.PauseTiming();
    list.Assign(&source);
    AState.ResumeTiming();
    list.SortByTitle(isAsc);
    isAsc = !isAsc;
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(SortThousandByTitle)->Unit(benchmark::kMillisecond);

}  // namespace BenchStructure

BENCHMARK_MAIN();
