// The search dialog's modal host: the first search on opening, the answer turned into the modal
// result (OK, Cancel, Escape, a double click), and the freed screen.
#include "forms/Form.Base.Find.h"

#include "components/Component.Shapes.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "models/Model.BaseList.h"
#include "support/Test.Guards.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace FormBaseFindTest {

// A page of titled ids that the test answers.
class TTitles : public TBaseList
{
  ERP_CLASS(TTitles)
 public:
  QStringList Items;
  int Assign(const TData* ASource) override
  {
    const int result = TBaseList::Assign(ASource);
    if (const auto* source = dynamic_cast<const TTitles*>(ASource)) Items = source->Items;
    return result;
  }
  void Clear() override
  {
    TBaseList::Clear();
    Items.clear();
  }
};

// Entry i has the id i + 1.
class TViewFindFormProbe : public TViewBaseFind
{
  Q_OBJECT
 public:
  TViewFindFormProbe(QWidget* AParent, TBroker* ABroker) : TViewBaseFind(AParent, ABroker) {}

  TTitles Status;
  TTitles Own;
  int Requests = 0;
  int Shown = 0;

  TRemoteData* GetStatusListRetrieve() override { return &Status; }
  int RetrieveCurrentPage() override { return Own.CurrentPage(); }
  int RetrieveItemsCount() override { return int(Own.Items.count()); }
  int RetrieveTotalPages() override { return Own.TotalPages(); }
  qint64 RetrieveItemId(int AIndex) override { return AIndex + 1; }
  QString RetrieveItemTitle(int AIndex) override { return Own.Items.value(AIndex); }
  void ApplyListRetrieve() override { Own.Assign(&Status); }
  void ClearList() override { Own.Clear(); }
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFind::StartListRetrieve(APage, ACount);
    ++Requests;
    Status.Clear();
    Status.SetState(TDataState::Waiting);
  }
  void AfterSwitchToView() override
  {
    ++Shown;
    TViewBaseFind::AfterSwitchToView();
  }
  void Answer(const QStringList& AItems)
  {
    Status.Items = AItems;
    Status.SetCurrentPage(1);
    Status.SetTotalPages(1);
    Status.SetRemoteState(TRemoteDataState::Success);
    Status.SetState(TDataState::Success);
  }
};

class FormBaseFind : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};

  static TViewFindFormProbe* Probe(TFormBaseFind& AForm) { return static_cast<TViewFindFormProbe*>(AForm.GetView()); }

  // Runs AStep once the modal loop runs, with the first page answered and applied; a loop
  // that is still open after the step and a few ticks is closed, so no test can hang.
  static bool RunModal(TFormBaseFind& AForm, const QString& ATitle, bool AIsUnselectEnable,
                       const std::function<void(TViewFindFormProbe*)>& AStep)
  {
    QTimer::singleShot(0, &AForm, [&AForm, AStep] {
      TViewFindFormProbe* view = Probe(AForm);
      view->Answer({QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
      AForm.TimerTasksTimer();
      AStep(view);
      AForm.TimerTasksTimer();
    });
    QTimer::singleShot(3000, &AForm, [&AForm] {
      if (!AForm.isVisible()) return;
      ADD_FAILURE() << "the dialog did not close";
      AForm.reject();
    });
    return AForm.StartModal(ATitle, AIsUnselectEnable);
  }

  static TBroker* Broker;
};

TBroker* FormBaseFind::Broker = nullptr;

TEST_F(FormBaseFind, OkAndDoubleClickAnswerTrueWithTheChoice)
{
  TFormBaseFind form(nullptr, ViewClass<TViewFindFormProbe>(), Broker);
  ASSERT_NE(Probe(form), nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор"));
  EXPECT_FALSE(form.TimerTasks()->isActive());
  const bool result = RunModal(form, QStringLiteral("Выберите отрасль:"), false, [&form](TViewFindFormProbe* AView) {
    EXPECT_TRUE(form.TimerTasks()->isActive());
    EXPECT_EQ(AView->Requests, 1);
    EXPECT_EQ(AView->Shown, 1);
    EXPECT_EQ(AView->LabelTitle->text(), QStringLiteral("Выберите отрасль:"));
    ASSERT_EQ(AView->GridRows().size(), 3);
    QTest::mouseClick(AView->GridRows()[1].RectangleTitle, Qt::LeftButton);
    QTest::mouseClick(AView->ButtonOk, Qt::LeftButton);
  });
  EXPECT_TRUE(result);
  EXPECT_EQ(Probe(form)->SelectedItemId(), 2);
  EXPECT_FALSE(form.TimerTasks()->isActive());

  TFormBaseFind second(nullptr, ViewClass<TViewFindFormProbe>(), Broker);
  EXPECT_TRUE(RunModal(second, QString(), false, [](TViewFindFormProbe* AView) {
    QTest::mouseDClick(AView->GridRows()[2].RectangleTitle, Qt::LeftButton);
  }));
  EXPECT_EQ(Probe(second)->SelectedItemId(), 3);
}

TEST_F(FormBaseFind, CancelEscapeAndTheUnselectRule)
{
  struct TCase
  {
    const char* Name;
    bool IsUnselectEnable;
    std::function<void(TFormBaseFind&, TViewFindFormProbe*)> Step;
    bool Expected;
  };
  const TCase cases[] = {
      {"cancel", false, [](TFormBaseFind&, TViewFindFormProbe* V) { QTest::mouseClick(V->ButtonCancel, Qt::LeftButton); }, false},
      {"escape", false,
       [](TFormBaseFind& F, TViewFindFormProbe*) {
         QTest::keyPress(&F, Qt::Key_Escape);
         EXPECT_TRUE(F.isVisible());  // the press alone does not close it
         QTest::keyRelease(&F, Qt::Key_Escape);
       },
       false},
      {"ok with nothing, unselect allowed", true,
       [](TFormBaseFind&, TViewFindFormProbe* V) { QTest::mouseClick(V->ButtonOk, Qt::LeftButton); }, true},
      {"ok with nothing, then cancel", false,
       [](TFormBaseFind&, TViewFindFormProbe* V) {
         EXPECT_FALSE(V->ButtonOk->isEnabled());
         V->ButtonOkClick();
         V->ButtonCancelClick();
       },
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormBaseFind form(nullptr, ViewClass<TViewFindFormProbe>(), Broker);
    const bool result = RunModal(form, QString(), c.IsUnselectEnable, [&](TViewFindFormProbe* V) { c.Step(form, V); });
    EXPECT_EQ(result, c.Expected);
    EXPECT_EQ(Probe(form)->SelectedItemId(), -1);
  }
}

TEST_F(FormBaseFind, TheFormFreesItsScreenAndFallsBackToTheBase)
{
  QPointer<TViewBaseFind> view;
  {
    TFormBaseFind form(nullptr, ViewClass<TViewFindFormProbe>(), Broker);
    view = form.GetView();
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view->parentWidget(), &form);
    EXPECT_EQ(view->ItemsPerPage(), 50);
  }
  EXPECT_TRUE(view.isNull());

  TFormBaseFind plain(nullptr, nullptr, Broker);
  ASSERT_NE(plain.GetView(), nullptr);
  EXPECT_STREQ(plain.GetView()->metaObject()->className(), "TViewBaseFind");
}

}  // namespace FormBaseFindTest

#include "Form.Base.Find.Test.moc"
