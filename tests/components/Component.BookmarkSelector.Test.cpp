#include "components/Component.BookmarkSelector.h"
#include "components/Component.StyleBook.h"

#include "Component.TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtGui/QFontMetricsF>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

#include <memory>
#include <vector>

namespace BookmarkSelectorTest {

using ComponentTestSupport::RunPostedSteps;
using ComponentTestSupport::ShowAt;
using ComponentTestSupport::TLogCapture;
using TCard = TBookmarkSelector::TBookmarkCard;

class BookmarkSelectorTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    FBar = std::make_unique<TBookmarkSelector>();
    FBar->SetCloseDelay(0);
    ShowAt(*FBar, 900, 30);
    QObject::connect(FBar.get(), &TBookmarkSelector::OnItemClicked, [this](int AIndex) { FItems.push_back(AIndex); });
  }

  // Adds the titles, then starts the event record afresh.
  void AddCards(const QStringList& ATitles)
  {
    for (const QString& title : ATitles) FBar->AddCard(title);
    FItems.clear();
  }
  QToolButton* Button(const char* AName) const { return FBar->findChild<QToolButton*>(QLatin1String(AName)); }
  void ClickClose(int AIndex) { QTest::mouseClick(FBar->Card(AIndex)->ButtonClose(), Qt::LeftButton); }
  QStringList Titles() const
  {
    QStringList result;
    for (int i = 0; i < FBar->CardCount(); ++i) result << FBar->Card(i)->Title();
    return result;
  }
  // The index of the one card drawn active; -1 when none is.
  int DrawnActive() const
  {
    int result = -1;
    for (int i = 0; i < FBar->CardCount(); ++i)
      if (FBar->Card(i)->IsActive()) {
        EXPECT_EQ(result, -1) << "two active cards";
        result = i;
      }
    return result;
  }
  // Card i shows and reports index i, on the card and on its close button.
  void ExpectNumbered() const
  {
    for (int i = 0; i < FBar->CardCount(); ++i) {
      EXPECT_EQ(FBar->Card(i)->Index(), i);
      EXPECT_EQ(FBar->Card(i)->ButtonClose()->property("Tag").toInt(), i);
    }
  }

  std::unique_ptr<TBookmarkSelector> FBar;
  std::vector<int> FItems;
};

TEST_F(BookmarkSelectorTest, AddingToAnEmptyBarMakesTheCardActiveAndShowsTheClearButton)
{
  EXPECT_TRUE(Button("FButtonClear")->isHidden());
  FBar->AddCard(QStringLiteral("Projects"));
  EXPECT_EQ(FBar->ActiveIndex(), 0);
  EXPECT_EQ(FItems, std::vector<int>{0});
  EXPECT_EQ(DrawnActive(), 0);
  EXPECT_TRUE(Button("FButtonClear")->isVisible());

  FBar->AddCard(QStringLiteral("Clients"));
  EXPECT_EQ(FBar->ActiveIndex(), 1);
  EXPECT_EQ(FItems, (std::vector<int>{0, 1}));
  EXPECT_EQ(DrawnActive(), 1);
  ExpectNumbered();
  // The active card takes no clicks (arrow); the others and every close button invite one.
  EXPECT_EQ(FBar->Card(1)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(FBar->Card(0)->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(FBar->Card(1)->ButtonClose()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Button("FButtonClear")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(BookmarkSelectorTest, LongTitlesAreCutAndEveryTitleFitsItsCard)
{
  struct TCase { int Length; QString Shown; };
  const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH");
  const TCase cases[] = {
      {40, letters.left(31) + QStringLiteral("...")},
      {32, letters.left(31) + QStringLiteral("...")},
      {31, letters.left(31)},
      {1, letters.left(1)},
  };
  for (const TCase& c : cases) {
    FBar->AddCard(letters.left(c.Length));
    const TCard* card = FBar->Card(FBar->CardCount() - 1);
    EXPECT_EQ(card->Title(), c.Shown) << c.Length;
    EXPECT_EQ(card->width() % 2, 0) << c.Length;
    const QFontMetricsF metrics(card->LabelTitle()->font());
    EXPECT_GE(card->LabelTitle()->width(), metrics.horizontalAdvance(c.Shown)) << c.Length;
  }
  // Renaming keeps the rule and renumbers nothing else.
  FBar->UpdateCard(0, QStringLiteral("Short"));
  EXPECT_EQ(FBar->Card(0)->Title(), QStringLiteral("Short"));
  FBar->UpdateCard(7, QStringLiteral("ignored"));
  FBar->UpdateCard(-1, QStringLiteral("ignored"));
  EXPECT_FALSE(Titles().contains(QStringLiteral("ignored")));
}

TEST_F(BookmarkSelectorTest, ActiveIndexIsCorrectedIntoTheCardsAndReportsChangesOnly)
{
  struct TCase { int Cards; int Start; int Set; int Expected; std::vector<int> Reported; };
  const TCase cases[] = {
      {3, 2, 7, 0, {0}},
      {3, 0, 7, 0, {0}},     // the same card, but a different value was written
      {3, 1, -3, 0, {0}},
      {0, -1, -3, -1, {-1}},
      {3, 1, 1, 1, {}},      // the current value: nothing
      {3, 1, 2, 2, {2}},
  };
  for (const TCase& c : cases) {
    TBookmarkSelector bar;
    for (int i = 0; i < c.Cards; ++i) bar.AddCard(QStringLiteral("Card %1").arg(i));
    if (c.Start >= 0) bar.SetActiveIndex(c.Start);
    std::vector<int> reported;
    QObject::connect(&bar, &TBookmarkSelector::OnItemClicked, [&](int AIndex) { reported.push_back(AIndex); });
    bar.SetActiveIndex(c.Set);
    EXPECT_EQ(bar.ActiveIndex(), c.Expected) << c.Cards << " " << c.Set;
    EXPECT_EQ(reported, c.Reported) << c.Cards << " " << c.Set;
    for (int i = 0; i < bar.CardCount(); ++i) EXPECT_EQ(bar.Card(i)->IsActive(), i == c.Expected);
  }
}

TEST_F(BookmarkSelectorTest, ClickingACardActivatesItAndTheActiveCardIgnoresClicks)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  QTest::mouseClick(FBar->Card(0), Qt::LeftButton);
  EXPECT_EQ(FBar->ActiveIndex(), 0);
  EXPECT_EQ(FItems, std::vector<int>{0});
  EXPECT_EQ(DrawnActive(), 0);
  QTest::mouseClick(FBar->Card(0), Qt::LeftButton);
  EXPECT_EQ(FItems, std::vector<int>{0});
}

TEST_F(BookmarkSelectorTest, ClosingACardAsksTheOwnerThenRemovesItAfterTheClick)
{
  struct TCase
  {
    const char* Name;
    int Cards;
    int Active;
    int Closed;
    int ExpectedActive;
    std::vector<int> Reported;
  };
  const TCase cases[] = {
      {"active card 2 of four", 4, 2, 2, 1, {1}},
      {"card 3 while card 1 is active", 4, 1, 3, 1, {}},
      {"card 0 while card 2 is active", 4, 2, 0, 1, {1}},
      {"the only card", 1, 0, 0, -1, {-1}},
      // The former second card now stands first: it is drawn active and the owner is told to show it.
      {"the active first card of several", 3, 0, 0, 0, {0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUp();
    QStringList titles;
    for (int i = 0; i < c.Cards; ++i) titles << QStringLiteral("Card %1").arg(i);
    AddCards(titles);
    FBar->SetActiveIndex(c.Active);
    FItems.clear();
    std::vector<int> asked;
    QObject::connect(FBar.get(), &TBookmarkSelector::OnDeleteClicked, [&](int AIndex, bool&) { asked.push_back(AIndex); });

    ClickClose(c.Closed);
    EXPECT_EQ(asked, std::vector<int>{c.Closed});
    EXPECT_EQ(FBar->CardCount(), c.Cards) << "removed only after the click has finished";
    RunPostedSteps();

    titles.removeAt(c.Closed);
    EXPECT_EQ(Titles(), titles);
    EXPECT_EQ(FBar->ActiveIndex(), c.ExpectedActive);
    EXPECT_EQ(DrawnActive(), c.ExpectedActive);
    EXPECT_EQ(FItems, c.Reported);
    EXPECT_EQ(Button("FButtonClear")->isHidden(), titles.isEmpty());
    ExpectNumbered();
  }
}

TEST_F(BookmarkSelectorTest, AnOwnerThatRefusesKeepsTheCard)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B")});
  QObject::connect(FBar.get(), &TBookmarkSelector::OnDeleteClicked, [](int, bool& AIsEnable) { AIsEnable = false; });
  ClickClose(0);
  RunPostedSteps();
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_TRUE(FItems.empty());
}

TEST_F(BookmarkSelectorTest, ADoubleClickOnACloseButtonClosesOneCardAndAsksOnce)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  int asked = 0;
  QObject::connect(FBar.get(), &TBookmarkSelector::OnDeleteClicked, [&](int, bool&) { ++asked; });
  QToolButton* close = FBar->Card(1)->ButtonClose();
  QTest::mouseClick(close, Qt::LeftButton);
  QTest::mouseDClick(close, Qt::LeftButton);
  QTest::mouseRelease(close, Qt::LeftButton);
  RunPostedSteps();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
}

TEST_F(BookmarkSelectorTest, OverlappingClosesRemoveTheClickedCardsAndKeepTheActiveOne)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
  // D is active; A and B are closed before either removal has run.
  ClickClose(0);
  ClickClose(1);
  RunPostedSteps();
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
  EXPECT_EQ(FBar->ActiveIndex(), 1);
  EXPECT_EQ(DrawnActive(), 1);
  ExpectNumbered();
}

TEST_F(BookmarkSelectorTest, AFreedBarRunsNoPendingRemoval)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B")});
  int reported = 0;
  QObject::connect(FBar.get(), &TBookmarkSelector::OnItemClicked, [&](int) { ++reported; });
  ClickClose(1);
  FBar.reset();
  RunPostedSteps();
  EXPECT_EQ(reported, 0);
}

TEST_F(BookmarkSelectorTest, TheClearButtonAsksTheOwnerBeforeClosingAll)
{
  for (const bool answer : {false, true}) {
    SetUp();
    AddCards({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    int asked = 0;
    QObject::connect(FBar.get(), &TBookmarkSelector::OnClearClicked, [&](bool& AIsEnable) {
      ++asked;
      AIsEnable = answer;
    });
    QTest::mouseClick(Button("FButtonClear"), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(FBar->CardCount(), answer ? 0 : 3);
    EXPECT_EQ(FBar->ActiveIndex(), answer ? -1 : 2);
    EXPECT_EQ(Button("FButtonClear")->isHidden(), answer);
    EXPECT_TRUE(FItems.empty());

    // On an empty bar the clear button asks nothing.
    if (answer) {
      QTest::mouseClick(Button("FButtonClear"), Qt::LeftButton);
      EXPECT_EQ(asked, 1);
    }
  }
}

TEST_F(BookmarkSelectorTest, AnOwnerHandlerThatFailsIsLoggedAndTheBarStaysUsable)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B")});
  QObject::connect(FBar.get(), &TBookmarkSelector::OnDeleteClicked, [](int, bool&) { throw Exception(QStringLiteral("boom")); });
  QObject::connect(FBar.get(), &TBookmarkSelector::OnClearClicked, [](bool&) { throw EConvertError(QStringLiteral("no")); });
  TLogCapture log;
  ClickClose(0);
  QTest::mouseClick(Button("FButtonClear"), Qt::LeftButton);
  RunPostedSteps();
  EXPECT_EQ(log.Lines(), (QStringList{
                             QStringLiteral("[TBookmarkSelector.DoBookmarkCloseClick] exception: Exception, detail: boom"),
                             QStringLiteral("[TBookmarkSelector.DoButtonClearClick] exception: EConvertError, detail: no"),
                         }));
  EXPECT_EQ(FBar->CardCount(), 2);
  FBar->AddCard(QStringLiteral("C"));
  EXPECT_EQ(FBar->ActiveIndex(), 2);
}

TEST_F(BookmarkSelectorTest, AFailedAddLeavesNoTraceOfTheNewCard)
{
  AddCards({QStringLiteral("A"), QStringLiteral("B")});
  FBar->SetActiveIndex(0);
  auto failing = QObject::connect(FBar.get(), &TBookmarkSelector::OnItemClicked, [](int) { throw EConvertError(QStringLiteral("owner")); });
  TLogCapture log;
  FBar->AddCard(QStringLiteral("C"));
  EXPECT_EQ(log.Lines(), QStringList{QStringLiteral("[TBookmarkSelector.AddCard] exception: EConvertError, detail: owner")});
  EXPECT_EQ(Titles(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_EQ(FBar->ActiveIndex(), 0) << "the card active before";
  EXPECT_EQ(DrawnActive(), 0);
  QObject::disconnect(failing);
  ClickClose(1);
  RunPostedSteps();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("A")});
  EXPECT_EQ(FBar->ActiveIndex(), 0);
}

TEST_F(BookmarkSelectorTest, CardsFollowTheFontTheirStyleGives)
{
  AddCards({QStringLiteral("Projects"), QStringLiteral("Clients")});
  const int narrow = FBar->Card(0)->width();
  FBar->setStyleSheet(TStyleBook::Sheet(QString()) + QStringLiteral("QLabel#FLabelTitle { font-size: 24px; }"));
  EXPECT_GT(FBar->Card(0)->width(), narrow);
  EXPECT_EQ(FBar->Card(1)->x(), FBar->Card(0)->width());
}

TEST_F(BookmarkSelectorTest, CardsThatDoNotFitScrollAndTheViewFollowsTheLastCard)
{
  FBar->resize(420, 30);
  QToolButton* left = Button("FButtonLeft");
  QToolButton* right = Button("FButtonRight");
  QWidget* viewport = FBar->findChild<QWidget*>(QStringLiteral("FContainerOuter"));
  int added = 0;
  while (left->isHidden() && added < 30) FBar->AddCard(QStringLiteral("Screen number %1").arg(++added));
  ASSERT_TRUE(left->isVisible());
  EXPECT_TRUE(right->isVisible());

  FBar->AddCard(QStringLiteral("One more screen"));
  const int last = FBar->CardCount() - 1;
  EXPECT_GT(FBar->FirstVisibledCardIndex(), 0);
  EXPECT_TRUE(left->isEnabled());
  EXPECT_FALSE(right->isEnabled());
  const QRect lastCard(FBar->Card(last)->mapTo(viewport, QPoint(0, 0)), FBar->Card(last)->size());
  EXPECT_TRUE(viewport->rect().contains(lastCard)) << "the last card is in view";
  EXPECT_EQ(left->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(right->cursor().shape(), Qt::ArrowCursor);

  // By hand: back to the first card, then forward until the button gives up.
  const int first = FBar->FirstVisibledCardIndex();
  for (int i = 0; i < first; ++i) QTest::mouseClick(left, Qt::LeftButton);
  EXPECT_EQ(FBar->FirstVisibledCardIndex(), 0);
  EXPECT_FALSE(left->isEnabled());
  EXPECT_TRUE(right->isEnabled());
  EXPECT_EQ(FBar->Card(0)->mapTo(viewport, QPoint(0, 0)).x(), 0);
  for (int i = 0; i < 2 * last && right->isEnabled(); ++i) QTest::mouseClick(right, Qt::LeftButton);
  EXPECT_EQ(FBar->FirstVisibledCardIndex(), first);
  EXPECT_TRUE(viewport->rect().contains(QRect(FBar->Card(last)->mapTo(viewport, QPoint(0, 0)), FBar->Card(last)->size())));

  // Wide enough again: the arrows go and the strip starts at the left.
  FBar->resize(4000, 30);
  EXPECT_TRUE(left->isHidden());
  EXPECT_TRUE(right->isHidden());
  EXPECT_EQ(FBar->Card(0)->mapTo(viewport, QPoint(0, 0)).x(), 0);
}

TEST_F(BookmarkSelectorTest, OneCardNeverScrolls)
{
  FBar->resize(60, 30);
  FBar->AddCard(QStringLiteral("A rather long title of a screen"));
  EXPECT_TRUE(Button("FButtonLeft")->isHidden());
  EXPECT_TRUE(Button("FButtonRight")->isHidden());
}

}  // namespace BookmarkSelectorTest
