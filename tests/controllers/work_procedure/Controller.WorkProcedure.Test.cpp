// Work procedures and the service: the JSON body (the document as Base64 of UTF-8 in
// "description"), the reader, and the four operations of the older generation against the
// stand-in (requests from its log, merges). Their outcomes are in the dictionaries' table,
// Controller.Dictionary.Outcomes.Test.cpp.
#include "controllers/work_procedure/Controller.WorkProcedure.h"
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"
#include "support/Test.Log.h"

#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

using DictionaryTest::TDictionaryFixture;

namespace ControllerWorkProcedureTest {

using WorkProcedureService = TDictionaryFixture;

const QString Greeting = QStringLiteral("Привет");
const QString GreetingBase64 = QStringLiteral("0J/RgNC40LLQtdGC");

QJsonObject Answer(const char* APath, const char* AMethod, const QJsonValue& ABody, int AStatus = 200)
{
  return {{"path", APath}, {"method", AMethod}, {"kind", "answer"}, {"status", AStatus}, {"body", ABody}};
}

}  // namespace ControllerWorkProcedureTest

using namespace ControllerWorkProcedureTest;

TEST(WorkProcedureRequests, TheBodyCarriesTheDocumentInBase64AndTheIdOnlyOfAStoredEntry)
{
  struct TCase
  {
    TWorkProcedureFields Fields;
    QJsonObject Expected;
  };
  const TCase cases[] = {
      {{.Id = -1, .ClientSystemId = 3}, {{"client_system_id", 3}, {"name", ""}, {"description", ""}, {"visible", false}}},
      {{.Id = 42, .ClientSystemId = -1, .Title = QStringLiteral("Охрана труда"), .Document = Greeting, .Visible = true},
       {{"id", 42}, {"client_system_id", QJsonValue::Null}, {"name", "Охрана труда"}, {"description", GreetingBase64},
        {"visible", true}}},
  };
  for (const TCase& c : cases) {
    TWorkProcedure item;
    item.SetFields(c.Fields);
    EXPECT_EQ(QJsonDocument::fromJson(MakeWorkProcedureBody(item)).object(),
              QJsonObject({{"work_procedure", c.Expected}}));
  }
}

TEST(WorkProcedureReader, DecodesTheDocumentAndReadsVisibleAsATrueText)
{
  struct TCase
  {
    const char* Json;
    TWorkProcedureFields Expected;
  };
  const TCase cases[] = {
      {R"({"id": 3000000000, "client_system_id": 1, "name": "Охрана труда", "description": "0J/RgNC40LLQtdGC",
           "visible": true})",
       {.Id = 3000000000LL, .ClientSystemId = 1, .Title = QStringLiteral("Охрана труда"), .Document = Greeting,
        .Visible = true}},
      {R"({"id": "7", "description": null, "visible": "True"})", {.Id = 7, .Visible = true}},
      {R"({"visible": 1})", {.Visible = true}},
      {R"({"visible": "yes please"})", {}},
      {R"({"visible": false, "description": ""})", {}},
      {R"({})", {}},
  };
  for (const TCase& c : cases) {
    TWorkProcedure item;
    item.SetFields({.Id = 5, .Title = QStringLiteral("old"), .Document = QStringLiteral("old"), .Visible = true});
    ASSERT_TRUE(ParseWorkProcedure(TestJson::JsonValue(c.Json), &item)) << c.Json;
    const TWorkProcedureFields& got = item.Snapshot();
    EXPECT_EQ(got.Id, c.Expected.Id) << c.Json;
    EXPECT_EQ(got.ClientSystemId, c.Expected.ClientSystemId) << c.Json;
    EXPECT_EQ(got.Title, c.Expected.Title) << c.Json;
    EXPECT_EQ(got.Document, c.Expected.Document) << c.Json;
    EXPECT_EQ(got.Visible, c.Expected.Visible) << c.Json;
  }
  for (const char* json : {"", "null", "[]", "\"x\""}) {
    TWorkProcedure item;
    item.SetTitle(QStringLiteral("kept"));
    EXPECT_FALSE(ParseWorkProcedure(TestJson::JsonValue(json), &item)) << json;
    EXPECT_EQ(item.Title(), QStringLiteral("kept")) << json;
  }
  EXPECT_FALSE(ParseWorkProcedure(TestJson::JsonValue("{}"), nullptr));
}

TEST(WorkProcedureReader, ADocumentThatIsNoBase64ReadsEmptyAndItsTextStaysOutOfTheLog)
{
  TestLog::TLogCapture log;
  const QString secret = QStringLiteral("{\\rtf1 Зарплата директора: 1000000}");
  TWorkProcedure item;
  ASSERT_TRUE(ParseWorkProcedure(QJsonObject{{"id", 1}, {"description", secret}}, &item));
  EXPECT_TRUE(item.Document().isEmpty());
  const QStringList lines = log.Lines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[Base64ToString] source: "))) << lines.first().toStdString();
  EXPECT_FALSE(lines.first().contains(QStringLiteral("Зарплата"))) << lines.first().toStdString();
  EXPECT_FALSE(lines.first().contains(QStringLiteral("rtf1"))) << lines.first().toStdString();
}

TEST(WorkProcedureStatus, TheUpdateStatusKeepsAnEntryLikeTheAddStatusAndTheCheckStatusIsOfTheCheckKind)
{
  TWorkProcedure item;
  item.SetFields({.Id = 9, .Title = QStringLiteral("Охрана труда"), .Document = Greeting});
  TStatusWorkProcedureUpdate source;
  ASSERT_EQ(source.SetWorkProcedure(&item), 0);
  source.SetState(TDataState::Success);
  TStatusWorkProcedureUpdate target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.State(), TDataState::Success);
  EXPECT_EQ(target.WorkProcedure()->Document(), Greeting);
  target.Clear();
  EXPECT_EQ(target.WorkProcedure()->Id(), -1);

  const std::unique_ptr<TRemoteData> check = CreateBrokerLegacyMember(TBrokerLegacyMember::StatusWorkProcedureCheck);
  ASSERT_TRUE(dynamic_cast<TStatusWorkProcedureCheck*>(check.get()));
  EXPECT_FALSE(static_cast<TStatusWorkProcedureCheck*>(check.get())->IsUsed());
}

TEST_F(WorkProcedureService, TheListQueryReachesTheServiceWithItsItemsInOrder)
{
  ASSERT_TRUE(SignIn());
  struct TCase
  {
    TFilterWorkProceduresFields Values;
    int Page;
    int Count;
    QString Expected;  // as the stand-in read it: the items decoded, in order
  };
  const TCase cases[] = {
      {{}, 1, 50, QStringLiteral("GET /work_procedures?client_system_id=&page=1&count=50")},
      {{.ClientSystemId = 7, .Visible = true, .IsSortByTitle = true}, 2, 25,
       QStringLiteral("GET /work_procedures?client_system_id=7&page=2&count=25&filter_visible=true"
                      "&order_by=name&sort_direction=DESC")},
      {{.ClientSystemId = 1, .Title = QStringLiteral(" \tR&D #1 Охрана\x1f "), .IsSortByTitle = true, .IsSortAsc = true},
       1, 10,
       QStringLiteral("GET /work_procedures?client_system_id=1&page=1&count=10&filter_name=R&D #1 Охрана"
                      "&order_by=name&sort_direction=ASC")},
      {{.Title = QStringLiteral("  \t "), .IsSortAsc = true}, 3, 5,
       QStringLiteral("GET /work_procedures?client_system_id=&page=3&count=5")},
  };
  TWorkProcedures* list = BrokerWorkProcedures(Broker);
  ASSERT_TRUE(list);
  for (const TCase& c : cases) {
    Standin.ClearRequestLog();
    TFilterWorkProcedures filter;
    filter.Values() = c.Values;
    filter.SetPage(c.Page);
    filter.SetCount(c.Count);
    filter.SetIsPages(false);  // not read: paging always goes
    StartWorkProceduresRetrieve(Broker, &filter);
    WaitUntil([&] { return list->State() != TDataState::Waiting; }, 15000);
    SettleSignIn();
    EXPECT_EQ(Lines(QStringLiteral("/work_procedures")), QStringList({c.Expected})) << c.Expected.toStdString();
  }
}

TEST_F(WorkProcedureService, AddAndUpdateKeepTheStoredEntryAndDeleteSendsItsRequest)
{
  ASSERT_TRUE(SignIn());
  const qint64 tenant = TenantId();
  const QString document = QStringLiteral("{\\rtf1\\ansi Охрана труда: ") + Greeting + QStringLiteral("}");
  TWorkProcedure item;
  item.SetFields({.ClientSystemId = tenant, .Title = QStringLiteral("Охрана & труд"), .Document = document,
                  .Visible = true});
  StartWorkProcedureAdd(Broker, &item);
  TStatusWorkProcedureAdd* added = BrokerStatusWorkProcedureAdd(Broker);
  ASSERT_TRUE(added);
  ASSERT_TRUE(Finished(added));
  const qint64 id = added->WorkProcedure()->Id();
  ASSERT_GT(id, 0);
  EXPECT_EQ(added->WorkProcedure()->Document(), document);
  EXPECT_EQ(added->WorkProcedure()->Title(), QStringLiteral("Охрана & труд"));

  item.SetId(id);
  item.SetDocument(Greeting);
  item.SetVisible(false);
  StartWorkProcedureUpdate(Broker, &item);
  TStatusWorkProcedureUpdate* updated = BrokerStatusWorkProcedureUpdate(Broker);
  ASSERT_TRUE(updated);
  ASSERT_TRUE(Finished(updated));
  EXPECT_EQ(updated->WorkProcedure()->Id(), id);
  EXPECT_EQ(updated->WorkProcedure()->Document(), Greeting);
  EXPECT_FALSE(updated->WorkProcedure()->Visible());

  StartWorkProcedureDelete(Broker, id);
  ASSERT_TRUE(Finished(Broker->LegacyMember(TBrokerLegacyMember::StatusWorkProcedureDelete)));

  const QString idText = QString::number(id);
  EXPECT_EQ(Lines(QStringLiteral("/work_procedures")),
            QStringList({QStringLiteral("POST /work_procedures"), QStringLiteral("PUT /work_procedures/") + idText,
                         QStringLiteral("DELETE /work_procedures/") + idText + QStringLiteral("?id=") + idText}));
  const QList<QJsonObject> bodies = Bodies(QStringLiteral("/work_procedures"));
  ASSERT_EQ(bodies.size(), 3);
  QJsonObject sent{{"client_system_id", tenant},
                   {"name", "Охрана & труд"},
                   {"description", QString::fromLatin1(document.toUtf8().toBase64())},
                   {"visible", true}};
  EXPECT_EQ(bodies[0], QJsonObject({{"work_procedure", sent}}));
  sent.insert(QStringLiteral("id"), id);
  sent.insert(QStringLiteral("description"), GreetingBase64);
  sent.insert(QStringLiteral("visible"), false);
  EXPECT_EQ(bodies[1], QJsonObject({{"work_procedure", sent}}));
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(WorkProcedureService, TwoRetrievesOfOnePageLeaveEachEntryOnceRefreshedAndSkipEntriesWithoutId)
{
  ASSERT_TRUE(SignIn());
  TWorkProcedures* list = BrokerWorkProcedures(Broker);
  ASSERT_TRUE(list);
  TFilterWorkProcedures filter;
  const QJsonValue pages[] = {
      TestJson::JsonValue(R"({"success": true, "data": [{"id": 11, "name": "a", "description": "0J/RgNC40LLQtdGC"},
                              {"name": "no id"}, {"id": 12, "name": "b"}]})"),
      TestJson::JsonValue(R"({"success": true, "data": [{"id": 11, "name": "a2", "visible": "1"},
                              {"name": "no id"}, {"id": 12, "name": "b2"}]})"),
  };
  for (const QJsonValue& page : pages) {
    ASSERT_TRUE(Standin.AddFault(Answer("/work_procedures", "GET", page)));
    StartWorkProceduresRetrieve(Broker, &filter);
    ASSERT_TRUE(Finished(list));
  }
  ASSERT_EQ(list->Count(), 2);
  EXPECT_EQ(list->IdsText(), QStringLiteral("11,12"));
  EXPECT_EQ(list->GetItem(0)->Title(), QStringLiteral("a2"));
  EXPECT_TRUE(list->GetItem(0)->Visible());
  EXPECT_TRUE(list->GetItem(0)->Document().isEmpty());  // refreshed whole, not field by field
  EXPECT_EQ(list->GetItem(1)->Title(), QStringLiteral("b2"));
  EXPECT_EQ(SignInCount(), 0);
}
