// Questionnaire templates and the service: the template's JSON in both directions (bodies compared
// as parsed JSON), each task's request from the stand-in's log, a template added, read and replaced
// on the stand-in, and the outcome of every kind of answer.
#include "controllers/inquirer_template/Controller.InquirerTemplate.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Guards.h"
#include "support/Test.Json.h"

#include <gtest/gtest.h>

namespace ControllerInquirerTemplateTest {

using VT = TInquirerTemplateQuestionValueType;

void AddQuestion(TInquirerTemplate& ATemplate, const QString& ATitle, VT AType, const QStringList& AValues = {})
{
  TInquirerTemplateQuestion q;
  q.SetFields({.Title = ATitle, .ValueType = AType, .Values = AValues});
  ASSERT_EQ(ATemplate.Questions()->Add(&q), 0);
}

class InquirerTemplateTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Loc() const
  {
    return QStringLiteral("locale=") + (Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale());
  }
  void Script(const QString& AKind, const char* ABody = nullptr, int AStatus = 200)
  {
    Standin.ClearFaults();
    QJsonObject fault{{QStringLiteral("path"), QStringLiteral("/questionnaire_templates*")},
                      {QStringLiteral("kind"), AKind}, {QStringLiteral("times"), 50}};
    if (ABody) {
      fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(ABody).object());
      fault.insert(QStringLiteral("status"), AStatus);
    }
    ASSERT_TRUE(Standin.AddFault(fault));
    Standin.ClearRequestLog();
  }
  QStringList AllLines() const { return Lines(QStringLiteral("/questionnaire_templates")); }
};

}  // namespace ControllerInquirerTemplateTest

using namespace ControllerInquirerTemplateTest;

TEST(InquirerTemplateJson, ANewTemplateWritesNullStampsItsTypeAndNoId)
{
  TInquirerTemplate t;
  t.SetTypeProjectId(7);
  EXPECT_EQ(QJsonDocument::fromJson(MakeInquirerTemplateBody(t)).object(),
            TestJson::JsonObject(R"({"questionnaire":{"template":true,"created_at":null,"updated_at":null,
                                     "type_project_id":7,"body":{"questions":[]}}})"));
}

TEST(InquirerTemplateJson, AllowedAnswersTravelOnlyForTheTwoChoiceKindsAndTheMaskLimitsTheKeys)
{
  TInquirerTemplate t;
  t.SetId(3000000000LL);
  AddQuestion(t, QStringLiteral("Фото"), VT::Files, {"left over"});
  AddQuestion(t, QStringLiteral("Один"), VT::SingleItem);
  AddQuestion(t, QStringLiteral("Много"), VT::MultiValues, {"a", "a", ""});
  AddQuestion(t, QStringLiteral("Число"), VT::DoubleValue, {"x"});
  const struct
  {
    const char* Mask;
    const char* Json;
  } cases[] = {
      {"", R"({"template":true,"id":3000000000,"created_at":null,"updated_at":null,"body":{"questions":[
              {"title":"Фото","type":"files"},{"title":"Один","type":"single","values":[]},
              {"title":"Много","type":"multi","values":[{"value":"a"},{"value":"a"},{"value":""}]},
              {"title":"Число","type":"double"}]}})"},
      {"#id#", R"({"template":true,"id":3000000000})"},
      {"#type_project_id##created#", R"({"template":true,"created_at":null})"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InquirerTemplateToJson(&t, QLatin1String(c.Mask)), TestJson::JsonObject(c.Json)) << c.Mask;
  EXPECT_EQ(InquirerTemplateToJson(nullptr), QJsonObject());
}

TEST(InquirerTemplateJson, AnswersReadWithDefaultsAndStampsComeBackAsTheyWereSent)
{
  // A zone east of UTC: a stamp that is not converted would be written three hours off.
  TestGuards::TEnvGuard zone("TZ", QByteArray("Europe/Moscow"));
  TInquirerTemplate t;
  ASSERT_TRUE(ParseInquirerTemplate(TestJson::JsonObject(R"({"id":3000000000,"type_project_id":12,
      "created_at":"2024-05-05T08:30:00Z","updated_at":"2024-05-05",
      "body":{"questions":[{"title":"A","type":"checkbox","values":[{"value":"v"}]},7,"x",
                           {"title":"B","type":"MULTI","values":[{"value":"1"},{},5,{"value":"2"}]},
                           {"type":"single","values":"none"}]}})"),
                                     &t));
  EXPECT_EQ(t.Id(), 3000000000LL);
  EXPECT_EQ(t.TypeProjectId(), 12);
  const TInquirerTemplateQuestions& q = *t.Questions();
  ASSERT_EQ(q.Count(), 3);
  EXPECT_EQ(q.GetItem(0)->ValueType(), VT::TextValue);
  EXPECT_TRUE(q.GetItem(0)->Values().isEmpty()) << "values of a text question are not read";
  EXPECT_EQ(q.GetItem(1)->ValueType(), VT::MultiValues);
  EXPECT_EQ(q.GetItem(1)->Values(), (QStringList{"1", "", "2"}));
  EXPECT_TRUE(q.GetItem(2)->Title().isEmpty());
  EXPECT_TRUE(q.GetItem(2)->Values().isEmpty());
  const QJsonObject written = InquirerTemplateToJson(&t, QStringLiteral("#created#"));
  EXPECT_EQ(written.value(QStringLiteral("created_at")).toString(), QStringLiteral("2024-05-05T08:30:00.000Z"));

  EXPECT_FALSE(ParseInquirerTemplate(QJsonValue(5), &t));
  EXPECT_EQ(t.Id(), -1);
  EXPECT_EQ(t.Questions()->Count(), 0) << "a failed read leaves the template cleared";
  EXPECT_FALSE(ParseInquirerTemplate(QJsonObject(), nullptr));
  ASSERT_TRUE(ParseInquirerTemplate(TestJson::JsonObject(R"({"id":2,"body":[]})"), &t));
  EXPECT_EQ(t.TypeProjectId(), -1);
  EXPECT_EQ(t.Questions()->Count(), 0);
}

TEST_F(InquirerTemplateTasks, ATemplateIsAddedReadAndReplacedOnTheService)
{
  ASSERT_TRUE(SignIn());
  // Project type 3 of the demo has no template yet (a type has at most one).
  TInquirerTemplate draft;
  draft.SetTypeProjectId(3);
  AddQuestion(draft, QStringLiteral("Этаж"), VT::IntegerValue);
  AddQuestion(draft, QStringLiteral("Доступ"), VT::SingleItem, {"Да", "Нет"});

  const auto status = std::make_shared<TInquirerTemplateStatus>();
  ASSERT_EQ(StartInquirerTemplateAdd(Broker, status, &draft), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Entity()->TypeProjectId(), 3);
  EXPECT_GT(status->Entity()->Created().Value(), 1.0) << "the service's stamp";
  EXPECT_EQ(AllLines(), QStringList{QStringLiteral("POST /questionnaire_templates?") + Loc()});
  EXPECT_EQ(Bodies(QStringLiteral("/questionnaire_templates")).value(0),
            TestJson::JsonObject(R"({"questionnaire":{"template":true,"created_at":null,"updated_at":null,"type_project_id":3,
                "body":{"questions":[{"title":"Этаж","type":"integer"},
                                     {"title":"Доступ","type":"single","values":[{"value":"Да"},{"value":"Нет"}]}]}}})"));

  Standin.ClearRequestLog();
  TInquirerTemplate key;
  key.SetId(id);
  key.SetTypeProjectId(99);  // only the id travels
  const auto read = std::make_shared<TInquirerTemplateStatus>();
  ASSERT_EQ(StartInquirerTemplateRetrieve(Broker, read, &key), 0);
  ASSERT_TRUE(Finished(read.get()));
  EXPECT_EQ(AllLines(), QStringList{QStringLiteral("GET /questionnaire_templates/%1?").arg(id) + Loc()});
  EXPECT_EQ(read->Entity()->TypeProjectId(), 3);
  ASSERT_EQ(read->Entity()->Questions()->Count(), 2);
  EXPECT_EQ(read->Entity()->Questions()->GetItem(1)->Values(), (QStringList{"Да", "Нет"}));

  TInquirerTemplate changed;
  ASSERT_EQ(changed.Assign(read->Entity()), 0);
  ASSERT_EQ(changed.Questions()->Move(1, 0), 0);
  ASSERT_EQ(changed.Questions()->Delete(1), 0);
  Standin.ClearRequestLog();
  ASSERT_EQ(StartInquirerTemplateUpdate(Broker, status, &changed), 0);
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(AllLines(), QStringList{QStringLiteral("PUT /questionnaire_templates/%1?").arg(id) + Loc()});
  ASSERT_EQ(StartInquirerTemplateRetrieve(Broker, read, &key), 0);
  ASSERT_TRUE(Finished(read.get()));
  ASSERT_EQ(read->Entity()->Questions()->Count(), 1);
  EXPECT_EQ(read->Entity()->Questions()->GetItem(0)->Title(), QStringLiteral("Доступ"));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(InquirerTemplateTasks, EveryOperationEndsInTheStatesOfItsAnswer)
{
  ASSERT_TRUE(SignIn());
  TInquirerTemplate t;
  t.SetId(5);
  t.SetTypeProjectId(1);
  const struct
  {
    const char* Kind;
    const char* Body;
    int Status;
    bool IsAddOrRetrieveOk;
    bool IsUpdateOk;
    TRemoteDataState Remote;
    const char* Error;
  } cases[] = {
      {"answer", R"({"success":false})", 422, false, false, TRemoteDataState::Success, "422"},
      // No template where the caller needs one: no stale or empty entity reads as fresh.
      {"answer", R"({"success":true})", 200, false, true, TRemoteDataState::ParseFailed, ""},
      {"answer", R"({"success":"TRUE","data":{"id":8,"type_project_id":1}})", 200, true, true, TRemoteDataState::Success, ""},
      {"answer", R"({"success":true,"data":[1]})", 200, false, false, TRemoteDataState::ParseFailed, ""},
      {"malformed", nullptr, 200, false, false, TRemoteDataState::ParseFailed, ""},
      {"drop", nullptr, 0, false, false, TRemoteDataState::ConnectFailed, ""},
  };
  using TStart = int (*)(TBroker*, const TInquirerTemplateStatusPtr&, const TInquirerTemplate*);
  const struct
  {
    const char* Name;
    TStart Start;
    bool IsUpdate;
  } runs[] = {{"add", StartInquirerTemplateAdd, false},
              {"retrieve", StartInquirerTemplateRetrieve, false},
              {"update", StartInquirerTemplateUpdate, true}};
  for (const auto& c : cases)
    for (const auto& run : runs) {
      SCOPED_TRACE(std::string(c.Kind) + " " + (c.Body ? c.Body : "") + " " + run.Name);
      Script(QLatin1String(c.Kind), c.Body, c.Status);
      const auto status = std::make_shared<TInquirerTemplateStatus>();
      ASSERT_EQ(run.Start(Broker, status, &t), 0);
      const bool expected = run.IsUpdate ? c.IsUpdateOk : c.IsAddOrRetrieveOk;
      EXPECT_EQ(Finished(status.get()), expected);
      if (expected) {
        EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
        continue;
      }
      EXPECT_EQ(status->State(), TDataState::Failed);
      EXPECT_EQ(status->RemoteState(), c.Remote);
      EXPECT_EQ(status->RemoteError(), QLatin1String(c.Error));
      SettleSignIn();
      Standin.ClearRequestLog();
    }
}

TEST_F(InquirerTemplateTasks, ATemplateWithoutAnIdIsNeitherReadNorReplaced)
{
  ASSERT_TRUE(SignIn());
  Script(QStringLiteral("answer"), R"({"success":true,"data":{"id":1}})");
  TInquirerTemplate unstored;
  for (const auto start : {StartInquirerTemplateRetrieve, StartInquirerTemplateUpdate}) {
    const auto status = std::make_shared<TInquirerTemplateStatus>();
    EXPECT_EQ(start(Broker, status, &unstored), -5);
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  const auto raised = [](const std::function<void()>& AStart) {
    try {
      AStart();
    } catch (const Exception& e) {
      return e.Message();
    }
    return QString();
  };
  const auto status = std::make_shared<TInquirerTemplateStatus>();
  EXPECT_EQ(raised([&] { StartInquirerTemplateAdd(nullptr, status, &unstored); }), QStringLiteral("Empty broker"));
  EXPECT_EQ(raised([&] { StartInquirerTemplateRetrieve(Broker, nullptr, &unstored); }), QStringLiteral("Empty status"));
  EXPECT_EQ(raised([&] { StartInquirerTemplateUpdate(Broker, status, nullptr); }), QStringLiteral("Empty data"));
  EXPECT_TRUE(AllLines().isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}
