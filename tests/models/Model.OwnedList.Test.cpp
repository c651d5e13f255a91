#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.Theme.h"
#include "models/Model.Translate.h"
#include "models/Model.User.h"
#include "support/Test.Guards.h"
#include "support/Test.Lock.h"
#include "support/Test.Log.h"

#include <gtest/gtest.h>

namespace ModelOwnedListTest {

using TestLock::TLockHolder;

// What one list logs and answers when a copy fails or its own lock cannot be had.
struct TExpected
{
  const char* ListError;
  const char* ItemError;
  const char* CopyStep;
  int LockedAddCode;
  // The whole line of an Add while the list is locked; empty when it answers quietly.
  const char* LockedAddLine;
};

template <class TList, class TItem>
void CheckFailures(const TExpected& AExpected)
{
  const QString name = QString::fromLatin1(TList::StaticClassName());
  SCOPED_TRACE(name.toStdString());
  const TestGuards::TLockLimitGuard limit(20);
  TestLog::TLogCapture log;

  // A copy that fails: the list stays as it was and says why, with the copy's code.
  TList list;
  TItem item;
  ASSERT_EQ(list.Add(&item), 0);
  {
    TLockHolder hold(item);
    EXPECT_EQ(list.Add(&item), -1);
  }
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(log.Lines().contains(QStringLiteral("[%1.%2] exception: %3, detail: Add a new item failed with code: -1")
                                       .arg(name, QLatin1String(AExpected.CopyStep), QLatin1String(AExpected.ListError))));

  // Assign stops at the first item that cannot be copied and leaves the list empty.
  TList source;
  source.Add(&item);
  source.Add(&item);
  source.SetRemoteError(QStringLiteral("500"));
  {
    TLockHolder hold(*source.GetItem(1));
    EXPECT_EQ(list.Assign(&source), -1);
  }
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.RemoteError().isEmpty());
  EXPECT_TRUE(log.Lines().contains(QStringLiteral("[%1.Assign] index: 1, exception: %2, detail: Assign failed with code: -1")
                                       .arg(name, QLatin1String(AExpected.ItemError))));

  // The list's own lock held elsewhere.
  const qsizetype before = log.Lines().size();
  {
    TLockHolder hold(list);
    EXPECT_EQ(list.Add(&item), AExpected.LockedAddCode);
  }
  EXPECT_EQ(list.Count(), 0);
  const QStringList lines = log.Lines().mid(before);
  const QString addLine = QString::fromLatin1(AExpected.LockedAddLine);
  if (addLine.isEmpty())
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral(".Add.")));
  else
    EXPECT_TRUE(lines.contains(addLine));

  // With the lock free again the copy is whole.
  ASSERT_EQ(list.Assign(&source), 0);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.RemoteError(), QStringLiteral("500"));
}

TEST(ModelOwnedList, EachListReportsFailuresInItsOwnWords)
{
  CheckFailures<TRoles, TRole>(
      {"ERolesError", "ERoleError", "Add.4", -1, "[TRoles.Add.4] exception: ERolesError, detail: Lock time-out"});
  CheckFailures<TClientSystems, TClientSystem>({"EClientSystemsError", "EClientSystemError", "Add.4", -1,
                                                "[TClientSystems.Add.4] exception: EClientSystemsError, detail: Lock time-out"});
  CheckFailures<TThemes, TTheme>({"EThemesError", "EThemesError", "Add.4", -2, ""});
  CheckFailures<TTranslates, TTranslate>({"ETranslatesError", "ETranslatesError", "Add.6", -1, ""});
  CheckFailures<TUsers, TUser>(
      {"EUsersError", "EUsersError", "Add.4", -1, "[TUsers.Add.4] exception: ELockTimeoutError, detail: Lock the list failed."});
}

}  // namespace ModelOwnedListTest
