// The birthdays task against the stand-in: the window sent as day and month only, also over the
// new year, the service's order kept, and the items left out of the query.
#include "controllers/user/birthday/Controller.User.Birthday.h"
#include "filters/Filter.Users.Birthdays.h"
#include "models/Model.User.h"

#include "../../Auth.TestSupport.h"

#include <QtCore/QJsonArray>

using namespace AuthTest;

TEST_F(StandinBroker, BirthdaysOverTheNewYearComeInTheServicesOrder)
{
  // The service's date is fixed to 28 December.
  Standin.Stop();
  ASSERT_TRUE(Standin.Start(TTestStandin::DemoSeed(), {QStringLiteral("--today"), QStringLiteral("2026-12-28")}))
      << Standin.Error().toStdString();
  ASSERT_TRUE(Broker->SetBaseUrl(Standin.BaseUrl()));
  ASSERT_EQ(SignIn(AdminEmail, AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();

  auto status = std::make_shared<TBrokerTaskStatus<TUsers>>();
  TFilterUsersBirthdays filter;
  filter.ClientSystemId = Broker->Auth()->User()->ClientSystemId();
  filter.BirthdayStart = TDateTime::EncodeDate(2026, 12, 21);
  filter.BirthdayEnd = TDateTime::EncodeDate(2027, 1, 20);
  StartUsersBirthdaysRetrieve(Broker, status, &filter);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success);
  QStringList rows;
  for (int i = 0; i < status->Entity()->Count(); ++i) {
    const TUser* user = status->Entity()->GetItem(i);
    EXPECT_GE(user->Id(), 0);
    rows << user->Birthday().ToDate().toString(QStringLiteral("yyyy-MM-dd"));
  }
  EXPECT_EQ(rows, (QStringList{QStringLiteral("1986-12-25"), QStringLiteral("1975-01-06"), QStringLiteral("1978-01-12"),
                               QStringLiteral("1982-01-18")}));

  // Without a tenant or dates those items stay away.
  TFilterUsersBirthdays bare;
  StartUsersBirthdaysRetrieve(Broker, status, &bare);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Success);
  QStringList queries;
  for (const QJsonValue& entry : RequestsTo(QStringLiteral("/main/birthday_info"), QStringLiteral("GET")))
    queries << entry.toObject().value(QStringLiteral("query")).toString();
  EXPECT_EQ(queries, (QStringList{QStringLiteral("locale=ru&filter_client_system_id=%1&filter_birthday_begin=2112"
                                                 "&filter_birthday_end=2001")
                                      .arg(filter.ClientSystemId),
                                  QStringLiteral("locale=ru")}));

  // A refusal keeps nothing of the earlier list and asks for a new sign-in.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/main/birthday_info"},
                                           {"kind", "answer"},
                                           {"status", 401},
                                           {"body", QJsonObject{{"success", false}}}}));
  StartUsersBirthdaysRetrieve(Broker, status, &filter);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("401"));
  EXPECT_EQ(status->Entity()->Count(), 0);
  EXPECT_GT(SignInsAfter(3000), 0);
}
