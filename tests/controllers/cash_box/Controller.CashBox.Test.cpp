// Cash boxes: the address the list retrieve builds for each filter (the short answer of a pick
// list, the kind, the company, visibility, the sort by name), the reading of a page, and the
// retrieve against the stand-in.
#include "controllers/cash_box/Controller.CashBox.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Entity.ListUrl.h"
#include "core/Core.Common.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

using EntityTest::ListUrl;
using TestJson::JsonValue;

TEST(CashBoxRetrieve, TheAddressCarriesTheKindCompanyAndShortAnswerAsSet)
{
  const QString schema = EncodeUrlParam(QStringLiteral(
      R"({"only":["id","name","visible","cash_box_type","amount"],"include":{"currency":{"only":["code"]}}})"));
  using F = TFilterCashBoxesFields;
  const struct
  {
    std::function<void(TFilterCashBoxes&)> Change;
    QString Expected;
  } cases[] = {
      {[](TFilterCashBoxes&) {},
       QStringLiteral("/cash_boxes?locale=ru&filter_client_system=&page=1&count=50&response_schema=") + schema +
           QStringLiteral("&filter_visible=true&order_by=name&sort_direction=ASC")},
      {[](TFilterCashBoxes& A) {
         A.SetIsPages(false);
         A.SetClientSystemId(1);
         A.SetResponse(TFilterResponseCashBoxes::List);
         A.SetTitle(QStringLiteral(" касса #1 "));
         A.SetIsCashBox(true);
         A.SetIsAccount(true);
         A.SetCompanyId(0);
         A.SetVisible(false);
         A.SetIsSortByTitle(false);
       },
       QStringLiteral("/cash_boxes?locale=ru&filter_client_system=1&skip_pagination=true&filter_name=касса%20%231"
                      "&filter_cash_box_type=cash_box&filter_company_id=0")},
      {[](TFilterCashBoxes& A) {
         A.Values() = F{.ClientSystemId = 3000000000LL, .Response = TFilterResponseCashBoxes::List,
                        .Number = QStringLiteral("КС-01"), .Title = QStringLiteral("\t"), .IsDefault = true,
                        .IsAccount = true, .Department = QStringLiteral("d"), .StructureId = 4,
                        .Structure = QStringLiteral("s"), .Company = QStringLiteral("c"), .Executor = QStringLiteral("e"),
                        .UserIDs = QStringLiteral("1,2"), .IsSortByNumber = true, .IsSortByAmount = true,
                        .IsSortAsc = false};
       },
       QStringLiteral("/cash_boxes?locale=ru&filter_client_system=3000000000&page=1&count=50"
                      "&filter_cash_box_type=bank_account&filter_visible=true&order_by=name&sort_direction=DESC")},
  };
  for (const auto& c : cases) {
    TFilterCashBoxes filter;
    c.Change(filter);
    EXPECT_EQ(ListUrl<TCashBoxEntity>(filter), c.Expected);
  }
}

TEST(CashBoxRetrieve, APageKeepsTheNameOfEveryCashBox)
{
  TCashBoxes list;
  ASSERT_TRUE(ParseCashBoxes(JsonValue(R"([
      {"id":1,"client_system_id":1,"name":"Касса главного офиса","cash_box_type":"cash_box","amount":125000.5,
       "currency":{"code":"rub"}},
      [2],
      {"id":3000000000,"name":"Валютный счёт EUR","visible":true}])"),
                             &list));
  ASSERT_EQ(list.Count(), 2);
  const TCashBoxFields first = list.GetItem(0)->Snapshot();
  EXPECT_EQ(first.Id, 1);
  EXPECT_EQ(first.ClientSystemId, 1);
  EXPECT_EQ(first.Title, QStringLiteral("Касса главного офиса"));
  EXPECT_EQ(list.GetItem(1)->Id(), 3000000000LL);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("Валютный счёт EUR"));
}

class CashBoxRetrieveOnStandin : public AuthTest::StandinBroker
{
};

TEST_F(CashBoxRetrieveOnStandin, BankAccountsComeAPageAtATimeInTheShortAnswer)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TCashBoxesStatus>();
  TFilterCashBoxes filter;
  filter.SetCount(2);
  filter.SetIsAccount(true);
  ASSERT_EQ(StartCashBoxesRetrieve(Broker, status, &filter), 0);
  ASSERT_TRUE(WaitDone(status));
  ASSERT_EQ(status->State(), TDataState::Success) << status->RemoteError().toStdString();
  const TCashBoxes* page = status->Entity();
  ASSERT_EQ(page->Count(), 2);
  EXPECT_EQ(page->GetItem(0)->Id(), 5);
  EXPECT_EQ(page->GetItem(0)->Title(), QStringLiteral("Валютный счёт EUR"));
  EXPECT_EQ(page->GetItem(1)->Id(), 4);
  EXPECT_EQ(page->GetItem(1)->ClientSystemId(), -1) << "the short answer leaves the tenant out";
  EXPECT_EQ(page->TotalItems(), 4);
  EXPECT_EQ(page->TotalPages(), 2);
  const QJsonArray sent = RequestsTo(QStringLiteral("/cash_boxes"), QStringLiteral("GET"));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("locale=ru&filter_client_system=&page=1&count=2&response_schema=") +
                QLatin1String(CashBoxesResponseSchema) +
                QStringLiteral("&filter_cash_box_type=bank_account&filter_visible=true&order_by=name&sort_direction=ASC"));
}
