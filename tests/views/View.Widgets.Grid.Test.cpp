// The home screen's grid widgets on the program's one grid: both task widgets draw the list
// screens' sort mark and turn it with a click on the header, clicks and the cursor reach the
// cells through the grid itself, the wheel is the list screens' smart wheel, and the grid's model
// passes Qt's model tester while a widget refills.
#include "views/View.Subordinates.Requests.h"
#include "views/View.User.GroupsRequests.h"
#include "views/View.Users.Birthdays.h"

#include "View.User.Widgets.TestSupport.h"
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "models/Model.Subordinate.Requests.h"
#include "models/Model.User.GroupRequests.h"
#include "support/Test.ModelTester.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>

#include <functional>

namespace ViewWidgetsGridTest {

using namespace UserWidgetsTest;

using TWidgetGrid = WidgetUnit;

void FeedKinds(TViewUserGroupsRequests* AView, int ACount)
{
  QList<TUserGroupRequests> items;
  for (int i = 0; i < ACount; ++i) {
    items.append(TUserGroupRequests());
    items.last().Kind = QStringLiteral("kind_%1").arg(i);
    items.last().Title = QStringLiteral("Вид %1").arg(i);
    items.last().Expired = i % 3;
    items.last().Other = 1;
  }
  FeedList(AView->StatusGroupsRetrieve(), items);
}

void FeedPeople(TViewSubordinatesRequests* AView, int ACount)
{
  QList<TSubordinateRequests> items;
  for (int i = 0; i < ACount; ++i) {
    items.append(TSubordinateRequests());
    items.last().Id = 100 + i;
    items.last().LastName = QStringLiteral("Сотрудник%1").arg(i);
    items.last().Expired = i % 2;
    items.last().Other = 2;
  }
  FeedList(AView->GetStatusRequestsRetrieve(), items);
}

// A click with the left button at the centre of a header cell, as the mouse gives it.
void ClickHeader(TWidgetGridView* AGrid, int ACol)
{
  const QPoint at(AGrid->Header()->sectionViewportPosition(ACol) + AGrid->columnWidth(ACol) / 2, AGrid->HeaderHeight() / 2);
  QTest::mouseClick(AGrid->Header()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

class TTaskWidgets : public WidgetUnit
{
 protected:
  // Runs ACheck on both task widgets, each shown with ARows rows.
  void ForBoth(int ARows, const std::function<void(TViewWidgetGrid*, const std::function<bool()>&)>& ACheck)
  {
    {
      SCOPED_TRACE("my tasks");
      auto view = Make<TViewUserGroupsRequests>();
      ShowAnswered(view.get(), QStringLiteral("requests"), [&] { FeedKinds(view.get(), ARows); });
      ACheck(view.get(), [&] { return view->IsSortAsc(); });
    }
    {
      SCOPED_TRACE("subordinates' tasks");
      auto view = Make<TViewSubordinatesRequests>();
      ShowAnswered(view.get(), QStringLiteral("subordinates"), [&] { FeedPeople(view.get(), ARows); });
      ACheck(view.get(), [&] { return view->IsSortAsc(); });
    }
  }
};

TEST_F(TTaskWidgets, BothDrawTheListScreensSortMarkAndAHeaderClickTurnsIt)
{
  ForBoth(3, [&](TViewWidgetGrid* AView, const std::function<bool()>& AIsSortAsc) {
    TWidgetGridView* grid = AView->GridData;
    // One mark, the list screens' painted one, in the title of the first column; no icons.
    const QList<TGridHeaderMark*> marks = AView->findChildren<TGridHeaderMark*>();
    ASSERT_EQ(marks.size(), 1);
    TGridHeaderMark* mark = marks.first();
    EXPECT_EQ(mark, grid->SortMark());
    EXPECT_EQ(mark->parentWidget(), grid->HeaderTitle(0));
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(TStyleBook::StyleLookup(mark), QStringLiteral("sortascstyle"));
    EXPECT_TRUE(AIsSortAsc());

    // A click on another title sorts nothing; on the first it turns the mark and asks at once.
    ClickHeader(grid, 1);
    Tick(AView);
    EXPECT_TRUE(AIsSortAsc());
    EXPECT_EQ(TStyleBook::StyleLookup(mark), QStringLiteral("sortascstyle"));
    ClickHeader(grid, 0);
    EXPECT_FALSE(AIsSortAsc());
    EXPECT_EQ(TStyleBook::StyleLookup(mark), QStringLiteral("sortdescstyle"));
    EXPECT_EQ(AView->GetWaitState(), 0) << "a sort opens nothing";
    ClickHeader(grid, 0);
    EXPECT_TRUE(AIsSortAsc());
    EXPECT_EQ(TStyleBook::StyleLookup(mark), QStringLiteral("sortascstyle"));
    EXPECT_EQ(AView->findChildren<TGridHeaderMark*>().size(), 1);
  });
}

TEST_F(TTaskWidgets, AClickOnACountCellGoesThroughTheGrid)
{
  ForBoth(3, [&](TViewWidgetGrid* AView, const std::function<bool()>&) {
    TWidgetGridView* grid = AView->GridData;
    // Row 1 has a count of other tasks in column 3 in both widgets.
    ASSERT_FALSE(grid->Cells(3, 1).isEmpty());
    EXPECT_EQ(CursorOver(grid, 3, 1), Qt::PointingHandCursor);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->CellRect(3, 1).center());
    EXPECT_NE(AView->GetWaitState(), 0);
    Tick(AView);
    EXPECT_EQ(AView->GetWaitState(), 0);
  });
}

TEST_F(TTaskWidgets, TheWheelScrollsTheRowsUntilTheSelectionReachesAnEdge)
{
  ForBoth(40, [&](TViewWidgetGrid* AView, const std::function<bool()>&) {
    TWidgetGridView* grid = AView->GridData;
    ASSERT_NE(dynamic_cast<TTMSFMXGrid*>(grid), nullptr) << "not the list screens' grid";
    struct TCase
    {
      int SelectedRow;
      int Delta;
      bool IsTaken;
    };
    const int last = grid->RowCount() - 1;
    const TCase cases[] = {{1, 120, false}, {1, -120, true}, {5, 120, true}, {last - 1, -120, true}, {last, -120, false}};
    for (const TCase& c : cases) {
      grid->SelectCell(0, c.SelectedRow);
      grid->SetTopRow(c.Delta > 0 ? c.SelectedRow : 1);
      const int before = grid->verticalScrollBar()->value();
      const QPointF at = grid->viewport()->rect().center();
      QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, c.Delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      wheel.setAccepted(true);
      QApplication::sendEvent(grid->viewport(), &wheel);
      EXPECT_EQ(wheel.isAccepted(), c.IsTaken) << c.SelectedRow << " " << c.Delta;
      if (c.IsTaken)
        EXPECT_NE(grid->verticalScrollBar()->value(), before) << c.SelectedRow << " " << c.Delta;
      else
        EXPECT_EQ(grid->verticalScrollBar()->value(), before) << c.SelectedRow << " " << c.Delta;
    }
  });
}

TEST_F(TWidgetGrid, TheGridModelPassesTheModelTesterThroughRefillsAndFailures)
{
  auto view = Make<TViewUserGroupsRequests>();
  TestModel::TModelCheck check(view->GridData->GridModel());
  Allow(view.get(), QStringLiteral("requests"));
  for (int rows : {3, 0, 7, 1}) {
    Retrieve(view.get(), [&] { FeedKinds(view.get(), rows); });
    EXPECT_EQ(view->GridData->RowCount(), rows == 0 ? 1 : rows + 2);
  }
  Retrieve(view.get(), [&] {
    FinishStatus(view->StatusGroupsRetrieve(), TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
  });
  EXPECT_EQ(view->GridData->RowCount(), 3);
  view->ApplyDefaultValues();
  EXPECT_EQ(view->GridData->RowCount(), 1);
  EXPECT_TRUE(check.IsClean());
}

}  // namespace ViewWidgetsGridTest
