// The accounts of the demo seed: every one has a role of its own tenant and the fields its card
// shows, so that each account signs in, and two accounts of one login can be told apart.
#include "views/auth/View.Auth.h"

#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Keyring.h"
#include "models/Model.Auth.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Standin.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

// A main window that counts the roles it is handed.
class TViewAuthAccountsTestMain : public TTestFormMain
{
 public:
  int Roles = 0;
  void ApplyRole(const TRole*) override { ++Roles; }
};

namespace ViewAuthAccountsTest {

QJsonObject DemoSeed()
{
  QFile file(TTestStandin::DemoSeed());
  if (!file.open(QIODevice::ReadOnly)) return QJsonObject();
  return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(DemoSeedAccounts, EveryAccountHasARoleOfItsTenantAndTheFieldsOfItsCard)
{
  const QJsonObject seed = DemoSeed();
  const QJsonObject entities = seed.value(QStringLiteral("entities")).toObject();
  QSet<QPair<qint64, qint64>> roles;  // (tenant, role)
  for (const QJsonValue& role : entities.value(QStringLiteral("roles")).toArray())
    roles.insert({role[QStringLiteral("client_system_id")].toInteger(), role[QStringLiteral("id")].toInteger()});
  QSet<qint64> signIns;
  for (const QJsonValue& account : seed.value(QStringLiteral("accounts")).toArray())
    signIns.insert(account[QStringLiteral("user_id")].toInteger());
  const QJsonArray users = entities.value(QStringLiteral("users")).toArray();
  ASSERT_FALSE(users.isEmpty());
  for (const QJsonValue& user : users) {
    const QString email = user[QStringLiteral("email")].toString();
    SCOPED_TRACE(email.toStdString());
    const qint64 tenant = user[QStringLiteral("client_system_id")].toInteger();
    EXPECT_TRUE(user[QStringLiteral("role_id")].isDouble());
    EXPECT_TRUE(roles.contains({tenant, user[QStringLiteral("role_id")].toInteger(-1)})) << "no role of its tenant";
    if (!signIns.contains(user[QStringLiteral("id")].toInteger())) continue;
    EXPECT_FALSE(user[QStringLiteral("company")][QStringLiteral("name")].toString().isEmpty());
    EXPECT_FALSE(user[QStringLiteral("job")][QStringLiteral("name")].toString().isEmpty());
  }
}

class AuthAccounts : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TStyleBook::SetIsAnimationsEnabled(false);
    Keyring = std::make_shared<TKeyringMemory>();
    TKeyring::SetInstance(Keyring);
    Main = std::make_unique<TViewAuthAccountsTestMain>();
    Main->resize(1200, 900);
    Main->show();
    ASSERT_TRUE(TTestStandin::IsAvailable()) << "the stand-in is not built";
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    View.reset(static_cast<TViewAuth*>(CreateView(ViewClass<TViewAuth>(), Main.get(), Broker, TViewOptions(), QString())));
    View->setGeometry(Main->rect());
    View->show();
    View->BeforeSwitchToView();
    View->ResizeView();
  }
  void TearDown() override
  {
    View.reset();
    Main.reset();
    TKeyring::SetInstance(nullptr);
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
      EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
    }
    TStyleBook::SetIsAnimationsEnabled(true);
    TClock::UseReal();
  }
  RViewBase Settle()
  {
    RViewBase next = ViewClass<TViewAuth>();
    EXPECT_TRUE(WaitUntil(
        [&] {
          View->ScreenTasks(next);
          return View->GetWaitState() == 0;
        },
        15000));
    return next;
  }
  void SignIn(const QString& ALogin, const QString& APassword)
  {
    View->EditLogin->selectAll();
    QTest::keyClicks(View->EditLogin, ALogin);
    View->EditPassword->selectAll();
    QTest::keyClicks(View->EditPassword, APassword);
    QTest::mouseClick(View->ButtonAuth, Qt::LeftButton);
  }

  std::shared_ptr<TKeyringMemory> Keyring;
  std::unique_ptr<TViewAuthAccountsTestMain> Main;
  std::unique_ptr<TViewAuth> View;
  TBroker* Broker = nullptr;
  TTestStandin Standin;
};

// Both accounts of user@demo.local show their company on their cards, and each one, the tenant
// "Север" included, signs in and gets its role.
TEST_F(AuthAccounts, EachAccountOfOneLoginIsToldApartAndSignsInWithItsRole)
{
  for (int card = 0; card < 2; ++card) {
    SCOPED_TRACE(card);
    SignIn(QStringLiteral("user@demo.local"), QStringLiteral("demo-user-1"));
    EXPECT_EQ(Settle(), ViewClass<TViewAuth>());
    ASSERT_EQ(View->SelectButtons().size(), 2);
    const QString first = View->SelectButtons().at(0)->text();
    const QString second = View->SelectButtons().at(1)->text();
    EXPECT_NE(first, second);
    QStringList companies{first.section(QStringLiteral("\r\n"), -1), second.section(QStringLiteral("\r\n"), -1)};
    companies.sort();
    EXPECT_EQ(companies, (QStringList{QStringLiteral("ООО Демо"), QStringLiteral("ТОО Север")}));

    QToolButton* chosen = View->SelectButtons().at(card);
    const qint64 id = TextToInt64(TStyleBook::TagString(chosen));
    Main->Popups.clear();
    const int roles = Main->Roles;
    QTest::mouseClick(chosen, Qt::LeftButton);
    const RViewBase next = Settle();
    EXPECT_TRUE(Main->Popups.isEmpty()) << Main->Popups.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Broker->Auth()->User()->Id(), id);
    EXPECT_GE(Broker->Auth()->User()->RoleId(), 0);
    EXPECT_EQ(Main->Roles, roles + 1);
    if (RViewBase home = TViewFactory::GetClass(QStringLiteral("TViewMainV2"))) {
      EXPECT_EQ(next, home);
    }
    // Back to the fields for the other account.
    View->BeforeSwitchToView();
    View->ResizeView();
  }
}

}  // namespace ViewAuthAccountsTest
