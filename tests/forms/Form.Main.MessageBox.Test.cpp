// The main window's own message boxes ("Закрыть все вкладки?") and a screen's message dialogs
// take the window's theme: themed buttons, the theme's background, a flat icon of the kind and a
// width that shows the whole title.
#include "forms/main/Form.Main.h"

#include "forms/Form.Main.Fixture.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct TThemeCase
{
  const char* Theme;
  QRgb Background;  // the box's fill
  QRgb Icon;        // the question icon's fill
};

const TThemeCase ThemeCases[] = {
    {"light", qRgb(0xFF, 0xFF, 0xFF), qRgb(0x27, 0x9C, 0xD9)},
    {"dark", qRgb(0x30, 0x34, 0x3F), qRgb(0x5B, 0xB8, 0xE8)},
};

// What the open box looked like, read while it is on screen; the box is then answered "No".
struct TSeenBox
{
  bool IsSeen = false;
  QString Title;
  QMessageBox::Icon StandardIcon = QMessageBox::NoIcon;
  QRgb IconCentreTop = 0;
  QRgb Background = 0;
  QList<QRgb> ButtonFills;
  QList<QString> ButtonTexts;
  int Width = 0;
};

void WatchNextBox(TSeenBox& ASeen, int AAnswerButtonIndex)
{
  QTimer::singleShot(0, qApp, [&ASeen, AAnswerButtonIndex] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    ASeen.IsSeen = true;
    ASeen.Title = box->windowTitle();
    ASeen.StandardIcon = box->icon();
    const QImage icon = box->iconPixmap().toImage();
    if (!icon.isNull()) ASeen.IconCentreTop = icon.pixel(icon.width() / 2, 3);
    const QImage whole = box->grab().toImage();
    ASeen.Background = whole.pixel(2, 2);
    ASeen.Width = box->width();
    const QList<QAbstractButton*> buttons = box->buttons();
    for (QAbstractButton* button : buttons) {
      const QImage image = button->grab().toImage();
      ASeen.ButtonFills << image.pixel(6, image.height() / 2);
      ASeen.ButtonTexts << button->text();
    }
    if (AAnswerButtonIndex >= 0 && AAnswerButtonIndex < buttons.size())
      buttons.at(AAnswerButtonIndex)->click();
    else
      box->reject();
  });
}

class FormMainMessageBoxTest : public ::testing::TestWithParam<TThemeCase>
{
 protected:
  void SetUp() override
  {
    // No TaskDialog in the options: the window shows its own boxes.
    Form = Window.Make();
    Form->ApplyTheme(QString::fromLatin1(GetParam().Theme), Form->BaseFontName(), Form->BaseFontSize());
  }

  TFormMainFixture Window;
  TFormMain* Form = nullptr;
};

void ExpectThemed(const TSeenBox& ASeen, const TThemeCase& ACase)
{
  ASSERT_TRUE(ASeen.IsSeen);
  // The flat icon of the kind, not the platform's old standard one.
  EXPECT_EQ(ASeen.StandardIcon, QMessageBox::NoIcon);
  EXPECT_EQ(ASeen.IconCentreTop, ACase.Icon);
  EXPECT_EQ(ASeen.Background, ACase.Background);
  // Every button is the theme's button: white text on the theme's blue in both themes.
  ASSERT_FALSE(ASeen.ButtonFills.isEmpty());
  for (QRgb fill : ASeen.ButtonFills) EXPECT_EQ(fill, qRgb(0x27, 0x9C, 0xD9));
  // Room for the whole title with the program's name the frame adds.
  const int titleWidth = QFontMetrics(QApplication::font()).horizontalAdvance(ASeen.Title + QStringLiteral(" — Korinta ERP"));
  EXPECT_GE(ASeen.Width, titleWidth + 80);
}

TEST_P(FormMainMessageBoxTest, CloseAllTabsQuestionTakesTheTheme)
{
  TSeenBox seen;
  WatchNextBox(seen, -1);
  bool isEnable = true;
  Form->BookmarksClearClick(isEnable);
  ExpectThemed(seen, GetParam());
  EXPECT_EQ(seen.ButtonTexts.size(), 2);
  EXPECT_FALSE(isEnable);
}

TEST_P(FormMainMessageBoxTest, AScreensQuestionTakesTheThemeAndAnswersTheButtonPressed)
{
  TViewBase* view = Form->GetView(Form->GetCurrentRView());
  ASSERT_NE(view, nullptr);
  view->SetTheme(QString::fromLatin1(GetParam().Theme));
  TSeenBox seen;
  WatchNextBox(seen, 1);
  const int answer = view->ShowMessageDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"), QStringLiteral("Удалить?"), mbYes | mbNo);
  ExpectThemed(seen, GetParam());
  ASSERT_EQ(seen.ButtonTexts.size(), 2);
  EXPECT_EQ(answer, seen.ButtonTexts.at(1) == QStringLiteral("Да") ? mrYes : mrNo);
}

INSTANTIATE_TEST_SUITE_P(Themes, FormMainMessageBoxTest, ::testing::ValuesIn(ThemeCases),
                         [](const ::testing::TestParamInfo<TThemeCase>& AInfo) { return std::string(AInfo.param.Theme); });

}  // namespace
