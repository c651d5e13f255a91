#include "core/Core.Clock.h"
#include "core/Core.Logging.h"
#include "models/Model.BaseList.h"
#include "models/Model.BaseSettings.h"

#include "support/Test.Guards.h"
#include "support/Test.Lock.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <atomic>

namespace {

TEST(ModelData, AssignNullClearsAndSucceeds)
{
  TBaseList list;
  list.SetState(TDataState::Success);
  list.SetRemoteState(TRemoteDataState::ParseFailed);
  list.SetRemoteError(QStringLiteral("500"));
  list.SetCurrentPage(2);
  list.SetTotalPages(4);
  EXPECT_EQ(list.Assign(nullptr), 0);
  EXPECT_EQ(list.State(), TDataState::Idle);
  EXPECT_EQ(list.RemoteState(), TRemoteDataState::Idle);
  EXPECT_TRUE(list.RemoteError().isEmpty());
  EXPECT_EQ(list.CurrentPage(), 0);
  EXPECT_EQ(list.TotalPages(), 0);
}

TEST(ModelData, AssignCopiesEveryLevel)
{
  TBaseList source;
  source.SetState(TDataState::Failed);
  source.SetRemoteState(TRemoteDataState::Success);
  source.SetRemoteError(QStringLiteral("403"));
  source.SetCurrentPage(3);
  source.SetItemsPerPage(50);
  source.SetTotalItems(120);
  source.SetTotalPages(3);
  TBaseList target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.State(), TDataState::Failed);
  EXPECT_EQ(target.RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(target.RemoteError(), QStringLiteral("403"));
  EXPECT_EQ(target.CurrentPage(), 3);
  EXPECT_EQ(target.ItemsPerPage(), 50);
  EXPECT_EQ(target.TotalItems(), 120);
  EXPECT_EQ(target.TotalPages(), 3);
}

TEST(ModelData, PageSwitching)
{
  struct Case { int current, total; bool prev, next; };
  const Case cases[] = {{1, 1, false, false}, {3, 3, true, false}, {0, 2, false, true}, {2, 3, true, true}};
  for (const auto& c : cases) {
    TBaseList list;
    list.SetCurrentPage(c.current);
    list.SetTotalPages(c.total);
    EXPECT_EQ(list.IsSwitchToPrevPageAvailable(), c.prev) << c.current << "/" << c.total;
    EXPECT_EQ(list.IsSwitchToNextPageAvailable(), c.next) << c.current << "/" << c.total;
  }
}

TEST(ModelData, ClassNamesFollowTheMostDerivedClass)
{
  TBaseList list;
  const TData& data = list;
  EXPECT_STREQ(data.ClassName(), "TBaseList");
  EXPECT_STREQ(TRemoteData::StaticClassName(), "TRemoteData");
}

TEST(ModelData, LockTimeOutLeavesFieldsUntouched)
{
  const TestGuards::TLockLimitGuard limit(30);
  TRemoteData data;
  data.SetRemoteError(QStringLiteral("kept"));
  {
    const TestLock::TLockHolder holder(data);
    data.SetRemoteError(QStringLiteral("changed"));
    TRemoteData source;
    EXPECT_EQ(data.Assign(&source), -1);
  }
  EXPECT_EQ(data.RemoteError(), QStringLiteral("kept"));
}

TEST(ModelData, WaitAndFree)
{
  const TestGuards::TClockGuard clock(QDateTime(QDate(2024, 5, 1), QTime(12, 0)));
  auto done = std::make_shared<TRemoteData>();
  done->SetState(TDataState::Success);
  const qint64 start = TClock::ElapsedMs();
  TData::WaitAndFree(done, 10);
  EXPECT_EQ(done, nullptr);
  EXPECT_EQ(TClock::ElapsedMs(), start);

  // Still waiting: the wait runs out after about ten seconds of the clock, and the object
  // lives on for the task that still holds it.
  auto waiting = std::make_shared<TRemoteData>();
  waiting->SetState(TDataState::Waiting);
  std::weak_ptr<TRemoteData> task = waiting;
  auto taskHolds = waiting;
  TData::WaitAndFree(waiting, 10);
  EXPECT_EQ(waiting, nullptr);
  EXPECT_GE(TClock::ElapsedMs() - start, 10000);
  EXPECT_LE(TClock::ElapsedMs() - start, 10010);
  EXPECT_FALSE(task.expired());
  taskHolds.reset();
  EXPECT_TRUE(task.expired());
}

TEST(ModelData, BaseSettingsGivesEmptyObject)
{
  TBaseSettings settings;
  EXPECT_TRUE(settings.AsJSON().isEmpty());
}

}  // namespace

namespace {

TEST(ModelData, AssignToItselfKeepsTheData)
{
  TBaseList list;
  list.SetRemoteError(QStringLiteral("404"));
  list.SetTotalPages(2);
  EXPECT_EQ(list.Assign(&list), 0);
  EXPECT_EQ(list.RemoteError(), QStringLiteral("404"));
  EXPECT_EQ(list.TotalPages(), 2);
}

TEST(ModelData, AssignFailsWhenTheSourceStaysLocked)
{
  const TestGuards::TLockLimitGuard limit(30);
  TData source;
  source.SetState(TDataState::Success);
  TData target;
  {
    const TestLock::TLockHolder holder(source);
    EXPECT_EQ(target.Assign(&source), -1);
  }
  EXPECT_EQ(target.State(), TDataState::Idle);
}

}  // namespace
