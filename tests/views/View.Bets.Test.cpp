// The bets screen: its error texts and rate numbers, and, against the stand-in, the list it asks
// for, sorting and the filter pause on the test clock, typing in cells, the watched saves, the
// delete question and the rights.
#include "views/View.Bets.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "forms/Form.Cities.Find.h"
#include "forms/Form.ClientSystems.Find.h"
#include "models/Model.Auth.h"
#include "models/Model.Bet.h"
#include "models/Model.User.h"
#include "views/help/View.Help.h"
#include "views/View.Cities.Find.h"
#include "views/View.ClientSystems.Find.h"
#include "support/Test.Guards.h"
#include "support/Test.Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace ViewBetsTest {

// Replaces a seam of the screen for one test.
template <class T>
class TSeamGuard
{
 public:
  TSeamGuard(T& ASeam, T AValue) : FSeam(ASeam), FSaved(ASeam) { FSeam = std::move(AValue); }
  ~TSeamGuard() { FSeam = FSaved; }
  TSeamGuard(const TSeamGuard&) = delete;
  TSeamGuard& operator=(const TSeamGuard&) = delete;

 private:
  T& FSeam;
  T FSaved;
};

TEST(ViewBetsLocal, ErrorMaskShowsTheLastTextAndConnectionWinsOverAll)
{
  struct TCase
  {
    quint64 Mask;
    const char* Text;
  };
  const TCase cases[] = {
      {0x0, ""},
      {0x400, "Не удается добавить новую ставку"},
      {0x400 | 0x1, "Отсутствует соединение с Интернет."},
      {0x400 | 0x1000, "Не удается удалить ставку"},
      {0x800 | 0x400, "Ставка используется, удаление невозможно"},
      {0x2000, "Не удается обновить ставку"},
      {0x2000 | 0x1000, "Не удается обновить ставку"},
      {0x2000 | 0x1, "Отсутствует соединение с Интернет."},
  };
  for (const TCase& c : cases) EXPECT_EQ(TViewBets::ErrorMaskText(c.Mask), QString::fromUtf8(c.Text)) << c.Mask;
}

TEST(ViewBetsLocal, RatesReadWithThePointOnlyAndShowFifteenDigits)
{
  struct TCase
  {
    const char* Text;
    std::optional<double> Value;
  };
  const TCase cases[] = {
      {"12.5", 12.5}, {" 7.5 ", 7.5}, {"15.", 15.0}, {"12,5", std::nullopt}, {"1,250", std::nullopt},
      {"", std::nullopt}, {"  ", std::nullopt}, {"abc", std::nullopt}, {"-3", -3.0}, {"inf", std::nullopt},
  };
  for (const TCase& c : cases) EXPECT_EQ(TViewBets::ReadRate(QString::fromUtf8(c.Text)), c.Value) << c.Text;
  EXPECT_EQ(TViewBets::RateText(4000), QStringLiteral("4000"));
  EXPECT_EQ(TViewBets::RateText(4000.5), QStringLiteral("4000.5"));
  EXPECT_EQ(TViewBets::RateText(0.1 + 0.2), QStringLiteral("0.3"));
  EXPECT_EQ(TViewBets::RateText(123456789012.25), QStringLiteral("123456789012.25"));
}

TEST(ViewBetsLocal, ConfigKeepsPageSizeAndWidthsAndMakesAPageOfAtLeastOne)
{
  TViewBets view(nullptr, nullptr);
  view.InitializeView();
  view.SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":"25","TitleWidth":"300","DeleteWidth":"70"}})"));
  EXPECT_EQ(view.ItemsPerPage(), 25);
  const QJsonObject config = TestJson::JsonObject(view.GetConfig().toUtf8().constData()).value(QStringLiteral("Config")).toObject();
  EXPECT_EQ(config.value(QStringLiteral("ItemsPerPage")).toString(), QStringLiteral("25"));
  EXPECT_EQ(config.value(QStringLiteral("TitleWidth")).toString(), QStringLiteral("300"));
  EXPECT_EQ(config.value(QStringLiteral("CityWidth")).toString(), QStringLiteral("200"));
  EXPECT_EQ(config.value(QStringLiteral("DeleteWidth")).toString(), QStringLiteral("70"));
  for (const char* size : {"0", "-4"}) {
    view.SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":"%1"}})").arg(QLatin1String(size)));
    EXPECT_EQ(view.ItemsPerPage(), 1) << size;
  }
}

TEST(ViewBetsLocal, PagingLabelReadsCurrentOfTotalAndStaysEmptyBelowOnePage)
{
  TViewBets view(nullptr, nullptr);
  view.InitializeView();
  TBets page;
  TBet bet;
  bet.SetId(1);
  page.Add(&bet);
  page.SetCurrentPage(2);
  page.SetTotalPages(5);
  view.ShowBets(&page);
  auto* label = view.findChild<QLabel*>(QStringLiteral("LabelPages"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("2 / 5"));
  page.SetCurrentPage(0);
  page.SetTotalPages(0);
  view.ShowBets(&page);
  EXPECT_EQ(label->text(), QString());
}

// ---- against the stand-in

class ViewBetsService : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
    Standin.ClearRequestLog();
  }
  void TearDown() override
  {
    View.reset();
    AuthTest::StandinBroker::TearDown();
  }
  void Tick()
  {
    RViewBase next = nullptr;
    View->ScreenTasks(next);
  }
  // Opens the screen as the main window does and waits for the first page.
  void Open()
  {
    View = std::make_unique<TViewBets>(nullptr, Broker);
    View->resize(1100, 700);
    View->InitializeView();
    View->SetIsInitialized(true);
    View->ApplyDefaultValues();
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(WaitIdle());
  }
  // Ticks until the screen waits for nothing and the list is taken.
  bool WaitIdle()
  {
    return WaitUntil([&] {
      Tick();
      return View->GetWaitState() == 0 && !View->IsBusy() && !View->IsWaitShown();
    }, 10000);
  }
  bool WaitSaves()
  {
    return WaitUntil([&] {
      Tick();
      return View->PendingSaves() == 0;
    }, 10000);
  }
  // Lets the button's press pass and runs its action.
  void PressDue()
  {
    TClock::Advance(200);
    Tick();
  }
  QUrlQuery LastQuery(const QString& APath, const QString& AMethod) const
  {
    const QJsonArray found = RequestsTo(APath, AMethod);
    return found.isEmpty() ? QUrlQuery() : QUrlQuery(found.last().toObject().value(QStringLiteral("query")).toString());
  }
  TTMSFMXGrid* Grid() const { return View->findChild<TTMSFMXGrid*>(QStringLiteral("GridBets")); }
  // Opens the cell's editor as a click would.
  QLineEdit* OpenEditor(int ACol, int ARow)
  {
    TTMSFMXGrid* grid = Grid();
    grid->edit(grid->GridModel()->index(ARow - 1, ACol));
    const auto editors = grid->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    return editors.isEmpty() ? nullptr : editors.last();
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  std::unique_ptr<TViewBets> View;
};

TEST_F(ViewBetsService, ListsTheOwnCompanyByTitleAscendingWithItsPages)
{
  Open();
  const QUrlQuery query = LastQuery(QStringLiteral("/bets"), QStringLiteral("GET"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  ASSERT_GT(View->Bets()->Count(), 0);
  EXPECT_EQ(Grid()->RowCount(), View->Bets()->Count() + 1);
  for (int i = 0; i < View->Bets()->Count(); ++i) {
    EXPECT_EQ(View->Bets()->GetItem(i)->ClientSystemId(), 1);
    EXPECT_EQ(Grid()->Cells(TViewBets::ColTitle, i + 1), View->Bets()->GetItem(i)->Title());
  }
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelPages"))->text(), QStringLiteral("1 / 1"));
  EXPECT_TRUE(View->findChild<TTemplateButton*>(QStringLiteral("RectangleAdd"))->isVisibleTo(View.get()));
  EXPECT_EQ(View->GetBookmarkTitle(), QStringLiteral("СТАВКИ")) << "the tab shows the screen, not a column";
}

TEST_F(ViewBetsService, HeaderClicksSortTitleDescendingThenCityAscendingAndHideTheTitleMark)
{
  Open();
  auto* titleMark = View->findChild<TGridHeaderMark*>(QStringLiteral("ImageSortTitle"));
  auto* cityMark = View->findChild<TGridHeaderMark*>(QStringLiteral("ImageSortCity"));
  ASSERT_TRUE(titleMark && cityMark);
  EXPECT_TRUE(titleMark->isVisibleTo(View.get()));
  struct TStep
  {
    int Column;
    const char* OrderBy;
    const char* Direction;
  };
  const TStep steps[] = {{TViewBets::ColTitle, "name", "DESC"}, {TViewBets::ColCity, "town", "ASC"}, {TViewBets::ColCity, "town", "DESC"}};
  for (const TStep& step : steps) {
    const qsizetype before = RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size();
    View->GridColumnClick(step.Column);
    // Nothing before the header's flash is over.
    TClock::Advance(TViewBets::HeaderFlashMs - 10);
    Tick();
    EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size(), before);
    TClock::Advance(20);
    Tick();
    ASSERT_TRUE(WaitIdle());
    const QUrlQuery query = LastQuery(QStringLiteral("/bets"), QStringLiteral("GET"));
    EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size(), before + 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QLatin1String(step.OrderBy));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QLatin1String(step.Direction));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  }
  EXPECT_FALSE(titleMark->isVisibleTo(View.get()));
  EXPECT_TRUE(cityMark->isVisibleTo(View.get()));
}

TEST_F(ViewBetsService, FilterRetrievesPageOneOnlyAfterASecondWithoutTypingAndTrimmed)
{
  Open();
  auto* edit = View->findChild<QLineEdit*>(QStringLiteral("EditFilterTitle"));
  ASSERT_NE(edit, nullptr);
  const qsizetype before = RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size();
  QTest::keyClicks(edit, QStringLiteral(" Pro"));
  TClock::Advance(600);
  Tick();
  QTest::keyClicks(edit, QStringLiteral("g "));
  TClock::Advance(TViewBets::FilterPauseMs - 100);
  Tick();
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size(), before);
  TClock::Advance(200);
  Tick();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size(), before + 1);
  EXPECT_EQ(LastQuery(QStringLiteral("/bets"), QStringLiteral("GET")).queryItemValue(QStringLiteral("filter_name"), QUrl::FullyDecoded),
            QStringLiteral("Prog"));
}

TEST_F(ViewBetsService, EveryKeystrokeSendsTheRateAndAnUnreadableNumberKeepsTheStoredValue)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 0);
  const TBet* bet = View->Bets()->GetItem(0);
  const qint64 id = bet->Id();
  const double stored = bet->ExternalValue();
  const QString path = QStringLiteral("/bets/") + QString::number(id);
  // Refilling the cells sent nothing.
  EXPECT_TRUE(RequestsTo(path, QStringLiteral("PUT")).isEmpty());

  QLineEdit* editor = OpenEditor(TViewBets::ColExternal, 1);
  ASSERT_NE(editor, nullptr);
  editor->clear();  // a set, not typing: nothing goes out
  EXPECT_EQ(View->PendingSaves(), 0);
  QTest::keyClicks(editor, QStringLiteral("12,5"));
  EXPECT_EQ(View->PendingSaves(), 4);
  ASSERT_TRUE(WaitSaves());
  const QJsonArray puts = RequestsTo(path, QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 4);
  // "1" and "12" read; "12," does not, so the rate goes out as it was.
  const QString last = QUrlQuery(puts.last().toObject().value(QStringLiteral("query")).toString()).queryItemValue(QStringLiteral("bet[external_bid]"), QUrl::FullyDecoded);
  EXPECT_EQ(last, QStringLiteral("12"));
  EXPECT_DOUBLE_EQ(View->Bets()->GetItem(0)->ExternalValue(), 12.0);

  editor->clear();
  QTest::keyClicks(editor, QStringLiteral("15."));
  ASSERT_TRUE(WaitSaves());
  EXPECT_DOUBLE_EQ(View->Bets()->GetItem(0)->ExternalValue(), 15.0);
  // Leaving shows what is stored and sends nothing more.
  const qsizetype sent = RequestsTo(path, QStringLiteral("PUT")).size();
  Grid()->CloseCellEditor();
  EXPECT_EQ(Grid()->Cells(TViewBets::ColExternal, 1), QStringLiteral("15"));
  EXPECT_EQ(View->PendingSaves(), 0);
  EXPECT_EQ(RequestsTo(path, QStringLiteral("PUT")).size(), sent);
  (void)stored;
}

TEST_F(ViewBetsService, ARefusedSaveShowsTheUpdateErrorAndANoAnswerTheConnectionText)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 0);
  const QString path = QStringLiteral("/bets/") + QString::number(View->Bets()->GetItem(0)->Id());
  struct TCase
  {
    QJsonObject Fault;
    const char* Text;
  };
  const TCase cases[] = {
      {QJsonObject{{"path", path}, {"method", "PUT"}, {"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       "Не удается обновить ставку"},
      {QJsonObject{{"path", path}, {"method", "PUT"}, {"kind", "drop"}}, "Отсутствует соединение с Интернет."},
  };
  for (const TCase& c : cases) {
    Standin.ClearFaults();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    QLineEdit* editor = OpenEditor(TViewBets::ColTitle, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("x"));
    ASSERT_TRUE(WaitSaves());
    EXPECT_EQ(View->ErrorText(), QString::fromUtf8(c.Text));
    Grid()->CloseCellEditor();
  }
  // A save that goes through after a failure does not hide it; the next edit clears the message.
  Standin.ClearFaults();
  QLineEdit* editor = OpenEditor(TViewBets::ColTitle, 1);
  EXPECT_EQ(View->ErrorText(), QString());
  QTest::keyClicks(editor, QStringLiteral("y"));
  ASSERT_TRUE(WaitSaves());
  EXPECT_EQ(View->ErrorText(), QString());
}

TEST_F(ViewBetsService, DeleteAsksFirstAndRemovesTheRowWithoutAReload)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 1);
  const int count = View->Bets()->Count();
  const qint64 id = View->Bets()->GetItem(1)->Id();
  QString asked;
  bool answer = false;
  const TSeamGuard<TViewBets::TAskDelete> seam(TViewBets::AskDelete, [&](TViewBets*, const QString& AText) {
    asked = AText;
    return answer;
  });
  const qsizetype gets = RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size();

  View->ButtonDeleteClick(id);
  PressDue();
  EXPECT_EQ(asked, QStringLiteral("Вы действительно желаете удалить строку?"));
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(RequestsTo(QStringLiteral("/bets/entity_link_check")).isEmpty());
  EXPECT_EQ(View->Bets()->Count(), count);

  answer = true;
  View->ButtonDeleteClick(id);
  PressDue();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets/entity_link_check")).size(), 1);
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets/") + QString::number(id), QStringLiteral("DELETE")).size(), 1);
  EXPECT_EQ(View->Bets()->Count(), count - 1);
  EXPECT_LT(View->Bets()->IndexOfById(id), 0);
  EXPECT_EQ(Grid()->RowCount(), count);
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size(), gets);
}

TEST_F(ViewBetsService, ARefusedDeleteKeepsTheRowAndSaysSo)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 0);
  const qint64 id = View->Bets()->GetItem(0)->Id();
  const TSeamGuard<TViewBets::TAskDelete> seam(TViewBets::AskDelete, [](TViewBets*, const QString&) { return true; });
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", QStringLiteral("/bets/") + QString::number(id)}, {"method", "DELETE"}, {"kind", "answer"},
                                           {"status", 422}, {"body", QJsonObject{{"success", false}}}}));
  View->ButtonDeleteClick(id);
  PressDue();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(View->ErrorText(), QStringLiteral("Не удается удалить ставку"));
  EXPECT_GE(View->Bets()->IndexOfById(id), 0);
}

TEST_F(ViewBetsService, ARateStillInUseIsNotDeletedAndSaysSo)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 0);
  const qint64 id = View->Bets()->GetItem(0)->Id();
  const TSeamGuard<TViewBets::TAskDelete> seam(TViewBets::AskDelete, [](TViewBets*, const QString&) { return true; });
  // The service's "false" with a 2xx status: something still refers to the rate.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/bets/entity_link_check"}, {"method", "GET"}, {"kind", "answer"}, {"status", 200},
                                           {"body", QJsonObject{{"success", false}}}}));
  View->ButtonDeleteClick(id);
  PressDue();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets/entity_link_check")).size(), 1);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/bets/") + QString::number(id), QStringLiteral("DELETE")).isEmpty());
  EXPECT_EQ(View->ErrorText(), QStringLiteral("Ставка используется, удаление невозможно"));
  EXPECT_GE(View->Bets()->IndexOfById(id), 0);
}

// A dialog that asks the broker for bets (into the broker's list) while the screen reads a page:
// each keeps its own answer.
TEST_F(ViewBetsService, ABrokerListReadMeanwhileNeitherTakesNorMixesWithTheScreensPage)
{
  Open();
  const int count = View->Bets()->Count();
  ASSERT_GT(count, 0);
  TBets* shared = BrokerBets(Broker);
  shared->Clear();
  View->ApplyItemsPerPage(25);
  StartBetsRetrieve(Broker, 1, 1, 50, QStringLiteral("no such rate"), QString(), true, false, true, false, true);
  int taken = -1;
  ASSERT_TRUE(WaitUntil([&] {
    Tick();
    if (shared->State() == TDataState::Success || shared->State() == TDataState::Failed) {
      TDataLock lock(shared);
      taken = shared->State() == TDataState::Success ? shared->Count() : -2;
      shared->SetState(TDataState::Idle);
    }
    return taken != -1 && View->GetWaitState() == 0 && !View->IsBusy() && !View->IsWaitShown();
  }, 10000));
  EXPECT_EQ(taken, 0) << "the dialog gets its own empty answer";
  const int shown = std::min(count, 25);
  EXPECT_EQ(View->Bets()->Count(), shown);
  EXPECT_EQ(Grid()->RowCount(), shown + 1);
  for (int i = 0; i < shown; ++i) EXPECT_EQ(View->Bets()->GetItem(i)->ClientSystemId(), 1);
}

TEST_F(ViewBetsService, TheCompanySelectorIsOnlyForAServiceAdministrator)
{
  for (const bool isAdmin : {true, false}) {
    SCOPED_TRACE(isAdmin ? "service administrator" : "tenant administrator only");
    {
      TAuth* auth = Broker->Auth();
      TDataLock lock(auth);
      auth->User()->SetIsAdmin(isAdmin);
    }
    Open();
    EXPECT_EQ(View->IsClientSystemSelectorShown(), isAdmin);
    EXPECT_EQ(View->findChild<QWidget*>(QStringLiteral("LayoutClientSystem"))->isHidden(), !isAdmin);
    // Either way the list is the own company's.
    EXPECT_EQ(LastQuery(QStringLiteral("/bets"), QStringLiteral("GET")).queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
    View.reset();
  }
}

TEST_F(ViewBetsService, ComingBackFromHelpKeepsTheListItsFilterAndScroll)
{
  Open();
  View->resize(1100, 300);
  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditFilterTitle"));
  // Typed as the keyboard does (Qt Test spells only Latin letters).
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("р"));
  QApplication::sendEvent(filter, &press);
  TClock::Advance(1100);
  ASSERT_TRUE(WaitIdle());
  QApplication::processEvents();
  const QStringList titles = [&] {
    QStringList found;
    for (int row = 1; row < Grid()->RowCount(); ++row) found << Grid()->Cells(TViewBets::ColTitle, row);
    return found;
  }();
  ASSERT_GT(titles.size(), 5);
  QScrollBar* scroll = Grid()->verticalScrollBar();
  ASSERT_GT(scroll->maximum(), 0);
  scroll->setValue(scroll->maximum());
  const int scrolled = scroll->value();
  const int gets = int(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size());

  View->SetPrevView(ViewClass<TViewHelp>());
  View->BeforeSwitchToView();
  View->AfterSwitchToView();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(filter->text(), QStringLiteral("р"));
  EXPECT_EQ(Grid()->RowCount(), titles.size() + 1);
  EXPECT_EQ(Grid()->Cells(TViewBets::ColTitle, 1), titles.first());
  EXPECT_EQ(scroll->value(), scrolled);
  EXPECT_EQ(int(RequestsTo(QStringLiteral("/bets"), QStringLiteral("GET")).size()), gets) << "nothing asked again";
}

TEST_F(ViewBetsService, AFailedRoleShowsTheOwnCompanyWithoutAddOrRowActions)
{
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/roles/*"}, {"kind", "html"}, {"status", 500}}));
  Open();
  EXPECT_EQ(LastQuery(QStringLiteral("/bets"), QStringLiteral("GET")).queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
  EXPECT_FALSE(View->IsEditable());
  EXPECT_FALSE(View->IsClientSystemSelectorShown());
  EXPECT_FALSE(View->findChild<TTemplateButton*>(QStringLiteral("RectangleAdd"))->isVisibleTo(View.get()));
  ASSERT_GT(View->Bets()->Count(), 0);
  TTMSFMXGrid* grid = Grid();
  EXPECT_FALSE(grid->Cell(TViewBets::ColDelete, 1)->IsVisible);
  EXPECT_FALSE(grid->Cell(TViewBets::ColCityButton, 1)->IsVisible);
  EXPECT_FALSE(grid->CellControlEnabled(TViewBets::ColVisible, 1));
  EXPECT_EQ(OpenEditor(TViewBets::ColTitle, 1), nullptr);
  // The state the user cannot change is not sent either.
  View->GridCheckBoxChange(View->Bets()->GetItem(0)->Id(), true);
  EXPECT_EQ(View->PendingSaves(), 0);
}

TEST_F(ViewBetsService, AddAppendsTheNewRateLastWithItsTitleEditorOpen)
{
  Open();
  const int count = View->Bets()->Count();
  auto* add = View->findChild<TTemplateButton*>(QStringLiteral("RectangleAdd"));
  ASSERT_NE(add, nullptr);
  emit add->clicked();
  PressDue();
  ASSERT_TRUE(WaitUntil([&] {
    Tick();
    return View->GetWaitState() == 0;
  }, 10000));
  ASSERT_EQ(View->Bets()->Count(), count + 1);
  const TBet* added = View->Bets()->GetItem(count);
  EXPECT_GE(added->Id(), 0);
  EXPECT_EQ(added->ClientSystemId(), 1);
  EXPECT_EQ(Grid()->RowCount(), count + 2);
  EXPECT_EQ(RequestsTo(QStringLiteral("/bets"), QStringLiteral("POST")).size(), 1);
  const auto editors = Grid()->viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(editors.isEmpty());
  QTest::keyClicks(editors.last(), QStringLiteral(" New one "));
  ASSERT_TRUE(WaitSaves());
  EXPECT_EQ(View->Bets()->GetItem(count)->Title(), QStringLiteral(" New one "));
}

// The city "..." of a row opens the real city dialog (driven here as the user would): its title,
// the country of the sign-in, and the chosen city sent with the rate and shown in its row.
TEST_F(ViewBetsService, TheCityButtonOpensTheCityDialogAndSavesTheChosenCity)
{
  Open();
  ASSERT_GT(View->Bets()->Count(), 0);
  const qint64 betId = View->Bets()->GetItem(0)->Id();
  const qint64 oldCityId = View->Bets()->GetItem(0)->CityId();
  const qint64 country = Broker->Auth() && Broker->Auth()->Country() ? Broker->Auth()->Country()->Id() : -1;
  QString caption;
  qint64 chosenId = -1;
  QString chosenTitle;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormCitiesFind*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr) << "no city dialog is open";
    auto* view = form->EntityView();
    ASSERT_TRUE(WaitUntil([&] {
      form->TimerTasksTimer();
      return view->StatusListRetrieve()->State() == TDataState::Idle && view->RetrieveItemsCount() > 0;
    }, 10000));
    caption = form->windowTitle();
    // A city other than the one the rate has.
    int row = -1;
    for (int i = 0; i < view->RetrieveItemsCount() && row < 0; ++i)
      if (view->RetrieveItemId(i) != oldCityId) row = i;
    ASSERT_GE(row, 0);
    chosenId = view->RetrieveItemId(row);
    view->GridItemsCellClick(1, row);
    // The chosen city's card names the city alone.
    chosenTitle = view->RetrieveSelectedItemTitle(0);
    view->ButtonOkClick();
    form->TimerTasksTimer();
  });
  QTimer::singleShot(8000, [] {
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  Grid()->OnCellButtonClick(TViewBets::ColCityButton, 1);
  PressDue();
  EXPECT_EQ(caption, QStringLiteral("Выберите город:"));
  ASSERT_GE(chosenId, 0);
  const QUrlQuery search = LastQuery(QStringLiteral("/cities"), QStringLiteral("GET"));
  if (country >= 0) {
    EXPECT_EQ(search.queryItemValue(QStringLiteral("filter_country_id")), QString::number(country));
  }
  ASSERT_TRUE(WaitSaves());
  const QUrlQuery put = LastQuery(QStringLiteral("/bets/") + QString::number(betId), QStringLiteral("PUT"));
  EXPECT_EQ(put.queryItemValue(QStringLiteral("bet[town_id]")), QString::number(chosenId));
  EXPECT_EQ(View->Bets()->GetItem(0)->CityId(), chosenId);
  EXPECT_FALSE(chosenTitle.isEmpty());
  EXPECT_EQ(View->Bets()->GetItem(0)->City(), chosenTitle);
  EXPECT_EQ(Grid()->Cells(TViewBets::ColCity, 1), chosenTitle);
  EXPECT_TRUE(View->ErrorText().isEmpty()) << View->ErrorText().toStdString();
}

// The company "..." of a service administrator opens the real client system dialog with the
// current company chosen; another company chosen there lists its rates.
TEST_F(ViewBetsService, TheCompanyButtonOpensTheClientSystemDialogAndListsTheChosenCompany)
{
  Open();
  ASSERT_TRUE(View->IsClientSystemSelectorShown());
  const qint64 first = View->ClientSystemId();
  QString caption;
  qint64 offered = -2;
  qint64 chosenId = -1;
  QString chosenTitle;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormClientSystemsFind*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr) << "no client system dialog is open";
    TViewClientSystemsFind* view = form->ClientSystemsView();
    ASSERT_TRUE(WaitUntil([&] {
      form->TimerTasksTimer();
      return view->Status()->State() == TDataState::Idle && !view->GridRows().isEmpty();
    }, 10000));
    caption = view->Title();
    offered = view->SelectedItemId();
    int row = -1;
    for (int i = 0; i < view->GridRows().size() && row < 0; ++i)
      if (view->RetrieveItemId(i) >= 0 && view->RetrieveItemId(i) != first) row = i;
    ASSERT_GE(row, 0);
    chosenId = view->RetrieveItemId(row);
    view->ItemClick(view->GridRows().at(row).RectangleTitle);
    ASSERT_NE(view->SelectedClientSystem(), nullptr);
    chosenTitle = view->SelectedClientSystem()->Title();
    view->ButtonOkClick();
    form->TimerTasksTimer();
  });
  QTimer::singleShot(8000, [] {
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  Standin.ClearRequestLog();
  View->findChild<TTemplateButton*>(QStringLiteral("RectangleClientSystemButton"))->clicked();
  PressDue();
  EXPECT_EQ(caption, QStringLiteral("Выберите компанию"));
  EXPECT_EQ(offered, first);
  ASSERT_GE(chosenId, 0);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(View->ClientSystemId(), chosenId);
  EXPECT_EQ(View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"))->text(), chosenTitle);
  EXPECT_EQ(LastQuery(QStringLiteral("/bets"), QStringLiteral("GET")).queryItemValue(QStringLiteral("filter_client_system")),
            QString::number(chosenId));
}

// Pictures of the screen for a look by eye, in both themes; taken only when ERP_BETS_SHOTS names
// a folder.
TEST_F(ViewBetsService, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_BETS_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_BETS_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    View.reset();
    View = std::make_unique<TViewBets>(nullptr, Broker);
    View->SetTheme(theme);
    View->resize(1100, 600);
    View->InitializeView();
    View->SetIsInitialized(true);
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    View->show();
    ASSERT_TRUE(WaitIdle());
    View->MakeError(TViewBets::ErrorUpdate);
    QCoreApplication::processEvents();
    View->grab().save(folder + QStringLiteral("/TViewBets_") + theme + QStringLiteral(".png"));
  }
}

}  // namespace ViewBetsTest
