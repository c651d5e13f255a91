// The filter of the TypeInvoices list: its cleared values and an independent copy.
#include "filters/Filter.TypeInvoices.h"
#include "filters/Filter.TypeTaxations.h"

#include <gtest/gtest.h>

TEST(FilterTypeInvoices, ANewFilterAsksForTheFirstPageSortedByNameAndCopiesStayIndependent)
{
  TFilterTypeInvoices source;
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
  source.Values() = {.ClientSystemId = 100, .Response = true, .Title = QStringLiteral("R&D"), .Visible = true,
                     .IsSortByTitle = false, .IsSortAsc = false};
  TFilterTypeInvoices copy;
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
