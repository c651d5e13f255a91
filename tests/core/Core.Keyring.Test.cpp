// The protected store: answers exactly once, time-outs on the program's clock, the one warning
// of a missing keyring, and the process-wide store that tests install.
#include "core/Core.Keyring.h"

#include "core/Core.Clock.h"
#include "support/Test.Guards.h"
#include "support/Test.Log.h"

#include <gtest/gtest.h>

namespace CoreKeyringTest {

struct TAnswers
{
  QList<TKeyringResult> List;
  TKeyringCallback Collect()
  {
    return [this](const TKeyringResult& AResult) { List << AResult; };
  }
};

class CoreKeyring : public ::testing::Test
{
 protected:
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  TKeyringMemory Store;
  TAnswers Answers;
};

TEST_F(CoreKeyring, WriteReadRemove)
{
  Store.Write(QStringLiteral("admin@demo.local"), QStringLiteral("s3cret"), Answers.Collect());
  Store.Read(QStringLiteral("admin@demo.local"), Answers.Collect());
  Store.Remove(QStringLiteral("admin@demo.local"), Answers.Collect());
  Store.Read(QStringLiteral("admin@demo.local"), Answers.Collect());
  Store.Read(QString(), Answers.Collect());
  ASSERT_EQ(Answers.List.size(), 5);
  EXPECT_EQ(Answers.List[0].Status, TKeyringStatus::Success);
  EXPECT_EQ(Answers.List[1].Status, TKeyringStatus::Success);
  EXPECT_EQ(Answers.List[1].Secret, QStringLiteral("s3cret"));
  EXPECT_EQ(Answers.List[2].Status, TKeyringStatus::Success);
  EXPECT_EQ(Answers.List[3].Status, TKeyringStatus::NotFound);
  // An empty key reaches no store.
  EXPECT_EQ(Answers.List[4].Status, TKeyringStatus::Failed);
  EXPECT_TRUE(Store.Entries().isEmpty());
  EXPECT_EQ(Store.PendingCount(), 0);
}

TEST_F(CoreKeyring, AHangingStoreTimesOutOnTheClockOnce)
{
  Store.SetIsHanging(true);
  Store.Read(QStringLiteral("k"), Answers.Collect(), 2000);
  Store.Write(QStringLiteral("k"), QStringLiteral("v"), Answers.Collect(), 5000);
  TClock::Advance(1999);
  Store.CheckTimeouts();
  EXPECT_TRUE(Answers.List.isEmpty());
  TClock::Advance(1);
  Store.CheckTimeouts();
  ASSERT_EQ(Answers.List.size(), 1);
  EXPECT_EQ(Answers.List[0].Status, TKeyringStatus::TimedOut);
  TClock::Advance(3000);
  Store.CheckTimeouts();
  ASSERT_EQ(Answers.List.size(), 2);
  EXPECT_EQ(Answers.List[1].Status, TKeyringStatus::TimedOut);
  EXPECT_EQ(Store.PendingCount(), 0);
  // Nothing was stored, and nothing answers twice.
  Store.CheckTimeouts();
  EXPECT_EQ(Answers.List.size(), 2);
  EXPECT_TRUE(Store.Entries().isEmpty());
}

TEST_F(CoreKeyring, AMissingStoreAnswersAtOnceAndWarnsOnce)
{
  TestLog::TLogCapture log;
  Store.SetIsAvailable(false);
  Store.Read(QStringLiteral("k"), Answers.Collect());
  Store.Write(QStringLiteral("k"), QStringLiteral("secret-value"), Answers.Collect());
  Store.Remove(QStringLiteral("k"), Answers.Collect());
  ASSERT_EQ(Answers.List.size(), 3);
  for (const TKeyringResult& result : Answers.List) EXPECT_EQ(result.Status, TKeyringStatus::Unavailable);
  EXPECT_TRUE(Store.Calls().isEmpty());
  EXPECT_EQ(log.Lines().filter(QStringLiteral("no system keyring")).size(), 1);
  EXPECT_TRUE(log.Lines().filter(QStringLiteral("secret-value")).isEmpty());
}

TEST(CoreKeyringSystem, WithoutASessionBusTheSystemKeyringIsMissing)
{
  const TestGuards::TEnvGuard bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  const TestGuards::TEnvGuard runtime("XDG_RUNTIME_DIR", QByteArray("/nonexistent-runtime"));
  TKeyringSystem keyring;
  EXPECT_FALSE(keyring.IsAvailable());
  TAnswers answers;
  keyring.Write(QStringLiteral("k"), QStringLiteral("v"), answers.Collect());
  ASSERT_EQ(answers.List.size(), 1);
  EXPECT_EQ(answers.List[0].Status, TKeyringStatus::Unavailable);
}

TEST(CoreKeyringInstance, AnInstalledStoreServesTheProcessUntilRemoved)
{
  auto memory = std::make_shared<TKeyringMemory>();
  {
    const TestGuards::TKeyringGuard installed(memory);
    EXPECT_EQ(TKeyring::Instance(), memory.get());
    TKeyring::Instance()->Write(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(memory->Entries().value(QStringLiteral("k")), QStringLiteral("v"));
  }
  // Removed, the system keyring serves again.
  EXPECT_NE(dynamic_cast<TKeyringSystem*>(TKeyring::Instance()), nullptr);
}

}  // namespace CoreKeyringTest
