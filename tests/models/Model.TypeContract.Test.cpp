// Contract types: the plain item and its list on the paged-list base.
#include "models/Model.TypeContract.h"

#include <gtest/gtest.h>

TEST(TypeContracts, AnItemCopiesWholeAndAListCopiesItsItemsAndItsPaging)
{
  TTypeContract item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_TRUE(item.Title().isEmpty());
  EXPECT_FALSE(item.IsDefault() || item.Visible());
  item.SetFields({.Id = 7, .ClientSystemId = 1, .Title = QStringLiteral("Трудовой"), .IsDefault = true, .Visible = true});

  TTypeContracts source;
  ASSERT_EQ(source.Add(&item), 0);
  ASSERT_EQ(source.Add(nullptr), 0);  // an empty source appends the defaults
  source.SetCurrentPage(1);
  source.SetItemsPerPage(50);
  source.SetTotalItems(51);
  source.SetTotalPages(2);

  TTypeContracts target;
  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 2);
  item.SetTitle(QStringLiteral("changed"));  // the list holds its own copies
  const TTypeContract* copy = target.GetItem(0);
  EXPECT_EQ(copy->Title(), QStringLiteral("Трудовой"));
  EXPECT_TRUE(copy->IsDefault() && copy->Visible());
  EXPECT_EQ(target.GetItem(1)->Id(), -1);
  EXPECT_EQ(target.TotalItems(), 51);
  EXPECT_EQ(target.TotalPages(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 50);

  // From a paged list of another class: no items, the source's paging.
  TBaseList other;
  other.SetTotalPages(4);
  ASSERT_EQ(target.Assign(&other), 0);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.TotalPages(), 4);
  for (const int index : {-1, 0})
    EXPECT_THROW(target.GetItem(index), ETypeContractsError) << index;

  TTypeContract cleared;
  ASSERT_EQ(cleared.Assign(source.GetItem(0)), 0);
  ASSERT_EQ(cleared.Assign(nullptr), 0);
  EXPECT_EQ(cleared.Id(), -1);
  EXPECT_TRUE(cleared.Title().isEmpty());
}
