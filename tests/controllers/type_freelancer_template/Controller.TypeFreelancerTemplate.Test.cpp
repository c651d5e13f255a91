// Freelancer type templates: the body and reader without the service, then every operation against
// the stand-in (URLs of the list for each filter, the outcome of each kind of answer, an id beyond
// 32 bits kept through a retrieve).
#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"
#include "core/Core.Common.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

namespace ControllerTypeFreelancerTemplateTest {

QJsonObject Body(const TTypeFreelancerTemplate& AItem)
{
  return QJsonDocument::fromJson(MakeTypeFreelancerTemplateBody(&AItem)).object();
}

class TypeFreelancerTemplateTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString LocaleCode() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
};

}  // namespace ControllerTypeFreelancerTemplateTest

using namespace ControllerTypeFreelancerTemplateTest;

TEST(TypeFreelancerTemplateJson, TheBodyIsAlwaysATemplateWithBothVisibilitiesAndANamePerLanguage)
{
  TTypeFreelancerTemplate item;
  item.SetFields({.Id = -1, .ClientSystemId = 31, .AdminVisible = true, .Visible = false});
  item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Курьер"));
  item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("  "));
  EXPECT_EQ(Body(item), TestJson::JsonObject(R"({"type_freelancer_template":{"client_system_id":31,"is_template":true,
            "global_visible":true,"visible":false,"name_ru":"Курьер","name_en":null}})"));

  item.SetId(3000000000LL);
  item.SetClientSystemId(-1);
  item.SetAdminVisible(false);
  item.SetVisible(true);
  EXPECT_EQ(Body(item), TestJson::JsonObject(R"({"type_freelancer_template":{"id":3000000000,"client_system_id":null,
            "is_template":true,"global_visible":false,"visible":true,"name_ru":"Курьер","name_en":null}})"));
  EXPECT_TRUE(TypeFreelancerTemplateToJson(nullptr).isEmpty());
}

TEST(TypeFreelancerTemplateJson, TheReaderKeepsLongIdsAndReportsWhatIsNoTemplate)
{
  TTypeFreelancerTemplate item;
  ASSERT_TRUE(ParseTypeFreelancerTemplate(TestJson::JsonObject(R"({"id":3000000000,"client_system_id":32,"global_visible":true,
            "name_ru":"Грузчик","name_en":null,"created_at":"2026-01-15T09:00:00"})"), &item));
  EXPECT_EQ(item.Id(), 3000000000LL);
  EXPECT_EQ(item.ClientSystemId(), 32);
  EXPECT_TRUE(item.AdminVisible());
  EXPECT_FALSE(item.Visible()) << "a missing flag reads as off";
  EXPECT_EQ(item.Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Грузчик"));
  EXPECT_TRUE(item.Title()->GetValue(QStringLiteral("en")).isEmpty());

  EXPECT_FALSE(ParseTypeFreelancerTemplate(QJsonValue(7), &item));
  EXPECT_EQ(item.Id(), -1) << "the item is cleared first";
  TTypeFreelancerTemplates list;
  EXPECT_FALSE(ParseTypeFreelancerTemplates(QJsonDocument::fromJson(R"([{"id":1},2])").array(), &list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(ParseTypeFreelancerTemplates(TestJson::JsonObject(R"({"id":1})"), &list));
  ASSERT_TRUE(ParseTypeFreelancerTemplates(QJsonDocument::fromJson(R"([{"id":1},{"id":2}])").array(), &list));
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(TypeFreelancerTemplateTasks, TheListUrlFollowsTheFilter)
{
  ASSERT_TRUE(SignIn());
  // The stand-in logs the query decoded.
  const QString schema = TypeFreelancerTemplatesResponseSchema(LocaleCode());
  const QString head = QStringLiteral("GET /type_freelancer_templates?locale=") + LocaleCode();
  const struct
  {
    std::function<void(TFilterTypeFreeLancerTemplates&)> Set;
    QString Query;
  } cases[] = {
      {[](TFilterTypeFreeLancerTemplates&) {},
       QStringLiteral("&filter_client_system=&page=1&count=50&response_schema=") + schema + QStringLiteral("&order_by=name&sort_direction=ASC")},
      {[](TFilterTypeFreeLancerTemplates& f) {
         f.SetClientSystemId(31);
         f.SetResponse(true);
         f.SetTitle(QStringLiteral("  Курьер "));
         f.SetVisible(true);
         f.SetIsSortAsc(false);
         f.SetPage(2);
         f.SetCount(10);
       },
       QStringLiteral("&filter_client_system=31&page=2&count=10&filter_name=Курьер&filter_visible=true&order_by=name&sort_direction=DESC")},
      {[](TFilterTypeFreeLancerTemplates& f) {
         f.SetClientSystemId(32);
         f.SetResponse(true);
         f.SetTitle(QStringLiteral("   "));
         f.SetIsSortByTitle(false);
       },
       QStringLiteral("&filter_client_system=32&page=1&count=50")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Query.toStdString());
    Standin.ClearRequestLog();
    TFilterTypeFreeLancerTemplates filter;
    c.Set(filter);
    const auto status = std::make_shared<TTypeFreelancerTemplatesStatus>();
    ASSERT_EQ(StartTypeFreelancerTemplatesRetrieve(Broker, status, &filter), 0);
    // Without a tenant the service refuses; the request is what counts here.
    Finished(status.get());
    SettleSignIn();
    EXPECT_EQ(Lines(QStringLiteral("/type_freelancer_templates")).join(u'\n').toStdString(), (head + c.Query).toStdString());
  }
}

TEST_F(TypeFreelancerTemplateTasks, EveryOperationGoesToItsOwnUrlAndALongIdSurvives)
{
  ASSERT_TRUE(SignIn());
  const auto status = std::make_shared<TTypeFreelancerTemplateStatus>();
  TTypeFreelancerTemplate item;
  item.SetFields({.Id = -1, .ClientSystemId = 31, .AdminVisible = true, .Visible = false});
  item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Курьер"));
  item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("  "));
  ASSERT_EQ(StartTypeFreelancerTemplateAdd(Broker, status, &item), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  EXPECT_GT(id, 3000000000LL) << "new templates come after the seed's id beyond 32 bits";
  EXPECT_TRUE(status->Entity()->AdminVisible());

  TTypeFreelancerTemplate stored;
  ASSERT_EQ(stored.Assign(status->Entity()), 0);
  stored.SetVisible(true);
  ASSERT_EQ(StartTypeFreelancerTemplateUpdate(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_TRUE(status->Entity()->Visible());
  ASSERT_EQ(StartTypeFreelancerTemplateRetrieve(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->Id(), id);
  ASSERT_EQ(StartTypeFreelancerTemplateDelete(Broker, status, &stored), 0);
  ASSERT_TRUE(Finished(status.get()));

  TTypeFreelancerTemplate seeded;
  seeded.SetId(3000000000LL);
  seeded.SetClientSystemId(32);
  ASSERT_EQ(StartTypeFreelancerTemplateRetrieve(Broker, status, &seeded), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  EXPECT_EQ(status->Entity()->Id(), 3000000000LL);
  EXPECT_EQ(status->Entity()->Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Грузчик"));

  const QString ids = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_freelancer_templates")),
            (QStringList{QStringLiteral("POST /type_freelancer_templates"),
                         QStringLiteral("PUT /type_freelancer_templates/") + ids + QStringLiteral("?filter_client_system=31"),
                         QStringLiteral("GET /type_freelancer_templates/") + ids + QStringLiteral("?client_system_id=31"),
                         QStringLiteral("DELETE /type_freelancer_templates/") + ids + QStringLiteral("?client_system_id=31"),
                         QStringLiteral("GET /type_freelancer_templates/3000000000?client_system_id=32")}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_freelancer_templates"));
  ASSERT_GE(bodies.size(), 2);
  EXPECT_EQ(bodies[0], TestJson::JsonObject(R"({"type_freelancer_template":{"client_system_id":31,"is_template":true,
            "global_visible":true,"visible":false,"name_ru":"Курьер","name_en":null}})"));
  EXPECT_EQ(bodies[1].value(QStringLiteral("type_freelancer_template")).toObject().value(QStringLiteral("id")).toInteger(), id);

  // Without an id nothing goes out.
  Standin.ClearRequestLog();
  TTypeFreelancerTemplate none;
  StartTypeFreelancerTemplateDelete(Broker, status, &none);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_TRUE(Lines(QStringLiteral("/type_freelancer_templates")).isEmpty());
}

TEST_F(TypeFreelancerTemplateTasks, EachKindOfAnswerEndsInItsOwnOutcome)
{
  ASSERT_TRUE(SignIn());
  enum class TOp { Add, Retrieve, Update };
  const QJsonObject refused{{"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}};
  const QJsonObject bare{{"kind", "answer"}, {"body", QJsonObject{{"success", true}}}};
  const QJsonObject upper{{"kind", "answer"}, {"body", QJsonObject{{"success", "TRUE"}, {"data", QJsonObject{{"id", 3000000001LL}}}}}};
  const struct
  {
    const char* Name;
    TOp Op;
    QJsonObject Fault;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
    qint64 Id;
  } cases[] = {
      {"text TRUE is true", TOp::Update, upper, TDataState::Success, TRemoteDataState::Success, QString(), 3000000001LL},
      {"refused with 422", TOp::Update, refused, TDataState::Failed, TRemoteDataState::Success, QStringLiteral("422"), -1},
      {"an update needs no data back", TOp::Update, bare, TDataState::Success, TRemoteDataState::Success, QString(), -1},
      {"an add needs the created entry", TOp::Add, bare, TDataState::Failed, TRemoteDataState::ParseFailed, QString(), -1},
      {"a retrieve needs the entry", TOp::Retrieve, bare, TDataState::Failed, TRemoteDataState::ParseFailed, QString(), -1},
      {"an empty answer", TOp::Update, {{"kind", "empty"}}, TDataState::Failed, TRemoteDataState::ParseFailed, QString(), -1},
  };
  TTypeFreelancerTemplate item;
  item.SetFields({.Id = 301, .ClientSystemId = 31, .AdminVisible = true, .Visible = true});
  const auto status = std::make_shared<TTypeFreelancerTemplateStatus>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearFaults();
    QJsonObject fault = c.Fault;
    fault.insert(QStringLiteral("path"), c.Op == TOp::Add ? QStringLiteral("/type_freelancer_templates") : QStringLiteral("/type_freelancer_templates/301"));
    ASSERT_TRUE(Standin.AddFault(fault));
    Standin.ClearRequestLog();
    switch (c.Op) {
      case TOp::Add: ASSERT_EQ(StartTypeFreelancerTemplateAdd(Broker, status, &item), 0); break;
      case TOp::Retrieve: ASSERT_EQ(StartTypeFreelancerTemplateRetrieve(Broker, status, &item), 0); break;
      case TOp::Update: ASSERT_EQ(StartTypeFreelancerTemplateUpdate(Broker, status, &item), 0); break;
    }
    Finished(status.get());
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), c.Remote);
    EXPECT_EQ(status->RemoteError(), c.Error);
    EXPECT_EQ(status->Entity()->Id(), c.Id);
    EXPECT_EQ(Lines(QStringLiteral("/type_freelancer_templates")).size(), 1) << "one try only";
    SettleSignIn();
  }
  Standin.ClearFaults();
}
