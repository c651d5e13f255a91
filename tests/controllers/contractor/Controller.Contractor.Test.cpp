// Contractors: the address the list retrieve builds for each filter (the short answer of a pick
// list, the name, the one sort sent), the reading of a page, and the retrieve against the stand-in.
#include "controllers/contractor/Controller.Contractor.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Entity.ListUrl.h"
#include "core/Core.Common.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

using EntityTest::ListUrl;
using TestJson::JsonValue;

TEST(ContractorRetrieve, TheAddressAsksTheShortAnswerOnlyForAPickList)
{
  const QString schema =
      EncodeUrlParam(QStringLiteral(R"({"only":["id","name","status"],"include":{"type_taxation":{"only":["vat"]}}})"));
  using F = TFilterContractorsFields;
  const struct
  {
    std::function<void(TFilterContractors&)> Change;
    QString Expected;
  } cases[] = {
      {[](TFilterContractors&) {}, QStringLiteral("/contractors?filter_client_system=&page=1&count=50")},
      {[](TFilterContractors& A) {
         A.SetIsPages(false);
         A.SetPage(2);
         A.Values() = F{.ClientSystemId = 1, .Response = TFilterResponseContractors::ComboBoxList,
                        .Title = QStringLiteral("  строй & ко\t"), .IsSortByTitle = true, .IsSortAsc = false};
       },
       QStringLiteral("/contractors?filter_client_system=1&page=2&count=50&response_schema=") + schema +
           QStringLiteral("&filter_name=строй%20%26%20ко&order_by=name&sort_direction=DESC")},
      {[](TFilterContractors& A) {
         A.Values() = F{.ClientSystemId = 3000000000LL, .Title = QStringLiteral(" "), .IsSortByNumber = true,
                        .IsSortByRating = true, .IsSortByCreated = true, .IsSortByAuthor = true};
       },
       QStringLiteral("/contractors?filter_client_system=3000000000&page=1&count=50")},
  };
  for (const auto& c : cases) {
    TFilterContractors filter;
    c.Change(filter);
    EXPECT_EQ(ListUrl<TContractorEntity>(filter), c.Expected);
  }
}

TEST(ContractorRetrieve, APageKeepsTheNameOfEveryContractor)
{
  TContractors list;
  ASSERT_TRUE(ParseContractors(JsonValue(R"([
      {"id":1,"client_system_id":1,"number":"П-001","name":"Стройподряд","status":"new","type_taxation":{"vat":0}},
      null,
      {"id":3000000000,"name":"Abacus","status":"active"}])"),
                               &list));
  ASSERT_EQ(list.Count(), 2);
  const TContractorFields first = list.GetItem(0)->Snapshot();
  EXPECT_EQ(first.Id, 1);
  EXPECT_EQ(first.ClientSystemId, 1);
  EXPECT_EQ(first.Title, QStringLiteral("Стройподряд"));
  EXPECT_EQ(list.GetItem(1)->Id(), 3000000000LL);
  EXPECT_EQ(list.GetItem(1)->ClientSystemId(), -1);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("Abacus"));
}

class ContractorRetrieveOnStandin : public AuthTest::StandinBroker
{
};

TEST_F(ContractorRetrieveOnStandin, APickListGetsTheShortAnswerOfTheContractorsFound)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TContractorsStatus>();
  TFilterContractors filter;
  filter.SetResponse(TFilterResponseContractors::ComboBoxList);
  filter.SetTitle(QStringLiteral(" строй "));
  filter.SetIsSortByTitle(true);
  ASSERT_EQ(StartContractorsRetrieve(Broker, status, &filter), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  const TContractors* page = status->Entity();
  ASSERT_EQ(page->Count(), 2);
  EXPECT_EQ(page->GetItem(0)->Id(), 9);
  EXPECT_EQ(page->GetItem(0)->Title(), QStringLiteral("Ремстрой"));
  EXPECT_EQ(page->GetItem(1)->Title(), QStringLiteral("Стройподряд"));
  EXPECT_EQ(page->GetItem(1)->ClientSystemId(), -1) << "the short answer leaves the tenant out";
  EXPECT_EQ(page->TotalItems(), 2);
  const QJsonArray sent = RequestsTo(QStringLiteral("/contractors"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("filter_client_system=&page=1&count=50&response_schema=") +
                QLatin1String(ContractorsResponseSchema) + QStringLiteral("&filter_name=строй&order_by=name&sort_direction=ASC"));
}
