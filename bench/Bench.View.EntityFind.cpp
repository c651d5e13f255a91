// The search dialogs on the interface thread: a found page of 100 freelancer types (titles per
// language) taken from its status object into the grid, the paging bar and the choice marks
// (target: under 30 ms), and one keystroke in the search field with the tick that follows it
// (target: under 2 ms). Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.TypeFreelancers.Find.h"

#include "components/Component.StyleBook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewEntityFind {

// A shown dialog in multiple choice with five of the page's entries chosen.
std::unique_ptr<TViewTypeFreelancersFind> OpenView(TTypeFreelancers& APage)
{
  for (int i = 0; i < 100; ++i) {
    TTypeFreelancer item;
    item.SetId(1000 + i);
    item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Тип исполнителя № %1").arg(i));
    item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Freelancer type %1").arg(i));
    item.SetVisible(true);
    APage.Add(&item);
  }
  APage.SetCurrentPage(3);
  APage.SetTotalPages(12);
  auto view = std::make_unique<TViewTypeFreelancersFind>(nullptr, nullptr);
  view->resize(491, 570);
  view->InitializeView();
  view->SetLocale(QStringLiteral("ru"));
  TTypeFreelancersFindOptions options;
  options.SetIsMultiSelect(true);
  view->SetOptions(&options);
  for (int i = 0; i < 5; ++i) view->SelectedItems()->Add(APage.GetItem(i * 7));
  view->show();
  QCoreApplication::processEvents();
  return view;
}

void BM_ShowFoundPage(benchmark::State& AState)
{
  TTypeFreelancers page;
  const auto view = OpenView(page);
  TBrokerTaskStatus<TTypeFreelancers>& status = *view->StatusListRetrieve();
  for (auto _ : AState) {
    AState.PauseTiming();
    status.Entity()->Assign(&page);
    status.SetRemoteState(TRemoteDataState::Success);
    status.SetState(TDataState::Success);
    AState.ResumeTiming();
    view->CheckListRetrieve();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ShowFoundPage)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& AState)
{
  TTypeFreelancers page;
  const auto view = OpenView(page);
  view->StatusListRetrieve()->Entity()->Assign(&page);
  view->StatusListRetrieve()->SetState(TDataState::Success);
  view->CheckListRetrieve();
  view->EditFilter->setFocus();
  int typed = 0;
  for (auto _ : AState) {
    if (++typed > 30) {
      AState.PauseTiming();
      view->EditFilter->clear();
      typed = 0;
      AState.ResumeTiming();
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("т"));
    QCoreApplication::sendEvent(view->EditFilter, &press);
    bool isOk = false;
    bool isCancel = false;
    view->ScreenTasks(isOk, isCancel);
  }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace BenchViewEntityFind

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TStyleBook::SetIsAnimationsEnabled(false);
  TViewBaseFindV2::LazyRegisterView();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
