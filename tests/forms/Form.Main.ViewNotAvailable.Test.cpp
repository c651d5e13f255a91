// A click that asks for a screen the program does not have yet: a warning naming the screen in
// the log and a short notice to the user, never silence.
#include "forms/main/Form.Main.h"

#include "forms/Form.Main.Fixture.h"
#include "forms/main/Form.Main.Menu.h"
#include "support/Test.FormMain.h"
#include "support/Test.Log.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString NotAvailableText = QStringLiteral("Этот раздел ещё не доступен в программе.");

class FormMainViewNotAvailableTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    Window.Options.TaskDialog = [](TMsgDlgType, const QString&, const QString&, int) { return int(mrNo); };
    Form = Window.Make();
  }

  TFormMainFixture Window;
  TFormMain* Form = nullptr;
};

struct TRequestCase
{
  const char* Name;
  const char* ClassName;
  std::function<void(TFormMain*)> Click;
};

TEST_F(FormMainViewNotAvailableTest, EveryWayToAMissingScreenLogsItAndTellsTheUser)
{
  const QList<TRequestCase> cases = {
      {"menu item", "TViewRequests", [](TFormMain* AForm) { emit AForm->Menu()->Item(QStringLiteral("RectangleMenuItemRequests"))->clicked(); }},
      {"support label", "TViewRequestSupport", [](TFormMain* AForm) { AForm->LabelSupportClick(); }},
      {"user name", "TViewEmployee", [](TFormMain* AForm) { AForm->CurrentUserClick(); }},
      {"version label", "TViewChangelogsPublic", [](TFormMain* AForm) { AForm->LabelAppVersionClick(); }},
  };
  for (const TRequestCase& item : cases) {
    SCOPED_TRACE(item.Name);
    ASSERT_EQ(Form->ViewClassByName(QLatin1String(item.ClassName)), nullptr);
    Form->HidePopupMessage();
    const RViewBase before = Form->GetCurrentRView();
    TestLog::TLogCapture log;
    item.Click(Form);
    EXPECT_TRUE(Form->RectangleMessageInfo->isVisible());
    EXPECT_EQ(Form->LabelMessageInfo->text(), NotAvailableText);
    EXPECT_EQ(log.Lines().filter(QLatin1String(item.ClassName)).size(), 1) << log.Lines().join(QLatin1Char('\n')).toStdString();
    // The screen on display stays.
    EXPECT_EQ(Form->GetCurrentRView(), before);
  }
}

TEST_F(FormMainViewNotAvailableTest, ARegisteredScreenOpensWithoutANotice)
{
  TestLog::TLogCapture log;
  Form->MenuItemClick(QStringLiteral("TViewAuth"));
  EXPECT_EQ(Form->GetCurrentRView(), Form->ViewClassByName(QStringLiteral("TViewAuth")));
  EXPECT_TRUE(Form->RectangleMessageInfo->isHidden());
  EXPECT_TRUE(log.Lines().filter(QStringLiteral("is not in the program")).isEmpty());
}

// A screen (the home board, a widget) asks through ViewClassOrNotice: the window it sits in hears of it.
class TNoticeFormMain : public TTestFormMain
{
 public:
  QStringList Missing;
  void ViewNotAvailable(const QString& AClassName) override { Missing << AClassName; }
};

TEST(ViewClassOrNoticeTest, AMissingClassReachesTheHostWindowAndAKnownOneDoesNot)
{
  TNoticeFormMain host;
  QWidget child(&host);
  EXPECT_EQ(ViewClassOrNotice(&child, QStringLiteral("TViewClientRequest")), nullptr);
  EXPECT_EQ(host.Missing, QStringList{QStringLiteral("TViewClientRequest")});
  EXPECT_NE(ViewClassOrNotice(&child, QStringLiteral("TViewMainV2")), nullptr);
  EXPECT_EQ(host.Missing.size(), 1);
}

}  // namespace
