// List-screen grid costs: filling and showing a page of 100 rows by 12 columns (with check-box
// and button cells), one keystroke in a header filter on the user-interface thread, and opening
// the column chooser for 60 columns. Run headless: QT_QPA_PLATFORM=offscreen.
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "forms/Form.Base.Select.h"
#include "views/base/grid/View.Base.Grid.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

// Whether the next screen registers 60 columns instead of 12.
static int BenchGridColumns = 12;

class TViewGridBench : public TViewBaseGrid
{
  Q_OBJECT
 public:
  TViewGridBench(QWidget* AParent, TBroker* ABroker) : TViewBaseGrid(AParent, ABroker), FColumnCount(BenchGridColumns) {}

  void RegisterGridColumns() override
  {
    TViewBaseGrid::RegisterGridColumns();
    const auto change = [this](QObject* S) { GridColumnHeaderEditChange(S); };
    const auto typing = [this](QObject* S) { GridColumnHeaderEditTyping(S); };
    RegisterGridColumnText(QStringLiteral("select"), 50, TGridColumnVisibility::Changeable, true, nullptr)
        ->AddHiddenHeaderTitle(QStringLiteral("Выбор"))
        ->AddHeaderButton1(QStringLiteral("все"), nullptr, TAlignLayout::Top);
    for (int i = 1; i < FColumnCount - 1; ++i)
      RegisterGridColumn(QStringLiteral("c%1").arg(i), i % 3 == 0 ? vaCurrency : vaString, 110, TGridColumnVisibility::Changeable, true, nullptr)
          ->AddHeaderTitle(QStringLiteral("Колонка %1").arg(i), i % 3 == 0 ? TTextAlign::Trailing : TTextAlign::Leading, TAlignLayout::Top, true)
          ->AddHeaderEdit(TTextAlign::Leading, change, typing, TAlignLayout::Top)
          ->AddHeaderFilter()
          ->AddHeaderSorts(i == 1 ? TGridColumnSort::Asc : TGridColumnSort::None);
    RegisterGridColumnText(QStringLiteral("detail"), 48, TGridColumnVisibility::AlwaysVisible, true, nullptr)
        ->AddHiddenHeaderTitle(QStringLiteral("Карточка"));
  }
  void FillGrid(bool) override
  {
    GridEntities->SetRowCount(1 + Rows);
    const int columns = GridEntities->ColumnCount();
    for (int r = 1; r <= Rows; ++r) {
      GridEntities->AddCheckBox(0, r, r % 4 == 0);
      for (int c = 1; c < columns - 1; ++c)
        GridEntities->SetCells(c, r, c % 3 == 0 ? QStringLiteral("%1,%2").arg(r * 1234 + c).arg(r % 100, 2, 10, QLatin1Char('0'))
                                               : QStringLiteral("Строка %1, поле %2").arg(r).arg(c));
      GridEntities->AddButton(columns - 1, r, QString(), QStringLiteral("detail"));
    }
  }
  int Rows = 0;

 private:
  int FColumnCount;
};

namespace {

std::unique_ptr<TViewGridBench> MakeScreen(int AColumns)
{
  BenchGridColumns = AColumns;
  TViewOptions options;
  options.Theme = QStringLiteral("light");
  std::unique_ptr<TViewGridBench> view(static_cast<TViewGridBench*>(CreateView(ViewClass<TViewGridBench>(), nullptr, nullptr, options, QString())));
  view->resize(1400, 900);
  view->show();
  QCoreApplication::processEvents();
  return view;
}

void BM_GridFillAndShowPage(benchmark::State& AState)
{
  TStyleBook::SetIsAnimationsEnabled(false);
  auto view = MakeScreen(12);
  view->Rows = 100;
  for (auto _ : AState) {
    view->ClearGrid(true);
    view->GridEntities->BeginUpdate();
    view->FillGrid(false);
    view->GridEntities->EndUpdate();
    view->UpdatePages();
    view->GridEntities->viewport()->repaint();
    view->GridEntities->Header()->viewport()->repaint();
  }
  AState.counters["rows"] = view->GridEntities->RowCount() - 1;
}
BENCHMARK(BM_GridFillAndShowPage)->Unit(benchmark::kMillisecond);

void BM_HeaderFilterKeystroke(benchmark::State& AState)
{
  auto view = MakeScreen(12);
  view->Rows = 100;
  view->ClearGrid(true);
  view->GridEntities->BeginUpdate();
  view->FillGrid(false);
  view->GridEntities->EndUpdate();
  QApplication::setActiveWindow(view.get());
  QLineEdit* edit = view->GetColumnHeaderEdit(QStringLiteral("c2"));
  edit->setFocus();
  QCoreApplication::processEvents();
  bool isType = true;
  for (auto _ : AState) {
    const int key = isType ? Qt::Key_A : Qt::Key_Backspace;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, isType ? QStringLiteral("a") : QString());
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, isType ? QStringLiteral("a") : QString());
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    isType = !isType;
    edit->repaint();
  }
}
BENCHMARK(BM_HeaderFilterKeystroke)->Unit(benchmark::kMicrosecond);

void BM_OpenColumnChooser60(benchmark::State& AState)
{
  TStyleBook::SetIsAnimationsEnabled(false);
  auto view = MakeScreen(60);
  // The dialog opens and is shown; the timer then answers Cancel, so the measure is the opening.
  qint64 shownNs = 0;
  TViewBaseGrid::SetColumnChooser([&shownNs](TViewBaseGrid* AView, const QString& ATitle, const TSelectItems& AItems,
                                             const std::function<void(const TSelectItems&)>& AOnChange, TSelectItems& AOrdered) {
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TFormBaseSelect*>(top); form && form->isVisible()) {
          shownNs = clock.nsecsElapsed();
          form->reject();
        }
    });
    return TViewBaseGrid::RunPickListChooser(AView, ATitle, AItems, AOnChange, AOrdered);
  });
  for (auto _ : AState) {
    view->MenuItemGridColumnsClick();
    AState.SetIterationTime(double(shownNs) / 1e9);
  }
  TViewBaseGrid::SetColumnChooser(nullptr);
  AState.counters["items"] = double(view->RetrieveColumnChooserItems().size());
}
BENCHMARK(BM_OpenColumnChooser60)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TViewBaseGrid::LazyRegisterView();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "Bench.View.Grid.moc"
