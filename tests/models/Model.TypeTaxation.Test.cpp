// Taxation types and products on the paged-list base: the list's edge cases as one typed suite
// over both dictionaries, and the taxation type's copy of all its fields.
#include "models/Model.Product.h"
#include "models/Model.TypeTaxation.h"
#include "support/Test.Log.h"

#include <gtest/gtest.h>

namespace ModelTypeTaxationTest {

template <class TList>
struct TListKind;
template <>
struct TListKind<TTypeTaxations>
{
  using Item = TTypeTaxation;
  using Error = ETypeTaxationsError;
};
template <>
struct TListKind<TProducts>
{
  using Item = TProduct;
  using Error = EProductsError;
};

template <class TList>
class PagedDictionaryList : public ::testing::Test
{
 protected:
  using Item = typename TListKind<TList>::Item;
  static void Fill(TList& AList, std::initializer_list<qint64> AIds)
  {
    for (qint64 id : AIds) {
      Item item;
      item.SetId(id);
      ASSERT_EQ(AList.Add(&item), 0);
    }
  }
};

using Lists = ::testing::Types<TTypeTaxations, TProducts>;
TYPED_TEST_SUITE(PagedDictionaryList, Lists);

TYPED_TEST(PagedDictionaryList, BoundsCapacityAndLookUpAnswerWithTheirCodes)
{
  using Error = typename TListKind<TypeParam>::Error;
  TypeParam list;
  EXPECT_EQ(list.IndexOfById(1, true), -5) << "an empty list finds nothing";
  try {
    list.GetItem(0);
    ADD_FAILURE() << "position 0 of an empty list must raise";
  } catch (const Error& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }

  ASSERT_EQ(list.Add(nullptr), 0);
  EXPECT_EQ(list.GetItem(0)->Id(), -1) << "no source appends a cleared item";
  this->Fill(list, {3, 5, 8, 13});
  EXPECT_THROW(list.GetItem(list.Count()), Error);
  EXPECT_EQ(list.Delete(list.Count()), -4);
  EXPECT_EQ(list.Count(), 5);

  list.SetCapacity(1);
  EXPECT_GE(list.Capacity(), list.Count()) << "capacity never drops below the count";
  // Five items or fewer: the quick find scans them all, so even the unsorted -1 is found.
  EXPECT_EQ(list.IndexOfById(-1, true), 0);
  EXPECT_EQ(list.IndexOfById(8, true), 3);
  EXPECT_EQ(list.IndexOfById(4, false), -5);
}

TYPED_TEST(PagedDictionaryList, AssignFromAnotherPagedListKeepsOnlyItsPaging)
{
  TypeParam list;
  this->Fill(list, {1, 2});
  TBaseList other;
  other.SetCurrentPage(2);
  other.SetTotalPages(4);
  other.SetTotalItems(31);
  ASSERT_EQ(list.Assign(&other), 0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentPage(), 2);
  EXPECT_EQ(list.TotalPages(), 4);
  EXPECT_EQ(list.TotalItems(), 31);
}

TEST(TypeTaxationItem, CopyTakesEverySeventhFieldAndClearRestoresTheDefaults)
{
  TTypeTaxation source;
  source.SetFields({.Id = 4, .Created = TDateTime(45000.25), .Updated = TDateTime(45001.5), .ClientSystemId = 2,
                    .Title = QStringLiteral("УСН"), .VAT = 6.5, .Visible = true});
  TTypeTaxation target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.Id(), 4);
  EXPECT_EQ(target.Created().Value(), 45000.25);
  EXPECT_EQ(target.Updated().Value(), 45001.5);
  EXPECT_EQ(target.ClientSystemId(), 2);
  EXPECT_EQ(target.Title(), QStringLiteral("УСН"));
  EXPECT_EQ(target.VAT(), 6.5);
  EXPECT_TRUE(target.Visible());
  target.Clear();
  EXPECT_EQ(target.Id(), -1);
  EXPECT_EQ(target.ClientSystemId(), -1);
  EXPECT_EQ(target.Created().Value(), 0.0);
  EXPECT_EQ(target.VAT(), 0.0);
  EXPECT_FALSE(target.Visible());
}

}  // namespace ModelTypeTaxationTest
