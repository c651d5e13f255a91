// Contact persons: the address the list retrieve builds for each filter,
// the reading of a page as the service answers it, and the retrieve against the stand-in.
#include "controllers/client_people/Controller.ClientPeople.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Entity.ListUrl.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

using EntityTest::ListUrl;
using TestJson::JsonValue;

TEST(ClientPeopleRetrieve, TheAddressSendsTheTenantAlwaysAndTheFullNameOnce)
{
  const struct
  {
    std::function<void(TFilterClientPeoples&)> Change;
    const char* Expected;
  } cases[] = {
      {[](TFilterClientPeoples&) {}, "/client_people?locale=ru&filter_client_system=&page=1&count=50"},
      {[](TFilterClientPeoples& A) {
         A.SetIsPages(false);
         A.SetClientSystemId(1);
         A.SetLastName(QStringLiteral(" Попова "));
         A.SetFirstName(QStringLiteral("Мария\t"));
         A.SetClientCompanyId(3);
         A.SetVisible(true);
         A.SetIsSortByTitle(true);
         A.SetIsSortAsc(true);
       },
       "/client_people?locale=ru&filter_client_system=1&skip_pagination=true&filter_full_fio=Попова%20Мария"
       "&filter_client_company=3&filter_visible=true&order_by=fio&sort_direction=ASC"},
      {[](TFilterClientPeoples& A) {
         A.SetClientSystemId(3000000000LL);
         A.SetFirstName(QStringLiteral(" Мария "));
         A.SetClientCompanyId(0);
         A.SetIsSortByNumber(true);
         A.SetIsSortByClientCompany(true);
       },
       "/client_people?locale=ru&filter_client_system=3000000000&page=1&count=50&filter_full_fio=Мария&filter_client_company=0"},
      {[](TFilterClientPeoples& A) {
         A.SetLastName(QStringLiteral(" "));
         A.SetFirstName(QStringLiteral("\t"));
         A.SetMiddleName(QStringLiteral("\x01"));
         A.SetIsSortByTitle(true);
       },
       "/client_people?locale=ru&filter_client_system=&page=1&count=50&order_by=fio&sort_direction=DESC"},
  };
  for (const auto& c : cases) {
    TFilterClientPeoples filter;
    c.Change(filter);
    EXPECT_EQ(ListUrl<TClientPeopleEntity>(filter), QString::fromUtf8(c.Expected));
  }
}

TEST(ClientPeopleRetrieve, APageKeepsTheNamesOfEveryPerson)
{
  TClientPeoples list;
  ASSERT_TRUE(ParseClientPeoples(JsonValue(R"([
      {"id":3,"client_system_id":1,"number":"Л-003","last_name":"Попова","first_name":"Мария","middle_name":"Ивановна",
       "fio":"Попова Мария Ивановна","client_company_id":3,"visible":true},
      7,
      {"id":3000000000,"last_name":"Козлов","first_name":"Дмитрий","middle_name":null}])"),
                                 &list));
  ASSERT_EQ(list.Count(), 2);
  const TClientPeopleFields first = list.GetItem(0)->Snapshot();
  EXPECT_EQ(first.Id, 3);
  EXPECT_EQ(first.ClientSystemId, 1);
  EXPECT_EQ(first.LastName, QStringLiteral("Попова"));
  EXPECT_EQ(first.FirstName, QStringLiteral("Мария"));
  EXPECT_EQ(first.MiddleName, QStringLiteral("Ивановна"));
  EXPECT_EQ(list.GetItem(1)->Id(), 3000000000LL);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("Козлов Дмитрий"));
}

class ClientPeopleRetrieveOnStandin : public AuthTest::StandinBroker
{
};

TEST_F(ClientPeopleRetrieveOnStandin, TheFullNameFindsThePersonAndAPageOfOneCarriesThePaging)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TClientPeoplesStatus>();
  TFilterClientPeoples filter;
  filter.SetLastName(QStringLiteral(" попова"));
  filter.SetFirstName(QStringLiteral("мария "));
  ASSERT_EQ(StartClientPeoplesRetrieve(Broker, status, &filter), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  ASSERT_EQ(status->Entity()->Count(), 1);
  EXPECT_EQ(status->Entity()->GetItem(0)->Id(), 3);
  EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("Попова Мария Ивановна"));
  const QJsonArray sent = RequestsTo(QStringLiteral("/client_people"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("locale=ru&filter_client_system=&page=1&count=50&filter_full_fio=попова мария"));

  // The two persons of client company 1, one a page, by full name descending.
  TFilterClientPeoples company;
  company.SetCount(1);
  company.SetClientCompanyId(1);
  company.SetIsSortByTitle(true);
  ASSERT_EQ(StartClientPeoplesRetrieve(Broker, status, &company), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  ASSERT_EQ(status->Entity()->Count(), 1);
  EXPECT_EQ(status->Entity()->GetItem(0)->Title(), QStringLiteral("Смирнов Сергей Петрович"));
  EXPECT_EQ(status->Entity()->CurrentPage(), 1);
  EXPECT_EQ(status->Entity()->TotalPages(), 2);
}
