// Companies: the address the list retrieve builds for each filter, the reading of a page as the
// service answers it, and the search dialogs' retrieve against the stand-in.
#include "controllers/company/Controller.Company.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Entity.ListUrl.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

using EntityTest::ListUrl;
using TestJson::JsonValue;

TEST(CompanyRetrieve, TheAddressCarriesTheTenantAndPageAlwaysAndTheConditionsSet)
{
  const struct
  {
    std::function<void(TFilterCompanies&)> Change;
    const char* Expected;
  } cases[] = {
      {[](TFilterCompanies&) {}, "/companies?filter_client_system_id=&page=1&count=50&filter_visible=true"},
      {[](TFilterCompanies& F) {
         F.SetTitle(QStringLiteral("  ab "));
         F.SetIsSortByTitle(true);
       },
       "/companies?filter_client_system_id=&page=1&count=50&filter_visible=true&filter_name=ab&order_by=name&sort_direction=ASC"},
      {[](TFilterCompanies& F) {
         F.SetIsPages(false);
         F.SetPage(3);
         F.SetCount(20);
         F.Values() = {.ClientSystemId = 1, .Response = TFilterResponseCompanies::List,
                       .Title = QStringLiteral("\tРога & Копыта\x01"), .Visible = false, .IsSortByTitle = true,
                       .IsSortAsc = false};
       },
       "/companies?filter_client_system_id=1&page=3&count=20&filter_name=Рога%20%26%20Копыта&order_by=name&sort_direction=DESC"},
      {[](TFilterCompanies& F) { F.Values() = {.ClientSystemId = 3000000000LL, .Title = QStringLiteral(" \t"), .Visible = false}; },
       "/companies?filter_client_system_id=3000000000&page=1&count=50"},
  };
  for (const auto& c : cases) {
    TFilterCompanies filter;
    c.Change(filter);
    EXPECT_EQ(ListUrl<TCompanyEntity>(filter), QString::fromUtf8(c.Expected));
  }
}

TEST(CompanyRetrieve, APageKeepsTheStoredCompaniesWithTheirTaxationType)
{
  TCompanies list;
  TCompany old;
  old.SetId(99);
  ASSERT_EQ(list.Add(&old), 0);
  ASSERT_TRUE(ParseCompanies(JsonValue(R"([
      {"id":1,"client_system_id":1,"name":"ООО Демо","visible":true,"type_taxation":{"id":1,"name":"ОСНО","vat":20}},
      {"id":-1,"name":"unsaved"}, "junk", {"name":"no id"},
      {"id":3000000000,"client_system_id":"2","name":"ТОО Север-4","visible":false,"type_taxation":null}])"),
                             &list));
  ASSERT_EQ(list.Count(), 2);
  const TCompanyFields first = list.GetItem(0)->Snapshot();
  EXPECT_EQ(first.Id, 1);
  EXPECT_EQ(first.ClientSystemId, 1);
  EXPECT_EQ(first.Title, QStringLiteral("ООО Демо"));
  EXPECT_TRUE(first.Visible);
  EXPECT_EQ(first.TypeTaxation.Id, 1);
  EXPECT_EQ(first.TypeTaxation.Title, QStringLiteral("ОСНО"));
  EXPECT_EQ(first.TypeTaxation.VAT, 20.0);
  const TCompanyFields second = list.GetItem(1)->Snapshot();
  EXPECT_EQ(second.Id, 3000000000LL);
  EXPECT_EQ(second.ClientSystemId, 2);
  EXPECT_FALSE(second.Visible);
  EXPECT_EQ(second.TypeTaxation.Id, -1) << "no taxation type";

  TCompany copy;
  ASSERT_EQ(copy.Assign(list.GetItem(0)), 0);
  EXPECT_EQ(copy.TypeTaxation().Title, QStringLiteral("ОСНО")) << "a copy carries every field";
}

class CompanyRetrieveOnStandin : public AuthTest::StandinBroker
{
};

TEST_F(CompanyRetrieveOnStandin, TheDialogsQueryFindsTheTenantsCompaniesAndARefusalFails)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TCompaniesStatus>();
  TFilterCompanies filter;
  filter.SetTitle(QStringLiteral("  ab "));
  filter.SetIsSortByTitle(true);
  ASSERT_EQ(StartCompaniesRetrieve(Broker, status, &filter), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  const TCompanies* page = status->Entity();
  ASSERT_EQ(page->Count(), 28);
  EXPECT_EQ(page->TotalItems(), 28);
  EXPECT_EQ(page->TotalPages(), 1);
  EXPECT_EQ(page->CurrentPage(), 1);
  for (int i = 0; i < page->Count(); ++i) {
    const TCompanyFields f = page->GetItem(i)->Snapshot();
    EXPECT_TRUE(f.Title.contains(QStringLiteral("ab"), Qt::CaseInsensitive)) << f.Title.toStdString();
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(f.ClientSystemId, 1);
    if (i > 0) {
      EXPECT_LE(page->GetItem(i - 1)->Title(), f.Title);
    }
  }
  const QJsonArray sent = RequestsTo(QStringLiteral("/companies"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("filter_client_system_id=&page=1&count=50&filter_visible=true&filter_name=ab&order_by=name"
                           "&sort_direction=ASC"));

  // The last page of the whole list, hidden companies included.
  TFilterCompanies all;
  all.SetPage(3);
  all.SetVisible(false);
  ASSERT_EQ(StartCompaniesRetrieve(Broker, status, &all), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success);
  EXPECT_EQ(status->Entity()->Count(), 20);
  EXPECT_EQ(status->Entity()->TotalItems(), 120);
  EXPECT_EQ(status->Entity()->CurrentPage(), 3);

  // A tenant that does not exist is refused: the status names the code and keeps no list.
  all.SetClientSystemId(77);
  ASSERT_EQ(StartCompaniesRetrieve(Broker, status, &all), 0);
  ASSERT_TRUE(WaitDone(status));
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteError(), QStringLiteral("403"));
  EXPECT_EQ(status->Entity()->Count(), 0);
}
