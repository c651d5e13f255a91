#include "core/Core.Common.h"
#include "models/Model.BaseList.h"

#include "support/Test.Log.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

namespace CoreCommonReleaseTest {

using TestLog::TLogCapture;

class TCounted : public TObject
{
  ERP_CLASS(TCounted)
 public:
  explicit TCounted(int& ACount) : FCount(ACount) {}
  ~TCounted() override { ++FCount; }

 private:
  int& FCount;
};

struct TThrowingOnFree
{
  ~TThrowingOnFree() noexcept(false) { throw EInOutError(QStringLiteral("disk gone")); }
};

class TTestBase : public TObject
{
  ERP_CLASS(TTestBase)
};

class TTestContractors : public TTestBase
{
  ERP_CLASS(TTestContractors)
};

TEST(CoreCommonRelease, SafeFreeFreesAndNullDoesNothing)
{
  TLogCapture log;
  int freed = 0;
  SafeFree(new TCounted(freed));
  TCounted* none = nullptr;
  SafeFree(none);
  SafeFree(static_cast<QObject*>(nullptr));
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CoreCommonRelease, RaisingDestructorIsLoggedOnce)
{
  TLogCapture log;
  SafeFree(new TThrowingOnFree);
  EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("[InternalSafeFree(TObject)] exception: EInOutError, detail: disk gone")});
}

TEST(CoreCommonRelease, SafeFreeOfQtObjectDeletesIt)
{
  auto* parent = new QObject;
  QPointer<QObject> child = new QObject(parent);
  SafeFree(parent);
  EXPECT_TRUE(child.isNull());
}

TEST(CoreCommonRelease, SafeTerminateAsksAndDoesNotWait)
{
  QSemaphore release;
  QThread* thread = QThread::create([&] { release.acquire(); });
  thread->start();
  SafeTerminate(thread);  // returns while the thread is still blocked
  EXPECT_TRUE(thread->isInterruptionRequested());
  EXPECT_FALSE(thread->isFinished());
  release.release();
  EXPECT_TRUE(thread->wait(QDeadlineTimer(10000)));
  delete thread;
  SafeTerminate(nullptr);
}

TEST(CoreCommonRelease, LogClassNameAddsTheRunningClass)
{
  TTestContractors contractors;
  TBaseList list;
  struct Case { const char* Class; const TObject* Object; const char* Expected; };
  const Case cases[] = {
      {TTestBase::StaticClassName(), &contractors, "TTestContractors(TTestBase)"},
      {TTestContractors::StaticClassName(), &contractors, "TTestContractors"},
      {"ttestcontractors", &contractors, "TTestContractors"},
      {TBaseList::StaticClassName(), &list, "TBaseList"},
      {TData::StaticClassName(), &list, "TBaseList(TData)"},
      {"TBaseList", nullptr, "TBaseList"},
  };
  for (const Case& c : cases) EXPECT_EQ(LogClassName(c.Class, c.Object), QString::fromLatin1(c.Expected)) << c.Expected;
}

}  // namespace CoreCommonReleaseTest
