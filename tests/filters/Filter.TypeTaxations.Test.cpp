// The filters of taxation types and products: their cleared values and independent copies.
#include "filters/Filter.Products.h"
#include "filters/Filter.TypeTaxations.h"

#include <gtest/gtest.h>

TEST(DictionaryFilters, NewFiltersAskForTheFirstPageWithTheirOwnDefaults)
{
  const TFilterTypeTaxations taxations;
  EXPECT_TRUE(taxations.IsPages());
  EXPECT_EQ(taxations.Page(), 1);
  EXPECT_EQ(taxations.Count(), 50);
  EXPECT_EQ(taxations.ClientSystemId(), -1);
  EXPECT_TRUE(taxations.Title().isEmpty());
  EXPECT_TRUE(taxations.VAT().isEmpty());
  EXPECT_FALSE(taxations.Visible()) << "visible and hidden types alike";
  EXPECT_TRUE(taxations.IsSortByTitle());
  EXPECT_FALSE(taxations.IsSortByVAT());
  EXPECT_TRUE(taxations.IsSortAsc());
  EXPECT_EQ(taxations.Response(), TFilterResponseTypeTaxations::ComboBoxList);

  const TFilterProducts products;
  EXPECT_TRUE(products.Visible());
  EXPECT_TRUE(products.IsSortByTitle());
  EXPECT_FALSE(products.IsSortAsc());
  EXPECT_EQ(products.Count(), 50);
}

TEST(DictionaryFilters, CopiesTakeEveryFieldAndStayIndependent)
{
  TFilterTypeTaxations source;
  source.SetIsPages(false);
  source.SetPage(3);
  source.SetCount(20);
  source.Values() = {.ClientSystemId = 9, .Response = TFilterResponseTypeTaxations::List, .Title = QStringLiteral("НДС"),
                     .VAT = QStringLiteral("20"), .Visible = true, .IsSortByTitle = false, .IsSortByVAT = true,
                     .IsSortAsc = false};
  TFilterTypeTaxations copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.Count(), 20);
  EXPECT_EQ(copy.ClientSystemId(), 9);
  EXPECT_EQ(copy.Response(), TFilterResponseTypeTaxations::List);
  EXPECT_EQ(copy.VAT(), QStringLiteral("20"));
  EXPECT_TRUE(copy.IsSortByVAT());
  EXPECT_FALSE(copy.IsSortAsc());
  source.SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(copy.Title(), QStringLiteral("НДС"));
  copy.Clear();
  EXPECT_TRUE(copy.IsSortByTitle());
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_EQ(copy.Page(), 1);

  TFilterProducts products;
  products.SetClientSystemId(4);
  products.SetTitle(QStringLiteral("bolt"));
  products.SetVisible(false);
  products.SetIsSortAsc(true);
  products.SetResponse(TFilterResponseProducts::List);
  TFilterProducts productsCopy;
  ASSERT_EQ(productsCopy.Assign(&products), 0);
  EXPECT_EQ(productsCopy.ClientSystemId(), 4);
  EXPECT_EQ(productsCopy.Title(), QStringLiteral("bolt"));
  EXPECT_FALSE(productsCopy.Visible());
  EXPECT_TRUE(productsCopy.IsSortAsc());
  EXPECT_EQ(productsCopy.Response(), TFilterResponseProducts::List);
  ASSERT_EQ(productsCopy.Assign(nullptr), 0);
  EXPECT_TRUE(productsCopy.Visible());
}
