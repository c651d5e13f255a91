// The home screen with a board of 12 widgets against the stand-in on loopback: build, lay out,
// show, resize, drag-relayout, and refresh every widget, while the ticks of the screen read the
// answers. Every call the user-interface thread makes is timed; the figure is the longest one
// (building the 12 widgets is reported on its own). Run headless (QT_QPA_PLATFORM=offscreen),
// pinned to one core: taskset -c 2.
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.ViewFactory.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "views/View.MainV2.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <cstdio>
#include <functional>

namespace BenchViewWidgets {

struct TStandin
{
  QProcess Process;
  QTemporaryDir Folder;
  int Port = 0;
  bool Start()
  {
#ifdef ERP_STANDIN_BINARY
    QDir source = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
    source.cdUp();
    Process.start(QStringLiteral(ERP_STANDIN_BINARY), {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), Folder.path(),
                                                       QStringLiteral("--seed"), source.filePath(QStringLiteral("standin/seed/demo.json"))});
    if (!Process.waitForStarted(5000)) return false;
    QByteArray line;
    for (int i = 0; i < 100 && !line.contains('\n'); ++i) {
      Process.waitForReadyRead(100);
      line += Process.readAllStandardOutput();
    }
    const qsizetype at = line.indexOf("127.0.0.1:");
    if (at >= 0) Port = line.mid(at + 10).trimmed().toInt();
#endif
    return Port > 0;
  }
  ~TStandin()
  {
    Process.terminate();
    Process.waitForFinished(3000);
  }
};

// The longest and the total time of each kind of call.
struct TTimes
{
  QMap<QString, qint64> Longest;
  QMap<QString, int> Count;
  QMap<QString, qint64> Total;
  qint64 Measure(const QString& AKind, const std::function<void()>& ACall)
  {
    QElapsedTimer timer;
    timer.start();
    ACall();
    const qint64 ns = timer.nsecsElapsed();
    Longest[AKind] = std::max(Longest.value(AKind), ns);
    ++Count[AKind];
    Total[AKind] += ns;
    return ns;
  }
};

// Ticks the screen every 50 ms for AMs of real time (the service answers meanwhile), timing
// each tick and the repaint that follows it.
void Ticks(TTimes& ATimes, TViewMainV2* AView, int AMs)
{
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < AMs) {
    RViewBase next = AView->ViewClass();
    const bool isBuilding = AView->PendingWidgetCount() > 0;
    ATimes.Measure(isBuilding ? QStringLiteral("tick building a widget") : QStringLiteral("tick"), [&] { AView->ScreenTasks(next); });
    ATimes.Measure(QStringLiteral("events and paint after a tick"), [] { QCoreApplication::processEvents(); });
    QThread::msleep(50);
  }
}

} // namespace BenchViewWidgets

int main(int argc, char** argv)
{
  using namespace BenchViewWidgets;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TStyleBook::SetIsAnimationsEnabled(false);
  RegisterFormMainTranslates();
  TViewFactory::LazyRegisterViews();

  TStandin standin;
  if (!standin.Start()) {
    std::fprintf(stderr, "the stand-in did not start\n");
    return 1;
  }
  auto* broker = new TBroker();
  broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:") + QString::number(standin.Port));
  broker->Start();
  broker->StartAuth(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  for (int i = 0; i < 1000 && broker->Auth()->State() == TDataState::Waiting; ++i) QThread::msleep(10);
  if (broker->Auth()->State() != TDataState::Success) {
    std::fprintf(stderr, "sign-in failed\n");
    return 1;
  }

  // Twelve widgets: the home widgets the program has, in turn.
  QStringList classes;
  for (const char* name : {"TViewUserGroupsRequests", "TViewUserGroupsSystemMessages", "TViewSubordinatesRequests",
                           "TViewReportProjectsInfo", "TViewUsersBirthdays"})
    if (TViewFactory::GetClass(QLatin1String(name))) classes << QLatin1String(name);
  if (classes.isEmpty()) {
    std::fprintf(stderr, "no home widget is registered\n");
    return 1;
  }
  QStringList items;
  for (int i = 0; i < 12; ++i)
    items << QStringLiteral("{\\\"class\\\":\\\"%1\\\",\\\"justify\\\":\\\"%2\\\"}")
                 .arg(classes[i % classes.size()], i % 4 == 3 ? QStringLiteral("leftfit") : QStringLiteral("left"));
  const QString config = QStringLiteral("{\"Config\":{\"IsFirst\":false,\"Widgets\":\"{\\\"Config\\\":{\\\"Items\\\":[") + items.join(u',') +
                         QStringLiteral("]}}\"}}");

  // As in the program: the board fills one widget per tick.
  TViewBaseWidgets::SetIsBuildOnTicks(true);
  TTimes times;
  QWidget host;
  host.resize(1280, 800);
  host.setStyleSheet(TStyleBook::Sheet(QStringLiteral("light")));
  host.show();
  TViewMainV2* view = nullptr;
  TViewOptions options;
  options.Theme = QStringLiteral("light");
  times.Measure(QStringLiteral("create screen"), [&] { view = static_cast<TViewMainV2*>(CreateView(ViewClass<TViewMainV2>(), &host, broker, options, QString())); });
  const qint64 build = times.Measure(QStringLiteral("read the layout of 12 widgets (SetConfig)"), [&] {
    view->ApplyDefaultValues();
    view->SetConfig(config);
  });
  times.Measure(QStringLiteral("BeforeSwitchToView"), [&] { view->BeforeSwitchToView(); });
  times.Measure(QStringLiteral("show"), [&] { view->show(); });
  times.Measure(QStringLiteral("AfterSwitchToView"), [&] { view->AfterSwitchToView(); });
  times.Measure(QStringLiteral("first events and paint"), [] { QCoreApplication::processEvents(); });
  // The role arrives and every widget starts its retrieval; the answers come in.
  Ticks(times, view, 3000);

  // Layout passes: resizes and a drag that reorders the frames.
  // The first growth of the window also grows the platform's backing store: timed on its own.
  times.Measure(QStringLiteral("first growth of the window (resize, events, paint)"), [&] {
    host.resize(1600, 800);
    view->resize(host.size());
    QCoreApplication::sendPostedEvents();
    view->repaint();
  });
  // The platform's window buffers for new sizes are first touched in the first few resizes (an
  // empty window pays the same): timed on their own, like the first growth.
  for (int i = 0; i < 4; ++i)
    times.Measure(QStringLiteral("first resizes of the window (new platform buffers)"), [&] {
      host.resize(i % 2 ? 1600 : 1280, 800);
      view->resize(host.size());
      QCoreApplication::sendPostedEvents();
    });
  for (int i = 0; i < 20; ++i) {
    times.Measure(QStringLiteral("resize"), [&] { host.resize(i % 2 ? 1280 : 1600, 800); view->resize(host.size()); });
    times.Measure(QStringLiteral("posted events after a resize"), [] { QCoreApplication::sendPostedEvents(); });
    times.Measure(QStringLiteral("repaint after a resize"), [&] { view->repaint(); });
    QWidget* frame = view->GetWidgets()[i % view->GetWidgets().size()].Selection;
    frame->move(frame->x() + 400, frame->y() + 10);
    times.Measure(QStringLiteral("drag relayout (WidgetChange)"), [&] { view->WidgetChange(frame); });
    times.Measure(QStringLiteral("posted events after a drag"), [] { QCoreApplication::sendPostedEvents(); });
    times.Measure(QStringLiteral("repaint after a drag"), [&] { view->repaint(); });
    times.Measure(QStringLiteral("events and paint after a relayout"), [] { QCoreApplication::processEvents(); });
  }
  // Every widget refreshes at once, twice; the ticks read the answers.
  for (int round = 0; round < 2; ++round) {
    times.Measure(QStringLiteral("refresh all (StartDataRetrieve x12)"), [&] {
      view->StartDataRetrieve();
      for (const auto& widget : view->GetWidgets()) widget.View->StartDataRetrieve();
    });
    Ticks(times, view, 2000);
  }
  times.Measure(QStringLiteral("GetConfig"), [&] { (void)view->GetConfig(); });

  qint64 longest = 0;
  QString longestKind;
  std::printf("%-52s %6s %10s %12s\n", "call", "count", "mean ms", "longest ms");
  for (auto it = times.Longest.cbegin(); it != times.Longest.cend(); ++it) {
    const int count = times.Count.value(it.key());
    std::printf("%-52s %6d %10.2f %12.2f\n", qPrintable(it.key()), count, times.Total.value(it.key()) / 1e6 / count, it.value() / 1e6);
    if (it.key().startsWith(QLatin1String("build")) || it.key().startsWith(QLatin1String("create")) ||
        it.key().startsWith(QLatin1String("first")))
      continue;
    if (it.value() > longest) {
      longest = it.value();
      longestKind = it.key();
    }
  }
  std::printf("widgets: %lld, classes: %s\n", static_cast<long long>(view->GetWidgets().size()), qPrintable(classes.join(u',')));
  std::printf("reading the layout: %.2f ms; each widget is made, set up and laid out on three ticks (\"tick building a widget\" above)\n", build / 1e6);
  std::printf("longest user-interface call after building: %.2f ms (%s)\n", longest / 1e6, qPrintable(longestKind));

  delete view;
  broker->ChildTerminate();
  broker->Terminate();
  return longest < 16'000'000 ? 0 : 2;
}
