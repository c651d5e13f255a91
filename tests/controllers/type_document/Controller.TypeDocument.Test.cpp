// Document types against the stand-in: the requests of every operation as the service sees them,
// the outcome of refusals and unusable answers, the check's answers, and the two ways a page is
// stored (the newer retrieve merges into the caller's emptied list, the older one into the
// broker's list that keeps earlier pages).
#include "controllers/type_document/Controller.TypeDocument.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <functional>
#include <gtest/gtest.h>

namespace ControllerTypeDocumentTest {

class TypeDocumentTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  // Scripts every request under /type_documents to meet AFault (times enough for a GET's retries).
  void Script(QJsonObject AFault)
  {
    Standin.ClearFaults();
    AFault.insert(QStringLiteral("path"), QStringLiteral("/type_documents*"));
    AFault.insert(QStringLiteral("times"), 10);
    ASSERT_TRUE(Standin.AddFault(AFault));
    Standin.ClearRequestLog();
  }
  void Answer(const char* ABody, int AStatus = 200)
  {
    Script({{QStringLiteral("kind"), QStringLiteral("answer")},
            {QStringLiteral("status"), AStatus},
            {QStringLiteral("body"), QJsonDocument::fromJson(ABody).object()}});
  }
  // Waits for the object to leave Waiting and gives its three states as one text.
  QString Outcome(const TRemoteData* AObject)
  {
    WaitUntil([&] { return AObject->State() != TDataState::Waiting; }, 15000);
    return QStringLiteral("%1/%2/%3").arg(int(AObject->State())).arg(int(AObject->RemoteState())).arg(AObject->RemoteError());
  }
  static QString Expected(TDataState AState, TRemoteDataState ARemote, const char* AError)
  {
    return QStringLiteral("%1/%2/%3").arg(int(AState)).arg(int(ARemote)).arg(QString::fromLatin1(AError));
  }

  // The six operations, each started with its arguments and answering the object it reports to.
  struct TOperation
  {
    const char* Name;
    std::function<const TRemoteData*()> Start;
  };
  std::vector<TOperation> Operations()
  {
    return {
        {"generic retrieve",
         [this] {
           TFilterTypeDocuments filter;
           EXPECT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
           return Generic.get();
         }},
        {"older retrieve",
         [this] {
           TFilterTypeDocuments filter;
           StartTypeDocumentsRetrieve(Broker, &filter);
           return BrokerTypeDocuments(Broker);
         }},
        {"add",
         [this] {
           TTypeDocument item;
           item.SetTitle(QStringLiteral("Акт"));
           StartTypeDocumentAdd(Broker, &item);
           return BrokerStatusTypeDocumentAdd(Broker);
         }},
        {"update",
         [this] {
           TTypeDocument item;
           item.SetId(42);
           StartTypeDocumentUpdate(Broker, &item);
           return BrokerStatusTypeDocumentUpdate(Broker);
         }},
        {"check",
         [this] {
           StartTypeDocumentCheck(Broker, 42);
           return BrokerStatusTypeDocumentCheck(Broker);
         }},
        {"delete",
         [this] {
           StartTypeDocumentDelete(Broker, 42);
           return BrokerStatusTypeDocumentDelete(Broker);
         }},
    };
  }

  TTypeDocumentsStatusPtr Generic = std::make_shared<TTypeDocumentsStatus>();
};

// The ids of a list in order, joined by ",".
QString Ids(const TTypeDocuments* AList)
{
  QStringList ids;
  for (int i = 0; i < AList->Count(); ++i) ids << QString::number(AList->GetItem(i)->Id());
  return ids.join(u',');
}

}  // namespace ControllerTypeDocumentTest

using namespace ControllerTypeDocumentTest;

TEST_F(TypeDocumentTasks, EveryOperationSendsItsUrlWithItemsInOrderAndItsBodyAsDesigned)
{
  ASSERT_TRUE(SignIn());
  const QString tenant = QString::number(TenantId());

  TFilterTypeDocuments filter;
  filter.SetClientSystemId(TenantId());
  filter.SetPage(2);
  filter.SetCount(25);
  filter.SetTitle(QStringLiteral(" Акт & #1 "));
  filter.SetMandatory(true);
  filter.SetIsSortByTitle(true);
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  ASSERT_TRUE(Finished(Generic.get())) << Generic->RemoteError().toStdString();
  StartTypeDocumentsRetrieve(Broker, &filter);
  ASSERT_TRUE(Finished(BrokerTypeDocuments(Broker)));
  TFilterTypeDocuments noTenant;
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &noTenant), 0);
  ASSERT_TRUE(Finished(Generic.get()));
  StartTypeDocumentsRetrieve(Broker, &noTenant);
  ASSERT_TRUE(Finished(BrokerTypeDocuments(Broker)));

  TTypeDocument item;
  item.SetFields({.ClientSystemId = TenantId(), .Title = QStringLiteral("Акт & #2"), .IsMandatory = true,
                  .IsApproveByLawyer = true, .IsControlPartnerDocumentReturn = false});
  StartTypeDocumentAdd(Broker, &item);
  TStatusTypeDocumentAdd* add = BrokerStatusTypeDocumentAdd(Broker);
  ASSERT_TRUE(Finished(add)) << add->RemoteError().toStdString();
  TTypeDocument stored;
  ASSERT_EQ(add->CopyItemTo(&stored), 0);
  const qint64 id = stored.Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(stored.Title(), QStringLiteral("Акт & #2"));
  EXPECT_TRUE(stored.IsApproveByLawyer());
  EXPECT_FALSE(stored.IsControlPartnerDocumentReturn());

  item.SetId(id);
  item.SetTitle(QStringLiteral("   "));
  item.SetClientSystemId(-1);
  StartTypeDocumentUpdate(Broker, &item);
  EXPECT_TRUE(Finished(BrokerStatusTypeDocumentUpdate(Broker))) << "a blank title goes as null and the name stays";
  StartTypeDocumentCheck(Broker, id);
  ASSERT_TRUE(Finished(BrokerStatusTypeDocumentCheck(Broker)));
  EXPECT_FALSE(BrokerStatusTypeDocumentCheck(Broker)->IsUsed());
  StartTypeDocumentDelete(Broker, id);
  ASSERT_TRUE(Finished(BrokerStatusTypeDocumentDelete(Broker)));

  const QString ids = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/type_documents")),
            (QStringList{QStringLiteral("GET /type_documents?locale=") + Locale() + QStringLiteral("&filter_client_system=") +
                             tenant + QStringLiteral("&page=2&count=25&filter_name=Акт & #1&filter_mandatory=true&order_by=name&sort_direction=DESC"),
                         QStringLiteral("GET /type_documents?filter_client_system=") + tenant +
                             QStringLiteral("&page=2&count=25&filter_name=Акт & #1&order_by=name&sort_direction=DESC"),
                         QStringLiteral("GET /type_documents?locale=") + Locale() + QStringLiteral("&filter_client_system=&page=1&count=50"),
                         QStringLiteral("GET /type_documents?filter_client_system=&page=1&count=50"),
                         QStringLiteral("POST /type_documents"),
                         QStringLiteral("PUT /type_documents/") + ids,
                         QStringLiteral("GET /type_documents/entity_link_check?id=") + ids,
                         QStringLiteral("DELETE /type_documents/") + ids + QStringLiteral("?id=") + ids}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/type_documents"));
  ASSERT_EQ(bodies.size(), 8);
  auto body = [](QJsonValue ATenant, QJsonValue AName) {
    QJsonObject o{{QStringLiteral("client_system_id"), ATenant}, {QStringLiteral("name"), AName}};
    for (const char* key : {"mandatory", "approval_lawyer"}) o.insert(QLatin1String(key), true);
    for (const char* key : {"visible", "creation_by_department_request", "created_lawyer_request", "creation_by_user_request",
                            "approval_by_department", "control_process_signing_original_company",
                            "control_transfer_counterparty", "control_receipt_counterparty",
                            "control_receipt_original_counterparty", "control_return_signed_original_counterparty",
                            "control_transfer_original_department", "control_receipt_original_department"})
      o.insert(QLatin1String(key), false);
    return QJsonObject{{QStringLiteral("type_document"), o}};
  };
  EXPECT_EQ(bodies[4], body(TenantId(), QStringLiteral("Акт & #2")));
  EXPECT_EQ(bodies[5], body(QJsonValue::Null, QJsonValue::Null));
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeDocumentTasks, TheCheckAnswersInUseForATypeADocumentNamesAndReadsFalseTrueAndNothingElse)
{
  ASSERT_TRUE(SignIn());
  TStatusTypeDocumentCheck* check = BrokerStatusTypeDocumentCheck(Broker);
  ASSERT_NE(check, nullptr);
  StartTypeDocumentCheck(Broker, 1);  // the seed's document of tenant 1 names type 1
  ASSERT_TRUE(Finished(check)) << check->RemoteError().toStdString();
  EXPECT_TRUE(check->IsUsed());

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
      {R"({"success":"FALSE"})", 200, TDataState::Success, TRemoteDataState::Success, true, "", 0},
      {R"({"success":false})", 200, TDataState::Success, TRemoteDataState::Success, true, "", 0},
      {R"({"success":"true"})", 200, TDataState::Success, TRemoteDataState::Success, false, "", 0},
      {R"({"success":"maybe"})", 200, TDataState::Failed, TRemoteDataState::ParseFailed, false, "", 0},
      {R"({"success":false})", 422, TDataState::Failed, TRemoteDataState::Success, false, "422", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Body) + " " + std::to_string(c.Status));
    Answer(c.Body, c.Status);
    check->SetIsUsed(!c.IsUsed);
    StartTypeDocumentCheck(Broker, 42);
    EXPECT_EQ(Outcome(check), Expected(c.State, c.Remote, c.Error));
    EXPECT_EQ(check->IsUsed(), c.IsUsed) << "a start clears the previous answer";
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}

TEST_F(TypeDocumentTasks, RefusalsAndUnusableAnswersEndEveryOperationFailedAndAskForOneNewSignIn)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Kind;
    const char* Body;  // for "answer"
    int Status;
    TRemoteDataState Remote;
    const char* Error;
  } cases[] = {
      {"answer", R"({"success":false})", 422, TRemoteDataState::Success, "422"},
      {"empty", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"malformed", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"html", nullptr, 500, TRemoteDataState::ParseFailed, ""},
      {"answer", "{}", 200, TRemoteDataState::ParseFailed, ""},
      // No answer at all: the connection failed before anything came.
      {"drop", nullptr, 0, TRemoteDataState::ConnectFailed, ""},
  };
  for (const auto& c : cases) {
    for (const TOperation& operation : Operations()) {
      SCOPED_TRACE(std::string(c.Kind) + " " + (c.Body ? c.Body : "") + " " + operation.Name);
      QJsonObject fault{{QStringLiteral("kind"), QString::fromLatin1(c.Kind)}};
      if (c.Body) fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object());
      if (c.Status) fault.insert(QStringLiteral("status"), c.Status);
      Script(fault);
      const TRemoteData* object = operation.Start();
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(Outcome(object), Expected(TDataState::Failed, c.Remote, c.Error));
      EXPECT_EQ(SettledSignInCount(1), 1);
    }
  }
  Standin.ClearFaults();
}

TEST_F(TypeDocumentTasks, WithoutAnIdNothingIsSentAndAnAddWithoutItsEntryIsUnusable)
{
  ASSERT_TRUE(SignIn());
  TTypeDocument unstored;
  StartTypeDocumentUpdate(Broker, &unstored);
  EXPECT_EQ(Outcome(BrokerStatusTypeDocumentUpdate(Broker)), Expected(TDataState::Failed, TRemoteDataState::ConnectFailed, ""));
  StartTypeDocumentCheck(Broker, -1);
  EXPECT_EQ(Outcome(BrokerStatusTypeDocumentCheck(Broker)), Expected(TDataState::Failed, TRemoteDataState::ConnectFailed, ""));
  StartTypeDocumentDelete(Broker, -7);
  EXPECT_EQ(Outcome(BrokerStatusTypeDocumentDelete(Broker)), Expected(TDataState::Failed, TRemoteDataState::ConnectFailed, ""));
  EXPECT_TRUE(Lines(QStringLiteral("/type_documents")).isEmpty());

  // An add answered true without a stored entry: the previous entry does not read as this one's.
  TStatusTypeDocumentAdd* add = BrokerStatusTypeDocumentAdd(Broker);
  TTypeDocument previous;
  previous.SetId(77);
  ASSERT_EQ(add->SetTypeDocument(&previous), 0);
  for (const char* body : {R"({"success":true})", R"({"success":true,"data":{"name":"no id"}})", R"({"success":true,"data":[1]})"}) {
    SCOPED_TRACE(body);
    Answer(body);
    TTypeDocument item;
    StartTypeDocumentAdd(Broker, &item);
    EXPECT_EQ(Outcome(add), Expected(TDataState::Failed, TRemoteDataState::ParseFailed, ""));
    EXPECT_EQ(add->TypeDocument()->Id(), -1);
  }
  Standin.ClearFaults();
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeDocumentTasks, BothRetrievesLeaveOutNegativeIdsAndMergeByIdAndABadElementFailsWithoutSignIn)
{
  ASSERT_TRUE(SignIn());
  TTypeDocuments* older = BrokerTypeDocuments(Broker);
  ASSERT_NE(older, nullptr);
  Answer(R"({"success":"TRUE","data":[{"id":-1,"name":"draft"},{"id":5,"name":"a"},{"id":"3000000000","name":"big"}]})");
  TFilterTypeDocuments filter;
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  ASSERT_TRUE(Finished(Generic.get()));
  EXPECT_EQ(Ids(Generic->Entity()), QStringLiteral("5,3000000000"));
  StartTypeDocumentsRetrieve(Broker, &filter);
  ASSERT_TRUE(Finished(older));
  EXPECT_EQ(Ids(older), QStringLiteral("5,3000000000"));

  // A second page: the older list keeps the first page and takes the new values of id 5 in place;
  // the newer retrieve's start emptied its list.
  Answer(R"({"success":true,"data":[{"id":9,"name":"c"},{"id":5,"name":"a2"}]})");
  StartTypeDocumentsRetrieve(Broker, &filter);
  ASSERT_TRUE(Finished(older));
  EXPECT_EQ(Ids(older), QStringLiteral("5,3000000000,9"));
  EXPECT_EQ(older->GetItem(0)->Title(), QStringLiteral("a2"));
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  ASSERT_TRUE(Finished(Generic.get()));
  EXPECT_EQ(Ids(Generic->Entity()), QStringLiteral("9,5"));

  Answer(R"({"success":true,"data":[{"id":11},7]})");
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  EXPECT_EQ(Outcome(Generic.get()), Expected(TDataState::Failed, TRemoteDataState::ParseFailed, ""));
  EXPECT_EQ(Generic->Entity()->Count(), 0);
  StartTypeDocumentsRetrieve(Broker, &filter);
  EXPECT_EQ(Outcome(older), Expected(TDataState::Failed, TRemoteDataState::ParseFailed, ""));
  EXPECT_EQ(Ids(older), QStringLiteral("5,3000000000,9")) << "a failed page merges nothing";
  Standin.ClearFaults();
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(TypeDocumentTasks, TwoStartsOnOneStatusLeaveOnlyTheNewerPage)
{
  ASSERT_TRUE(SignIn());
  TFilterTypeDocuments filter;
  filter.SetCount(2);
  filter.SetPage(2);
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  ASSERT_TRUE(Finished(Generic.get()));
  const QString second = Ids(Generic->Entity());
  ASSERT_EQ(Generic->Entity()->Count(), 2) << "the seed has more than four document types";

  // The first request is held back by the service while the second start supersedes it.
  Standin.ClearFaults();
  ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/type_documents")},
                                {QStringLiteral("kind"), QStringLiteral("delay")},
                                {QStringLiteral("delay_ms"), 300}}));
  filter.SetPage(1);
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  filter.SetPage(2);
  ASSERT_EQ(StartTypeDocumentsRetrieve(Broker, Generic, &filter), 0);
  ASSERT_TRUE(Finished(Generic.get()));
  // Let the worker run dry, so a late first page would have shown.
  WaitUntil([&] { return Broker->HttpThread()->TaskInQueueCount() == 0; }, 5000);
  EXPECT_EQ(Ids(Generic->Entity()), second);
  EXPECT_EQ(Generic->Entity()->CurrentPage(), 2);
  Standin.ClearFaults();
}
