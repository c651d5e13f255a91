// Document types without the service: the reader's edge cases, the body as parsed JSON and the
// query items of both retrieves exactly as they go on the wire.
#include "controllers/type_document/Controller.TypeDocument.h"
#include "support/Test.Json.h"
#include "support/Test.Log.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <gtest/gtest.h>

namespace ControllerTypeDocumentJsonTest {

QJsonObject Body(const TTypeDocument& AItem)
{
  const QJsonObject root = QJsonDocument::fromJson(MakeTypeDocumentBody(AItem)).object();
  EXPECT_EQ(root.keys(), QStringList{QStringLiteral("type_document")});
  return root.value(QStringLiteral("type_document")).toObject();
}

}  // namespace ControllerTypeDocumentJsonTest

using namespace ControllerTypeDocumentJsonTest;

TEST(TypeDocumentJson, FlagsReadTrueForJsonTrueAndTheTextsTrueOnOneInAnyCase)
{
  const struct
  {
    const char* Mandatory;  // the JSON value of "mandatory"
    bool IsMandatory;
  } cases[] = {
      {"true", true},   {"false", false}, {"\"ON\"", true}, {"\"on\"", true},  {"\"1\"", true},
      {"1", true},      {"\"TrUe\"", true}, {"\"yes\"", false}, {"0", false}, {"\"\"", false},
      {"null", false},  {"\"off\"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mandatory);
    TTypeDocument item;
    const QByteArray text = QByteArray(R"({"id":4,"mandatory":)") + c.Mandatory + "}";
    ASSERT_TRUE(ParseTypeDocument(TestJson::JsonValue(text.constData()), &item));
    EXPECT_EQ(item.IsMandatory(), c.IsMandatory);
  }
}

TEST(TypeDocumentJson, ReaderFillsEveryFieldAndKeepsTheTrueDefaultOfTheOriginalsReturn)
{
  TTypeDocument item;
  item.SetTitle(QStringLiteral("stale"));
  item.SetIsApproveByLawyer(true);
  ASSERT_TRUE(ParseTypeDocument(TestJson::JsonValue(R"({"id":"3000000000","client_system_id":7,"name":"Акт & #1"})"), &item));
  const TTypeDocumentFields f = item.Snapshot();
  EXPECT_EQ(f.Id, 3000000000LL) << "ids read as 64 bits";
  EXPECT_EQ(f.ClientSystemId, 7);
  EXPECT_EQ(f.Title, QStringLiteral("Акт & #1"));
  EXPECT_FALSE(f.IsApproveByLawyer) << "the reader clears the entry first";
  EXPECT_TRUE(f.IsControlPartnerDocumentReturn) << "a missing key keeps its default";

  ASSERT_TRUE(ParseTypeDocument(TestJson::JsonValue(R"({"control_receipt_original_counterparty":false,"approval_lawyer":"ON",
    "created_lawyer_request":true,"creation_by_department_request":"1","creation_by_user_request":true,
    "approval_by_department":true,"control_process_signing_original_company":true,"control_transfer_counterparty":true,
    "control_receipt_counterparty":true,"control_return_signed_original_counterparty":true,
    "control_transfer_original_department":true,"control_receipt_original_department":true,"visible":true,
    "mandatory":true})"),
                                &item));
  const TTypeDocumentFields g = item.Snapshot();
  EXPECT_EQ(g.Id, -1);
  EXPECT_EQ(g.ClientSystemId, -1);
  EXPECT_FALSE(g.IsControlPartnerDocumentReturn);
  for (bool flag : {g.IsMandatory, g.Visible, g.IsCreateByAccountant, g.IsCreateByLawyer, g.IsCreateByUser,
                    g.IsApproveByAccountant, g.IsApproveByLawyer, g.IsControlDocumentSign, g.IsControlPartnerDocumentSend,
                    g.IsControlPartnerDocumentReceive, g.IsControlPartnerDocumentSignSend, g.IsControlAccountantSend,
                    g.IsControlAccountantReceive})
    EXPECT_TRUE(flag);
}

TEST(TypeDocumentJson, ReaderRefusesNoEntryAndValuesThatAreNoObjectWithoutTouchingTheEntry)
{
  TTypeDocument item;
  item.SetId(9);
  for (const QJsonValue& value : {QJsonValue(), QJsonValue(QJsonValue::Null), QJsonValue(5), QJsonValue(QStringLiteral("{}")),
                                  QJsonValue(QJsonArray{QJsonObject{}})})
    EXPECT_FALSE(ParseTypeDocument(value, &item));
  EXPECT_EQ(item.Id(), 9);
  EXPECT_FALSE(ParseTypeDocument(QJsonObject{}, nullptr));
}

TEST(TypeDocumentJson, ListReaderKeepsEveryObjectAndFailsOnAnElementThatIsNoObject)
{
  TTypeDocuments list;
  ASSERT_TRUE(ParseTypeDocuments(TestJson::JsonValue(R"([{"id":5},{"id":-1},{"id":"3000000000"}])"), &list));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetItem(2)->Id(), 3000000000LL);
  EXPECT_FALSE(ParseTypeDocuments(TestJson::JsonValue(R"([{"id":5},7])"), &list));
  EXPECT_EQ(list.Count(), 0);
  ASSERT_TRUE(ParseTypeDocuments(TestJson::JsonValue("[]"), &list));
  EXPECT_FALSE(ParseTypeDocuments(TestJson::JsonValue("[]"), nullptr));
}

TEST(TypeDocumentJson, BodyCarriesEveryKeyWithNullForNoTenantAndABlankTitle)
{
  TTypeDocument item;
  item.SetId(42);
  item.SetTitle(QStringLiteral("   "));
  const QJsonObject body = Body(item);
  EXPECT_EQ(body, QJsonObject({{QStringLiteral("client_system_id"), QJsonValue::Null},
                               {QStringLiteral("name"), QJsonValue::Null},
                               {QStringLiteral("mandatory"), false},
                               {QStringLiteral("visible"), false},
                               {QStringLiteral("creation_by_department_request"), false},
                               {QStringLiteral("created_lawyer_request"), false},
                               {QStringLiteral("creation_by_user_request"), false},
                               {QStringLiteral("approval_by_department"), false},
                               {QStringLiteral("approval_lawyer"), false},
                               {QStringLiteral("control_process_signing_original_company"), false},
                               {QStringLiteral("control_transfer_counterparty"), false},
                               {QStringLiteral("control_receipt_counterparty"), false},
                               {QStringLiteral("control_receipt_original_counterparty"), true},
                               {QStringLiteral("control_return_signed_original_counterparty"), false},
                               {QStringLiteral("control_transfer_original_department"), false},
                               {QStringLiteral("control_receipt_original_department"), false}}))
      << "no id: the update carries it in the URL";

  // A body read back gives the entry sent: every flag on its own key.
  TTypeDocumentFields f;
  f.ClientSystemId = 3000000000LL;
  f.Title = QStringLiteral(" Счёт \"№1\" ");
  f.IsControlAccountantReceive = true;
  f.IsCreateByLawyer = true;
  f.IsControlPartnerDocumentReturn = false;
  item.SetFields(f);
  TTypeDocument back;
  ASSERT_TRUE(ParseTypeDocument(Body(item), &back));
  f.Id = -1;
  const TTypeDocumentFields g = back.Snapshot();
  EXPECT_EQ(g.ClientSystemId, 3000000000LL);
  EXPECT_EQ(g.Title, f.Title) << "the title goes as typed";
  EXPECT_TRUE(g.IsControlAccountantReceive && g.IsCreateByLawyer);
  EXPECT_FALSE(g.IsControlPartnerDocumentReturn || g.IsControlAccountantSend || g.IsMandatory);
}

TEST(TypeDocumentJson, BothRetrievesWriteTheirQueryItemsInOrderWithValuesEncoded)
{
  TFilterTypeDocuments filter;
  filter.SetClientSystemId(5);
  filter.SetPage(2);
  filter.SetCount(25);
  filter.SetTitle(QStringLiteral(" Act 1 "));
  filter.SetMandatory(true);
  filter.SetIsSortByTitle(true);
  filter.SetIsPages(false);  // page and count go all the same
  QString url = QStringLiteral("/type_documents?locale=en");
  TTypeDocumentEntity::WriteQuery(url, filter);
  EXPECT_EQ(url, QStringLiteral("/type_documents?locale=en&filter_client_system=5&page=2&count=25&filter_name=Act%201"
                                "&filter_mandatory=true&order_by=name&sort_direction=DESC"));
  filter.SetVisible(true);
  EXPECT_EQ(TTypeDocumentsRetrieveArgs(&filter).Query(),
            QStringLiteral("/type_documents?filter_client_system=5&page=2&count=25&filter_name=Act%201&order_by=name&sort_direction=DESC"))
      << "the older query sends neither the mandatory nor the visible filter";

  const struct
  {
    qint64 Tenant;
    const char* Title;
    bool IsSortAsc;
    const char* Generic;
    const char* Older;
  } cases[] = {
      {-1, "", true, "?locale=ru&filter_client_system=&page=1&count=50&filter_visible=true&order_by=name&sort_direction=ASC",
       "?filter_client_system=&page=1&count=50&order_by=name&sort_direction=ASC"},
      {3000000000LL, "a&b=c#d", false,
       "?locale=ru&filter_client_system=3000000000&page=1&count=50&filter_name=a%26b%3dc%23d&filter_visible=true&order_by=name&sort_direction=DESC",
       "?filter_client_system=3000000000&page=1&count=50&filter_name=a%26b%3dc%23d&order_by=name&sort_direction=DESC"},
      {1, "Акт", true, "?locale=ru&filter_client_system=1&page=1&count=50&filter_name=Акт&filter_visible=true&order_by=name&sort_direction=ASC",
       "?filter_client_system=1&page=1&count=50&filter_name=Акт&order_by=name&sort_direction=ASC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    TFilterTypeDocuments f;
    f.SetClientSystemId(c.Tenant);
    f.SetTitle(QString::fromUtf8(c.Title));
    f.SetVisible(true);
    f.SetIsSortByTitle(true);
    f.SetIsSortAsc(c.IsSortAsc);
    QString generic = QStringLiteral("/type_documents?locale=ru");
    TTypeDocumentEntity::WriteQuery(generic, f);
    EXPECT_EQ(generic, QStringLiteral("/type_documents") + QString::fromUtf8(c.Generic));
    EXPECT_EQ(TTypeDocumentsRetrieveArgs(&f).Query(), QStringLiteral("/type_documents") + QString::fromUtf8(c.Older));
  }
}
