// Project type bonus rows: -1 as "none" for every value, copies, and the list operations the
// bonuses screen uses.
#include "models/Model.TypeProject.Bonus.h"

#include <gtest/gtest.h>

namespace ModelTypeProjectBonusTest {

void ExpectNone(const TTypeProjectBonus& ARow)
{
  EXPECT_EQ(ARow.Id(), -1);
  EXPECT_EQ(ARow.TypeProjectId(), -1);
  EXPECT_EQ(ARow.StartAmount(), -1.0);
  EXPECT_EQ(ARow.FinalAmount(), -1.0);
  EXPECT_EQ(ARow.Percent(), -1.0);
}

void Fill(TTypeProjectBonuses& AList, std::initializer_list<qint64> AIds)
{
  AList.Clear();
  for (const qint64 id : AIds) {
    TTypeProjectBonus row;
    row.SetId(id);
    ASSERT_EQ(AList.Add(&row), 0);
  }
}

}  // namespace ModelTypeProjectBonusTest

using namespace ModelTypeProjectBonusTest;

TEST(TypeProjectBonusModel, ANewRowHasNoValuesAndAssignCopiesAllFive)
{
  TTypeProjectBonus row;
  ExpectNone(row);
  TTypeProjectBonus source;
  // A start above the end and a percent above 100 are held as they are.
  source.SetFields({.Id = 5, .TypeProjectId = 12, .StartAmount = 500.25, .FinalAmount = 100, .Percent = 150});
  ASSERT_EQ(row.Assign(&source), 0);
  EXPECT_EQ(row.Id(), 5);
  EXPECT_EQ(row.TypeProjectId(), 12);
  EXPECT_EQ(row.StartAmount(), 500.25);
  EXPECT_EQ(row.FinalAmount(), 100.0);
  EXPECT_EQ(row.Percent(), 150.0);

  TRemoteData other;
  ASSERT_EQ(row.Assign(&other), 0);
  ExpectNone(row);
  ASSERT_EQ(row.Assign(&source), 0);
  ASSERT_EQ(row.Assign(nullptr), 0);
  ExpectNone(row);
}

TEST(TypeProjectBonusModel, ListAddsEmptyRowsCopiesPagingAndFindsById)
{
  TTypeProjectBonuses list;
  ASSERT_EQ(list.Add(nullptr), 0);
  ExpectNone(*list.GetItem(0));
  EXPECT_THROW(list.GetItem(1), ETypeProjectBonusesError);

  Fill(list, {1, 2, 3});
  TTypeProjectBonuses empty;
  empty.SetCurrentPage(3);
  empty.SetTotalPages(5);
  ASSERT_EQ(list.Assign(&empty), 0);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.CurrentPage(), 3);
  EXPECT_EQ(list.TotalPages(), 5);

  // More than five rows: the quick search halves, so it needs ascending ids.
  Fill(list, {60, 10, 20, 30, 40, 50});
  EXPECT_EQ(list.IndexOfById(60, true), -5);
  EXPECT_EQ(list.IndexOfById(60, false), 0);
  Fill(list, {10, 20, 30, 40, 50, 60});
  EXPECT_EQ(list.IndexOfById(60, true), 5);
}
