// The newer-generation templates beyond what taxation types and products declare: the single
// retrieve, and a task whose traits forbid a new sign-in (as the currency lookup's will).
#include "controllers/Controller.Entity.Tasks.h"
#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <gtest/gtest.h>

namespace ControllerEntityTasksTest {

class TBrokerTaskTypeTaxationRetrieve final : public TEntityRetrieveTask<TBrokerTaskTypeTaxationRetrieve, TTypeTaxationEntity>
{
  ERP_CLASS(TBrokerTaskTypeTaxationRetrieve)
  using TEntityRetrieveTask::TEntityRetrieveTask;
};

struct TQuietTypeTaxationEntity : TTypeTaxationEntity
{
  static constexpr bool IsReAuth = false;
};
class TBrokerTaskQuietTypeTaxationAdd final : public TEntityAddTask<TBrokerTaskQuietTypeTaxationAdd, TQuietTypeTaxationEntity>
{
  ERP_CLASS(TBrokerTaskQuietTypeTaxationAdd)
  using TEntityAddTask::TEntityAddTask;
};

class EntityTasks : public DictionaryTest::TDictionaryFixture
{
};

}  // namespace ControllerEntityTasksTest

using namespace ControllerEntityTasksTest;

TEST_F(EntityTasks, TheSingleRetrieveReadsOneEntityAndRefusesOneWithoutAnId)
{
  ASSERT_TRUE(SignIn());
  TTypeTaxation item;
  item.SetFields({.Title = QStringLiteral("одна"), .VAT = 7.5, .Visible = true});
  const auto status = std::make_shared<TTypeTaxationStatus>();
  ASSERT_EQ(StartTypeTaxationAdd(Broker, status, &item, QString()), 0);
  ASSERT_TRUE(Finished(status.get()));
  TTypeTaxation stored;
  ASSERT_EQ(stored.Assign(status->Entity()), 0);
  Standin.ClearRequestLog();

  ASSERT_EQ(StartEntityTask<TBrokerTaskTypeTaxationRetrieve>(Broker, status, &stored, "Empty data", false), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->Id(), stored.Id());
  EXPECT_EQ(status->Entity()->VAT(), 7.5);
  const QString locale = Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale();
  EXPECT_EQ(Lines(QStringLiteral("/type_taxations")),
            QStringList{QStringLiteral("GET /type_taxations/%1?locale=%2").arg(stored.Id()).arg(locale)});

  TTypeTaxation unstored;
  ASSERT_EQ(StartEntityTask<TBrokerTaskTypeTaxationRetrieve>(Broker, status, &unstored, "Empty data", true), -5);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(Lines(QStringLiteral("/type_taxations")).size(), 1) << "nothing more was sent";
}

TEST_F(EntityTasks, ATaskWhoseTraitsForbidANewSignInAsksForNoneAfterARefusal)
{
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/type_taxations")},
                                {QStringLiteral("kind"), QStringLiteral("answer")},
                                {QStringLiteral("status"), 422},
                                {QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), false}}}}));
  const auto status = std::make_shared<TTypeTaxationStatus>();
  TTypeTaxation item;
  ASSERT_EQ(StartEntityTask<TBrokerTaskQuietTypeTaxationAdd>(Broker, status, &item, "Empty data", false, QString()), 0);
  EXPECT_FALSE(Finished(status.get()));
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("422"));
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
  Standin.ClearFaults();
}
