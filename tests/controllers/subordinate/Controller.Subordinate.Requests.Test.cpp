// The subordinates' task counts against the stand-in: the query items sent, the demo seed's
// counts, and how answers are read and merged.
#include "controllers/subordinate/Controller.Subordinate.Requests.h"

#include "filters/Filter.Subordinates.Requests.h"

#include "../Auth.TestSupport.h"

using namespace AuthTest;

namespace ControllerSubordinateRequestsTest {

class SubordinatesRequestsRetrieve : public StandinBroker
{
 protected:
  void SetUp() override
  {
    StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  }
  // Runs one retrieval with AFilter and answers the query it sent.
  QString Retrieve(const TFilterSubordinatesRequests& AFilter)
  {
    Standin.ClearRequestLog();
    StartSubordinatesRequestsRetrieve(Broker, Status, &AFilter);
    EXPECT_TRUE(WaitDone(Status));
    const QJsonArray sent = RequestsTo(QStringLiteral("/main/subordinates_requests"), QStringLiteral("GET"));
    return sent.isEmpty() ? QString() : sent.last().toObject().value(QStringLiteral("query")).toString();
  }

  TBrokerTaskStatusPtr<TSubordinatesRequests> Status = std::make_shared<TBrokerTaskStatus<TSubordinatesRequests>>();
};

TEST_F(SubordinatesRequestsRetrieve, SendsPagingNameAndSortItems)
{
  struct TCase
  {
    QString Title;
    bool IsSortByTitle, IsSortAsc;
    QString Query;
  } cases[] = {
      {QString(), true, true, QStringLiteral("page=1&count=1000&order_by=name&sort_direction=ASC")},
      {QString(), true, false, QStringLiteral("page=1&count=1000&order_by=name&sort_direction=DESC")},
      {QStringLiteral(" A&B "), false, true, QStringLiteral("page=1&count=1000&filter_name=A&B")},
      {QStringLiteral("   "), false, true, QStringLiteral("page=1&count=1000")},
  };
  // The request log shows the values decoded: "A&B" arrived as the value of one item.
  for (const TCase& c : cases) {
    TFilterSubordinatesRequests filter;
    filter.SetIsPages(false);  // page and count go out all the same
    filter.SetCount(1000);
    filter.Title = c.Title;
    filter.IsSortByTitle = c.IsSortByTitle;
    filter.IsSortAsc = c.IsSortAsc;
    EXPECT_EQ(Retrieve(filter), c.Query) << c.Title.toStdString();
  }
}

TEST_F(SubordinatesRequestsRetrieve, ReadsTheCountsOfTheDirectSubordinates)
{
  TFilterSubordinatesRequests filter;
  filter.SetCount(1000);
  filter.IsSortByTitle = true;
  Retrieve(filter);
  ASSERT_EQ(Status->State(), TDataState::Success);
  const TSubordinatesRequests* list = Status->Entity();
  ASSERT_EQ(list->Count(), 8);
  // The seed keeps its deadlines relative to the service's date, so these hold on any day.
  struct TRow
  {
    QString Title, Job;
    int Expired, Today, Other;
  } rows[] = {
      {QStringLiteral("Борисов Кирилл Александрович"), QStringLiteral("Юрист"), 0, 0, 0},
      {QStringLiteral("Пользователев Пользователь"), QStringLiteral("Менеджер"), 2, 2, 2},
      {QStringLiteral("Попов Дмитрий Андреевич"), QStringLiteral("Руководитель проектов"), 2, 2, 3},
  };
  for (const TRow& r : rows) {
    int found = -1;
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i)->Title() == r.Title) found = i;
    ASSERT_GE(found, 0) << r.Title.toStdString();
    const TSubordinateRequests* item = list->GetItem(found);
    EXPECT_EQ(item->Job, r.Job);
    EXPECT_EQ(item->Expired, r.Expired) << r.Title.toStdString();
    EXPECT_EQ(item->Today, r.Today) << r.Title.toStdString();
    EXPECT_EQ(item->Other, r.Other) << r.Title.toStdString();
  }
  EXPECT_EQ(list->GetItem(0)->Title(), QStringLiteral("Борисов Кирилл Александрович"));  // by name
  EXPECT_EQ(list->TotalPages(), 1);
  EXPECT_EQ(list->CurrentPage(), 1);
}

TEST_F(SubordinatesRequestsRetrieve, AnswersAreReadAndMergedById)
{
  const auto answer = [](const QJsonValue& ASuccess, const QJsonValue& AData, int AStatus = 200) {
    QJsonObject body{{"success", ASuccess}};
    if (!AData.isUndefined()) body.insert(QStringLiteral("data"), AData);
    return QJsonObject{{"path", "/main/subordinates_requests"}, {"kind", "answer"}, {"status", AStatus}, {"body", body}};
  };
  const QJsonArray twice{
      QJsonObject{{"id", 7}, {"surname", "Old"}, {"expired", 1}},
      QJsonObject{{"id", 8}, {"surname", " Ли "}, {"name", "Ан"}, {"job", "no object"}, {"today", "3"}},
      QJsonObject{{"id", 7}, {"surname", "New"}, {"other", 2}, {"job", QJsonObject{{"name", "Boss"}}}},
      QJsonObject{{"surname", "Без id"}}};
  TFilterSubordinatesRequests filter;

  Standin.AddFault(answer(true, twice));
  Retrieve(filter);
  ASSERT_EQ(Status->State(), TDataState::Success);
  const TSubordinatesRequests* list = Status->Entity();
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->GetItem(0)->Id, 7);  // the first place, the later values
  EXPECT_EQ(list->GetItem(0)->LastName, QStringLiteral("New"));
  EXPECT_EQ(list->GetItem(0)->Expired, 0);
  EXPECT_EQ(list->GetItem(0)->Other, 2);
  EXPECT_EQ(list->GetItem(0)->Job, QStringLiteral("Boss"));
  EXPECT_EQ(list->GetItem(1)->Title(), QStringLiteral("Ли Ан"));
  EXPECT_EQ(list->GetItem(1)->Today, 3);
  EXPECT_EQ(list->GetItem(1)->Job, QString());
  EXPECT_EQ(list->GetItem(2)->Id, -1);

  Standin.AddFault(answer(true, QJsonArray()));
  Retrieve(filter);
  EXPECT_EQ(Status->State(), TDataState::Success);
  EXPECT_EQ(Status->Entity()->Count(), 0);
  EXPECT_EQ(Status->Entity()->TotalPages(), 0);

  Standin.AddFault(answer(false, QJsonValue::Undefined, 401));
  Retrieve(filter);
  EXPECT_EQ(Status->State(), TDataState::Failed);
  EXPECT_EQ(Status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(Status->RemoteError(), QStringLiteral("401"));
  EXPECT_GE(SignInsAfter(3000), 1);  // a refusal renews the sign-in
}

}  // namespace ControllerSubordinateRequestsTest
