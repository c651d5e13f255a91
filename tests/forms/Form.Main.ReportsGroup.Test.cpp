// The board of one saved group of reports in the window: the side menu's "Отчёты" item is marked while it is shown.
#include "forms/main/Form.Main.h"

#include "forms/Form.Main.Fixture.h"
#include "forms/main/Form.Main.Menu.h"
#include "views/View.ReportsGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(FormMainReportsGroupTest, ItsSwitchMarksTheReportsMenuItem)
{
  TFormMainFixture window;
  TFormMain* form = window.Make();
  const RViewBase board = form->ViewClassByName(QStringLiteral("TViewReportsGroup"));
  ASSERT_EQ(board, ViewClass<TViewReportsGroup>());
  ASSERT_TRUE(form->HasViewSwitch(board));
  form->SetCurrentRView(board);
  EXPECT_EQ(form->GetCurrentRView(), board);
  EXPECT_TRUE(form->Menu()->IsItemSelected(QStringLiteral("RectangleMenuItemReportsGroups")));
  EXPECT_FALSE(form->Menu()->IsItemSelected(QStringLiteral("RectangleMenuItemMain")));
}

}  // namespace
