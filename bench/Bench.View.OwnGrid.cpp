// The own-grid list base on the interface thread, measured on the freelancer types list: a page
// of 100 types taken from the list retrieve's status object on a tick, filled into an empty grid
// and painted (target: under 30 ms), and one keystroke in the title header's filter (target: under
// 2 ms). Run headless (QT_QPA_PLATFORM=offscreen).
#include "views/View.TypeFreelancers.h"

#include "bench/Bench.View.Main.h"
#include "controllers/Controller.Broker.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewOwnGrid {

// The list with a way to hand it a page as the service would.
class TBenchTypeFreelancers final : public TViewTypeFreelancers
{
 public:
  using TViewTypeFreelancers::TViewTypeFreelancers;
  void Deliver(const TTypeFreelancers& APage)
  {
    auto* status = static_cast<TTypeFreelancersStatus*>(StepStatus(TOwnGridStep::List));
    status->Entity()->Assign(&APage);
    status->SetRemoteState(TRemoteDataState::Success);
    status->SetState(TDataState::Success);
  }
};

void FillPage(TTypeFreelancers& APage, const QString& APrefix)
{
  APage.Clear();
  for (int i = 0; i < 100; ++i) {
    TTypeFreelancer item;
    item.SetId(1000 + i);
    item.SetClientSystemId(1);
    item.Title()->SetValue(QStringLiteral("ru"), APrefix + QString::number(i));
    item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Type ") + QString::number(i));
    item.SetVisible(i % 3 != 0);
    APage.Add(&item);
  }
  APage.SetCurrentPage(1);
  APage.SetTotalPages(3);
}

void Tick(TViewBase& AView)
{
  RViewBase next = AView.ViewClass();
  AView.ScreenTasks(next);
  QCoreApplication::processEvents();
}

struct TScreen
{
  TScreen() : Broker(new TBroker()), View(std::make_unique<TBenchTypeFreelancers>(nullptr, Broker))
  {
    // Never started: the screen only needs one to run its tick; no request goes out.
    View->resize(1000, 900);
    View->InitializeView();
    View->show();
    QCoreApplication::processEvents();
  }
  ~TScreen()
  {
    View.reset();
    Broker->Terminate();
  }
  TBroker* Broker;
  std::unique_ptr<TBenchTypeFreelancers> View;
};

void BM_ShowPage(benchmark::State& AState)
{
  TScreen screen;
  TTypeFreelancers page;
  FillPage(page, QStringLiteral("Тип фрилансера с длинным названием № "));
  for (auto _ : AState) {
    AState.PauseTiming();
    screen.View->ApplyDefaultValues();
    screen.View->Deliver(page);
    QCoreApplication::processEvents();
    AState.ResumeTiming();
    Tick(*screen.View);
    screen.View->repaint();
  }
  if (screen.View->GridRowCount() != 100) AState.SkipWithError("the page was not shown");
}
BENCHMARK(BM_ShowPage)->Unit(benchmark::kMillisecond);

void BM_FilterKeystroke(benchmark::State& AState)
{
  TScreen screen;
  TTypeFreelancers page;
  FillPage(page, QStringLiteral("Тип № "));
  screen.View->Deliver(page);
  Tick(*screen.View);
  auto* filter = screen.View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  filter->setFocus();
  int n = 0;
  for (auto _ : AState) {
    const QString key = QString(QChar(u'а' + (n++ % 30)));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QCoreApplication::sendEvent(filter, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QCoreApplication::sendEvent(filter, &release);
    Tick(*screen.View);
    if (filter->text().size() > 40) {
      AState.PauseTiming();
      filter->clear();
      AState.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace BenchViewOwnGrid

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
