// Bets: the reader with the town and the rates, the rates in the query in every locale, the add
// status that keeps the whole stored bet, and the operations against the stand-in.
#include "controllers/bet/Controller.Bet.h"
#include "support/Test.Guards.h"
#include "support/Test.Json.h"
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <gtest/gtest.h>

namespace ControllerBetTest {

using TestGuards::TCommaLocaleGuard;

class BetService : public DictionaryTest::TDictionaryFixture
{
 protected:
  template <class T>
  T* Member(TBrokerLegacyMember AMember) const
  {
    return dynamic_cast<T*>(Broker->LegacyMember(AMember));
  }
  TStatusBetAdd* AddStatus() const { return Member<TStatusBetAdd>(TBrokerLegacyMember::StatusBetAdd); }
};

}  // namespace ControllerBetTest

using namespace ControllerBetTest;

TEST(BetReader, ReadsTheTownsNameTheRatesAndSixtyFourBitIds)
{
  struct TCase
  {
    const char* Json;
    qint64 Id;
    qint64 CityId;
    const char* City;
    double External;
    double Internal;
    bool Visible;
  } cases[] = {
      {R"({"id": 1, "town_id": 7, "external_bid": 1500, "internal_bid": 1200.5, "visible": true})", 1, 7, "", 1500, 1200.5, true},
      {R"({"id": 2, "town_id": 1, "town": {"name_ru": " \t ", "name_en": " Moscow\n"}, "visible": "on"})", 2, 1, "Moscow", 0, 0, true},
      {R"({"id": 3, "town": {"name_ru": "  Казань ", "name_en": "Kazan"}, "visible": "no"})", 3, -1, "Казань", 0, 0, false},
      {R"({"id": 4, "town": "Москва", "external_bid": "0,25", "internal_bid": "12.5"})", 4, -1, "", 0.25, 12.5, false},
      {R"({"id": 3000000000, "town_id": "4000000000", "external_bid": null, "visible": "1"})", 3000000000LL, 4000000000LL, "", 0, 0,
       true},
      {R"({"town_id": null})", -1, -1, "", 0, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    TBet bet;
    bet.SetCity(QStringLiteral("stale"));
    ASSERT_TRUE(ParseBet(TestJson::JsonValue(c.Json), &bet));
    EXPECT_EQ(bet.Id(), c.Id);
    EXPECT_EQ(bet.CityId(), c.CityId);
    EXPECT_EQ(bet.City(), QString::fromUtf8(c.City));
    EXPECT_EQ(bet.ExternalValue(), c.External);
    EXPECT_EQ(bet.InternalValue(), c.Internal);
    EXPECT_EQ(bet.Visible(), c.Visible);
  }
  TBet kept;
  kept.SetId(9);
  EXPECT_FALSE(ParseBet(QJsonValue(), &kept));
  EXPECT_FALSE(ParseBet(QJsonValue(QJsonValue::Null), &kept));
  EXPECT_EQ(kept.Id(), 9);
}

TEST(BetRequests, RatesAreWrittenWithAPointInEveryLocale)
{
  TCommaLocaleGuard locale;
  TBet bet;
  bet.SetFields({.Id = 42,
                 .ClientSystemId = 12,
                 .Title = QStringLiteral("A&B"),
                 .Visible = true,
                 .CityId = -1,
                 .City = QStringLiteral("never sent"),
                 .ExternalValue = 1500,
                 .InternalValue = 1200.5});
  QString url = QStringLiteral("/bets");
  TBetDictionary::WriteItem(url, bet);
  EXPECT_EQ(url, QStringLiteral("/bets?bet[client_system_id]=12&bet[name]=A%26B&bet[visible]=true&bet[town_id]=&bet[external_bid]=1500"
                                "&bet[internal_bid]=1200.5"));

  bet.SetFields({-1, -1, QString(), false, 3, QString(), 0.25, 123456.789012345678});
  url.clear();
  TBetDictionary::WriteItem(url, bet);
  EXPECT_EQ(url, QStringLiteral("?bet[client_system_id]=-1&bet[name]=&bet[visible]=false&bet[town_id]=3&bet[external_bid]=0.25"
                                "&bet[internal_bid]=123456.789012346"));
}

TEST(BetRequests, TheRetrieveQueryOrdersByIdThenTitleThenTown)
{
  struct TCase
  {
    TBetsRetrieveArgs Values;
    const char* Query;
  } cases[] = {
      {{5, 2, 25, QStringLiteral("x"), QString(), true, false, true, false, false},
       "/bets?filter_client_system=5&page=2&count=25&filter_name=x&filter_visible=true&order_by=name&sort_direction=DESC"},
      {{-1, 1, 10, QString(), QStringLiteral("Санкт-Петербург & Co"), false, true, true, true, true},
       "/bets?filter_client_system=&page=1&count=10&filter_town=Санкт-Петербург%20%26%20Co&order_by=id&sort_direction=ASC"},
      {{5, 1, 10, QString(), QString(), false, false, true, true, true},
       "/bets?filter_client_system=5&page=1&count=10&order_by=name&sort_direction=ASC"},
      {{5, 1, 10, QString(), QString(), false, false, false, true, false},
       "/bets?filter_client_system=5&page=1&count=10&order_by=town&sort_direction=DESC"},
      {{5, 1, 10, QString(), QString(), false, false, false, false, true}, "/bets?filter_client_system=5&page=1&count=10"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Values.Query(), QString::fromUtf8(c.Query));
}

TEST_F(BetService, AnAddKeepsTheStoredBetWithItsTownAndOtherOperationsSendTheirRequests)
{
  ASSERT_TRUE(SignIn());
  TCommaLocaleGuard locale;
  TBet bet;
  bet.SetFields({-1, TenantId(), QStringLiteral("Сварщик #2"), true, 1, QString(), 1500, 1200.5});
  StartBetAdd(Broker, &bet);
  ASSERT_TRUE(Finished(AddStatus()));
  TBet stored;
  ASSERT_EQ(AddStatus()->Bet(&stored), 0);
  const qint64 id = stored.Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(stored.Title(), QStringLiteral("Сварщик #2"));
  EXPECT_EQ(stored.CityId(), 1);
  EXPECT_EQ(stored.City(), QStringLiteral("Москва"));
  EXPECT_EQ(stored.ExternalValue(), 1500);
  EXPECT_EQ(stored.InternalValue(), 1200.5);

  stored.SetCityId(-1);
  StartBetUpdate(Broker, &stored);
  auto* update = Member<TRemoteData>(TBrokerLegacyMember::StatusBetUpdate);
  ASSERT_TRUE(Finished(update));
  StartBetCheck(Broker, id);
  auto* check = Member<TStatusBetCheck>(TBrokerLegacyMember::StatusBetCheck);
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());
  StartBetDelete(Broker, id);
  ASSERT_TRUE(Finished(Member<TRemoteData>(TBrokerLegacyMember::StatusBetDelete)));

  const QString t = QString::number(TenantId());
  const QString i = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/bets")),
            QStringList({QStringLiteral("POST /bets?bet[client_system_id]=%1&bet[name]=Сварщик #2&bet[visible]=true&bet[town_id]=1"
                                        "&bet[external_bid]=1500&bet[internal_bid]=1200.5")
                             .arg(t),
                         QStringLiteral("PUT /bets/%2?bet[client_system_id]=%1&bet[name]=Сварщик #2&bet[visible]=true&bet[town_id]="
                                        "&bet[external_bid]=1500&bet[internal_bid]=1200.5")
                             .arg(t, i),
                         QStringLiteral("GET /bets/entity_link_check?id=%1").arg(i), QStringLiteral("DELETE /bets/%1?id=%1").arg(i)}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(BetService, ARateThatIsNoNumberOrANegativeIdIsRefusedWithoutARequest)
{
  ASSERT_TRUE(SignIn());
  for (double rate : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    TBet bet;
    bet.SetFields({5, TenantId(), QStringLiteral("x"), false, -1, QString(), 10, rate});
    StartBetAdd(Broker, &bet);
    EXPECT_FALSE(Finished(AddStatus()));
    EXPECT_EQ(AddStatus()->RemoteState(), TRemoteDataState::ConnectFailed);
    StartBetUpdate(Broker, &bet);
    auto* update = Member<TRemoteData>(TBrokerLegacyMember::StatusBetUpdate);
    EXPECT_FALSE(Finished(update));
    EXPECT_EQ(update->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  StartBetDelete(Broker, -1);
  auto* remove = Member<TRemoteData>(TBrokerLegacyMember::StatusBetDelete);
  EXPECT_FALSE(Finished(remove));
  EXPECT_EQ(remove->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_TRUE(Lines(QStringLiteral("/bets")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(BetService, PagesMergeIntoTheBrokersListWithTheirTowns)
{
  ASSERT_TRUE(SignIn());
  TBets* bets = BrokerBets(Broker);
  bets->Clear();
  for (int page : {1, 2}) {
    StartBetsRetrieve(Broker, TenantId(), page, 2, QString(), QString(), false, true, false, true, true);
    ASSERT_TRUE(Finished(bets));
  }
  ASSERT_EQ(bets->Count(), 4);
  EXPECT_EQ(bets->CurrentPage(), 2);
  const int first = bets->IndexOfById(1);
  ASSERT_GE(first, 0);
  EXPECT_EQ(bets->GetItem(first)->City(), QStringLiteral("Москва"));
  EXPECT_EQ(bets->GetItem(first)->ExternalValue(), 3500);
  const QString query = QStringLiteral("GET /bets?filter_client_system=%1&page=%2&count=2&order_by=id&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/bets")), QStringList({query.arg(TenantId()).arg(1), query.arg(TenantId()).arg(2)}));
}

TEST_F(BetService, AnAcceptedAddWithoutAStoredBetIsNoAnswer)
{
  ASSERT_TRUE(SignIn());
  TBet bet;
  bet.SetFields({-1, TenantId(), QStringLiteral("x"), true, -1, QString(), 1, 2});
  StartBetAdd(Broker, &bet);
  ASSERT_TRUE(Finished(AddStatus()));
  const QJsonObject answers[] = {QJsonObject{{"success", true}},
                                 QJsonObject{{"success", true}, {"data", QJsonObject{{"name", "no id"}}}}};
  for (const QJsonObject& answer : answers) {
    ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/bets"}, {"method", "POST"}, {"kind", "answer"}, {"body", answer}}));
    StartBetAdd(Broker, &bet);
    EXPECT_FALSE(Finished(AddStatus()));
    EXPECT_EQ(AddStatus()->RemoteState(), TRemoteDataState::ParseFailed);
    TBet stored;
    ASSERT_EQ(AddStatus()->Bet(&stored), 0);
    EXPECT_EQ(stored.Id(), -1) << "no earlier result reads as this add's";
  }
  EXPECT_EQ(SignInCount(), 0);
}

// Statuses a caller owns take their own answers: a screen's page, add, check and delete never pass
// through the broker's members, where a dialog polling them could take them.
TEST_F(BetService, TheCallersOwnStatusesTakeTheAnswersAndTheBrokersMembersStayUntouched)
{
  ASSERT_TRUE(SignIn());
  const auto page = std::make_shared<TBetsStatus>();
  TBetsRetrieveArgs args;
  args.ClientSystemId = TenantId();
  args.Count = 2;
  args.IsSortById = true;
  StartBetsRetrieve(Broker, page, args);
  ASSERT_TRUE(Finished(page.get()));
  EXPECT_EQ(page->Entity()->Count(), 2);
  EXPECT_EQ(page->Entity()->GetItem(0)->City(), QStringLiteral("Москва"));

  const auto added = std::make_shared<TBetStatus>();
  TBet bet;
  bet.SetFields({-1, TenantId(), QStringLiteral("Курьер"), true, 1, QString(), 10, 5});
  StartBetAdd(Broker, added, &bet);
  ASSERT_TRUE(Finished(added.get()));
  TBet stored;
  ASSERT_EQ(added->Entity()->CopyItemTo(&stored), 0);
  ASSERT_GE(stored.Id(), 0);
  EXPECT_EQ(stored.City(), QStringLiteral("Москва"));

  // The service's "false" with a 2xx status: the entry is in use.
  const auto check = std::make_shared<TBetCheckStatus>();
  for (const bool isUsed : {false, true}) {
    Standin.ClearFaults();
    if (isUsed) {
      ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/bets/entity_link_check"}, {"method", "GET"}, {"kind", "answer"}, {"status", 200},
                                               {"body", QJsonObject{{"success", false}}}}));
    }
    StartBetCheck(Broker, check, stored.Id());
    ASSERT_TRUE(Finished(check.get()));
    EXPECT_EQ(check->Entity()->IsUsed(), isUsed);
  }
  Standin.ClearFaults();
  const auto removed = std::make_shared<TBetStatus>();
  StartBetDelete(Broker, removed, stored.Id());
  ASSERT_TRUE(Finished(removed.get()));

  EXPECT_EQ(BrokerBets(Broker)->Count(), 0);
  EXPECT_EQ(BrokerBets(Broker)->State(), TDataState::Idle);
  for (const TBrokerLegacyMember member : {TBrokerLegacyMember::StatusBetAdd, TBrokerLegacyMember::StatusBetCheck, TBrokerLegacyMember::StatusBetDelete})
    EXPECT_EQ(Member<TRemoteData>(member)->State(), TDataState::Idle);

  // Without an id nothing is sent and the status ends at once.
  const qsizetype sent = Lines(QStringLiteral("/bets")).size();
  StartBetCheck(Broker, check, -1);
  StartBetDelete(Broker, removed, -1);
  for (const TBrokerTaskStatusBase* status : {static_cast<TBrokerTaskStatusBase*>(check.get()), static_cast<TBrokerTaskStatusBase*>(removed.get())}) {
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_EQ(Lines(QStringLiteral("/bets")).size(), sent);
  EXPECT_EQ(SignInCount(), 0);
}
