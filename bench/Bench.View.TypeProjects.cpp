// The project types screen on the interface thread: a page of 100 project types taken from the
// list retrieve's status object on a tick into an empty grid and painted (target: under 30 ms),
// and the same page refilled over rows already there. Run headless (QT_QPA_PLATFORM=offscreen).
#include "views/View.TypeProjects.h"

#include "bench/Bench.View.Main.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace BenchViewTypeProjects {

void FillPage(TTypeProjects& APage, const QString& APrefix)
{
  APage.Clear();
  for (int i = 0; i < 100; ++i) {
    TTypeProject item;
    item.SetId(1000 + i);
    item.SetClientSystemId(1);
    item.SetTitle(APrefix + QString::number(i));
    item.SetIsDefault(i == 0);
    item.SetVisible(i % 3 != 0);
    item.SetAuthor(QStringLiteral("Иванов Иван Петрович"));
    item.SetCreated(TDateTime(46000.0 + i));
    item.SetUpdated(TDateTime(46100.0 + i));
    if (i % 2 == 0) item.SetInquirerTemplateId(i);
    if (i % 4 == 0) item.SetBonusesId({1, 2});
    APage.Add(&item);
  }
  APage.SetCurrentPage(1);
  APage.SetTotalPages(3);
}

void Deliver(TViewTypeProjects& AView, const TTypeProjects& APage)
{
  TTypeProjectsStatus& status = *AView.StatusTypeProjectsRetrieve();
  status.Entity()->Assign(&APage);
  status.SetRemoteState(TRemoteDataState::Success);
  status.SetState(TDataState::Success);
}

void Tick(TViewTypeProjects& AView)
{
  RViewBase next = AView.ViewClass();
  AView.ScreenTasks(next);
  QCoreApplication::processEvents();
}

void Run(benchmark::State& AState, bool AIsFromEmpty)
{
  // Never started: the screen only needs one to run its tick; no request goes out.
  TBroker* broker = new TBroker();
  auto view = std::make_unique<TViewTypeProjects>(nullptr, broker);
  view->resize(1500, 900);
  view->InitializeView();
  view->show();
  QCoreApplication::processEvents();
  TTypeProjects pages[2];
  FillPage(pages[0], QStringLiteral("Тип проектов № "));
  FillPage(pages[1], QStringLiteral("Другой тип № "));
  int turn = 0;
  for (auto _ : AState) {
    AState.PauseTiming();
    if (AIsFromEmpty) view->ApplyDefaultValues();
    Deliver(*view, pages[turn]);
    turn = 1 - turn;
    QCoreApplication::processEvents();
    AState.ResumeTiming();
    Tick(*view);
    view->repaint();
  }
  if (view->TypeProjects()->Count() != 100) AState.SkipWithError("the page was not shown");
  view.reset();
  broker->Terminate();
}

void BM_ShowPage(benchmark::State& AState)
{
  Run(AState, true);
}
BENCHMARK(BM_ShowPage)->Unit(benchmark::kMillisecond);

void BM_RefillPage(benchmark::State& AState)
{
  Run(AState, false);
}
BENCHMARK(BM_RefillPage)->Unit(benchmark::kMillisecond);

}  // namespace BenchViewTypeProjects

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
