#include "models/Model.ReportsGroup.h"

#include "models/Model.Country.h"
#include "models/Model.Widget.h"

#include <gtest/gtest.h>

namespace {

void ExpectCleared(const TReportsGroup& AGroup)
{
  EXPECT_EQ(AGroup.Id(), -1);
  EXPECT_EQ(AGroup.ClientSystemId(), -1);
  EXPECT_TRUE(AGroup.Title().isEmpty());
  ASSERT_NE(AGroup.Area(), nullptr);
  EXPECT_EQ(AGroup.Area()->Justify(), TWidgetJustify::Left);
  EXPECT_EQ(AGroup.Area()->Top(), -1);
  EXPECT_EQ(AGroup.Area()->Left(), -1);
  EXPECT_EQ(AGroup.Area()->Width(), -1);
  EXPECT_EQ(AGroup.Area()->Height(), -1);
}

void Fill(TReportsGroup& AGroup)
{
  AGroup.SetId(4294967302LL);
  AGroup.SetClientSystemId(7);
  AGroup.SetTitle(QStringLiteral("Квартал"));
  AGroup.Area()->SetJustify(TWidgetJustify::CenterFit);
  AGroup.Area()->SetTop(10);
  AGroup.Area()->SetLeft(20);
  AGroup.Area()->SetWidth(300);
  AGroup.Area()->SetHeight(200);
}

TEST(ReportsGroupTest, ANewGroupAndAClearedOneHaveNoIdNoTenantNoTitleAndNoArea)
{
  TReportsGroup group;
  ExpectCleared(group);
  Fill(group);
  group.Clear();
  ExpectCleared(group);
}

TEST(ReportsGroupTest, AssignCopiesEveryFieldAndTheAreaWithoutSharingIt)
{
  TReportsGroup source;
  Fill(source);
  TReportsGroup target;
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_EQ(target.Id(), 4294967302LL);
  EXPECT_EQ(target.ClientSystemId(), 7);
  EXPECT_EQ(target.Title(), QStringLiteral("Квартал"));
  EXPECT_EQ(target.Area()->Justify(), TWidgetJustify::CenterFit);
  EXPECT_EQ(target.Area()->Top(), 10);
  EXPECT_EQ(target.Area()->Left(), 20);
  EXPECT_EQ(target.Area()->Width(), 300);
  EXPECT_EQ(target.Area()->Height(), 200);
  // The copy owns its area: a later change of the source does not reach it.
  EXPECT_NE(target.Area(), source.Area());
  source.Area()->SetTop(99);
  EXPECT_EQ(target.Area()->Top(), 10);
}

TEST(ReportsGroupTest, AssignFromAnotherKindOfObjectLeavesTheDefaults)
{
  TReportsGroup target;
  Fill(target);
  TCountry country;
  country.SetId(5);
  EXPECT_EQ(target.Assign(&country), 0);
  ExpectCleared(target);
}

}  // namespace
