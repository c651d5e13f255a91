// The query of the document types list: its defaults and its copy.
#include "filters/Filter.TypeDocuments.h"

#include <gtest/gtest.h>

TEST(TypeDocumentFilter, DefaultsAndAssignCopyThePagingAndTheSixValues)
{
  TFilterTypeDocuments filter;
  EXPECT_TRUE(filter.IsPages());
  EXPECT_EQ(filter.Page(), 1);
  EXPECT_EQ(filter.Count(), 50);
  EXPECT_EQ(filter.ClientSystemId(), -1);
  EXPECT_TRUE(filter.Title().isEmpty());
  EXPECT_FALSE(filter.Mandatory() || filter.Visible() || filter.IsSortByTitle() || filter.IsSortAsc());

  filter.SetIsPages(false);
  filter.SetPage(3);
  filter.SetCount(10);
  filter.Values() = {.ClientSystemId = 7, .Title = QStringLiteral("Акт"), .Mandatory = true, .Visible = true,
                     .IsSortByTitle = true, .IsSortAsc = true};
  TFilterTypeDocuments copy;
  ASSERT_EQ(copy.Assign(&filter), 0);
  EXPECT_FALSE(copy.IsPages());
  EXPECT_EQ(copy.Page(), 3);
  EXPECT_EQ(copy.Count(), 10);
  EXPECT_EQ(copy.ClientSystemId(), 7);
  EXPECT_EQ(copy.Title(), QStringLiteral("Акт"));
  EXPECT_TRUE(copy.Mandatory() && copy.Visible() && copy.IsSortByTitle() && copy.IsSortAsc());
}
