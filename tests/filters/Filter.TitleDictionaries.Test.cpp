// The list queries of the title dictionaries, one typed test per shape: contract types and work
// procedures (the first page of fifty, no sort, paging always sent) and departments, freelancer
// and invoice types (sorted by name, with a carried Response): their values after Clear and their
// copies.
#include "filters/Filter.Departments.h"
#include "filters/Filter.TypeContracts.h"
#include "filters/Filter.TypeFreeLancers.h"
#include "filters/Filter.TypeInvoices.h"
#include "filters/Filter.TypeTaxations.h"
#include "filters/Filter.WorkProcedures.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace FilterTitleDictionariesTest {

struct TTypeContractsQuery
{
  using Filter = TFilterTypeContracts;
  static QString Title() { return QStringLiteral("Трудовой"); }
};

struct TWorkProceduresQuery
{
  using Filter = TFilterWorkProcedures;
  static QString Title() { return QStringLiteral("Охрана"); }
};

template <class TQuery>
class FilterUnsortedTitleQuery : public ::testing::Test
{
};

struct TDepartmentsQuery
{
  using Filter = TFilterDepartments;
  static constexpr TFilterResponseDepartments Response = TFilterResponseDepartments::List;
};

struct TTypeFreeLancersQuery
{
  using Filter = TFilterTypeFreeLancers;
  static constexpr bool Response = true;
};

struct TTypeInvoicesQuery
{
  using Filter = TFilterTypeInvoices;
  static constexpr bool Response = true;
};

template <class TQuery>
class FilterSortedTitleQuery : public ::testing::Test
{
};

class TQueryNames
{
 public:
  template <class T>
  static std::string GetName(int)
  {
    if constexpr (std::is_same_v<T, TTypeContractsQuery>) return "TypeContracts";
    if constexpr (std::is_same_v<T, TWorkProceduresQuery>) return "WorkProcedures";
    if constexpr (std::is_same_v<T, TDepartmentsQuery>) return "Departments";
    if constexpr (std::is_same_v<T, TTypeFreeLancersQuery>) return "TypeFreeLancers";
    return "TypeInvoices";
  }
};

using TUnsortedQueries = ::testing::Types<TTypeContractsQuery, TWorkProceduresQuery>;
using TSortedQueries = ::testing::Types<TDepartmentsQuery, TTypeFreeLancersQuery, TTypeInvoicesQuery>;

}  // namespace FilterTitleDictionariesTest

using namespace FilterTitleDictionariesTest;

TYPED_TEST_SUITE(FilterUnsortedTitleQuery, TUnsortedQueries, TQueryNames);
TYPED_TEST_SUITE(FilterSortedTitleQuery, TSortedQueries, TQueryNames);

TYPED_TEST(FilterUnsortedTitleQuery, ClearGivesTheFirstPageOfFiftyForNoTenantAndAssignCopiesEverything)
{
  using TFilter = typename TypeParam::Filter;
  TFilter filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId(), -1);
  EXPECT_TRUE(filter.Title().isEmpty());
  EXPECT_FALSE(filter.Visible() || filter.IsSortByTitle() || filter.IsSortAsc());

  filter.Values() = {.ClientSystemId = 2, .Title = TypeParam::Title(), .Visible = true, .IsSortByTitle = true,
                     .IsSortAsc = true};
  filter.SetIsPages(false);
  filter.SetPage(3);
  filter.SetCount(25);

  TFilter copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.Count(), 25);
  EXPECT_EQ(copy.ClientSystemId(), 2);
  EXPECT_EQ(copy.Title(), TypeParam::Title());
  EXPECT_TRUE(copy.Visible() && copy.IsSortByTitle() && copy.IsSortAsc());

  // From the base part alone only paging is copied; nullptr resets.
  TFilterListBase base;
  base.SetPage(4);
  ASSERT_EQ(copy.Assign(&base), 0);
  EXPECT_EQ(copy.Page(), 4);
  EXPECT_EQ(copy.ClientSystemId(), -1);
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_FALSE(copy.Visible() || copy.IsSortByTitle() || copy.IsSortAsc());
  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Page(), 1);
}

TYPED_TEST(FilterSortedTitleQuery, ANewFilterAsksForTheFirstPageSortedByNameAndCopiesStayIndependent)
{
  using TFilter = typename TypeParam::Filter;
  TFilter source;
  EXPECT_TRUE(source.IsPages());
  EXPECT_EQ(source.Page(), 1);
  EXPECT_EQ(source.Count(), 50);
  EXPECT_EQ(source.ClientSystemId(), -1);
  EXPECT_FALSE(source.Visible());
  EXPECT_TRUE(source.IsSortByTitle());
  EXPECT_TRUE(source.IsSortAsc());
  const auto cleared = source.Response();

  source.SetIsPages(false);
  source.SetPage(3);
  source.Values() = {.ClientSystemId = 100, .Response = TypeParam::Response, .Title = QStringLiteral("R&D"),
                     .Visible = true, .IsSortByTitle = false, .IsSortAsc = false};
  TFilter copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.ClientSystemId(), 100);
  EXPECT_NE(copy.Response(), cleared);
  EXPECT_TRUE(copy.Visible());
  EXPECT_FALSE(copy.IsSortAsc());
  source.SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(copy.Title(), QStringLiteral("R&D"));

  // A filter of another class leaves a cleared filter with that filter's paging.
  TFilterTypeTaxations other;
  other.SetCount(20);
  ASSERT_EQ(copy.Assign(&other), 0);
  EXPECT_EQ(copy.Count(), 20);
  EXPECT_TRUE(copy.IsPages());
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_EQ(copy.Response(), cleared);
}
