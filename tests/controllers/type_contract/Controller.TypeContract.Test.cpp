// Contract types and the service: the JSON body, the reader, and the five operations of the older
// generation against the stand-in (requests from its log, merges). Their outcomes are in the
// dictionaries' table, Controller.Dictionary.Outcomes.Test.cpp.
#include "controllers/type_contract/Controller.TypeContract.h"
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

using DictionaryTest::TDictionaryFixture;

namespace ControllerTypeContractTest {

using TypeContractService = TDictionaryFixture;

QJsonObject Answer(const char* APath, const char* AMethod, const QJsonValue& ABody, int AStatus = 200)
{
  return {{"path", APath}, {"method", AMethod}, {"kind", "answer"}, {"status", AStatus}, {"body", ABody}};
}

}  // namespace ControllerTypeContractTest

using namespace ControllerTypeContractTest;

TEST(TypeContractRequests, TheBodyCarriesEveryKeyAndTheIdOnlyOfAStoredEntry)
{
  struct TCase
  {
    TTypeContractFields Fields;
    QJsonObject Expected;
  };
  const TCase cases[] = {
      {{.Id = -1, .ClientSystemId = 3},
       {{"client_system_id", 3}, {"name", ""}, {"is_default", false}, {"visible", false}}},
      {{.Id = 12, .ClientSystemId = -1, .Title = QStringLiteral("Подряд \"ГПХ\""), .IsDefault = true, .Visible = true},
       {{"id", 12}, {"client_system_id", QJsonValue::Null}, {"name", "Подряд \"ГПХ\""}, {"is_default", true},
        {"visible", true}}},
      {{.Id = 0, .ClientSystemId = 3000000000LL},
       {{"id", 0}, {"client_system_id", 3000000000LL}, {"name", ""}, {"is_default", false}, {"visible", false}}},
  };
  for (const TCase& c : cases) {
    TTypeContract item;
    item.SetFields(c.Fields);
    EXPECT_EQ(QJsonDocument::fromJson(MakeTypeContractRequestBody(item)).object(),
              QJsonObject({{"type_contract", c.Expected}}));
  }
}

TEST(TypeContractReader, ReadsSixtyFourBitIdsAndTheFlagsOnlyAsJsonBooleans)
{
  struct TCase
  {
    const char* Json;
    TTypeContractFields Expected;
  };
  const TCase cases[] = {
      {R"({"id": 3000000000, "client_system_id": "2", "name": "Трудовой", "is_default": true, "visible": true})",
       {.Id = 3000000000LL, .ClientSystemId = 2, .Title = QStringLiteral("Трудовой"), .IsDefault = true, .Visible = true}},
      {R"({"id": null, "is_default": "true", "visible": 1})", {}},
      {R"({})", {}},
  };
  for (const TCase& c : cases) {
    TTypeContract item;
    item.SetFields({.Id = 5, .Title = QStringLiteral("old"), .Visible = true});
    ASSERT_TRUE(ParseTypeContract(TestJson::JsonValue(c.Json), &item)) << c.Json;
    const TTypeContractFields& got = item.Snapshot();
    EXPECT_EQ(got.Id, c.Expected.Id) << c.Json;
    EXPECT_EQ(got.ClientSystemId, c.Expected.ClientSystemId) << c.Json;
    EXPECT_EQ(got.Title, c.Expected.Title) << c.Json;
    EXPECT_EQ(got.IsDefault, c.Expected.IsDefault) << c.Json;
    EXPECT_EQ(got.Visible, c.Expected.Visible) << c.Json;
  }
  // No object: false and the item as it was.
  for (const char* json : {"", "null", "[]", "\"x\"", "7"}) {
    TTypeContract item;
    item.SetTitle(QStringLiteral("kept"));
    EXPECT_FALSE(ParseTypeContract(TestJson::JsonValue(json), &item)) << json;
    EXPECT_EQ(item.Title(), QStringLiteral("kept")) << json;
  }
  EXPECT_FALSE(ParseTypeContract(TestJson::JsonValue("{}"), nullptr));
}

TEST(TypeContractStatus, TheAddStatusCopiesItsEntryWithTheStatesAndClearsItWithThem)
{
  TTypeContract item;
  item.SetFields({.Id = 9, .ClientSystemId = 1, .Title = QStringLiteral("Трудовой"), .Visible = true});
  TStatusTypeContractAdd source;
  ASSERT_EQ(source.SetTypeContract(&item), 0);
  source.SetState(TDataState::Success);
  item.SetTitle(QStringLiteral("changed"));
  TStatusTypeContractAdd target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.State(), TDataState::Success);
  EXPECT_EQ(target.TypeContract()->Title(), QStringLiteral("Трудовой"));
  target.Clear();
  EXPECT_EQ(target.TypeContract()->Id(), -1);
  EXPECT_EQ(target.State(), TDataState::Idle);
}

TEST_F(TypeContractService, TheListQueryReachesTheServiceWithItsItemsInOrder)
{
  ASSERT_TRUE(SignIn());
  struct TCase
  {
    TFilterTypeContractsFields Values;
    int Page;
    int Count;
    QString Expected;  // as the stand-in read it: the items decoded, in order
  };
  const TCase cases[] = {
      {{}, 1, 50, QStringLiteral("GET /type_contracts?filter_client_system=&page=1&count=50")},
      {{.ClientSystemId = 7, .Title = QStringLiteral(" Staff "), .Visible = true, .IsSortByTitle = true}, 2, 25,
       QStringLiteral("GET /type_contracts?filter_client_system=7&page=2&count=25&filter_visible=true&filter_name=Staff"
                      "&order_by=name&sort_direction=DESC")},
      {{.ClientSystemId = 1, .Title = QStringLiteral("\t R&D #1 Подряд\x01 "), .IsSortByTitle = true, .IsSortAsc = true},
       1, 10,
       QStringLiteral("GET /type_contracts?filter_client_system=1&page=1&count=10&filter_name=R&D #1 Подряд"
                      "&order_by=name&sort_direction=ASC")},
      {{.Title = QStringLiteral("   "), .IsSortAsc = true}, 3, 5,
       QStringLiteral("GET /type_contracts?filter_client_system=&page=3&count=5")},
  };
  TTypeContracts* list = BrokerTypeContracts(Broker);
  ASSERT_TRUE(list);
  for (const TCase& c : cases) {
    Standin.ClearRequestLog();
    TFilterTypeContracts filter;
    filter.Values() = c.Values;
    filter.SetPage(c.Page);
    filter.SetCount(c.Count);
    filter.SetIsPages(false);  // not read: paging always goes
    StartTypeContractsRetrieve(Broker, &filter);
    WaitUntil([&] { return list->State() != TDataState::Waiting; }, 15000);
    SettleSignIn();
    EXPECT_EQ(Lines(QStringLiteral("/type_contracts")), QStringList({c.Expected})) << c.Expected.toStdString();
  }
}

TEST_F(TypeContractService, AddKeepsTheStoredEntryAndUpdateCheckAndDeleteSendTheirRequests)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  TTypeContract item;
  item.SetFields({.ClientSystemId = tenant, .Title = QStringLiteral("Подряд & Co"), .Visible = true});
  StartTypeContractAdd(Broker, &item);
  TStatusTypeContractAdd* added = BrokerStatusTypeContractAdd(Broker);
  ASSERT_TRUE(added);
  ASSERT_TRUE(Finished(added));
  const qint64 id = added->TypeContract()->Id();
  ASSERT_GT(id, 0);
  EXPECT_EQ(added->TypeContract()->Title(), QStringLiteral("Подряд & Co"));
  EXPECT_EQ(added->TypeContract()->ClientSystemId(), tenant);
  EXPECT_TRUE(added->TypeContract()->Visible());

  item.SetId(id);
  item.SetIsDefault(true);
  StartTypeContractUpdate(Broker, &item);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusTypeContractUpdate)));

  auto* check = dynamic_cast<TStatusTypeContractCheck*>(Broker->LegacyMember(TBrokerLegacyMember::StatusTypeContractCheck));
  ASSERT_TRUE(check);
  StartTypeContractCheck(Broker, id);
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());

  StartTypeContractDelete(Broker, id);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusTypeContractDelete)));

  const QString idText = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_contracts")),
            QStringList({QStringLiteral("POST /type_contracts"), QStringLiteral("PUT /type_contracts/") + idText,
                         QStringLiteral("GET /type_contracts/entity_link_check?id=") + idText,
                         QStringLiteral("DELETE /type_contracts/") + idText + QStringLiteral("?id=") + idText}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_contracts"));
  ASSERT_EQ(bodies.size(), 4);
  QJsonObject sent{{"client_system_id", tenant}, {"name", "Подряд & Co"}, {"is_default", false}, {"visible", true}};
  EXPECT_EQ(bodies[0], QJsonObject({{"type_contract", sent}}));
  sent.insert(QStringLiteral("id"), id);
  sent.insert(QStringLiteral("is_default"), true);
  EXPECT_EQ(bodies[1], QJsonObject({{"type_contract", sent}}));
  // The update's answer is read, never stored: the add status keeps the entry it was given.
  EXPECT_FALSE(added->TypeContract()->IsDefault());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeContractService, PagesMergeByIdSkippingEntriesWithoutIdAndKeepTheTotalOfEntries)
{
  ASSERT_TRUE(SignIn());
  TTypeContracts* list = BrokerTypeContracts(Broker);
  ASSERT_TRUE(list);
  list->SetTotalItems(7);  // the list answer carries no total: what the list holds stays
  TFilterTypeContracts filter;
  const QJsonValue pages[] = {
      TestJson::JsonValue(R"({"success": true, "data": [{"id": 101, "name": "a"}, {"name": "no id"}, null,
                              {"id": 3000000000, "name": "b"}]})"),
      TestJson::JsonValue(R"({"success": "TRUE", "data": [{"id": 3000000000, "name": "b2", "visible": true},
                              {"id": 103, "name": "c"}]})"),
  };
  for (const QJsonValue& page : pages) {
    ASSERT_TRUE(Standin.AddFault(Answer("/type_contracts", "GET", page)));
    StartTypeContractsRetrieve(Broker, &filter);
    ASSERT_TRUE(Finished(list));
  }
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->IdsText(), QStringLiteral("101,3000000000,103"));
  EXPECT_EQ(list->GetItem(1)->Title(), QStringLiteral("b2"));
  EXPECT_TRUE(list->GetItem(1)->Visible());
  EXPECT_EQ(list->TotalItems(), 7);

  // An empty page on an emptied list: no pages, whatever the answer said.
  list->Clear();
  ASSERT_TRUE(Standin.AddFault(Answer("/type_contracts", "GET", QJsonObject{{"success", true}, {"data", QJsonArray{}}})));
  StartTypeContractsRetrieve(Broker, &filter);
  ASSERT_TRUE(Finished(list));
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(list->TotalPages(), 0);
  EXPECT_EQ(list->CurrentPage(), 0);
  EXPECT_EQ(SignInCount(), 0);
}
