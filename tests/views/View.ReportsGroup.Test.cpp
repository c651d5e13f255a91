// The board of one saved group of reports: registered with the factory, an empty catalogue and
// its own copy of the group it is given.
#include "views/View.ReportsGroup.h"

#include "core/Core.ViewFactory.h"
#include "models/Model.ReportsGroup.h"
#include "models/Model.Widget.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewReportsGroupTest, IsRegisteredAndCarriesACopyOfItsGroupOnAnEmptyCatalogue)
{
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("TViewReportsGroup")), ViewClass<TViewReportsGroup>());
  TViewReportsGroup view(nullptr, nullptr);
  EXPECT_TRUE(view.GetAvailableWidgets().isEmpty());
  EXPECT_TRUE(view.GetDefaultWidgets().isEmpty());
  EXPECT_EQ(view.Group()->Id(), -1);

  TReportsGroup group;
  group.SetId(12);
  group.SetClientSystemId(3);
  group.SetTitle(QStringLiteral("Продажи"));
  group.Area()->SetWidth(640);
  view.SetGroup(&group);
  EXPECT_EQ(view.Group()->Id(), 12);
  EXPECT_EQ(view.Group()->ClientSystemId(), 3);
  EXPECT_EQ(view.Group()->Title(), QStringLiteral("Продажи"));
  EXPECT_EQ(view.Group()->Area()->Width(), 640);
  EXPECT_NE(view.Group(), &group);
}

}  // namespace
