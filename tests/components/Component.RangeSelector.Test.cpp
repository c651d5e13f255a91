#include "components/Component.RangeSelector.h"

#include "Component.TestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QLabel>

#include <memory>
#include <vector>

namespace RangeSelectorTest {

using ComponentTestSupport::ShowAt;

// 202 pixels wide: the drawing scale of 0..100 is 2 pixels a value (200 inside the padding), and
// so is the mouse's scale (202 / 101).
constexpr int Width = 202;
constexpr int Height = 24;

class RangeSelectorTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    FSelector = std::make_unique<TRangeSelector>();
    ShowAt(*FSelector, Width, Height);
    QObject::connect(FSelector.get(), &TRangeSelector::OnMinChanged, [this](int AValue) { FMinEvents.push_back(AValue); });
    QObject::connect(FSelector.get(), &TRangeSelector::OnMaxChanged, [this](int AValue) { FMaxEvents.push_back(AValue); });
  }

  QWidget* Band() const { return FSelector->findChild<QWidget*>(QStringLiteral("FRectangleSelector")); }
  QLabel* Label(const char* AName) const { return FSelector->findChild<QLabel*>(QLatin1String(AName)); }
  // Presses at one x, moves through the others with the left button held, and releases at the last.
  void Drag(int AFrom, const std::vector<int>& AThrough)
  {
    const int y = Height / 2;
    QTest::mousePress(FSelector.get(), Qt::LeftButton, {}, QPoint(AFrom, y));
    int x = AFrom;
    for (int next : AThrough) {
      x = next;
      QTest::mouseMove(FSelector.get(), QPoint(x, y));
    }
    QTest::mouseRelease(FSelector.get(), Qt::LeftButton, {}, QPoint(x, y));
  }
  void SetRange(int AMin, int AMax)
  {
    FSelector->SetMin(AMin);
    FSelector->SetMax(AMax);
    FMinEvents.clear();
    FMaxEvents.clear();
  }

  std::unique_ptr<TRangeSelector> FSelector;
  std::vector<int> FMinEvents;
  std::vector<int> FMaxEvents;
};

TEST_F(RangeSelectorTest, StartsAsTheWholeOfZeroToHundredInLightColours)
{
  EXPECT_EQ(FSelector->MinRestriction(), 0);
  EXPECT_EQ(FSelector->MaxRestriction(), 100);
  EXPECT_EQ(FSelector->Min(), 0);
  EXPECT_EQ(FSelector->Max(), 100);
  EXPECT_EQ(FSelector->DiffRestriction(), 0);
  EXPECT_FALSE(FSelector->Locked());
  EXPECT_EQ(Band()->geometry(), QRect(1, 1, Width - 2, Height - 2));
  EXPECT_EQ(FSelector->Fill().rgba(), 0xFFFFFFFFu);
}

TEST_F(RangeSelectorTest, ThemesDrawTheirColours)
{
  struct TCase { QString Theme; QRgb Fill; QRgb Stroke; QRgb Band; };
  const TCase cases[] = {
      {QStringLiteral("dark"), 0xFF414858, 0xFF242834, 0xFF4C7DBB},
      {QStringLiteral("DARK"), 0xFF414858, 0xFF242834, 0xFF4C7DBB},
      {QStringLiteral("light"), 0xFFFFFFFF, 0xFFC2CFE0, 0xFF00B213},
      {QString(), 0xFFFFFFFF, 0xFFC2CFE0, 0xFF00B213},
  };
  SetRange(40, 60);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Theme.toStdString());
    FSelector->ApplyTheme(c.Theme, QStringLiteral("Arial"), 12);
    EXPECT_EQ(FSelector->Fill().rgba(), c.Fill);
    EXPECT_EQ(FSelector->Stroke().rgba(), c.Stroke);
    EXPECT_EQ(FSelector->SelectorFill().rgba(), c.Band);
    const QImage image = FSelector->grab().toImage();
    EXPECT_EQ(image.pixel(Width / 2, 0), c.Stroke) << "top border";
    EXPECT_EQ(image.pixel(5, 3), c.Fill) << "outside the band";
    EXPECT_EQ(image.pixel(Width / 2, 3), c.Band) << "inside the band";
  }
}

TEST_F(RangeSelectorTest, TheBandStandsAtItsValuesOnAScaleOfAtLeastTenUnits)
{
  struct TCase { int MinR, MaxR, Min, Max, StartGap, EndGap; };
  const TCase cases[] = {
      {0, 100, 20, 80, 40, 40},
      {0, 100, 0, 100, 0, 0},
      {1, 10, 1, 10, 0, 0},    // nine units drawn as ten
      {1, 10, 1, 6, 0, 80},
      {1, 10, 3, 10, 40, 0},
      {5, 5, 5, 5, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.MinR << ".." << c.MaxR << " " << c.Min << "-" << c.Max);
    FSelector->SetMinRestriction(c.MinR);
    FSelector->SetMaxRestriction(c.MaxR);
    SetRange(c.Min, c.Max);
    EXPECT_EQ(Label("FLabelMinOuter")->width(), c.StartGap);
    EXPECT_EQ(Label("FLabelMaxOuter")->width(), c.EndGap);
    EXPECT_EQ(Band()->geometry(), QRect(1 + c.StartGap, 1, Width - 2 - c.StartGap - c.EndGap, Height - 2));
  }
}

TEST_F(RangeSelectorTest, NumbersStandBesideTheBandWhenThereIsRoomElseInsideIt)
{
  struct TCase { int Min, Max; QString MinOuter, MinInner, MaxOuter, MaxInner; };
  const TCase cases[] = {
      {20, 80, "20 ", "", " 80", ""},
      {0, 100, "", "0", "", "100"},
      {1, 99, "", "1", "", "99"},
  };
  for (const TCase& c : cases) {
    SetRange(c.Min, c.Max);
    EXPECT_EQ(Label("FLabelMinOuter")->text(), c.MinOuter) << c.Min;
    EXPECT_EQ(Label("FLabelMinInner")->text(), c.MinInner) << c.Min;
    EXPECT_EQ(Label("FLabelMaxOuter")->text(), c.MaxOuter) << c.Max;
    EXPECT_EQ(Label("FLabelMaxInner")->text(), c.MaxInner) << c.Max;
  }
  // An inner number stands at the band's edge, inside it.
  SetRange(0, 100);
  EXPECT_EQ(Label("FLabelMinInner")->x(), 2);
  EXPECT_EQ(Label("FLabelMaxInner")->geometry().right(), Band()->width() - 3);
}

TEST_F(RangeSelectorTest, DragsMoveAnEdgeOrTheWholeBandWithinTheRules)
{
  struct TCase
  {
    const char* Name;
    int From;
    std::vector<int> Through;
    int Min, Max;
    std::vector<int> MinEvents, MaxEvents;
  };
  // Start at 20-80 (edges at x 40 and 162), at least 5 apart.
  const TCase cases[] = {
      {"start edge right", 41, {60}, 30, 80, {30}, {}},
      {"start edge past the end stops short of it", 40, {120, 200}, 75, 80, {60, 75}, {}},
      {"start edge below the bound", 40, {20, -30}, 0, 80, {10, 0}, {}},
      {"end edge left", 160, {140}, 20, 70, {}, {70}},
      {"end edge before the start stops short of it", 162, {50, 0}, 20, 25, {}, {25}},
      {"end edge past the bound", 162, {190, 230}, 20, 100, {}, {95, 100}},
      {"band right keeps its width", 100, {120}, 30, 90, {30}, {}},
      {"band stops at the upper bound", 100, {200}, 40, 100, {40}, {}},
      {"band stops at the lower bound", 100, {0}, 0, 60, {0}, {}},
      {"edge dragged away and back to where it was pressed", 40, {60, 40}, 20, 80, {30, 20}, {}},
      {"band dragged away and back", 100, {120, 100}, 20, 80, {30, 20}, {}},
      {"press outside the band and the edges", 10, {60}, 20, 80, {}, {}},
  };
  FSelector->SetDiffRestriction(5);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetRange(20, 80);
    Drag(c.From, c.Through);
    EXPECT_EQ(FSelector->Min(), c.Min);
    EXPECT_EQ(FSelector->Max(), c.Max);
    EXPECT_EQ(FMinEvents, c.MinEvents);
    EXPECT_EQ(FMaxEvents, c.MaxEvents);
    EXPECT_EQ(Label("FLabelMinOuter")->width(), 2 * (c.Min - 0)) << "the band follows";
  }
}

TEST_F(RangeSelectorTest, APressNearAnEdgeDoesNotPullItUntilTheMouseMovesOff)
{
  SetRange(20, 80);
  // Pressed 8 pixels right of the start edge, on value 24; a small move on the same value keeps 20.
  const int y = Height / 2;
  QTest::mousePress(FSelector.get(), Qt::LeftButton, {}, QPoint(48, y));
  QTest::mouseMove(FSelector.get(), QPoint(49, y));
  EXPECT_EQ(FSelector->Min(), 20);
  QTest::mouseMove(FSelector.get(), QPoint(52, y));
  EXPECT_EQ(FSelector->Min(), 26);
  QTest::mouseRelease(FSelector.get(), Qt::LeftButton, {}, QPoint(52, y));
  // After the release, moves change nothing.
  QTest::mouseMove(FSelector.get(), QPoint(120, y));
  EXPECT_EQ(FSelector->Min(), 26);
}

TEST_F(RangeSelectorTest, WhileLockedPressesDoNothingAndTheBandWaits)
{
  SetRange(20, 80);
  FSelector->SetLocked(true);
  Drag(40, {100});
  EXPECT_EQ(FSelector->Min(), 20);
  EXPECT_TRUE(FMinEvents.empty());

  const QRect before = Band()->geometry();
  FSelector->SetMin(50);
  FSelector->SetMaxRestriction(60);
  EXPECT_EQ(FSelector->Min(), 50);
  EXPECT_EQ(FSelector->Max(), 60);
  EXPECT_EQ(Band()->geometry(), before);
  FSelector->SetLocked(false);
  // 0..60 over 200 pixels: the band starts at 50 of 60, 167 pixels in, and runs to the end.
  EXPECT_EQ(Band()->geometry(), QRect(1 + 167, 1, 200 - 167, Height - 2));
  EXPECT_TRUE(FMinEvents.empty() && FMaxEvents.empty());
}

TEST_F(RangeSelectorTest, SettersStoreValuesAsGivenAndBoundsPullValuesIn)
{
  FSelector->SetMin(-5);
  FSelector->SetMax(150);
  EXPECT_EQ(FSelector->Min(), -5);
  EXPECT_EQ(FSelector->Max(), 150);
  FSelector->SetMinRestriction(10);
  FSelector->SetMaxRestriction(90);
  EXPECT_EQ(FSelector->Min(), 10);
  EXPECT_EQ(FSelector->Max(), 90);
  FSelector->SetDiffRestriction(0);
  EXPECT_EQ(FSelector->DiffRestriction(), 1);
  FSelector->SetDiffRestriction(-4);
  EXPECT_EQ(FSelector->DiffRestriction(), 1);
  EXPECT_TRUE(FMinEvents.empty() && FMaxEvents.empty());
}

TEST_F(RangeSelectorTest, TheCursorTellsWhatADragWouldMove)
{
  struct TCase { int Min, Max, X; Qt::CursorShape Shape; };
  const TCase cases[] = {
      {20, 80, 42, Qt::SizeHorCursor},
      {20, 80, 160, Qt::SizeHorCursor},
      {20, 80, 100, Qt::SizeAllCursor},
      {0, 100, 100, Qt::ArrowCursor},  // the band fills the bounds: it cannot move
      {20, 80, 5, Qt::ArrowCursor},
  };
  for (const TCase& c : cases) {
    SetRange(c.Min, c.Max);
    QMouseEvent move(QEvent::MouseMove, QPointF(c.X, 5), QPointF(c.X, 5), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(FSelector.get(), &move);
    EXPECT_EQ(FSelector->cursor().shape(), c.Shape) << c.X;
  }
}

}  // namespace RangeSelectorTest
