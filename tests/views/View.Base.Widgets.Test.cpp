// The widget board: flow layout, row order, drag and resize, justification, neighbour's height,
// delete on the program clock, the saved layout round trip and its fallbacks, forwarding.
#include "views/View.Base.Widgets.h"

#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "forms/Form.Base.Select.h"
#include "models/Model.Role.h"
#include "support/Test.Guards.h"

#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtCore/QPointer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

// A small widget screen: 200 by 100, one number as its settings, counts what the board calls.
class TBoardTestWidget : public TViewBaseAuthRole
{
  Q_OBJECT
 public:
  TBoardTestWidget(QWidget* AParent, TBroker* ABroker) : TViewBaseAuthRole(AParent, ABroker) { resize(200, 100); }
  static QString RetrieveTranslateGroup() { return QStringLiteral("board_test_widget"); }

  int Value = 0;
  int Retrievals = 0;
  int Ticks = 0;
  RViewBase Navigate = nullptr;

  QJsonObject GetJsonConfig() override { return Value ? QJsonObject{{QStringLiteral("value"), Value}} : QJsonObject(); }
  void SetJsonConfig(const QJsonObject* AValue) override { Value = AValue ? AValue->value(QStringLiteral("value")).toInt() : 0; }
  void StartDataRetrieve() override
  {
    ++Retrievals;
    TViewBaseAuthRole::StartDataRetrieve();
  }
  void ScreenTasks(RViewBase& ANewView) override
  {
    ++Ticks;
    if (Navigate) ANewView = Navigate;
  }
};

// A wider one, 400 by 250.
class TBoardTestWideWidget : public TBoardTestWidget
{
  Q_OBJECT
 public:
  TBoardTestWideWidget(QWidget* AParent, TBroker* ABroker) : TBoardTestWidget(AParent, ABroker) { resize(400, 250); }
  static QString RetrieveTranslateGroup() { return QStringLiteral("board_test_wide"); }
};

// A board offering both; its first-run set is four widgets.
class TBoardTestBoard : public TViewBaseWidgets
{
  Q_OBJECT
 public:
  TBoardTestBoard(QWidget* AParent, TBroker* ABroker) : TViewBaseWidgets(AParent, ABroker) {}
  QList<RViewBase> GetAvailableWidgets() override { return {::ViewClass<TBoardTestWidget>(), ::ViewClass<TBoardTestWideWidget>()}; }
  QList<RViewBase> GetDefaultWidgets() override
  {
    return {::ViewClass<TBoardTestWidget>(), ::ViewClass<TBoardTestWideWidget>(), ::ViewClass<TBoardTestWidget>(),
            ::ViewClass<TBoardTestWideWidget>()};
  }
};

namespace ViewBaseWidgetsTest {

using J = TWidgetJustify;

struct TItem
{
  J Justify;
  int Width;
  int Height;
};

class ViewBaseWidgets : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(WidgetClass.IsReady());
    ASSERT_TRUE(WideWidgetClass.IsReady());
    TViewBaseWidgets::LazyRegisterView();
    Board = MakeBoard();
  }
  void TearDown() override { Board.reset(); }

  static std::unique_ptr<TBoardTestBoard> MakeBoard()
  {
    auto board = std::make_unique<TBoardTestBoard>(nullptr, nullptr);
    board->SetIsInitialized(true);
    board->InitializeView();
    board->ApplyScreenOptions();
    board->ApplyDefaultValues();
    board->resize(1020, 700);
    board->show();
    QApplication::processEvents();
    return board;
  }

  int Avail() const { return Board->VertScrollBoxWidgets->width() - 20; }

  void Add(RViewBase AClass, J AJustify, int AWidth, int AHeight, int ATop = -1, int ALeft = -1, const QString& ASettings = QString())
  {
    Board->WidgetAdd(AClass, ASettings, AJustify, ATop, ALeft, AWidth, AHeight);
  }
  void AddItems(const std::vector<TItem>& AItems)
  {
    for (const TItem& item : AItems) Add(ViewClass<TBoardTestWidget>(), item.Justify, item.Width, item.Height);
    Board->WidgetsRealign();
  }

  QList<QRect> Rects() const
  {
    QList<QRect> rects;
    for (const auto& widget : Board->GetWidgets()) rects << widget.Selection->geometry();
    return rects;
  }
  // The settings numbers of the widgets in list order.
  QList<int> Values() const
  {
    QList<int> values;
    for (const auto& widget : Board->GetWidgets()) values << static_cast<TBoardTestWidget*>(widget.View)->Value;
    return values;
  }
  QStringList Classes(const TViewBaseWidgets* ABoard) const
  {
    QStringList names;
    for (const auto& widget : ABoard->GetWidgets()) names << QString::fromLatin1(widget.View->metaObject()->className());
    return names;
  }

  // A mouse drag on a frame: press at APress (frame coordinates), move by ADelta, release.
  static void Drag(QWidget* AFrame, const QPoint& APress, const QPoint& ADelta)
  {
    const QPoint global = AFrame->mapToGlobal(APress);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(APress), QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AFrame, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(APress + ADelta), QPointF(global + ADelta), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(AFrame, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(APress + ADelta), QPointF(global + ADelta), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(AFrame, &release);
  }

  // Saved layouts name the widgets by class: both are in the registry for each test.
  const TestGuards::TViewRegistration WidgetClass{ViewClass<TBoardTestWidget>()};
  const TestGuards::TViewRegistration WideWidgetClass{ViewClass<TBoardTestWideWidget>()};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<bool> BuildOnTicks{&TViewBaseWidgets::IsBuildOnTicks, &TViewBaseWidgets::SetIsBuildOnTicks, false};
  std::unique_ptr<TBoardTestBoard> Board;
};

} // namespace ViewBaseWidgetsTest

using namespace ViewBaseWidgetsTest;

TEST_F(ViewBaseWidgets, TheFlowPlacesEachJustificationByItsRule)
{
  struct TCase
  {
    const char* Name;
    std::vector<TItem> Items;
    std::function<QList<QRect>(int A)> Expected;
  };
  const TCase cases[] = {
      {"fixed widgets flow left to right and wrap under the row",
       {{J::Left, 400, 100}, {J::Left, 400, 150}, {J::Left, 400, 100}},
       [](int) { return QList<QRect>{{0, 0, 400, 100}, {405, 0, 400, 150}, {0, 155, 400, 100}}; }},
      {"the row is as high as its tallest widget",
       {{J::Left, 300, 100}, {J::Left, 300, 250}, {J::Left, 500, 100}},
       [](int) { return QList<QRect>{{0, 0, 300, 100}, {305, 0, 300, 250}, {0, 255, 500, 100}}; }},
      {"a stretched widget fills the rest of the row and closes it",
       {{J::Left, 400, 100}, {J::LeftFit, 300, 120}, {J::Left, 200, 100}},
       [](int A) { return QList<QRect>{{0, 0, 400, 100}, {405, 0, A - 405, 120}, {0, 125, 200, 100}}; }},
      {"a stretched widget with under 150 left starts a new row and fills it",
       {{J::Left, 0, 100}, {J::LeftFit, 300, 80}},
       [](int A) { return QList<QRect>{{0, 0, A - 100, 100}, {0, 105, A, 80}}; }},
      {"centred widgets stand alone in their rows",
       {{J::Left, 300, 100}, {J::Center, 400, 200}, {J::Center, 300, 100}},
       [](int A) { return QList<QRect>{{0, 0, 300, 100}, {(A - 400) / 2, 105, 400, 200}, {(A - 300) / 2, 310, 300, 100}}; }},
      {"a full-width widget takes the whole row",
       {{J::CenterFit, 300, 100}, {J::Left, 200, 100}},
       [](int A) { return QList<QRect>{{0, 0, A, 100}, {0, 105, 200, 100}}; }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board = MakeBoard();
    const int a = Avail();
    ASSERT_GT(a, 800);
    std::vector<TItem> items = c.Items;
    for (TItem& item : items)
      if (item.Width == 0) item.Width = a - 100;
    AddItems(items);
    EXPECT_EQ(Rects(), c.Expected(a));
    // Everything placed fits into the scrolled area.
    EXPECT_GE(Board->LayoutWidgets->height(), Rects().last().bottom());
  }
}

TEST_F(ViewBaseWidgets, FramesUnder30PixelsApartAreOneRowOrderedByLeft)
{
  struct TCase
  {
    int TopA;
    int TopB;
    QList<int> Order;
  };
  // A stands left of B and is listed second; within 29 pixels they share a row, ordered by left.
  for (const TCase& c : {TCase{29, 0, {1, 2}}, TCase{30, 0, {2, 1}}, TCase{0, 29, {1, 2}}, TCase{0, 30, {1, 2}}}) {
    SCOPED_TRACE(testing::Message() << "tops " << c.TopA << " and " << c.TopB);
    Board = MakeBoard();
    Add(ViewClass<TBoardTestWidget>(), J::Left, 200, 100, c.TopB, 500, QStringLiteral("{\"value\":2}"));
    Add(ViewClass<TBoardTestWidget>(), J::Left, 200, 100, c.TopA, 0, QStringLiteral("{\"value\":1}"));
    Board->WidgetsRealign();
    EXPECT_EQ(Values(), c.Order);
    EXPECT_EQ(Rects(), (QList<QRect>{{0, 0, 200, 100}, {205, 0, 200, 100}}));
  }
}

TEST_F(ViewBaseWidgets, DraggingAndResizingSnapIntoTheFlow)
{
  struct TCase
  {
    const char* Name;
    QPoint Press;
    QPoint Delta;
    QList<int> Order;
    QList<QRect> Rects;
  };
  const TCase cases[] = {
      {"moved past its neighbour it trades places", {60, 70}, {300, 8}, {2, 1}, {{0, 0, 210, 110}, {215, 0, 210, 110}}},
      {"moved 40 down it goes after its neighbour", {60, 70}, {0, 40}, {2, 1}, {{0, 0, 210, 110}, {215, 0, 210, 110}}},
      {"a corner drag resizes it and pushes the neighbour", {207, 107}, {100, 50}, {1, 2}, {{0, 0, 310, 160}, {315, 0, 210, 110}}},
      {"a resize stops at the minimum size", {207, 107}, {-150, -80}, {1, 2}, {{0, 0, 150, 150}, {155, 0, 210, 110}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Board = MakeBoard();
    Add(ViewClass<TBoardTestWidget>(), J::Left, -1, -1, -1, -1, QStringLiteral("{\"value\":1}"));
    Add(ViewClass<TBoardTestWidget>(), J::Left, -1, -1, -1, -1, QStringLiteral("{\"value\":2}"));
    Board->WidgetsRealign();
    // Not configuring: the frame ignores the mouse.
    QWidget* frame = Board->GetWidgets().first().Selection;
    Drag(frame, c.Press, c.Delta);
    EXPECT_EQ(Values(), (QList<int>{1, 2}));
    EXPECT_EQ(Rects(), (QList<QRect>{{0, 0, 210, 110}, {215, 0, 210, 110}}));

    Board->SetIsConfiguring(true);
    EXPECT_TRUE(Board->GetWidgets().first().View->testAttribute(Qt::WA_TransparentForMouseEvents));
    Drag(frame, c.Press, c.Delta);
    EXPECT_EQ(Values(), c.Order);
    EXPECT_EQ(Rects(), c.Rects);
  }
}

TEST_F(ViewBaseWidgets, TheCursorTellsResizeCornersFromTheMoveBand)
{
  Add(ViewClass<TBoardTestWidget>(), J::Left, 300, 200);
  auto* frame = Board->GetWidgets().first().Selection;
  const QPoint points[] = {{2, 2}, {297, 197}, {297, 2}, {2, 197}, {150, 3}, {150, 100}};
  const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeBDiagCursor,
                                    Qt::SizeAllCursor, Qt::ArrowCursor};
  for (const QPoint& p : points) {
    Board->WidgetMouseMove(frame, p);
    EXPECT_EQ(frame->cursor().shape(), Qt::ArrowCursor);
  }
  Board->SetIsConfiguring(true);
  for (int i = 0; i < 6; ++i) {
    Board->WidgetMouseMove(frame, points[i]);
    EXPECT_EQ(frame->cursor().shape(), shapes[i]) << i;
  }
}

TEST_F(ViewBaseWidgets, TheMenuChangesTheJustificationAndCopiesANeighboursHeight)
{
  AddItems({{J::Left, 200, 100}, {J::Left, 200, 200}, {J::Left, 200, 300}});
  const auto& widgets = Board->GetWidgets();

  // The first widget has no previous neighbour, the last no next one, the middle both.
  struct TMenuCase
  {
    int Index;
    bool Prev;
    bool Next;
  };
  for (const TMenuCase& c : {TMenuCase{0, false, true}, TMenuCase{1, true, true}, TMenuCase{2, true, false}}) {
    Board->WidgetMenuClick(widgets[c.Index].ButtonMenu);
    EXPECT_TRUE(Board->MenuItemJustifyLeft->isChecked());
    EXPECT_EQ(Board->MenuItemVSizePrev->isVisible(), c.Prev) << c.Index;
    EXPECT_EQ(Board->MenuItemVSizeNext->isVisible(), c.Next) << c.Index;
    EXPECT_TRUE(Board->MenuItemSize->isVisible());
    Board->PopupMenuWidget->hide();
  }

  // The middle one takes the full width, then the height of each neighbour.
  Board->WidgetMenuClick(widgets[1].ButtonMenu);
  Board->PopupMenuWidget->hide();
  Board->MenuItemJustifyClick(Board->MenuItemJustifyCenterFit);
  EXPECT_EQ(widgets[1].Justify, J::CenterFit);
  EXPECT_EQ(Rects()[1], QRect(0, 105, Avail(), 200));
  EXPECT_EQ(Rects()[2], QRect(0, 310, 200, 300));
  Board->MenuItemVSizePrevClick(Board->MenuItemVSizePrev);
  EXPECT_EQ(Rects()[1].height(), 100);
  Board->MenuItemVSizeNextClick(Board->MenuItemVSizeNext);
  EXPECT_EQ(Rects()[1].height(), 300);

  // The mode it already has changes nothing and lays nothing out.
  widgets[1].Selection->move(40, 40);
  Board->MenuItemJustifyClick(Board->MenuItemJustifyCenterFit);
  EXPECT_EQ(widgets[1].Selection->pos(), QPoint(40, 40));

  // With one widget there is no size submenu.
  Board = MakeBoard();
  Add(ViewClass<TBoardTestWidget>(), J::Left, 200, 100);
  Board->WidgetMenuClick(Board->GetWidgets().first().ButtonMenu);
  EXPECT_FALSE(Board->MenuItemSize->isVisible());
  Board->PopupMenuWidget->hide();
}

TEST_F(ViewBaseWidgets, AConfirmedDeleteRemovesThatWidgetAfterThePauseOnTheClock)
{
  for (int value = 1; value <= 3; ++value)
    Add(ViewClass<TBoardTestWidget>(), J::Left, 200, 100, -1, -1, QStringLiteral("{\"value\":%1}").arg(value));
  Board->WidgetsRealign();
  Board->UpdateWidgetButtons();
  Board->SetIsConfiguring(true);
  const auto answer = [](int AResult) {
    QTimer::singleShot(0, [AResult] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QStringLiteral("Вы действительно желаете удалить виджет?"));
      box->findChild<QPushButton*>(QStringLiteral("TaskDialogButton") + QString::number(AResult))->click();
    });
  };
  RViewBase next = nullptr;

  // "No" keeps it.
  answer(mrNo);
  Board->WidgetDeleteClick(Board->GetWidgets()[1].ButtonDelete);
  TClock::Advance(1000);
  Board->ScreenTasks(next);
  EXPECT_EQ(Values(), (QList<int>{1, 2, 3}));

  // "Yes": the widget stays for 300 ms, and the one whose button was clicked goes even when the
  // list changed in the meantime.
  answer(mrYes);
  Board->WidgetDeleteClick(Board->GetWidgets()[1].ButtonDelete);
  Board->WidgetDelete(0);
  TClock::Advance(299);
  Board->ScreenTasks(next);
  EXPECT_EQ(Values(), (QList<int>{2, 3}));
  TClock::Advance(1);
  Board->ScreenTasks(next);
  EXPECT_EQ(Values(), (QList<int>{3}));
  EXPECT_EQ(Rects().first().topLeft(), QPoint(0, 0));

  // Deleting the last widget hides the configure button.
  EXPECT_FALSE(Board->ButtonWidgetsConfig->isHidden());
  answer(mrYes);
  Board->WidgetDeleteClick(Board->GetWidgets()[0].ButtonDelete);
  TClock::Advance(300);
  Board->ScreenTasks(next);
  EXPECT_TRUE(Board->GetWidgets().isEmpty());
  EXPECT_TRUE(Board->ButtonWidgetsConfig->isHidden());
  EXPECT_FALSE(Board->ButtonWidgetAdd->isHidden());
}

TEST_F(ViewBaseWidgets, TheSavedLayoutRoundTripsWithEachWidgetsOwnSettings)
{
  Add(ViewClass<TBoardTestWidget>(), J::Left, -1, -1, -1, -1, QStringLiteral("{\"value\":7}"));
  Add(ViewClass<TBoardTestWideWidget>(), J::CenterFit, -1, -1, -1, -1, QStringLiteral("{\"value\":9}"));
  Add(ViewClass<TBoardTestWidget>(), J::LeftFit, -1, -1);
  Board->WidgetsRealign();
  const QString text = Board->GetConfig();
  const int a = Avail();
  EXPECT_TRUE(text.startsWith(QStringLiteral("{\"Config\":{\"Items\":[{\"justify\":\"left\",\"top\":0,\"left\":0,\"width\":210,"
                                             "\"height\":110,\"class\":\"TBoardTestWidget\",\"config\":\"{\\\"value\\\":7}\"},")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("{\"justify\":\"centerfit\",\"top\":115,\"left\":0,\"width\":%1,\"height\":260,"
                                           "\"class\":\"TBoardTestWideWidget\",\"config\":\"{\\\"value\\\":9}\"}")
                                .arg(a)));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\"class\":\"TBoardTestWidget\",\"config\":\"\"}]}}")));

  auto restored = MakeBoard();
  restored->SetConfig(text);
  ASSERT_EQ(Classes(restored.get()), Classes(Board.get()));
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(restored->GetWidgets()[i].Justify, Board->GetWidgets()[i].Justify);
    EXPECT_EQ(restored->GetWidgets()[i].Selection->geometry(), Board->GetWidgets()[i].Selection->geometry());
    EXPECT_EQ(static_cast<TBoardTestWidget*>(restored->GetWidgets()[i].View)->Value,
              static_cast<TBoardTestWidget*>(Board->GetWidgets()[i].View)->Value);
  }
  EXPECT_EQ(restored->GetConfig(), text);
  EXPECT_FALSE(restored->GetIsConfiguring());
  // A board that already holds widgets only lays them out again.
  restored->SetConfig(QStringLiteral("{\"Config\":{\"Items\":[]}}"));
  EXPECT_EQ(restored->GetWidgets().size(), 3);
}

TEST_F(ViewBaseWidgets, OnTicksASavedLayoutIsBuiltAWidgetInThreeTicksAndSavedWhole)
{
  Add(ViewClass<TBoardTestWidget>(), J::Left, -1, -1, -1, -1, QStringLiteral("{\"value\":7}"));
  Add(ViewClass<TBoardTestWideWidget>(), J::CenterFit, -1, -1);
  Add(ViewClass<TBoardTestWidget>(), J::LeftFit, -1, -1);
  Board->WidgetsRealign();
  const QString text = Board->GetConfig();

  TViewBaseWidgets::SetIsBuildOnTicks(true);  // the fixture puts it back
  auto restored = MakeBoard();
  restored->SetConfig(text);
  EXPECT_TRUE(restored->GetWidgets().isEmpty());
  EXPECT_EQ(restored->PendingWidgetCount(), 3);
  RViewBase next = nullptr;
  // The first tick makes the widget; a layout saved then still holds it as it was read.
  restored->ScreenTasks(next);
  EXPECT_TRUE(restored->GetWidgets().isEmpty());
  EXPECT_EQ(restored->PendingWidgetCount(), 3);
  EXPECT_EQ(restored->GetConfig(), text);
  // The second sets it up with its own settings.
  restored->ScreenTasks(next);
  EXPECT_EQ(restored->GetWidgets().size(), 1);
  EXPECT_EQ(static_cast<TBoardTestWidget*>(restored->GetWidgets()[0].View)->Value, 7);
  // Saving before the board is complete keeps the widgets still to come as they were read.
  EXPECT_EQ(restored->GetConfig(), text);
  EXPECT_EQ(restored->PendingWidgetCount(), 2);
  restored->BuildPendingWidgets();
  EXPECT_EQ(Classes(restored.get()), Classes(Board.get()));
  EXPECT_EQ(restored->GetConfig(), text);

  // A damaged layout's default set comes the same way.
  auto fresh = MakeBoard();
  fresh->SetConfig(QString());
  EXPECT_EQ(fresh->PendingWidgetCount(), 4);
  // Each widget takes three ticks: made, set up, then the board laid out and the frame shown.
  for (int i = 0; i < 11; ++i) fresh->ScreenTasks(next);
  EXPECT_EQ(fresh->GetWidgets().size(), 4);
  EXPECT_EQ(fresh->PendingWidgetCount(), 0);
  EXPECT_TRUE(fresh->GetWidgets().last().Selection->isHidden());
  fresh->ScreenTasks(next);
  EXPECT_FALSE(fresh->GetWidgets().last().Selection->isHidden());
  EXPECT_EQ(fresh->GetWidgets().size(), 4);
  EXPECT_EQ(next, nullptr);
  // A board cleared while a widget is half made frees that one too.
  fresh->WidgetsClear();
  fresh->SetConfig(QString());
  fresh->ScreenTasks(next);
  QPointer<QWidget> made = fresh->findChild<QWidget*>(QStringLiteral("SelectionWidget"));
  ASSERT_FALSE(made.isNull());
  EXPECT_TRUE(fresh->GetWidgets().isEmpty());
  fresh->WidgetsClear();
  EXPECT_TRUE(made.isNull());
  EXPECT_EQ(fresh->PendingWidgetCount(), 0);
}

TEST_F(ViewBaseWidgets, MissingOrDamagedLayoutsGiveTheFirstRunSetOthersAreRestoredAsSaved)
{
  const QStringList defaults{QStringLiteral("TBoardTestWidget"), QStringLiteral("TBoardTestWideWidget"), QStringLiteral("TBoardTestWidget"),
                             QStringLiteral("TBoardTestWideWidget")};
  struct TCase
  {
    const char* Text;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"", defaults},
      {"   ", defaults},
      {"{\"Config\":{\"Items\":[{\"class\":\"TBoardTestWidget\"", defaults},
      {"[1, 2]", defaults},
      {"{\"Items\":[]}", defaults},
      {"{\"Config\":[]}", defaults},
      {"{\"Config\":{\"Items\":{\"class\":\"TBoardTestWidget\"}}}", defaults},
      {"{\"Config\":{\"Items\":[]}}", {}},
      {"{\"Config\":{\"IsFirst\":false}}", {}},
      {"{\"Config\":{\"Items\":[{\"class\":\"TNoSuchWidget\"},5,{\"class\":\" TBoardTestWideWidget \"},{\"class\":\"\"},"
       "{\"class\":\"TBoardTestWidget\",\"justify\":\"CENTER\"}]}}",
       {QStringLiteral("TBoardTestWideWidget"), QStringLiteral("TBoardTestWidget")}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Board = MakeBoard();
    Board->SetConfig(QString::fromUtf8(c.Text));
    EXPECT_EQ(Classes(Board.get()), c.Expected);
    EXPECT_EQ(Board->ButtonWidgetsConfig->isHidden(), c.Expected.isEmpty());
  }
  // Saved items without a place flow after the last widget; a size below 1 takes the design size.
  EXPECT_EQ(Board->GetWidgets()[1].Justify, J::Center);
  EXPECT_EQ(Rects(), (QList<QRect>{{0, 0, 410, 260}, {(Avail() - 210) / 2, 265, 210, 110}}));
}

TEST_F(ViewBaseWidgets, TheCatalogueDialogAddsTheChosenClassesAndStartsConfiguring)
{
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TFormBaseSelect*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->View()->Items().size(), 2);
    // No caption in the language tables: the key itself.
    EXPECT_EQ(form->View()->Items()[1].Title, QStringLiteral("translate_group_board_test_wide"));
    form->View()->GridItemsCellClick(1, 1);
    form->View()->ButtonOkClick();
    form->TimerTasksTimer();
  });
  Board->ButtonWidgetAddClick();
  EXPECT_EQ(Classes(Board.get()), QStringList{QStringLiteral("TBoardTestWideWidget")});
  EXPECT_TRUE(Board->GetIsConfiguring());
  EXPECT_EQ(Board->ButtonWidgetsConfig->text(), QStringLiteral("ЗАВЕРШИТЬ НАСТРОЙКУ"));
  EXPECT_FALSE(Board->ButtonWidgetsConfig->isHidden());
  EXPECT_TRUE(Board->GetWidgets().first().PanelControls->isVisibleTo(Board->GetWidgets().first().Selection));
  Board->ButtonWidgetsConfigClick();
  EXPECT_EQ(Board->ButtonWidgetsConfig->text(), QStringLiteral("НАСТРОИТЬ"));
  EXPECT_FALSE(Board->GetWidgets().first().PanelControls->isVisibleTo(Board->GetWidgets().first().Selection));
}

TEST_F(ViewBaseWidgets, TheTickRoleAndLifeCycleReachEveryWidgetAndTheNavigatorIsRemembered)
{
  for (int value = 1; value <= 3; ++value)
    Add(ViewClass<TBoardTestWidget>(), J::Left, 200, 100, -1, -1, QStringLiteral("{\"value\":%1}").arg(value));
  const auto probe = [this](int AIndex) { return static_cast<TBoardTestWidget*>(Board->GetWidgets()[AIndex].View); };

  TRole role;
  role.SetId(42);
  Board->SetAuthRole(&role);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(probe(i)->AuthRole()->Id(), 42);
    EXPECT_EQ(probe(i)->Retrievals, 1);
  }

  // The second widget asks for another screen: it becomes the selected view, the third misses the tick.
  probe(1)->Navigate = ViewClass<TBoardTestWideWidget>();
  RViewBase next = ViewClass<TBoardTestBoard>();
  Board->ScreenTasks(next);
  EXPECT_EQ(next, ViewClass<TBoardTestWideWidget>());
  EXPECT_EQ(Board->SelectedView(), probe(1));
  EXPECT_EQ((QList<int>{probe(0)->Ticks, probe(1)->Ticks, probe(2)->Ticks}), (QList<int>{1, 1, 0}));

  // Gaps below 0 count as 0.
  Board->SetHorizontalGap(-4);
  EXPECT_EQ(Board->HorizontalGap(), 0);
  EXPECT_EQ(Rects()[1].left(), 200);

  // Deleting the selected widget forgets it.
  Board->WidgetDelete(1);
  EXPECT_EQ(Board->SelectedView(), nullptr);

  // A board shown as a widget has no buttons and the card look.
  Board->SetIsWidgetMode(true);
  EXPECT_TRUE(Board->ButtonWidgetAdd->isHidden());
  EXPECT_TRUE(Board->ButtonWidgetsConfig->isHidden());
  EXPECT_EQ(TStyleBook::StyleLookup(Board->PanelArea), QStringLiteral("panelareastyle"));
}

TEST_F(ViewBaseWidgets, ABoardBuiltWithoutRepaintsPaintsAgainAndFollowsTheWindowWidth)
{
  // The host builds screens with repaints off; the board's own pauses must not outlive it.
  auto board = std::make_unique<TBoardTestBoard>(nullptr, nullptr);
  board->InitializeView();
  board->setUpdatesEnabled(false);
  board->ApplyScreenOptions();
  board->ApplyDefaultValues();
  board->setUpdatesEnabled(true);
  board->SetConfig(QString());
  EXPECT_TRUE(board->VertScrollBoxWidgets->updatesEnabled());
  EXPECT_TRUE(board->GetWidgets().first().View->updatesEnabled());

  // A stretched widget follows the window's width once the window's layout has settled.
  Add(ViewClass<TBoardTestWidget>(), J::LeftFit, 200, 100);
  Board->WidgetsRealign();
  for (int width : {1400, 900}) {
    Board->resize(width, 700);
    QApplication::processEvents();
    EXPECT_EQ(Rects().first().width(), Avail()) << width;
    EXPECT_EQ(Avail(), width - 20 - 20) << width;
  }
}

#include "View.Base.Widgets.Test.moc"
