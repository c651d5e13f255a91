// Client companies: the address the list retrieve builds for each filter (texts, ids, flags and
// the one sort sent), the reading of a page as the service answers it, and the retrieve against
// the stand-in.
#include "controllers/client_company/Controller.ClientCompany.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Entity.ListUrl.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

using EntityTest::ListUrl;
using TestJson::JsonValue;

TEST(ClientCompanyRetrieve, TheAddressCarriesEveryConditionSetAndTheFirstSortFlag)
{
  const struct
  {
    std::function<void(TFilterClientCompanies&)> Change;
    const char* Expected;
  } cases[] = {
      {[](TFilterClientCompanies&) {}, "/client_companies?locale=ru&page=1&count=50"},
      {[](TFilterClientCompanies& A) {
         A.SetIsPages(false);
         A.Values() = {.ClientSystemId = 1, .Number = QStringLiteral("К-00"), .ClientCompanyId = 7,
                       .ClientStructure = QStringLiteral("Ромашка"), .IsFilledClientCompany = true,
                       .ClientCompany = QStringLiteral("ООО Р"), .Structure = QStringLiteral("Продажи"),
                       .Company = QStringLiteral("Демо & Co"), .Author = QStringLiteral("Иванов"), .Visible = true,
                       .IsSortByNumber = true, .IsSortByAuthor = true, .IsSortAsc = true};
       },
       "/client_companies?locale=ru&filter_client_system=1&skip_pagination=true&filter_number=К-00&filter_id=7"
       "&filter_client_structure_name=Ромашка&filter_only_active_companies=true&filter_client_entity_name=ООО%20Р"
       "&filter_me_structure=Продажи&filter_me_entity=Демо%20%26%20Co&filter_author=Иванов&filter_visible=true"
       "&order_by=number&sort_direction=ASC"},
      {[](TFilterClientCompanies& A) {
         A.SetClientSystemId(0);
         A.SetClientCompanyId(0);
         A.SetIsSortByCreated(true);
       },
       "/client_companies?locale=ru&filter_client_system=0&page=1&count=50&filter_id=0"},
      {[](TFilterClientCompanies& A) { A.Values().IsSortByLastProjectDate = A.Values().IsSortByClientStructure = true; },
       "/client_companies?locale=ru&page=1&count=50&order_by=last_project_date&sort_direction=DESC"},
      {[](TFilterClientCompanies& A) { A.Values().IsSortByClientStructure = A.Values().IsSortByClientCompany = true; },
       "/client_companies?locale=ru&page=1&count=50&order_by=client_structure_name&sort_direction=DESC"},
      {[](TFilterClientCompanies& A) { A.Values().IsSortByClientCompany = A.Values().IsSortAsc = true; },
       "/client_companies?locale=ru&page=1&count=50&order_by=client_entity_name&sort_direction=ASC"},
      {[](TFilterClientCompanies& A) { A.Values().IsSortByStructure = A.Values().IsSortByCompany = true; },
       "/client_companies?locale=ru&page=1&count=50&order_by=me_structure&sort_direction=DESC"},
      {[](TFilterClientCompanies& A) { A.Values().IsSortByCompany = A.Values().IsSortByAuthor = true; },
       "/client_companies?locale=ru&page=1&count=50&order_by=me_entity&sort_direction=DESC"},
      {[](TFilterClientCompanies& A) { A.SetIsSortByAuthor(true); },
       "/client_companies?locale=ru&page=1&count=50&order_by=author&sort_direction=DESC"},
  };
  for (const auto& c : cases) {
    TFilterClientCompanies filter;
    c.Change(filter);
    EXPECT_EQ(ListUrl<TClientCompanyEntity>(filter), QString::fromUtf8(c.Expected));
  }
  EXPECT_EQ(ListUrl<TClientCompanyEntity>(TFilterClientCompanies(), QStringLiteral("en")),
            QStringLiteral("/client_companies?locale=en&page=1&count=50"));
}

TEST(ClientCompanyRetrieve, APageKeepsBothNamesOfEveryClientCompany)
{
  TClientCompanies list;
  ASSERT_TRUE(ParseClientCompanies(JsonValue(R"([
      {"id":1,"client_system_id":1,"number":"К-001","client_structure_name":"Ромашка","client_entity_name":"ООО «Ромашка»"},
      "junk",
      {"id":3000000000,"client_system_id":2,"client_structure_name":"Сибирь","client_entity_name":null}])"),
                                   &list));
  ASSERT_EQ(list.Count(), 2);
  const TClientCompanyFields first = list.GetItem(0)->Snapshot();
  EXPECT_EQ(first.Id, 1);
  EXPECT_EQ(first.ClientSystemId, 1);
  EXPECT_EQ(first.ClientStructure, QStringLiteral("Ромашка"));
  EXPECT_EQ(first.ClientCompany, QStringLiteral("ООО «Ромашка»"));
  EXPECT_EQ(list.GetItem(1)->Id(), 3000000000LL);
  EXPECT_EQ(list.GetItem(1)->ClientStructure(), QStringLiteral("Сибирь"));
  EXPECT_TRUE(list.GetItem(1)->ClientCompany().isEmpty());
}

class ClientCompanyRetrieveOnStandin : public AuthTest::StandinBroker
{
};

TEST_F(ClientCompanyRetrieveOnStandin, ThePageFollowsTheNumberConditionAndTheSortByNumber)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TClientCompaniesStatus>();
  TFilterClientCompanies filter;
  filter.SetClientSystemId(1);
  filter.SetNumber(QStringLiteral("К-00"));
  filter.SetIsSortByNumber(true);
  ASSERT_EQ(StartClientCompaniesRetrieve(Broker, status, &filter), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  const TClientCompanies* page = status->Entity();
  QList<qint64> ids;
  for (int i = 0; i < page->Count(); ++i) ids << page->GetItem(i)->Id();
  EXPECT_EQ(ids, (QList<qint64>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(page->TotalItems(), 9);
  EXPECT_EQ(page->GetItem(6)->ClientStructure(), QStringLiteral("Лабиринт"));
  EXPECT_EQ(page->GetItem(6)->ClientCompany(), QStringLiteral("ООО «Лабиринт»"));
  EXPECT_TRUE(page->GetItem(5)->ClientCompany().isEmpty()) << "Сибирь has no legal entity";
  const QJsonArray sent = RequestsTo(QStringLiteral("/client_companies"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("locale=ru&filter_client_system=1&page=1&count=50&filter_number=К-00&order_by=number"
                           "&sort_direction=DESC"));
}
