// The single-instance unit (built into the screen library because it needs local sockets): the
// running instance answers on its own thread, as another process would.
#include "core/Core.Clock.h"
#include "core/Core.SingleInstance.h"
#include "support/Test.Guards.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>

class SingleInstanceTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
  }
  QString Path() const { return Folder.filePath(QStringLiteral("run")); }
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  QTemporaryDir Folder;
};

// The thread's context object must live on the thread before any call is queued to it.
class TSingleInstanceHost
{
 public:
  explicit TSingleInstanceHost(const QString& AFolder) : FFolder(AFolder)
  {
    FContext.moveToThread(&FThread);
    FThread.start();
    QMetaObject::invokeMethod(
        &FContext,
        [this] {
          FInstance = new TSingleInstance(FFolder);
          FIsOwner = !FInstance->CheckSingleInstance(QStringList{QStringLiteral("bruvex")}) && FInstance->IsOwner();
          FInstance->OnActivate = [this] { ++Activations; };
          FInstance->OnClose = [this] {
            ++Closes;
            if (IsClosing) FInstance->ReleaseLock();
          };
          if (IsListening) FInstance->Listen();
        },
        Qt::BlockingQueuedConnection);
  }
  ~TSingleInstanceHost()
  {
    QMetaObject::invokeMethod(&FContext, [this] { delete FInstance; }, Qt::BlockingQueuedConnection);
    FThread.quit();
    FThread.wait();
  }
  bool IsOwner() const { return FIsOwner; }
  inline static bool IsListening = true;
  std::atomic<int> Activations{0};
  std::atomic<int> Closes{0};
  std::atomic<bool> IsClosing{false};

 private:
  QString FFolder;
  QThread FThread;
  QObject FContext;
  TSingleInstance* FInstance = nullptr;
  bool FIsOwner = false;
};

TEST_F(SingleInstanceTest, FirstStartOwnsAPrivateFolder)
{
  TSingleInstance instance(Path());
  EXPECT_FALSE(instance.CheckSingleInstance(QStringList{QStringLiteral("bruvex")}));
  EXPECT_TRUE(instance.IsOwner());
  EXPECT_TRUE(instance.Listen());
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(Path()).constData(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_TRUE(QFileInfo::exists(instance.SocketName()));
  instance.Release();
  EXPECT_FALSE(instance.IsOwner());
}

TEST_F(SingleInstanceTest, SecondStartActivatesTheFirstAndEnds)
{
  TSingleInstanceHost first(Path());
  ASSERT_TRUE(first.IsOwner());
  TSingleInstance second(Path());
  EXPECT_TRUE(second.CheckSingleInstance(QStringList{QStringLiteral("bruvex")}));
  EXPECT_FALSE(second.IsOwner());
  EXPECT_EQ(first.Activations.load(), 1);
  EXPECT_EQ(first.Closes.load(), 0);
}

TEST_F(SingleInstanceTest, RestartInAnyCaseTakesOverAfterTheFirstCloses)
{
  TSingleInstanceHost first(Path());
  ASSERT_TRUE(first.IsOwner());
  first.IsClosing = true;
  TSingleInstance second(Path());
  const qint64 start = TClock::ElapsedMs();
  EXPECT_FALSE(second.CheckSingleInstance(QStringList{QStringLiteral("bruvex"), QStringLiteral("-ReStart")}));
  EXPECT_TRUE(second.IsOwner());
  EXPECT_EQ(first.Closes.load(), 1);
  // The pause after the close command is on the one clock.
  EXPECT_GE(TClock::ElapsedMs() - start, TSingleInstance::RestartPauseMs);
}

TEST_F(SingleInstanceTest, RestartGivesUpAfterFifteenSecondsAndActivates)
{
  TSingleInstanceHost first(Path());
  ASSERT_TRUE(first.IsOwner());
  TSingleInstance second(Path());
  const qint64 start = TClock::ElapsedMs();
  EXPECT_TRUE(second.CheckSingleInstance(QStringList{QStringLiteral("bruvex"), QStringLiteral("-RESTART")}));
  EXPECT_GT(TClock::ElapsedMs() - start, TSingleInstance::ProbeLimitMs);
  EXPECT_EQ(first.Closes.load(), 1);
  EXPECT_EQ(first.Activations.load(), 1);
}

TEST_F(SingleInstanceTest, LockWithoutAnsweringWindowLetsTheProgramRun)
{
  TSingleInstanceHost::IsListening = false;
  {
    TSingleInstanceHost first(Path());
    TSingleInstanceHost::IsListening = true;
    ASSERT_TRUE(first.IsOwner());
    TSingleInstance second(Path());
    EXPECT_FALSE(second.CheckSingleInstance(QStringList{QStringLiteral("bruvex")}));
    EXPECT_FALSE(second.IsOwner());
    EXPECT_FALSE(second.Listen());
  }
  TSingleInstanceHost::IsListening = true;
}

TEST_F(SingleInstanceTest, StaleLockOfADeadProcessLetsTheProgramRun)
{
  ASSERT_TRUE(TSingleInstance::EnsureUserFolder(Path()));
  TSingleInstance probe(Path());
  // A lock file left by a process that no longer exists: a real lock whose process id is then
  // replaced by that of a finished process.
  QProcess dead;
  dead.start(QStringLiteral("/bin/sleep"), QStringList{QStringLiteral("0.1")});
  ASSERT_TRUE(dead.waitForStarted(5000));
  const qint64 deadId = dead.processId();
  ASSERT_TRUE(dead.waitForFinished(5000));
  {
    QLockFile held(probe.LockFileName());
    ASSERT_TRUE(held.tryLock(0));
    QFile file(probe.LockFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    lines[0] = QByteArray::number(deadId);
    const QByteArray content = lines.join('\n');
    held.unlock();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
  }
  EXPECT_FALSE(probe.CheckSingleInstance(QStringList{QStringLiteral("bruvex")}));
  EXPECT_TRUE(probe.IsOwner());
  // A socket file left behind is replaced.
  QFile socket(probe.SocketName());
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  EXPECT_TRUE(probe.Listen());
}

TEST_F(SingleInstanceTest, UnknownCommandsAreNotAnswered)
{
  TSingleInstanceHost first(Path());
  TSingleInstance second(Path());
  EXPECT_FALSE(second.SendCommand(QStringLiteral("run /bin/sh"), 2000));
  EXPECT_EQ(first.Activations.load() + first.Closes.load(), 0);
}

// The program itself: a second start ends at once with code 0 and the first keeps running.
TEST_F(SingleInstanceTest, ProgramSecondStartExitsZero)
{
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bruvex"));
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "the program is not built";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("BRUVEX_RUNTIME_DIR"), Path());
  environment.insert(QStringLiteral("BRUVEX_CONFIG_DIR"), Folder.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("BRUVEX_LOG_DIR"), Folder.filePath(QStringLiteral("log")));
  QProcess first;
  first.setProcessEnvironment(environment);
  first.start(program, QStringList{QStringLiteral("-updater:https://127.0.0.1:1/none")});
  ASSERT_TRUE(first.waitForStarted(5000));
  // The first instance answers once its window exists.
  TClock::UseReal();
  TSingleInstance probe(Path());
  bool answering = false;
  for (int i = 0; i < 100 && !answering; ++i) {
    answering = probe.SendCommand(QStringLiteral("activate"), 1000);
    if (!answering) QThread::msleep(50);
  }
  ASSERT_TRUE(answering);
  QProcess second;
  second.setProcessEnvironment(environment);
  second.start(program, QStringList());
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  // "-restart" closes the first, which ends; the new one takes over.
  QProcess third;
  third.setProcessEnvironment(environment);
  third.start(program, QStringList{QStringLiteral("-restart")});
  ASSERT_TRUE(third.waitForStarted(5000));
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(third.state(), QProcess::Running);
  bool taken = false;
  for (int i = 0; i < 100 && !taken; ++i) {
    taken = probe.SendCommand(QStringLiteral("activate"), 1000);
    if (!taken) QThread::msleep(50);
  }
  EXPECT_TRUE(taken);
  probe.SendCommand(QStringLiteral("close"), 5000);
  EXPECT_TRUE(third.waitForFinished(10000));
}
