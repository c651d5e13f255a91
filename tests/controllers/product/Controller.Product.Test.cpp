// Products against the stand-in: the older operations of the list screen write the broker's
// members and merge pages, the newer retrieve of the search dialog replaces its status's list and
// accepts only a JSON true.
#include "controllers/product/Controller.Product.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <gtest/gtest.h>

namespace ControllerProductTest {

class ProductTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  // Stores products of the signed-in tenant straight through the service; their ids in order.
  QList<qint64> Store(const QStringList& ATitles)
  {
    QByteArray token, client, uid;
    EXPECT_TRUE(Standin.SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword),
                               token, client, uid));
    QList<qint64> ids;
    for (const QString& title : ATitles) {
      const QJsonObject body{{QStringLiteral("product"), QJsonObject{{QStringLiteral("name"), title}, {QStringLiteral("visible"), true}}}};
      const TTestHttpAnswer answer = Standin.Request("POST", QStringLiteral("/products"), QJsonDocument(body).toJson(),
                                                     {{"access-token", token}, {"client", client}, {"uid", uid},
                                                      {"content-type", "application/json"}});
      ids << qint64(answer.Json().value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toInteger(-1));
    }
    Standin.ClearRequestLog();
    return ids;
  }
};

}  // namespace ControllerProductTest

using namespace ControllerProductTest;

TEST_F(ProductTasks, TheNewerRetrieveSendsItsQueryAndReplacesTheListWithTheTotals)
{
  ASSERT_TRUE(SignIn());
  const QList<qint64> ids = Store({QStringLiteral("Болт & #1"), QStringLiteral("Болт & #2"), QStringLiteral("Болт & #3")});
  ASSERT_EQ(ids.size(), 3);
  ASSERT_GE(ids.last(), 0);

  const auto status = std::make_shared<TProductsStatus>();
  TFilterProducts filter;
  filter.SetCount(2);
  filter.SetTitle(QStringLiteral("  Болт & #  "));
  filter.SetIsSortAsc(true);
  for (int page : {1, 2}) {
    filter.SetPage(page);
    ASSERT_EQ(StartProductsRetrieve(Broker, status, &filter), 0);
    ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  }
  ASSERT_EQ(status->Entity()->Count(), 1) << "the second page replaces the first";
  EXPECT_EQ(status->Entity()->GetItem(0)->Id(), ids[2]);
  EXPECT_EQ(status->Entity()->TotalItems(), 3) << "Total-Count";
  EXPECT_EQ(status->Entity()->TotalPages(), 2);
  EXPECT_EQ(status->Entity()->CurrentPage(), 2);
  const QString head = QStringLiteral("GET /products?locale=") + Locale() + QStringLiteral("&page=");
  const QString tail = QStringLiteral("&count=2&filter_name=Болт & #&filter_visible=true&order_by=name&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/products")), (QStringList{head + u'1' + tail, head + u'2' + tail}));
}

TEST_F(ProductTasks, TheNewerRetrieveTakesOnlyAJsonTrueAndAsksForOneNewSignInOtherwise)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Body;
    int Status;
    TDataState State;
    const char* Error;
    int SignIns;
  } cases[] = {
      {R"({"success":true,"data":[]})", 200, TDataState::Success, "", 0},
      {R"({"success":"true","data":[{"id":1}]})", 200, TDataState::Failed, "200", 1},
      {R"({"success":false})", 422, TDataState::Failed, "422", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/products")},
                                  {QStringLiteral("kind"), QStringLiteral("answer")},
                                  {QStringLiteral("status"), c.Status},
                                  {QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object()}}));
    Standin.ClearRequestLog();
    const auto status = std::make_shared<TProductsStatus>();
    TFilterProducts filter;
    ASSERT_EQ(StartProductsRetrieve(Broker, status, &filter), 0);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(status->Entity()->Count(), 0);
    EXPECT_EQ(status->Entity()->TotalPages(), 0);
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}

TEST_F(ProductTasks, TheOlderRetrieveMergesTwoPagesIntoTheBrokersProducts)
{
  ASSERT_TRUE(SignIn());
  const QList<qint64> ids = Store({QStringLiteral("merge a"), QStringLiteral("merge b"), QStringLiteral("merge c")});
  TProducts* products = BrokerProducts(Broker);
  ASSERT_NE(products, nullptr);
  for (int page : {1, 2}) {
    StartProductsRetrieve(Broker, -1, page, 2, QStringLiteral("merge"), true, true, false, true);
    ASSERT_TRUE(Finished(products));
  }
  ASSERT_EQ(products->Count(), 3);
  EXPECT_EQ(products->GetIdsText(), QStringLiteral("%1,%2,%3").arg(ids[0]).arg(ids[1]).arg(ids[2]));
  EXPECT_EQ(products->CurrentPage(), 2);
  const QString head = QStringLiteral("GET /products?filter_client_system=&page=");
  const QString tail = QStringLiteral("&count=2&filter_name=merge&filter_visible=true&order_by=id&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/products")), (QStringList{head + u'1' + tail, head + u'2' + tail}));
}

TEST_F(ProductTasks, OlderWritesSendTheirRequestsAndWithoutAnIdSendNothing)
{
  ASSERT_TRUE(SignIn());
  auto* add = dynamic_cast<TStatusProductAdd_OLD*>(Broker->LegacyMember(TBrokerLegacyMember::StatusProductAdd));
  auto* update = Broker->LegacyMember(TBrokerLegacyMember::StatusProductUpdate);
  auto* remove = Broker->LegacyMember(TBrokerLegacyMember::StatusProductDelete);
  ASSERT_TRUE(add && update && remove);

  TProduct product;
  product.SetTitle(QStringLiteral(" Гайка & #5 "));
  product.SetVisible(true);
  StartProductAdd(Broker, &product);
  ASSERT_TRUE(Finished(add)) << add->RemoteError().toStdString();
  const qint64 id = add->Id();
  ASSERT_GE(id, 0);
  product.SetId(id);
  product.SetClientSystemId(TenantId());
  StartProductUpdate(Broker, &product);
  ASSERT_TRUE(Finished(update));
  StartProductDelete(Broker, id);
  ASSERT_TRUE(Finished(remove));

  // No id: refused before any request.
  TProduct unstored;
  StartProductUpdate(Broker, &unstored);
  EXPECT_FALSE(Finished(update));
  StartProductDelete(Broker, -1);
  EXPECT_FALSE(Finished(remove));
  EXPECT_EQ(remove->RemoteState(), TRemoteDataState::ConnectFailed);

  const QString ids = QString::number(id);
  const QString tenant = QString::number(TenantId());
  EXPECT_EQ(Lines(QStringLiteral("/products")),
            (QStringList{QStringLiteral("POST /products?product[client_system_id]=-1&product[name]=Гайка & #5&product[visible]=true"),
                         QStringLiteral("PUT /products/") + ids + QStringLiteral("?product[client_system_id]=") + tenant +
                             QStringLiteral("&product[name]=Гайка & #5&product[visible]=true"),
                         QStringLiteral("DELETE /products/") + ids + QStringLiteral("?id=") + ids}));
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(ProductTasks, TheOlderCheckReadsTrueFalseAndNothingElse)
{
  ASSERT_TRUE(SignIn());
  auto* check = dynamic_cast<TStatusProductCheck_OLD*>(Broker->LegacyMember(TBrokerLegacyMember::StatusProductCheck));
  ASSERT_NE(check, nullptr);
  const struct
  {
    const char* Body;
    int Status;
    TDataState State;
    TRemoteDataState Remote;
    bool IsUsed;
    const char* Error;
    int SignIns;
  } cases[] = {
      {R"({"success":false})", 200, TDataState::Success, TRemoteDataState::Success, true, "", 0},
      {R"({"success":"TRUE"})", 200, TDataState::Success, TRemoteDataState::Success, false, "", 0},
      {R"({"success":"maybe"})", 200, TDataState::Failed, TRemoteDataState::ParseFailed, false, "", 0},
      {R"({"success":false})", 422, TDataState::Failed, TRemoteDataState::Success, false, "422", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Body) + " " + std::to_string(c.Status));
    // A scripted answer carries no session headers: each case meets the script, not the route.
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/products/entity_link_check")},
                                  {QStringLiteral("kind"), QStringLiteral("answer")},
                                  {QStringLiteral("status"), c.Status},
                                  {QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object()}}));
    Standin.ClearRequestLog();
    check->SetIsUsed(!c.IsUsed);
    StartProductCheck(Broker, 42);
    WaitUntil([&] { return check->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(check->State(), c.State);
    EXPECT_EQ(check->RemoteState(), c.Remote);
    EXPECT_EQ(check->IsUsed(), c.IsUsed) << "a start clears the previous answer";
    EXPECT_EQ(check->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(Lines(QStringLiteral("/products")), QStringList{QStringLiteral("GET /products/entity_link_check?id=42")});
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}

// The list screen owns its status objects: the same requests as the broker's start methods, the
// answers in the caller's objects and none in the broker's members, and no request without an id.
TEST_F(ProductTasks, OlderOperationsIntoTheCallersStatusesSendTheSameRequestsAndLeaveTheMembers)
{
  ASSERT_TRUE(SignIn());
  auto* memberAdd = dynamic_cast<TStatusProductAdd_OLD*>(Broker->LegacyMember(TBrokerLegacyMember::StatusProductAdd));
  TProducts* memberList = BrokerProducts(Broker);
  ASSERT_TRUE(memberAdd && memberList);
  const auto add = std::make_shared<TProductStatus>();
  const auto update = std::make_shared<TProductStatus>();
  const auto remove = std::make_shared<TProductStatus>();
  const auto check = std::make_shared<TProductCheckStatus>();
  const auto list = std::make_shared<TProductsStatus>();

  TProduct product;
  product.SetClientSystemId(TenantId());
  product.SetTitle(QStringLiteral("own a"));
  product.SetVisible(true);
  StartProductAdd(Broker, add, &product);
  ASSERT_TRUE(Finished(add.get())) << add->RemoteError().toStdString();
  const qint64 id = add->Entity()->Id();
  ASSERT_GE(id, 0);
  product.SetId(id);
  product.SetVisible(false);
  StartProductUpdate(Broker, update, &product);
  ASSERT_TRUE(Finished(update.get()));
  TProductsRetrieveArgs args;
  args.ClientSystemId = TenantId();
  args.Count = 5;
  args.TitleFilter = QStringLiteral("own");
  args.IsSortByTitle = true;
  args.IsSortAsc = false;
  StartProductsRetrieve(Broker, list, args);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->Id(), id);
  EXPECT_FALSE(list->Entity()->GetItem(0)->Visible());
  StartProductCheck(Broker, check, id);
  ASSERT_TRUE(Finished(check.get()));
  EXPECT_FALSE(check->Entity()->IsUsed());
  StartProductDelete(Broker, remove, id);
  ASSERT_TRUE(Finished(remove.get()));
  EXPECT_EQ(memberAdd->State(), TDataState::Idle);
  EXPECT_EQ(memberList->State(), TDataState::Idle);
  EXPECT_EQ(memberList->Count(), 0);

  // No id: failed at once, nothing sent.
  const struct
  {
    const char* Name;
    std::function<void()> Start;
    const TBrokerTaskStatusBase* Status;
  } refused[] = {
      {"update", [&] { TProduct unstored; StartProductUpdate(Broker, update, &unstored); }, update.get()},
      {"check", [&] { StartProductCheck(Broker, check, -1); }, check.get()},
      {"delete", [&] { StartProductDelete(Broker, remove, -1); }, remove.get()},
  };
  for (const auto& c : refused) {
    c.Start();
    EXPECT_FALSE(Finished(c.Status)) << c.Name;
    EXPECT_EQ(c.Status->RemoteState(), TRemoteDataState::ConnectFailed) << c.Name;
  }

  const QString i = QString::number(id);
  const QString t = QString::number(TenantId());
  EXPECT_EQ(Lines(QStringLiteral("/products")),
            (QStringList{QStringLiteral("POST /products?product[client_system_id]=") + t + QStringLiteral("&product[name]=own a&product[visible]=true"),
                         QStringLiteral("PUT /products/") + i + QStringLiteral("?product[client_system_id]=") + t +
                             QStringLiteral("&product[name]=own a&product[visible]=false"),
                         QStringLiteral("GET /products?filter_client_system=") + t +
                             QStringLiteral("&page=1&count=5&filter_name=own&order_by=name&sort_direction=DESC"),
                         QStringLiteral("GET /products/entity_link_check?id=") + i,
                         QStringLiteral("DELETE /products/") + i + QStringLiteral("?id=") + i}));
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}
