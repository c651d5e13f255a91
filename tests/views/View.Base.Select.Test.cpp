// The pick-list screen: marks, permanent items, single choice, ordering and row limits.
#include "views/View.Base.Select.h"

#include "components/Component.Grid.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

TSelectItems MakeItems(int ACount, std::initializer_list<int> ASelected = {}, std::initializer_list<int> APermanent = {})
{
  TSelectItems items;
  for (int i = 0; i < ACount; ++i)
    items.Add(i + 1, QStringLiteral("Пункт %1").arg(i + 1), std::find(ASelected.begin(), ASelected.end(), i) != ASelected.end(),
              std::find(APermanent.begin(), APermanent.end(), i) != APermanent.end());
  return items;
}

QList<qint64> Ids(const TSelectItems& AItems)
{
  QList<qint64> ids;
  for (const TSelectItem& item : AItems) ids << item.Id;
  return ids;
}

class ViewBaseSelect : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    View = std::make_unique<TViewBaseSelect>(nullptr, nullptr);
    View->resize(460, 578);
    View->InitializeView();
    View->EnableClicks();
  }
  // Sets the flags and items as the host form does.
  void Open(const TSelectItems& AItems, bool AIsMultiSelect, bool AIsUnselect = false, bool AIsOrder = false,
            bool AIsUpDown = true)
  {
    View->SetIsMultiSelect(AIsMultiSelect);
    View->SetIsUnselect(AIsUnselect);
    View->SetIsSelectOrder(AIsOrder);
    View->SetIsUpDownButtons(AIsUpDown);
    View->SetItems(AItems);
    View->EnableClicks();
  }
  std::unique_ptr<TViewBaseSelect> View;
};

TEST_F(ViewBaseSelect, PermanentItemsStayMarked)
{
  int changes = 0;
  View->SetOnChange([&](TViewBaseSelect*) { ++changes; });
  // Item 2 is permanent and comes in unmarked.
  Open(MakeItems(4, {0}, {1}), true);
  EXPECT_EQ(Ids(View->SelectedItems()), (QList<qint64>{1, 2}));
  EXPECT_FALSE(View->GridItems()->CellControlEnabled(0, 1));

  View->ButtonUnselectAllClick();
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{2});
  // A click on a permanent item's title leaves its mark alone; another title toggles.
  View->GridItemsCellClick(1, 1);
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{2});
  View->GridItemsCellClick(1, 3);
  EXPECT_EQ(Ids(View->SelectedItems()), (QList<qint64>{2, 4}));
  View->ButtonSelectAllClick();
  EXPECT_EQ(View->SelectedItems().size(), 4);
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(View->OrderedItems().size(), 4);
  EXPECT_TRUE(View->OrderedItems().at(1).IsPermanent);
  EXPECT_TRUE(View->OrderedItems().at(1).IsSelected);
}

TEST_F(ViewBaseSelect, ACheckBoxClickWithTheMouseMarksTheRow)
{
  Open(MakeItems(3), true);
  View->show();
  TGridView* grid = View->GridItems();
  const QRect cell = grid->CellRect(0, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{3});
  View->hide();
}

TEST_F(ViewBaseSelect, SingleChoiceKeepsOneMarkAndHidesTheSelectAllRow)
{
  Open(MakeItems(4, {1, 3}), false);
  EXPECT_FALSE(View->LayoutButtons1()->isVisibleTo(View.get()));
  EXPECT_TRUE(View->GridItems()->IsRadioButton(0, 0));
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{2});
  View->GridItemsCellClick(1, 3);
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{4});
  EXPECT_FALSE(View->OrderedItems().at(1).IsSelected);
  EXPECT_TRUE(View->ButtonOk()->isEnabled());
}

TEST_F(ViewBaseSelect, OkNeedsAMarkUnlessAnEmptyAnswerIsAllowed)
{
  bool isOk = false;
  bool isCancel = false;
  Open(TSelectItems(), true);
  EXPECT_EQ(View->GridItems()->height(), 0);
  EXPECT_FALSE(View->ButtonOk()->isEnabled());
  Open(TSelectItems(), true, true);
  EXPECT_TRUE(View->ButtonOk()->isEnabled());
  View->ButtonOkClick();
  View->ScreenTasks(isOk, isCancel);
  EXPECT_TRUE(isOk);
  EXPECT_FALSE(isCancel);
}

TEST_F(ViewBaseSelect, TenRowsAreShownAndMoreScroll)
{
  Open(MakeItems(10), true);
  const double tenWidth = View->RetrieveContentWidth();
  EXPECT_EQ(View->GridItems()->height(), 300);
  const double titleTen = View->GridItems()->ColumnWidths(1);
  Open(MakeItems(11), true);
  EXPECT_EQ(View->GridItems()->height(), 300);
  EXPECT_EQ(View->GridItems()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(View->GridItems()->ColumnWidths(1), titleTen - 20);
  // The eleventh title is as wide as the others ("Пункт 11" vs "Пункт 10").
  EXPECT_NEAR(View->RetrieveContentWidth(), tenWidth + 20, 1.0);
  EXPECT_EQ(View->RetrieveContentWidth() > 0, true);
  Open(TSelectItems(), true);
  EXPECT_EQ(View->RetrieveContentWidth(), 0);
}

TEST_F(ViewBaseSelect, OrderingButtonsFollowTheirRowAndMode)
{
  struct TCase
  {
    int Count;
    int Col;
    int Row;
    bool IsUpDown;
    bool IsMove;
    bool IsLater;
  };
  const TCase cases[] = {
      {1, 2, 0, true, false, false},  {2, 2, 0, true, true, true},    {2, 2, 1, true, true, false},
      {2, 3, 0, true, false, false},  {4, 2, 1, true, true, true},    {4, 3, 1, true, true, false},
      {4, 2, 1, false, true, false},  {4, 3, 1, false, true, true},   {4, 2, 0, false, true, true},
      {4, 2, 3, false, true, false},  {4, 3, 3, false, false, false},
  };
  for (const TCase& c : cases) {
    Open(MakeItems(c.Count), true, false, true, c.IsUpDown);
    bool isLater = false;
    EXPECT_EQ(View->RetrieveOrderMove(c.Col, c.Row, isLater), c.IsMove) << c.Count << " " << c.Col << " " << c.Row;
    if (c.IsMove) {
      EXPECT_EQ(isLater, c.IsLater) << c.Count << " " << c.Col << " " << c.Row;
    }
  }
  Open(MakeItems(1), true, false, true);
  EXPECT_FALSE(View->GridItems()->IsButton(2, 0));
  Open(MakeItems(2), true, false, true);
  EXPECT_TRUE(View->GridItems()->IsButton(2, 0));
  EXPECT_FALSE(View->GridItems()->IsButton(3, 0));
  EXPECT_FALSE(View->GridItems()->IsButton(3, 1));
}

TEST_F(ViewBaseSelect, MovesCarryTheMarkAndTheSelection)
{
  Open(MakeItems(3, {0}), true, false, true);
  View->MoveItemDown(0);
  View->UpdateOrderedItems();
  View->UpdateSelectedItems();
  EXPECT_EQ(Ids(View->OrderedItems()), (QList<qint64>{2, 1, 3}));
  EXPECT_EQ(Ids(View->SelectedItems()), QList<qint64>{1});
  EXPECT_EQ(View->GridItems()->Row(), 1);
  EXPECT_EQ(View->GridItems()->Cells(1, 1), QStringLiteral("Пункт 1"));
  View->MoveItemUp(0);  // the first row does not move earlier
  View->MoveItemDown(2);  // nor the last later
  View->MoveItemUp(2);
  View->UpdateOrderedItems();
  EXPECT_EQ(Ids(View->OrderedItems()), (QList<qint64>{2, 3, 1}));
  EXPECT_EQ(View->GridItems()->Row(), 1);
}

TEST_F(ViewBaseSelect, TheTitleShowsAboveTheGridOnlyWhenNotBlank)
{
  View->SetTitle(QStringLiteral("   "));
  EXPECT_FALSE(View->LabelTitle()->isVisibleTo(View.get()));
  const int gridTop = View->GridItems()->y();
  View->SetTitle(QStringLiteral("Статусы"));
  EXPECT_TRUE(View->LabelTitle()->isVisibleTo(View.get()));
  EXPECT_GT(View->GridItems()->y(), gridTop);
  Open(MakeItems(3), true);
  View->UpdateHeight();
  EXPECT_EQ(View->height() % 2, 0);
  EXPECT_GE(View->height(), View->LayoutButtons2()->y() + 30);
  EXPECT_LE(View->LayoutButtons1()->geometry().bottom(), View->LayoutButtons2()->y());
}

}  // namespace
