// Screen life cycle costs: creating, showing and hiding a screen of 100 controls, and applying
// a theme to it on its own and inside a window that carries the theme. Run headless
// (QT_QPA_PLATFORM=offscreen), pinned to one core: taskset -c 2.
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "views/View.Base.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <benchmark/benchmark.h>

class TViewBench : public TViewBase
{
  Q_OBJECT
 public:
  TViewBench(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker)
  {
    auto* grid = new QGridLayout(Container());
    for (int i = 0; i < 25; ++i) {
      auto* title = new QLabel(QStringLiteral("Поле %1").arg(i), Container());
      title->setProperty("styleLookup", QStringLiteral("labeltitlestyle"));
      auto* edit = new QLineEdit(Container());
      ApplyEditStyle(edit, false, false);
      auto* check = new QCheckBox(QStringLiteral("Флаг"), Container());
      ApplyCheckBoxStyle(check, false);
      QWidget* last = nullptr;
      if (i % 2 == 0) {
        auto* button = new QPushButton(Container());
        ApplyButtonStyle(button, QStringLiteral("Сохранить"), false);
        last = button;
      } else {
        auto* button = new TTemplateButton(Container());
        ApplyButtonNavyTemplate(button, QStringLiteral("Открыть"), i);
        last = button;
      }
      grid->addWidget(title, i, 0);
      grid->addWidget(edit, i, 1);
      grid->addWidget(check, i, 2);
      grid->addWidget(last, i, 3);
    }
  }
};

namespace {

void BM_CreateShowHideScreen(benchmark::State& AState)
{
  QWidget host;
  host.resize(1280, 768);
  host.show();
  for (auto _ : AState) {
    TViewBase* view = CreateView(ViewClass<TViewBench>(), &host, nullptr, TViewOptions(), QString());
    view->BeforeSwitchToView();
    view->show();
    view->AfterSwitchToView();
    QCoreApplication::processEvents();
    view->BeforeSwitchFromView();
    view->hide();
    view->AfterSwitchFromView();
    delete view;
  }
}
BENCHMARK(BM_CreateShowHideScreen)->Unit(benchmark::kMillisecond);

void BM_ApplyTheme(benchmark::State& AState)
{
  QWidget host;
  host.resize(1280, 768);
  host.show();
  TViewBase* view = CreateView(ViewClass<TViewBench>(), &host, nullptr, TViewOptions(), QString());
  view->show();
  QCoreApplication::processEvents();
  bool isDark = false;
  for (auto _ : AState) {
    isDark = !isDark;
    view->SetTheme(isDark ? QStringLiteral("dark") : QStringLiteral("light"));
    view->ApplyScreenOptions();
    QCoreApplication::processEvents();
  }
  delete view;
}
BENCHMARK(BM_ApplyTheme)->Unit(benchmark::kMillisecond);

// The same switch for a screen inside a window that carries the theme with rules of its own
// after it, as the main window does: the window takes the new sheet, then the screen applies
// its options.
void BM_ApplyThemeInThemedWindow(benchmark::State& AState)
{
  const QString windowRules = QStringLiteral("QWidget#BenchWindow > QWidget { background: transparent; }");
  QWidget host;
  host.setObjectName(QStringLiteral("BenchWindow"));
  host.resize(1280, 768);
  host.setStyleSheet(TStyleBook::Sheet(QStringLiteral("light")) + windowRules);
  host.show();
  TViewOptions options;
  options.Theme = QStringLiteral("light");
  TViewBase* view = CreateView(ViewClass<TViewBench>(), &host, nullptr, options, QString());
  view->show();
  QCoreApplication::processEvents();
  bool isDark = false;
  for (auto _ : AState) {
    isDark = !isDark;
    const QString theme = isDark ? QStringLiteral("dark") : QStringLiteral("light");
    host.setStyleSheet(TStyleBook::Sheet(theme) + windowRules);
    view->SetTheme(theme);
    view->ApplyScreenOptions();
    QCoreApplication::processEvents();
  }
  delete view;
}
BENCHMARK(BM_ApplyThemeInThemedWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "Bench.View.Base.moc"
