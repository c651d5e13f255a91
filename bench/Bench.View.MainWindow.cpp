// The main window's 50 ms tick with ten open tabs: the tick drives only the active tab's current
// screen, so its cost must stay far below a millisecond whatever the number of tabs.
#include "bench/Bench.View.Main.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.h"
#include "views/help/View.Help.h"
#include "views/welcome/View.Welcome.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <benchmark/benchmark.h>

namespace {
void BM_MainTimerTickTenTabs(benchmark::State& AState)
{
  QTemporaryDir folder;
  TFormMain::TOptions options;
  options.Arguments = QStringList{QStringLiteral("bruvex")};
  options.ConfigFileName = folder.filePath(QStringLiteral("bruvex.cfg"));
  options.CachePath = folder.filePath(QStringLiteral("cached"));
  options.StartupFileName = folder.filePath(QStringLiteral("none.cfg"));
  options.IsStartBroker = false;
  TFormMain form(options);
  form.resize(1600, 900);
  form.show();
  for (int i = 1; i < 10; ++i) {
    form.Bookmarks()->Add();
    form.SetCurrentRView(ViewClass<TViewHelp>());
  }
  form.SetCurrentRView(ViewClass<TViewWelcome>());
  if (form.Bookmarks()->Count() != 10) AState.SkipWithError("ten tabs expected");
  for (auto _ : AState) form.TimerAppTimer();
  AState.counters["tabs"] = form.Bookmarks()->Count();
}
BENCHMARK(BM_MainTimerTickTenTabs)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
