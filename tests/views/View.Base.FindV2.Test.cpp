// The server search dialog base: a probe dialog over a stand-in collection of 23 entities with
// its own page model and retrieve task, the way the real search dialogs use the base.
#include "views/View.Base.FindV2.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Clock.h"
#include "core/Core.Common.h"
#include "core/Core.Item.h"
#include "controllers/Auth.TestSupport.h"
#include "support/Test.Guards.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

// ---- a page of probe entities and the task that asks the service for it

class TFindProbePage : public TSimpleItems
{
  ERP_CLASS(TFindProbePage)
 public:
  int Assign(const TData* ASource) override
  {
    const int result = TSimpleItems::Assign(ASource);
    const auto* source = dynamic_cast<const TFindProbePage*>(ASource);
    CurrentPage = source ? source->CurrentPage : 0;
    TotalPages = source ? source->TotalPages : 0;
    return result;
  }
  void Clear() override
  {
    TSimpleItems::Clear();
    CurrentPage = 0;
    TotalPages = 0;
  }
  int CurrentPage = 0;
  int TotalPages = 0;
};

class TBrokerTaskFindProbeRetrieve : public TBrokerHttpTask<TFindProbePage>
{
 public:
  TBrokerTaskFindProbeRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                               TBrokerTaskStatusPtr<TFindProbePage> AStatus, int APage, int ACount, const QString& ATitle)
      : TBrokerHttpTask<TFindProbePage>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FPage(APage), FCount(ACount), FTitle(ATitle)
  {
    CheckOwner(AOwner);
  }
  TBrokerTaskFindProbeRetrieve(const TBrokerTaskFindProbeRetrieve& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<TBrokerTaskFindProbeRetrieve>(*this); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override
  {
    QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/find_probes?#locale#"));
    AddPagingItems(url, true, FPage, FCount);
    if (!FTitle.isEmpty()) AddQueryItem(url, QStringLiteral("filter_title"), FTitle);
    return url;
  }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override
  {
    if (!AData.isArray()) return false;
    TFindProbePage received;
    received.CurrentPage = APages.CurrentPage;
    received.TotalPages = APages.TotalPages;
    for (const QJsonValue& value : AData.toArray())
      received.Add(value.toObject().value(QStringLiteral("id")).toInteger(-1), value.toObject().value(QStringLiteral("title")).toString());
    return WriteEntity(&received);
  }

 private:
  int FPage;
  int FCount;
  QString FTitle;
};

// ---- the probe dialog: keyed by ids, the page and the chosen entities in lists of its own

class TViewFindProbe : public TViewBaseFindV2
{
  Q_OBJECT
 public:
  TViewFindProbe(QWidget* AParent, TBroker* ABroker)
      : TViewBaseFindV2(AParent, ABroker), Status(std::make_shared<TBrokerTaskStatus<TFindProbePage>>())
  {
  }
  ~TViewFindProbe() override { TData::WaitAndFree(Status, 10); }

  TBrokerTaskStatusPtr<TFindProbePage> Status;
  TFindProbePage Page;
  TSimpleItems Chosen;
  bool IsMulti = false;
  bool IsUnselect = false;
  QStringList Errors;

  TRemoteData* GetStatusListRetrieve() override { return Status.get(); }
  bool RetrieveIsMultiSelect() override { return IsMulti; }
  bool RetrieveIsUnselect() override { return IsUnselect; }
  QString RetrieveSearchTitle() override { return QStringLiteral("Найти позицию"); }
  int RetrieveCurrentPage() override { return Page.CurrentPage; }
  int RetrieveTotalPages() override { return Page.TotalPages; }
  int RetrieveItemsCount() override { return Page.Count(); }
  qint64 RetrieveItemId(int AIndex) override { return AIndex >= 0 && AIndex < Page.Count() ? Page.GetItem(AIndex)->Id() : -1; }
  QString RetrieveItemTitle(int AIndex) override { return AIndex >= 0 && AIndex < Page.Count() ? Page.GetItem(AIndex)->Title() : QString(); }
  int RetrieveSelectedItemsCount() override { return Chosen.Count(); }
  qint64 RetrieveSelectedItemId(int AIndex) override { return Chosen.GetItem(AIndex)->Id(); }
  QString RetrieveSelectedItemTitle(int AIndex) override { return Chosen.GetItem(AIndex)->Title(); }
  using TViewBaseFindV2::AddItemToSelected;
  int AddItemToSelected(qint64 AId) override
  {
    const int found = IndexOf(Page, AId);
    if (found < 0) return -5;
    if (IndexOf(Chosen, AId) >= 0) return -3;
    return Chosen.Add(Page.GetItem(found));
  }
  using TViewBaseFindV2::DeleteItemFromSelected;
  int DeleteItemFromSelected(qint64 AId) override
  {
    const int found = IndexOf(Chosen, AId);
    return found < 0 ? -5 : Chosen.Delete(found);
  }
  void ClearSelectedItems() override { Chosen.Clear(); }
  bool IsItemSelected(qint64 AId) override { return IndexOf(Chosen, AId) >= 0; }
  void ApplyListRetrieve() override
  {
    Page.Assign(Status->Entity());
    Status->Entity()->Clear();
  }
  void ClearList() override
  {
    TViewBaseFindV2::ClearList();
    Page.Clear();
  }
  void StartListRetrieve(int APage, int ACount) override
  {
    TViewBaseFindV2::StartListRetrieve(APage, ACount);
    Status->Begin();
    TBroker* broker = Broker();
    TBrokerLockGuard lock(broker->Critical());
    broker->StartHttpTask(std::make_unique<TBrokerTaskFindProbeRetrieve>(broker->HttpThread(), broker->Locale(), broker->BaseUrl(), Status,
                                                                         APage > 0 ? APage : SelectedPage(), ACount > 0 ? ACount : ItemsPerPage(),
                                                                         EditFilter->text().trimmed()),
                          false, false);
  }
  void MakeError(const QString& AErrorCodes) override
  {
    if (!AErrorCodes.isEmpty()) Errors << AErrorCodes;
    TViewBaseFindV2::MakeError(AErrorCodes);
  }

  static int IndexOf(const TSimpleItems& AList, qint64 AId)
  {
    for (int i = 0; i < AList.Count(); ++i)
      if (AList.GetItem(i)->Id() == AId) return i;
    return -1;
  }
};

namespace ViewBaseFindV2Test {

// The texts of the shown buttons of the paging bar, left to right ("…" for a gap).
QStringList ShownPages(const TViewBaseFindV2& AView)
{
  QList<QToolButton*> shown;
  for (QToolButton* button : AView.ButtonPages)
    if (button->isVisibleTo(AView.LayoutPages)) shown << button;
  QStringList texts;
  int right = AView.ButtonPrevPage->x() + AView.ButtonPrevPage->width();
  for (QToolButton* button : shown) {
    EXPECT_GE(button->x(), right) << "buttons overlap";
    right = button->x() + button->width();
    texts << (TStyleBook::StyleLookup(button) == QLatin1String("nonebuttonstyle") ? QStringLiteral("…") : button->text());
  }
  return texts;
}

// A dialog without a broker whose page list is filled by the test.
class ViewBaseFindV2Local : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewBaseFindV2::LazyRegisterView();
    View = std::make_unique<TViewFindProbe>(nullptr, nullptr);
    View->InitializeView();
  }
  void ShowPage(int ACount, int ACurrent, int ATotal)
  {
    View->Page.Clear();
    for (int i = 1; i <= ACount; ++i) View->Page.Add(100 + i, QStringLiteral("Позиция %1").arg(i));
    View->Page.CurrentPage = ACurrent;
    View->Page.TotalPages = ATotal;
    View->FillGrid(true);
    View->UpdatePages();
    View->EnableClicks();
  }
  std::unique_ptr<TViewFindProbe> View;
};

TEST_F(ViewBaseFindV2Local, ThePagingBarShowsTheFirstLastAndNearbyPages)
{
  struct TCase
  {
    int Total;
    int Current;
    QStringList Pages;
  };
  const auto pages = [](const char* AText) { return QString::fromUtf8(AText).split(QLatin1Char(' '), Qt::SkipEmptyParts); };
  const TCase cases[] = {
      {0, 0, {}},
      {1, 1, pages("1")},
      {7, 3, pages("1 2 3 4 5 6 7")},
      {8, 5, pages("1 2 3 4 5 … 8")},
      {8, 6, pages("1 … 4 5 6 7 8")},
      {20, 10, pages("1 … 9 10 11 … 20")},
      {20, 15, pages("1 … 14 15 16 … 20")},
      {20, 16, pages("1 … 16 17 18 19 20")},
      {20, 20, pages("1 … 16 17 18 19 20")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "T=" << c.Total << " C=" << c.Current);
    ShowPage(3, c.Current, c.Total);
    EXPECT_EQ(ShownPages(*View), c.Pages);
    EXPECT_TRUE(View->ButtonItemsPerPage->isVisibleTo(View->LayoutPages));
    EXPECT_EQ(View->ButtonPrevPage->isVisibleTo(View->LayoutPages), c.Total > 0);
    EXPECT_EQ(View->ButtonNextPage->isVisibleTo(View->LayoutPages), c.Total > 0);
    if (c.Total == 0) continue;
    // The ends point at the neighbouring pages, or at nothing (Tag 0, disabled) at the edges.
    EXPECT_EQ(TStyleBook::Tag(View->ButtonPrevPage), c.Current > 1 ? c.Current - 1 : 0);
    EXPECT_EQ(View->ButtonPrevPage->isEnabled(), c.Current > 1);
    EXPECT_EQ(TStyleBook::Tag(View->ButtonNextPage), c.Current < c.Total ? c.Current + 1 : 0);
    EXPECT_EQ(View->ButtonNextPage->isEnabled(), c.Current < c.Total);
    // The current page is marked and not clickable; the others are.
    for (QToolButton* button : View->ButtonPages) {
      if (!button->isVisibleTo(View->LayoutPages) || TStyleBook::StyleLookup(button) == QLatin1String("nonebuttonstyle")) continue;
      const bool isCurrent = button->text() == QString::number(c.Current);
      EXPECT_EQ(TStyleBook::StyleLookup(button), isCurrent ? QStringLiteral("pageactivebuttonstyle") : QStringLiteral("pagebuttonstyle"));
      EXPECT_EQ(button->testAttribute(Qt::WA_TransparentForMouseEvents), isCurrent);
      EXPECT_EQ(TStyleBook::Tag(button), button->text().toInt());
    }
  }
}

TEST_F(ViewBaseFindV2Local, SingleChoiceAndTheRulesOfOk)
{
  ShowPage(3, 1, 1);
  // Nothing chosen and no empty answer allowed: OK is disabled and does not confirm.
  EXPECT_FALSE(View->ButtonOk->isEnabled());
  EXPECT_FALSE(View->ButtonUnselect->isEnabled());
  View->ButtonOkClick();
  EXPECT_FALSE(View->IsOk());

  // A title click checks its radio button; another one replaces the choice; no cards.
  View->GridItemsCellClick(1, 0);
  View->GridItemsCellClick(1, 2);
  ASSERT_EQ(View->Chosen.Count(), 1);
  EXPECT_EQ(View->Chosen.GetItem(0)->Id(), 103);
  EXPECT_FALSE(View->GridItems->Checked(0, 0));
  EXPECT_TRUE(View->GridItems->Checked(0, 2));
  EXPECT_TRUE(View->SelectedItemCards().isEmpty());
  EXPECT_TRUE(View->ButtonOk->isEnabled());
  EXPECT_TRUE(View->ButtonUnselect->isEnabled());

  // Unselect empties the choice and the marks.
  View->ButtonUnselectClick();
  EXPECT_EQ(View->Chosen.Count(), 0);
  EXPECT_FALSE(View->GridItems->Checked(0, 2));
  EXPECT_FALSE(View->ButtonOk->isEnabled());

  // With an empty answer allowed, OK confirms with nothing chosen.
  View->IsUnselect = true;
  View->UpdateButtons(true);
  EXPECT_TRUE(View->ButtonOk->isEnabled());
  View->ButtonOkClick();
  bool isOk = false;
  bool isCancel = false;
  View->ScreenTasks(isOk, isCancel);
  EXPECT_TRUE(isOk);
  EXPECT_FALSE(isCancel);
}

TEST_F(ViewBaseFindV2Local, CardsWrapAndTheirAreaStopsGrowing)
{
  View->IsMulti = true;
  View->resize(491, 570);
  View->VertScrollBoxSelected->resize(471, 64);
  ShowPage(0, 0, 0);
  View->AddSelectedItemCard(QStringLiteral("1"), QStringLiteral("Короткая"), true);
  const int oneRow = View->VertScrollBoxSelected->height();
  View->AddSelectedItemCard(QStringLiteral("2"), QString(60, QLatin1Char('W')), true);
  const TSelectedItemCard& wide = View->SelectedItemCards().at(1);
  EXPECT_GT(wide.PanelCard->width(), View->SelectedItemCards().at(0).PanelCard->width());
  EXPECT_EQ(wide.PanelCard->width() % 2, 0);
  EXPECT_GT(View->VertScrollBoxSelected->height(), oneRow) << "a card that does not fit starts a new row";
  for (int i = 3; i <= 40; ++i) View->AddSelectedItemCard(QString::number(i), QStringLiteral("Позиция %1").arg(i), true);
  EXPECT_EQ(View->VertScrollBoxSelected->height(), TViewBaseFindV2::SelectedMaxHeight);
  EXPECT_GT(View->LayoutSelected->height(), TViewBaseFindV2::SelectedMaxHeight);
  // Cards are numbered in the order they were made.
  EXPECT_EQ(TStyleBook::Tag(View->SelectedItemCards().last().PanelCard), 40);
}

TEST_F(ViewBaseFindV2Local, TheSettingsKeepThePageSizeUnlessTheyAreOwnSettings)
{
  struct TCase
  {
    const char* Json;
    int ItemsPerPage;
  };
  const TCase cases[] = {
      {"{}", 25},
      {"{\"config_is_default\": true, \"items_per_page\": 10}", 25},
      {"{\"config_is_default\": false, \"items_per_page\": 100}", 100},
      {"{\"config_is_default\": false, \"items_per_page\": 0}", 1},
      {"{\"config_is_default\": false}", 25},
  };
  for (const TCase& c : cases) {
    View->SetItemsPerPage(25);
    View->SetConfig(QString::fromUtf8(c.Json));
    EXPECT_EQ(View->ItemsPerPage(), c.ItemsPerPage) << c.Json;
    EXPECT_EQ(View->ButtonItemsPerPage->text(), QStringLiteral("На стр. %1").arg(c.ItemsPerPage)) << c.Json;
  }
  EXPECT_EQ(View->GetJsonConfig(), (QJsonObject{{"config_is_default", false}, {"items_per_page", 25}}));
}

// ---- against the stand-in

// A signed-in broker and 23 probe entities of the tenant, every third a screw, made in order.
class ViewBaseFindV2Service : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    QByteArray token;
    QByteArray client;
    QByteArray uid;
    ASSERT_TRUE(Standin.SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword, token, client, uid));
    for (int i = 1; i <= 23; ++i) {
      const QString title = QStringLiteral("%1 %2").arg(i % 3 == 0 ? QStringLiteral("Винт") : QStringLiteral("Болт")).arg(i, 2, 10, QLatin1Char('0'));
      const TTestHttpAnswer answer =
          Standin.Request("POST", QStringLiteral("/find_probes"), QJsonDocument(QJsonObject{{"find_probe", QJsonObject{{"title", title}}}}).toJson(),
                          {{"Content-Type", "application/json"}, {"token-type", "Bearer"}, {"access-token", token}, {"client", client}, {"uid", uid}});
      ASSERT_EQ(answer.Status, 200) << answer.Body.toStdString();
      // Every answer hands out the next access token.
      if (!answer.Header("access-token").isEmpty()) token = answer.Header("access-token");
    }
    Standin.ClearRequestLog();
    TViewBaseFindV2::LazyRegisterView();
    TClock::SetFake(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
    TClock::UseReal();
    AuthTest::StandinBroker::TearDown();
  }

  // Opens the dialog as its host form does and waits for the first page.
  void Open(bool AIsMulti)
  {
    View = std::make_unique<TViewFindProbe>(nullptr, Broker);
    View->IsMulti = AIsMulti;
    View->resize(491, 570);
    View->InitializeView();
    View->SetIsInitialized(true);
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(WaitPage());
  }
  // Ticks the dialog as its host form's timer does until the search has been taken in.
  bool WaitPage()
  {
    return WaitUntil([&] {
      bool isOk = false;
      bool isCancel = false;
      View->ScreenTasks(isOk, isCancel);
      return View->Status->State() == TDataState::Idle;
    }, 10000);
  }
  bool GoTo(int APage)
  {
    for (QToolButton* button : View->ButtonPages)
      if (button->isVisibleTo(View->LayoutPages) && button->text() == QString::number(APage)) {
        View->ButtonPageClick(button);
        return WaitPage();
      }
    return false;
  }
  QUrlQuery LastSearch() const
  {
    const QJsonArray found = RequestsTo(QStringLiteral("/find_probes"), QStringLiteral("GET"));
    return found.isEmpty() ? QUrlQuery() : QUrlQuery(found.last().toObject().value(QStringLiteral("query")).toString());
  }
  qsizetype SearchCount() const { return RequestsTo(QStringLiteral("/find_probes"), QStringLiteral("GET")).size(); }
  QStringList Titles() const
  {
    QStringList titles;
    for (int row = 0; row < View->GridItems->RowCount(); ++row) titles << View->GridItems->Cells(1, row);
    return titles;
  }

  // The set-up signs in on the real clock, then fakes it; the clock is as it was after the test.
  const TestGuards::TClockGuard Clock;
  std::unique_ptr<TViewFindProbe> View;
};

TEST_F(ViewBaseFindV2Service, MultipleChoiceSurvivesPagingAndCardsRemoveIt)
{
  Open(true);
  EXPECT_EQ(View->LabelSearchTitle->text(), QStringLiteral("Найти позицию"));
  EXPECT_EQ(View->GridItems->RowCount(), 23);
  EXPECT_FALSE(View->IsWaitShown());

  // Page size 10 from the menu: only that item is checked, the caption follows, page 1 again.
  View->MenuItemItemsPerPageClick(View->MenuItemItemsPerPage[0]);
  ASSERT_TRUE(WaitPage());
  for (QAction* item : View->MenuItemItemsPerPage) EXPECT_EQ(item->isChecked(), item == View->MenuItemItemsPerPage[0]);
  EXPECT_EQ(View->ButtonItemsPerPage->text(), QStringLiteral("На стр. 10"));
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("count")), QStringLiteral("10"));
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(ShownPages(*View), (QStringList{"1", "2", "3"}));

  // One entity checked on page 1 (its box), one on page 2 (its title).
  const QString first = IdToText(View->RetrieveItemId(0));
  View->GridItems->SetChecked(0, 0, true);
  View->GridItemsCellCheckBoxClick(0, 0);
  ASSERT_TRUE(GoTo(2));
  EXPECT_EQ(Titles().first(), QStringLiteral("Болт 11"));
  EXPECT_FALSE(View->GridItems->Checked(0, 0));
  const QString second = IdToText(View->RetrieveItemId(1));
  View->GridItemsCellClick(1, 1);
  ASSERT_EQ(View->Chosen.Count(), 2);
  ASSERT_EQ(View->SelectedItemCards().size(), 2);
  EXPECT_EQ(View->SelectedItemCards().at(0).LabelTitle->text(), QStringLiteral("Болт 01"));
  EXPECT_EQ(TStyleBook::TagString(View->SelectedItemCards().at(1).ButtonClose), second);
  EXPECT_TRUE(View->ButtonUnselect->isEnabled());

  // Back on page 1 the first entity is still checked and the cards stay.
  ASSERT_TRUE(GoTo(1));
  EXPECT_TRUE(View->GridItems->Checked(0, 0));
  EXPECT_FALSE(View->GridItems->Checked(0, 1));
  EXPECT_EQ(View->SelectedItemCards().size(), 2);
  EXPECT_TRUE(View->VertScrollBoxSelected->isVisibleTo(View.get()));

  // Closing the card of the page-2 entity while page 1 is shown touches no row of the grid.
  View->ButtonSelectedItemCardCloseClick(View->SelectedItemCards().at(1).ButtonClose);
  EXPECT_TRUE(View->GridItems->Checked(0, 0));
  View->RemoveSelectedItem(second);
  ASSERT_EQ(View->Chosen.Count(), 1);
  EXPECT_EQ(IdToText(View->Chosen.GetItem(0)->Id()), first);
  ASSERT_EQ(View->SelectedItemCards().size(), 1);
  // Closing the card of an entity on the shown page clears its box at once.
  View->ButtonSelectedItemCardCloseClick(View->SelectedItemCards().at(0).ButtonClose);
  EXPECT_FALSE(View->GridItems->Checked(0, 0));
  View->RemoveSelectedItem(first);
  EXPECT_EQ(View->Chosen.Count(), 0);
  EXPECT_TRUE(View->SelectedItemCards().isEmpty());
  EXPECT_FALSE(View->ButtonOk->isEnabled());
}

TEST_F(ViewBaseFindV2Service, TypingSearchesOnceWhenTheFilterIsLeftAloneForMoreThanASecond)
{
  Open(false);
  View->MenuItemItemsPerPageClick(View->MenuItemItemsPerPage[0]);
  ASSERT_TRUE(WaitPage());
  ASSERT_TRUE(GoTo(3));
  const qsizetype before = SearchCount();
  View->EditFilter->setFocus();
  for (const QString& key : {QStringLiteral("в"), QStringLiteral("и"), QStringLiteral("н")}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QCoreApplication::sendEvent(View->EditFilter, &press);
    TClock::Advance(300);
    bool isOk = false;
    bool isCancel = false;
    View->ScreenTasks(isOk, isCancel);
  }
  EXPECT_TRUE(View->ButtonFilterClear->isVisibleTo(View.get()));
  EXPECT_EQ(View->SelectedPage(), 1);
  // Exactly one second after the last keystroke is not yet more than a second.
  TClock::Advance(700);
  bool isOk = false;
  bool isCancel = false;
  View->ScreenTasks(isOk, isCancel);
  EXPECT_EQ(SearchCount(), before);
  EXPECT_EQ(Titles().size(), 3) << "the previous page stays while nothing is searched";
  TClock::Advance(1);
  View->ScreenTasks(isOk, isCancel);
  ASSERT_TRUE(WaitPage());
  ASSERT_EQ(SearchCount(), before + 1);
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("filter_title")), QStringLiteral("вин"));
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(Titles(), (QStringList{"Винт 03", "Винт 06", "Винт 09", "Винт 12", "Винт 15", "Винт 18", "Винт 21"}));
  EXPECT_EQ(ShownPages(*View), QStringList{"1"});
}

TEST_F(ViewBaseFindV2Service, AFailedSearchEmptiesTheGridAndTheNextOneAsksForPageOne)
{
  struct TCase
  {
    QJsonObject Fault;
    QString Code;
    QString Message;
  };
  const TCase cases[] = {
      {QJsonObject{{"path", "/find_probes"}, {"kind", "answer"}, {"status", 500}, {"body", QJsonObject{{"success", false}}}},
       QStringLiteral("#list_retrieve[500]"), QStringLiteral("Не удается загрузить список (номер ошибки 500).")},
      {QJsonObject{{"path", "/find_probes"}, {"kind", "html"}, {"status", 502}}, QStringLiteral("#connection"),
       QStringLiteral("Отсутствует соединение с Интернет.")},
  };
  Open(false);
  View->MenuItemItemsPerPageClick(View->MenuItemItemsPerPage[0]);
  ASSERT_TRUE(WaitPage());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Code.toStdString());
    ASSERT_TRUE(GoTo(3));
    View->Errors.clear();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    ASSERT_TRUE(GoTo(2));
    EXPECT_EQ(View->Errors, QStringList{c.Code});
    EXPECT_EQ(View->ErrorMessage(c.Code), c.Message);
    EXPECT_EQ(View->GridItems->RowCount(), 0);
    EXPECT_FALSE(View->LayoutPages->isVisibleTo(View.get()));
    EXPECT_EQ(View->SelectedPage(), 1);
    EXPECT_TRUE(View->ButtonCancel->isEnabled()) << "the controls come back after a failure";
    Standin.ClearFaults();
    // A keystroke later the search asks for page 1.
    View->EditFilter->setText(QStringLiteral("болт"));
    TClock::Advance(1001);
    ASSERT_TRUE(WaitPage());
    EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(View->RetrieveCurrentPage(), 1);
    EXPECT_EQ(View->GridItems->RowCount(), 10);
    View->EditFilter->clear();
    TClock::Advance(1001);
    ASSERT_TRUE(WaitPage());
  }
}

}  // namespace ViewBaseFindV2Test

#include "View.Base.FindV2.Test.moc"
