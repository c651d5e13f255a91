// Lead sources and lead ways, the dictionaries of titles: their readers, the query items of their
// requests, and their five operations against the stand-in.
#include "controllers/leadsource/Controller.Leadsource.h"
#include "support/Test.Json.h"
#include "controllers/leadway/Controller.Leadway.h"
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerLeadsourceTest {

struct TLeadsourceKind
{
  using Item = TLeadsource;
  using List = TLeadsources;
  using Dict = TLeadsourceDictionary;
  static constexpr const char* Path = "/leadsources";
  static constexpr const char* Key = "leadsource";
  static bool Parse(const QJsonValue& AValue, Item* AItem) { return ParseLeadsource(AValue, AItem); }
  static void Add(TBroker* B, const Item* A) { StartLeadsourceAdd(B, A); }
  static void Update(TBroker* B, const Item* A) { StartLeadsourceUpdate(B, A); }
  static void Check(TBroker* B, qint64 AId) { StartLeadsourceCheck(B, AId); }
  static void Delete(TBroker* B, qint64 AId) { StartLeadsourceDelete(B, AId); }
  static void Retrieve(TBroker* B, qint64 AClientSystemId, int APage, int ACount, const QString& ATitle, bool AVisible,
                       bool AById, bool AByTitle, bool AAsc)
  {
    StartLeadsourcesRetrieve(B, AClientSystemId, APage, ACount, ATitle, AVisible, AById, AByTitle, AAsc);
  }
  static List* BrokerList(const TBroker* B) { return BrokerLeadsources(B); }
};

struct TLeadwayKind
{
  using Item = TLeadway;
  using List = TLeadways;
  using Dict = TLeadwayDictionary;
  static constexpr const char* Path = "/leadways";
  static constexpr const char* Key = "leadway";
  static bool Parse(const QJsonValue& AValue, Item* AItem) { return ParseLeadway(AValue, AItem); }
  static void Add(TBroker* B, const Item* A) { StartLeadwayAdd(B, A); }
  static void Update(TBroker* B, const Item* A) { StartLeadwayUpdate(B, A); }
  static void Check(TBroker* B, qint64 AId) { StartLeadwayCheck(B, AId); }
  static void Delete(TBroker* B, qint64 AId) { StartLeadwayDelete(B, AId); }
  static void Retrieve(TBroker* B, qint64 AClientSystemId, int APage, int ACount, const QString& ATitle, bool AVisible,
                       bool AById, bool AByTitle, bool AAsc)
  {
    StartLeadwaysRetrieve(B, AClientSystemId, APage, ACount, ATitle, AVisible, AById, AByTitle, AAsc);
  }
  static List* BrokerList(const TBroker* B) { return BrokerLeadways(B); }
};

using Kinds = ::testing::Types<TLeadsourceKind, TLeadwayKind>;

// "/leadsources" with "leadsource" put in for the placeholders "{path}" and "{key}".
template <class K>
QString Expand(QString AText)
{
  return AText.replace(QStringLiteral("{path}"), QLatin1String(K::Path)).replace(QStringLiteral("{key}"), QLatin1String(K::Key));
}

template <class K>
class TitleDictionaryRequests : public ::testing::Test
{
};
TYPED_TEST_SUITE(TitleDictionaryRequests, Kinds);

template <class K>
class TitleDictionaryService : public DictionaryTest::TDictionaryFixture
{
 protected:
  template <class T>
  T* Member(TBrokerLegacyMember AMember) const
  {
    return dynamic_cast<T*>(this->Broker->LegacyMember(AMember));
  }
  TBrokerLegacyStatusId* AddStatus() const { return Member<TBrokerLegacyStatusId>(K::Dict::AddMember); }
  TBrokerLegacyStatusCheck* CheckStatus() const { return Member<TBrokerLegacyStatusCheck>(K::Dict::CheckMember); }
  TRemoteData* DeleteStatus() const { return Member<TRemoteData>(K::Dict::DeleteMember); }
  TRemoteData* UpdateStatus() const { return Member<TRemoteData>(K::Dict::UpdateMember); }
  QString Tenant() const { return QString::number(this->TenantId()); }
};
TYPED_TEST_SUITE(TitleDictionaryService, Kinds);

}  // namespace ControllerLeadsourceTest

using namespace ControllerLeadsourceTest;

TYPED_TEST(TitleDictionaryRequests, TheReaderTakesEveryFieldOrLeavesTheItemAlone)
{
  using Item = typename TypeParam::Item;
  struct TCase
  {
    const char* Json;
    qint64 Id;
    qint64 ClientSystemId;
    const char* Title;
    bool Visible;
  } cases[] = {
      {R"({"id": 7, "client_system_id": 2, "name": "Яндекс & Co", "visible": true})", 7, 2, "Яндекс & Co", true},
      {R"({"id": "8", "client_system_id": null, "name": "x", "visible": "On"})", 8, -1, "x", true},
      {R"({"id": 3000000000, "visible": "1"})", 3000000000LL, -1, "", true},
      {R"({"name": "no id", "visible": "yes"})", -1, -1, "no id", false},
      {R"({"id": 5, "visible": false})", 5, -1, "", false},
      {R"({"id": 5, "visible": "TRUE"})", 5, -1, "", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Json);
    Item item;
    item.SetTitle(QStringLiteral("stale"));
    ASSERT_TRUE(TypeParam::Parse(TestJson::JsonValue(c.Json), &item));
    EXPECT_EQ(item.Id(), c.Id);
    EXPECT_EQ(item.ClientSystemId(), c.ClientSystemId);
    EXPECT_EQ(item.Title(), QString::fromUtf8(c.Title));
    EXPECT_EQ(item.Visible(), c.Visible);
  }
  Item kept;
  kept.SetId(4);
  EXPECT_FALSE(TypeParam::Parse(QJsonValue(), &kept));
  EXPECT_FALSE(TypeParam::Parse(QJsonValue(QJsonValue::Null), &kept));
  EXPECT_EQ(kept.Id(), 4);
  EXPECT_FALSE(TypeParam::Parse(TestJson::JsonValue(R"({"id": 1})"), nullptr));
}

TYPED_TEST(TitleDictionaryRequests, QueryItemsComeInOrderWithTheirValuesEncoded)
{
  typename TypeParam::Item item;
  item.SetFields({.Id = 3, .ClientSystemId = -1, .Title = QStringLiteral("A&B #1 Ж x"), .Visible = false});
  QString url = QStringLiteral("/p");
  TypeParam::Dict::WriteItem(url, item);
  EXPECT_EQ(url, Expand<TypeParam>(QStringLiteral("/p?{key}[client_system_id]=-1&{key}[name]=A%26B%20%231%20Ж%20x&{key}[visible]=false")));

  using Args = TTitleRetrieveArgs<typename TypeParam::Dict>;
  struct TCase
  {
    Args Values;
    const char* Query;
  } cases[] = {
      {{7, 2, 50, QString(), false, false, false, true}, "{path}?filter_client_system=7&page=2&count=50"},
      {{-1, 1, 10, QString(), false, false, false, false}, "{path}?filter_client_system=&page=1&count=10"},
      {{5, 1, 20, QStringLiteral("a&b #Ж"), true, true, true, false},
       "{path}?filter_client_system=5&page=1&count=20&filter_name=a%26b%20%23Ж&filter_visible=true&order_by=id&sort_direction=DESC"},
      {{5, 1, 20, QString(), false, false, true, false}, "{path}?filter_client_system=5&page=1&count=20&order_by=name&sort_direction=DESC"},
      {{5, 1, 20, QString(), false, false, true, true}, "{path}?filter_client_system=5&page=1&count=20&order_by=name&sort_direction=ASC"},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Values.Query(), Expand<TypeParam>(QString::fromUtf8(c.Query)));
}

TYPED_TEST(TitleDictionaryService, AddUpdateCheckAndDeleteSendExactlyTheirRequests)
{
  ASSERT_TRUE(this->SignIn());
  const QString title = QStringLiteral("A&B #1 Ж x");
  typename TypeParam::Item item;
  item.SetFields({.Id = -1, .ClientSystemId = this->TenantId(), .Title = title, .Visible = true});
  TypeParam::Add(this->Broker, &item);
  ASSERT_TRUE(this->Finished(this->AddStatus()));
  const qint64 id = this->AddStatus()->Id();
  ASSERT_GE(id, 0);

  // The title arrived as one value: a retrieve filtered by it finds the entry whole.
  auto* list = TypeParam::BrokerList(this->Broker);
  list->Clear();
  TypeParam::Retrieve(this->Broker, this->TenantId(), 1, 50, QStringLiteral("A&B #1"), false, false, false, true);
  ASSERT_TRUE(this->Finished(list));
  const int index = list->IndexOfById(id);
  ASSERT_GE(index, 0);
  EXPECT_EQ(list->GetItem(index)->Title(), title);
  EXPECT_TRUE(list->GetItem(index)->Visible());

  item.SetFields({.Id = id, .ClientSystemId = this->TenantId(), .Title = QStringLiteral("renamed"), .Visible = false});
  TypeParam::Update(this->Broker, &item);
  ASSERT_TRUE(this->Finished(this->UpdateStatus()));
  TypeParam::Check(this->Broker, id);
  ASSERT_TRUE(this->Finished(this->CheckStatus()));
  EXPECT_FALSE(this->CheckStatus()->IsUsed());
  TypeParam::Delete(this->Broker, id);
  ASSERT_TRUE(this->Finished(this->DeleteStatus()));

  const QString t = this->Tenant();
  const QString i = QString::number(id);
  // The stand-in logs the query items decoded.
  EXPECT_EQ(this->Lines(QLatin1String(TypeParam::Path)),
            QStringList({Expand<TypeParam>(QStringLiteral("POST {path}?{key}[client_system_id]=%1&{key}[name]=%2&{key}[visible]=true"))
                             .arg(t, title),
                         Expand<TypeParam>(QStringLiteral("GET {path}?filter_client_system=%1&page=1&count=50&filter_name=A&B #1")).arg(t),
                         Expand<TypeParam>(
                             QStringLiteral("PUT {path}/%2?{key}[client_system_id]=%1&{key}[name]=renamed&{key}[visible]=false"))
                             .arg(t, i),
                         Expand<TypeParam>(QStringLiteral("GET {path}/entity_link_check?id=%1")).arg(i),
                         Expand<TypeParam>(QStringLiteral("DELETE {path}/%1?id=%1")).arg(i)}));
  EXPECT_EQ(this->SignInCount(), 0);
}

TYPED_TEST(TitleDictionaryService, PagesMergeIntoTheBrokersListById)
{
  ASSERT_TRUE(this->SignIn());
  auto* list = TypeParam::BrokerList(this->Broker);
  list->Clear();
  for (int page : {1, 2, 1}) {
    TypeParam::Retrieve(this->Broker, this->TenantId(), page, 2, QString(), false, true, true, true);
    ASSERT_TRUE(this->Finished(list));
    EXPECT_EQ(list->CurrentPage(), page);
  }
  // Two pages of two, the first read twice: four entries, each once, in the service's order.
  ASSERT_EQ(list->Count(), 4);
  EXPECT_GE(list->TotalPages(), 3);
  for (int i = 0; i < list->Count(); ++i) {
    EXPECT_EQ(list->GetItem(i)->ClientSystemId(), this->TenantId());
    if (i > 0) {
      EXPECT_LT(list->GetItem(i - 1)->Id(), list->GetItem(i)->Id());
    }
  }
  const QString query = Expand<TypeParam>(QStringLiteral("GET {path}?filter_client_system=%1&page=%2&count=2&order_by=id&sort_direction=ASC"));
  EXPECT_EQ(this->Lines(QLatin1String(TypeParam::Path)),
            QStringList({query.arg(this->Tenant(), QStringLiteral("1")), query.arg(this->Tenant(), QStringLiteral("2")),
                         query.arg(this->Tenant(), QStringLiteral("1"))}));

  // A negative tenant sends the filter empty; the service answers the session's tenant only.
  list->Clear();
  this->Standin.ClearRequestLog();
  TypeParam::Retrieve(this->Broker, -1, 1, 100, QString(), false, false, false, true);
  ASSERT_TRUE(this->Finished(list));
  EXPECT_EQ(this->Lines(QLatin1String(TypeParam::Path)),
            QStringList({Expand<TypeParam>(QStringLiteral("GET {path}?filter_client_system=&page=1&count=100"))}));
  ASSERT_GT(list->Count(), 0);
  for (int i = 0; i < list->Count(); ++i) EXPECT_EQ(list->GetItem(i)->ClientSystemId(), this->TenantId());
}

TYPED_TEST(TitleDictionaryService, ANegativeIdIsRefusedWithoutARequest)
{
  ASSERT_TRUE(this->SignIn());
  typename TypeParam::Item item;
  item.SetTitle(QStringLiteral("no id"));
  TypeParam::Update(this->Broker, &item);
  TypeParam::Check(this->Broker, -1);
  TypeParam::Delete(this->Broker, -3);
  for (const TRemoteData* status : {this->UpdateStatus(), static_cast<TRemoteData*>(this->CheckStatus()), this->DeleteStatus()}) {
    EXPECT_FALSE(this->Finished(status));
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_TRUE(this->Lines(QLatin1String(TypeParam::Path)).isEmpty());
  EXPECT_EQ(this->SignInCount(), 0);
}

TYPED_TEST(TitleDictionaryService, ARefusalEndsWithItsStatusCodeAndOneNewSignIn)
{
  ASSERT_TRUE(this->SignIn());
  ASSERT_TRUE(this->Standin.AddFault(QJsonObject{{"path", QLatin1String(TypeParam::Path)},
                                                 {"method", "POST"},
                                                 {"kind", "answer"},
                                                 {"status", 422},
                                                 {"body", QJsonObject{{"success", false}, {"errors", QJsonArray{"taken"}}}}}));
  typename TypeParam::Item item;
  item.SetFields({.Id = -1, .ClientSystemId = this->TenantId(), .Title = QStringLiteral("refused"), .Visible = true});
  TypeParam::Add(this->Broker, &item);
  EXPECT_FALSE(this->Finished(this->AddStatus()));
  EXPECT_EQ(this->AddStatus()->State(), TDataState::Failed);
  EXPECT_EQ(this->AddStatus()->RemoteState(), TRemoteDataState::Success);
  EXPECT_EQ(this->AddStatus()->RemoteError(), QStringLiteral("422"));
  EXPECT_EQ(this->AddStatus()->Id(), -1);
  ASSERT_EQ(this->SettledSignInCount(1), 1);
}

TYPED_TEST(TitleDictionaryService, TheCheckReadsTrueOrFalseAndNothingElse)
{
  ASSERT_TRUE(this->SignIn());
  struct TCase
  {
    QJsonValue Success;
    TDataState State;
    TRemoteDataState RemoteState;
    bool IsUsed;
  } cases[] = {
      {true, TDataState::Success, TRemoteDataState::Success, false},
      {QStringLiteral("TRUE"), TDataState::Success, TRemoteDataState::Success, false},
      {false, TDataState::Success, TRemoteDataState::Success, true},
      {QStringLiteral("false"), TDataState::Success, TRemoteDataState::Success, true},
      {QStringLiteral("maybe"), TDataState::Failed, TRemoteDataState::ParseFailed, false},
  };
  const QString path = QLatin1String(TypeParam::Path) + QStringLiteral("/entity_link_check");
  for (const TCase& c : cases) {
    SCOPED_TRACE(QJsonDocument(QJsonArray{c.Success}).toJson(QJsonDocument::Compact).toStdString());
    ASSERT_TRUE(this->Standin.AddFault(
        QJsonObject{{"path", path}, {"method", "GET"}, {"kind", "answer"}, {"body", QJsonObject{{"success", c.Success}}}}));
    TypeParam::Check(this->Broker, 1);
    this->Finished(this->CheckStatus());
    EXPECT_EQ(this->CheckStatus()->State(), c.State);
    EXPECT_EQ(this->CheckStatus()->RemoteState(), c.RemoteState);
    EXPECT_EQ(this->CheckStatus()->IsUsed(), c.IsUsed);
  }
  EXPECT_EQ(this->Lines(path).size(), 5);
  EXPECT_EQ(this->SignInCount(), 0) << "an unusable answer asks for no new sign-in";
}
