// Freelancer types: the template flag travels with a copy, and the list joins its ids for the
// freelancer filters.
#include "models/Model.TypeFreelancer.h"

#include <gtest/gtest.h>

namespace ModelTypeFreelancerTest {

TEST(TypeFreelancerItem, AssignCopiesTheTemplateFlagAndDates)
{
  TTypeFreelancer source;
  source.SetFields({.Id = 9, .ClientSystemId = 1, .Created = TDateTime(45100.5), .Updated = TDateTime(45101.5),
                    .IsTemplate = true, .Visible = false});
  TTypeFreelancer target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.IsTemplate());
  EXPECT_FALSE(target.Visible());
  EXPECT_EQ(target.Updated().Value(), 45101.5);
}

TEST(TypeFreelancerList, IdsTextJoinsTheStoredIdsWithOneComma)
{
  TTypeFreelancers list;
  EXPECT_EQ(list.IdsText(), QString());
  for (qint64 id : {7LL, -1LL, 12LL, 3'000'000'000LL}) {
    TTypeFreelancer item;
    item.SetId(id);
    list.Add(&item);
  }
  EXPECT_EQ(list.IdsText(), QStringLiteral("7,12,3000000000"));
}

}  // namespace ModelTypeFreelancerTest
