// The colour and border pickers: opaque colours, byte edits, and values kept on Cancel.
#include "forms/Form.Borders.h"
#include "forms/Form.Color.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(FormColor, AColourComesBackOpaqueOnOkAndOnCancel)
{
  for (const bool isOk : {true, false}) {
    TFormColor form;
    quint32 color = 0x00336699;
    QTimer::singleShot(0, &form, [&form, isOk] {
      EXPECT_EQ(form.ColorBoxCurrent()->Color(), 0xFF336699u);
      EXPECT_EQ(form.EditRed()->text(), QStringLiteral("51"));
      EXPECT_EQ(form.EditGreen()->text(), QStringLiteral("102"));
      EXPECT_EQ(form.EditBlue()->text(), QStringLiteral("153"));
      if (isOk) {
        form.EditGreen()->selectAll();
        QTest::keyClicks(form.EditGreen(), QStringLiteral("7"));
        QTest::mouseClick(form.ButtonOk(), Qt::LeftButton);
      } else {
        form.EditGreen()->setText(QString());
        form.EditChange(form.EditGreen());
        QTest::keyRelease(&form, Qt::Key_Escape);
      }
    });
    EXPECT_EQ(form.StartModal(QStringLiteral("Цвет"), color), isOk);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Цвет"));
    EXPECT_EQ(color, isOk ? 0xFF330799u : 0xFF336699u);
  }
}

TEST(FormColor, BadNumbersBecome255AtOnce)
{
  const struct
  {
    const char* Text;
    int Byte;
  } cases[] = {{"300", 255}, {"-1", 255}, {"abc", 255}, {"", 255}, {" 12 ", 12}, {"0", 0}, {"255", 255}, {"256", 255}};
  for (const auto& c : cases) EXPECT_EQ(TFormColor::TextToByte(QString::fromLatin1(c.Text)), c.Byte) << c.Text;

  TFormColor form;
  form.ColorPanelNew()->SetColor(0xFF102030);
  form.EditRed()->setText(QStringLiteral("300"));
  form.EditChange(form.EditRed());
  EXPECT_EQ(form.EditRed()->text(), QStringLiteral("255"));
  EXPECT_EQ(form.ColorPanelNew()->Color(), 0xFFFF2030u);
  EXPECT_EQ(form.ColorBoxNew()->Color(), 0xFFFF2030u);
  // Typing into an edit: each keystroke is checked.
  form.EditBlue()->clear();
  QTest::keyClicks(form.EditBlue(), QStringLiteral("x"));
  EXPECT_EQ(form.EditBlue()->text(), QStringLiteral("255"));
  EXPECT_EQ(form.ColorPanelNew()->Color() & 0xFF, 0xFFu);
}

TEST(FormColor, ThePanelRewritesTheEditsWithoutFeedingBack)
{
  TFormColor form;
  int changes = 0;
  const auto inner = form.ColorPanelNew()->OnChange;
  form.ColorPanelNew()->OnChange = [&] {
    ++changes;
    inner();
  };
  form.ColorPanelNew()->SetColor(0x00808080);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.EditRed()->text(), QStringLiteral("128"));
  EXPECT_EQ(form.ColorPanelNew()->Color(), 0xFF808080u);
  // A click in the panel's square picks a colour and rewrites the edits.
  form.show();
  const QRect square = form.ColorPanelNew()->SquareRect();
  QTest::mouseClick(form.ColorPanelNew(), Qt::LeftButton, {}, square.topRight() + QPoint(-1, 1));
  EXPECT_EQ(changes, 2);
  const quint32 picked = form.ColorPanelNew()->Color();
  EXPECT_EQ(form.EditRed()->text(), QString::number((picked >> 16) & 0xFF));
  EXPECT_EQ(picked >> 24, 0xFFu);
  form.hide();
}

TEST(FormBorders, OpeningShowsNoLineAndASideClickClearsIt)
{
  TFormBorders form;
  int top = 2;
  int left = 1;
  int right = 0;
  int bottom = 3;
  QTimer::singleShot(0, &form, [&form] {
    EXPECT_EQ(form.RetrieveBorderWidth(), 0);
    EXPECT_EQ(form.RectangleBorderWidthOption(0)->OutlineThickness(), 1);
    QTest::mouseClick(form.ButtonTop(), Qt::LeftButton);
    EXPECT_EQ(form.RectangleBorderTop()->Thickness(), 0);
    // The 2-line option: a side at 2 clears, a side at 1 becomes 2.
    QTest::mouseClick(form.RectangleBorderWidthOption(2), Qt::LeftButton);
    EXPECT_EQ(form.RetrieveBorderWidth(), 2);
    QTest::mouseClick(form.RectangleBorderLeft(), Qt::LeftButton);
    form.BorderRightClick();
    form.BorderRightClick();
    QTest::mouseClick(form.ButtonOk(), Qt::LeftButton);
  });
  ASSERT_TRUE(form.StartModal(QStringLiteral("Границы"), top, left, right, bottom));
  EXPECT_EQ(top, 0);
  EXPECT_EQ(left, 2);
  EXPECT_EQ(right, 0);
  EXPECT_EQ(bottom, 3);
}

TEST(FormBorders, TheNoneOptionPassesItsClickToTheChooser)
{
  TFormBorders form;
  form.show();
  form.SelectBorderWidth(3);
  QTest::mouseClick(form.RectangleBorderWidthOption(0), Qt::LeftButton);
  EXPECT_EQ(form.RetrieveBorderWidth(), 0);
  QTest::mouseClick(form.RectangleBorderWidthOption(1), Qt::LeftButton);
  EXPECT_EQ(form.RetrieveBorderWidth(), 1);
  form.hide();
}

TEST(FormBorders, CancelEscapeAndCloseKeepTheValues)
{
  for (int way = 0; way < 3; ++way) {
    TFormBorders form;
    int top = 1, left = 2, right = 3, bottom = 0;
    QTimer::singleShot(0, &form, [&form, way] {
      form.SelectBorderWidth(3);
      form.BorderBottomClick();
      if (way == 0) QTest::mouseClick(form.ButtonCancel(), Qt::LeftButton);
      if (way == 1) QTest::keyRelease(&form, Qt::Key_Escape);
      if (way == 2) form.close();
    });
    EXPECT_FALSE(form.StartModal(QStringLiteral("Границы"), top, left, right, bottom));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 3);
    EXPECT_EQ(bottom, 0);
  }
}

}  // namespace
