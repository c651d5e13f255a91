// The calculator function picker on the interface thread: filtering the table of 105 functions by
// a search text (target: under 1 ms), and the same with the list's rows rebuilt for the result.
// Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.Functions.Find.h"

#include "bench/Bench.View.Main.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewFunctionsFind {

std::unique_ptr<TViewFunctionsFind> OpenView()
{
  auto view = std::make_unique<TViewFunctionsFind>(nullptr, nullptr);
  view->resize(460, 570);
  view->InitializeView();
  view->ApplyScreenOptions();
  view->show();
  QCoreApplication::processEvents();
  return view;
}

// The search texts of one round: a name's start, a description word, nothing found, everything.
const char* const Searches[] = {"sq", "параметр", "zzz", ""};

void BM_FilterFunctions(benchmark::State& AState)
{
  const auto view = OpenView();
  std::size_t found = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    view->EditGridHeaderFilter->setText(QString::fromUtf8(Searches[AState.iterations() % 4]));
    AState.ResumeTiming();
    view->ApplyListRetrieve();
    found += view->Functions().size();
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FilterFunctions)->Unit(benchmark::kMicrosecond);

void BM_FilterAndShowFunctions(benchmark::State& AState)
{
  const auto view = OpenView();
  for (auto _ : AState) {
    AState.PauseTiming();
    view->EditGridHeaderFilter->setText(QString::fromUtf8(Searches[AState.iterations() % 4]));
    AState.ResumeTiming();
    view->StartListRetrieve(1, -1);
    view->CheckListRetrieve();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_FilterAndShowFunctions)->Unit(benchmark::kMillisecond);

}  // namespace BenchViewFunctionsFind

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
