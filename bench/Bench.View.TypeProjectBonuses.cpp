// The bonus table of a project type on the interface thread: a page of 100 bonuses taken from its
// status object into the grid and the paging bar, once into an empty grid (rows made) and once
// over a shown page (rows reused, values changed). Run headless (QT_QPA_PLATFORM=offscreen),
// pinned to one core.
#include "views/View.TypeProject.Bonuses.h"

#include "bench/Bench.View.Main.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace BenchViewTypeProjectBonuses {

// A page of 100 rows of one project type; AShift changes every value.
void FillPage(TTypeProjectBonuses& APage, double AShift)
{
  APage.Clear();
  for (int i = 0; i < 100; ++i) {
    TTypeProjectBonus item;
    item.SetId(5000 + i);
    item.SetTypeProjectId(12);
    item.SetStartAmount(i * 10000.0 + AShift);
    item.SetFinalAmount(i % 10 == 9 ? -1.0 : (i + 1) * 10000.0 - 0.5 + AShift);
    item.SetPercent(1.5 + i * 0.25);
    APage.Add(&item);
  }
  APage.SetCurrentPage(2);
  APage.SetTotalPages(4);
}

std::unique_ptr<TViewTypeProjectBonuses> OpenView()
{
  auto view = std::make_unique<TViewTypeProjectBonuses>(nullptr, nullptr);
  view->resize(900, 600);
  view->InitializeView();
  TTypeProject type;
  type.SetId(12);
  type.SetTitle(QStringLiteral("Внедрение CRM"));
  type.SetDefaultBonus(2.5);
  view->SetTypeProject(&type);
  view->show();
  QCoreApplication::processEvents();
  return view;
}

void Finish(TViewTypeProjectBonuses& AView, const TTypeProjectBonuses& APage)
{
  TTypeProjectBonusesStatus& status = *AView.StatusBonusesRetrieve();
  status.Entity()->Assign(&APage);
  status.SetRemoteState(TRemoteDataState::Success);
  status.SetState(TDataState::Success);
}

// A run that did not show the page measures nothing.
void CheckShown(benchmark::State& AState, const TViewTypeProjectBonuses& AView)
{
  const auto* grid = AView.findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
  if (!grid || grid->RowCount() != 101) AState.SkipWithError("the page of 100 rows is not shown");
}

void BM_ShowPageInAnEmptyGrid(benchmark::State& AState)
{
  TTypeProjectBonuses page;
  FillPage(page, 0);
  const auto view = OpenView();
  for (auto _ : AState) {
    AState.PauseTiming();
    view->ApplyDefaultValues();
    QCoreApplication::processEvents();
    Finish(*view, page);
    AState.ResumeTiming();
    view->BonusesRetrieveDone();
    QCoreApplication::processEvents();
  }
  CheckShown(AState, *view);
}
BENCHMARK(BM_ShowPageInAnEmptyGrid)->Unit(benchmark::kMillisecond);

void BM_RefillShownPage(benchmark::State& AState)
{
  TTypeProjectBonuses pages[2];
  FillPage(pages[0], 0);
  FillPage(pages[1], 0.25);
  const auto view = OpenView();
  Finish(*view, pages[0]);
  view->BonusesRetrieveDone();
  int next = 1;
  for (auto _ : AState) {
    AState.PauseTiming();
    Finish(*view, pages[next]);
    next = 1 - next;
    AState.ResumeTiming();
    view->BonusesRetrieveDone();
    QCoreApplication::processEvents();
  }
  CheckShown(AState, *view);
}
BENCHMARK(BM_RefillShownPage)->Unit(benchmark::kMillisecond);

}  // namespace BenchViewTypeProjectBonuses

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
