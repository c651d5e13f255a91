// The bets screen on the interface thread: a page of 100 rates filled into an empty grid and
// shown (target: under 30 ms), and the same 100 filled again into the rows already there, as the
// periodic retrieve does (target: under 20 ms). The broker's worker runs against a closed loopback
// port, so nothing waits for a service. Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.Bets.h"

#include "bench/Bench.View.Main.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "models/Model.Bet.h"

#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace BenchViewBets {

constexpr int PageRows = 100;

// A page of rates as a retrieve leaves it: titles, cities, both rates, some hidden.
std::unique_ptr<TBets> MakePage(int ACount)
{
  auto page = std::make_unique<TBets>();
  const QString cities[] = {QStringLiteral("Москва"), QStringLiteral("Санкт-Петербург"), QStringLiteral("Новосибирск"), QString()};
  for (int i = 0; i < ACount; ++i) {
    TBet bet;
    bet.SetId(5000 + i);
    bet.SetClientSystemId(1);
    bet.SetTitle(QStringLiteral("Позиция работ № %1").arg(i));
    bet.SetCityId(i % 4 == 3 ? -1 : i % 4 + 1);
    bet.SetCity(cities[i % 4]);
    bet.SetExternalValue(1000.5 + i * 25);
    bet.SetInternalValue(700 + i * 10);
    bet.SetVisible(i % 7 != 0);
    page->Add(&bet);
  }
  page->SetCurrentPage(1);
  page->SetTotalPages(3);
  return page;
}

// The screen as the main window shows it, with its grid painted once.
struct TScreen
{
  TScreen() : Broker(new TBroker())
  {
    Broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:9"));
    Broker->Start();
    View = std::make_unique<TViewBets>(nullptr, Broker);
    View->resize(1100, 700);
    View->InitializeView();
    View->SetIsInitialized(true);
    View->show();
    QCoreApplication::processEvents();
  }
  ~TScreen()
  {
    View.reset();
    Broker->ChildTerminate();
    Broker->Terminate();
  }
  // Fills the grid with APage and lets it paint; false when the grid does not hold its rows.
  bool Show(const TBets* APage)
  {
    View->ShowBets(APage);
    auto* grid = View->findChild<TTMSFMXGrid*>(QStringLiteral("GridBets"));
    grid->viewport()->repaint();
    return grid->RowCount() - grid->FixedRows() == int(APage->Count());
  }

  TBroker* Broker;
  std::unique_ptr<TViewBets> View;
};

void BM_ShowPage(benchmark::State& AState)
{
  TScreen screen;
  const auto page = MakePage(PageRows);
  const auto empty = MakePage(0);
  for (auto _ : AState) {
    AState.PauseTiming();
    screen.Show(empty.get());
    AState.ResumeTiming();
    if (!screen.Show(page.get())) AState.SkipWithError("the page was not shown");
  }
}
BENCHMARK(BM_ShowPage)->Unit(benchmark::kMillisecond);

void BM_RefillPage(benchmark::State& AState)
{
  TScreen screen;
  const auto page = MakePage(PageRows);
  screen.Show(page.get());
  for (auto _ : AState)
    if (!screen.Show(page.get())) AState.SkipWithError("the page was not shown");
}
BENCHMARK(BM_RefillPage)->Unit(benchmark::kMillisecond);

}  // namespace BenchViewBets

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
