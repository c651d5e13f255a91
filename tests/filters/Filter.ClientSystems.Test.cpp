// The client systems list query: which items each filter value adds, in which order and form.
#include "filters/Filter.ClientSystems.h"

#include "core/Core.Common.h"

#include <gtest/gtest.h>

namespace {

const QString ShortSchema = EncodeUrlParam(
    QStringLiteral(R"({"only":["id","name","visible","accreditation_duration","begin_date_salary_calculation"]})"));

TEST(FilterClientSystems, AClearedFilterAsksTheFirstPageOfVisibleTenantsByName)
{
  TFilterClientSystems f;
  EXPECT_EQ(f.QueryPath(), QStringLiteral("/client_systems?page=1&count=50&response_schema=") + ShortSchema +
                               QStringLiteral("&filter_visible=true&filter_template=false&order_by=name&sort_direction=ASC"));
}

TEST(FilterClientSystems, WithoutPagingEveryTenantIsAskedForInOneAnswer)
{
  TFilterClientSystems f;
  f.SetIsPages(false);
  const QString q = f.QueryPath();
  EXPECT_TRUE(q.startsWith(QStringLiteral("/client_systems?skip_pagination=true&"))) << q.toStdString();
  EXPECT_FALSE(q.contains(QStringLiteral("page="))) << q.toStdString();
  EXPECT_FALSE(q.contains(QStringLiteral("count="))) << q.toStdString();
}

struct TQueryCase
{
  const char* Name;
  std::function<void(TFilterClientSystems&)> Set;
  QString Expected;  // the query after "page=1&count=50"
};

TEST(FilterClientSystems, EachValueAddsItsItem)
{
  const QString templateSchema = EncodeUrlParam(QStringLiteral(
      R"({"only":["id","name","visible","country_id"],"include":{"country":{"only":["name","name_ru","name_en"]}}})"));
  const std::vector<TQueryCase> cases{
      {"full answer, all, templates, both sorts descending",
       [](TFilterClientSystems& f) {
         f.SetResponse(TFilterResponseClientSystems::List);
         f.SetVisible(false);
         f.SetIsTemplate(true);
         f.SetIsSortByNumber(true);
         f.SetIsSortAsc(false);
       },
       QStringLiteral("&filter_template=true&order_by=id&order_by=name&sort_direction=DESC")},
      {"template answer, trimmed number and encoded title, no sort",
       [](TFilterClientSystems& f) {
         f.SetResponse(TFilterResponseClientSystems::TemplateList);
         f.SetNumber(QStringLiteral(" 12\t"));
         f.SetTitle(QStringLiteral(" A&B=1 "));
         f.SetIsSortByTitle(false);
       },
       QStringLiteral("&response_schema=") + templateSchema +
           QStringLiteral("&filter_visible=true&filter_template=false&filter_id=12&filter_name=A%26B%3d1")},
      {"blank title and the three silent values add nothing",
       [](TFilterClientSystems& f) {
         f.SetResponse(TFilterResponseClientSystems::List);
         f.SetTitle(QStringLiteral("   "));
         f.SetUserLastName(QStringLiteral("Иванов"));
         f.SetUserFirstName(QStringLiteral("Иван"));
         f.SetCountry(QStringLiteral("Россия"));
       },
       QStringLiteral("&filter_visible=true&filter_template=false&order_by=name&sort_direction=ASC")},
  };
  for (const TQueryCase& c : cases) {
    TFilterClientSystems f;
    c.Set(f);
    EXPECT_EQ(f.QueryPath(), QStringLiteral("/client_systems?page=1&count=50") + c.Expected) << c.Name;
  }
}

TEST(FilterClientSystems, RegistrationAsksTheSignUpTemplatesWithoutSchema)
{
  TFilterClientSystems f;
  f.SetIsRegistration(true);
  f.SetResponse(TFilterResponseClientSystems::TemplateList);
  EXPECT_EQ(f.QueryPath(), QStringLiteral("/sign_up/client_system_templates?page=1&count=50&filter_visible=true"
                                          "&filter_template=false&order_by=name&sort_direction=ASC"));
  f.SetCountryId(3);
  f.SetIsTemplate(true);
  f.SetIsSortByTitle(false);
  EXPECT_EQ(f.QueryPath(), QStringLiteral("/sign_up/client_system_templates?page=1&count=50&filter_country_id=3"
                                          "&filter_visible=true&filter_template=true"));
}

TEST(FilterClientSystems, AssignCopiesEverythingFromItsOwnClassAndPagingFromOthers)
{
  TFilterClientSystems source;
  source.SetIsPages(false);
  source.SetPage(3);
  source.SetCount(20);
  source.SetResponse(TFilterResponseClientSystems::List);
  source.SetVisible(false);
  source.SetTitle(QStringLiteral("x"));
  source.SetCountryId(4);
  source.SetIsSortByNumber(true);
  TFilterClientSystems copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.QueryPath(), source.QueryPath());
  EXPECT_EQ(copy.CountryId(), 4);

  TFilterListBase other;
  other.SetPage(5);
  ASSERT_EQ(copy.Assign(&other), 0);
  EXPECT_EQ(copy.Page(), 5);
  EXPECT_TRUE(copy.Visible());
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_EQ(copy.Response(), TFilterResponseClientSystems::ComboBoxList);
  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Page(), 1);
}

}  // namespace
