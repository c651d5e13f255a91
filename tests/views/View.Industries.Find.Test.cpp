// The industry search dialog, the first member of the reference list dialogs: the entry passed
// in is handed back while no page shows it, and the dialog's page and the broker's industries list
// (the industries screen's) never take each other's answer.
#include "views/View.Industries.Find.h"

#include "components/Component.Shapes.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "forms/Form.Industries.Find.h"
#include "support/Test.Guards.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>

namespace ViewIndustriesFindTest {

QStringList Rows(const TViewBaseFind& AView)
{
  QStringList rows;
  for (const TViewBaseFind::TGridRow& row : AView.GridRows()) rows << row.LabelTitle->text();
  return rows;
}

class IndustriesFindService : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
  }

  // Runs the dialog, with AStep inside its loop once the first page is in; a dialog still open
  // after the step is cancelled.
  static bool Run(TFormBaseFind& AForm, const std::function<bool()>& AStart, const std::function<void(TViewBaseFind&)>& AStep)
  {
    QTimer::singleShot(0, &AForm, [&AForm, AStep] {
      EXPECT_TRUE(WaitPage(AForm));
      AStep(*AForm.GetView());
      AForm.TimerTasksTimer();
      if (AForm.isVisible()) AForm.reject();
    });
    return AStart();
  }
  // Ticks the dialog until its page is shown.
  static bool WaitPage(TFormBaseFind& AForm)
  {
    return WaitUntil([&] {
      AForm.TimerTasksTimer();
      const TRemoteData* list = AForm.GetView()->GetStatusListRetrieve();
      return list && list->State() == TDataState::Idle;
    }, 10000);
  }
  // Types AText into the search edit and lets the typing pause pass: page 1 is asked for again.
  static void Search(TFormBaseFind& AForm, const QString& AText)
  {
    AForm.GetView()->EditGridHeaderFilter->setText(AText);
    TClock::Advance(TViewBaseFind::FilterPauseMs + 1);
    AForm.TimerTasksTimer();
    EXPECT_TRUE(WaitPage(AForm));
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
};

TEST_F(IndustriesFindService, APreselectedEntryOffThePageIsHandedBackAsPassed)
{
  TFormIndustriesFind form(nullptr, Broker);
  TIndustry current;
  current.SetId(4);
  current.SetTitle(QStringLiteral("Логистика и складское хранение"));
  bool isOkEnabled = false;
  const bool isOk = Run(form, [&] { return form.StartModal(QStringLiteral("Выберите отрасль:"), 1, &current, -1); },
                        [&](TViewBaseFind& AView) {
                          Search(form, QStringLiteral("Строит"));
                          EXPECT_EQ(Rows(AView), QStringList{QStringLiteral("Строительство")});
                          isOkEnabled = AView.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->isEnabled();
                          AView.ButtonOkClick();
                        });
  EXPECT_TRUE(isOk);
  EXPECT_TRUE(isOkEnabled);
  ASSERT_NE(form.SelectedIndustry(), nullptr);
  EXPECT_EQ(form.SelectedIndustry()->Id(), 4);
  EXPECT_EQ(form.SelectedIndustry()->Title(), QStringLiteral("Логистика и складское хранение"));
}

// The industries screen lists into the broker's list while a dialog of the same dictionary is
// open: each one sees its own page only, whichever asked last.
TEST_F(IndustriesFindService, TheDialogAndTheBrokersListNeverTakeEachOthersPage)
{
  TFormIndustriesFind form(nullptr, Broker);
  QStringList rows;
  Run(form, [&] { return form.StartModal(QStringLiteral("Выберите отрасль:"), true, 1, nullptr, -1); },
      [&](TViewBaseFind& AView) {
        AView.EditGridHeaderFilter->setText(QStringLiteral("Розн"));
        TClock::Advance(TViewBaseFind::FilterPauseMs + 1);
        form.TimerTasksTimer();
        TIndustries* shared = BrokerIndustries(Broker);
        shared->Clear();
        StartIndustriesRetrieve(Broker, 1, 1, 50, QStringLiteral("Строит"), true, false, true, true, -1);
        ASSERT_TRUE(WaitPage(form));
        ASSERT_TRUE(WaitUntil([&] { return shared->State() != TDataState::Waiting; }, 10000));
        rows = Rows(AView);
        QStringList titles;
        for (int i = 0; i < shared->Count(); ++i) titles << shared->GetItem(i)->Title();
        EXPECT_EQ(titles, QStringList{QStringLiteral("Строительство")});
      });
  EXPECT_EQ(rows, QStringList{QStringLiteral("Розничная торговля")});
}

}  // namespace ViewIndustriesFindTest
