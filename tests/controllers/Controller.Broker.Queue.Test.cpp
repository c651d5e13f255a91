// The queue, status objects, dropped tasks, local balancing and the cycle's timed decisions;
// no server and no running threads.
#include "Broker.TestTasks.h"
#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Updater.h"
#include "core/Core.Clock.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.DownloadFile.h"
#include "models/Model.UpdaterFile.h"
#include "support/Test.Guards.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

using namespace BrokerTest;

namespace BrokerQueueTest {

// A broker that is never started: its workers exist but run nothing.
struct TIdleBroker
{
  TBroker* Broker = new TBroker();
  ~TIdleBroker() { Broker->Terminate(); }
  TBrokerHttpThread* Http() const { return Broker->HttpThread(); }
};

std::vector<int> Marks(const TBrokerTasks& ATasks)
{
  std::vector<int> marks;
  for (int i = 0; i < ATasks.Count(); ++i) {
    const TBrokerTask* task = ATasks.GetItem(i);
    if (auto* a = dynamic_cast<const TQueueTask<1>*>(task)) marks.push_back(a->Mark);
    if (auto* b = dynamic_cast<const TQueueTask<2>*>(task)) marks.push_back(b->Mark);
  }
  return marks;
}

template <class T>
std::unique_ptr<TBrokerTask> Make(TObject* AOwner, int AMark, TProbeStatusPtr AStatus = std::make_shared<TProbeStatus>())
{
  return std::make_unique<T>(AOwner, std::move(AStatus), AMark);
}

// A task whose construction fails, as one does without a suitable worker.
struct TUnmadeTask : TQueueTask<3>
{
  static constexpr const char* StaticClassName() noexcept { return "TUnmadeTask"; }
  TUnmadeTask(TObject* AOwner, const QString&, const QString&, TProbeStatusPtr AStatus, int AMark)
      : TQueueTask<3>(AOwner, std::move(AStatus), AMark)
  {
    throw Exception(QStringLiteral("no worker"));
  }
};

}  // namespace BrokerQueueTest

using namespace BrokerQueueTest;

TEST(BrokerTasks, OutOfTurnTasksGoAfterTheHeadsOutOfTurnTasks)
{
  TBrokerTasks tasks;
  auto insert = [&](int AMark, bool AIsOutOfTurn) {
    auto task = Make<TQueueTask<1>>(nullptr, AMark);
    ASSERT_EQ(tasks.Insert(task, false, AIsOutOfTurn), 0);
    EXPECT_EQ(task, nullptr);
  };
  insert(5, true);  // on an empty queue it is the only item
  EXPECT_EQ(Marks(tasks), (std::vector<int>{5}));
  insert(6, true);  // all out of turn: to the tail
  insert(1, false);
  insert(2, false);
  insert(7, true);  // between the out-of-turn head and the ordinary tasks
  insert(3, false);
  EXPECT_EQ(Marks(tasks), (std::vector<int>{5, 6, 7, 1, 2, 3}));
}

TEST(BrokerTasks, DuplicateRemovalDropsQueuedTasksOfExactlyTheSameClass)
{
  TBrokerTasks tasks;
  auto statusA = std::make_shared<TProbeStatus>();
  auto statusB = std::make_shared<TProbeStatus>();
  statusA->Begin();
  statusB->Begin();
  auto a1 = Make<TQueueTask<1>>(nullptr, 1, statusA);
  auto a2 = Make<TQueueTask<1>>(nullptr, 2, statusB);
  auto sub = Make<TQueueSubTask<1>>(nullptr, 3);
  auto other = Make<TQueueTask<2>>(nullptr, 4);
  tasks.Insert(a1, false, false);
  tasks.Insert(sub, false, false);
  tasks.Insert(a2, false, false);
  tasks.Insert(other, false, false);
  auto fresh = Make<TQueueTask<1>>(nullptr, 9, statusA);
  ASSERT_EQ(tasks.Insert(fresh, true, false), 0);
  EXPECT_EQ(Marks(tasks), (std::vector<int>{3, 4, 9}));  // the subclass and the other class stay

  // The duplicate that reported to another status object tells it so; the one sharing the new
  // task's status object is freed silently (the new task reports there).
  auto dropped = tasks.TakeDropped();
  ASSERT_EQ(dropped.size(), 1u);
  DropBrokerTasks(std::move(dropped));
  EXPECT_EQ(statusB->State(), TDataState::Failed);
  EXPECT_EQ(statusB->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_EQ(statusA->State(), TDataState::Waiting);
}

TEST(BrokerTasks, BoundsAreChecked)
{
  TBrokerTasks tasks;
  EXPECT_EQ(tasks.First(), -1);
  EXPECT_EQ(tasks.Last(), -1);
  try {
    tasks.FirstTask();
    FAIL() << "no exception";
  } catch (const EBrokerTasksError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
  auto task = Make<TQueueTask<1>>(nullptr, 1);
  tasks.Insert(task, false, false);
  EXPECT_EQ(tasks.Delete(-1), -4);
  EXPECT_EQ(tasks.Delete(tasks.Count()), -4);
  EXPECT_EQ(tasks.Delete(0), 0);
  EXPECT_EQ(tasks.Count(), 0);
}

TEST(BrokerTaskStatus, EntityWritesCopyAndBeginClearsTheLastResult)
{
  auto status = std::make_shared<TProbeStatus>();
  TProbe* own = status->Entity();
  TProbe value;
  value.SetId(42);
  status->SetEntity(&value);
  value.SetId(7);
  EXPECT_EQ(status->Entity()->Id(), 42);  // a copy: the writer keeps its object
  EXPECT_EQ(status->Entity(), own);
  status->SetRemoteError(QStringLiteral("404"));
  const quint64 generation = status->Begin();
  EXPECT_EQ(status->State(), TDataState::Waiting);
  EXPECT_EQ(status->Entity()->Id(), -1);
  EXPECT_TRUE(status->RemoteError().isEmpty());
  EXPECT_EQ(status->Begin(), generation + 1);
  status->SetEntity(nullptr);
  EXPECT_EQ(status->Entity(), own);

  TProbeStatus copy;
  status->SetEntity(&value);
  ASSERT_EQ(copy.Assign(status.get()), 0);
  EXPECT_EQ(copy.Entity()->Id(), 7);
  EXPECT_EQ(copy.State(), TDataState::Waiting);
}

TEST(BrokerTaskStatus, AnOlderRequestNeverWritesOverANewerOne)
{
  TIdleBroker idle;
  auto status = std::make_shared<TProbeStatus>();
  status->Begin();
  TProbeTask older(idle.Http(), QString(), QStringLiteral("http://127.0.0.1:9"), status, QStringLiteral("/x"));
  status->Begin();
  older.UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QStringLiteral("500"));
  EXPECT_EQ(status->State(), TDataState::Waiting);
  older.TaskExecute();  // superseded: it does nothing at all
  EXPECT_EQ(status->State(), TDataState::Waiting);
  EXPECT_EQ(idle.Broker->TaskCount(), 0);  // and starts no sign-in
}

TEST(BrokerTask, EmptyLocaleReadsAsRu)
{
  TQueueTask<1> task(nullptr, nullptr, 0);
  EXPECT_EQ(task.Locale(), QStringLiteral("ru"));
}

TEST(BrokerTask, OwnerOfTheWrongKindIsRefusedAtConstruction)
{
  TIdleBroker idle;
  try {
    TBrokerHttpTask<>::CheckOwner(idle.Broker->LocalThreadAt(0));
    FAIL() << "no exception";
  } catch (const EBrokerOwnerError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("TBrokerHttpThread for owner is required."));
  }
  EXPECT_THROW(TBrokerLocalTask<>::CheckOwner(idle.Http()), EBrokerOwnerError);
  EXPECT_NO_THROW(TBrokerLocalTask<>::CheckOwner(idle.Broker->LocalThreadAt(1)));
}

TEST(Broker, TasksWithoutASuitableOwnerAreDroppedAndTheirStatusFails)
{
  TIdleBroker idle;
  struct TCase
  {
    const char* Name;
    std::function<void(const TProbeStatusPtr&)> Start;
  };
  const std::vector<TCase> cases = {
      {"http task without owner",
       [&](const TProbeStatusPtr& s) { idle.Broker->StartHttpTask(Make<TQueueTask<1>>(nullptr, 1, s), false, false); }},
      {"http task on a local worker",
       [&](const TProbeStatusPtr& s) {
         idle.Broker->StartHttpTask(Make<TQueueTask<1>>(idle.Broker->LocalThread(), 1, s), false, false);
       }},
      {"local task on the http worker",
       [&](const TProbeStatusPtr& s) {
         idle.Broker->StartLocalTask(std::make_unique<TLocalProbeTask>(idle.Http(), s, 1), false, false);
       }},
  };
  for (const auto& c : cases) {
    auto status = std::make_shared<TProbeStatus>();
    status->Begin();
    c.Start(status);
    EXPECT_EQ(status->State(), TDataState::Failed) << c.Name;
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed) << c.Name;
  }
  EXPECT_EQ(idle.Broker->TaskCount(), 0);
  EXPECT_EQ(idle.Broker->LocalTaskCount(), 0);
}

TEST(Broker, ChildTerminateFreesQueuedTasksUnrunAndFailsTheirStatus)
{
  TIdleBroker idle;
  std::vector<TProbeStatusPtr> statuses;
  for (int i = 0; i < 3; ++i) {
    statuses.push_back(std::make_shared<TProbeStatus>());
    statuses.back()->Begin();
    idle.Broker->StartHttpTask(Make<TQueueTask<1>>(idle.Http(), i, statuses.back()), false, false);
  }
  EXPECT_EQ(idle.Broker->TaskCount(), 3);
  idle.Broker->ChildTerminate();
  EXPECT_EQ(idle.Broker->HttpThread(), nullptr);
  EXPECT_EQ(idle.Broker->TaskCount(), 0);
  EXPECT_EQ(idle.Broker->LocalTaskCount(), 0);
  EXPECT_EQ(idle.Broker->SlowTaskCount(), 0);
  for (const auto& status : statuses) {
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  // A task made afterwards has no owner and is dropped by StartHttpTask.
  auto late = std::make_shared<TProbeStatus>();
  late->Begin();
  idle.Broker->StartHttpTask(Make<TQueueTask<1>>(idle.Broker->HttpThread(), 9, late), false, false);
  EXPECT_EQ(late->State(), TDataState::Failed);
}

TEST(Broker, TheStartRoutineBeginsThenRefusesQueuesOrFailsTheStatus)
{
  constexpr int Raises = 1;
  struct TCase
  {
    const char* Name;
    TBrokerStartHow How;
    bool IsMade;
    int Code;
    TDataState State;
    int HttpTasks;
    int LocalTasks;
  };
  const std::vector<TCase> cases = {
      {"http task", {}, true, 0, TDataState::Waiting, 1, 0},
      {"local task", {.IsLocal = true}, true, 0, TDataState::Waiting, 0, 1},
      {"refused", {.IsRefused = true}, true, -5, TDataState::Failed, 0, 0},
      {"not made, logged", {.IsLogged = true}, false, -1, TDataState::Failed, 0, 0},
      {"not made, raised", {}, false, Raises, TDataState::Failed, 0, 0},
  };
  for (const auto& c : cases) {
    TIdleBroker idle;
    auto status = std::make_shared<TProbeStatus>();
    status->SetState(TDataState::Success);
    bool isAsked = false;
    auto make = [&](TObject* AWorker, const QString&, const QString&) -> std::unique_ptr<TBrokerTask> {
      isAsked = true;
      if (!c.IsMade) throw Exception(QStringLiteral("no worker"));
      if (c.How.IsLocal) return std::make_unique<TLocalProbeTask>(AWorker, status, 1);
      return Make<TQueueTask<1>>(AWorker, 1, status);
    };
    int code = Raises;
    try {
      code = BrokerStartTask(idle.Broker, status.get(), c.How, QStringLiteral("StartProbe"), make);
    } catch (const Exception&) {
    }
    EXPECT_EQ(code, c.Code) << c.Name;
    EXPECT_EQ(isAsked, !c.How.IsRefused) << c.Name;
    EXPECT_EQ(status->State(), c.State) << c.Name;
    if (c.State == TDataState::Failed) {
      EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed) << c.Name;
    }
    EXPECT_EQ(idle.Broker->TaskCount(), c.HttpTasks) << c.Name;
    EXPECT_EQ(idle.Broker->LocalTaskCount(), c.LocalTasks) << c.Name;
  }
}

TEST(Broker, AStartThatCannotMakeItsTaskLogsTheTaskClass)
{
  TIdleBroker idle;
  const TestGuards::TLoggerGuard log;
  TLogger::SetIsToList(true);
  const qint64 before = TLogger::Count();
  auto status = std::make_shared<TProbeStatus>();
  EXPECT_EQ(BrokerStartHttpTask<TUnmadeTask>(idle.Broker, status, {.IsLogged = true}, 1), -1);
  QStringList logged;
  for (const TLogMessage& message : TLogger::Logs())
    if (message.Id > before) logged << message.Message;
  EXPECT_TRUE(logged.contains(QStringLiteral("[TUnmadeTask.Start] exception: Exception, detail: no worker"))) << logged.join('\n').toStdString();
}

TEST(Broker, StartAuthQueuesOneSignInOutOfTurnAndMarksAuthWaiting)
{
  TIdleBroker idle;
  idle.Broker->StartHttpTask(Make<TQueueTask<1>>(idle.Http(), 1), false, false);
  idle.Broker->StartAuth(QStringLiteral("a@b.cd"), QStringLiteral("x"));
  idle.Broker->StartAuth(QStringLiteral("a@b.cd"), QStringLiteral("y"));
  EXPECT_EQ(idle.Broker->Auth()->State(), TDataState::Waiting);
  TBrokerLockGuard lock(idle.Http()->Critical());
  ASSERT_EQ(idle.Http()->Tasks()->Count(), 2);
  EXPECT_STREQ(idle.Http()->Tasks()->GetItem(0)->ClassName(), "TBrokerTaskAuth");
  EXPECT_TRUE(idle.Http()->Tasks()->GetItem(0)->IsOutOfTurn());
}

TEST(Broker, LocalBalancingMovesOneTaskPerStepToTheIdlerTail)
{
  TIdleBroker idle;
  TBrokerLocalThread* busy = idle.Broker->LocalThreadAt(0);
  TBrokerLocalThread* idler = idle.Broker->LocalThreadAt(1);
  auto queue = [&](TBrokerLocalThread* AWorker, int AMark) {
    idle.Broker->StartLocalTask(std::make_unique<TLocalProbeTask>(AWorker, std::make_shared<TProbeStatus>(), AMark), false,
                                AMark == 100);
  };
  for (int i = 0; i < 5; ++i) queue(busy, i);
  idle.Broker->CheckLocalThreads();
  EXPECT_EQ(busy->TaskInQueueCount(), 5);  // 0 and 5: nothing moves
  queue(busy, 100);                        // out of turn: at the head
  queue(idler, 200);
  queue(busy, 6);
  queue(busy, 7);                          // 8 against 1
  idle.Broker->CheckLocalThreads();
  EXPECT_EQ(busy->TaskInQueueCount(), 7);
  EXPECT_EQ(idler->TaskInQueueCount(), 2);
  {
    TBrokerLockGuard lock(idler->Critical());
    const auto* moved = dynamic_cast<const TLocalProbeTask*>(idler->Tasks()->LastTask());
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Mark, 100);  // the head moved, to the tail, no longer out of turn
    EXPECT_FALSE(moved->IsOutOfTurn());
    EXPECT_EQ(moved->Owner(), idler);
  }
  idle.Broker->CheckLocalThreads();  // 7 against 2: a difference of 5, nothing moves
  EXPECT_EQ(busy->TaskInQueueCount(), 7);
  EXPECT_EQ(idle.Broker->LocalThread(), idler);
}

TEST(BrokerCycle, BalancesEveryTenthOfASecondAndChecksForUpdatesEvery12Hours)
{
  TIdleBroker idle;
  TBroker& broker = *idle.Broker;
  TBrokerLocalThread* busy = broker.LocalThreadAt(0);
  for (int i = 0; i < 10; ++i)
    broker.StartLocalTask(std::make_unique<TLocalProbeTask>(busy, std::make_shared<TProbeStatus>(), i), false, false);
  broker.SetUpdaterUrl(QStringLiteral("https://updates.example.com/bruvex"));
  TBrokerCycle cycle(broker);

  cycle.Pass(1000);  // every timed step runs in the first pass
  EXPECT_EQ(busy->TaskInQueueCount(), 9);
  EXPECT_EQ(broker.UpdaterFiles()->State(), TDataState::Waiting);
  EXPECT_EQ(broker.TaskCount(), 1);
  cycle.Pass(1050);  // within 0.1 s: no balancing; the check is running: derive the state
  EXPECT_EQ(busy->TaskInQueueCount(), 9);
  EXPECT_TRUE(broker.IsUpdateDownloading());
  cycle.Pass(1101);
  EXPECT_EQ(busy->TaskInQueueCount(), 8);

  broker.UpdaterFiles()->SetState(TDataState::Failed);
  cycle.Pass(2000);  // a failed check resets the state and waits for the next 12 hours
  EXPECT_FALSE(broker.IsUpdateDownloading());
  EXPECT_EQ(broker.UpdaterFiles()->State(), TDataState::Idle);
  cycle.Pass(1000 + TBrokerCycle::UpdateCheckIntervalMs);
  EXPECT_EQ(broker.UpdaterFiles()->State(), TDataState::Idle);
  cycle.Pass(1001 + TBrokerCycle::UpdateCheckIntervalMs);
  EXPECT_EQ(broker.UpdaterFiles()->State(), TDataState::Waiting);
}

TEST(BrokerCycle, AManifestThatIsNotNewerOffersNoUpdate)
{
  TIdleBroker idle;
  TBroker& broker = *idle.Broker;
  const TestGuards::TScopedValue<QString> version(&TBrokerTaskUpdaterVerify::VersionOverride, &TBrokerTaskUpdaterVerify::SetVersionOverride,
                                                  QStringLiteral("2.0.0"));
  struct TCase
  {
    QString Version;
    bool IsOffered;
  };
  for (const TCase& c : {TCase{QStringLiteral("2.0.0"), false}, TCase{QStringLiteral("1.9.9"), false},
                         TCase{QStringLiteral("2.0.1"), true}}) {
    broker.SetIsUpdateAvailable(false);
    TUpdaterFiles* files = broker.UpdaterFiles();
    files->Clear();
    files->SetVersion(c.Version);
    files->SetWindowsUpdaterMode(TUpdaterMode::Store);
    files->SetState(TDataState::Success);
    broker.CheckUpdater();
    EXPECT_EQ(broker.IsUpdateAvailable(), c.IsOffered) << c.Version.toStdString();
  }
}

TEST(BrokerCycle, TheCacheIndexIsSavedAtMostEvery120Seconds)
{
  QTemporaryDir folder;
  TIdleBroker idle;
  TBroker& broker = *idle.Broker;
  broker.SetDownloadedPath(folder.path());
  const QString index = QDir(folder.path()).filePath(QStringLiteral("files.dir"));
  TBrokerCycle cycle(broker);
  broker.DownloadedFiles()->AddWithSortedByRemoteUrl(QStringLiteral("https://x.example.com/a.png"), QStringLiteral("a.png"),
                                                     true, TDateTime::Now(), TDateTime::Now(), 10, 10);
  broker.DownloadedFiles()->SetIsChanged(true);
  cycle.Pass(1000);
  EXPECT_TRUE(QFileInfo::exists(index));
  QFile::remove(index);
  broker.DownloadedFiles()->SetIsChanged(true);
  cycle.Pass(61001);  // housekeeping notes the change, but the last save is not 120 s old
  EXPECT_FALSE(QFileInfo::exists(index));
  cycle.Pass(122002);
  EXPECT_TRUE(QFileInfo::exists(index));
}
