// The broker's own cost per task: 1,000 GET tasks through the broker against the stand-in on
// loopback. The figure is the time from queuing to the status object's outcome, less the worker
// loop's 25 ms pause and the time the same requests take when sent directly on one connection.
// It also measures the longest call the user-interface thread makes (start and poll).
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Broker.Http.h"
#include "controllers/auth/Controller.Auth.h"
#include "core/Core.Common.h"
#include "models/Model.Auth.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace BenchBroker {

class TRoleProbe : public TRemoteData
{
  ERP_CLASS(TRoleProbe)
};

class TRoleGetTask : public TBrokerHttpTask<TRemoteData>
{
  ERP_CLASS(TRoleGetTask)
 public:
  using TBrokerHttpTask<TRemoteData>::TBrokerHttpTask;
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TRoleGetTask>(*this); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override { return BaseUrlOrBroker() + QStringLiteral("/roles/1"); }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return AData.isObject(); }
};

// The demo seed of the stand-in, found from this file's place in the source tree.
QString SeedFile()
{
  QDir dir = QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir();
  dir.cdUp();
  return dir.filePath(QStringLiteral("standin/seed/demo.json"));
}

struct TStandin
{
  QProcess Process;
  QTemporaryDir Folder;
  int Port = 0;
  bool Start()
  {
#ifdef ERP_STANDIN_BINARY
    Process.start(QStringLiteral(ERP_STANDIN_BINARY),
                  {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), Folder.path(),
                   QStringLiteral("--seed"), SeedFile()});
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
  QString BaseUrl() const { return QStringLiteral("http://127.0.0.1:") + QString::number(Port); }
};

void Wait(const std::function<bool()>& APredicate)
{
  QElapsedTimer timer;
  timer.start();
  while (!APredicate() && timer.elapsed() < 60000) QThread::usleep(200);
}

void BrokerTasks(benchmark::State& AState)
{
  TStandin standin;
  if (!standin.Start()) {
    AState.SkipWithError("the stand-in did not start");
    return;
  }
  TBroker* broker = new TBroker();
  broker->SetBaseUrl(standin.BaseUrl());
  broker->Start();
  broker->StartAuth(QStringLiteral("admin@demo.local"), QStringLiteral("demo-admin-1"));
  Wait([&] { return broker->Auth()->State() != TDataState::Waiting; });

  const int count = 1000;
  double perTaskUs = 0;
  double serverUs = 0;
  double pauseUs = 0;
  double inSendUs = 0;  // the requests' own time inside the broker's run
  qint64 longestUiCallNs = 0;
  for (auto _ : AState) {
    // The server's own time: the same authorised request sent directly, on this thread, by the
    // HTTP worker of a second broker that is never started (it follows the rotating session).
    TBroker* direct = new TBroker();
    direct->SetBaseUrl(standin.BaseUrl());
    TBrokerTaskAuth(direct->HttpThread(), QString(), QStringLiteral("user@demo.local"), QStringLiteral("demo-user-1"))
        .TaskExecute();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 200; ++i) {
      int status = 0;
      direct->HttpThread()->Get(standin.BaseUrl() + QStringLiteral("/roles/1"), true, true, QString(), status);
      if (status != 200) AState.SkipWithError("the direct request failed");
    }
    serverUs = double(timer.nsecsElapsed()) / 1000.0 / 200.0;
    direct->Terminate();
    // What the loop's 25 ms pause really takes on this machine.
    timer.restart();
    for (int i = 0; i < 40; ++i) TBrokerWorkerThread::LoopPause(TBrokerWorkerThread::LoopPauseMs);
    pauseUs = double(timer.nsecsElapsed()) / 1000.0 / 40.0;

    std::vector<TBrokerTaskStatusPtr<TRemoteData>> statuses;
    statuses.reserve(count);
    QElapsedTimer uiCall;
    const qint64 sendBefore = TBrokerHttpSession::TotalSendNs();
    timer.restart();
    for (int i = 0; i < count; ++i) {
      statuses.push_back(std::make_shared<TBrokerTaskStatus<TRemoteData>>());
      uiCall.start();
      statuses.back()->Begin();
      broker->StartHttpTask(std::make_unique<TRoleGetTask>(broker->HttpThread(), broker->Locale(), QString(), statuses.back()),
                            false, false);
      longestUiCallNs = std::max(longestUiCallNs, uiCall.nsecsElapsed());
    }
    Wait([&] {
      uiCall.start();
      const bool done = statuses.back()->State() != TDataState::Waiting;
      longestUiCallNs = std::max(longestUiCallNs, uiCall.nsecsElapsed());
      return done;
    });
    const double totalUs = double(timer.nsecsElapsed()) / 1000.0;
    inSendUs = double(TBrokerHttpSession::TotalSendNs() - sendBefore) / 1000.0 / count;
    int failed = 0;
    for (const auto& status : statuses)
      if (status->State() != TDataState::Success) ++failed;
    if (failed > 0) AState.SkipWithError("tasks failed");
    perTaskUs = totalUs / count - pauseUs - inSendUs;
  }
  AState.counters["broker_us_per_task"] = perTaskUs;
  AState.counters["server_us_per_request"] = serverUs;
  AState.counters["loop_pause_us"] = pauseUs;
  AState.counters["request_us_in_run"] = inSendUs;
  AState.counters["longest_ui_call_us"] = double(longestUiCallNs) / 1000.0;
  std::printf("broker cost per task beyond the loop pause and the server: %.1f us; server %.1f us; "
              "measured 25 ms pause %.1f us; request time in the run %.1f us; longest UI call %.1f us\n",
              perTaskUs, serverUs, pauseUs, inSendUs, double(longestUiCallNs) / 1000.0);
  broker->ChildTerminate();
  broker->Terminate();
  Wait([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; });
}

}  // namespace BenchBroker

BENCHMARK(BenchBroker::BrokerTasks)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
