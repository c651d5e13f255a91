#include "core/Core.Item.h"
#include "core/Core.Logging.h"
#include "support/Test.Guards.h"
#include "support/Test.Lock.h"

#include <gtest/gtest.h>

#include <functional>

namespace CoreItemTest {

using TestLock::TLockHolder;

// Runs AStep with a short lock limit and the memory log on; gives the Error lines it logged.
QStringList LoggedDuring(const std::function<void()>& AStep)
{
  const TestGuards::TLockLimitGuard limit(20);
  const TestGuards::TLoggerGuard log;
  TLogger::SetIsToList(true);
  const qint64 before = TLogger::Count();
  AStep();
  QStringList lines;
  for (const TLogMessage& m : TLogger::Logs())
    if (m.Id > before) lines << m.Message;
  return lines;
}

void Fill(TSimpleItems& AList, int ACount)
{
  for (int i = 0; i < ACount; ++i) ASSERT_EQ(AList.Add(100 + i, QStringLiteral("item %1").arg(i)), 0);
}

TEST(CoreItem, ItemClearAndAssign)
{
  TSimpleItem item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_TRUE(item.Title().isEmpty());

  TSimpleItem source;
  source.SetId(7);
  source.SetTitle(QStringLiteral("Склад"));
  EXPECT_EQ(item.Assign(&source), 0);
  EXPECT_EQ(item.Id(), 7);
  EXPECT_EQ(item.Title(), QStringLiteral("Склад"));
  EXPECT_EQ(item.Assign(&item), 0);
  EXPECT_EQ(item.Id(), 7);
  EXPECT_EQ(item.Assign(nullptr), 0);
  EXPECT_EQ(item.Id(), -1);
  EXPECT_TRUE(item.Title().isEmpty());
}

TEST(CoreItem, EmptyListBounds)
{
  TSimpleItems list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.First(), -1);
  EXPECT_EQ(list.Last(), -1);
  try {
    list.GetItem(0);
    FAIL() << "no exception";
  } catch (const ESimpleItemsError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
  EXPECT_EQ(list.Delete(0), -4);
}

TEST(CoreItem, AddKeepsOrderAndAnswersZero)
{
  TSimpleItems list;
  Fill(list, 10);
  EXPECT_EQ(list.Count(), 10);
  EXPECT_EQ(list.First(), 0);
  EXPECT_EQ(list.Last(), 9);
  EXPECT_EQ(list.GetItem(9)->Id(), 109);
  EXPECT_EQ(list.GetItem(9)->Title(), QStringLiteral("item 9"));
  for (int index : {-1, 10}) {
    EXPECT_THROW(list.GetItem(index), ESimpleItemsError) << index;
    EXPECT_EQ(list.Delete(index), -4) << index;
  }

  EXPECT_EQ(list.Add(nullptr), 0);
  EXPECT_EQ(list.GetItem(10)->Id(), -1);
  EXPECT_TRUE(list.GetItem(10)->Title().isEmpty());

  TSimpleItem source;
  source.SetId(5000000000);
  source.SetTitle(QStringLiteral("copy"));
  EXPECT_EQ(list.Add(&source), 0);
  EXPECT_NE(list.GetItem(11), &source);
  EXPECT_EQ(list.GetItem(11)->Id(), 5000000000);
}

TEST(CoreItem, DeleteRemovesOneItem)
{
  TSimpleItems list;
  Fill(list, 3);
  EXPECT_EQ(list.Delete(1), 0);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(0)->Id(), 100);
  EXPECT_EQ(list.GetItem(1)->Id(), 102);
  EXPECT_EQ(list.Delete(list.Count()), -4);
}

TEST(CoreItem, CapacityNeverBelowCount)
{
  TSimpleItems list;
  Fill(list, 5);
  list.SetCapacity(2);
  EXPECT_GE(list.Capacity(), 5);
  list.SetCapacity(64);
  EXPECT_GE(list.Capacity(), 64);
  list.SetCapacity(6);
  EXPECT_GE(list.Capacity(), 6);
  EXPECT_LT(list.Capacity(), 64);
  EXPECT_EQ(list.GetItem(4)->Id(), 104);
}

TEST(CoreItem, AssignCopiesItemsAndRemoteData)
{
  TSimpleItems source;
  Fill(source, 3);
  source.SetRemoteState(TRemoteDataState::Success);
  source.SetRemoteError(QStringLiteral("none"));
  TSimpleItems target;
  Fill(target, 5);
  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(target.GetItem(i), source.GetItem(i));
    EXPECT_EQ(target.GetItem(i)->Id(), source.GetItem(i)->Id());
    EXPECT_EQ(target.GetItem(i)->Title(), source.GetItem(i)->Title());
  }
  EXPECT_EQ(target.RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(target.RemoteError(), QStringLiteral("none"));

  // Copies, not shared objects: changing one list leaves the other alone.
  source.GetItem(0)->SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(target.GetItem(0)->Title(), QStringLiteral("item 0"));

  // Onto itself: nothing is lost.
  EXPECT_EQ(target.Assign(&target), 0);
  EXPECT_EQ(target.Count(), 3);
}

TEST(CoreItem, AssignNullAndClearEmpty)
{
  TSimpleItems list;
  Fill(list, 3);
  list.SetState(TDataState::Success);
  list.SetRemoteState(TRemoteDataState::ParseFailed);
  list.SetRemoteError(QStringLiteral("500"));
  EXPECT_EQ(list.Assign(nullptr), 0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.State(), TDataState::Idle);
  EXPECT_EQ(list.RemoteState(), TRemoteDataState::Idle);
  EXPECT_TRUE(list.RemoteError().isEmpty());

  Fill(list, 2);
  list.SetRemoteError(QStringLiteral("404"));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.RemoteError().isEmpty());

  // Another kind of remote data copies only the remote part.
  Fill(list, 2);
  TRemoteData other;
  other.SetRemoteError(QStringLiteral("403"));
  EXPECT_EQ(list.Assign(&other), 0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.RemoteError(), QStringLiteral("403"));
}

TEST(CoreItem, FailuresWhileLockedAreReportedNotRaised)
{
  TSimpleItems list;
  Fill(list, 2);
  QStringList lines = LoggedDuring([&] {
    TLockHolder hold(list);
    EXPECT_EQ(list.Add(1, QStringLiteral("x")), -1);
    TSimpleItem item;
    EXPECT_EQ(list.Add(&item), -1);
    EXPECT_EQ(list.Delete(0), -1);
  });
  EXPECT_EQ(list.Count(), 2);
  EXPECT_TRUE(lines.contains(QStringLiteral("[TSimpleItems.Add.2] exception: ELockTimeoutError, detail: Lock time-out")));
  EXPECT_TRUE(lines.contains(QStringLiteral("[TSimpleItems.Add.4] exception: ELockTimeoutError, detail: Lock time-out")));
  EXPECT_TRUE(lines.contains(QStringLiteral("[TSimpleItems.Delete] index: 0, exception: ELockTimeoutError, detail: Lock time-out")));

  // A source that cannot be locked: the copy fails, the target ends empty.
  TSimpleItems source;
  Fill(source, 3);
  lines = LoggedDuring([&] {
    TLockHolder hold(source);
    EXPECT_EQ(list.Assign(&source), -1);
  });
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace CoreItemTest
