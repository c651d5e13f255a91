#include "components/Component.Grid.h"
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"

#include "components/Component.TestSupport.h"
#include "core/Core.Object.h"
#include "support/Test.Guards.h"
#include "support/Test.ModelTester.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

using ComponentTestSupport::TLogCapture;

class GridTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Grid = std::make_unique<TTMSFMXGrid>();
    // Qt's model tester watches the grid's model from its first row to the test's end.
    ModelCheck.Watch(Grid->GridModel());
    Grid->SetFixedRows(1);
    Grid->SetColumnCount(4);
    Grid->BeginUpdate();
    Grid->SetRowCount(1 + 5);
    for (int r = 1; r < Grid->RowCount(); ++r) {
      Grid->AddCheckBox(0, r, false);
      Grid->SetCells(1, r, QStringLiteral("row %1").arg(r));
      Grid->AddRadioButton(2, r, r == 1);
      Grid->AddButton(3, r, QString(), QStringLiteral("detail"));
    }
    Grid->EndUpdate();
    ComponentTestSupport::ShowAt(*Grid, 500, 300);
  }

  QPoint ControlCentre(int ACol, int ARow) const
  {
    return TGridView::ControlRect(Grid->CellRect(ACol, ARow), *Grid->Cell(ACol, ARow), Grid->fontMetrics()).center();
  }

  void TearDown() override { EXPECT_TRUE(ModelCheck.IsClean()); }

  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  std::unique_ptr<TTMSFMXGrid> Grid;
  TestModel::TModelCheck ModelCheck;
};

TEST_F(GridTest, RowsCountTheFixedRowAndCellsAreAddressedLikeTheScreenSeesThem)
{
  EXPECT_EQ(Grid->RowCount(), 6);
  EXPECT_EQ(Grid->GridModel()->rowCount(), 5);
  EXPECT_EQ(Grid->Cells(1, 3), QStringLiteral("row 3"));
  Grid->SetCells(1, 0, QStringLiteral("Title"));
  EXPECT_EQ(Grid->HeaderText(1), QStringLiteral("Title"));
  EXPECT_EQ(Grid->Cells(1, 99), QString());
  EXPECT_TRUE(Grid->IsCheckBox(0, 1));
  EXPECT_TRUE(Grid->IsRadioButton(2, 5));
  EXPECT_TRUE(Grid->IsButton(3, 2));
  // No widget per cell: only the grid's own parts are children of the viewport.
  EXPECT_TRUE(Grid->viewport()->findChildren<QWidget*>().isEmpty());
}

TEST_F(GridTest, ClicksOnPaintedControlsRaiseTheirEvents)
{
  QStringList events;
  Grid->OnCellCheckBoxClick = [&](int C, int R) { events << QStringLiteral("check %1,%2").arg(C).arg(R); };
  Grid->OnCellRadioButtonClick = [&](int C, int R) { events << QStringLiteral("radio %1,%2").arg(C).arg(R); };
  Grid->OnCellButtonClick = [&](int C, int R) { events << QStringLiteral("button %1,%2").arg(C).arg(R); };
  Grid->OnCellClick = [&](int C, int R) { events << QStringLiteral("cell %1,%2").arg(C).arg(R); };

  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, ControlCentre(0, 2));
  EXPECT_TRUE(Grid->Checked(0, 2));
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, ControlCentre(2, 4));
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, ControlCentre(3, 5));
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->CellRect(1, 3).center());
  EXPECT_EQ(events, (QStringList{QStringLiteral("check 0,2"), QStringLiteral("radio 2,4"), QStringLiteral("button 3,5"),
                                 QStringLiteral("cell 1,3")}));
  // One radio group per grid.
  EXPECT_TRUE(Grid->Checked(2, 4));
  EXPECT_FALSE(Grid->Checked(2, 1));
  // A disabled control neither changes nor reports.
  Grid->SetCellControlEnabled(0, 2, false);
  events.clear();
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, ControlCentre(0, 2));
  EXPECT_TRUE(Grid->Checked(0, 2));
  EXPECT_EQ(events, QStringList{QStringLiteral("cell 0,2")});
}

TEST_F(GridTest, ANewCellEditorIsAnnouncedBeforeItsTextSoOnlyTypingReachesItsListeners)
{
  QStringList typed;
  int announced = 0;
  Grid->OnGetCellReadOnly = [](int ACol, int, bool& AIsReadOnly) { AIsReadOnly = ACol != 1; };
  Grid->OnCellEditorCreated = [&](int ACol, int ARow, QWidget* AEditor) {
    ++announced;
    EXPECT_EQ(ACol, 1);
    EXPECT_EQ(ARow, 3);
    auto* edit = qobject_cast<QLineEdit*>(AEditor);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->text().isEmpty()) << "announced before the cell's text is put in";
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&typed](const QString& AText) { typed << AText; });
  };
  const QModelIndex index = Grid->GridModel()->index(3 - Grid->FixedRows(), 1);
  Grid->setCurrentIndex(index);
  Grid->edit(index);
  auto* edit = Grid->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(edit->text(), QStringLiteral("row 3"));
  EXPECT_TRUE(typed.isEmpty()) << "the grid's own set is no typing";
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, QStringLiteral("ab"));
  EXPECT_EQ(typed, (QStringList{QStringLiteral("row 3a"), QStringLiteral("row 3ab")}));
}

TEST_F(GridTest, AScreenEventThatRaisesIsLoggedAndGoesNoFurtherIntoQt)
{
  int calls = 0;
  const auto fail = [&] {
    ++calls;
    throw EConvertError(QStringLiteral("screen"));
  };
  int acts = 0;
  const auto clickCell = [&](QPoint APos) { QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, APos); };
  struct TCase { QString Event; std::function<void()> Arm; std::function<void()> Act; };
  const TCase cases[] = {
      {QStringLiteral("OnCellClick"), [&] { Grid->OnCellClick = [&](int, int) { fail(); }; },
       [&] { clickCell(Grid->CellRect(1, 3).center()); }},
      {QStringLiteral("OnCellButtonClick"), [&] { Grid->OnCellButtonClick = [&](int, int) { fail(); }; },
       [&] { clickCell(ControlCentre(3, 2)); }},
      {QStringLiteral("OnCellDblClick"), [&] { Grid->OnCellDblClick = [&](int, int) { fail(); }; },
       [&] {
         // The second press of a double click, as the window system delivers it.
         const QPoint at = Grid->CellRect(1, 2 + (acts++ % 2)).center();
         clickCell(at);
         QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(at), QPointF(Grid->viewport()->mapToGlobal(at)), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(Grid->viewport(), &press);
       }},
      {QStringLiteral("OnSelectedCell"), [&] { Grid->OnSelectedCell = [&](int, int) { fail(); }; },
       [&] { clickCell(Grid->CellRect(1, 2 + (acts++ % 2)).center()); }},
      {QStringLiteral("OnGetCellLayout"), [&] { Grid->OnGetCellLayout = [&](int, int, TGridCellLayout&, int) { fail(); }; },
       [&] { (void)Grid->grab(); }},
  };
  for (const TCase& c : cases) {
    Grid->OnCellClick = nullptr;
    Grid->OnCellButtonClick = nullptr;
    Grid->OnCellDblClick = nullptr;
    Grid->OnSelectedCell = nullptr;
    Grid->OnGetCellLayout = nullptr;
    c.Arm();
    calls = 0;
    TLogCapture log;
    // Twice: the grid goes on working after the first failure.
    c.Act();
    c.Act();
    Grid->OnGetCellLayout = nullptr;
    EXPECT_GE(calls, 2) << qPrintable(c.Event);
    EXPECT_EQ(log.Lines().size(), calls) << qPrintable(c.Event);
    EXPECT_EQ(log.Lines().filter(QStringLiteral("[TGridView.") + c.Event + QStringLiteral("] exception: EConvertError, detail: screen")).size(),
              calls)
        << qPrintable(c.Event);
  }
}

TEST_F(GridTest, HoverOnlyButtonsReactOnlyOnTheRowUnderTheMouse)
{
  int clicks = 0;
  Grid->OnCellButtonClick = [&](int, int) { ++clicks; };
  Grid->SetCellControlVisible(3, 2, true);
  const_cast<TGridCell*>(Grid->Cell(3, 2))->IsHoverOnly = true;
  Grid->CellReleased(Grid->GridModel()->index(1, 3), Grid->CellRect(3, 2), ControlCentre(3, 2));
  EXPECT_EQ(clicks, 0) << "not shown while the mouse is elsewhere";
  QTest::mouseMove(Grid->viewport(), Grid->CellRect(1, 2).center());
  QMouseEvent move(QEvent::MouseMove, QPointF(Grid->CellRect(1, 2).center()), QPointF(Grid->viewport()->mapToGlobal(Grid->CellRect(1, 2).center())),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Grid->viewport(), &move);
  EXPECT_EQ(Grid->HoverRow(), 1);
  Grid->CellReleased(Grid->GridModel()->index(1, 3), Grid->CellRect(3, 2), ControlCentre(3, 2));
  EXPECT_EQ(clicks, 1);
}

TEST_F(GridTest, HeaderControlKeepsFocusCaretAndSelectionWhileTheRowsRefill)
{
  auto* edit = new QLineEdit(QStringLiteral("filter text"));
  Grid->SetHeaderControl(1, edit);
  Grid->activateWindow();
  edit->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(edit->hasFocus());
  edit->setSelection(2, 4);
  Grid->BeginUpdate();
  Grid->RemoveCellControls();
  Grid->SetRowCount(1);
  Grid->SetRowCount(1 + 100);
  for (int r = 1; r < Grid->RowCount(); ++r) Grid->SetCells(1, r, QString::number(r));
  Grid->EndUpdate();
  QCoreApplication::processEvents();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectionStart(), 2);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("lter"));
  EXPECT_EQ(edit->cursorPosition(), 6);
  EXPECT_EQ(Grid->HeaderControl(1), edit);
}

TEST_F(GridTest, HeaderControlsFollowResizingHidingAndScrolling)
{
  auto* control = new QWidget;
  Grid->Header()->SetSectionMargins(QMargins(5, 5, 5, 5));
  Grid->SetHeaderHeight(60);
  Grid->SetHeaderControl(2, control);
  Grid->SetColumnWidths(0, 200);
  Grid->SetColumnWidths(1, 200);
  Grid->SetColumnWidths(2, 120);
  QCoreApplication::processEvents();
  EXPECT_EQ(control->geometry(), QRect(200 + 200 + 5, 5, 110, 50));
  Grid->horizontalScrollBar()->setValue(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(control->x(), 400 - 50 + 5);
  Grid->HideColumn(2);
  EXPECT_TRUE(control->isHidden());
  Grid->UnHideColumn(2);
  EXPECT_FALSE(control->isHidden());
  Grid->SetColumnWidths(2, 80);
  EXPECT_EQ(control->width(), 70);
}

TEST_F(GridTest, TheUserDragsTheHeaderHeight)
{
  Grid->SetHeaderHeight(40);
  QCoreApplication::processEvents();
  TGridHeaderView* header = Grid->Header();
  QWidget* port = header->viewport();
  const QPoint edge(30, port->height() - 2);
  QTest::mousePress(port, Qt::LeftButton, {}, edge);
  QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(0, 25)), QPointF(port->mapToGlobal(edge + QPoint(0, 25))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(port, &move);
  QTest::mouseRelease(port, Qt::LeftButton, {}, edge + QPoint(0, 25));
  EXPECT_EQ(Grid->HeaderHeight(), 65);
  EXPECT_EQ(Grid->RowHeights(0), 65);
  // Never below its minimum.
  Grid->SetHeaderHeight(2);
  EXPECT_EQ(Grid->HeaderHeight(), header->MinimumHeaderHeight());
}

TEST_F(GridTest, FrozenColumnsMergedCellsAndWrappedRowHeights)
{
  Grid->SetColumnWidths(0, 40);
  Grid->SetColumnWidths(1, 90);
  auto* frozenTitle = new QWidget;
  Grid->SetHeaderControl(0, frozenTitle);
  Grid->SetFrozenColumns(2);
  QCoreApplication::processEvents();
  ASSERT_NE(Grid->FrozenView(), nullptr);
  EXPECT_TRUE(Grid->FrozenView()->isVisible());
  EXPECT_EQ(Grid->FrozenView()->width(), 130);
  EXPECT_TRUE(Grid->FrozenView()->isColumnHidden(2));
  EXPECT_TRUE(Grid->FrozenView()->horizontalHeader()->viewport()->isAncestorOf(frozenTitle));
  Grid->SetFrozenColumns(0);
  EXPECT_TRUE(Grid->Header()->viewport()->isAncestorOf(frozenTitle));

  Grid->MergeCells(1, 2, 2, 2);
  EXPECT_EQ(Grid->columnSpan(1, 1), 2);
  EXPECT_EQ(Grid->rowSpan(1, 1), 2);
  Grid->SplitCell(1, 2);
  EXPECT_EQ(Grid->columnSpan(1, 1), 1);

  Grid->SetColumnWordWrap(1, true);
  Grid->SetCells(1, 4, QStringLiteral("a long title that needs several lines in a narrow column"));
  Grid->UpdateRowHeights();
  EXPECT_GT(Grid->RowHeights(4), Grid->DefaultRowHeight());
  EXPECT_EQ(Grid->RowHeights(5), Grid->DefaultRowHeight());
}

TEST_F(GridTest, WheelTokensAndSmartMode)
{
  EXPECT_FALSE(Grid->IsWheelHandled(120));
  Grid->EnableMouseWheel();
  Grid->EnableMouseWheel();
  EXPECT_EQ(Grid->TagString(), QStringLiteral("#mouse_wheel:on#"));
  Grid->SetTagString(QStringLiteral("x #mouse_wheel:on# y"));
  Grid->SmartMouseWheel();
  EXPECT_EQ(Grid->TagString(), QStringLiteral("x #mouse_wheel:smart# y"));
  Grid->SelectRows(1, 1);
  EXPECT_FALSE(Grid->IsWheelHandled(120)) << "on the first data row a turn up goes to the parent";
  EXPECT_TRUE(Grid->IsWheelHandled(-120));
  Grid->SelectRows(5, 5);
  EXPECT_FALSE(Grid->IsWheelHandled(-120));
  EXPECT_FALSE(Grid->IsWheelHandled(0));
  Grid->DisableMouseWheel();
  EXPECT_EQ(Grid->TagString(), QStringLiteral("x #mouse_wheel:off# y"));
}

TEST_F(GridTest, TheModelStaysConsistentThroughRefillsReshapesAndClears)
{
  // Refilled in the other order, as a list re-sorted by its service is.
  Grid->BeginUpdate();
  for (int r = 1; r < Grid->RowCount(); ++r) Grid->SetCells(1, r, QStringLiteral("row %1").arg(Grid->RowCount() - r));
  Grid->EndUpdate();
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("row 5"));
  // Filtered down to two rows, then grown again, outside an update bracket.
  Grid->SetRowCount(1 + 2);
  Grid->SetRowCount(1 + 8);
  Grid->SetCells(1, 8, QStringLiteral("row 8"));
  EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("row 4"));
  EXPECT_EQ(Grid->Cells(1, 3), QString());
  // Columns added and taken away: every cell keeps its place.
  Grid->SetColumnCount(6);
  Grid->SetHeaderText(5, QStringLiteral("last"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("row 5"));
  EXPECT_EQ(Grid->GridModel()->headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("last"));
  Grid->SetColumnCount(2);
  EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("row 4"));
  EXPECT_TRUE(Grid->IsCheckBox(0, 1));
  // An edit through the model.
  QAbstractItemModel* model = Grid->GridModel();
  ASSERT_TRUE(model->setData(model->index(0, 1), QStringLiteral("edited"), Qt::EditRole));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("edited"));
  // Cleared to the header, to nothing at all, and filled again.
  Grid->BeginUpdate();
  Grid->RemoveCellControls();
  Grid->SetRowCount(Grid->FixedRows());
  Grid->EndUpdate();
  EXPECT_EQ(model->rowCount(), 0);
  Grid->SetColumnCount(0);
  EXPECT_EQ(model->columnCount(), 0);
  Grid->SetRowCount(1 + 3);
  Grid->SetColumnCount(3);
  Grid->SetCells(2, 3, QStringLiteral("back"));
  EXPECT_EQ(model->data(model->index(2, 2), Qt::DisplayRole).toString(), QStringLiteral("back"));
  EXPECT_TRUE(ModelCheck.IsClean());
}

// A column change is announced while the model still answers with the cells it had: a view or
// proxy that reads them on the announcement sees them, not emptied ones.
TEST(GridModel, CellsStayReadableUntilTheColumnChangeIsAnnounced)
{
  TGridModel model;
  model.SetColumns(2);
  model.SetDataRowCount(2);
  model.At(1, 0)->Text = QStringLiteral("a");
  model.At(1, 1)->Text = QStringLiteral("b");
  QStringList seen;
  const auto read = [&] { seen << model.data(model.index(1, 0), Qt::DisplayRole).toString() + model.data(model.index(1, 1), Qt::DisplayRole).toString(); };
  QObject::connect(&model, &QAbstractItemModel::columnsAboutToBeInserted, read);
  QObject::connect(&model, &QAbstractItemModel::columnsAboutToBeRemoved, read);
  model.SetColumns(3);
  model.SetColumns(1);
  EXPECT_EQ(seen, (QStringList{QStringLiteral("ab"), QStringLiteral("ab")}));
  EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("a"));
}

// The tester's findings reach the check: a model that announces a change of no cell is reported.
TEST(GridModelCheck, AModelThatAnnouncesAChangeOfNoCellIsReported)
{
  TGridModel model;
  model.SetColumns(2);
  model.SetDataRowCount(3);
  TestModel::TModelCheck check(&model);
  EXPECT_TRUE(check.IsClean());
  emit model.dataChanged(QModelIndex(), QModelIndex());
  EXPECT_FALSE(check.IsClean());
}

TEST(GridHeaderMark, FlashEndsAtOnceWhileAnimationsAreOff)
{
  TestGuards::TScopedValue<bool> animations(&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false);
  TGridHeaderMark mark;
  mark.SetColors(QColor(Qt::gray), QColor(Qt::blue));
  mark.Flash();
  EXPECT_FALSE(mark.IsFlashing());
  EXPECT_EQ(mark.CurrentColor(), QColor(Qt::gray));
  TStyleBook::SetIsAnimationsEnabled(true);
  mark.Flash();
  EXPECT_TRUE(mark.IsFlashing());
  EXPECT_NE(mark.CurrentColor(), QColor(Qt::gray));
}

}  // namespace
