// Grades and the service: the reader's edge cases, the exact requests of the five operations
// (values encoded, numbers with a point in every locale, an add that sends only what the screen
// sets), the check's three answers, pages merged by id into the broker's list, local refusals and
// the refusal path with its one new sign-in.
#include "controllers/grade/Controller.Grade.h"

#include "models/Model.User.h"  // the fixture reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <cmath>
#include "support/Test.Guards.h"
#include <gtest/gtest.h>

namespace ControllerGradeTest {

using namespace DictionaryTest;

// A value of every kind that an unencoded query would break: "&", "#", "+", Cyrillic, spaces.
const QString Awkward = QStringLiteral("A&B #1 Ж+");

using TestGuards::TCommaLocaleGuard;

TGrade Grade(qint64 AId, qint64 AClientSystemId, int ALevel, const QString& ATitle, double ASalary, double ATravelSum)
{
  TGrade grade;
  grade.SetFields({.Id = AId, .ClientSystemId = AClientSystemId, .Level = ALevel, .Title = ATitle,
                   .Salary = ASalary, .TravelSum = ATravelSum, .Visible = true});
  return grade;
}

class GradeTasks : public TDictionaryFixture
{
 protected:
  void SetUp() override
  {
    TDictionaryFixture::SetUp();
    ASSERT_TRUE(SignIn());
  }
  // The next answer of the service to AMethod APath.
  void Script(const char* AMethod, const QString& APath, const char* ABody, int AStatus = 200)
  {
    ASSERT_TRUE(Standin.AddFault(QJsonObject{{QStringLiteral("path"), APath},
                                             {QStringLiteral("method"), QLatin1String(AMethod)},
                                             {QStringLiteral("kind"), QStringLiteral("answer")},
                                             {QStringLiteral("status"), AStatus},
                                             {QStringLiteral("body"), QJsonDocument::fromJson(ABody).object()}}));
  }
  template <class T>
  T* Member(TBrokerLegacyMember AMember) const
  {
    return dynamic_cast<T*>(Broker->LegacyMember(AMember));
  }
};

}  // namespace ControllerGradeTest

using namespace ControllerGradeTest;

TEST(GradeJson, ReaderEdgeCases)
{
  struct TCase
  {
    const char* Json;
    qint64 Id;
    int Level;
    double Salary;
    bool Visible;
  } cases[] = {
      {R"({"id": 4, "lvl": 2, "salary": 1500.5, "visible": true})", 4, 2, 1500.5, true},
      {R"({"id": "4", "salary": "1500,5", "visible": "1"})", 4, -1, 1500.5, true},
      {R"({"id": 4, "salary": "1500.5", "visible": "On"})", 4, -1, 1500.5, true},
      {R"({"name": "no id", "visible": "yes"})", -1, -1, 0, false},
      {R"({"id": "x", "lvl": "x", "salary": "x"})", -1, -1, 0, false},
      {R"({"id": "3000000000", "lvl": -3})", 3000000000LL, -3, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    TGrade grade = Grade(77, 77, 77, QStringLiteral("old"), 9, 9);
    ASSERT_TRUE(ParseGrade(QJsonDocument::fromJson(c.Json).object(), &grade));
    EXPECT_EQ(grade.Id(), c.Id);
    EXPECT_EQ(grade.Level(), c.Level);
    EXPECT_DOUBLE_EQ(grade.Salary(), c.Salary);
    EXPECT_EQ(grade.Visible(), c.Visible);
    EXPECT_EQ(grade.ClientSystemId(), -1) << "the reader clears first";
  }
  TGrade grade;
  EXPECT_FALSE(ParseGrade(QJsonObject(), nullptr));
  ASSERT_TRUE(ParseGrade(QJsonDocument::fromJson(R"({"travel_sum": "0,25", "name": "Senior"})").object(), &grade));
  EXPECT_DOUBLE_EQ(grade.TravelSum(), 0.25);
  EXPECT_EQ(grade.Title(), QStringLiteral("Senior"));
}

TEST_F(GradeTasks, RequestsCarryTheirValuesEncodedInOrder)
{
  TCommaLocaleGuard comma;
  const QString t = QString::number(TenantId());
  auto* added = Member<TStatusGradeAdd>(TBrokerLegacyMember::StatusGradeAdd);
  auto* updated = Member<TStatusGradeUpdate>(TBrokerLegacyMember::StatusGradeUpdate);
  auto* grades = BrokerGrades(Broker);
  ASSERT_TRUE(added && updated && grades);

  Script("POST", QStringLiteral("/grades"), R"({"success": true, "data": {"id": 41, "name": "x"}})");
  const TGrade add = Grade(-1, TenantId(), 4, Awkward, 1500.5, 10);
  StartGradeAdd(Broker, &add);
  ASSERT_TRUE(Finished(added));
  EXPECT_EQ(added->Id(), 41);

  Script("PUT", QStringLiteral("/grades/9"), R"({"success": true, "data": {"id": 9}})");
  const TGrade update = Grade(9, 5, -1, Awkward, 1500.5, 0);
  StartGradeUpdate(Broker, &update);
  ASSERT_TRUE(Finished(updated));

  Script("GET", QStringLiteral("/grades"), R"({"success": true, "data": []})", 200);
  StartGradesRetrieve(Broker, TenantId(), 1, 50, QStringLiteral("3"), Awkward, QStringLiteral("1,5"), QString(), false,
                      false, false, false, true, false, false);
  ASSERT_TRUE(Finished(grades));
  Script("GET", QStringLiteral("/grades"), R"({"success": true, "data": []})", 200);
  StartGradesRetrieve(Broker, -1, 2, 10, QString(), QString(), QString(), QStringLiteral("0,5"), true, true, false,
                      false, false, false, true);
  ASSERT_TRUE(Finished(grades));
  Script("GET", QStringLiteral("/grades"), R"({"success": true, "data": []})", 200);
  StartGradesRetrieve(Broker, TenantId(), 1, 50, QString(), QString(), QString(), QString(), false, false, false,
                      false, false, false, true);
  ASSERT_TRUE(Finished(grades));

  EXPECT_EQ(Lines(QStringLiteral("/grades")),
            QStringList({
                QStringLiteral("POST /grades?grade[client_system_id]=%1&grade[name]=A&B #1 Ж+&grade[visible]=true").arg(t),
                QStringLiteral("PUT /grades/9?grade[client_system_id]=5&grade[lvl]=0&grade[name]=A&B #1 Ж+"
                               "&grade[salary]=1500.5&grade[travel_sum]=0&grade[visible]=true"),
                QStringLiteral("GET /grades?filter_client_system=%1&page=1&count=50&filter_lvl=3&filter_name=A&B #1 Ж+"
                               "&filter_salary=1.5&order_by=salary&sort_direction=DESC")
                    .arg(t),
                QStringLiteral("GET /grades?filter_client_system=&page=2&count=10&filter_travel_sum=0.5"
                               "&filter_visible=true&order_by=id&sort_direction=ASC"),
                QStringLiteral("GET /grades?filter_client_system=%1&page=1&count=50").arg(t),
            }));
  for (const QJsonObject& body : Bodies(QStringLiteral("/grades"))) EXPECT_TRUE(body.isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(GradeTasks, DeleteAndCheckNameTheIdAndTheCheckReadsOnlyTrueOrFalse)
{
  auto* deleted = Member<TStatusGradeDelete>(TBrokerLegacyMember::StatusGradeDelete);
  auto* checked = Member<TStatusGradeCheck>(TBrokerLegacyMember::StatusGradeCheck);
  ASSERT_TRUE(deleted && checked);

  Script("DELETE", QStringLiteral("/grades/12"), R"({"success": true})");
  StartGradeDelete(Broker, 12);
  ASSERT_TRUE(Finished(deleted));

  struct TCase
  {
    const char* Body;
    bool IsSuccess;
    bool IsUsed;
    TRemoteDataState Remote;
  } cases[] = {
      {R"({"success": true})", true, false, TRemoteDataState::Success},
      {R"({"success": "FALSE"})", true, true, TRemoteDataState::Success},
      {R"({"success": "maybe"})", false, false, TRemoteDataState::ParseFailed},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Body);
    Script("GET", QStringLiteral("/grades/entity_link_check"), c.Body);
    StartGradeCheck(Broker, 12);
    EXPECT_EQ(Finished(checked), c.IsSuccess);
    EXPECT_EQ(checked->IsUsed(), c.IsUsed);
    EXPECT_EQ(checked->RemoteState(), c.Remote);
  }
  EXPECT_EQ(Lines(QStringLiteral("/grades")),
            QStringList({QStringLiteral("DELETE /grades/12?id=12"), QStringLiteral("GET /grades/entity_link_check?id=12"),
                         QStringLiteral("GET /grades/entity_link_check?id=12"),
                         QStringLiteral("GET /grades/entity_link_check?id=12")}));
  EXPECT_EQ(SignInCount(), 0) << "an answer that is no answer asks for no new sign-in";
}

TEST_F(GradeTasks, PagesMergeByIdIntoTheBrokersList)
{
  auto* grades = BrokerGrades(Broker);
  ASSERT_TRUE(grades);
  Script("GET", QStringLiteral("/grades"),
         R"({"success": true, "data": [{"id": 1, "name": "Junior"}, {"id": 2, "name": "Middle"}]})");
  StartGradesRetrieve(Broker, TenantId(), 1, 2, QString(), QString(), QString(), QString(), false, true, false, false,
                      false, false, true);
  ASSERT_TRUE(Finished(grades));
  ASSERT_EQ(grades->Count(), 2);
  TGrade* kept = grades->GetItem(1);

  Script("GET", QStringLiteral("/grades"),
         R"({"success": true, "data": [{"id": 2, "name": "Middle+", "lvl": 5}, {"name": "no id"},
                                        {"id": "3000000000", "name": "Big"}, {"id": 3, "name": "Senior"}]})");
  StartGradesRetrieve(Broker, TenantId(), 2, 2, QString(), QString(), QString(), QString(), false, true, false, false,
                      false, false, true);
  ASSERT_TRUE(Finished(grades));
  ASSERT_EQ(grades->Count(), 4);
  EXPECT_EQ(grades->GetItem(1), kept) << "a known id is updated in place";
  EXPECT_EQ(kept->Title(), QStringLiteral("Middle+"));
  EXPECT_EQ(kept->Level(), 5);
  EXPECT_EQ(grades->IdsText(), QStringLiteral("1,2,3000000000,3"));
}

TEST_F(GradeTasks, NegativeIdsAreRefusedWithoutARequest)
{
  auto* deleted = Member<TStatusGradeDelete>(TBrokerLegacyMember::StatusGradeDelete);
  auto* checked = Member<TStatusGradeCheck>(TBrokerLegacyMember::StatusGradeCheck);
  auto* updated = Member<TStatusGradeUpdate>(TBrokerLegacyMember::StatusGradeUpdate);
  StartGradeDelete(Broker, -1);
  StartGradeCheck(Broker, -1);
  const TGrade grade = Grade(-1, TenantId(), 1, QStringLiteral("x"), 1, 1);
  StartGradeUpdate(Broker, &grade);
  for (const TRemoteData* status : {static_cast<const TRemoteData*>(deleted), static_cast<const TRemoteData*>(checked),
                                    static_cast<const TRemoteData*>(updated)}) {
    EXPECT_FALSE(Finished(status));
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  // A salary that is no number fails the update before anything is sent.
  const TGrade nan = Grade(9, TenantId(), 1, QStringLiteral("x"), std::nan(""), 0);
  updated->SetState(TDataState::Idle);
  StartGradeUpdate(Broker, &nan);
  EXPECT_FALSE(Finished(updated));
  EXPECT_TRUE(Lines(QStringLiteral("/grades")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(GradeTasks, ARefusalReportsItsStatusAndSignsInOnceAgain)
{
  auto* updated = Member<TStatusGradeUpdate>(TBrokerLegacyMember::StatusGradeUpdate);
  Script("PUT", QStringLiteral("/grades/9"), R"({"success": false, "errors": ["name"]})", 422);
  const TGrade grade = Grade(9, TenantId(), 1, QStringLiteral("x"), 1, 1);
  StartGradeUpdate(Broker, &grade);
  EXPECT_FALSE(Finished(updated));
  EXPECT_EQ(updated->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(updated->RemoteError(), QStringLiteral("422"));
  EXPECT_TRUE(WaitUntil([&] { return SignInCount() == 1; }, 10000));
  EXPECT_EQ(SettledSignInCount(1), 1);
  EXPECT_EQ(Lines(QStringLiteral("/grades")).size(), 1);
}
