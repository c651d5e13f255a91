// Department jobs and the service: the exact requests, the reader, and the five operations of the
// older generation against the stand-in, with and without registration mode.
#include "controllers/department_job/Controller.DepartmentJob.h"
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

using DictionaryTest::TDictionaryFixture;

namespace ControllerDepartmentJobTest {

TRemoteData* Member(TBroker* ABroker, TBrokerLegacyMember AMember)
{
  return ABroker->LegacyMember(AMember);
}

// The value of "v" in an object written as text (absent: undefined, as a missing key reads).
QJsonValue ValueOfV(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray(AText)).object().value(QStringLiteral("v"));
}

class DepartmentJobService : public TDictionaryFixture
{
 protected:
  // A failed task has started its new sign-in (if any) before the next task on the worker runs:
  // a registration read that succeeds is that next task.
  int SignInsAfterFailure()
  {
    StartDepartmentJobsRetrieve(Broker, -1, 1, 50, QString(), QString(), false, false, false, false, true, true);
    EXPECT_TRUE(Finished(BrokerDepartmentJobs(Broker)));
    SettleSignIn();
    return SignInCount();
  }
};

}  // namespace ControllerDepartmentJobTest

using namespace ControllerDepartmentJobTest;

TEST(DepartmentJobRequests, ItemQueryItemsGoInTheServicesOrderWithEncodedValues)
{
  struct TCase
  {
    TDepartmentJobFields Fields;
    QString Expected;
  };
  const TCase cases[] = {
      {{.Id = 8, .ClientSystemId = 12, .Department = QStringLiteral("Sales & Marketing"), .Job = QStringLiteral("Head"),
        .Visible = true},
       QStringLiteral("?clientsdepart[client_system_id]=12&clientsdepart[department_name]=Sales%20%26%20Marketing"
                      "&clientsdepart[job_name]=Head&clientsdepart[visible]=true")},
      {{.ClientSystemId = -1, .Department = QStringLiteral("Отдел #1"), .Job = QStringLiteral("a=b?c")},
       QStringLiteral("?clientsdepart[client_system_id]=-1&clientsdepart[department_name]=Отдел%20%231"
                      "&clientsdepart[job_name]=a%3db%3fc&clientsdepart[visible]=false")},
  };
  for (const TCase& c : cases) {
    TDepartmentJob item;
    item.SetFields(c.Fields);
    QString url;
    TDepartmentJobDictionary::WriteItem(url, item);
    EXPECT_EQ(url, c.Expected);
  }
}

TEST(DepartmentJobRequests, RetrieveQueriesFollowFiltersSortAndRegistration)
{
  struct TCase
  {
    TDepartmentJobsRetrieveArgs Args;
    QString Expected;
  };
  const TCase cases[] = {
      {{5, 2, 25, QStringLiteral("IT"), QString(), true, false, true, false, true, false},
       QStringLiteral("/clientsdeparts?filter_client_system=5&page=2&count=25&filter_department_name=IT"
                      "&filter_visible=true&order_by=department_name&sort_direction=ASC")},
      {{5, 2, 25, QStringLiteral("IT"), QString(), true, false, true, false, true, true},
       QStringLiteral("/sign_up/clientsdeparts?filter_client_system=5&page=2&count=25&filter_department_name=IT"
                      "&filter_visible=true&order_by=department_name&sort_direction=ASC")},
      {{-1, 1, 50, QString(), QStringLiteral("R&D #2 Отдел"), false, true, true, false, false, false},
       QStringLiteral("/clientsdeparts?filter_client_system=&page=1&count=50&filter_job_name=R%26D%20%232%20Отдел"
                      "&order_by=id&sort_direction=DESC")},
      {{1, 1, 10, QString(), QString(), false, false, true, true, true, false},
       QStringLiteral("/clientsdeparts?filter_client_system=1&page=1&count=10&order_by=department_name&sort_direction=ASC")},
      {{1, 1, 10, QString(), QString(), false, false, false, true, false, false},
       QStringLiteral("/clientsdeparts?filter_client_system=1&page=1&count=10&order_by=job_name&sort_direction=DESC")},
      {{1, 1, 10, QString(), QString(), false, false, false, false, true, false},
       QStringLiteral("/clientsdeparts?filter_client_system=1&page=1&count=10")},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Args.Query(), c.Expected);
}

TEST(DepartmentJobReader, ReadsIdsAs64BitAndVisibleAsTrueText)
{
  struct TCase
  {
    const char* Json;
    qint64 Id;
    qint64 ClientSystemId;
    bool Visible;
  };
  const TCase cases[] = {
      {R"({"v": {"id": 3000000000, "client_system_id": 2, "visible": "on"}})", 3000000000LL, 2, true},
      {R"({"v": {"id": "7", "client_system_id": null, "visible": "TRUE"}})", 7, -1, true},
      {R"({"v": {"id": -3, "visible": 1}})", -3, -1, true},
      {R"({"v": {"visible": true}})", -1, -1, true},
      {R"({"v": {"visible": "yes"}})", -1, -1, false},
      {R"({"v": {"id": 4}})", 4, -1, false},
  };
  for (const TCase& c : cases) {
    TDepartmentJob item;
    item.SetFields({.Id = 99, .Department = QStringLiteral("old"), .Job = QString()});
    ASSERT_TRUE(ParseDepartmentJob(ValueOfV(c.Json), &item)) << c.Json;
    EXPECT_EQ(item.Id(), c.Id) << c.Json;
    EXPECT_EQ(item.ClientSystemId(), c.ClientSystemId) << c.Json;
    EXPECT_EQ(item.Visible(), c.Visible) << c.Json;
    EXPECT_TRUE(item.Department().isEmpty()) << c.Json;  // cleared first
  }
  const QJsonValue names = ValueOfV(R"({"v": {"department_name": "Склад", "job_name": "Кладовщик"}})");
  TDepartmentJob item;
  ASSERT_TRUE(ParseDepartmentJob(names, &item));
  EXPECT_EQ(item.Department(), QStringLiteral("Склад"));
  EXPECT_EQ(item.Job(), QStringLiteral("Кладовщик"));
  EXPECT_FALSE(ParseDepartmentJob(names, nullptr));
}

TEST_F(DepartmentJobService, AddUpdateCheckAndDeleteSendTheirExactRequests)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  TDepartmentJob job;
  job.SetFields({.ClientSystemId = tenant, .Department = QStringLiteral("Sales & Marketing"),
                 .Job = QStringLiteral("Head #1"), .Visible = true});
  StartDepartmentJobAdd(Broker, &job);
  auto* added = dynamic_cast<TStatusDepartmentJobAdd*>(Member(Broker, TBrokerLegacyMember::StatusDepartmentJobAdd));
  ASSERT_TRUE(added);
  ASSERT_TRUE(Finished(added));
  const qint64 id = added->Id();
  ASSERT_GT(id, 0);
  const QString tenantText = QString::number(tenant);

  job.SetId(id);
  job.SetJob(QStringLiteral("Руководитель"));
  job.SetVisible(false);
  StartDepartmentJobUpdate(Broker, &job);
  ASSERT_TRUE(Finished(Member(Broker, TBrokerLegacyMember::StatusDepartmentJobUpdate)));

  StartDepartmentJobsRetrieve(Broker, tenant, 1, 50, QStringLiteral("Sales & Marketing"), QString(), false, false, false,
                              false, true, false);
  TDepartmentJobs* list = BrokerDepartmentJobs(Broker);
  ASSERT_TRUE(Finished(list));
  const int index = list->IndexOfById(id);
  ASSERT_GE(index, 0);
  EXPECT_EQ(list->GetItem(index)->Job(), QStringLiteral("Руководитель"));
  EXPECT_FALSE(list->GetItem(index)->Visible());

  StartDepartmentJobCheck(Broker, id);
  auto* check = dynamic_cast<TStatusDepartmentJobCheck*>(Member(Broker, TBrokerLegacyMember::StatusDepartmentJobCheck));
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());
  StartDepartmentJobDelete(Broker, id);
  ASSERT_TRUE(Finished(Member(Broker, TBrokerLegacyMember::StatusDepartmentJobDelete)));

  // The stand-in logs the query items as it decoded them: each value arrived whole.
  const QString idText = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/clientsdeparts")),
            QStringList({QStringLiteral("POST /clientsdeparts?clientsdepart[client_system_id]=") + tenantText +
                             QStringLiteral("&clientsdepart[department_name]=Sales & Marketing"
                                            "&clientsdepart[job_name]=Head #1&clientsdepart[visible]=true"),
                         QStringLiteral("PUT /clientsdeparts/") + idText +
                             QStringLiteral("?clientsdepart[client_system_id]=") + tenantText +
                             QStringLiteral("&clientsdepart[department_name]=Sales & Marketing"
                                            "&clientsdepart[job_name]=Руководитель&clientsdepart[visible]=false"),
                         QStringLiteral("GET /clientsdeparts?filter_client_system=") + tenantText +
                             QStringLiteral("&page=1&count=50&filter_department_name=Sales & Marketing"),
                         QStringLiteral("GET /clientsdeparts/entity_link_check?id=") + idText,
                         QStringLiteral("DELETE /clientsdeparts/") + idText + QStringLiteral("?id=") + idText}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(DepartmentJobService, PagesMergeIntoTheBrokersListWithoutDuplicates)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  TDepartmentJobs* list = BrokerDepartmentJobs(Broker);
  ASSERT_TRUE(list);
  const auto retrieve = [&](int APage) {
    StartDepartmentJobsRetrieve(Broker, tenant, APage, 2, QString(), QString(), false, true, false, false, true, false);
    return Finished(list);
  };
  ASSERT_TRUE(retrieve(1));
  ASSERT_TRUE(retrieve(2));
  ASSERT_EQ(list->Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list->GetItem(i)->Id(), i + 1);
  EXPECT_EQ(list->CurrentPage(), 2);
  EXPECT_EQ(list->TotalPages(), 3);
  EXPECT_EQ(list->GetItem(0)->Department(), QStringLiteral("Бухгалтерия"));
  // The same page again: found entries take the answer's values in place, nothing doubles.
  list->GetItem(0)->SetDepartment(QStringLiteral("stale"));
  ASSERT_TRUE(retrieve(1));
  EXPECT_EQ(list->Count(), 4);
  EXPECT_EQ(list->GetItem(0)->Department(), QStringLiteral("Бухгалтерия"));
  EXPECT_EQ(list->CurrentPage(), 1);
}

TEST_F(DepartmentJobService, RegistrationReadsTheSignUpListWithoutASession)
{
  StartDepartmentJobsRetrieve(Broker, -1, 1, 50, QString(), QString(), false, true, false, false, true, true);
  TDepartmentJobs* list = BrokerDepartmentJobs(Broker);
  ASSERT_TRUE(Finished(list));
  ASSERT_EQ(list->Count(), 4);
  EXPECT_EQ(list->GetItem(0)->Id(), 901);
  EXPECT_EQ(list->GetItem(3)->Job(), QStringLiteral("ИТ-директор"));
  EXPECT_EQ(Lines(QStringLiteral("/sign_up/clientsdeparts")),
            QStringList({QStringLiteral("GET /sign_up/clientsdeparts?filter_client_system=&page=1&count=50"
                                        "&order_by=id&sort_direction=ASC")}));
}

TEST_F(DepartmentJobService, ARefusalFailsWithItsStatusAndSignsInAgainOnlyOutsideRegistration)
{
  ASSERT_TRUE(SignIn());
  struct TCase
  {
    const char* Name;
    const char* Path;
    const char* Method;
    std::function<void()> Start;
    TBrokerLegacyMember Member;
    int SignIns;
  };
  TDepartmentJob job;
  job.SetFields({.ClientSystemId = TenantId(), .Department = QStringLiteral("A"), .Job = QStringLiteral("B")});
  const TCase cases[] = {
      {"add", "/clientsdeparts", "POST", [&] { StartDepartmentJobAdd(Broker, &job); },
       TBrokerLegacyMember::StatusDepartmentJobAdd, 1},
      {"retrieve", "/clientsdeparts", "GET",
       [&] { StartDepartmentJobsRetrieve(Broker, TenantId(), 1, 50, {}, {}, false, false, false, false, true, false); },
       TBrokerLegacyMember::DepartmentJobs, 1},
      {"registration", "/sign_up/clientsdeparts", "GET",
       [&] { StartDepartmentJobsRetrieve(Broker, -1, 1, 50, {}, {}, false, false, false, false, true, true); },
       TBrokerLegacyMember::DepartmentJobs, 0},
  };
  for (const TCase& c : cases) {
    SettleSignIn();
    ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", c.Path}, {"method", c.Method}, {"kind", "answer"}, {"status", 422},
                                             {"body", QJsonObject{{"success", false}}}}));
    Standin.ClearRequestLog();
    c.Start();
    TRemoteData* member = Member(Broker, c.Member);
    EXPECT_FALSE(Finished(member)) << c.Name;
    EXPECT_EQ(member->RemoteState(), TRemoteDataState::Success) << c.Name;
    EXPECT_EQ(member->RemoteError(), QStringLiteral("422")) << c.Name;
    EXPECT_EQ(Lines(QLatin1String(c.Path)).size(), 1) << c.Name;  // one try
    EXPECT_EQ(SignInsAfterFailure(), c.SignIns) << c.Name;
  }
}

TEST_F(DepartmentJobService, ANegativeIdIsRefusedWithoutARequest)
{
  ASSERT_TRUE(SignIn());
  TDepartmentJob job;
  job.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Department = QStringLiteral("A"), .Job = QString()});
  const std::pair<std::function<void()>, TBrokerLegacyMember> cases[] = {
      {[&] { StartDepartmentJobUpdate(Broker, &job); }, TBrokerLegacyMember::StatusDepartmentJobUpdate},
      {[&] { StartDepartmentJobDelete(Broker, -1); }, TBrokerLegacyMember::StatusDepartmentJobDelete},
      {[&] { StartDepartmentJobCheck(Broker, -5); }, TBrokerLegacyMember::StatusDepartmentJobCheck},
  };
  for (const auto& [start, member] : cases) {
    start();
    TRemoteData* status = Member(Broker, member);
    EXPECT_FALSE(Finished(status));
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_TRUE(Lines(QStringLiteral("/clientsdeparts")).isEmpty());
  EXPECT_EQ(SignInsAfterFailure(), 0);
}

TEST_F(DepartmentJobService, ACheckReadsTrueAndFalseInAnyCaseAndNothingElse)
{
  ASSERT_TRUE(SignIn());
  struct TCase
  {
    QJsonObject Body;
    TDataState State;
    TRemoteDataState Remote;
    bool IsUsed;
  };
  const TCase cases[] = {
      {{{"success", false}}, TDataState::Success, TRemoteDataState::Success, true},
      {{{"success", "FALSE"}}, TDataState::Success, TRemoteDataState::Success, true},
      {{{"success", true}}, TDataState::Success, TRemoteDataState::Success, false},
      {{{"success", "True"}}, TDataState::Success, TRemoteDataState::Success, false},
      {{{"success", "yes"}}, TDataState::Failed, TRemoteDataState::ParseFailed, false},
      {{{"data", QJsonObject{{"id", 2}}}}, TDataState::Failed, TRemoteDataState::ParseFailed, false},
  };
  auto* check = dynamic_cast<TStatusDepartmentJobCheck*>(Member(Broker, TBrokerLegacyMember::StatusDepartmentJobCheck));
  ASSERT_TRUE(check);
  for (const TCase& c : cases) {
    const QString text = QString::fromUtf8(QJsonDocument(c.Body).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(Standin.AddFault(
        QJsonObject{{"path", "/clientsdeparts/entity_link_check"}, {"kind", "answer"}, {"body", c.Body}}));
    StartDepartmentJobCheck(Broker, 2);
    Finished(check);
    EXPECT_EQ(check->State(), c.State) << text.toStdString();
    EXPECT_EQ(check->RemoteState(), c.Remote) << text.toStdString();
    EXPECT_EQ(check->IsUsed(), c.IsUsed) << text.toStdString();
  }
  EXPECT_EQ(SignInsAfterFailure(), 0);
}
