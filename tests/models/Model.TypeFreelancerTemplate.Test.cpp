// Freelancer type templates: the two visibility flags are independent, and an empty page still
// brings its paging.
#include "models/Model.TypeFreelancerTemplate.h"

#include <gtest/gtest.h>

namespace ModelTypeFreelancerTemplateTest {

TEST(TypeFreelancerTemplateItem, BothVisibilityFlagsAreCopiedIndependently)
{
  TTypeFreelancerTemplate item;
  EXPECT_FALSE(item.AdminVisible());
  EXPECT_FALSE(item.Visible());
  TTypeFreelancerTemplate source;
  source.SetAdminVisible(true);
  TTypeFreelancerTemplate target;
  target.SetVisible(true);
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.AdminVisible());
  EXPECT_FALSE(target.Visible());
}

TEST(TypeFreelancerTemplateList, AssignOfAnEmptyPageKeepsItsPaging)
{
  TTypeFreelancerTemplates source;
  source.SetCurrentPage(3);
  source.SetTotalPages(4);
  TTypeFreelancerTemplates target;
  target.Add(nullptr);
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.Count(), 0);
  EXPECT_EQ(target.CurrentPage(), 3);
  EXPECT_EQ(target.TotalPages(), 4);
}

}  // namespace ModelTypeFreelancerTemplateTest
