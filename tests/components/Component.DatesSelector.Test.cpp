#include "components/Component.DatesSelector.h"

#include "Component.TestSupport.h"
#include "components/Helper.Common.h"
#include "core/Core.LocaleManager.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

#include <QtGui/QFontMetricsF>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <memory>
#include <vector>

namespace DatesSelectorTest {

using ComponentTestSupport::ShowAt;
using TCard = TDatesSelector::TDateCard;

// 2024-05-30 and the days after it, so the strip crosses into June.
TDateTime Day(int AOffset)
{
  return TDateTime(TDateTime::EncodeDate(2024, 5, 30).Value() + AOffset);
}

QList<TDateTime> Days(int ACount)
{
  QList<TDateTime> result;
  for (int i = 0; i < ACount; ++i) result << Day(i);
  return result;
}

class DatesSelectorTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    FLocale = std::make_unique<TestGuards::TLocaleGuard>();
    TLocaleManager::SetLocale(QStringLiteral("en"));
  }
  static void TearDownTestSuite() { FLocale.reset(); }
  inline static std::unique_ptr<TestGuards::TLocaleGuard> FLocale;

  void SetUp() override
  {
    FSelector = std::make_unique<TDatesSelector>();
    ShowAt(*FSelector, 2000, 44);
    QObject::connect(FSelector.get(), &TDatesSelector::OnMinChanged, [this](TDateTime AValue) { FMinEvents.push_back(AValue); });
    QObject::connect(FSelector.get(), &TDatesSelector::OnMaxChanged, [this](TDateTime AValue) { FMaxEvents.push_back(AValue); });
  }

  QFrame* Handle(const char* AName) const { return FSelector->findChild<QFrame*>(QLatin1String(AName)); }
  QToolButton* Button(const char* AName) const { return FSelector->findChild<QToolButton*>(QLatin1String(AName)); }
  // The x of the control at the given x of the strip.
  int ControlX(int AInnerX) const
  {
    return FSelector->findChild<QFrame*>(QStringLiteral("FContainerInner"))->mapTo(FSelector.get(), QPoint(AInnerX, 0)).x();
  }
  int CardLeft(int AIndex) const { return FSelector->Card(AIndex)->x(); }
  int CardMiddle(int AIndex) const { return CardLeft(AIndex) + FSelector->Card(AIndex)->width() / 2; }
  // Presses at one x of the strip, moves the mouse to the other and releases it there.
  void Drag(int AFromInnerX, int AToInnerX)
  {
    const int y = FSelector->height() / 2;
    QTest::mousePress(FSelector.get(), Qt::LeftButton, {}, QPoint(ControlX(AFromInnerX), y));
    QTest::mouseMove(FSelector.get(), QPoint(ControlX(AToInnerX), y));
    QTest::mouseRelease(FSelector.get(), Qt::LeftButton, {}, QPoint(ControlX(AToInnerX), y));
  }
  std::vector<bool> ActiveCards() const
  {
    std::vector<bool> result;
    for (int i = 0; i < FSelector->CardCount(); ++i) result.push_back(FSelector->Card(i)->IsActive());
    return result;
  }
  // Cards from..to (inclusive) active, the others not.
  std::vector<bool> Span(int ACount, int AFrom, int ATo) const
  {
    std::vector<bool> result;
    for (int i = 0; i < ACount; ++i) result.push_back(i >= AFrom && i <= ATo);
    return result;
  }

  std::unique_ptr<TDatesSelector> FSelector;
  std::vector<double> FMinEvents;
  std::vector<double> FMaxEvents;
};

TEST_F(DatesSelectorTest, WithoutDatesThereIsNothingToShowOrDrag)
{
  EXPECT_EQ(FSelector->CardCount(), 0);
  EXPECT_TRUE(Handle("FPanelMin")->isHidden());
  EXPECT_TRUE(Handle("FPanelMax")->isHidden());
  EXPECT_TRUE(Button("FButtonLeft")->isHidden());
  EXPECT_TRUE(Button("FButtonRight")->isHidden());
  EXPECT_EQ(FSelector->Min().Value(), 0);
  EXPECT_EQ(FSelector->Max().Value(), 0);
  FSelector->SetMin(0);
  FSelector->SetMax(0);
  Drag(0, 200);
  EXPECT_EQ(FSelector->Min().Value(), 0);
  EXPECT_TRUE(FMinEvents.empty() && FMaxEvents.empty());
}

TEST_F(DatesSelectorTest, CardsShowDayAndShortMonthAndTheWholePeriodIsChosen)
{
  FSelector->SetDates(Days(4));
  ASSERT_EQ(FSelector->CardCount(), 4);
  const QStringList days{"30", "31", "1", "2"};
  const QStringList months{"may", "may", "jun", "jun"};
  const TTextSettings daySettings = TTextSettings::FromLabel(FSelector->Card(0)->LabelDay());
  const long wwww = std::lrint(MeasureTextWidth(QStringLiteral("WWWW"), daySettings)) / 2 * 2;
  for (int i = 0; i < 4; ++i) {
    const TCard* card = FSelector->Card(i);
    EXPECT_EQ(card->LabelDay()->text(), days[i]);
    EXPECT_EQ(card->LabelMonth()->text(), months[i]);
    EXPECT_EQ(card->width() % 2, 0);
    EXPECT_GE(card->width(), wwww) << "at least as wide as WWWW.";
    EXPECT_EQ(card->x(), i == 0 ? 0 : CardLeft(i - 1) + FSelector->Card(i - 1)->width());
  }
  EXPECT_EQ(FSelector->Min().Value(), Day(0).Value());
  EXPECT_EQ(FSelector->Max().Value(), Day(3).Value());
  EXPECT_EQ(ActiveCards(), Span(4, 0, 3));
  EXPECT_TRUE(Handle("FPanelMin")->isVisible());
  EXPECT_EQ(Handle("FPanelMin")->x(), 0);
  EXPECT_EQ(Handle("FPanelMax")->x() + Handle("FPanelMax")->width(), CardLeft(3) + FSelector->Card(3)->width());
  EXPECT_TRUE(FMinEvents.empty() && FMaxEvents.empty());

  // Fewer dates drop the extra cards.
  FSelector->SetDates(Days(2));
  EXPECT_EQ(FSelector->CardCount(), 2);
  FSelector->SetDates({});
  EXPECT_EQ(FSelector->CardCount(), 0);
  EXPECT_TRUE(Handle("FPanelMin")->isHidden());
}

TEST_F(DatesSelectorTest, MinAndMaxSettersFollowTheDatesAndKeepTheOrder)
{
  struct TCase
  {
    const char* Name;
    std::vector<std::pair<char, int>> Steps;  // 'n' SetMin, 'x' SetMax; -1 means no date (0)
    int Min;
    int Max;
  };
  const TCase cases[] = {
      {"no start date is the first date", {{'x', 3}, {'n', -1}}, 0, 3},
      {"no end date is the last date", {{'n', 1}, {'x', -1}}, 1, 5},
      {"a start after the end moves the end", {{'x', 2}, {'n', 4}}, 4, 4},
      {"an end before the start moves the start", {{'n', 4}, {'x', 2}}, 2, 2},
      {"inside the dates", {{'n', 1}, {'x', 3}}, 1, 3},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FSelector->SetDates(Days(6));
    for (const auto& [setter, day] : c.Steps) {
      const TDateTime value = day < 0 ? TDateTime(0) : Day(day);
      if (setter == 'n')
        FSelector->SetMin(value);
      else
        FSelector->SetMax(value);
    }
    EXPECT_EQ(FSelector->Min().Value(), Day(c.Min).Value());
    EXPECT_EQ(FSelector->Max().Value(), Day(c.Max).Value());
    EXPECT_EQ(ActiveCards(), Span(6, c.Min, c.Max));
    EXPECT_EQ(Handle("FPanelMin")->x(), CardLeft(c.Min));
    EXPECT_EQ(Handle("FPanelMax")->x() + Handle("FPanelMax")->width(), CardLeft(c.Max) + FSelector->Card(c.Max)->width());
  }
  EXPECT_TRUE(FMinEvents.empty() && FMaxEvents.empty());
}

TEST_F(DatesSelectorTest, DraggingAHandleOntoACardReportsTheNewDate)
{
  struct TCase
  {
    const char* Name;
    int Min, Max;          // the period before the drag
    bool IsStartHandle;
    int DropCard;          // -1: beyond the last card
    int ExpectedMin, ExpectedMax;
    std::vector<int> MinEvents, MaxEvents;
  };
  const TCase cases[] = {
      {"start handle onto a later card", 0, 5, true, 2, 2, 5, {2}, {}},
      {"end handle onto an earlier card", 0, 5, false, 3, 0, 3, {}, {3}},
      {"start handle back onto its own card", 1, 4, true, 1, 1, 4, {}, {}},
      {"end handle back onto its own card", 1, 4, false, 4, 1, 4, {}, {}},
      {"end handle beyond the last card", 1, 3, false, -1, 1, 5, {}, {5}},
      {"end handle beyond the last card while already there", 1, 5, false, -1, 1, 5, {}, {}},
      {"start handle dropped after the end handle", 0, 2, true, 4, 4, 4, {4}, {}},
      {"end handle dropped before the start handle", 3, 5, false, 1, 1, 1, {}, {1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FSelector->SetDates(Days(6));
    FSelector->SetMax(Day(c.Max));
    FSelector->SetMin(Day(c.Min));
    FMinEvents.clear();
    FMaxEvents.clear();
    const QFrame* handle = Handle(c.IsStartHandle ? "FPanelMin" : "FPanelMax");
    const int from = handle->x() + 2;
    const int to = c.DropCard < 0 ? CardLeft(5) + FSelector->Card(5)->width() + 30 : CardMiddle(c.DropCard);
    Drag(from, to);
    EXPECT_EQ(FSelector->Min().Value(), Day(c.ExpectedMin).Value());
    EXPECT_EQ(FSelector->Max().Value(), Day(c.ExpectedMax).Value());
    std::vector<double> minEvents, maxEvents;
    for (int d : c.MinEvents) minEvents.push_back(Day(d).Value());
    for (int d : c.MaxEvents) maxEvents.push_back(Day(d).Value());
    EXPECT_EQ(FMinEvents, minEvents);
    EXPECT_EQ(FMaxEvents, maxEvents);
    // The handles sit on their cards again after the drop.
    EXPECT_EQ(Handle("FPanelMin")->x(), CardLeft(c.ExpectedMin));
    EXPECT_EQ(Handle("FPanelMax")->x() + Handle("FPanelMax")->width(),
              CardLeft(c.ExpectedMax) + FSelector->Card(c.ExpectedMax)->width());
  }
}

TEST_F(DatesSelectorTest, AHandleFollowsTheMouseWithinTheStrip)
{
  FSelector->SetDates(Days(3));
  const int stripWidth = FSelector->findChild<QFrame*>(QStringLiteral("FContainerInner"))->width();
  const int y = FSelector->height() / 2;
  QTest::mousePress(FSelector.get(), Qt::LeftButton, {}, QPoint(ControlX(1), y));
  QTest::mouseMove(FSelector.get(), QPoint(ControlX(37), y));
  EXPECT_EQ(Handle("FPanelMin")->x(), 37);
  QTest::mouseMove(FSelector.get(), QPoint(ControlX(stripWidth + 100), y));
  EXPECT_EQ(Handle("FPanelMin")->x(), stripWidth - Handle("FPanelMin")->width() - 1);
  QTest::mouseMove(FSelector.get(), QPoint(ControlX(-50), y));
  EXPECT_EQ(Handle("FPanelMin")->x(), 0);
  QTest::mouseRelease(FSelector.get(), Qt::LeftButton, {}, QPoint(ControlX(-50), y));
  EXPECT_TRUE(FMinEvents.empty());
}

TEST_F(DatesSelectorTest, APressNearBothHandlesTakesTheStartHandle)
{
  FSelector->SetDates(Days(6));
  const int wideCard = FSelector->Card(0)->width();
  // Tiny fonts make cards narrower than the reach of both handles.
  FSelector->setStyleSheet(QStringLiteral("QLabel#FLabelDay, QLabel#FLabelMonth { font-size: 4px; }"));
  FSelector->SetDates(Days(6));
  ASSERT_LT(FSelector->Card(2)->width(), 20);
  FSelector->SetMin(Day(2));
  FSelector->SetMax(Day(2));
  Drag(CardLeft(2) + 1, CardMiddle(4));
  EXPECT_EQ(FMinEvents, std::vector<double>{Day(4).Value()});
  EXPECT_TRUE(FMaxEvents.empty());
  EXPECT_EQ(FSelector->Max().Value(), Day(4).Value());

  // Without the tiny fonts the cards follow the usual ones again on the next theme pass.
  FSelector->setStyleSheet(QString());
  FSelector->ApplyTheme(QString(), QString(), 0);
  EXPECT_EQ(FSelector->Card(0)->width(), wideCard);
  EXPECT_EQ(Handle("FPanelMin")->x(), CardLeft(4));
}

TEST_F(DatesSelectorTest, WhileLockedPressesStartNoDragAndHandlesStay)
{
  FSelector->SetDates(Days(6));
  FSelector->SetLocked(true);
  Drag(1, CardMiddle(3));
  EXPECT_TRUE(FMinEvents.empty());
  EXPECT_EQ(Handle("FPanelMin")->x(), 0);

  FSelector->SetMin(Day(2));
  EXPECT_EQ(FSelector->Min().Value(), Day(2).Value());
  EXPECT_EQ(Handle("FPanelMin")->x(), 0);
  EXPECT_EQ(ActiveCards(), Span(6, 0, 5));
  FSelector->SetLocked(false);
  EXPECT_EQ(Handle("FPanelMin")->x(), CardLeft(2));
  EXPECT_EQ(ActiveCards(), Span(6, 2, 5));
}

TEST_F(DatesSelectorTest, TheCursorShowsWhereAHandleCanBeTaken)
{
  FSelector->SetDates(Days(4));
  const int y = FSelector->height() / 2;
  // Without buttons held QTest moves the real cursor instead; send the moves themselves.
  QMouseEvent nearMove(QEvent::MouseMove, QPointF(ControlX(3), y), QPointF(ControlX(3), y), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(FSelector.get(), &nearMove);
  EXPECT_EQ(FSelector->cursor().shape(), Qt::SizeHorCursor);
  QMouseEvent farMove(QEvent::MouseMove, QPointF(ControlX(CardMiddle(1)), y), QPointF(ControlX(CardMiddle(1)), y), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(FSelector.get(), &farMove);
  EXPECT_EQ(FSelector->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DatesSelectorTest, CardsThatDoNotFitScrollAndAResizeShowsTheLastCards)
{
  FSelector->SetCursorDisabled(Qt::ArrowCursor);
  FSelector->SetCursorEnabled(Qt::PointingHandCursor);
  QToolButton* left = Button("FButtonLeft");
  QToolButton* right = Button("FButtonRight");
  QWidget* viewport = FSelector->findChild<QWidget*>(QStringLiteral("FContainerOuter"));
  FSelector->SetDates(Days(12));
  const int cardWidth = FSelector->Card(0)->width();
  FSelector->resize(cardWidth * 5, 44);
  // Scrolling starts at the first card.
  ASSERT_TRUE(left->isVisible());
  EXPECT_EQ(FSelector->FirstVisibledCardIndex(), 0);
  EXPECT_FALSE(left->isEnabled());
  EXPECT_TRUE(right->isEnabled());

  // A further resize shows the last cards.
  FSelector->resize(cardWidth * 5 - 2, 44);
  const int first = FSelector->FirstVisibledCardIndex();
  EXPECT_GT(first, 0);
  EXPECT_TRUE(left->isEnabled());
  EXPECT_FALSE(right->isEnabled());
  EXPECT_EQ(left->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(right->cursor().shape(), Qt::ArrowCursor);
  const TCard* last = FSelector->Card(11);
  EXPECT_TRUE(viewport->rect().contains(QRect(last->mapTo(viewport, QPoint(0, 0)), last->size())));

  // A drag on a scrolled strip takes the card under the mouse.
  FSelector->SetMax(Day(first));
  Drag(Handle("FPanelMax")->x() + 2, CardMiddle(first + 2));
  EXPECT_EQ(FSelector->Max().Value(), Day(first + 2).Value());

  QTest::mouseClick(left, Qt::LeftButton);
  EXPECT_EQ(FSelector->FirstVisibledCardIndex(), first - 1);
  EXPECT_TRUE(right->isEnabled());
  EXPECT_EQ(FSelector->Card(first - 1)->mapTo(viewport, QPoint(0, 0)).x(), 0);
  QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_EQ(FSelector->FirstVisibledCardIndex(), first);
  EXPECT_FALSE(right->isEnabled());

  FSelector->resize(cardWidth * 20, 44);
  EXPECT_TRUE(left->isHidden());
  EXPECT_TRUE(right->isHidden());
}

TEST_F(DatesSelectorTest, TheRightButtonNeverPassesTheLastCard)
{
  FSelector->SetDates(Days(4));
  // A viewport narrower than one card: the button stays enabled.
  FSelector->resize(FSelector->Card(0)->width() / 2 + 40, 44);
  QToolButton* right = Button("FButtonRight");
  ASSERT_TRUE(right->isVisible());
  for (int i = 0; i < 8 && right->isEnabled(); ++i) QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_EQ(FSelector->FirstVisibledCardIndex(), 3);
}

TEST_F(DatesSelectorTest, ASingleDateNeverScrolls)
{
  FSelector->SetDates(Days(1));
  FSelector->resize(12, 44);
  EXPECT_TRUE(Button("FButtonLeft")->isHidden());
  EXPECT_TRUE(Button("FButtonRight")->isHidden());
}

}  // namespace DatesSelectorTest
