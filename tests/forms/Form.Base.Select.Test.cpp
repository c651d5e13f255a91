// The pick-list's modal host: answers, Escape, the width fit and the narrowest width.
#include "forms/Form.Base.Select.h"

#include "components/Component.Grid.h"

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

TSelectItems ThreeItems()
{
  TSelectItems items;
  items.Add(10, QStringLiteral("Новый"), false, false);
  items.Add(20, QStringLiteral("В работе"), true, false);
  items.Add(30, QStringLiteral("Закрыт"), false, true);
  return items;
}

// Runs AStep once the modal loop runs, then a tick of the form's timer.
void WhenShown(TFormBaseSelect& AForm, const std::function<void()>& AStep)
{
  QTimer::singleShot(0, &AForm, [&AForm, AStep] {
    AStep();
    AForm.TimerTasksTimer();
  });
}

TEST(FormBaseSelect, OkHandsOutTheMarkedItemsInOrder)
{
  TFormBaseSelect form(nullptr, nullptr);
  form.ApplyTheme(QString(), QStringLiteral("light"), QStringLiteral("Arial"), 12, QStringLiteral("ru"));
  int changes = 0;
  WhenShown(form, [&form] {
    EXPECT_TRUE(form.TimerTasks()->isActive());
    form.View()->GridItemsCellClick(1, 0);
    QTest::mouseClick(form.View()->ButtonOk(), Qt::LeftButton);
  });
  ASSERT_TRUE(form.StartModal(QStringLiteral("Статус"), ThreeItems(), true, false, false, true,
                              [&](TViewBaseSelect*) { ++changes; }));
  EXPECT_EQ(changes, 1);
  ASSERT_NE(form.SelectedItems(), nullptr);
  ASSERT_EQ(form.SelectedItems()->size(), 3);
  EXPECT_EQ(form.SelectedItems()->at(0).Id, 10);
  EXPECT_EQ(form.SelectedItems()->at(2).Id, 30);
  EXPECT_EQ(form.OrderedItems()->size(), 3);
  EXPECT_FALSE(form.TimerTasks()->isActive());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор"));
}

TEST(FormBaseSelect, CancelAndEscapeAnswerFalse)
{
  {
    TFormBaseSelect form(nullptr, nullptr);
    WhenShown(form, [&form] { QTest::mouseClick(form.View()->ButtonCancel(), Qt::LeftButton); });
    EXPECT_FALSE(form.StartModal(QString(), ThreeItems(), false, false, false, true));
  }
  {
    TFormBaseSelect form(nullptr, nullptr);
    QTimer::singleShot(0, &form, [&form] {
      QTest::keyPress(&form, Qt::Key_Escape);
      EXPECT_TRUE(form.isVisible());  // the press alone does not close it
      QTest::keyRelease(&form, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.StartModal(QString(), ThreeItems(), false, false, false, true));
  }
}

TEST(FormBaseSelect, SingleChoiceAnswersTheOneMarkedItem)
{
  TFormBaseSelect form(nullptr, nullptr);
  WhenShown(form, [&form] {
    form.View()->GridItemsCellClick(1, 2);
    form.View()->ButtonOkClick();
  });
  ASSERT_TRUE(form.StartModal(QString(), ThreeItems(), false, false, false, true));
  ASSERT_EQ(form.SelectedItems()->size(), 1);
  EXPECT_EQ(form.SelectedItems()->at(0).Id, 30);
}

TEST(FormBaseSelect, ALongTitleWidensTheFormToTheLeft)
{
  TFormBaseSelect form(nullptr, nullptr);
  form.move(400, 100);
  TSelectItems items;
  items.Add(1, QString(80, QLatin1Char('W')), false, false);
  WhenShown(form, [&] { form.View()->ButtonCancelClick(); });
  form.StartModal(QString(), items, true, true, false, true);
  EXPECT_GT(form.width(), 460);
  EXPECT_EQ(form.width(), int(std::lround(form.View()->RetrieveContentWidth())));
  // The right edge stays where it was.
  EXPECT_EQ(form.pos().x() + form.width(), 400 + 460);

  TFormBaseSelect empty(nullptr, nullptr);
  WhenShown(empty, [&empty] { empty.View()->ButtonCancelClick(); });
  empty.StartModal(QString(), TSelectItems(), true, true, false, true);
  EXPECT_EQ(empty.width(), empty.MinClientWidth());
  EXPECT_EQ(empty.MinClientWidth() % 2, 0);
  EXPECT_GE(empty.MinClientWidth(),
            20 + empty.View()->ButtonSelectAll()->width() + empty.View()->ButtonUnselectAll()->width());
}

}  // namespace
