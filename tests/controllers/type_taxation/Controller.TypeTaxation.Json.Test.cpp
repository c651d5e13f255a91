// Taxation types without the service: the masked JSON body, the readers' edge cases and the query
// items of both retrieves, exactly as they go on the wire.
#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "core/Core.Common.h"
#include "support/Test.Log.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace ControllerTypeTaxationJsonTest {

// The program's default number locale, put back at the end.
class TNumberLocaleGuard
{
 public:
  explicit TNumberLocaleGuard(const QLocale& AValue) : FSaved(QLocale()) { QLocale::setDefault(AValue); }
  ~TNumberLocaleGuard() { QLocale::setDefault(FSaved); }
  TNumberLocaleGuard(const TNumberLocaleGuard&) = delete;
  TNumberLocaleGuard& operator=(const TNumberLocaleGuard&) = delete;

 private:
  QLocale FSaved;
};

QJsonObject Body(const TTypeTaxation& AItem, const QString& AFields)
{
  const QJsonObject root = QJsonDocument::fromJson(MakeTypeTaxationBody(&AItem, AFields)).object();
  EXPECT_EQ(root.keys(), QStringList{QStringLiteral("type_taxation")});
  return root.value(QStringLiteral("type_taxation")).toObject();
}

}  // namespace ControllerTypeTaxationJsonTest

using namespace ControllerTypeTaxationJsonTest;

TEST(TypeTaxationJson, TheMaskChoosesTheKeysOfTheBody)
{
  TTypeTaxation item;
  item.SetFields({.Id = 5, .ClientSystemId = -1, .Title = QStringLiteral("ОСН"), .VAT = 20, .Visible = true});
  TTypeTaxation untitled;
  untitled.SetFields({.Id = 5, .ClientSystemId = 3, .Title = QString(), .VAT = 0, .Visible = false});
  const struct
  {
    const TTypeTaxation* Item;
    const char* Mask;
    const char* Expected;
  } cases[] = {
      {&item, "", R"({"name":"ОСН","vat":20,"visible":true})"},
      {&item, "#vat#", R"({"vat":20})"},
      {&item, "#title##visible#", R"({"name":"ОСН","visible":true})"},
      {&item, "#VAT##Title#", R"({})"},
      {&untitled, "", R"({"client_system_id":3,"name":null,"vat":0,"visible":false})"},
      {&untitled, "#client_system_id#", R"({"client_system_id":3})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mask);
    EXPECT_EQ(Body(*c.Item, QString::fromLatin1(c.Mask)), TestJson::JsonObject(c.Expected));
  }
  EXPECT_TRUE(TypeTaxationToJson(nullptr, QString()).isEmpty());
}

TEST(TypeTaxationJson, NumbersGoOutWithAPointInACommaLocaleAndNaNIsRefused)
{
  TNumberLocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
  ASSERT_EQ(QLocale().toString(12.5), QStringLiteral("12,5")) << "the guard must really switch the separator";
  TTypeTaxation item;
  item.SetVAT(12.5);
  EXPECT_TRUE(MakeTypeTaxationBody(&item, QStringLiteral("#vat#")).contains("12.5"));
  QString url = QStringLiteral("/x");
  TBrokerHttpTask<>::AddNumberItem(url, QStringLiteral("vat"), 1.0 / 3.0);
  EXPECT_EQ(url, QStringLiteral("/x?vat=0.333333333333333"));

  TTypeTaxationsRetrieveArgs args;
  args.VATFilter = QStringLiteral("12,5");
  EXPECT_TRUE(args.Query().endsWith(QStringLiteral("&filter_vat=12.5"))) << args.Query().toStdString();

  for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    item.SetVAT(bad);
    TestLog::TLogCapture log;
    EXPECT_ANY_THROW(MakeTypeTaxationBody(&item, QString())) << "a body that cannot be written is never sent";
    EXPECT_EQ(log.Lines().filter(QStringLiteral("[MakeTypeTaxationBody] exception: EConvertError")).size(), 1);
    EXPECT_NO_THROW(MakeTypeTaxationBody(&item, QStringLiteral("#title#"))) << "a rate the mask leaves out is not read";
  }
}

TEST(TypeTaxationJson, TheReaderKeepsCalendarDatesAndReadsWideIds)
{
  TTypeTaxation item;
  ASSERT_TRUE(ParseTypeTaxation(TestJson::JsonObject(R"({"id":"3000000000","created_at":"2024-03-05","updated_at":"2024-03-05T10:00:00Z",
                                        "client_system_id":4000000000,"name":"УСН","vat":"6,5","visible":"true"})"),
                                &item));
  EXPECT_EQ(item.Id(), 3000000000LL);
  EXPECT_EQ(item.ClientSystemId(), 4000000000LL);
  EXPECT_EQ(item.Created().Value(), TDateTime::EncodeDate(2024, 3, 5).Value()) << "a date alone never moves";
  EXPECT_EQ(item.Updated().Value(), UtcToLocalDateTime(RetrieveDateTime(QStringLiteral("2024-03-05T10:00:00Z"))).Value());
  EXPECT_NE(item.Updated().Value(), RetrieveDateTime(QStringLiteral("2024-03-05T10:00:00Z")).Value())
      << "the tests run in a zone other than UTC";
  EXPECT_EQ(item.VAT(), 6.5);
  EXPECT_FALSE(item.Visible()) << "only a JSON boolean is read";

  ASSERT_TRUE(ParseTypeTaxation(TestJson::JsonObject(R"({"name":null})"), &item));
  EXPECT_EQ(item.Id(), -1) << "the previous values are cleared";
  EXPECT_TRUE(item.Title().isEmpty());
  EXPECT_FALSE(ParseTypeTaxation(QJsonValue(), nullptr));
}

TEST(TypeTaxationJson, TheListReaderKeepsNegativeIdsAndSkipsWhatIsNoObject)
{
  TTypeTaxations list;
  const QJsonArray data = QJsonDocument::fromJson(R"([{"id":2},null,{"id":-1},7])").array();
  ASSERT_TRUE(ParseTypeTaxations(data, &list));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  ASSERT_TRUE(ParseTypeTaxations(TestJson::JsonObject(R"({"id":2})"), &list));
  EXPECT_EQ(list.Count(), 0) << "no array: an empty list";
  EXPECT_FALSE(ParseTypeTaxations(data, nullptr));
}

TEST(TypeTaxationQuery, BothRetrievesWriteTheirItemsInOrderAndEncoded)
{
  const auto newer = [](auto AFill) {
    TFilterTypeTaxations filter;
    AFill(filter);
    QString url = QStringLiteral("?locale=ru");
    TTypeTaxationEntity::WriteQuery(url, filter);
    return url;
  };
  const auto older = [](auto AFill) {
    TTypeTaxationsRetrieveArgs args;
    AFill(args);
    return args.Query();
  };
  const struct
  {
    QString Actual;
    const char* Expected;
  } cases[] = {
      {newer([](TFilterTypeTaxations&) {}), "?locale=ru&page=1&count=50&order_by=name&sort_direction=ASC"},
      {newer([](TFilterTypeTaxations& F) {
         F.SetIsPages(false);
         F.SetClientSystemId(7);
         F.SetTitle(QStringLiteral("  a&b #c Ж  "));
         F.SetVAT(QStringLiteral(" 1 0 "));
         F.SetVisible(true);
         F.SetIsSortByTitle(false);
         F.SetIsSortByVAT(true);
         F.SetIsSortAsc(false);
       }),
       "?locale=ru&filter_client_system=7&skip_pagination=true&filter_name=a%26b%20%23c%20Ж&filter_vat=1%200"
       "&filter_visible=true&order_by=vat&sort_direction=DESC"},
      {newer([](TFilterTypeTaxations& F) {
         F.SetTitle(QStringLiteral("   "));
         F.SetIsSortByTitle(false);
       }),
       "?locale=ru&page=1&count=50"},
      {older([](TTypeTaxationsRetrieveArgs&) {}), "/type_taxations?filter_client_system=&page=1&count=50"},
      {older([](TTypeTaxationsRetrieveArgs& A) {
         A.ClientSystemId = 3;
         A.Page = 2;
         A.Count = 10;
         A.TitleFilter = QStringLiteral(" x&y ");
         A.VATFilter = QStringLiteral("0,5");
         A.VisibleFilter = true;
         A.IsSortByTitle = true;
         A.IsSortByVAT = true;
         A.IsSortAsc = false;
       }),
       "/type_taxations?filter_client_system=3&page=2&count=10&filter_name=%20x%26y%20&filter_vat=0.5"
       "&filter_visible=true&order_by=name&sort_direction=DESC"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected));
}
