// The motivation type card on the interface thread: a column of the kinds table resized by the
// user, which re-measures the wrapped header captions and the table's height, and a resize of the
// whole card (panel width, the ban's text, the leader bonus cards laid out again). Run headless
// (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.TypeMotivation.h"

#include "bench/Bench.View.Main.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "models/Model.Role.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace BenchViewTypeMotivation {

std::unique_ptr<TViewTypeMotivation> OpenView()
{
  auto view = std::make_unique<TViewTypeMotivation>(nullptr, nullptr);
  view->resize(1100, 800);
  view->InitializeView();
  TTypeMotivation type;
  type.SetId(12);
  type.SetTitle(QStringLiteral("Менеджеры по продажам"));
  type.SetTM6IsFixedPercent(true);
  for (int i = 0; i < 12; ++i) type.Structures()->Add(100 + i, QStringLiteral("Отдел продаж №%1").arg(i));
  for (int i = 0; i < 8; ++i) type.Companies()->Add(200 + i, QStringLiteral("ООО «Компания %1»").arg(i));
  view->SetTypeMotivation(&type);
  view->show();
  QCoreApplication::processEvents();
  return view;
}

void BM_HeaderRemeasureOnColumnResize(benchmark::State& AState)
{
  auto view = OpenView();
  auto* grid = view->findChild<TTMSFMXGrid*>(QStringLiteral("GridData1"));
  if (!grid) {
    AState.SkipWithError("no kinds table");
    return;
  }
  int width = 130;
  for (auto _ : AState) {
    width = width == 130 ? 90 : 130;
    // The user's resize: the header's signal re-measures the captions and the height.
    grid->SetColumnWidths(4, width);
    benchmark::DoNotOptimize(grid->height());
  }
}
BENCHMARK(BM_HeaderRemeasureOnColumnResize)->Unit(benchmark::kMicrosecond);

void BM_CardResize(benchmark::State& AState)
{
  auto view = OpenView();
  int width = 1100;
  for (auto _ : AState) {
    width = width == 1100 ? 700 : 1100;
    view->resize(width, 800);
    view->ResizeView();
    benchmark::DoNotOptimize(view->LeaderBonusCards().size());
  }
}
BENCHMARK(BM_CardResize)->Unit(benchmark::kMicrosecond);

}  // namespace BenchViewTypeMotivation

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
