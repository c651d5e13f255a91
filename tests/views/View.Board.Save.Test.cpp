// What the user arranges on the boards is kept when it changes, not only at exit: every change of
// the arrangement, the closed welcome hint and the home switches reach the main window at once,
// and the main window writes its configuration file right then.
#include "views/View.Base.Widgets.h"
#include "views/View.MainV2.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "core/Core.Clock.h"
#include "core/Core.Config.h"
#include "forms/Form.Base.Select.h"
#include "forms/main/Form.Main.Look.h"
#include "forms/main/Form.Main.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>

// A plain widget for the saving board, 200 by 100.
class TBoardSaveTestWidget : public TViewBaseAuthRole
{
  Q_OBJECT
 public:
  TBoardSaveTestWidget(QWidget* AParent, TBroker* ABroker) : TViewBaseAuthRole(AParent, ABroker) { resize(200, 100); }
  static QString RetrieveTranslateGroup() { return QStringLiteral("board_save_test_widget"); }
};

class TBoardSaveTestBoard : public TViewBaseWidgets
{
  Q_OBJECT
 public:
  TBoardSaveTestBoard(QWidget* AParent, TBroker* ABroker) : TViewBaseWidgets(AParent, ABroker) {}
  QList<RViewBase> GetAvailableWidgets() override { return {::ViewClass<TBoardSaveTestWidget>()}; }
};

namespace ViewBoardSaveTest {

const bool Registered = [] {
  try {
    TViewFactory::ViewRegister(ViewClass<TBoardSaveTestWidget>());
  } catch (...) {
  }
  return true;
}();

// A main window that keeps what the screens hand it as changed.
class TSaveRecorder : public TTestFormMain
{
 public:
  QStringList Saved;
  void ViewConfigChanged(TViewBase* AView) override { Saved << AView->GetConfig(); }
};

// Restores the program-wide show-hints flag.
class TShowHintGuard
{
 public:
  TShowHintGuard() : FWas(IsShowHint) {}
  ~TShowHintGuard() { IsShowHint = FWas; }

 private:
  bool FWas;
};

class BoardSave : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewBaseWidgets::LazyRegisterView();
    Main.resize(1100, 800);
    Main.show();
  }
  template <class T>
  static T* Prepare(T* AView, const QString& AConfig)
  {
    AView->SetIsInitialized(true);
    AView->InitializeView();
    AView->ApplyScreenOptions();
    AView->ApplyDefaultValues();
    AView->SetConfig(AConfig);
    AView->resize(1020, 700);
    AView->show();
    QApplication::processEvents();
    return AView;
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  TSaveRecorder Main;
};

// Answers the next modal dialog: the catalogue takes its first class, a message box AButton.
void AnswerCatalogue()
{
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<TFormBaseSelect*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->View()->GridItemsCellClick(1, 0);
    form->View()->ButtonOkClick();
    form->TimerTasksTimer();
  });
}

void AnswerMessage(int AButton)
{
  QTimer::singleShot(0, [AButton] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->findChild<QPushButton*>(QStringLiteral("TaskDialogButton") + QString::number(AButton))->click();
  });
}

// Each change the user makes on a board hands the board's new arrangement to the main window.
TEST_F(BoardSave, EveryChangeOfTheArrangementIsHandedOverAtOnce)
{
  auto* board = Prepare(new TBoardSaveTestBoard(&Main, nullptr), QString());
  const auto widgets = [&] { return board->GetWidgets(); };
  struct TStep
  {
    const char* Name;
    std::function<void()> Act;
  };
  const TStep steps[] = {
      {"added from the catalogue",
       [&] {
         AnswerCatalogue();
         board->ButtonWidgetAddClick();
       }},
      {"another added",
       [&] {
         AnswerCatalogue();
         board->ButtonWidgetAddClick();
       }},
      {"resized by a drag",
       [&] {
         QWidget* frame = widgets()[1].Selection;
         // A drag on the lower right grip makes it larger.
         const QPoint at(207, 107);
         const QPoint by(100, 50);
         const QPoint global = frame->mapToGlobal(at);
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(frame, &press);
         QMouseEvent move(QEvent::MouseMove, QPointF(at + by), QPointF(global + by), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(frame, &move);
         QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at + by), QPointF(global + by), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
         QApplication::sendEvent(frame, &release);
       }},
      {"justified",
       [&] {
         board->WidgetMenuClick(widgets()[0].ButtonMenu);
         board->PopupMenuWidget->hide();
         board->MenuItemJustifyClick(board->MenuItemJustifyCenterFit);
       }},
      {"a neighbour's height",
       [&] {
         widgets()[1].Selection->resize(200, 260);
         board->WidgetMenuClick(widgets()[0].ButtonMenu);
         board->PopupMenuWidget->hide();
         board->MenuItemVSizeNextClick(board->MenuItemVSizeNext);
       }},
      {"deleted after the pause",
       [&] {
         AnswerMessage(mrYes);
         board->WidgetDeleteClick(widgets()[0].ButtonDelete);
         TClock::Advance(TViewBaseWidgets::DeleteDelayMs);
         RViewBase next = nullptr;
         board->ScreenTasks(next);
       }},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    const QString before = board->GetConfig();
    const qsizetype count = Main.Saved.size();
    step.Act();
    ASSERT_NE(board->GetConfig(), before) << "the step changed nothing";
    ASSERT_EQ(Main.Saved.size(), count + 1);
    EXPECT_EQ(Main.Saved.last(), board->GetConfig());
  }
  EXPECT_EQ(board->GetWidgets().size(), 1);
}

// The closed welcome hint and a flipped switch are handed over when they change, so the next
// sign-in (a new home screen made from the kept settings) shows no hint and keeps the switch.
TEST_F(BoardSave, TheClosedHintAndTheSwitchesAreKeptWhenTheyChange)
{
  const TShowHintGuard guard;
  RegisterFormMainTranslates();
  TViewMainV2::LazyRegisterView();
  auto* home = Prepare(new TViewMainV2(&Main, nullptr), QString());
  ASSERT_FALSE(home->RectangleViewHint->isHidden());
  Main.Saved.clear();
  QTest::mouseClick(home->LabelViewHintClose, Qt::LeftButton);
  EXPECT_TRUE(home->RectangleViewHint->isHidden());
  ASSERT_EQ(Main.Saved.size(), 1);

  const bool wasShown = home->SwitchShowHint->isChecked();
  QTest::mouseClick(home->SwitchShowHint, Qt::LeftButton);
  ASSERT_NE(home->SwitchShowHint->isChecked(), wasShown);
  ASSERT_EQ(Main.Saved.size(), 2);
  const bool wasTutorial = home->SwitchTutorialMode->isChecked();
  QTest::mouseClick(home->SwitchTutorialMode, Qt::LeftButton);
  ASSERT_EQ(Main.Saved.size(), 3);

  auto* next = Prepare(new TViewMainV2(&Main, nullptr), Main.Saved.last());
  EXPECT_TRUE(next->RectangleViewHint->isHidden());
  EXPECT_EQ(next->SwitchShowHint->isChecked(), !wasShown);
  EXPECT_EQ(next->SwitchTutorialMode->isChecked(), !wasTutorial);
  // Restoring the settings is no change of the user's: nothing is handed over.
  EXPECT_EQ(Main.Saved.size(), 3);
}

// The main window writes its configuration file as soon as a screen hands over a change: a
// process killed right after still finds the board on the next start.
TEST(BoardSaveFormMain, AChangedBoardIsInTheConfigurationFileAtOnce)
{
  // The window loads its language and changes the log's switches; all of it goes back at the end.
  const TestGuards::TLocaleGuard locale;
  const TestGuards::TLoggerGuard log;
  const TestGuards::TClockGuard clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  TFormMain::TOptions options;
  options.Arguments = QStringList{QStringLiteral("bruvex")};
  options.ConfigFileName = folder.filePath(QStringLiteral("config/bruvex.cfg"));
  options.CachePath = folder.filePath(QStringLiteral("config/cached"));
  options.StartupFileName = folder.filePath(QStringLiteral("bruvex.cfg-startup"));
  options.IsStartBroker = false;
  auto form = std::make_unique<TFormMain>(options);
  auto* board = new TBoardSaveTestBoard(form.get(), nullptr);
  board->SetIsInitialized(true);
  board->InitializeView();
  board->ApplyScreenOptions();
  board->ApplyDefaultValues();
  board->WidgetAdd(ViewClass<TBoardSaveTestWidget>(), QString(), TWidgetJustify::Left, -1, -1, -1, -1);
  board->WidgetsRealign();
  board->UpdateWidgetButtons();
  board->WidgetMenuClick(board->GetWidgets()[0].ButtonMenu);
  board->PopupMenuWidget->hide();
  board->MenuItemJustifyClick(board->MenuItemJustifyCenter);

  TApplicationConfig saved;
  ASSERT_EQ(saved.LoadFromFile(options.ConfigFileName), 0);
  const QString config = saved.ViewConfig(QStringLiteral("TBoardSaveTestBoard"));
  EXPECT_EQ(config, board->GetConfig());
  EXPECT_TRUE(config.contains(QStringLiteral("TBoardSaveTestWidget"))) << config.toStdString();
}

}  // namespace ViewBoardSaveTest

#include "View.Board.Save.Test.moc"
