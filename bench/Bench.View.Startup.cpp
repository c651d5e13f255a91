// Start-up of the program: from process start to the first screen shown with the event queue
// idle, against the floor of a plain Qt program that shows one empty window. Runs each several
// times (fresh settings each time, so the first-run screen shows) and prints the medians.
//   erp_bench_bench_view_startup [runs]      (the program is looked for beside the build's bench folder)
// Under Xvfb the figures include the X server round trips; offscreen runs give the floor of Qt.
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
int RunFloor(int argc, char** argv)
{
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("floor"));
  window.resize(1280, 800);
  window.show();
  QTimer::singleShot(0, &app, [] {
    std::printf("first-screen-idle\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return app.exec();
}

// Milliseconds from start to the marker line; -1 on failure.
double TimeOne(const QString& AProgram, const QStringList& AArguments, const QProcessEnvironment& AEnvironment)
{
  QProcess process;
  process.setProcessEnvironment(AEnvironment);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  QElapsedTimer timer;
  timer.start();
  process.start(AProgram, AArguments);
  if (!process.waitForStarted(10000)) return -1;
  QByteArray out;
  while (!out.contains("first-screen-idle")) {
    if (!process.waitForReadyRead(20000)) return -1;
    out += process.readAllStandardOutput();
  }
  const double ms = timer.nsecsElapsed() / 1e6;
  process.waitForFinished(10000);
  return ms;
}

double Median(std::vector<double> AValues)
{
  std::sort(AValues.begin(), AValues.end());
  return AValues.empty() ? -1 : AValues[AValues.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
  if (argc > 1 && QByteArray(argv[1]) == "--floor") return RunFloor(argc, argv);
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 9;
  const QString self = QCoreApplication::applicationFilePath();
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bruvex"));
  if (!QFileInfo::exists(program)) {
    std::fprintf(stderr, "program not found: %s\n", qPrintable(program));
    return 1;
  }
  std::vector<double> floor;
  std::vector<double> client;
  for (int i = 0; i < runs; ++i) {
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRUVEX_EXIT_WHEN_IDLE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BRUVEX_CONFIG_DIR"), folder.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("BRUVEX_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("BRUVEX_LOG_DIR"), folder.filePath(QStringLiteral("log")));
    floor.push_back(TimeOne(self, QStringList{QStringLiteral("--floor")}, environment));
    // The update check goes nowhere, so no network time is measured.
    client.push_back(TimeOne(program, QStringList{QStringLiteral("-updater:https://127.0.0.1:9/none")}, environment));
  }
  const double floorMs = Median(floor);
  const double clientMs = Median(client);
  std::printf("runs %d, platform %s\n", runs, qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("(default)"))));
  std::printf("floor (empty Qt window): median %.1f ms\n", floorMs);
  std::printf("client (first screen, idle): median %.1f ms\n", clientMs);
  std::printf("difference: %.1f ms\n", clientMs - floorMs);
  return 0;
}
