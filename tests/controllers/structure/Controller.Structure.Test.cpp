// Structures against the stand-in: the list screen's older tasks and the search dialog's retrieve
// send their exact requests and fill the status objects their callers own; bad starts are refused
// before anything is sent; answers end in their states with a new sign-in only after a refusal.
#include "controllers/structure/Controller.Structure.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"

#include <QtCore/QDateTime>
#include <functional>
#include <gtest/gtest.h>

namespace ControllerStructureTest {

class StructureTasks : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  static QJsonObject Wrapped(const QJsonObject& AItem) { return {{QStringLiteral("structure"), AItem}}; }

  // Scripts the answer of every request on APath until the faults are cleared.
  void Answer(const QString& APath, const char* ABody, int AStatus = 200)
  {
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), APath},
                                  {QStringLiteral("kind"), QStringLiteral("answer")},
                                  {QStringLiteral("status"), AStatus},
                                  {QStringLiteral("times"), 10},
                                  {QStringLiteral("body"), QJsonDocument::fromJson(ABody).object()}}));
  }
};

QString Raised(const std::function<void()>& AStart)
{
  try {
    AStart();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QString();
}

}  // namespace ControllerStructureTest

using namespace ControllerStructureTest;

TEST_F(StructureTasks, TheListScreensTasksSendTheirRequestsAndFillTheCallersStatuses)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("Отдел & #1 продаж");
  const qint64 tenant = TenantId();

  TStructure item;
  item.SetFields({.Id = -1, .ClientSystemId = tenant, .Title = title, .Visible = false});
  const auto status = std::make_shared<TStatusStructureOldV2>();
  ASSERT_EQ(StartStructureAddOldV2(Broker, status, &item), 0);
  ASSERT_TRUE(Finished(status.get())) << status->RemoteError().toStdString();
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::Success);
  const qint64 id = status->Structure()->Id();
  ASSERT_GE(id, 0);
  EXPECT_EQ(status->Structure()->Title(), title);
  EXPECT_EQ(status->Structure()->ClientSystemId(), tenant);

  TStructure changed;
  ASSERT_EQ(changed.Assign(status->Structure()), 0);
  changed.SetVisible(true);
  ASSERT_EQ(StartStructureUpdateOldV2(Broker, status, &changed), 0);
  EXPECT_EQ(status->Structure()->Id(), -1) << "a start clears the previous result";
  ASSERT_TRUE(Finished(status.get()));
  EXPECT_EQ(status->Structure()->Id(), id) << "the update's answer goes into the status";
  EXPECT_TRUE(status->Structure()->Visible());

  TFilterStructures filter;
  filter.Values() = {.ClientSystemId = tenant, .Title = QStringLiteral(" ") + title + QStringLiteral("\t")};
  const auto older = std::make_shared<TStatusStructuresOldV2>();
  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  ASSERT_TRUE(Finished(older.get()));
  ASSERT_EQ(older->Structures()->Count(), 1);
  EXPECT_EQ(older->Structures()->GetItem(0)->Id(), id);
  EXPECT_EQ(older->Structures()->TotalPages(), 1);
  EXPECT_EQ(older->Structures()->CurrentPage(), 1);

  const auto newer = std::make_shared<TStructuresStatus>();
  ASSERT_EQ(StartStructuresRetrieve(Broker, newer, &filter), 0);
  ASSERT_TRUE(Finished(newer.get()));
  ASSERT_EQ(newer->Entity()->Count(), 1);
  EXPECT_EQ(newer->Entity()->GetItem(0)->Title(), title);

  ASSERT_EQ(StartStructureDeleteOldV2(Broker, status, id), 0);
  ASSERT_TRUE(Finished(status.get()));
  ASSERT_EQ(StartStructuresRetrieve(Broker, newer, &filter), 0);
  ASSERT_TRUE(Finished(newer.get()));
  EXPECT_EQ(newer->Entity()->Count(), 0);
  EXPECT_EQ(newer->Entity()->TotalPages(), 0) << "an empty page has no paging";

  const QString ids = QString::number(id);
  const QString items = QStringLiteral("filter_client_system=") + QString::number(tenant) +
                        QStringLiteral("&page=1&count=50&filter_name=") + title + QStringLiteral("&filter_visible=true");
  const QString generic = QStringLiteral("GET /structures?locale=") + Locale() + u'&' + items;
  EXPECT_EQ(Lines(QStringLiteral("/structures")),
            (QStringList{QStringLiteral("POST /structures"), QStringLiteral("PUT /structures/") + ids,
                         QStringLiteral("GET /structures?") + items, generic, QStringLiteral("DELETE /structures/") + ids,
                         generic}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/structures"));
  ASSERT_EQ(bodies.size(), 6);
  EXPECT_EQ(bodies[0], Wrapped({{QStringLiteral("client_system_id"), tenant},
                                {QStringLiteral("name"), title},
                                {QStringLiteral("visible"), false}}));
  EXPECT_EQ(bodies[1], Wrapped({{QStringLiteral("id"), id},
                                {QStringLiteral("client_system_id"), tenant},
                                {QStringLiteral("name"), title},
                                {QStringLiteral("visible"), true}}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(StructureTasks, BadStartsAreRefusedBeforeAnythingIsSent)
{
  ASSERT_TRUE(SignIn());
  const auto status = std::make_shared<TStatusStructureOldV2>();
  const auto list = std::make_shared<TStatusStructuresOldV2>();
  TStructure unstored;
  TFilterStructures filter;
  EXPECT_EQ(Raised([&] { StartStructureAddOldV2(nullptr, status, &unstored); }), QStringLiteral("Empty broker"));
  EXPECT_EQ(Raised([&] { StartStructureUpdateOldV2(Broker, nullptr, &unstored); }), QStringLiteral("Empty status"));
  EXPECT_EQ(Raised([&] { StartStructureAddOldV2(Broker, status, nullptr); }), QStringLiteral("Empty data"));
  EXPECT_EQ(Raised([&] { StartStructuresRetrieveOldV2(Broker, list, nullptr); }), QStringLiteral("Empty filter"));
  EXPECT_EQ(Raised([&] { StartStructuresRetrieve(Broker, std::make_shared<TStructuresStatus>(), nullptr); }),
            QStringLiteral("Empty filter"));
  status->SetState(TDataState::Success);
  EXPECT_EQ(Raised([&] { StartStructureDeleteOldV2(Broker, status, -1); }), QStringLiteral("Empty id"));
  EXPECT_EQ(status->State(), TDataState::Success) << "nothing was started";

  // An update without an id would go to the collection path: refused, Failed at once.
  EXPECT_EQ(StartStructureUpdateOldV2(Broker, status, &unstored), -5);
  EXPECT_EQ(status->State(), TDataState::Failed);
  EXPECT_EQ(status->RemoteState(), TRemoteDataState::ConnectFailed);
  EXPECT_TRUE(Lines(QStringLiteral("/structures")).isEmpty());
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(StructureTasks, AnswersEndInTheirStatesWithOneNewSignInAfterARefusal)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Name;
    QJsonObject Fault;
    TDataState State;
    TRemoteDataState Remote;
    const char* Error;
    int SignIns;
  } cases[] = {
      {"refused 422", {{"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}}, TDataState::Failed,
       TRemoteDataState::Success, "422", 1},
      {"empty object", {{"kind", "answer"}, {"body", QJsonObject{}}}, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
      {"not json", {{"kind", "html"}}, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
      {"empty answer", {{"kind", "empty"}}, TDataState::Failed, TRemoteDataState::ParseFailed, "", 1},
      {"no answer", {{"kind", "drop"}}, TDataState::Failed, TRemoteDataState::ConnectFailed, "", 1},
      // Accepted without the entry an add needs: no stale or empty entry reads as the new one.
      {"no data", {{"kind", "answer"}, {"body", QJsonObject{{"success", true}}}}, TDataState::Failed,
       TRemoteDataState::ParseFailed, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SettleSignIn();
    Standin.ClearFaults();
    QJsonObject fault = c.Fault;
    fault.insert(QStringLiteral("path"), QStringLiteral("/structures"));
    fault.insert(QStringLiteral("times"), 10);
    ASSERT_TRUE(Standin.AddFault(fault));
    Standin.ClearRequestLog();
    const auto status = std::make_shared<TStatusStructureOldV2>();
    TStructure item;
    item.SetTitle(QStringLiteral("x"));
    ASSERT_EQ(StartStructureAddOldV2(Broker, status, &item), 0);
    WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
    EXPECT_EQ(status->State(), c.State);
    EXPECT_EQ(status->RemoteState(), c.Remote);
    EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
    EXPECT_EQ(status->Structure()->Id(), -1);
    EXPECT_EQ(SettledSignInCount(c.SignIns), c.SignIns);
  }
  Standin.ClearFaults();
}

TEST_F(StructureTasks, TheOlderRetrieveMergesByIdAndTheNewerReplacesKeepingItemsWithoutAnId)
{
  ASSERT_TRUE(SignIn());
  const auto older = std::make_shared<TStatusStructuresOldV2>();
  const auto newer = std::make_shared<TStructuresStatus>();
  TFilterStructures filter;

  Answer(QStringLiteral("/structures"), R"({"success":true,"data":[{"id":4,"name":"a"},{"id":-1,"name":"b"},{"name":"c"}]})");
  ASSERT_EQ(StartStructuresRetrieve(Broker, newer, &filter), 0);
  ASSERT_TRUE(Finished(newer.get()));
  ASSERT_EQ(newer->Entity()->Count(), 3) << "the newer retrieve keeps items without an id";
  EXPECT_EQ(newer->Entity()->GetItem(1)->Id(), -1);
  EXPECT_EQ(newer->Entity()->GetItem(1)->Title(), QStringLiteral("b"));
  EXPECT_EQ(newer->Entity()->GetItem(2)->Title(), QStringLiteral("c"));

  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  ASSERT_TRUE(Finished(older.get()));
  ASSERT_EQ(older->Structures()->Count(), 1) << "the older one skips them";
  EXPECT_EQ(older->Structures()->GetItem(0)->Id(), 4);

  // Within one answer an id met twice is merged: the later element's values win in place. (A
  // start clears the caller's status, so nothing of an earlier run stays.)
  Answer(QStringLiteral("/structures"), R"({"success":true,"data":[{"id":9,"name":"n"},{"id":4,"name":"A"},{"id":9,"name":"m"}]})");
  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  ASSERT_TRUE(Finished(older.get()));
  ASSERT_EQ(older->Structures()->Count(), 2);
  EXPECT_EQ(older->Structures()->GetItem(0)->Id(), 9);
  EXPECT_EQ(older->Structures()->GetItem(0)->Title(), QStringLiteral("m")) << "a later element with the same id wins";
  EXPECT_EQ(older->Structures()->GetItem(1)->Title(), QStringLiteral("A"));

  // An element that is no object fails the older retrieve and is an empty item in the newer one.
  Answer(QStringLiteral("/structures"), R"({"success":true,"data":[{"id":1},"junk"]})");
  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  EXPECT_FALSE(Finished(older.get()));
  EXPECT_EQ(older->RemoteState(), TRemoteDataState::ParseFailed);
  EXPECT_EQ(older->Structures()->Count(), 0);
  ASSERT_EQ(StartStructuresRetrieve(Broker, newer, &filter), 0);
  ASSERT_TRUE(Finished(newer.get()));
  ASSERT_EQ(newer->Entity()->Count(), 2);
  EXPECT_EQ(newer->Entity()->GetItem(1)->Id(), -1);
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
  Standin.ClearFaults();
}

TEST_F(StructureTasks, ANewerStartSupersedesAnOlderRetrieveOfTheSameStatus)
{
  ASSERT_TRUE(SignIn());
  const QString title = QStringLiteral("supersede %1").arg(QDateTime::currentMSecsSinceEpoch());
  for (int i = 0; i < 2; ++i) {
    TStructure item;
    item.SetFields({.Id = -1, .ClientSystemId = TenantId(), .Title = title + QString::number(i), .Visible = true});
    const auto added = std::make_shared<TStatusStructureOldV2>();
    ASSERT_EQ(StartStructureAddOldV2(Broker, added, &item), 0);
    ASSERT_TRUE(Finished(added.get()));
  }
  // The first page is answered slowly, so the second start is made while it is on its way; only
  // the second page may reach the caller's list.
  Standin.ClearRequestLog();
  Standin.ClearFaults();
  ASSERT_TRUE(Standin.AddFault({{QStringLiteral("path"), QStringLiteral("/structures")},
                                {QStringLiteral("kind"), QStringLiteral("delay")},
                                {QStringLiteral("delay_ms"), 400},
                                {QStringLiteral("times"), 1}}));
  const auto older = std::make_shared<TStatusStructuresOldV2>();
  TFilterStructures filter;
  filter.SetCount(1);
  filter.Values() = {.ClientSystemId = TenantId(), .Title = title, .IsSortByTitle = true, .IsSortAsc = true};
  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  ASSERT_TRUE(WaitUntil([&] { return Lines(QStringLiteral("/structures")).size() == 1; }, 5000));
  filter.SetPage(2);
  ASSERT_EQ(StartStructuresRetrieveOldV2(Broker, older, &filter), 0);
  ASSERT_TRUE(Finished(older.get()));
  ASSERT_EQ(older->Structures()->Count(), 1) << "the first page never mixes into the second";
  EXPECT_EQ(older->Structures()->GetItem(0)->Title(), title + u'1');
  EXPECT_EQ(older->Structures()->CurrentPage(), 2);
  EXPECT_EQ(Lines(QStringLiteral("/structures")).size(), 2);
  Standin.ClearFaults();
}

TEST(StructureTasksDropped, QueuedTasksThatNeverRunLeaveTheCallersStatusFailed)
{
  // A broker that is never started: its worker exists but runs nothing.
  TBroker* broker = new TBroker();
  broker->SetBaseUrl(QStringLiteral("http://127.0.0.1:1"));
  const auto status = std::make_shared<TStatusStructureOldV2>();
  const auto list = std::make_shared<TStatusStructuresOldV2>();
  TStructure item;
  item.SetId(3);
  TFilterStructures filter;
  ASSERT_EQ(StartStructureUpdateOldV2(broker, status, &item), 0);
  ASSERT_EQ(StartStructuresRetrieveOldV2(broker, list, &filter), 0);
  EXPECT_EQ(status->State(), TDataState::Waiting);
  EXPECT_EQ(list->State(), TDataState::Waiting);
  broker->ChildTerminate();
  for (const TRemoteData* s : {static_cast<const TRemoteData*>(status.get()), static_cast<const TRemoteData*>(list.get())}) {
    EXPECT_EQ(s->State(), TDataState::Failed);
    EXPECT_EQ(s->RemoteState(), TRemoteDataState::ConnectFailed);
  }
  broker->Terminate();
}
