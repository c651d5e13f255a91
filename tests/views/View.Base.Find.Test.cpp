// The search dialog base through a small dialog whose list object the tests answer themselves:
// paging bar and buttons, the typing pause on the test clock, page size settings, choosing by
// click and double click, OK rules, failures, and coming back from help.
#include "views/View.Base.Find.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.LocaleManager.h"
#include "models/Model.BaseList.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "views/View.MainWindow.h"
#include "views/help/View.Help.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace ViewBaseFindTest {

struct TEntry
{
  qint64 Id = -1;
  QString Code;
  QString Title;
  QString Description;
};

// A page of entries with its paging values, as a retrieve leaves it.
class TEntries : public TBaseList
{
  ERP_CLASS(TEntries)
 public:
  QList<TEntry> Items;
  int Assign(const TData* ASource) override
  {
    const int result = TBaseList::Assign(ASource);
    if (const auto* source = dynamic_cast<const TEntries*>(ASource)) Items = source->Items;
    return result;
  }
  void Clear() override
  {
    TBaseList::Clear();
    Items.clear();
  }
};

struct TRequest
{
  int Page;
  int Count;
  QString Text;
};

QList<TEntry> MakeEntries(int ACount, qint64 AFirstId = 1)
{
  QList<TEntry> result;
  for (int i = 0; i < ACount; ++i)
    result.append({AFirstId + i, QString(), QStringLiteral("Entry %1").arg(AFirstId + i),
                   QStringLiteral("<b>About %1</b>").arg(AFirstId + i)});
  return result;
}

// A dialog over a list object that the test fills: each request is recorded and leaves the
// object Waiting, as the broker's start methods do.
class TViewFindProbe : public TViewBaseFind
{
  Q_OBJECT
 public:
  TViewFindProbe(QWidget* AParent, TBroker* ABroker) : TViewBaseFind(AParent, ABroker) {}

  std::shared_ptr<TEntries> Status = std::make_shared<TEntries>();
  TEntries Own;
  QList<TRequest> Requests;
  bool IsPagesHidden = false;

  TRemoteData* GetStatusListRetrieve() override { return Status.get(); }
  int RetrieveCurrentPage() override { return Own.CurrentPage(); }
  int RetrieveItemsCount() override { return int(Own.Items.count()); }
  int RetrieveTotalPages() override { return Own.TotalPages(); }
  bool RetrieveIsPagesHidden() override { return IsPagesHidden; }
  qint64 RetrieveItemId(int AIndex) override { return Own.Items.value(AIndex).Id; }
  QString RetrieveItemCode(int AIndex) override { return Own.Items.value(AIndex).Code; }
  QString RetrieveItemTitle(int AIndex) override { return Own.Items.value(AIndex).Title; }
  QString RetrieveItemDescription(int AIndex) override { return Own.Items.value(AIndex).Description; }
  void ApplyListRetrieve() override { Own.Assign(Status.get()); }
  void ClearList() override { Own.Clear(); }
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFind::StartListRetrieve(APage, ACount);
    Requests.append({APage > 0 ? APage : 1, ACount > 0 ? ACount : ItemsPerPage(), EditGridHeaderFilter->text().trimmed()});
    Status->Clear();
    Status->SetState(TDataState::Waiting);
  }

  // The service's answer to the last request.
  void Answer(const QList<TEntry>& AItems, int ACurrentPage, int ATotalPages)
  {
    Status->Items = AItems;
    Status->SetCurrentPage(ACurrentPage);
    Status->SetTotalPages(ATotalPages);
    Status->SetRemoteState(TRemoteDataState::Success);
    Status->SetState(TDataState::Success);
  }
  void Fail(TRemoteDataState ARemoteState, const QString& AError)
  {
    Status->SetRemoteState(ARemoteState);
    Status->SetRemoteError(AError);
    Status->SetState(TDataState::Failed);
  }
  void Tick()
  {
    bool isOk = false;
    bool isCancel = false;
    ScreenTasks(isOk, isCancel);
  }
  bool AnswerOk()
  {
    bool isOk = false;
    bool isCancel = false;
    ScreenTasks(isOk, isCancel);
    return isOk;
  }
  int CellKind(int ARow) const { return GridRows().at(ARow).RectangleTitle->property("erpCell").toInt(); }
};

class ViewBaseFind : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }
  void SetUp() override
  {
    View = std::make_unique<TViewFindProbe>(nullptr, Broker);
    View->resize(460, 570);
    View->InitializeView();
    View->ApplyScreenOptions();
    View->show();
    View->BeforeSwitchToView();
  }
  void TearDown() override { View.reset(); }
  // Answers the pending request and lets the next tick apply it.
  void ShowPage(const QList<TEntry>& AItems, int ACurrentPage, int ATotalPages)
  {
    View->Answer(AItems, ACurrentPage, ATotalPages);
    View->Tick();
  }

  static TBroker* Broker;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  std::unique_ptr<TViewFindProbe> View;
};

TBroker* ViewBaseFind::Broker = nullptr;

TEST_F(ViewBaseFind, OpeningAsksForPageOneAndShowsTheRows)
{
  ASSERT_EQ(View->Requests.size(), 1);
  EXPECT_EQ(View->Requests[0].Page, 1);
  EXPECT_EQ(View->Requests[0].Count, 50);
  View->Tick();  // still waiting: nothing changes
  EXPECT_TRUE(View->GridRows().isEmpty());

  ShowPage(MakeEntries(4), 1, 1);
  ASSERT_EQ(View->GridRows().size(), 4);
  EXPECT_EQ(View->GridRows()[2].LabelTitle->text(), QStringLiteral("Entry 3"));
  EXPECT_EQ(TStyleBook::TagString(View->GridRows()[2].RectangleTitle), QStringLiteral("3"));
  EXPECT_EQ(View->Status->State(), TDataState::Idle);
  // Rows alternate: the second and fourth take the even-row colours.
  EXPECT_EQ(QList<int>({View->CellKind(0), View->CellKind(1), View->CellKind(2), View->CellKind(3)}),
            QList<int>({0, 1, 0, 1}));
  EXPECT_EQ(View->RectangleGrid->height(), 4 * 30 + 1);

  // A shorter page drops the surplus rows.
  View->ButtonFirstPageClick();  // one page only: nothing
  EXPECT_EQ(View->Requests.size(), 1);
  View->StartListRetrieve(1, -1);
  ShowPage(MakeEntries(2), 1, 1);
  EXPECT_EQ(View->GridRows().size(), 2);
}

TEST_F(ViewBaseFind, PagingBarFollowsThePages)
{
  const int fit = View->RetrieveRowsThatFit();
  ASSERT_GE(fit, 10);
  ASSERT_LE(fit, 16);
  struct TCase
  {
    int Items, Current, Total;
    bool IsHidden;
    bool IsVisible;
    QString Label;
    bool IsBackEnabled, IsForwardEnabled;
  };
  const TCase cases[] = {
      {3, 1, 1, false, false, QString(), false, false},           // one page that fits
      {3, 1, 2, false, true, QStringLiteral("1 / 2"), false, true},  // a second page
      {3, 2, 2, false, true, QStringLiteral("2 / 2"), true, false},
      {3, 2, 3, false, true, QStringLiteral("2 / 3"), true, true},
      {fit + 1, 1, 1, false, true, QStringLiteral("1 / 1"), false, false},  // one page that does not fit
      {0, 0, 0, false, false, QString(), false, false},
      {3, 1, 2, true, false, QString(), false, false},  // a dialog that never pages
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 items, page %2 of %3").arg(c.Items).arg(c.Current).arg(c.Total).toStdString());
    View->LabelCurrentPage->clear();
    View->IsPagesHidden = c.IsHidden;
    View->StartListRetrieve(1, -1);
    ShowPage(MakeEntries(c.Items), c.Current, c.Total);
    EXPECT_EQ(View->LayoutPages->isVisible(), c.IsVisible);
    if (!c.IsVisible) continue;
    EXPECT_EQ(View->LabelCurrentPage->text(), c.Label);
    EXPECT_EQ(View->ButtonFirstPage->isEnabled(), c.IsBackEnabled);
    EXPECT_EQ(View->ButtonPrevPage->isEnabled(), c.IsBackEnabled);
    EXPECT_EQ(View->ButtonNextPage->isEnabled(), c.IsForwardEnabled);
    EXPECT_EQ(View->ButtonLastPage->isEnabled(), c.IsForwardEnabled);
  }
}

TEST_F(ViewBaseFind, PageButtonsAskForTheirPage)
{
  struct TCase
  {
    int Current, Total;
    void (TViewBaseFind::*Click)();
    int ExpectedPage;  // 0: no request
  };
  const TCase cases[] = {
      {2, 3, &TViewBaseFind::ButtonFirstPageClick, 1}, {2, 3, &TViewBaseFind::ButtonPrevPageClick, 1},
      {2, 3, &TViewBaseFind::ButtonNextPageClick, 3},  {2, 3, &TViewBaseFind::ButtonLastPageClick, 3},
      {1, 3, &TViewBaseFind::ButtonFirstPageClick, 0}, {1, 3, &TViewBaseFind::ButtonPrevPageClick, 0},
      {3, 3, &TViewBaseFind::ButtonNextPageClick, 0},  {3, 3, &TViewBaseFind::ButtonLastPageClick, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QStringLiteral("page %1 of %2, expected %3").arg(c.Current).arg(c.Total).arg(c.ExpectedPage).toStdString());
    View->StartListRetrieve(c.Current, -1);
    ShowPage(MakeEntries(5), c.Current, c.Total);
    View->Requests.clear();
    (View.get()->*c.Click)();
    if (c.ExpectedPage == 0) {
      EXPECT_TRUE(View->Requests.isEmpty());
    } else {
      ASSERT_EQ(View->Requests.size(), 1);
      EXPECT_EQ(View->Requests[0].Page, c.ExpectedPage);
      EXPECT_EQ(View->Requests[0].Count, 50);
    }
  }
}

TEST_F(ViewBaseFind, TypingSearchesPageOneAfterMoreThanASecond)
{
  View->StartListRetrieve(2, -1);
  ShowPage(MakeEntries(5), 2, 3);
  View->Requests.clear();

  QTest::keyClicks(View->EditGridHeaderFilter, QStringLiteral("ab"));
  TClock::Advance(600);
  QTest::keyClicks(View->EditGridHeaderFilter, QStringLiteral("c "));
  EXPECT_TRUE(View->ButtonClearFilter->isVisible());
  TClock::Advance(1000);
  View->Tick();
  EXPECT_TRUE(View->Requests.isEmpty());  // exactly one second is not yet more
  TClock::Advance(1);
  View->Tick();
  ASSERT_EQ(View->Requests.size(), 1);
  EXPECT_EQ(View->Requests[0].Page, 1);
  EXPECT_EQ(View->Requests[0].Text, QStringLiteral("abc"));
  EXPECT_EQ(View->LastFilterChanged().Value(), 0.0);
  TClock::Advance(5000);
  View->Tick();
  EXPECT_EQ(View->Requests.size(), 1);  // one search per pause

  // The focus step after showing empties the filter without counting as typing.
  View->FocusFilterEdit();
  EXPECT_TRUE(View->EditGridHeaderFilter->text().isEmpty());
  EXPECT_EQ(View->LastFilterChanged().Value(), 0.0);
  QTest::keyClicks(View->EditGridHeaderFilter, QStringLiteral("x"));

  // Clearing the filter counts as typing; without a broker nothing is searched.
  View->ButtonClearFilterClick();
  EXPECT_TRUE(View->EditGridHeaderFilter->text().isEmpty());
  EXPECT_FALSE(View->ButtonClearFilter->isVisible());
  EXPECT_GT(View->LastFilterChanged().Value(), 1.0);
  TViewFindProbe alone(nullptr, nullptr);
  alone.InitializeView();
  alone.EditFilterTyping();
  TClock::Advance(2000);
  alone.Tick();
  EXPECT_TRUE(alone.Requests.isEmpty());
}

TEST_F(ViewBaseFind, PageSizeFromSettingsAndMenu)
{
  struct TCase
  {
    const char* Config;
    int Expected;
  };
  const TCase cases[] = {
      {R"({"Config":{"ItemsPerPage":"25"}})", 25}, {R"({"Config":{"ItemsPerPage":25}})", 25},
      {R"({"Config":{"ItemsPerPage":" 10 "}})", 10}, {R"({"Config":{"ItemsPerPage":"0"}})", 1},
      {R"({"Config":{"ItemsPerPage":-4}})", 1},    {R"({"Config":{"ItemsPerPage":"many"}})", 50},
      {R"({"Config":{}})", 50},                     {R"({"ItemsPerPage":25})", 50},
      {"not json", 50},                             {"", 50},
  };
  const QString caption = TLocaleManager::GetLocaleValue(QStringLiteral("42"), QStringLiteral("На стр. #count"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Config);
    View->SetItemsPerPage(50);
    View->SetConfig(QString::fromUtf8(c.Config));
    EXPECT_EQ(View->ItemsPerPage(), c.Expected);
    EXPECT_EQ(View->ButtonItemsPerPage->text(), QString(caption).replace(QStringLiteral("#count"), QString::number(c.Expected)));
  }
  View->SetItemsPerPage(25);
  EXPECT_EQ(View->GetConfig(), QStringLiteral(R"({"Config":{"ItemsPerPage":"25"}})"));

  View->Requests.clear();
  View->MenuItemItemsPerPage100->trigger();
  EXPECT_EQ(View->ItemsPerPage(), 100);
  EXPECT_EQ(View->ButtonItemsPerPage->text(), QString(caption).replace(QStringLiteral("#count"), QStringLiteral("100")));
  ASSERT_EQ(View->Requests.size(), 1);
  EXPECT_EQ(View->Requests[0].Page, 1);
  EXPECT_EQ(View->Requests[0].Count, 100);
}

TEST_F(ViewBaseFind, DoubleClickConfirmsAChoosableRow)
{
  QList<TEntry> entries = MakeEntries(3);
  entries[1].Id = -1;  // neither id nor code: nothing to choose
  entries.append({-1, QStringLiteral("VACATION"), QStringLiteral("Vacation"), QString()});
  ShowPage(entries, 1, 1);

  QTest::mouseDClick(View->GridRows()[1].RectangleTitle, Qt::LeftButton);
  EXPECT_FALSE(View->AnswerOk());
  EXPECT_EQ(View->SelectedItemId(), -1);
  EXPECT_TRUE(View->SelectedItemCode().isEmpty());

  QTest::mouseDClick(View->GridRows()[3].RectangleTitle, Qt::LeftButton);
  EXPECT_EQ(View->SelectedItemCode(), QStringLiteral("VACATION"));
  EXPECT_TRUE(View->AnswerOk());

  TViewFindProbe second(nullptr, Broker);
  second.resize(460, 570);
  second.InitializeView();
  second.show();
  second.BeforeSwitchToView();
  second.Answer(MakeEntries(3), 1, 1);
  second.Tick();
  QTest::mouseDClick(second.GridRows()[2].RectangleTitle, Qt::LeftButton);
  EXPECT_EQ(second.SelectedItemId(), 3);
  EXPECT_TRUE(second.AnswerOk());
}

TEST_F(ViewBaseFind, OkNeedsAChoiceUnlessUnselectIsAllowed)
{
  View->SetIsDescriptionEnable(true);
  ShowPage(MakeEntries(3), 1, 1);
  EXPECT_FALSE(View->ButtonOk->isEnabled());
  EXPECT_FALSE(View->ButtonUnselect->isEnabled());
  View->ButtonOkClick();
  EXPECT_FALSE(View->AnswerOk());

  QTest::mouseClick(View->GridRows()[1].RectangleTitle, Qt::LeftButton);
  EXPECT_EQ(View->SelectedItemId(), 2);
  EXPECT_EQ(View->CellKind(1), 2);
  EXPECT_EQ(View->LabelDescription->text(), QStringLiteral("<b>About 2</b>"));
  EXPECT_TRUE(View->ButtonOk->isEnabled());
  EXPECT_TRUE(View->ButtonUnselect->isEnabled());

  QTest::mouseClick(View->ButtonUnselect, Qt::LeftButton);
  EXPECT_EQ(View->SelectedItemId(), -1);
  EXPECT_EQ(View->CellKind(1), 1);
  EXPECT_TRUE(View->LabelDescription->text().isEmpty());
  EXPECT_FALSE(View->ButtonOk->isEnabled());

  View->SetIsUnselectEnable(true);
  EXPECT_TRUE(View->ButtonOk->isEnabled());
  QTest::mouseClick(View->ButtonOk, Qt::LeftButton);
  EXPECT_TRUE(View->AnswerOk());
  EXPECT_EQ(View->SelectedItemId(), -1);
}

TEST_F(ViewBaseFind, TheChoiceOutlivesPagingAndFailuresClearIt)
{
  ShowPage(MakeEntries(3, 1), 1, 2);
  QTest::mouseClick(View->GridRows()[0].RectangleTitle, Qt::LeftButton);
  View->ButtonNextPageClick();
  ShowPage(MakeEntries(3, 4), 2, 2);
  EXPECT_EQ(View->SelectedItemId(), 1);
  EXPECT_EQ(QList<int>({View->CellKind(0), View->CellKind(1), View->CellKind(2)}), QList<int>({0, 1, 0}));
  View->ButtonFirstPageClick();
  ShowPage(MakeEntries(3, 1), 1, 2);
  EXPECT_EQ(View->CellKind(0), 2);

  TTestFormMain main;
  main.show();
  const QString listError = TLocaleManager::GetLocaleValue(QStringLiteral("41"), QStringLiteral("Не удается загрузить список."));
  const QString noConnection = TLocaleManager::GetLocaleValue(QStringLiteral("1"), QStringLiteral("Отсутствует соединение с Интернет."));
  struct TCase
  {
    TRemoteDataState Remote;
    QString Error;
    QString Popup;
  };
  const TCase cases[] = {
      {TRemoteDataState::Success, QStringLiteral("500"), TViewBase::MakeErrorMessage(listError, QStringLiteral("500"))},
      {TRemoteDataState::ConnectFailed, QString(), noConnection},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Popup.toStdString());
    View->StartListRetrieve(1, -1);
    ShowPage(MakeEntries(3, 1), 1, 2);
    QTest::mouseClick(View->GridRows()[0].RectangleTitle, Qt::LeftButton);
    main.Popups.clear();
    View->ButtonNextPageClick();
    View->Fail(c.Remote, c.Error);
    View->Tick();
    EXPECT_EQ(main.Popups, QStringList{c.Popup});
    EXPECT_EQ(View->Status->State(), TDataState::Idle);
    EXPECT_EQ(View->SelectedItemId(), -1);
    EXPECT_TRUE(View->GridRows().isEmpty());
    EXPECT_FALSE(View->LayoutPages->isVisible());
    EXPECT_TRUE(View->ButtonCancel->isEnabled());
  }
  EXPECT_TRUE(cases[0].Popup.contains(QStringLiteral("500")));
}

TEST_F(ViewBaseFind, BackFromHelpKeepsTheRows)
{
  ShowPage(MakeEntries(3), 1, 1);
  QTest::mouseClick(View->GridRows()[2].RectangleTitle, Qt::LeftButton);
  View->Requests.clear();

  View->SetPrevView(ViewClass<TViewHelp>());
  View->BeforeSwitchToView();
  View->Tick();
  EXPECT_TRUE(View->Requests.isEmpty());
  EXPECT_EQ(View->GridRows().size(), 3);
  EXPECT_EQ(View->SelectedItemId(), 3);
  EXPECT_EQ(View->CellKind(2), 2);

  // From any other screen the list is fetched anew.
  View->SetPrevView(nullptr);
  View->BeforeSwitchToView();
  EXPECT_TRUE(View->GridRows().isEmpty());
  ASSERT_EQ(View->Requests.size(), 1);
  EXPECT_EQ(View->Requests[0].Page, 1);
}

TEST_F(ViewBaseFind, ClicksFollowTheLoadingState)
{
  ShowPage(MakeEntries(3), 1, 2);
  View->DisableClicks();
  for (QWidget* control : {static_cast<QWidget*>(View->ButtonOk), static_cast<QWidget*>(View->ButtonCancel),
                           static_cast<QWidget*>(View->ButtonItemsPerPage), static_cast<QWidget*>(View->ButtonNextPage),
                           static_cast<QWidget*>(View->EditGridHeaderFilter)})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  View->ItemClick(View->GridRows()[0].RectangleTitle);
  EXPECT_EQ(View->SelectedItemId(), -1);  // rows take no clicks while loading

  View->EnableClicks();
  EXPECT_TRUE(View->ButtonCancel->isEnabled());
  EXPECT_TRUE(View->ButtonNextPage->isEnabled());
  EXPECT_FALSE(View->ButtonPrevPage->isEnabled());
  EXPECT_TRUE(View->EditGridHeaderFilter->isEnabled());
  View->ItemClick(View->GridRows()[0].RectangleTitle);
  EXPECT_EQ(View->SelectedItemId(), 1);
}

}  // namespace ViewBaseFindTest

#include "View.Base.Find.Test.moc"
