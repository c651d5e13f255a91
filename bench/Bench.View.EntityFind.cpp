// The search dialogs on the interface thread: a found page of 100 entries taken from its status
// object into the grid, the paging bar and the choice marks with 5 or 20 cards of chosen entries,
// also with the 20 cards made again (target: under 30 ms), and one keystroke in the search field
// with the tick that follows it (target: under 2 ms); for freelancer types (titles per language)
// and companies (plain titles).
// Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.Companies.Find.h"
#include "views/View.TypeFreelancers.Find.h"

#include "components/Component.StyleBook.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewEntityFind {

// A page entry of each measured dialog.
void FillItem(TTypeFreelancer& AItem, int AIndex)
{
  AItem.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Тип исполнителя № %1").arg(AIndex));
  AItem.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Freelancer type %1").arg(AIndex));
  AItem.SetVisible(true);
}
void FillItem(TCompany& AItem, int AIndex)
{
  AItem.SetTitle(QStringLiteral("Общество с ограниченной ответственностью «Северо-Западный филиал» № %1").arg(AIndex));
}

// A shown dialog in multiple choice with ACards of the page's entries chosen.
template <class TView>
std::unique_ptr<TView> OpenView(typename TView::List& APage, int ACards)
{
  for (int i = 0; i < 100; ++i) {
    typename TView::Item item;
    item.SetId(1000 + i);
    FillItem(item, i);
    APage.Add(&item);
  }
  APage.SetCurrentPage(3);
  APage.SetTotalPages(12);
  auto view = std::make_unique<TView>(nullptr, nullptr);
  view->resize(491, 570);
  view->InitializeView();
  view->SetLocale(QStringLiteral("ru"));
  typename TView::Options options;
  options.SetIsMultiSelect(true);
  view->SetOptions(&options);
  for (int i = 0; i < ACards; ++i) view->SelectedItems()->Add(APage.GetItem(i * 100 / ACards));
  view->show();
  QCoreApplication::processEvents();
  return view;
}

// Arg: the number of cards.
template <class TView>
void BM_ShowFoundPage(benchmark::State& AState)
{
  typename TView::List page;
  const auto view = OpenView<TView>(page, int(AState.range(0)));
  auto& status = *view->StatusListRetrieve();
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
// The same with the cards of the choice made again, as a dialog opened with a choice does.
template <class TView>
void BM_ShowFoundPageAndCards(benchmark::State& AState)
{
  typename TView::List page;
  const auto view = OpenView<TView>(page, int(AState.range(0)));
  auto& status = *view->StatusListRetrieve();
  for (auto _ : AState) {
    AState.PauseTiming();
    status.Entity()->Assign(&page);
    status.SetRemoteState(TRemoteDataState::Success);
    status.SetState(TDataState::Success);
    AState.ResumeTiming();
    view->CheckListRetrieve();
    view->FillSelectedItemCards();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ShowFoundPageAndCards<TViewCompaniesFind>)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFoundPage<TViewTypeFreelancersFind>)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowFoundPage<TViewCompaniesFind>)->Arg(20)->Unit(benchmark::kMillisecond);

template <class TView>
void BM_SearchKeystroke(benchmark::State& AState)
{
  typename TView::List page;
  const auto view = OpenView<TView>(page, 20);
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
BENCHMARK(BM_SearchKeystroke<TViewTypeFreelancersFind>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchKeystroke<TViewCompaniesFind>)->Unit(benchmark::kMicrosecond);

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
