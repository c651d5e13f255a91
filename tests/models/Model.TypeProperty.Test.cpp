// Property types: the plain item and the list with its own paging.
#include "models/Model.TypeProperty.h"

#include <gtest/gtest.h>

TEST(TypePropertyItem, AssignCopiesEveryFieldAndNothingGivenLeavesTheDefaults)
{
  TTypeProperty item;
  item.SetFields({.Id = 3000000000LL, .ClientSystemId = 7, .Title = QStringLiteral(" ООО "), .Visible = true});
  TTypeProperty copy;
  ASSERT_EQ(copy.Assign(&item), 0);
  EXPECT_EQ(copy.Id(), 3000000000LL);
  EXPECT_EQ(copy.ClientSystemId(), 7);
  EXPECT_EQ(copy.Title(), QStringLiteral(" ООО ")) << "a property type's title is kept as given";
  EXPECT_TRUE(copy.Visible());

  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.Id(), -1);
  EXPECT_EQ(copy.ClientSystemId(), -1);
  EXPECT_TRUE(copy.Title().isEmpty());
  EXPECT_FALSE(copy.Visible());
}

TEST(TypePropertyList, EmptyListAnswersAndClearResetsThePaging)
{
  TTypeProperties list;
  EXPECT_EQ(list.First(), -1);
  EXPECT_EQ(list.Last(), -1);
  EXPECT_EQ(list.IndexOfById(1), ListNotFound);
  EXPECT_EQ(list.Delete(0), ListOutOfRange);
  EXPECT_THROW(list.GetItem(0), ETypePropertiesError);

  TTypeProperty item;
  item.SetId(5);
  ASSERT_EQ(list.Add(&item), 0);
  list.SetTotalPages(2);
  list.SetCurrentPage(2);
  list.SetItemsPerPage(50);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.TotalPages(), 0);
  EXPECT_EQ(list.CurrentPage(), 0);
  EXPECT_EQ(list.ItemsPerPage(), 0);
}
