// Expense types without the service: the readers' edge cases and the query items of both
// generations, in order and encoded.
#include "controllers/type_expense/Controller.TypeExpense.h"
#include "support/Test.Json.h"

#include <gtest/gtest.h>

TEST(TypeExpenseJson, TheReaderTakes64BitIdsJsonBooleansAndTrimsTheTitle)
{
  const struct
  {
    const char* Text;
    TTypeExpenseFields Expected;
  } cases[] = {
      {R"({"id":3000000000,"client_system_id":"12","name":" \tRent  ","mandatory":true,"project":true,"office":false,"visible":true})",
       {.Id = 3000000000LL, .ClientSystemId = 12, .Title = QStringLiteral("Rent"), .IsMandatory = true, .IsProject = true,
        .Visible = true}},
      // Texts and numbers are no JSON booleans: the flags keep their defaults.
      {R"({"id":"5","mandatory":"true","project":1,"office":"TRUE","visible":"on"})", {.Id = 5, .Title = QString()}},
      {R"({"id":null,"client_system_id":"x","name":null})", {}},
      // No object: the item stays cleared and the read still counts.
      {R"([{"id":1}])", {}},
      {R"("text")", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    TTypeExpense item;
    item.SetFields({.Id = 99, .ClientSystemId = 99, .Title = QStringLiteral("old"), .IsMandatory = true, .IsProject = true,
                    .IsOffice = true, .Visible = true});
    ASSERT_TRUE(ParseTypeExpense(TestJson::JsonValue(c.Text), &item));
    const TTypeExpenseFields f = item.Snapshot();
    EXPECT_EQ(f.Id, c.Expected.Id);
    EXPECT_EQ(f.ClientSystemId, c.Expected.ClientSystemId);
    EXPECT_EQ(f.Title, c.Expected.Title);
    EXPECT_EQ(f.IsMandatory, c.Expected.IsMandatory);
    EXPECT_EQ(f.IsProject, c.Expected.IsProject);
    EXPECT_EQ(f.IsOffice, c.Expected.IsOffice);
    EXPECT_EQ(f.Visible, c.Expected.Visible);
  }
  EXPECT_FALSE(ParseTypeExpense(QJsonValue(), nullptr));
}

TEST(TypeExpenseJson, TheListReaderKeepsEntriesWithoutIdsAndSkipsWhatIsNoObject)
{
  TTypeExpenses list;
  ASSERT_TRUE(ParseTypeExpenses(
      TestJson::JsonValue(R"([{"id":1,"name":"a","visible":true},{"name":"b"},"x",null,{"id":-1,"name":"c"},{"id":3000000000}])"),
      &list));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.GetItem(1)->Id(), -1);
  EXPECT_EQ(list.GetItem(1)->Title(), QStringLiteral("b"));
  EXPECT_FALSE(list.GetItem(1)->Visible()) << "an entry reads nothing of the one before it";
  EXPECT_EQ(list.GetItem(2)->Title(), QStringLiteral("c"));
  EXPECT_EQ(list.GetItem(3)->Id(), 3000000000LL);
  EXPECT_EQ(list.GetIdsText(), QStringLiteral("1,3000000000"));

  ASSERT_TRUE(ParseTypeExpenses(TestJson::JsonValue(R"({"id":1})"), &list));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(ParseTypeExpenses(QJsonValue(), nullptr));
}

TEST(TypeExpenseQuery, BothGenerationsWriteTheirItemsInOrderAndEncoded)
{
  const auto newer = [](auto AFill) {
    TFilterTypeExpenses filter;
    AFill(filter);
    QString url = QStringLiteral("?locale=ru");
    TTypeExpenseEntity::WriteQuery(url, filter);
    return url;
  };
  const auto older = [](auto AFill) {
    TTypeExpensesRetrieveArgs args;
    AFill(args);
    return args.Query();
  };
  const auto item = [](auto AFill) {
    TTypeExpense expense;
    AFill(expense);
    QString url = QStringLiteral("/type_expenses");
    TTypeExpenseDictionary::WriteItem(url, expense);
    return url;
  };
  const struct
  {
    QString Actual;
    const char* Expected;
  } cases[] = {
      {newer([](TFilterTypeExpenses&) {}), "?locale=ru&page=1&count=50&filter_visible=true"},
      {newer([](TFilterTypeExpenses& F) {
         F.SetIsPages(false);
         F.SetClientSystemId(5);
         F.SetTitle(QStringLiteral(" \tАренда & #2 \n"));
         F.SetIsProject(true);
         F.SetIsOfficeMonth(true);
         F.SetVisible(false);
         F.SetIsSortByTitle(true);
         F.SetIsSortAsc(true);
       }),
       "?locale=ru&filter_client_system=5&skip_pagination=true&filter_name=Аренда%20%26%20%232&filter_project=true"
       "&filter_office=true&order_by=name&sort_direction=ASC"},
      {newer([](TFilterTypeExpenses& F) {
         F.SetTitle(QStringLiteral("\t "));
         F.SetIsSortByTitle(true);
       }),
       "?locale=ru&page=1&count=50&filter_visible=true&order_by=name&sort_direction=DESC"},
      {older([](TTypeExpensesRetrieveArgs& A) { A.Count = 25; }), "/type_expenses?filter_client_system=&page=1&count=25"},
      {older([](TTypeExpensesRetrieveArgs& A) {
         A.ClientSystemId = 8;
         A.TitleFilter = QStringLiteral(" a&b ");
         A.VisibleFilter = true;
         A.IsSortById = true;
         A.IsSortByTitle = true;
         A.IsSortAsc = false;
       }),
       "/type_expenses?filter_client_system=8&page=1&count=50&filter_name=%20a%26b%20&filter_visible=true"
       "&order_by=id&sort_direction=DESC"},
      {item([](TTypeExpense&) {}),
       "/type_expenses?type_expense[client_system_id]=-1&type_expense[mandatory]=false&type_expense[name]="
       "&type_expense[project]=false&type_expense[office]=false&type_expense[visible]=false"},
      {item([](TTypeExpense& E) {
         E.SetFields({.ClientSystemId = 12, .Title = QStringLiteral("Rent"), .IsProject = true, .Visible = true});
       }),
       "/type_expenses?type_expense[client_system_id]=12&type_expense[mandatory]=false&type_expense[name]=Rent"
       "&type_expense[project]=true&type_expense[office]=false&type_expense[visible]=true"},
      {item([](TTypeExpense& E) {
         E.SetTitle(QStringLiteral("A & B #1"));
         E.SetIsMandatory(true);
         E.SetIsOffice(true);
       }),
       "/type_expenses?type_expense[client_system_id]=-1&type_expense[mandatory]=true&type_expense[name]=A%20%26%20B%20%231"
       "&type_expense[project]=false&type_expense[office]=true&type_expense[visible]=false"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.Actual, QString::fromUtf8(c.Expected));
}
