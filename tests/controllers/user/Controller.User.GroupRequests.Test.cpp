// The signed-in user's task counts and unread notifications by kind against the stand-in: the
// demo seed's counts, the addresses sent, and how odd, refused and missing answers end.
#include "controllers/user/Controller.User.GroupRequests.h"
#include "controllers/user/Controller.User.GroupSystemMessages.h"
#include "filters/Filter.User.GroupsRequests.h"
#include "filters/Filter.User.GroupsSystemMessages.h"

#include "../Auth.TestSupport.h"

#include <QtCore/QJsonArray>

using namespace AuthTest;

namespace ControllerUserGroupRequestsTest {

class UserSummaries : public StandinBroker
{
 protected:
  void SetUp() override
  {
    StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
  }

  QStringList Queries(const QString& APath) const
  {
    QStringList queries;
    for (const QJsonValue& entry : RequestsTo(APath, QStringLiteral("GET")))
      queries << entry.toObject().value(QStringLiteral("query")).toString();
    return queries;
  }

  TBrokerTaskStatusPtr<TUserGroupsRequests> RetrieveTasks(const TFilterUserGroupsRequests& AFilter)
  {
    auto status = std::make_shared<TBrokerTaskStatus<TUserGroupsRequests>>();
    StartUserGroupsRequestsRetrieve(Broker, status, &AFilter);
    EXPECT_TRUE(WaitDone(status));
    return status;
  }

  TBrokerTaskStatusPtr<TUserGroupsSystemMessages> RetrieveMessages()
  {
    auto status = std::make_shared<TBrokerTaskStatus<TUserGroupsSystemMessages>>();
    TFilterUserGroupsSystemMessages filter;
    StartUserGroupsSystemMessagesRetrieve(Broker, status, &filter);
    EXPECT_TRUE(WaitDone(status));
    return status;
  }
};

QStringList TaskRows(const TUserGroupsRequests* AList)
{
  QStringList rows;
  for (int i = 0; i < AList->Count(); ++i) {
    const TUserGroupRequests* item = AList->GetItem(i);
    rows << QStringLiteral("%1 %2 %3/%4/%5/%6")
                .arg(item->Kind, item->Title)
                .arg(item->Expired)
                .arg(item->Today)
                .arg(item->Other)
                .arg(item->Rejected);
  }
  return rows;
}

}  // namespace ControllerUserGroupRequestsTest

using namespace ControllerUserGroupRequestsTest;

TEST_F(UserSummaries, TheDemoSeedsCountsArriveWithTheirQueries)
{
  TFilterUserGroupsRequests filter;
  filter.SetPage(1);
  filter.SetCount(1000);
  filter.SetIsPages(false);  // page and count are sent all the same
  filter.IsSortByTitle = true;
  filter.IsSortAsc = false;
  filter.Title = QStringLiteral(" \t ");  // blanks only: no name filter
  const auto tasks = RetrieveTasks(filter);
  ASSERT_EQ(tasks->State(), TDataState::Success);
  EXPECT_EQ(tasks->RemoteState(), TRemoteDataState::Success);
  const TUserGroupsRequests* list = tasks->Entity();
  int open = 0;
  int rejected = 0;
  QStringList titles;
  for (int i = 0; i < list->Count(); ++i) {
    const TUserGroupRequests* item = list->GetItem(i);
    open += item->Expired + item->Today + item->Other;
    rejected += item->Rejected;
    titles << item->Title;
    EXPECT_FALSE(item->Kind.isEmpty());
    EXPECT_EQ(item->Id, -1);
  }
  EXPECT_EQ(open, 13);
  EXPECT_EQ(rejected, 2);
  QStringList descending = titles;
  std::sort(descending.begin(), descending.end(),
            [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) > 0; });
  EXPECT_EQ(titles, descending);
  EXPECT_EQ(list->TotalPages(), 1);
  EXPECT_EQ(list->CurrentPage(), 1);

  // A name filter reaches the service as one value (the log shows it decoded); without the sort
  // flag no order is asked for.
  filter.Title = QStringLiteral(" a&b ");
  filter.IsSortByTitle = false;
  filter.SetPage(2);
  filter.SetCount(5);
  RetrieveTasks(filter);
  EXPECT_EQ(Queries(QStringLiteral("/main/my_requests")).join(QLatin1Char('\n')).toStdString(),
            "locale=ru&page=1&count=1000&order_by=name&sort_direction=DESC\n"
            "locale=ru&page=2&count=5&filter_name=a&b");

  const auto messages = RetrieveMessages();
  ASSERT_EQ(messages->State(), TDataState::Success);
  int unread = 0;
  for (int i = 0; i < messages->Entity()->Count(); ++i) unread += messages->Entity()->GetItem(i)->Count;
  EXPECT_EQ(messages->Entity()->Count(), 4);
  EXPECT_EQ(unread, 7);
  EXPECT_EQ(Queries(QStringLiteral("/main/system_message_info")), QStringList{QStringLiteral("locale=ru")});
}

TEST_F(UserSummaries, AnswersEndInTheirStates)
{
  const QJsonArray data = {
      QJsonObject{{"kind", "payment"}, {"name", "Оплата"}, {"expired", 2}, {"today", "3"}},
      QJsonValue(),
      QJsonObject{{"name", "без вида"}, {"expired", 9}},
      QJsonObject{{"kind", ""}, {"expired", 9}},
      QJsonObject{{"kind", "salary_fine"}, {"name", QJsonValue()}, {"other", "x"}, {"rejected", 1.5}},
      QJsonObject{{"kind", "Payment"}, {"name", "Оплата 2"}, {"expired", 4}, {"rejected", "1"}},
  };
  struct TCase
  {
    const char* Name;
    QJsonObject Fault;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
    QStringList Rows;
    bool IsReSignIn;
  };
  const auto answer = [](const QJsonValue& ABody, int AStatus = 200) {
    return QJsonObject{{"path", "/main/my_requests"}, {"kind", "answer"}, {"status", AStatus}, {"body", ABody}};
  };
  const TCase cases[] = {
      {"kinds merged", answer(QJsonObject{{"success", true}, {"data", data}}), TDataState::Success,
       TRemoteDataState::Success, QString(),
       {QStringLiteral("Payment Оплата 2 4/0/0/1"), QStringLiteral("salary_fine  0/0/0/0")}, false},
      {"no data", answer(QJsonObject{{"success", true}}), TDataState::Success, TRemoteDataState::Success, QString(), {},
       false},
      {"data no array", answer(QJsonObject{{"success", true}, {"data", QJsonObject{{"kind", "x"}}}}), TDataState::Failed,
       TRemoteDataState::ParseFailed, QString(), {}, false},
      {"refused", answer(QJsonObject{{"success", false}}, 403), TDataState::Failed, TRemoteDataState::Success,
       QStringLiteral("403"), {}, true},
      {"json array", answer(QJsonArray{1, 2}), TDataState::Failed, TRemoteDataState::ParseFailed, QString(), {}, true},
      {"not json", QJsonObject{{"path", "/main/my_requests"}, {"kind", "malformed"}}, TDataState::Failed,
       TRemoteDataState::ParseFailed, QString(), {}, true},
      // A dropped connection fails before any answer.
      {"no answer", QJsonObject{{"path", "/main/my_requests"}, {"kind", "drop"}, {"times", 20}}, TDataState::Failed,
       TRemoteDataState::ConnectFailed, QString(), {}, true},
  };
  TFilterUserGroupsRequests filter;
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault(c.Fault)) << c.Name;
    Standin.ClearRequestLog();
    const auto status = RetrieveTasks(filter);
    EXPECT_EQ(status->State(), c.State) << c.Name;
    EXPECT_EQ(status->RemoteState(), c.Remote) << c.Name;
    EXPECT_EQ(status->RemoteError(), c.Error) << c.Name;
    EXPECT_EQ(TaskRows(status->Entity()), c.Rows) << c.Name;
    if (c.Rows.isEmpty()) {
      EXPECT_EQ(status->Entity()->TotalPages(), 0) << c.Name;
      EXPECT_EQ(status->Entity()->CurrentPage(), 0) << c.Name;
    }
    EXPECT_EQ(SignInsAfter(c.IsReSignIn ? 3000 : 200) > 0, c.IsReSignIn) << c.Name;
  }

  // The notifications read the same way: "count" as a number or a text, missing 0.
  Standin.ClearFaults();
  const QJsonArray counts = {QJsonObject{{"kind", "invoice_completion"}, {"count", "3"}},
                             QJsonObject{{"kind", "task_deadline_violation"}},
                             QJsonObject{{"count", 5}},
                             QJsonObject{{"kind", "INVOICE_COMPLETION"}, {"count", 4}}};
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/main/system_message_info"},
                                           {"kind", "answer"},
                                           {"body", QJsonObject{{"success", true}, {"data", counts}}}}));
  const auto messages = RetrieveMessages();
  ASSERT_EQ(messages->State(), TDataState::Success);
  ASSERT_EQ(messages->Entity()->Count(), 2);
  EXPECT_EQ(messages->Entity()->GetItem(0)->MessageType, QStringLiteral("INVOICE_COMPLETION"));
  EXPECT_EQ(messages->Entity()->GetItem(0)->Count, 4);
  EXPECT_EQ(messages->Entity()->GetItem(1)->Count, 0);
}

TEST_F(UserSummaries, StartRoutinesCheckTheirArguments)
{
  auto status = std::make_shared<TBrokerTaskStatus<TUserGroupsRequests>>();
  TFilterUserGroupsRequests filter;
  EXPECT_THROW(StartUserGroupsRequestsRetrieve(nullptr, status, &filter), Exception);
  EXPECT_THROW(StartUserGroupsRequestsRetrieve(Broker, nullptr, &filter), Exception);
  EXPECT_THROW(StartUserGroupsRequestsRetrieve(Broker, status, nullptr), Exception);
  EXPECT_EQ(status->State(), TDataState::Idle);
  // A new start clears the previous result before the task is queued.
  TUserGroupRequests stale;
  stale.Kind = QStringLiteral("old");
  ASSERT_EQ(status->Entity()->Add(&stale), 0);
  StartUserGroupsRequestsRetrieve(Broker, status, &filter);
  EXPECT_EQ(status->Entity()->IndexOfByKind(QStringLiteral("old"), false), -5);
  ASSERT_TRUE(WaitDone(status));
}
