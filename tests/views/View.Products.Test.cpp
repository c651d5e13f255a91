// The products screen against the stand-in: the company field, adding, typing titles, showing or
// hiding, deleting (referenced, free, refused), paging, sorting, the filter pause, failed updates
// and settings. The tick is driven by hand on the test clock; the delete question and the company
// dialog are answered through their seams.
#include "views/View.Products.h"

#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/product/Controller.Product.h"
#include "core/Core.Clock.h"
#include "forms/Form.List.h"
#include "models/Model.Product.h"
#include "support/Test.Guards.h"
#include "views/View.MainWindow.h"
#include "views/help/View.Help.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace ViewProductsTest {

// A main window stand-in that keeps the popup messages.
class TProductsMainFake : public QWidget, public IFormMain
{
 public:
  QStringList Popups;
  QWidget* FormWidget() override { return this; }
  QString StyleBook() const override { return QString(); }
  void ApplyLocale() override {}
  void ApplyRole(const TRole*) override {}
  void ApplyRoleRights() override {}
  void ApplyShowHint() override {}
  void ApplyTheme(const QString&, const QString&, int) override {}
  void UpdateActiveBookmark(TViewBase*) override {}
  void CollapseMenu() override {}
  void ShowShadow() override {}
  void HideShadow(bool) override {}
  void StartPopupMessage(const QString& AText, const QString&, TPopupMessageType) override { Popups << AText; }
};

// A static seam set for the guard's life.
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

// Types AText key by key as the keyboard would (any script).
void Type(QWidget* AWidget, const QString& AText)
{
  for (const QChar c : AText) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(AWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(AWidget, &release);
  }
}

class ProductsScreen : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (HasFatalFailure()) return;
    Main = std::make_unique<TProductsMainFake>();
  }
  void TearDown() override
  {
    View.reset();
    Main.reset();
    AuthTest::StandinBroker::TearDown();
  }

  // Signs in and opens the screen as the main window does, up to the first page.
  void Open(const QString& AEmail = AuthTest::AdminEmail, const QString& APassword = AuthTest::AdminPassword)
  {
    ASSERT_EQ(SignIn(AEmail, APassword), TDataState::Success);
    View.reset(static_cast<TViewProducts*>(CreateView(ViewClass<TViewProducts>(), nullptr, Broker, TViewOptions(), QString())));
    View->resize(900, 600);
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(WaitIdle());
    Standin.ClearRequestLog();
  }
  void Tick()
  {
    RViewBase next = nullptr;
    View->ScreenTasks(next);
  }
  // Ticks until no step is pending and every task of the screen has its outcome taken.
  bool WaitIdle()
  {
    return WaitUntil([&] {
      Tick();
      return View->GetWaitState() == 0 && !View->IsBusy() && View->IsClicksEnabled();
    }, 10000);
  }
  // Lets the template press delay pass and runs its action.
  void RunPress()
  {
    TClock::Advance(200);
    Tick();
  }
  // Stores products of tenant 1 through the service; their ids in order.
  QList<qint64> Store(const QStringList& ATitles, bool AIsVisible = true)
  {
    QByteArray token, client, uid;
    EXPECT_TRUE(Standin.SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword, token, client, uid));
    QList<qint64> ids;
    for (const QString& title : ATitles) {
      const QJsonObject body{{QStringLiteral("product"), QJsonObject{{QStringLiteral("name"), title}, {QStringLiteral("visible"), AIsVisible}}}};
      const TTestHttpAnswer answer = Standin.Request("POST", QStringLiteral("/products"), QJsonDocument(body).toJson(),
                                                     {{"access-token", token}, {"client", client}, {"uid", uid},
                                                      {"content-type", "application/json"}});
      ids << qint64(answer.Json().value(QStringLiteral("data")).toObject().value(QStringLiteral("id")).toInteger(-1));
    }
    Standin.ClearRequestLog();
    return ids;
  }
  TTMSFMXGrid* Grid() const { return View->findChild<TTMSFMXGrid*>(QStringLiteral("RectangleGrid")); }
  TTemplateButton* Button(const char* AName) const { return View->findChild<TTemplateButton*>(QLatin1String(AName)); }
  QStringList Titles() const
  {
    QStringList titles;
    for (int row = Grid()->FixedRows(); row < Grid()->RowCount(); ++row) titles << Grid()->Cells(TViewProducts::ColTitle, row);
    return titles;
  }
  int RowOf(qint64 AId) const
  {
    for (int row = Grid()->FixedRows(); row < Grid()->RowCount(); ++row)
      if (View->RowProductId(row) == AId) return row;
    return -1;
  }
  QList<QUrlQuery> Queries(const QString& APath, const QString& AMethod) const
  {
    QList<QUrlQuery> result;
    for (const QJsonValue& entry : RequestsTo(APath, AMethod))
      result << QUrlQuery(entry.toObject().value(QStringLiteral("query")).toString());
    return result;
  }
  // Opens the title editor of a row as a double click would.
  QLineEdit* EditRow(int ARow)
  {
    const QModelIndex index = Grid()->model()->index(ARow - Grid()->FixedRows(), TViewProducts::ColTitle);
    Grid()->setCurrentIndex(index);
    Grid()->edit(index);
    return Grid()->findChild<QLineEdit*>(QStringLiteral("EditTitle"));
  }
  void ClickDelete(qint64 AId)
  {
    ASSERT_GE(RowOf(AId), 0);
    Grid()->OnCellButtonClick(TViewProducts::ColDelete, RowOf(AId));
    RunPress();
  }

  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  std::unique_ptr<TProductsMainFake> Main;
  std::unique_ptr<TViewProducts> View;
};


TEST(ProductsErrors, TheMaskChoosesTheLastMatchingMessageAndTheConnectionWins)
{
  const struct
  {
    quint64 Mask;
    const char* Text;
  } cases[] = {
      {0, ""},
      {TViewProducts::ErrorAdd, "Не удается добавить новый товар/услугу"},
      {TViewProducts::ErrorInUse, "Товар/услуга используется, удаление невозможно"},
      {TViewProducts::ErrorDelete, "Не удается удалить товар/услугу"},
      {TViewProducts::ErrorUpdate, "Не удается обновить товар/услугу"},
      {TViewProducts::ErrorInUse | TViewProducts::ErrorDelete, "Не удается удалить товар/услугу"},
      {TViewProducts::ErrorUpdate | TViewProducts::ErrorConnection, "Отсутствует соединение с Интернет."},
      {TViewProducts::ErrorAdd | TViewProducts::ErrorAnswer, "Отсутствует соединение с Интернет."},
  };
  for (const auto& c : cases) EXPECT_EQ(TViewProducts::ErrorMessage(c.Mask), QString::fromUtf8(c.Text)) << c.Mask;
}

TEST_F(ProductsScreen, AnAdministratorSeesTheCompanyFieldAndTheFirstCompanysProducts)
{
  // Titles that sort before the demo products, so that both are on the first page.
  const QList<qint64> ids = Store({QStringLiteral("Ананас"), QStringLiteral("Абрикос")});
  ASSERT_NO_FATAL_FAILURE(Open());
  auto* company = View->findChild<QWidget*>(QStringLiteral("LayoutClientSystem"));
  ASSERT_NE(company, nullptr);
  EXPECT_FALSE(company->isHidden());
  EXPECT_FALSE(View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"))->text().isEmpty());
  EXPECT_GE(View->SelectedClientSystemId(), 0);
  EXPECT_TRUE(Titles().contains(QStringLiteral("Ананас")));
  EXPECT_LT(Titles().indexOf(QStringLiteral("Абрикос")), Titles().indexOf(QStringLiteral("Ананас"))) << "ascending by title";
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelHeaderTitle"))->text(), QStringLiteral("РЕЕСТР ТОВАРОВ И УСЛУГ"));
}

TEST_F(ProductsScreen, AUserWhoIsNoServiceAdministratorNeverSeesTheCompanyField)
{
  ASSERT_NO_FATAL_FAILURE(Open(AuthTest::UserEmail, AuthTest::UserPassword));
  EXPECT_TRUE(View->findChild<QWidget*>(QStringLiteral("LayoutClientSystem"))->isHidden());
}

TEST_F(ProductsScreen, ChoosingACompanyRetrievesItsListAndCancellingChangesNothing)
{
  // This login has accounts in both demo tenants.
  ASSERT_NO_FATAL_FAILURE(Open(AuthTest::UserEmail, AuthTest::UserPassword));
  const qint64 first = View->SelectedClientSystemId();
  QStringList shown;
  int shownIndex = -2;
  int answer = -1;
  const TSeamGuard<TViewProducts::TListDialogStart> dialog(
      TViewProducts::ListDialogStart(),
      [&](TViewProducts*, const QString& ATitle, const QStringList& AItems, int AIndex, const std::function<void(int)>& ADone) {
        shown = AItems;
        shownIndex = AIndex;
        EXPECT_EQ(ATitle, QStringLiteral("Выберите компанию"));
        ADone(answer);
      });
  View->findChild<TTemplateButton*>(QStringLiteral("RectangleButtonClientSystem"))->clicked();
  RunPress();
  EXPECT_EQ(shownIndex, 0);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(View->IsClicksEnabled());
  EXPECT_EQ(View->SelectedClientSystemId(), first);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products"), QStringLiteral("GET")).isEmpty());

  answer = 1;
  View->findChild<TTemplateButton*>(QStringLiteral("RectangleButtonClientSystem"))->clicked();
  RunPress();
  ASSERT_TRUE(WaitIdle());
  EXPECT_NE(View->SelectedClientSystemId(), first);
  EXPECT_EQ(View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"))->text(), shown.value(1));
  const QList<QUrlQuery> lists = Queries(QStringLiteral("/products"), QStringLiteral("GET"));
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("filter_client_system")), QString::number(View->SelectedClientSystemId()));
}

// Without a test seam the company button runs the list dialog (answered here in its place), and a
// product added afterwards belongs to the company chosen there.
TEST_F(ProductsScreen, TheCompanyButtonRunsTheListDialogAndNewProductsGoToItsChoice)
{
  ASSERT_NO_FATAL_FAILURE(Open());
  const qint64 first = View->SelectedClientSystemId();
  QString title;
  QStringList items;
  int offered = -2;
  const TestGuards::TScopedValue<TFormList::TAnswerer> answer{
      &TFormList::Answerer, &TFormList::SetAnswerer, [&](const QString& ATitle, const QStringList& AItems, int ASelected) {
        title = ATitle;
        items = AItems;
        offered = ASelected;
        return int(AItems.size()) - 1;
      }};
  Button("RectangleButtonClientSystem")->clicked();
  RunPress();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(title, QStringLiteral("Выберите компанию"));
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(offered, 0) << "the current company is offered";
  EXPECT_NE(View->SelectedClientSystemId(), first);
  EXPECT_EQ(View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"))->text(), items.last());

  Standin.ClearRequestLog();
  Button("RectangleButtonAdd")->clicked();
  RunPress();
  ASSERT_TRUE(WaitIdle());
  const QList<QUrlQuery> adds = Queries(QStringLiteral("/products"), QStringLiteral("POST"));
  ASSERT_EQ(adds.size(), 1);
  EXPECT_EQ(adds[0].queryItemValue(QStringLiteral("product[client_system_id]")), QString::number(View->SelectedClientSystemId()));
  EXPECT_GE(View->RowProductId(Grid()->RowCount() - 1), 0) << "the service stored it";
}

TEST_F(ProductsScreen, AddingPutsAVisibleEmptyProductLastWithTheFocusInItsTitle)
{
  Store({QStringLiteral("Болт")});
  ASSERT_NO_FATAL_FAILURE(Open());
  const int before = Grid()->RowCount();
  TTemplateButton* add = Button("RectangleButtonAdd");
  add->clicked();
  RunPress();
  EXPECT_FALSE(View->IsClicksEnabled()) << "a second click cannot add a second product";
  ASSERT_TRUE(WaitIdle());
  const QList<QUrlQuery> adds = Queries(QStringLiteral("/products"), QStringLiteral("POST"));
  ASSERT_EQ(adds.size(), 1);
  EXPECT_EQ(adds[0].queryItemValue(QStringLiteral("product[name]")), QString());
  EXPECT_EQ(adds[0].queryItemValue(QStringLiteral("product[visible]")), QStringLiteral("true"));
  ASSERT_EQ(Grid()->RowCount(), before + 1);
  const int last = Grid()->RowCount() - 1;
  EXPECT_EQ(Grid()->Cells(TViewProducts::ColTitle, last), QString());
  EXPECT_TRUE(Grid()->Checked(TViewProducts::ColVisible, last));
  EXPECT_GE(View->RowProductId(last), 0);
  auto* editor = Grid()->findChild<QLineEdit*>(QStringLiteral("EditTitle"));
  ASSERT_NE(editor, nullptr) << "the title editor of the new row is open";
  EXPECT_EQ(Grid()->currentIndex().row() + Grid()->FixedRows(), last);
}

TEST_F(ProductsScreen, EachKeystrokeSendsOneUpdateWithTheTitleAsTypedAndSetsSendNothing)
{
  const QList<qint64> ids = Store({QStringLiteral("Гайка")});
  ASSERT_NO_FATAL_FAILURE(Open());
  QLineEdit* editor = EditRow(RowOf(ids[0]));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("Гайка"));
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("PUT")).isEmpty()) << "opening the editor sends nothing";
  editor->selectAll();
  Type(editor, QStringLiteral("М 8"));
  ASSERT_TRUE(WaitUntil([&] { return RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("PUT")).size() >= 3; }, 10000));
  WaitIdle();
  const QList<QUrlQuery> puts = Queries(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 3) << "one update per keystroke";
  EXPECT_EQ(puts[0].queryItemValue(QStringLiteral("product[name]")), QStringLiteral("М"));
  EXPECT_EQ(puts[2].queryItemValue(QStringLiteral("product[name]")), QStringLiteral("М 8"));
  // Leaving the cell and a refill send nothing more.
  Grid()->setCurrentIndex(Grid()->model()->index(0, TViewProducts::ColVisible));
  View->StartProductsRetrieve(1, -1);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("PUT")).size(), 3);
  EXPECT_EQ(Grid()->Cells(TViewProducts::ColTitle, RowOf(ids[0])), QStringLiteral("М 8"));
}

TEST_F(ProductsScreen, TheBoxSendsTheVisibilityOfItsOwnRow)
{
  const QList<qint64> ids = Store({QStringLiteral("Ажур"), QStringLiteral("Азот")});
  ASSERT_NO_FATAL_FAILURE(Open());
  const int row = RowOf(ids[1]);
  Grid()->SetChecked(TViewProducts::ColVisible, row, false);
  Grid()->OnCellCheckBoxClick(TViewProducts::ColVisible, row);
  ASSERT_TRUE(WaitUntil([&] { return !RequestsTo(QStringLiteral("/products/%1").arg(ids[1]), QStringLiteral("PUT")).isEmpty(); }, 10000));
  const QList<QUrlQuery> puts = Queries(QStringLiteral("/products/%1").arg(ids[1]), QStringLiteral("PUT"));
  EXPECT_EQ(puts[0].queryItemValue(QStringLiteral("product[visible]")), QStringLiteral("false"));
  EXPECT_EQ(puts[0].queryItemValue(QStringLiteral("product[name]")), QStringLiteral("Азот"));
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("PUT")).isEmpty());
}

TEST_F(ProductsScreen, AFailedUpdateIsShownAndTheConnectionMessageWins)
{
  const QList<qint64> ids = Store({QStringLiteral("Дюбель")});
  ASSERT_NO_FATAL_FAILURE(Open());
  const struct
  {
    int Status;
    const char* Kind;
    const char* Message;
  } cases[] = {{403, "answer", "Не удается обновить товар/услугу"}, {0, "drop", "Отсутствует соединение с Интернет."}};
  for (const auto& c : cases) {
    Main->Popups.clear();
    QJsonObject fault{{"path", QStringLiteral("/products/%1").arg(ids[0])}, {"kind", QLatin1String(c.Kind)}, {"method", "PUT"}};
    if (c.Status) {
      fault.insert(QStringLiteral("status"), c.Status);
      fault.insert(QStringLiteral("body"), QJsonObject{{"success", false}});
    }
    ASSERT_TRUE(Standin.AddFault(fault));
    QLineEdit* editor = EditRow(RowOf(ids[0]));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_X);
    ASSERT_TRUE(WaitUntil([&] {
      Tick();
      return !Main->Popups.isEmpty();
    }, 10000)) << c.Kind;
    EXPECT_EQ(Main->Popups, QStringList{QString::fromUtf8(c.Message)}) << c.Kind;
    Standin.ClearFaults();
    Grid()->setCurrentIndex(Grid()->model()->index(0, TViewProducts::ColVisible));
    WaitIdle();
  }
}

// The screen's page is its own: another list read through the broker at the same time neither
// takes it nor replaces it.
TEST_F(ProductsScreen, AnotherListOfTheBrokerNeitherTakesNorReplacesThePage)
{
  QStringList titles;
  for (int i = 0; i < 6; ++i) titles << QStringLiteral("Деталь %1").arg(i);
  Store(titles);
  ASSERT_NO_FATAL_FAILURE(Open());
  View->ApplyItemsPerPage(5);
  // Another reader of the broker's own list asks for a page that matches nothing and takes it.
  TProducts* shared = BrokerProducts(Broker);
  ASSERT_NE(shared, nullptr);
  StartProductsRetrieve(Broker, -1, 1, 2, QStringLiteral("ничего такого нет"), false, false, true, true);
  ASSERT_TRUE(WaitUntil([&] { return shared->State() != TDataState::Waiting; }, 10000));
  shared->SetState(TDataState::Idle);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Titles().size(), 5);
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text().section(QStringLiteral(" / "), 0, 0), QStringLiteral("1"));
}

TEST_F(ProductsScreen, DeletingAReferencedProductKeepsItsRowAndAFreeOneGoesWithoutAReload)
{
  const QList<qint64> ids = Store({QStringLiteral("Анкер"), QStringLiteral("Винт")});
  ASSERT_NO_FATAL_FAILURE(Open());
  int asked = 0;
  const TSeamGuard<TViewProducts::TAskDelete> ask(TViewProducts::AskDelete(), [&](TViewProducts*, const QString& AText) {
    ++asked;
    EXPECT_EQ(AText, QStringLiteral("Вы действительно желаете удалить строку?"));
    return int(mrYes);
  });
  // Referenced: the service answers the check with "success" false.
  ASSERT_TRUE(Standin.AddFault({{"path", "/products/entity_link_check"}, {"kind", "answer"}, {"status", 200},
                                {"body", QJsonObject{{"success", false}}}, {"times", 1}}));
  ClickDelete(ids[0]);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Main->Popups, QStringList{QStringLiteral("Товар/услуга используется, удаление невозможно")});
  EXPECT_GE(RowOf(ids[0]), 0);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("DELETE")).isEmpty());
  Standin.ClearFaults();

  Main->Popups.clear();
  const int rows = Grid()->RowCount();
  ClickDelete(ids[1]);
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/products/%1").arg(ids[1]), QStringLiteral("DELETE")).size(), 1);
  EXPECT_EQ(RowOf(ids[1]), -1);
  EXPECT_EQ(Grid()->RowCount(), rows - 1);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products"), QStringLiteral("GET")).isEmpty()) << "no reload";
  EXPECT_TRUE(Main->Popups.isEmpty());
}

TEST_F(ProductsScreen, ARefusedCheckIsAFailedDeleteAndNoSendsNothing)
{
  const QList<qint64> ids = Store({QStringLiteral("Клин")});
  ASSERT_NO_FATAL_FAILURE(Open());
  int answer = mrNo;
  const TSeamGuard<TViewProducts::TAskDelete> ask(TViewProducts::AskDelete(), [&](TViewProducts*, const QString&) { return answer; });
  ClickDelete(ids[0]);
  ASSERT_TRUE(WaitIdle());
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products/entity_link_check")).isEmpty());

  answer = mrYes;
  const struct
  {
    int Status;
    const char* Message;
  } cases[] = {{403, "Не удается удалить товар/услугу"}, {422, "Не удается удалить товар/услугу"}};
  for (const auto& c : cases) {
    Main->Popups.clear();
    ASSERT_TRUE(Standin.AddFault({{"path", "/products/entity_link_check"}, {"kind", "answer"}, {"status", c.Status},
                                  {"body", QJsonObject{{"success", false}}}, {"times", 1}}));
    ClickDelete(ids[0]);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Main->Popups, QStringList{QString::fromUtf8(c.Message)}) << c.Status;
    EXPECT_GE(RowOf(ids[0]), 0);
    Standin.ClearFaults();
  }
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products/%1").arg(ids[0]), QStringLiteral("DELETE")).isEmpty());
}

TEST_F(ProductsScreen, GreyPagingButtonsAreInertAndNavyOnesTurnThePage)
{
  QStringList titles;
  for (int i = 0; i < 12; ++i) titles << QStringLiteral("Товар %1").arg(i, 2, 10, QLatin1Char('0'));
  Store(titles);
  ASSERT_NO_FATAL_FAILURE(Open());
  View->ApplyItemsPerPage(5);
  ASSERT_TRUE(WaitIdle());
  auto* label = View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"));
  const QString total = label->text().section(QStringLiteral(" / "), 1);
  ASSERT_GE(total.toInt(), 3);
  EXPECT_EQ(label->text(), QStringLiteral("1 / ") + total);
  Standin.ClearRequestLog();
  for (const char* grey : {"RectangleButtonFirstPage", "RectangleButtonPrevPage"}) {
    EXPECT_EQ(TStyleBook::Tag(Button(grey)), 0) << grey;
    Button(grey)->clicked();
    RunPress();
    EXPECT_TRUE(View->IsClicksEnabled()) << grey;
  }
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products"), QStringLiteral("GET")).isEmpty());
  Button("RectangleButtonLastPage")->clicked();
  RunPress();
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(label->text(), total + QStringLiteral(" / ") + total);
  EXPECT_EQ(TStyleBook::Tag(Button("RectangleButtonNextPage")), 0);
  EXPECT_EQ(TStyleBook::Tag(Button("RectangleButtonPrevPage")), 6);
  const QList<QUrlQuery> lists = Queries(QStringLiteral("/products"), QStringLiteral("GET"));
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("page")), total);
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("count")), QStringLiteral("5"));
}

TEST_F(ProductsScreen, TheFilterWaitsForAPauseAndTheHeaderFlipsTheOrder)
{
  ASSERT_NO_FATAL_FAILURE(Open());
  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  ASSERT_NE(filter, nullptr);
  Type(filter, QStringLiteral(" бол"));
  TClock::Advance(800);
  Tick();
  Type(filter, QStringLiteral("т "));
  TClock::Advance(800);
  Tick();
  EXPECT_TRUE(RequestsTo(QStringLiteral("/products"), QStringLiteral("GET")).isEmpty()) << "each key restarts the pause";
  TClock::Advance(201);
  Tick();
  ASSERT_TRUE(WaitIdle());
  QList<QUrlQuery> lists = Queries(QStringLiteral("/products"), QStringLiteral("GET"));
  ASSERT_EQ(lists.size(), 1);
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("filter_name")), QStringLiteral("болт"));
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));

  filter->clear();
  Type(filter, QStringLiteral("   "));
  for (const char* direction : {"DESC", "ASC"}) {
    Standin.ClearRequestLog();
    View->GridColumnClick();
    Tick();
    EXPECT_TRUE(RequestsTo(QStringLiteral("/products"), QStringLiteral("GET")).isEmpty()) << "the flash runs first";
    TClock::Advance(TViewProducts::HeaderFlashMs + 1);
    Tick();
    ASSERT_TRUE(WaitIdle());
    lists = Queries(QStringLiteral("/products"), QStringLiteral("GET"));
    ASSERT_EQ(lists.size(), 1) << direction;
    EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("sort_direction")), QLatin1String(direction));
    EXPECT_EQ(lists[0].queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_FALSE(lists[0].hasQueryItem(QStringLiteral("filter_name"))) << "blanks send no name filter";
  }
}

TEST_F(ProductsScreen, SettingsKeepThePageSizeAndWidthsAndAPageSizeBelowOneReadsAsOne)
{
  ASSERT_NO_FATAL_FAILURE(Open());
  View->SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":"0","TitleWidth":"420","VisibleWidth":"150","DeleteWidth":"90"}})"));
  EXPECT_EQ(View->ItemsPerPage(), 1);
  EXPECT_EQ(Button("RectangleButtonItemsPerPage")->Caption(), QStringLiteral("На стр. 1"));
  const QJsonObject config = QJsonDocument::fromJson(View->GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
  EXPECT_EQ(config.value(QStringLiteral("ItemsPerPage")).toString(), QStringLiteral("1"));
  EXPECT_EQ(config.value(QStringLiteral("TitleWidth")).toString(), QStringLiteral("420"));
  EXPECT_EQ(config.value(QStringLiteral("VisibleWidth")).toString(), QStringLiteral("150"));
  EXPECT_EQ(config.value(QStringLiteral("DeleteWidth")).toString(), QStringLiteral("90"));
  View->SetConfig(QStringLiteral("[1]"));
  EXPECT_EQ(View->ItemsPerPage(), 1);
}

TEST_F(ProductsScreen, ComingBackFromHelpKeepsTheRows)
{
  const QList<qint64> ids = Store({QStringLiteral("Скоба")});
  ASSERT_NO_FATAL_FAILURE(Open());
  const QStringList before = Titles();
  ASSERT_TRUE(before.contains(QStringLiteral("Скоба")));
  View->SetPrevView(ViewClass<TViewHelp>());
  View->BeforeSwitchToView();
  View->AfterSwitchToView();
  Tick();
  EXPECT_EQ(Titles(), before);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/client_systems"), QStringLiteral("GET")).isEmpty());
}

// The grid header follows the theme: its fill (also right of the last column) is the theme's
// header colour, never the light one in the dark theme.
TEST_F(ProductsScreen, TheGridHeaderTakesTheThemesFill)
{
  ASSERT_NO_FATAL_FAILURE(Open());
  const struct
  {
    const char* Theme;
    QRgb Fill;
  } cases[] = {{"light", 0xFFEDF6F9}, {"dark", 0xFF383B4A}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Theme);
    View->SetTheme(QLatin1String(c.Theme));
    View->ApplyScreenOptions();
    View->show();
    QCoreApplication::processEvents();
    QWidget* header = Grid()->horizontalHeader()->viewport();
    const QImage picture = header->grab().toImage();
    View->hide();
    EXPECT_EQ(picture.pixelColor(header->width() - 6, header->height() / 2).rgba(), c.Fill);
  }
}

// Pictures for a look by eye in both themes; taken only when ERP_PRODUCTS_SHOTS names a folder.
TEST_F(ProductsScreen, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_PRODUCTS_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_PRODUCTS_SHOTS to a folder to take the pictures";
  Store({QStringLiteral("Болт М8"), QStringLiteral("Гайка М8"), QStringLiteral("Монтаж оборудования")});
  Store({QStringLiteral("Скрытая позиция")}, false);
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    View->SetTheme(theme);
    View->ApplyScreenOptions();
    View->show();
    QCoreApplication::processEvents();
    View->grab().save(folder + QStringLiteral("/TViewProducts_") + theme + QStringLiteral(".png"));
    View->hide();
  }
}

}  // namespace ViewProductsTest
