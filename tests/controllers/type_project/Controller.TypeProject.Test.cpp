// Project types and their bonus rows against the stand-in: each operation's exact request from the
// stand-in's log, the outcome of every kind of answer, pages merged by id, local refusals of
// requests that would hit the collection path, and the duplicate (a GET that creates) sent once.
#include "controllers/type_project/Controller.TypeProject.Bonus.h"
#include "controllers/type_project/Controller.TypeProject.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace ControllerTypeProjectTest {

class TypeProjectTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Loc() const
  {
    return QStringLiteral("locale=") + (Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale());
  }
  // Every request under both paths meets AKind ("answer" with ABody and AStatus, "drop", ...).
  void Script(const QString& AKind, const char* ABody = nullptr, int AStatus = 200, int ATimes = 50)
  {
    Standin.ClearFaults();
    for (const char* path : {"/type_projects*", "/type_bonus_projects*"}) {
      QJsonObject fault{{QStringLiteral("path"), QLatin1String(path)}, {QStringLiteral("kind"), AKind},
                        {QStringLiteral("times"), ATimes}};
      if (ABody) {
        fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(ABody).object());
        fault.insert(QStringLiteral("status"), AStatus);
      }
      ASSERT_TRUE(Standin.AddFault(fault));
    }
    Standin.ClearRequestLog();
  }
  QStringList AllLines() const { return Lines(QStringLiteral("/type_")); }

  // One operation of either entity, started on a status of its own; its state objects.
  struct TRun
  {
    const char* Name;
    std::function<std::shared_ptr<TRemoteData>(TBroker*)> Start;
  };
  std::vector<TRun> Runs() const;
};

TTypeProjectFields Project(qint64 AId)
{
  return {.Id = AId, .ClientSystemId = 2, .Title = QStringLiteral("Сайт"), .Visible = true, .DefaultBonus = 3};
}

TTypeProjectBonusFields Bonus(qint64 AId)
{
  return {.Id = AId, .TypeProjectId = 12, .StartAmount = 0, .FinalAmount = -0.5, .Percent = 10};
}

std::vector<TypeProjectTasks::TRun> TypeProjectTasks::Runs() const
{
  return {
      {"list", [](TBroker* B) {
         TFilterTypeProjects filter;
         filter.SetPage(2);
         filter.SetCount(25);
         filter.Values() = {.ClientSystemId = 7, .Title = QStringLiteral(" Сайт & #1 "), .Visible = true,
                            .IsSortByTitle = true, .IsSortAsc = true};
         auto s = std::make_shared<TTypeProjectsStatus>();
         StartTypeProjectsRetrieve(B, s, &filter);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"retrieve", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectStatus>();
         StartTypeProjectRetrieve(B, s, 5);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"add", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectStatus>();
         TTypeProject item;
    item.SetFields(Project(-1));
         StartTypeProjectAdd(B, s, &item);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"update", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectStatus>();
         TTypeProject item;
    item.SetFields(Project(5));
         StartTypeProjectUpdate(B, s, &item);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"delete", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectStatus>();
         StartTypeProjectDelete(B, s, 5);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"duplicate", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectStatus>();
         StartTypeProjectDuplicate(B, s, 5);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"bonus list", [](TBroker* B) {
         TFilterTypeProjectBonuses filter;
         filter.SetIsPages(false);
         filter.SetCount(25);
         filter.SetTypeProjectId(12);
         auto s = std::make_shared<TTypeProjectBonusesStatus>();
         StartTypeProjectBonusesRetrieve(B, s, &filter);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"bonus add", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectBonusStatus>();
         TTypeProjectBonus row;
    row.SetFields(Bonus(-1));
         StartTypeProjectBonusAdd(B, s, &row);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"bonus update", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectBonusStatus>();
         TTypeProjectBonus row;
    row.SetFields(Bonus(5));
         StartTypeProjectBonusUpdate(B, s, &row);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
      {"bonus delete", [](TBroker* B) {
         auto s = std::make_shared<TTypeProjectBonusStatus>();
         StartTypeProjectBonusDelete(B, s, 5);
         return std::static_pointer_cast<TRemoteData>(s);
       }},
  };
}

}  // namespace ControllerTypeProjectTest

using namespace ControllerTypeProjectTest;

TEST_F(TypeProjectTasks, EachOperationSendsItsExactRequestAndBody)
{
  ASSERT_TRUE(SignIn());
  Script(QStringLiteral("answer"), R"({"success":true,"data":{"id":77,"name":"x"}})");
  const QString loc = Loc();
  const struct
  {
    const char* Line;  // the request, "#loc#" standing for the locale item
    const char* Body;  // the parsed body, or nullptr for none
  } expected[] = {
      {"GET /type_projects?#loc#&filter_client_system=7&page=2&count=25&filter_name=Сайт & #1&filter_visible=true"
       "&order_by=name&sort_direction=ASC",
       nullptr},
      {"GET /type_projects/5?#loc#", nullptr},
      {"POST /type_projects?#loc#",
       R"({"type_project":{"client_system_id":2,"name":"Сайт","is_default":false,"visible":true,"default_project_bonus":3}})"},
      {"PUT /type_projects/5?#loc#",
       R"({"type_project":{"id":5,"client_system_id":2,"name":"Сайт","is_default":false,"visible":true,
          "default_project_bonus":3}})"},
      {"DELETE /type_projects/5?#loc#", nullptr},
      {"GET /type_projects/5/duplicate?#loc#", nullptr},
      {"GET /type_bonus_projects?type_project_id=12&page=1&count=25", nullptr},
      {"POST /type_bonus_projects",
       R"({"type_bonus_project":{"type_project_id":12,"begin_amount":0,"end_amount":null,"bonus_percent":10}})"},
      {"PUT /type_bonus_projects/5",
       R"({"type_bonus_project":{"id":5,"type_project_id":12,"begin_amount":0,"end_amount":null,"bonus_percent":10}})"},
      {"DELETE /type_bonus_projects/5", nullptr},
  };
  const auto runs = Runs();
  ASSERT_EQ(runs.size(), std::size(expected));
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(runs[i].Name);
    Standin.ClearRequestLog();
    const auto status = runs[i].Start(Broker);
    EXPECT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
    EXPECT_EQ(AllLines(), QStringList{QString::fromUtf8(expected[i].Line).replace(QStringLiteral("#loc#"), loc)});
    const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_"));
    ASSERT_EQ(bodies.size(), 1);
    EXPECT_EQ(bodies[0], expected[i].Body ? TestJson::JsonObject(expected[i].Body) : QJsonObject());
  }
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeProjectTasks, EveryOperationEndsInTheStatesOfItsAnswer)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Kind;
    const char* Body;
    int Status;
    TRemoteDataState Remote;
    const char* Error;
  } cases[] = {
      {"answer", R"({"success":false})", 422, TRemoteDataState::Success, "422"},
      {"answer", R"({})", 200, TRemoteDataState::ParseFailed, ""},
      {"malformed", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"empty", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"drop", nullptr, 0, TRemoteDataState::ConnectFailed, ""},
  };
  for (const auto& c : cases) {
    for (const auto& run : Runs()) {
      SCOPED_TRACE(std::string(c.Kind) + " " + (c.Body ? c.Body : "") + " " + run.Name);
      Script(QLatin1String(c.Kind), c.Body, c.Status);
      const auto status = run.Start(Broker);
      EXPECT_FALSE(Finished(status.get()));
      EXPECT_EQ(status->State(), TDataState::Failed);
      EXPECT_EQ(status->RemoteState(), c.Remote);
      EXPECT_EQ(status->RemoteError(), QLatin1String(c.Error));
      EXPECT_EQ(SettledSignInCount(1), 1) << "every failed operation asks for one new sign-in";
    }
  }
}

TEST_F(TypeProjectTasks, TheDuplicateIsSentOnceWhileAReadIsTriedAgain)
{
  ASSERT_TRUE(SignIn());
  for (const bool isDuplicate : {true, false}) {
    Script(QStringLiteral("drop"));
    const auto status = std::make_shared<TTypeProjectStatus>();
    ASSERT_EQ(isDuplicate ? StartTypeProjectDuplicate(Broker, status, 5) : StartTypeProjectRetrieve(Broker, status, 5), 0);
    EXPECT_FALSE(Finished(status.get()));
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
    // A read is tried again (the connection layer may add its own resend on a reused connection).
    if (isDuplicate)
      EXPECT_EQ(AllLines().size(), 1);
    else
      EXPECT_GE(AllLines().size(), TBrokerHttpThread::GetAttempts);
    SettleSignIn();
  }
}

TEST_F(TypeProjectTasks, PagesMergeByIdWithoutNegativeIdsAndAnswersOfOneEntityAreRead)
{
  ASSERT_TRUE(SignIn());
  // Id -1 and a missing id are left out; the repeated 5 keeps its first place with its last values.
  Script(QStringLiteral("answer"),
         R"({"success":"TRUE","data":[{"id":5,"name":"a","begin_amount":1},{"id":-1},{"name":"x"},7,
             {"id":6,"name":"b"},{"id":5,"name":"c","begin_amount":2}]})");
  TFilterTypeProjects filter;
  const auto projects = std::make_shared<TTypeProjectsStatus>();
  ASSERT_EQ(StartTypeProjectsRetrieve(Broker, projects, &filter), 0);
  ASSERT_TRUE(Finished(projects.get()));
  TTypeProjects* list = projects->Entity();
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(0)->Id(), 5);
  EXPECT_EQ(list->GetItem(0)->Title(), QStringLiteral("c"));
  EXPECT_EQ(list->GetItem(1)->Id(), 6);

  TFilterTypeProjectBonuses bonusFilter;
  const auto bonuses = std::make_shared<TTypeProjectBonusesStatus>();
  ASSERT_EQ(StartTypeProjectBonusesRetrieve(Broker, bonuses, &bonusFilter), 0);
  ASSERT_TRUE(Finished(bonuses.get()));
  ASSERT_EQ(bonuses->Entity()->Count(), 2);
  EXPECT_EQ(bonuses->Entity()->GetItem(0)->Id(), 5);
  EXPECT_EQ(bonuses->Entity()->GetItem(0)->StartAmount(), 2.0);
  EXPECT_EQ(bonuses->Entity()->GetItem(1)->StartAmount(), -1.0);

  // An empty page has no paging.
  Script(QStringLiteral("answer"), R"({"success":true,"data":[]})");
  ASSERT_EQ(StartTypeProjectsRetrieve(Broker, projects, &filter), 0);
  ASSERT_TRUE(Finished(projects.get()));
  EXPECT_EQ(projects->Entity()->Count(), 0);
  EXPECT_EQ(projects->Entity()->TotalPages(), 0);

  // The duplicate's answer is the new copy.
  Script(QStringLiteral("answer"),
         R"({"success":true,"data":{"id":3000000000,"name":"Копия","author":{"surname":"A","name":"","patronymic":"C"},
             "time_plan_templates":[{"id":3},{"id":-1},7,{}]}})");
  const auto copy = std::make_shared<TTypeProjectStatus>();
  ASSERT_EQ(StartTypeProjectDuplicate(Broker, copy, 5), 0);
  ASSERT_TRUE(Finished(copy.get()));
  EXPECT_EQ(copy->Entity()->Id(), 3000000000LL);
  EXPECT_EQ(copy->Entity()->Author(), QStringLiteral("A  C"));
  EXPECT_EQ(copy->Entity()->TimePlanTemplatesId(), QList<qint64>{3});

  // An update's answer without "data" succeeds with the entity left cleared.
  Script(QStringLiteral("answer"), R"({"success":true})");
  TTypeProject item;
    item.SetFields(Project(5));
  ASSERT_EQ(StartTypeProjectUpdate(Broker, copy, &item), 0);
  ASSERT_TRUE(Finished(copy.get()));
  EXPECT_EQ(copy->Entity()->Id(), -1);
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeProjectTasks, RequestsWithoutAnIdOrBodyAreRefusedBeforeAnythingIsSent)
{
  ASSERT_TRUE(SignIn());
  Script(QStringLiteral("answer"), R"({"success":true})");
  // An update without an id would go to the collection path: refused, Failed at once.
  const auto project = std::make_shared<TTypeProjectStatus>();
  TTypeProject unstored;
    unstored.SetFields(Project(-1));
  EXPECT_EQ(StartTypeProjectUpdate(Broker, project, &unstored), -5);
  EXPECT_EQ(project->State(), TDataState::Failed);
  EXPECT_EQ(project->RemoteState(), TRemoteDataState::ConnectFailed);
  const auto bonus = std::make_shared<TTypeProjectBonusStatus>();
  TTypeProjectBonus row;
    row.SetFields(Bonus(-1));
  EXPECT_EQ(StartTypeProjectBonusUpdate(Broker, bonus, &row), -5);
  EXPECT_EQ(bonus->State(), TDataState::Failed);
  // A body that cannot be written is never sent empty or half written.
  TTypeProjectBonus unwritable;
    unwritable.SetFields(Bonus(5));
  unwritable.SetPercent(std::nan(""));
  ASSERT_EQ(StartTypeProjectBonusUpdate(Broker, bonus, &unwritable), 0);
  EXPECT_FALSE(Finished(bonus.get()));
  EXPECT_EQ(bonus->RemoteState(), TRemoteDataState::ConnectFailed);

  const auto raised = [](const std::function<void()>& AStart) {
    try {
      AStart();
    } catch (const Exception& e) {
      return e.Message();
    }
    return QString();
  };
  EXPECT_EQ(raised([&] { StartTypeProjectRetrieve(Broker, project, -1); }), QStringLiteral("Empty id"));
  EXPECT_EQ(raised([&] { StartTypeProjectDelete(Broker, project, -1); }), QStringLiteral("Empty id"));
  EXPECT_EQ(raised([&] { StartTypeProjectDuplicate(Broker, project, -1); }), QStringLiteral("Empty id"));
  EXPECT_EQ(raised([&] { StartTypeProjectBonusDelete(Broker, bonus, -1); }), QStringLiteral("Empty id"));
  EXPECT_EQ(raised([&] { StartTypeProjectDuplicate(nullptr, project, 5); }), QStringLiteral("Empty broker"));
  EXPECT_EQ(raised([&] { StartTypeProjectAdd(Broker, nullptr, &unstored); }), QStringLiteral("Empty status"));
  EXPECT_EQ(raised([&] { StartTypeProjectBonusAdd(Broker, bonus, nullptr); }), QStringLiteral("Empty data"));
  EXPECT_EQ(raised([&] { StartTypeProjectBonusesRetrieve(Broker, nullptr, nullptr); }), QStringLiteral("Empty status"));
  EXPECT_EQ(raised([&] { StartTypeProjectsRetrieve(Broker, std::make_shared<TTypeProjectsStatus>(), nullptr); }),
            QStringLiteral("Empty filter"));
  EXPECT_TRUE(AllLines().isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}
