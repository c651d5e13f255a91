// Taxation types against the stand-in: the newer operations send their exact requests and fill
// the screen's status objects, the older retrieve merges pages into the broker's list, and bad
// starts are refused before anything is sent.
#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ControllerTypeTaxationTest {

class TypeTaxationTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  static QJsonObject Wrapped(const QJsonObject& AItem) { return {{QStringLiteral("type_taxation"), AItem}}; }
};

}  // namespace ControllerTypeTaxationTest

using namespace ControllerTypeTaxationTest;

TEST_F(TypeTaxationTasks, AddUpdateRetrieveDeleteSendTheirRequestsAndFillTheStatus)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("НДС & #1 ставка");
  const QString loc = QStringLiteral("locale=") + Locale();

  TTypeTaxation item;
  item.SetFields({.Id = -1, .ClientSystemId = -1, .Title = title, .VAT = 20, .Visible = true});
  const auto status = std::make_shared<TTypeTaxationStatus>();
  ASSERT_EQ(StartTypeTaxationAdd(Broker, status, &item, QString()), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  const qint64 id = status->Entity()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Entity()->Title(), title);
  EXPECT_EQ(status->Entity()->ClientSystemId(), TenantId());

  TTypeTaxation changed;
  ASSERT_EQ(changed.Assign(status->Entity()), 0);
  changed.SetVAT(10.5);
  ASSERT_EQ(StartTypeTaxationUpdate(Broker, status, &changed, QStringLiteral("#vat#")), 0);
  EXPECT_EQ(status->Entity()->Id(), -1) << "a start clears the previous result";
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Entity()->VAT(), 10.5);

  TFilterTypeTaxations filter;
  filter.SetTitle(QStringLiteral(" ") + title + QStringLiteral(" "));
  const auto list = std::make_shared<TTypeTaxationsStatus>();
  ASSERT_EQ(StartTypeTaxationsRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  ASSERT_EQ(list->Entity()->Count(), 1);
  EXPECT_EQ(list->Entity()->GetItem(0)->VAT(), 10.5);
  EXPECT_EQ(list->Entity()->GetItem(0)->Title(), title);
  EXPECT_EQ(list->Entity()->TotalPages(), 1);
  EXPECT_EQ(list->Entity()->CurrentPage(), 1);

  ASSERT_EQ(StartTypeTaxationDelete(Broker, status, &changed), 0);
  ASSERT_TRUE(Finished(status.get()));
  ASSERT_EQ(StartTypeTaxationsRetrieve(Broker, list, &filter), 0);
  ASSERT_TRUE(Finished(list.get()));
  EXPECT_EQ(list->Entity()->Count(), 0);
  EXPECT_EQ(list->Entity()->TotalPages(), 0) << "an empty page has no paging";
  EXPECT_EQ(list->Entity()->CurrentPage(), 0);

  const QString ids = QString::number(id);
  const QString retrieve = QStringLiteral("GET /type_taxations?") + loc + QStringLiteral("&page=1&count=50&filter_name=") + title +
                           QStringLiteral("&order_by=name&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/type_taxations")),
            (QStringList{QStringLiteral("POST /type_taxations?") + loc,
                         QStringLiteral("PUT /type_taxations/") + ids + QLatin1Char('?') + loc, retrieve,
                         QStringLiteral("DELETE /type_taxations/") + ids + QLatin1Char('?') + loc + QStringLiteral("&id=") + ids +
                             QStringLiteral("&client_system_id=") + QString::number(TenantId()),
                         retrieve}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_taxations"));
  ASSERT_EQ(bodies.size(), 5);
  EXPECT_EQ(bodies[0], Wrapped({{QStringLiteral("name"), title}, {QStringLiteral("vat"), 20}, {QStringLiteral("visible"), true}}));
  EXPECT_EQ(bodies[1], Wrapped({{QStringLiteral("vat"), 10.5}}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeTaxationTasks, BadStartsAreRefusedBeforeAnythingIsSent)
{
  ASSERT_TRUE(SignIn());
  const auto status = std::make_shared<TTypeTaxationStatus>();
  const auto list = std::make_shared<TTypeTaxationsStatus>();
  TTypeTaxation unstored;
  TFilterTypeTaxations filter;
  const auto raised = [](auto AStart) {
    try {
      AStart();
    } catch (const Exception& e) {
      return e.Message();
    }
    return QString();
  };
  EXPECT_EQ(raised([&] { StartTypeTaxationAdd(nullptr, status, &unstored, QString()); }), QStringLiteral("Empty broker"));
  EXPECT_EQ(raised([&] { StartTypeTaxationUpdate(Broker, nullptr, &unstored, QString()); }), QStringLiteral("Empty status"));
  EXPECT_EQ(raised([&] { StartTypeTaxationDelete(Broker, status, nullptr); }), QStringLiteral("Empty data"));
  EXPECT_EQ(raised([&] { StartTypeTaxationsRetrieve(Broker, list, nullptr); }), QStringLiteral("Empty filter"));

  // An update or delete without an id would go to the collection path: refused, Failed at once.
  for (const bool isDelete : {false, true}) {
    status->SetState(TDataState::Success);
    const int code = isDelete ? StartTypeTaxationDelete(Broker, status, &unstored)
                              : StartTypeTaxationUpdate(Broker, status, &unstored, QString());
    EXPECT_EQ(code, -5);
    EXPECT_EQ(status->State(), TDataState::Failed);
    EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  EXPECT_TRUE(Lines(QStringLiteral("/type_taxations")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeTaxationTasks, ANaNRateFailsTheAddLocally)
{
  ASSERT_TRUE(SignIn());
  TTypeTaxation item;
  item.SetTitle(QStringLiteral("x"));
  item.SetVAT(std::nan(""));
  const auto status = std::make_shared<TTypeTaxationStatus>();
  ASSERT_EQ(StartTypeTaxationAdd(Broker, status, &item, QString()), 0);
  EXPECT_FALSE(Finished(status.get()));
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_TRUE(Lines(QStringLiteral("/type_taxations")).isEmpty());
  EXPECT_EQ(SignInCount(), 0) << "a local refusal asks for no new sign-in";
}

TEST_F(TypeTaxationTasks, TheOlderRetrieveMergesPagesIntoTheBrokersList)
{
  ASSERT_TRUE(SignIn());
  // Three stored types of a name of their own, read two to a page.
  for (int i = 0; i < 3; ++i) {
    TTypeTaxation item;
    item.SetFields({.Title = QStringLiteral("merge %1").arg(i), .VAT = double(i), .Visible = true});
    const auto status = std::make_shared<TTypeTaxationStatus>();
    ASSERT_EQ(StartTypeTaxationAdd(Broker, status, &item, QString()), 0);
    ASSERT_TRUE(Finished(status.get()));
  }
  Standin.ClearRequestLog();
  TTypeTaxations* list = BrokerTypeTaxations(Broker);
  ASSERT_NE(list, nullptr);
  for (int page : {1, 2}) {
    StartTypeTaxationsRetrieve(Broker, -1, page, 2, QStringLiteral("merge"), QString(), true, true, false, false, true);
    ASSERT_TRUE(Finished(list));
  }
  ASSERT_EQ(list->Count(), 3) << "the second page adds to the first";
  EXPECT_EQ(list->GetItem(2)->Title(), QStringLiteral("merge 2"));
  EXPECT_EQ(list->CurrentPage(), 2);
  EXPECT_EQ(list->TotalPages(), 2);
  const QString head = QStringLiteral("GET /type_taxations?filter_client_system=&page=");
  const QString tail = QStringLiteral("&count=2&filter_name=merge&filter_visible=true&order_by=id&sort_direction=ASC");
  EXPECT_EQ(Lines(QStringLiteral("/type_taxations")), (QStringList{head + u'1' + tail, head + u'2' + tail}));
}

TEST_F(TypeTaxationTasks, AnswersEndInTheirStatesWithOneNewSignInAfterARefusal)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Body;
    int Status;
    TDataState State;
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
  } cases[] = {
      {R"({"success":"TRUE","data":[{"id":-1},{"id":5}]})", 200, TDataState::Success, TRemoteDataState::Success, "", 0},
      {R"({"success":false})", 422, TDataState::Failed, TRemoteDataState::Success, "422", 1},
      {R"({})", 200, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Body);
    // A scripted answer carries no session headers, so the worker's session ends with it: every
    // request of a case meets the script.
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/type_taxations")},
                                  {QStringLiteral("kind"), QStringLiteral("answer")},
                                  {QStringLiteral("status"), c.Status},
                                  {QStringLiteral("times"), 2},  // the newer and the older retrieve
                                  {QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object()}}));
    Standin.ClearRequestLog();
    const auto list = std::make_shared<TTypeTaxationsStatus>();
    TFilterTypeTaxations filter;
    ASSERT_EQ(StartTypeTaxationsRetrieve(Broker, list, &filter), 0);
    WaitUntil([&] { return list->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(list->State(), c.State);
    EXPECT_EQ(list->RemoteState(), c.Remote);
    EXPECT_EQ(list->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
    if (c.State == TDataState::Success) {
      ASSERT_EQ(list->Entity()->Count(), 2) << "the newer retrieve keeps an item without an id";
      EXPECT_EQ(list->Entity()->GetItem(0)->Id(), -1);

      // The older one skips it.
      Standin.ClearRequestLog();
      TTypeTaxations* broker = BrokerTypeTaxations(Broker);
      broker->Clear();
      StartTypeTaxationsRetrieve(Broker, -1, 1, 50, QString(), QString(), false, false, false, false, true);
      ASSERT_TRUE(Finished(broker)) << int(broker->RemoteState()) << broker->RemoteError().toStdString();
      ASSERT_EQ(broker->Count(), 1);
      EXPECT_EQ(broker->GetItem(0)->Id(), 5);
    }
  }

  // An add whose answer names no new entry leaves the screen without the id it needs.
  Standin.ClearFaults();
  ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/type_taxations")},
                                {QStringLiteral("kind"), QStringLiteral("answer")},
                                {QStringLiteral("body"), QJsonObject{{QStringLiteral("success"), true}}}}));
  Standin.ClearRequestLog();
  const auto status = std::make_shared<TTypeTaxationStatus>();
  TTypeTaxation item;
  ASSERT_EQ(StartTypeTaxationAdd(Broker, status, &item, QString()), 0);
  EXPECT_FALSE(Finished(status.get()));
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ParseFailed);
  EXPECT_EQ(status->Entity()->Id(), -1);
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0) << "the service answered: a new sign-in would not change that";
  Standin.ClearFaults();
}
