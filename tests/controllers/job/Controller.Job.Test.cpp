// Jobs and the service: the JSON body (the brief as Base64 of UTF-8), the reader, the list query,
// and the five operations of the older generation against the stand-in.
#include "controllers/job/Controller.Job.h"
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

using DictionaryTest::TDictionaryFixture;

namespace ControllerJobTest {

// "Договоры и претензионная работа" and its Base64.
const QString Brief = QStringLiteral("Договоры и претензионная работа");
const QString BriefBase64 = QStringLiteral("0JTQvtCz0L7QstC+0YDRiyDQuCDQv9GA0LXRgtC10L3Qt9C40L7QvdC90LDRjyDRgNCw0LHQvtGC0LA=");

QJsonObject JsonObject(const QByteArray& AText)
{
  return QJsonDocument::fromJson(AText).object();
}

using JobService = TDictionaryFixture;

// The jobs' add whose body writer fails.
struct TFailingBodyJobDictionary : TJobDictionary
{
  static QByteArray WriteBody(const TJob&) { throw EConvertError(QStringLiteral("no body")); }
};
class TBrokerTaskFailingJobAdd final : public TDictionaryAddTask<TBrokerTaskFailingJobAdd, TFailingBodyJobDictionary>
{
  ERP_CLASS(TBrokerTaskFailingJobAdd)
  using TDictionaryAddTask::TDictionaryAddTask;
};

}  // namespace ControllerJobTest

using namespace ControllerJobTest;

TEST(JobRequests, TheBodyCarriesTheJobWithItsBriefInBase64)
{
  struct TCase
  {
    TJobFields Fields;
    QJsonObject Expected;
  };
  const TCase cases[] = {
      {{.Title = QStringLiteral("Юрист"), .Brief = Brief, .BriefVisible = true, .Visible = true},
       {{"client_system_id", QJsonValue::Null},
        {"name", "Юрист"},
        {"brief", BriefBase64},
        {"brief_visible", true},
        {"is_default", false},
        {"visible", true}}},
      {{.Id = 0, .ClientSystemId = 2, .Title = QString(), .Brief = QString(), .IsDefault = true},
       {{"id", 0},
        {"client_system_id", 2},
        {"name", ""},
        {"brief", ""},
        {"brief_visible", false},
        {"is_default", true},
        {"visible", false}}},
  };
  for (const TCase& c : cases) {
    TJob job;
    job.SetFields(c.Fields);
    EXPECT_EQ(JsonObject(MakeJobRequestBody(job)), QJsonObject({{"job", c.Expected}}));
  }
}

TEST(JobReader, ReadsTheBriefFromBase64AndTheFlagsOnlyAsJsonBooleans)
{
  TJob job;
  job.SetFields({.Id = 5, .Title = QStringLiteral("old"), .Brief = QString(), .Visible = true});
  const QJsonObject full{{"id", 3000000000LL},
                         {"client_system_id", "2"},
                         {"name", "Юрист"},
                         {"brief", BriefBase64},
                         {"brief_visible", true},
                         {"is_default", "true"},
                         {"visible", 1}};
  ASSERT_TRUE(ParseJob(full, &job));
  EXPECT_EQ(job.Id(), 3000000000LL);
  EXPECT_EQ(job.ClientSystemId(), 2);
  EXPECT_EQ(job.Title(), QStringLiteral("Юрист"));
  EXPECT_EQ(job.Brief(), Brief);
  EXPECT_TRUE(job.BriefVisible());
  EXPECT_FALSE(job.IsDefault());  // text, not a JSON boolean
  EXPECT_FALSE(job.Visible());    // a number, not a JSON boolean

  ASSERT_TRUE(ParseJob(QJsonObject{{"brief", ""}, {"visible", true}}, &job));
  EXPECT_EQ(job.Id(), -1);
  EXPECT_TRUE(job.Title().isEmpty());
  EXPECT_TRUE(job.Brief().isEmpty());
  EXPECT_TRUE(job.Visible());
  EXPECT_FALSE(ParseJob(full, nullptr));
}

TEST(JobStatus, TheAddStatusCopiesItsJobWithTheStatesAndClearsItWithThem)
{
  TJob job;
  job.SetFields({.Id = 9, .ClientSystemId = 1, .Title = QStringLiteral("Юрист"), .Brief = Brief, .BriefVisible = true,
                 .IsDefault = false, .Visible = true});
  TStatusJobAdd source;
  ASSERT_EQ(source.SetJob(&job), 0);
  source.SetState(TDataState::Success);
  source.SetRemoteState(TRemoteDataState::Success);
  job.SetTitle(QStringLiteral("changed"));  // the status keeps its own copy
  EXPECT_EQ(source.Job()->Title(), QStringLiteral("Юрист"));

  TStatusJobAdd target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.State(), TDataState::Success);
  EXPECT_EQ(target.Job()->Id(), 9);
  EXPECT_EQ(target.Job()->Brief(), Brief);
  TStatusJobCheck other;  // another kind of status: only the states
  ASSERT_EQ(target.Assign(&other), 0);
  EXPECT_EQ(target.State(), TDataState::Idle);
  EXPECT_EQ(target.Job()->Id(), -1);

  source.Clear();
  EXPECT_EQ(source.Job()->Id(), -1);
  ASSERT_EQ(target.SetJob(&job), 0);
  ASSERT_EQ(target.SetJob(nullptr), 0);
  EXPECT_TRUE(target.Job()->Title().isEmpty());
}

TEST(JobRequests, TheListQueryFollowsTheFilter)
{
  struct TCase
  {
    std::function<void(TFilterJobs&)> Set;
    QString Expected;
  };
  const TCase cases[] = {
      {[](TFilterJobs&) {}, QStringLiteral("/jobs?filter_client_system=&page=1&count=50")},
      {[](TFilterJobs& F) { F.SetIsPages(false); }, QStringLiteral("/jobs?filter_client_system=&page=1&count=50")},
      {[](TFilterJobs& F) {
         F.SetClientSystemId(1);
         F.SetPage(2);
         F.SetCount(10);
         F.SetTitle(QStringLiteral("  R&D #1 Отдел "));
         F.SetVisible(true);
         F.SetIsSortByTitle(true);
         F.SetIsSortAsc(true);
       },
       QStringLiteral("/jobs?filter_client_system=1&page=2&count=10&filter_visible=true"
                      "&filter_name=R%26D%20%231%20Отдел&order_by=name&sort_direction=ASC")},
      {[](TFilterJobs& F) {
         F.SetTitle(QStringLiteral("   "));
         F.SetIsSortAsc(true);
       },
       QStringLiteral("/jobs?filter_client_system=&page=1&count=50")},
      {[](TFilterJobs& F) { F.SetIsSortByTitle(true); },
       QStringLiteral("/jobs?filter_client_system=&page=1&count=50&order_by=name&sort_direction=DESC")},
  };
  for (const TCase& c : cases) {
    TFilterJobs filter;
    c.Set(filter);
    EXPECT_EQ(TJobsRetrieveArgs(&filter).Query(), c.Expected);
  }
}

TEST_F(JobService, AddKeepsTheReturnedJobAndUpdateCheckAndDeleteSendTheirRequests)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  TJob job;
  job.SetFields({.ClientSystemId = tenant, .Title = QStringLiteral("Юрисконсульт & Co"), .Brief = Brief,
                 .BriefVisible = true, .Visible = true});
  StartJobAdd(Broker, &job);
  TStatusJobAdd* added = BrokerStatusJobAdd(Broker);
  ASSERT_TRUE(added);
  ASSERT_TRUE(Finished(added));
  const qint64 id = added->Job()->Id();
  ASSERT_GT(id, 0);
  EXPECT_EQ(added->Job()->Brief(), Brief);
  EXPECT_EQ(added->Job()->Title(), QStringLiteral("Юрисконсульт & Co"));
  EXPECT_EQ(added->Job()->ClientSystemId(), tenant);

  job.SetId(id);
  job.SetBrief(QString());
  job.SetIsDefault(true);
  StartJobUpdate(Broker, &job);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusJobUpdate)));

  auto* check = dynamic_cast<TStatusJobCheck*>(Broker->LegacyMember(TBrokerLegacyMember::StatusJobCheck));
  ASSERT_TRUE(check);
  StartJobCheck(Broker, id);
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());
  StartJobCheck(Broker, 1);  // users hold job 1
  ASSERT_TRUE(Finished(check));
  EXPECT_TRUE(check->IsUsed());

  StartJobDelete(Broker, id);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusJobDelete)));

  const QString idText = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/jobs")),
            QStringList({QStringLiteral("POST /jobs"), QStringLiteral("PUT /jobs/") + idText,
                         QStringLiteral("GET /jobs/entity_link_check?id=") + idText,
                         QStringLiteral("GET /jobs/entity_link_check?id=1"),
                         QStringLiteral("DELETE /jobs/") + idText + QStringLiteral("?id=") + idText}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/jobs"));
  ASSERT_EQ(bodies.size(), 5);
  const QJsonObject sent{{"client_system_id", tenant},  {"name", "Юрисконсульт & Co"}, {"brief", BriefBase64},
                         {"brief_visible", true},       {"is_default", false},           {"visible", true}};
  EXPECT_EQ(bodies[0], QJsonObject({{"job", sent}}));
  QJsonObject updated = sent;
  updated.insert(QStringLiteral("id"), id);
  updated.insert(QStringLiteral("brief"), QString());
  updated.insert(QStringLiteral("is_default"), true);
  EXPECT_EQ(bodies[1], QJsonObject({{"job", updated}}));
  // The update's answer is read, never stored: the add status keeps the job it was given.
  EXPECT_EQ(added->Job()->Brief(), Brief);
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(JobService, PagesMergeIntoTheBrokersListAndAnAddWithoutDataIsNoAnswer)
{
  ASSERT_TRUE(SignIn());
  TJobs* list = BrokerJobs(Broker);
  ASSERT_TRUE(list);
  TFilterJobs filter;
  filter.SetClientSystemId(TenantId());
  filter.SetCount(2);
  for (const int page : {1, 2, 1}) {
    filter.SetPage(page);
    StartJobsRetrieve(Broker, &filter);
    ASSERT_TRUE(Finished(list)) << page;
  }
  ASSERT_EQ(list->Count(), 4);
  EXPECT_EQ(list->GetItem(0)->Title(), QStringLiteral("Директор"));
  EXPECT_FALSE(list->GetItem(0)->Brief().isEmpty());
  EXPECT_EQ(list->CurrentPage(), 1);
  EXPECT_EQ(list->TotalPages(), 3);

  // Decisions #8: "success" true without the job gives no stale job as the new one.
  TStatusJobAdd* added = BrokerStatusJobAdd(Broker);
  ASSERT_EQ(added->SetJob(list->GetItem(0)), 0);
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/jobs"}, {"method", "POST"}, {"kind", "answer"},
                                           {"body", QJsonObject{{"success", true}}}}));
  TJob job;
  job.SetTitle(QStringLiteral("x"));
  StartJobAdd(Broker, &job);
  EXPECT_FALSE(Finished(added));
  EXPECT_EQ(added->RemoteState(), TRemoteDataState::ParseFailed);
  EXPECT_EQ(added->Job()->Id(), -1);
}

TEST_F(JobService, ARefusalSignsInAgainOnceAndANegativeIdSendsNothing)
{
  ASSERT_TRUE(SignIn());
  TJob job;
  job.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = QStringLiteral("x"), .Brief = QString()});
  StartJobUpdate(Broker, &job);
  StartJobDelete(Broker, -1);
  StartJobCheck(Broker, -2);
  for (const auto member :
       {TBrokerLegacyMember::StatusJobUpdate, TBrokerLegacyMember::StatusJobDelete, TBrokerLegacyMember::StatusJobCheck}) {
    TRemoteData* status = Broker->LegacyMember(member);
    EXPECT_FALSE(Finished(status));
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_TRUE(Lines(QStringLiteral("/jobs")).isEmpty());

  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/jobs"}, {"method", "GET"}, {"kind", "answer"}, {"status", 422},
                                           {"body", QJsonObject{{"success", false}}}}));
  TFilterJobs filter;
  filter.SetClientSystemId(TenantId());
  StartJobsRetrieve(Broker, &filter);
  TJobs* list = BrokerJobs(Broker);
  EXPECT_FALSE(Finished(list));
  EXPECT_EQ(list->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(list->RemoteError(), QStringLiteral("422"));
  // The next task on the worker runs after the new sign-in that the refusal started.
  StartJobCheck(Broker, 1);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusJobCheck)));
  EXPECT_EQ(SettledSignInCount(1), 1);
  EXPECT_EQ(Lines(QStringLiteral("/jobs")).filter(QStringLiteral("GET /jobs?")).size(), 1);  // one try
}

TEST_F(JobService, ABodyThatCannotBeWrittenFailsTheTaskWithoutARequest)
{
  ASSERT_TRUE(SignIn());
  TJob job;
  job.SetTitle(QStringLiteral("x"));
  StartDictionary<TBrokerTaskFailingJobAdd>(Broker, &job);
  TStatusJobAdd* added = BrokerStatusJobAdd(Broker);
  EXPECT_FALSE(Finished(added));
  EXPECT_EQ(added->RemoteState(), TRemoteDataState::ConnectFailed);
  // The next task on the worker runs after any new sign-in the failure could have started.
  StartJobCheck(Broker, 1);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusJobCheck)));
  EXPECT_EQ(Lines(QStringLiteral("/jobs")), QStringList({QStringLiteral("GET /jobs/entity_link_check?id=1")}));
  EXPECT_EQ(SignInCount(), 0);
}
