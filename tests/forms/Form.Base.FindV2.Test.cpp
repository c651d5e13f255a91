// The modal host of the server search screens: the timer turns the screen's answer into the
// modal result, Escape cancels, and the screen's first page arrives before the user sees it.
// The hosted probe answers its searches at once from a fixed page of three entities.
#include "forms/Form.Base.FindV2.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Item.h"
#include "views/View.Base.Select.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <functional>

class TViewFindLocalProbe : public TViewBaseFindV2
{
  Q_OBJECT
 public:
  TViewFindLocalProbe(QWidget* AParent, TBroker* ABroker)
      : TViewBaseFindV2(AParent, ABroker), Status(std::make_shared<TBrokerTaskStatus<TSimpleItems>>())
  {
  }

  static inline bool IsUnselect = false;
  std::shared_ptr<TBrokerTaskStatus<TSimpleItems>> Status;
  TSimpleItems Page;
  qint64 ChosenId = -1;
  int Searches = 0;

  TRemoteData* GetStatusListRetrieve() override { return Status.get(); }
  bool RetrieveIsUnselect() override { return IsUnselect; }
  int RetrieveCurrentPage() override { return Page.Count() > 0 ? 1 : 0; }
  int RetrieveTotalPages() override { return Page.Count() > 0 ? 1 : 0; }
  int RetrieveItemsCount() override { return Page.Count(); }
  qint64 RetrieveItemId(int AIndex) override { return AIndex >= 0 && AIndex < Page.Count() ? Page.GetItem(AIndex)->Id() : -1; }
  QString RetrieveItemTitle(int AIndex) override { return AIndex >= 0 && AIndex < Page.Count() ? Page.GetItem(AIndex)->Title() : QString(); }
  int RetrieveSelectedItemsCount() override { return ChosenId >= 0 ? 1 : 0; }
  qint64 RetrieveSelectedItemId(int) override { return ChosenId; }
  using TViewBaseFindV2::AddItemToSelected;
  int AddItemToSelected(qint64 AId) override
  {
    ChosenId = AId;
    return 0;
  }
  void ClearSelectedItems() override { ChosenId = -1; }
  bool IsItemSelected(qint64 AId) override { return AId == ChosenId; }
  void ApplyListRetrieve() override { Page.Assign(Status->Entity()); }
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFindV2::StartListRetrieve(APage, ACount);
    ++Searches;
    Status->Begin();
    TSimpleItems found;
    for (int i = 1; i <= 3; ++i) found.Add(700 + i, QStringLiteral("Касса %1").arg(i));
    Status->SetEntity(&found);
    Status->SetRemoteState(TRemoteDataState::Success);
    Status->SetState(TDataState::Success);
  }
};

namespace FormBaseFindV2Test {

// Runs AStep once the modal loop runs, then ticks the form's timer as its 50 ms would; a dialog
// still open after that is closed, so the test never hangs.
void WhenShown(TFormBaseFindV2& AForm, const std::function<void()>& AStep, bool* AIsStillOpen = nullptr)
{
  QTimer::singleShot(0, &AForm, [&AForm, AStep, AIsStillOpen] {
    AStep();
    AForm.TimerTasksTimer();
    if (AIsStillOpen) *AIsStillOpen = AForm.isVisible();
    if (AForm.isVisible()) AForm.reject();
  });
}

TViewFindLocalProbe* Probe(const TFormBaseFindV2& AForm)
{
  return static_cast<TViewFindLocalProbe*>(AForm.View());
}

class FormBaseFindV2 : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewBaseFindV2::LazyRegisterView();
    TViewFindLocalProbe::IsUnselect = false;
  }
};

TEST_F(FormBaseFindV2, OkEndsTheDialogWithTrueAndTheChoice)
{
  TFormBaseFindV2 form(nullptr, ViewClass<TViewFindLocalProbe>(), nullptr);
  form.ApplyTheme(QString(), QStringLiteral("dark"), QStringLiteral("Arial"), 12, QStringLiteral("ru"));
  ASSERT_NE(Probe(form), nullptr);
  WhenShown(form, [&form] {
    // The first page came before the dialog showed, and the timer polls the answer.
    EXPECT_TRUE(form.TimerTasks()->isActive());
    EXPECT_EQ(Probe(form)->GridItems->RowCount(), 3);
    EXPECT_EQ(Probe(form)->Searches, 1);
    Probe(form)->GridItemsCellClick(1, 1);
    QTest::mouseClick(Probe(form)->ButtonOk, Qt::LeftButton);
  });
  EXPECT_TRUE(form.StartModal());
  EXPECT_EQ(Probe(form)->ChosenId, 702);
  EXPECT_FALSE(form.TimerTasks()->isActive());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Выбор"));
  EXPECT_EQ(form.height(), Probe(form)->height());
  EXPECT_EQ(Probe(form)->Theme(), QStringLiteral("dark"));
}

TEST_F(FormBaseFindV2, OkNeedsAChoiceUnlessAnEmptyAnswerIsAllowed)
{
  struct TCase
  {
    bool IsUnselect;
    bool IsChoose;
    bool IsOpenAfterOk;
    bool Result;
  };
  const TCase cases[] = {
      {false, false, true, false},
      {false, true, false, true},
      {true, false, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "unselect " << c.IsUnselect << ", choose " << c.IsChoose);
    TViewFindLocalProbe::IsUnselect = c.IsUnselect;
    TFormBaseFindV2 form(nullptr, ViewClass<TViewFindLocalProbe>(), nullptr);
    bool isOpen = false;
    WhenShown(
        form,
        [&] {
          if (c.IsChoose) Probe(form)->GridItemsCellClick(1, 0);
          EXPECT_EQ(Probe(form)->ButtonOk->isEnabled(), c.IsUnselect || c.IsChoose);
          Probe(form)->ButtonOkClick();
        },
        &isOpen);
    EXPECT_EQ(form.StartModal(), c.Result);
    EXPECT_EQ(isOpen, c.IsOpenAfterOk);
  }
}

TEST_F(FormBaseFindV2, CancelEscapeAndTheCloseBoxAnswerFalse)
{
  const std::function<void(TFormBaseFindV2&)> ways[] = {
      [](TFormBaseFindV2& AForm) { QTest::mouseClick(Probe(AForm)->ButtonCancel, Qt::LeftButton); },
      [](TFormBaseFindV2& AForm) {
        QTest::keyPress(&AForm, Qt::Key_Escape);
        EXPECT_TRUE(AForm.isVisible()) << "the press alone does not close it";
        QTest::keyRelease(&AForm, Qt::Key_Escape);
        EXPECT_FALSE(AForm.isVisible());
      },
      [](TFormBaseFindV2& AForm) { AForm.close(); },
  };
  for (const auto& way : ways) {
    TFormBaseFindV2 form(nullptr, ViewClass<TViewFindLocalProbe>(), nullptr);
    WhenShown(form, [&] {
      Probe(form)->GridItemsCellClick(1, 2);
      way(form);
    });
    EXPECT_FALSE(form.StartModal());
    EXPECT_FALSE(form.TimerTasks()->isActive());
  }
}

TEST_F(FormBaseFindV2, AClassThatIsNoSearchScreenGivesNoDialog)
{
  TFormBaseFindV2 form(nullptr, ViewClass<TViewBaseSelect>(), nullptr);
  EXPECT_EQ(form.View(), nullptr);
  EXPECT_FALSE(form.StartModal());
  EXPECT_FALSE(form.isVisible());
}

}  // namespace FormBaseFindV2Test

#include "Form.Base.FindV2.Test.moc"
