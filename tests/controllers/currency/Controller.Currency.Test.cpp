// The currency lookup: its URL with the id and code conditions, its readers, and against the
// stand-in the request without session headers, the merge by id and the outcome without any new
// sign-in.
#include "controllers/currency/Controller.Currency.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"

#include <gtest/gtest.h>

namespace ControllerCurrencyTest {

QString Query(const TFilterCurrencies& AFilter)
{
  QString url = QLatin1String(TCurrencyEntity::Path);
  TCurrencyEntity::WriteQuery(url, AFilter);
  return url;
}

QString Pairs(const TCurrencies* AList)
{
  QStringList pairs;
  for (int i = 0; i < AList->Count(); ++i)
    pairs << QString::number(AList->GetItem(i)->Id()) + QLatin1Char(':') + AList->GetItem(i)->Code();
  return pairs.join(u',');
}

class CurrencyLookup : public DictionaryTest::TDictionaryFixture
{
 protected:
  void Answer(const char* ABody, int AStatus = 200)
  {
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/sign_up/currencies")},
                                  {QStringLiteral("kind"), QStringLiteral("answer")},
                                  {QStringLiteral("status"), AStatus},
                                  {QStringLiteral("times"), 10},
                                  {QStringLiteral("body"), QJsonDocument::fromJson(ABody).object()}}));
    Standin.ClearRequestLog();
  }
  bool Run(const TFilterCurrencies& AFilter)
  {
    EXPECT_EQ(StartCurrenciesRetrieve(Broker, Status, &AFilter), 0);
    return Finished(Status.get());
  }
  // The session headers of every request under APrefix, "name=value" of those sent non-empty.
  QStringList SessionHeaders(const QString& APrefix) const
  {
    QStringList sent;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (!o.value(QStringLiteral("path")).toString().startsWith(APrefix)) continue;
      const QJsonObject headers = o.value(QStringLiteral("headers")).toObject();
      for (auto it = headers.begin(); it != headers.end(); ++it)
        for (const char* name : {"access-token", "client", "uid", "token-type"})
          if (it.key().compare(QLatin1String(name), Qt::CaseInsensitive) == 0 && !it.value().toString().isEmpty())
            sent << it.key() + QLatin1Char('=') + it.value().toString();
    }
    return sent;
  }

  TCurrenciesStatusPtr Status = std::make_shared<TCurrenciesStatus>();
};

}  // namespace ControllerCurrencyTest

using namespace ControllerCurrencyTest;

TEST(CurrencyQuery, IdsAndCodesGoAsOneItemOrOneBracketedItemEachEncodedAndSortedByCode)
{
  const struct
  {
    const char* IDs;
    const char* Codes;
    bool IsPages;
    const char* Query;
  } cases[] = {
      {"", "", true, "page=1&count=50&order_by=code&sort_direction=ASC"},
      {"", "", false, "page=1&count=50&order_by=code&sort_direction=ASC"},
      {"3", "", true, "page=1&count=50&filter_id=3&order_by=code&sort_direction=ASC"},
      {" 3, 4 ", "", true, "page=1&count=50&filter_ids%5b%5d=3&filter_ids%5b%5d=4&order_by=code&sort_direction=ASC"},
      {"", "eur,usd", true, "page=1&count=50&filter_codes%5b%5d=eur&filter_codes%5b%5d=usd&order_by=code&sort_direction=ASC"},
      {"", "rub", true, "page=1&count=50&filter_code=rub&order_by=code&sort_direction=ASC"},
      {"", "-1", true, "page=1&count=50&filter_code=-1&order_by=code&sort_direction=ASC"},
      {"", "a&b=c,#д", true,
       "page=1&count=50&filter_codes%5b%5d=a%26b%3dc&filter_codes%5b%5d=%23д&order_by=code&sort_direction=ASC"},
      {"7", "usd", true, "page=1&count=50&filter_id=7&filter_code=usd&order_by=code&sort_direction=ASC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.IDs) + " | " + c.Codes);
    TFilterCurrencies filter;
    filter.SetIDs(QString::fromUtf8(c.IDs));
    filter.SetCodes(QString::fromUtf8(c.Codes));
    filter.SetIsPages(c.IsPages);
    EXPECT_EQ(Query(filter), QStringLiteral("/sign_up/currencies?") + QString::fromUtf8(c.Query));
  }
  for (const char* ids : {"3a", "3,,4", "-1", "3&filter_id=4", "1 2", "0x10", "4,"}) {
    SCOPED_TRACE(ids);
    EXPECT_FALSE(CurrencyFilterIds(QString::fromLatin1(ids), nullptr));
    TFilterCurrencies filter;
    filter.SetIDs(QString::fromLatin1(ids));
    EXPECT_THROW(Query(filter), EBrokerRequestError);
  }
}

TEST(CurrencyReader, AnObjectGivesItsIdAndCodeAndAnythingElseACurrencyWithoutId)
{
  const struct
  {
    const char* Json;
    qint64 Id;
    const char* Code;
  } cases[] = {
      {R"({"id":3,"code":"eur","name_ru":"Евро","symbol":"€"})", 3, "eur"},
      {R"({"id":3000000000,"code":"usd"})", 3000000000LL, "usd"},
      {R"({"code":"rub"})", -1, "rub"},
      {R"({"id":null,"code":null})", -1, ""},
      {R"({"id":2.5,"code":" x "})", -1, " x "},
      {R"(7)", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    TCurrency currency;
    currency.SetSymbol(QStringLiteral("old"));
    ASSERT_TRUE(ParseCurrency(TestJson::JsonValue(c.Json), &currency));
    EXPECT_EQ(currency.Id(), c.Id);
    EXPECT_EQ(currency.Code(), QString::fromUtf8(c.Code));
    EXPECT_TRUE(currency.Symbol().isEmpty());
    EXPECT_TRUE(currency.Title()->LocaleCodesToArray().isEmpty());
  }
  EXPECT_FALSE(ParseCurrency(TestJson::JsonValue("{}"), nullptr));
  TCurrencies list;
  ASSERT_TRUE(ParseCurrencies(TestJson::JsonValue(R"([{"id":1,"code":"rub"},5,{"id":1,"code":"RUB"}])"), &list));
  EXPECT_EQ(Pairs(&list), QStringLiteral("1:rub,-1:,1:RUB"));
  EXPECT_FALSE(ParseCurrencies(TestJson::JsonValue("[]"), nullptr));
}

TEST_F(CurrencyLookup, TheRequestCarriesNoSessionHeadersBeforeOrAfterSignInAndNoLocale)
{
  Broker->SetLocale(QStringLiteral("en"));
  TFilterCurrencies filter;
  filter.SetCodes(QStringLiteral("eur,usd"));
  Standin.ClearRequestLog();
  ASSERT_TRUE(Run(filter)) << Status->RemoteError().toStdString();
  EXPECT_EQ(Pairs(Status->Entity()), QStringLiteral("3:eur,2:usd"));
  ASSERT_TRUE(SignIn());
  filter.SetCodes(QString());
  filter.SetIDs(QStringLiteral(" 1, 4 "));
  ASSERT_TRUE(Run(filter)) << Status->RemoteError().toStdString();
  EXPECT_EQ(Pairs(Status->Entity()), QStringLiteral("4:gbp,1:rub"));
  filter.SetIDs(QStringLiteral("2"));
  filter.SetCodes(QStringLiteral("usd"));
  ASSERT_TRUE(Run(filter));
  EXPECT_EQ(Pairs(Status->Entity()), QStringLiteral("2:usd"));

  EXPECT_EQ(Lines(QStringLiteral("/sign_up/currencies")),
            (QStringList{QStringLiteral("GET /sign_up/currencies?page=1&count=50&filter_ids[]=1&filter_ids[]=4&order_by=code&sort_direction=ASC"),
                         QStringLiteral("GET /sign_up/currencies?page=1&count=50&filter_id=2&filter_code=usd&order_by=code&sort_direction=ASC")}));
  EXPECT_TRUE(SessionHeaders(QStringLiteral("/sign_up/currencies")).isEmpty()) << SessionHeaders(QStringLiteral("/sign_up/currencies")).join(u' ').toStdString();
}

TEST_F(CurrencyLookup, APageMergesByIdLeavesOutMissingIdsAndAnEmptyPageHasNoPaging)
{
  Answer(R"({"success":"TRUE","data":[{"id":3,"code":"eur"},{"code":"xxx"},{"id":2,"code":"usd"},7,{"id":3,"code":"EUR"},{"id":"x"}]})");
  TFilterCurrencies filter;
  ASSERT_TRUE(Run(filter)) << Status->RemoteError().toStdString();
  EXPECT_EQ(Pairs(Status->Entity()), QStringLiteral("3:EUR,2:usd")) << "a repeated id keeps its place with its last values";

  for (const char* body : {R"({"success":true,"data":[]})", R"({"success":true})"}) {
    SCOPED_TRACE(body);
    Answer(body);
    ASSERT_TRUE(Run(filter));
    EXPECT_EQ(Status->Entity()->Count(), 0);
    EXPECT_EQ(Status->Entity()->TotalPages(), 0);
    EXPECT_EQ(Status->Entity()->CurrentPage(), 0);
  }
  Standin.ClearFaults();
  // The service's own empty page beyond the end: its headers name pages, the list keeps none.
  const TTestHttpAnswer raw = Standin.Request("GET", QStringLiteral("/sign_up/currencies?page=9&count=50"));
  ASSERT_EQ(raw.Header("Current-Page"), QByteArray("9"));
  filter.SetPage(9);
  ASSERT_TRUE(Run(filter));
  EXPECT_EQ(Status->Entity()->Count(), 0);
  EXPECT_EQ(Status->Entity()->CurrentPage(), 0);
}

TEST_F(CurrencyLookup, FailuresEndAsTheTableSaysAndNeverAskForANewSignIn)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Kind;
    const char* Body;
    int Status;
    TRemoteDataState Remote;
    const char* Error;
  } cases[] = {
      {"answer", R"({"success":false})", 422, TRemoteDataState::Success, "422"},
      {"answer", R"({"success":"yes"})", 200, TRemoteDataState::Success, "200"},
      {"empty", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"malformed", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"answer", "{}", 200, TRemoteDataState::ParseFailed, ""},
      {"drop", nullptr, 0, TRemoteDataState::ConnectFailed, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Kind) + " " + (c.Body ? c.Body : ""));
    Standin.ClearFaults();
    QJsonObject fault{{QStringLiteral("path"), QStringLiteral("/sign_up/currencies")},
                      {QStringLiteral("kind"), QString::fromLatin1(c.Kind)},
                      {QStringLiteral("times"), 10}};
    if (c.Body) fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object());
    if (c.Status) fault.insert(QStringLiteral("status"), c.Status);
    ASSERT_TRUE(Standin.AddFault(fault));
    TFilterCurrencies filter;
    EXPECT_EQ(StartCurrenciesRetrieve(Broker, Status, &filter), 0);
    WaitUntil([&] { return Status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(Status->State(), TDataState::Failed);
    EXPECT_EQ(Status->RemoteState(), c.Remote);
    EXPECT_EQ(Status->RemoteError(), QString::fromLatin1(c.Error));
  }
  Standin.ClearFaults();
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(CurrencyLookup, IdsThatAreNotDecimalAreRefusedWithoutARequest)
{
  Standin.ClearRequestLog();
  TFilterCurrencies filter;
  filter.SetIDs(QStringLiteral("3&filter_code=usd"));
  EXPECT_EQ(StartCurrenciesRetrieve(Broker, Status, &filter), -5);
  EXPECT_EQ(Status->State(), TDataState::Failed);
  EXPECT_EQ(Status->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_THROW(StartCurrenciesRetrieve(Broker, Status, nullptr), Exception);
  EXPECT_TRUE(Lines(QStringLiteral("/sign_up")).isEmpty());
}
