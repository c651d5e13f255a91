// Locale discovery on the broker's local workers, from language lists of the test's own.
#include "controllers/Controller.Broker.h"
#include "controllers/locale/Controller.Locale.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

namespace ControllerLocaleTest {

class ControllerLocale : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Broker = new TBroker();
    Broker->Start();
  }
  void TearDown() override
  {
    Broker->ChildTerminate();
    Broker->Terminate();
    EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
  }

  // "" leaves the list out: the resource is missing.
  void UseLangs(const QString& AText)
  {
    ASSERT_TRUE(Temp.isValid());
    QFile::remove(QDir(Temp.path()).filePath(QStringLiteral("RES_LANGS")));
    if (!AText.isEmpty()) {
      QFile file(QDir(Temp.path()).filePath(QStringLiteral("RES_LANGS")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(AText.toUtf8());
    }
    TLocaleManager::SetResourceFolder(Temp.path());
  }

  // Runs one discovery and installs it as the main window's tick does.
  TDataState Discover()
  {
    auto status = std::make_shared<TStatusFindLocales>();
    StartFindLocales(Broker, status);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 10000);
    const TDataState state = status->State();
    EXPECT_TRUE(ApplyFoundLocales(status.get()));
    EXPECT_EQ(status->State(), TDataState::Idle);
    EXPECT_TRUE(status->RemoteError().isEmpty());
    return state;
  }

  // Every test starts from a new manager on the embedded tables; the languages come back after it.
  const TestGuards::TLocaleGuard Locale{TestGuards::TLocaleGuard::TStart::Fresh};
  QTemporaryDir Temp;
  TBroker* Broker = nullptr;
};

}  // namespace ControllerLocaleTest

using namespace ControllerLocaleTest;

TEST_F(ControllerLocale, TheEmbeddedListOffersEnglishAndRussian)
{
  ASSERT_EQ(Discover(), TDataState::Success);
  const TLocales locales = TLocaleManager::GetLocales();
  ASSERT_EQ(locales.size(), 2);
  EXPECT_EQ(locales.value(QStringLiteral("ru")).Title, QStringLiteral("Русский"));
  EXPECT_EQ(locales.value(QStringLiteral("ru")).InternationalTitle, QStringLiteral("Russian"));
  EXPECT_EQ(locales.value(QStringLiteral("en")).Id, QStringLiteral("1033"));
}

TEST_F(ControllerLocale, OutcomesOfOtherLists)
{
  // Two entries of one code: the later wins; no "ltr" reads left to right.
  UseLangs(QStringLiteral(R"({"langs":[{"id":"1033","code":"en","title":"English","international":"English","ltr":false},)"
                          R"({"id":"2057","code":"en","title":"English UK","international":"English UK"}]})"));
  ASSERT_EQ(Discover(), TDataState::Success);
  TLocales locales = TLocaleManager::GetLocales();
  ASSERT_EQ(locales.size(), 1);
  EXPECT_EQ(locales.value(QStringLiteral("en")).Id, QStringLiteral("2057"));
  EXPECT_TRUE(locales.value(QStringLiteral("en")).IsLeftToRight);

  // An empty list empties the choice.
  UseLangs(QStringLiteral(R"({"langs":[]})"));
  ASSERT_EQ(Discover(), TDataState::Success);
  EXPECT_TRUE(TLocaleManager::GetLocales().isEmpty());

  // A list that is no JSON object: the discovery fails and the manager keeps what it had.
  TLocaleManager::Destroy();
  UseLangs(QStringLiteral("[1, 2]"));
  ASSERT_EQ(Discover(), TDataState::Failed);
  locales = TLocaleManager::GetLocales();
  EXPECT_TRUE(locales.contains(QStringLiteral("en")) && locales.contains(QStringLiteral("ru")));
}

TEST_F(ControllerLocale, ANewDiscoveryReplacesAWaitingOne)
{
  auto first = std::make_shared<TStatusFindLocales>();
  auto second = std::make_shared<TStatusFindLocales>();
  // Both start before any worker runs them; each status gets its own outcome.
  StartFindLocales(Broker, first);
  StartFindLocales(Broker, second);
  ASSERT_TRUE(WaitUntil([&] { return first->State() != TDataState::Waiting && second->State() != TDataState::Waiting; }));
  EXPECT_EQ(second->State(), TDataState::Success);
  EXPECT_NE(first->State(), TDataState::Waiting);
  EXPECT_THROW(StartFindLocales(nullptr, first), Exception);
  EXPECT_THROW(StartFindLocales(Broker, nullptr), Exception);
}
