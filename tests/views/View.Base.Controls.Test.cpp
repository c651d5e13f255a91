// The screen base's hover hints, link labels, edit frames that follow the focus, value setters,
// grid cell controls and the look of disabled template buttons.
#include "views/View.Base.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "support/Test.Guards.h"

#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>
#include <gtest/gtest.h>

// A screen that counts how often its error marks were cleared.
class TViewControlsProbe : public TViewBase
{
  Q_OBJECT
 public:
  TViewControlsProbe(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  int Resets = 0;
  void MakeError(quint64 AErrorMask) override
  {
    if (AErrorMask == 0) ++Resets;
  }
  using TViewBase::MakeError;
};

namespace ViewBaseControlsTest {

class ViewBaseControlsTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    FView.reset(static_cast<TViewControlsProbe*>(CreateView(ViewClass<TViewControlsProbe>(), nullptr, nullptr, TViewOptions(), QString())));
    FView->resize(800, 600);
    FView->show();
    (void)QTest::qWaitForWindowExposed(FView.get());
  }
  void TearDown() override { FView.reset(); }

  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<bool> FShowHint{[] { return IsShowHint; }, [](bool AValue) { IsShowHint = AValue; }, true};

  static QWidget* PopupWindow()
  {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->objectName() == QLatin1String("PopupHint")) return window;
    return nullptr;
  }
  static bool IsPopupOpen() { return PopupWindow() && PopupWindow()->isVisible(); }
  // A plain mouse move over a control: the frame learns of it through its hover events.
  static void MoveOver(QWidget* AControl)
  {
    const QPoint at = AControl->rect().center();
    QMouseEvent move(QEvent::MouseMove, at, AControl->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(AControl, &move);
  }
  static void Send(QWidget* AControl, QEvent::Type AType)
  {
    QEvent event(AType);
    QApplication::sendEvent(AControl, &event);
  }
  static QLabel* Label(QWidget* AParent, const QString& AHint, const QRect& AGeometry)
  {
    auto* label = new QLabel(QStringLiteral("Label"), AParent);
    label->setToolTip(AHint);
    label->setGeometry(AGeometry);
    label->show();
    return label;
  }

  std::unique_ptr<TViewControlsProbe> FView;
};

TEST_F(ViewBaseControlsTest, HintPopupOpensRightOfItsTargetSizedToItsText)
{
  QLabel* shortHint = Label(FView->Container(), QStringLiteral("Save"), QRect(20, 20, 80, 24));
  QLabel* longHint = Label(FView->Container(), QStringLiteral("Saves the card <b>and</b> closes it"), QRect(20, 60, 80, 24));
  FView->ShowHint(shortHint);
  QWidget* popup = PopupWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->pos(), shortHint->mapToGlobal(QPoint(shortHint->width(), 0)));
  auto* panel = popup->findChild<QWidget*>(QStringLiteral("PanelHint"));
  auto* text = popup->findChild<QLabel*>(QStringLiteral("LabelHint"));
  ASSERT_TRUE(panel && text);
  EXPECT_EQ(text->width() % 2, 0);
  EXPECT_EQ(text->height() % 2, 0);
  EXPECT_EQ(panel->size(), text->size() + QSize(2 * text->x(), 2 * text->y()));
  EXPECT_EQ(popup->size(), panel->size() + QSize(2 * panel->x(), 2 * panel->y()));
  const int shortWidth = popup->width();

  FView->ShowHint(longHint);
  EXPECT_EQ(FView->HintTarget(), longHint);
  EXPECT_EQ(popup->pos(), longHint->mapToGlobal(QPoint(longHint->width(), 0)));
  EXPECT_GT(popup->width(), shortWidth);
  EXPECT_EQ(text->text(), longHint->toolTip());

  // The popup is a window of its own and follows the screen's theme.
  FView->SetTheme(QStringLiteral("dark"));
  FView->ShowHint(shortHint);
  EXPECT_EQ(popup->styleSheet(), TStyleBook::Sheet(QStringLiteral("dark")));
  FView->HideHint();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(FView->HintTarget(), nullptr);
}

TEST_F(ViewBaseControlsTest, MouseMovesOverTheFrameShowTheHintOfTheControlUnderTheMouse)
{
  QLabel* first = Label(FView->Container(), QStringLiteral("First"), QRect(20, 20, 80, 24));
  QLabel* second = Label(FView->Container(), QStringLiteral("Second"), QRect(20, 60, 80, 24));
  QLabel* plain = Label(FView->Container(), QString(), QRect(20, 100, 80, 24));
  auto* panel = new QWidget(FView->Container());
  panel->setToolTip(QStringLiteral("Panel"));
  panel->setGeometry(200, 20, 200, 100);
  panel->show();
  QLabel* inner = Label(panel, QString(), QRect(10, 10, 80, 24));

  MoveOver(plain);
  EXPECT_FALSE(IsPopupOpen()) << "a control without a hint opens nothing";
  MoveOver(first);
  EXPECT_TRUE(IsPopupOpen());
  EXPECT_EQ(FView->HintTarget(), first);
  MoveOver(second);
  EXPECT_EQ(FView->HintTarget(), second) << "the popup moves to the next control";
  Send(first, QEvent::Leave);
  EXPECT_EQ(FView->HintTarget(), second) << "leaving another control leaves the popup open";
  MoveOver(inner);
  EXPECT_EQ(FView->HintTarget(), panel) << "a child without a hint shows its parent's";
  Send(panel, QEvent::Leave);
  EXPECT_FALSE(IsPopupOpen()) << "leaving the target closes it";

  // The screen's popup replaces the control's own tooltip.
  QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), first->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(first, &help);
  EXPECT_FALSE(QToolTip::isVisible());

  IsShowHint = false;
  MoveOver(first);
  EXPECT_FALSE(IsPopupOpen());
}

TEST_F(ViewBaseControlsTest, ANestedScreenShowsTheHintsInsideIt)
{
  auto* nested = static_cast<TViewControlsProbe*>(CreateView(ViewClass<TViewControlsProbe>(), FView->Container(), nullptr, TViewOptions(), QString()));
  nested->setGeometry(100, 100, 300, 200);
  nested->show();
  QLabel* label = Label(nested->Container(), QStringLiteral("Inside"), QRect(10, 10, 80, 24));
  MoveOver(label);
  EXPECT_EQ(nested->HintTarget(), label);
  EXPECT_EQ(FView->HintTarget(), nullptr);
}

TEST_F(ViewBaseControlsTest, LinkLabelsTurnBoldUnderTheMouseUntilDisabled)
{
  QLabel* link = Label(FView->Container(), QStringLiteral("Opens the card"), QRect(20, 20, 120, 24));
  FView->ApplyLinkLabelStyle(link, QStringLiteral("Card"), false);
  EXPECT_EQ(link->text(), QStringLiteral("Card"));
  EXPECT_EQ(TStyleBook::StyleLookup(link), QStringLiteral("labellinkalternatestyle"));
  EXPECT_TRUE(link->isEnabled());
  EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

  Send(link, QEvent::Enter);
  EXPECT_TRUE(link->font().bold());
  EXPECT_EQ(FView->HintTarget(), link);
  Send(link, QEvent::Leave);
  EXPECT_FALSE(link->font().bold());
  EXPECT_FALSE(IsPopupOpen());

  Send(link, QEvent::Enter);
  FView->ApplyLinkLabelStyle(link, QStringLiteral("Card"), true);
  EXPECT_FALSE(link->isEnabled());
  EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(link->font().bold()) << "disabling restores the normal look at once";
  EXPECT_FALSE(IsPopupOpen());
  Send(link, QEvent::Enter);
  EXPECT_FALSE(link->font().bold()) << "a disabled link has no mouse handlers";
}

TEST_F(ViewBaseControlsTest, EditFramesFollowTheFocus)
{
  struct TCase
  {
    bool IsHeader;
    bool IsReadOnly;
    quint32 Normal;
    quint32 Focused;
  };
  const TCase cases[] = {
      {false, false, 0xFFAEBDC2, 0xFF8DE0F5},
      {false, true, 0xFFAEBDC2, 0xFF8DE0F5},
      {true, false, 0xFFD3D3D3, 0xFFA9A9A9},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "header " << c.IsHeader << ", read-only " << c.IsReadOnly);
    auto* frame = new TRectangle(FView->Container());
    auto* edit = new QLineEdit(frame);
    if (c.IsHeader)
      FView->ApplyEditHeaderFrameStyle(frame, edit, c.IsReadOnly, false, true);
    else
      FView->ApplyEditFrameStyle(frame, edit, c.IsReadOnly, false, true);
    EXPECT_EQ(frame->StrokeColor().rgba(), 0xFFFF0000u) << "the error mark";
    FView->WatchEditFocus(edit, c.IsHeader);
    const int resets = FView->Resets;

    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &in);
    EXPECT_EQ(frame->StrokeColor().rgba(), c.Focused);
    EXPECT_EQ(FView->Resets, resets + 1) << "entering an edit clears the error marks";
    EXPECT_EQ(edit->isReadOnly(), c.IsReadOnly);
    EXPECT_EQ(edit->property("caretVisible").toBool(), !c.IsReadOnly);

    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_EQ(frame->StrokeColor().rgba(), c.Normal) << "leaving drops the focus border and no error comes back";
    EXPECT_EQ(edit->isReadOnly(), c.IsReadOnly);
    EXPECT_NE(edit->focusPolicy(), Qt::NoFocus) << "the edit can take the focus again";
  }
}

TEST_F(ViewBaseControlsTest, SetCheckBoxCheckedFiresNoChangeAndRestoresTheHandlerOnlyWhenAsked)
{
  auto* check = new QCheckBox(FView->Container());
  int changes = 0;
  QObject::connect(check, &QCheckBox::toggled, [&] { ++changes; });

  FView->SetCheckBoxChecked(check, true, QStringLiteral("a"), true);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(TStyleBook::TagString(check), QStringLiteral("a"));
  EXPECT_EQ(changes, 0);
  check->toggle();
  EXPECT_EQ(changes, 1) << "the handler is back";

  FView->SetCheckBoxChecked(check, true, QStringLiteral("b"), false);
  EXPECT_TRUE(check->isChecked());
  EXPECT_EQ(TStyleBook::TagString(check), QStringLiteral("b"));
  check->toggle();
  EXPECT_EQ(changes, 1) << "the handler stays detached";

  FView->SetCheckBoxChecked(check, false, QString(), true);
  check->toggle();
  EXPECT_EQ(changes, 2);
  FView->SetCheckBoxChecked(nullptr, true, QString(), true);
}

TEST_F(ViewBaseControlsTest, RemoveGridCellControlsTakesOneControlPerCellAndSkipsCoveredCells)
{
  QTableWidget grid(3, 3);
  auto* button = new QPushButton;
  auto* check = new QCheckBox;
  auto* combo = new QComboBox;
  auto* radio = new QRadioButton;
  auto* covered = new QCheckBox;
  auto* image = new TImage;
  grid.setCellWidget(0, 0, button);
  grid.setCellWidget(0, 1, check);
  grid.setCellWidget(0, 2, combo);
  auto* pictured = new QTableWidgetItem(QStringLiteral("x"));
  pictured->setData(Qt::DecorationRole, QColor(Qt::red));
  grid.setItem(1, 0, pictured);
  grid.setCellWidget(1, 0, radio);
  grid.setSpan(1, 1, 2, 2);
  grid.setCellWidget(1, 1, new QToolButton);
  grid.setCellWidget(2, 2, covered);
  grid.setCellWidget(2, 0, image);

  FView->RemoveGridCellControls(&grid);
  EXPECT_EQ(grid.cellWidget(0, 0), nullptr);
  EXPECT_EQ(grid.cellWidget(0, 1), nullptr);
  EXPECT_EQ(grid.cellWidget(0, 2), combo) << "an editor control is not a cell control";
  EXPECT_TRUE(grid.item(1, 0)->data(Qt::DecorationRole).isNull());
  EXPECT_EQ(grid.cellWidget(1, 0), radio) << "the picture came first";
  EXPECT_EQ(grid.cellWidget(1, 1), nullptr);
  EXPECT_EQ(grid.cellWidget(2, 2), covered) << "a cell under a span is not a cell of its own";
  EXPECT_EQ(grid.cellWidget(2, 0), nullptr);

  FView->RemoveGridCellControls(&grid);
  EXPECT_EQ(grid.cellWidget(1, 0), nullptr);
  FView->RemoveGridCellControls(nullptr);
}

TEST_F(ViewBaseControlsTest, GridCellsStackAtTheTopOfTheirColumnInTheOrderOfTheirPosition)
{
  auto* column = new QWidget(FView->Container());
  column->setContentsMargins(4, 6, 4, 0);
  column->setGeometry(10, 10, 140, 400);
  column->show();
  TRectangle* cells[3] = {};
  QLabel* labels[3] = {};
  const double ys[3] = {60, 0, 30};
  for (int i = 0; i < 3; ++i) {
    FView->CreateGridCellLabel(column, cells[i], labels[i]);
    FView->InitializeGridCellLabel(ys[i], cells[i], labels[i], Qt::AlignLeft);
  }
  EXPECT_EQ(cells[1]->geometry(), QRect(4, 6, 132, 30));
  EXPECT_EQ(cells[2]->geometry(), QRect(4, 36, 132, 30));
  EXPECT_EQ(cells[0]->geometry(), QRect(4, 66, 132, 30));

  column->resize(200, 400);
  EXPECT_EQ(cells[0]->geometry(), QRect(4, 66, 192, 30)) << "the cells keep the column's width";
  // Hiding, showing and removing restack the column once the event loop comes round.
  cells[2]->hide();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(cells[0]->y(), 36) << "a hidden cell takes no room";
  cells[2]->show();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(cells[0]->y(), 66);
  delete cells[1];
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(cells[2]->y(), 6);
  EXPECT_EQ(cells[0]->y(), 36);
}

TEST_F(ViewBaseControlsTest, ADisabledTemplateButtonIsDimmedAndTakesNoPress)
{
  auto* button = new TTemplateButton(FView->Container());
  button->setGeometry(20, 20, 120, 30);
  button->show();
  FView->ApplyButtonNavyTemplate(button, QStringLiteral("OK"), 5);
  const auto middleColor = [button] {
    QImage image(button->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.pixelColor(6, 6);
  };
  EXPECT_EQ(middleColor().rgb(), QColor(0x27, 0x9C, 0xD9).rgb());

  FView->DisableButton(button);
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
  const QColor dimmed = middleColor();
  // 0.6 of the fill over white.
  EXPECT_NEAR(dimmed.red(), 0x27 * 0.6 + 255 * 0.4, 2);
  EXPECT_NEAR(dimmed.blue(), 0xD9 * 0.6 + 255 * 0.4, 2);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(FView->GetButtonIndex(), -1);

  FView->EnableButton(button);
  EXPECT_EQ(middleColor().rgb(), QColor(0x27, 0x9C, 0xD9).rgb());
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(FView->GetButtonIndex(), 5);
}

TEST_F(ViewBaseControlsTest, StyleBookComesFromTheWindowAroundTheScreen)
{
  EXPECT_EQ(FView->GetStyleBook(), QString()) << "a screen on its own has none";
  QWidget window;
  window.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
  auto* holder = new QWidget(&window);
  FView->setParent(holder);
  EXPECT_EQ(FView->GetStyleBook(), window.styleSheet());

  // A message dialog of a screen without a style book still takes the screen's theme.
  FView->setParent(nullptr);
  FView->SetTheme(QStringLiteral("dark"));
  QString sheet;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      sheet = box->styleSheet();
      box->reject();
    }
  });
  FView->ShowMessageDialog(TMsgDlgType::Information, QStringLiteral("Title"), QStringLiteral("Text"), mbOK);
  EXPECT_EQ(sheet, TStyleBook::Sheet(QStringLiteral("dark")));
}

} // namespace ViewBaseControlsTest

#include "View.Base.Controls.Test.moc"
