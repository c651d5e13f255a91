// The products screen on the interface thread: one keystroke in a row's title editor, which
// changes the screen's copy of the product and queues its update with the broker (target: under
// 2 ms). The broker's worker runs against a closed loopback port, so nothing waits for a service.
// Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "views/View.Products.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "controllers/product/Controller.Product.h"
#include "models/Model.Product.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewProducts {

void BM_TitleKeystroke(benchmark::State& AState)
{
  auto* broker = new TBroker();
  broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:9"));
  broker->Start();
  {
    auto view = std::make_unique<TViewProducts>(nullptr, broker);
    view->resize(900, 600);
    view->InitializeView();
    view->show();
    // A shown page of 50 products, as a retrieve leaves it.
    TProducts* list = BrokerProducts(broker);
    for (int i = 0; i < 50; ++i) {
      TProduct item;
      item.SetId(1000 + i);
      item.SetClientSystemId(1);
      item.SetTitle(QStringLiteral("Товар или услуга № %1").arg(i));
      item.SetVisible(true);
      list->Add(&item);
    }
    list->SetCurrentPage(1);
    list->SetTotalPages(3);
    list->SetState(TDataState::Success);
    view->ProductsRetrieveDone();
    QCoreApplication::processEvents();
    auto* grid = view->findChild<TTMSFMXGrid*>(QStringLiteral("RectangleGrid"));
    const QModelIndex index = grid->model()->index(10, TViewProducts::ColTitle);
    grid->setCurrentIndex(index);
    grid->edit(index);
    auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("EditTitle"));
    if (!editor) {
      AState.SkipWithError("no title editor");
      return;
    }
    int typed = 0;
    for (auto _ : AState) {
      if (++typed > 40) {
        AState.PauseTiming();
        editor->setText(QStringLiteral("Товар"));
        typed = 0;
        AState.ResumeTiming();
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("т"));
      QCoreApplication::sendEvent(editor, &press);
    }
  }
  broker->ChildTerminate();
  broker->Terminate();
}
BENCHMARK(BM_TitleKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace BenchViewProducts

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TStyleBook::SetIsAnimationsEnabled(false);
  TViewProducts::LazyRegisterView();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
