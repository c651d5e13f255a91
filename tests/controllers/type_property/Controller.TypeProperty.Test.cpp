// Property types against the stand-in: the writes send their "type_property[..]" items, the
// tenant list merges into the broker's list, and the sign-up list is read before sign-in and asks
// for no new sign-in when it fails.
#include "controllers/type_property/Controller.TypeProperty.h"
#include "controllers/Dictionary.TestSupport.h"

namespace ControllerTypePropertyTest {

class TypePropertyTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  TRemoteData* Member(TBrokerLegacyMember AMember) const { return Broker->LegacyMember(AMember); }
  bool Script(const QString& APath, int AStatus, const QJsonValue& ABody, const char* AKind = "answer")
  {
    Standin.ClearFaults();
    Standin.ClearRequestLog();
    return Standin.AddFault({{"path", APath}, {"kind", AKind}, {"status", AStatus}, {"body", ABody}, {"times", 1}});
  }
};

}  // namespace ControllerTypePropertyTest

using namespace ControllerTypePropertyTest;

TEST_F(TypePropertyTasks, WritesSendTheirItemsInOrderAndWithoutAnIdSendNothing)
{
  ASSERT_TRUE(SignIn());
  auto* add = dynamic_cast<TStatusTypePropertyAdd*>(Member(TBrokerLegacyMember::StatusTypePropertyAdd));
  auto* check = dynamic_cast<TStatusTypePropertyCheck*>(Member(TBrokerLegacyMember::StatusTypePropertyCheck));
  ASSERT_TRUE(add && check);
  const QString t = QString::number(TenantId());
  const QString title = QStringLiteral("A&B C #1 ТОО");
  TTypeProperty item;
  item.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = title, .Visible = true});
  StartTypePropertyAdd(Broker, &item);
  ASSERT_TRUE(Finished(add)) << add->RemoteError().toStdString();
  const qint64 id = add->Id();
  ASSERT_GE(id, 0);

  item.SetFields({.Id = id, .ClientSystemId = TenantId(), .Title = QStringLiteral("ООО"), .Visible = false});
  StartTypePropertyUpdate(Broker, &item);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusTypePropertyUpdate)));
  StartTypePropertyCheck(Broker, id);
  ASSERT_TRUE(Finished(check));
  EXPECT_FALSE(check->IsUsed());
  StartTypePropertyDelete(Broker, id);
  EXPECT_TRUE(Finished(Member(TBrokerLegacyMember::StatusTypePropertyDelete)));

  TTypeProperty unstored;
  StartTypePropertyUpdate(Broker, &unstored);
  EXPECT_FALSE(Finished(Member(TBrokerLegacyMember::StatusTypePropertyUpdate)));
  StartTypePropertyCheck(Broker, -1);
  EXPECT_FALSE(Finished(check));
  StartTypePropertyDelete(Broker, -1);
  EXPECT_FALSE(Finished(Member(TBrokerLegacyMember::StatusTypePropertyDelete)));
  EXPECT_EQ(check->RemoteState(), TRemoteDataState::ConnectFailed);

  const QString i = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_properties")),
            QStringList({QStringLiteral("POST /type_properties?type_property[client_system_id]=") + t +
                             QStringLiteral("&type_property[name]=") + title + QStringLiteral("&type_property[visible]=true"),
                         QStringLiteral("PUT /type_properties/") + i + QStringLiteral("?type_property[client_system_id]=") + t +
                             QStringLiteral("&type_property[name]=ООО&type_property[visible]=false"),
                         QStringLiteral("GET /type_properties/entity_link_check?id=") + i,
                         QStringLiteral("DELETE /type_properties/") + i + QStringLiteral("?id=") + i}));
  for (const QJsonObject& body : Bodies(QStringLiteral("/type_properties"))) EXPECT_TRUE(body.isEmpty());
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypePropertyTasks, TheTenantListMergesAndTheSignUpListIsReadBeforeSignIn)
{
  TTypeProperties* list = BrokerTypeProperties(Broker);
  ASSERT_NE(list, nullptr);
  // Nobody signed in: the sign-up wizard's list of one country.
  StartTypePropertiesRetrieve(Broker, -1, 1, 50, QString(), true, false, true, true, 2);
  ASSERT_TRUE(Finished(list)) << list->RemoteError().toStdString();
  EXPECT_EQ(list->IdsText(), QStringLiteral("906,907,905")) << "that country's entries by name";
  EXPECT_EQ(Lines(QStringLiteral("/sign_up/type_properties")),
            QStringList{QStringLiteral("GET /sign_up/type_properties?page=1&count=50&country_id=2&filter_visible=true"
                                       "&order_by=name&sort_direction=ASC")});

  ASSERT_TRUE(SignIn());
  list->Clear();
  const QString t = QString::number(TenantId());
  StartTypePropertiesRetrieve(Broker, TenantId(), 1, 2, QString(), false, true, false, true, -1);
  ASSERT_TRUE(Finished(list));
  ASSERT_EQ(list->Count(), 2);
  const TTypeProperty* first = list->GetItem(0);
  StartTypePropertiesRetrieve(Broker, TenantId(), 2, 2, QStringLiteral("О"), false, true, false, true, -1);
  ASSERT_TRUE(Finished(list));
  EXPECT_GT(list->Count(), 2);
  EXPECT_EQ(list->GetItem(0), first);
  for (int n = 0; n < list->Count(); ++n) EXPECT_EQ(list->GetItem(n)->ClientSystemId(), TenantId());
  EXPECT_EQ(Lines(QStringLiteral("/type_properties")),
            QStringList({QStringLiteral("GET /type_properties?filter_client_system=") + t +
                             QStringLiteral("&page=1&count=2&order_by=id&sort_direction=ASC"),
                         QStringLiteral("GET /type_properties?filter_client_system=") + t +
                             QStringLiteral("&page=2&count=2&filter_name=О&order_by=id&sort_direction=ASC")}));
}

TEST_F(TypePropertyTasks, FailuresAndTheirSignIns)
{
  ASSERT_TRUE(SignIn());
  TTypeProperties* list = BrokerTypeProperties(Broker);
  auto* check = dynamic_cast<TStatusTypePropertyCheck*>(Member(TBrokerLegacyMember::StatusTypePropertyCheck));
  struct TCase
  {
    const char* Name;
    const char* Path;
    qint64 Country;  // the list's registration country; -1 for the tenant's list
    int Status;
    QJsonValue Body;
    const char* Kind;
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
  } cases[] = {
      {"tenant refused", "/type_properties", -1, 422, QJsonObject{{"success", false}}, "answer", TRemoteDataState::Success,
       "422", 1},
      {"sign-up refused", "/sign_up/type_properties", 1, 422, QJsonObject{{"success", false}}, "answer",
       TRemoteDataState::Success, "422", 0},
      {"sign-up not json", "/sign_up/type_properties", 1, 200, QJsonValue(), "html", TRemoteDataState::ParseFailed, "", 0},
      {"bad element", "/type_properties", -1, 200, QJsonObject{{"success", true}, {"data", QJsonArray{QJsonObject{{"id", 1}}, 5}}},
       "answer", TRemoteDataState::ParseFailed, "", 0},
      {"empty object", "/type_properties", -1, 200, QJsonObject{}, "answer", TRemoteDataState::ParseFailed, "", 1},
      {"empty body", "/type_properties", -1, 200, QJsonValue(), "empty", TRemoteDataState::ParseFailed, "", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    ASSERT_TRUE(Script(QString::fromLatin1(c.Path), c.Status, c.Body, c.Kind));
    list->Clear();
    StartTypePropertiesRetrieve(Broker, TenantId(), 1, 10, QString(), false, false, false, true, c.Country);
    EXPECT_FALSE(Finished(list));
    EXPECT_EQ(list->RemoteState(), c.Remote);
    EXPECT_EQ(list->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }

  const struct
  {
    QJsonValue Success;
    TDataState State;
    bool IsUsed;
  } checks[] = {{QStringLiteral("FALSE"), TDataState::Success, true}, {QStringLiteral("true"), TDataState::Success, false},
                {QStringLiteral("maybe"), TDataState::Failed, false}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.Success.toString().toStdString());
    ASSERT_TRUE(Script(QStringLiteral("/type_properties/entity_link_check"), 200, QJsonObject{{"success", c.Success}}));
    check->SetIsUsed(!c.IsUsed);
    StartTypePropertyCheck(Broker, 15);
    WaitUntil([&] { return check->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(check->State(), c.State);
    EXPECT_EQ(check->IsUsed(), c.IsUsed);
  }
  Standin.ClearFaults();
}
