// The list dialog: narrowing as the user types, the position the done event reports, and the
// ways it closes (OK, "ОТМЕНА", a double click, the close box) or does not (Enter, Escape, OK
// with no row).
#include "forms/Form.List.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "support/Test.Guards.h"
#include "support/Test.Log.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <functional>
#include <stdexcept>

namespace FormListTest {

const QStringList Goods{QStringLiteral("Услуга"), QStringLiteral("product line"), QStringLiteral("Товар")};

class FormList : public ::testing::Test
{
 protected:
  // Animations end at once, so a click on a button acts before the click returns.
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};

  struct TRun
  {
    QList<int> Reported;  // every index the done event reported
    bool IsFreed = false;
  };

  // Opens a new dialog modally over AItems and runs AStep inside its loop; a dialog still open
  // after the step is closed with its close box (the test then sees what that reports).
  static TRun Run(const QStringList& AItems, int ASelectedIndex, const std::function<void(TFormList&)>& AStep)
  {
    TRun run;
    auto* form = new TFormList();
    QPointer<TFormList> alive(form);
    QTimer::singleShot(0, form, [form, alive, AStep] {
      AStep(*form);
      if (alive && alive->isVisible()) alive->close();
    });
    form->StartModal([&run](TFormList* ASender, int AIndex) {
      EXPECT_NE(ASender, nullptr);
      run.Reported << AIndex;
    }, QStringLiteral("Компания"), AItems, ASelectedIndex);
    run.IsFreed = alive.isNull();
    return run;
  }
  static TTMSFMXGrid* Grid(TFormList& AForm) { return AForm.findChild<TTMSFMXGrid*>(QStringLiteral("GridItems")); }
  static QLineEdit* Edit(TFormList& AForm) { return AForm.findChild<QLineEdit*>(QStringLiteral("EditFilter")); }
  static void Click(TFormList& AForm, const char* AButton)
  {
    auto* button = AForm.findChild<TRectangle*>(QString::fromLatin1(AButton));
    ASSERT_NE(button, nullptr) << AButton;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  static QStringList Rows(TFormList& AForm)
  {
    QStringList rows;
    for (int r = 0; r < Grid(AForm)->RowCount(); ++r) rows << Grid(AForm)->Cells(TFormList::ColumnTitle, r);
    return rows;
  }
};

TEST_F(FormList, TypingNarrowsToTextsHoldingItInAnyLetterCase)
{
  struct TCase
  {
    const char* Typed;
    QStringList Shown;
  };
  const TCase cases[] = {
      {"ар", {"Товар"}},                           // inside a word, not at its start
      {"ТОВ", {"Товар"}},                          // upper case finds lower case
      {"услУГА", {"Услуга"}},                      // Cyrillic, mixed case
      {"LINE", {"product line"}},                  // Latin
      {"  \t ", Goods},                            // blanks only: everything
      {" ар ", {"Товар"}},                         // blanks around the text do not count
      {"у", {"Услуга"}},
      {"zz", {}},
  };
  Run(Goods, -1, [&](TFormList& AForm) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.Typed);
      Edit(AForm)->setText(QString::fromUtf8(c.Typed));
      EXPECT_EQ(Rows(AForm), c.Shown);
      EXPECT_EQ(AForm.FilteredItems(), c.Shown);
    }
  });
}

TEST_F(FormList, TheThirdTextFilteredToTheFirstRowReportsItsPlaceInTheCallersList)
{
  const TRun run = Run(Goods, -1, [](TFormList& AForm) {
    // Typed a key at a time (the test keyboard knows no Cyrillic keys).
    for (const QChar letter : QStringLiteral("ар")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QCoreApplication::sendEvent(Edit(AForm), &press);
    }
    ASSERT_EQ(Rows(AForm), QStringList{QStringLiteral("Товар")});
    Grid(AForm)->SelectCell(TFormList::ColumnTitle, 0);
    Click(AForm, "RectangleButtonOk");
  });
  EXPECT_EQ(run.Reported, QList<int>{2});
  EXPECT_TRUE(run.IsFreed);
}

TEST_F(FormList, APreselectedTextFollowsTheFilterAndOkStaysOpenWithoutARow)
{
  const TRun run = Run(Goods, 2, [](TFormList& AForm) {
    EXPECT_EQ(Grid(AForm)->Row(), 2);
    EXPECT_EQ(AForm.GetSelectedIndex(), 2);
    // One row left: it is highlighted; then none: nothing is, and OK does not close.
    Edit(AForm)->setText(QStringLiteral("PRODUCT"));
    EXPECT_EQ(Grid(AForm)->Row(), 0);
    EXPECT_EQ(AForm.GetSelectedIndex(), 1);
    Edit(AForm)->setText(QStringLiteral("нет такого"));
    EXPECT_EQ(Grid(AForm)->Row(), -1);
    Click(AForm, "RectangleButtonOk");
    EXPECT_TRUE(AForm.isVisible()) << "OK closed the dialog with no row";
    Edit(AForm)->setText(QString());
    EXPECT_EQ(Grid(AForm)->Row(), -1) << "no row came back highlighted";
    Grid(AForm)->SelectCell(TFormList::ColumnTitle, 0);
    Click(AForm, "RectangleButtonOk");
  });
  EXPECT_EQ(run.Reported, QList<int>{0});
}

TEST_F(FormList, EachWayOfClosingReportsItsPosition)
{
  struct TCase
  {
    const char* Name;
    int Preselected;
    std::function<void(TFormList&)> Close;
    int Reported;
  };
  const TCase cases[] = {
      {"cancel with a row highlighted", 1, [](TFormList& AForm) { Click(AForm, "RectangleButtonCancel"); }, -1},
      {"close box keeps the highlight", 1, [](TFormList& AForm) { AForm.close(); }, 1},
      {"close box with nothing highlighted", -1, [](TFormList& AForm) { AForm.close(); }, -1},
      {"double click on a row", -1,
       [](TFormList& AForm) {
         Grid(AForm)->SelectCell(TFormList::ColumnTitle, 2);
         AForm.GridItemsCellDblClick(TFormList::ColumnTitle, 2);
       },
       2},
      {"a beyond-the-end preselection falls back to the last row", 7, [](TFormList& AForm) { Click(AForm, "RectangleButtonOk"); }, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TRun run = Run(Goods, c.Preselected, c.Close);
    EXPECT_EQ(run.Reported, QList<int>{c.Reported}) << "the done event fires exactly once";
    EXPECT_TRUE(run.IsFreed);
  }
}

TEST_F(FormList, ADoubleClickWithNoRowHighlightedDoesNothing)
{
  const TRun run = Run(Goods, -1, [](TFormList& AForm) {
    AForm.GridItemsCellDblClick(TFormList::ColumnTitle, -1);
    EXPECT_TRUE(AForm.isVisible());
  });
  EXPECT_EQ(run.Reported, QList<int>{-1}) << "only the close box of the test closed it";
}

TEST_F(FormList, EnterAndEscapeAreNotBound)
{
  const TRun run = Run(Goods, 0, [](TFormList& AForm) {
    ASSERT_TRUE(AForm.isVisible());
    for (QWidget* target : {static_cast<QWidget*>(Edit(AForm)), static_cast<QWidget*>(Grid(AForm)), static_cast<QWidget*>(&AForm)})
      for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
        ASSERT_TRUE(AForm.isVisible()) << target->objectName().toStdString() << " key " << int(key);
      }
    Click(AForm, "RectangleButtonOk");
  });
  EXPECT_EQ(run.Reported, QList<int>{0});
}

TEST_F(FormList, AnEmptyListShowsNoRowsAndOkWaits)
{
  const TRun run = Run({}, 0, [](TFormList& AForm) {
    EXPECT_EQ(Grid(AForm)->RowCount(), 0);
    Click(AForm, "RectangleButtonOk");
    EXPECT_TRUE(AForm.isVisible());
  });
  EXPECT_EQ(run.Reported, QList<int>{-1});
}

TEST_F(FormList, AFailingDoneHandlerIsLoggedAndTheDialogIsFreedAnyway)
{
  const TestLog::TLogCapture log;
  auto* form = new TFormList();
  QPointer<TFormList> alive(form);
  QTimer::singleShot(0, form, [form] { form->close(); });
  form->StartModal([](TFormList*, int) { throw std::runtime_error("caller failed"); }, QStringLiteral("Компания"), Goods, 0);
  EXPECT_TRUE(alive.isNull());
  const QStringList lines = log.Lines();
  EXPECT_TRUE(lines.filter(QStringLiteral("[TFormList.FormDestroy] exception: ")).size() == 1) << lines.join('\n').toStdString();
}

TEST_F(FormList, ScreensChooseThroughTheAnswererWhenATestSetsOne)
{
  QString title;
  QStringList items;
  int preselected = -2;
  const TestGuards::TScopedValue<TFormList::TAnswerer> answer{
      &TFormList::Answerer, &TFormList::SetAnswerer, [&](const QString& ATitle, const QStringList& AItems, int ASelected) {
        title = ATitle;
        items = AItems;
        preselected = ASelected;
        return 1;
      }};
  QList<int> reported;
  TFormList::Choose([&](TFormList* ASender, int AIndex) {
    EXPECT_EQ(ASender, nullptr);
    reported << AIndex;
  }, QStringLiteral("Компания"), Goods, 2);
  EXPECT_EQ(reported, QList<int>{1});
  EXPECT_EQ(title, QStringLiteral("Компания"));
  EXPECT_EQ(items, Goods);
  EXPECT_EQ(preselected, 2);
}

// A picture of the dialog for a look by eye, taken only when ERP_FIND_SHOTS names a folder.
TEST_F(FormList, Picture)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_FIND_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FIND_SHOTS to a folder to take the picture";
  QStringList many = Goods;
  for (int i = 1; i <= 20; ++i) many << QStringLiteral("Компания номер %1 с очень длинным названием, которое не помещается").arg(i);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")})
    Run(many, 3, [&](TFormList& AForm) {
      AForm.ApplyTheme(theme);
      QCoreApplication::processEvents();
      AForm.grab().save(folder + QStringLiteral("/TFormList_%1.png").arg(theme));
      Edit(AForm)->setText(QStringLiteral("ар"));
      QCoreApplication::processEvents();
      AForm.grab().save(folder + QStringLiteral("/TFormList_filtered_%1.png").arg(theme));
    });
}

}  // namespace FormListTest
