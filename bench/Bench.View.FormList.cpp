// The list dialog on the interface thread: one keystroke in its search field over 1,000 titles,
// the list narrowed and repainted (target: under 2 ms). The keystrokes alternate between a letter
// every title holds (all rows stay) and one that few hold (most rows go), and the deletions that
// bring the rows back. Run headless (QT_QPA_PLATFORM=offscreen), pinned to one core.
#include "forms/Form.List.h"

#include "bench/Bench.View.Main.h"
#include "components/Component.StyleBook.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <benchmark/benchmark.h>

namespace BenchViewFormList {

QStringList Titles()
{
  QStringList titles;
  for (int i = 0; i < 1000; ++i)
    titles << QStringLiteral("Компания «Север-%1» %2").arg(i).arg(i % 7 == 0 ? QStringLiteral("Юг") : QStringLiteral("Восток"));
  return titles;
}

void Key(QLineEdit* AEdit, Qt::Key AKey, const QString& AText)
{
  QKeyEvent press(QEvent::KeyPress, AKey, Qt::NoModifier, AText);
  QCoreApplication::sendEvent(AEdit, &press);
  QKeyEvent release(QEvent::KeyRelease, AKey, Qt::NoModifier, AText);
  QCoreApplication::sendEvent(AEdit, &release);
  QCoreApplication::processEvents();
}

void BM_FilterKeystroke(benchmark::State& AState)
{
  auto* form = new TFormList();
  QTimer::singleShot(0, form, [&AState, form] {
    auto* edit = form->findChild<QLineEdit*>(QStringLiteral("EditFilter"));
    edit->setFocus();
    QCoreApplication::processEvents();
    // "к" is in every title, "ю" in one of seven; each pair is typed, then deleted.
    const struct
    {
      Qt::Key Key;
      QString Text;
    } steps[] = {{Qt::Key_unknown, QStringLiteral("к")},
                 {Qt::Key_Backspace, QString()},
                 {Qt::Key_unknown, QStringLiteral("ю")},
                 {Qt::Key_Backspace, QString()}};
    int step = 0;
    for (auto _ : AState) {
      Key(edit, steps[step].Key, steps[step].Text);
      step = (step + 1) % 4;
    }
    form->close();
  });
  form->StartModal([](TFormList*, int) {}, QStringLiteral("Компания"), Titles(), 500);
}
BENCHMARK(BM_FilterKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace BenchViewFormList

int main(int argc, char** argv)
{
  return RunViewBenchmarks(argc, argv);
}
