// The freelancer types list (the own-grid list base told once) against the stand-in: the first
// page's query, the typing pause, the sort, paging, rights, the tenant choice, the in-place edits,
// delete, failures shown as toasts, and the saved layout. A look in both themes when
// ERP_LIST_SHOTS names a folder.
#include "views/View.TypeFreelancerTemplates.h"
#include "views/View.TypeFreelancers.h"

#include "views/View.OwnGrid.TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <type_traits>

namespace ViewTypeFreelancersTest {

using OwnGridTest::TPickerGuard;
using OwnGridTest::TQuestionGuard;
using OwnGridTest::TRights;
using OwnGridTest::Type;

class ViewTypeFreelancers : public OwnGridTest::TOwnGridTest<>
{
 protected:
  TViewTypeFreelancers* Types() const { return static_cast<TViewTypeFreelancers*>(View.get()); }

  // The screen entered as the main window would, its role given by the test.
  template <class TScreen = TViewTypeFreelancers>
  void Enter(const TRights& ARights = TRights(), const QString& ATheme = QStringLiteral("light"))
  {
    TOwnGridTest::Enter<TScreen>(std::is_same_v<TScreen, TViewTypeFreelancers> ? QStringLiteral("type_freelancers")
                                                                              : QStringLiteral("type_freelancer_templates"),
                                 ARights, ATheme);
  }
  QJsonArray Requests(const QString& AMethod) const { return TOwnGridTest::Requests(Path, AMethod); }
  QString LastListLine() const
  {
    const QJsonArray gets = Requests(QStringLiteral("GET"));
    return gets.isEmpty() ? QString() : OwnGridTest::LineOf(gets.last());
  }
  QUrlQuery LastListQuery() const { return QUrlQuery(LastListLine().section(QLatin1Char('?'), 1)); }
  static QJsonObject BodyOf(const QJsonValue& AEntry) { return OwnGridTest::BodyOf(AEntry); }

  QString Path = QStringLiteral("/type_freelancers");
};


TEST_F(ViewTypeFreelancers, TheFirstPageAsksForFiftyWholeTypesOfTheTenantByNameAscending)
{
  Enter();
  ASSERT_EQ(Requests(QStringLiteral("GET")).size(), 1);
  EXPECT_EQ(LastListLine(), QStringLiteral("/type_freelancers?locale=") + Broker->Locale() +
                                QStringLiteral("&filter_client_system=1&page=1&count=50&order_by=name&sort_direction=ASC"));
  EXPECT_EQ(Titles(), (QStringList{"Дизайнер", "Программист", "Переводчик", "Консультант"})) << "in the service's order";
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text(), QStringLiteral("1 / 1"));
  EXPECT_EQ(View->findChild<QPushButton*>(QStringLiteral("ButtonItemsPerPage"))->text(), QStringLiteral("На стр. 50"));
  EXPECT_TRUE(Requests(QStringLiteral("PUT")).isEmpty()) << "filling the rows sends nothing";
}

TEST_F(ViewTypeFreelancers, ThreeQuickKeysSendOneRetrieveASecondAfterTheLast)
{
  Enter();
  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  for (const QString& key : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
    Type(filter, key);
    TClock::Advance(300);
    ASSERT_TRUE(Settle());
  }
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), 1);
  TClock::Advance(800);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(QStringLiteral("GET")).size(), 2);
  EXPECT_TRUE(LastListLine().endsWith(QStringLiteral("&page=1&count=50&filter_name=abc&order_by=name&sort_direction=ASC")))
      << LastListLine().toStdString();

  // "ОЧИСТИТЬ ФИЛЬТРЫ" empties the filter and reloads page 1 one second later.
  QTest::mouseClick(View->findChild<QPushButton*>(QStringLiteral("ButtonClearFilters")), Qt::LeftButton);
  EXPECT_TRUE(filter->text().isEmpty());
  TClock::Advance(900);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), 2);
  TClock::Advance(200);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(QStringLiteral("GET")).size(), 3);
  EXPECT_FALSE(LastListQuery().hasQueryItem(QStringLiteral("filter_name")));
  EXPECT_EQ(Titles().size(), 4);
}

TEST_F(ViewTypeFreelancers, EachHeaderClickFlipsTheSortAfterTheFlashAndReloadsPageOne)
{
  Enter();
  View->ApplyItemsPerPage(3);
  ASSERT_TRUE(Settle());
  View->ButtonNextPageClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
  auto* header = View->findChild<QWidget*>(QStringLiteral("RectangleGridHeaderTitle"));
  QStringList directions;
  for (int click = 0; click < 2; ++click) {
    const qsizetype before = Requests(QStringLiteral("GET")).size();
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("GET")).size(), before) << "the flash runs first";
    TClock::Advance(60);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Requests(QStringLiteral("GET")).size(), before + 1);
    EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    directions << LastListQuery().queryItemValue(QStringLiteral("sort_direction"));
  }
  EXPECT_EQ(directions, (QStringList{"DESC", "ASC"}));
}

TEST_F(ViewTypeFreelancers, PagingButtonsMoveOnlyWhereAPageExists)
{
  Enter();
  View->ApplyItemsPerPage(100);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(View->findChild<QPushButton*>(QStringLiteral("ButtonItemsPerPage"))->text(), QStringLiteral("На стр. 100"));
  View->ApplyItemsPerPage(2);
  ASSERT_TRUE(Settle());
  const struct
  {
    void (TViewBaseOwnGrid::*Click)();
    const char* Page;  // the page asked for; nullptr: nothing sent
  } steps[] = {
      {&TViewBaseOwnGrid::ButtonFirstPageClick, nullptr}, {&TViewBaseOwnGrid::ButtonPrevPageClick, nullptr},
      {&TViewBaseOwnGrid::ButtonNextPageClick, "2"},      {&TViewBaseOwnGrid::ButtonNextPageClick, nullptr},
      {&TViewBaseOwnGrid::ButtonLastPageClick, nullptr},  {&TViewBaseOwnGrid::ButtonPrevPageClick, "1"},
      {&TViewBaseOwnGrid::ButtonLastPageClick, "2"},      {&TViewBaseOwnGrid::ButtonFirstPageClick, "1"},
  };
  for (const auto& step : steps) {
    const qsizetype before = Requests(QStringLiteral("GET")).size();
    (View.get()->*step.Click)();
    ASSERT_TRUE(Settle());
    if (!step.Page) {
      EXPECT_EQ(Requests(QStringLiteral("GET")).size(), before);
      continue;
    }
    ASSERT_EQ(Requests(QStringLiteral("GET")).size(), before + 1);
    EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QString::fromLatin1(step.Page));
    EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text(), QString::fromLatin1(step.Page) + QStringLiteral(" / 2"));
  }
}

TEST_F(ViewTypeFreelancers, TheRightDecidesColumnsAddEditingAndBoxesButNeverTheCard)
{
  const struct
  {
    const char* Name;
    TRights Rights;
    bool IsEditable;
  } cases[] = {
      {"no right", {false, false, false}, false},
      {"view only", {true, false, true}, false},
      {"data access only", {true, true, false}, false},
      {"data access and view", {true, true, true}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Enter(c.Rights);
    Standin.ClearRequestLog();
    EXPECT_EQ(!View->findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isHidden(), c.IsEditable);
    EXPECT_EQ(Grid()->ColumnCount(), c.IsEditable ? 4 : 3);
    const int row = RowOf(QStringLiteral("Дизайнер"));
    ASSERT_GT(row, 0);
    const int visibleCol = View->ColumnOfTag(TViewTypeFreelancers::TagVisible);
    EXPECT_EQ(Grid()->CellControlEnabled(visibleCol, row), c.IsEditable);
    Click(TOwnGridColumnKind::CheckBox, row);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), c.IsEditable ? 1 : 0);
    Click(TOwnGridColumnKind::Title, row);
    EXPECT_EQ(Grid()->viewport()->findChild<QLineEdit*>(QStringLiteral("EditTitle")) != nullptr, c.IsEditable);
    View->ResetEditFocuses();
    ASSERT_TRUE(Settle());

    // The card opens for everyone, after a fresh retrieve of the type.
    Click(TOwnGridColumnKind::CardButton, row);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Requests(QStringLiteral("GET")).size(), 1);
    EXPECT_EQ(Requests(QStringLiteral("GET")).first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_freelancers/2"));
    ASSERT_NE(Types()->SelectedTypeFreelancer(), nullptr);
    EXPECT_EQ(Types()->SelectedTypeFreelancer()->Id(), 2);
    EXPECT_EQ(Next, TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancer")));
  }
}

TEST_F(ViewTypeFreelancers, AnAdministratorPicksTheTenantWhichBecomesTheSessionsTenant)
{
  SetUserAdmin(true);
  qint64 offered = -2;
  TPickerGuard picker([] { return TViewBaseOwnGrid::TenantPicker(); },
                      [](const TViewBaseOwnGrid::TTenantPicker& A) { TViewBaseOwnGrid::TenantPicker() = A; },
                      [&](TViewBaseOwnGrid*, qint64 ACurrent, const QString&, qint64& AId, QString& ATitle) {
                        offered = ACurrent;
                        AId = 2;
                        ATitle = QStringLiteral("Север");
                        return true;
                      });
  Enter();
  auto* edit = View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"));
  ASSERT_FALSE(View->findChild<QWidget*>(QStringLiteral("LayoutClientSystem"))->isHidden());
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelClientSystemTitle"))->text(), QStringLiteral("Клиент ERP"));
  EXPECT_EQ(edit->text(), QStringLiteral("Демо")) << "preset to the user's own tenant";
  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  filter->setText(QStringLiteral("x"));

  Standin.ClearRequestLog();
  View->ButtonClientSystemClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(edit->text(), QStringLiteral("Север"));
  EXPECT_EQ(User()->ClientSystemId(), 2);
  EXPECT_TRUE(filter->text().isEmpty());
  ASSERT_EQ(Requests(QStringLiteral("GET")).size(), 1);
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("2"));
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_FALSE(Titles().contains(QStringLiteral("Дизайнер")));
}

TEST_F(ViewTypeFreelancers, AddedTypeIsHiddenUntitledAndItsNameIsTypedStraightAway)
{
  Enter();
  const QString label = View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text();
  QTest::mouseClick(View->findChild<QPushButton*>(QStringLiteral("ButtonAdd")), Qt::LeftButton);
  ASSERT_TRUE(Settle());
  const QJsonArray posts = Requests(QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(BodyOf(posts.first()),
            QJsonDocument::fromJson(R"({"type_freelancer":{"client_system_id":1,"is_template":false,"visible":false}})").object());
  ASSERT_EQ(Titles().size(), 5);
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text(), label);

  auto* editor = Grid()->viewport()->findChild<QLineEdit*>(QStringLiteral("EditTitle"));
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral(" Курьер "));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Requests(QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  const QJsonObject sent = BodyOf(puts.first()).value(QStringLiteral("type_freelancer")).toObject();
  EXPECT_EQ(sent.value(QStringLiteral("name_ru")).toString(), QStringLiteral("Курьер"));
  EXPECT_EQ(Titles().last(), QStringLiteral("Курьер"));
  EXPECT_TRUE(puts.first().toObject().value(QStringLiteral("query")).toString().contains(QStringLiteral("filter_client_system=1")));
}

TEST_F(ViewTypeFreelancers, DeletingAsksFirstAndDropsOnlyThatRowWithoutReloading)
{
  Enter();
  QStringList asked;
  bool answer = false;
  TQuestionGuard question([] { return TViewBaseOwnGrid::DeleteQuestion(); },
                          [](const TViewBaseOwnGrid::TQuestion& A) { TViewBaseOwnGrid::DeleteQuestion() = A; },
                          [&](TViewBaseOwnGrid*, const QString& ATitle, const QString& AText) {
                            asked << ATitle << AText;
                            return answer;
                          });
  const int row = RowOf(QStringLiteral("Переводчик"));
  Click(TOwnGridColumnKind::DeleteButton, row);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(asked, (QStringList{"Внимание", "Вы действительно желаете удалить тип фрилансера?"}));
  EXPECT_TRUE(Requests(QStringLiteral("DELETE")).isEmpty());

  answer = true;
  Click(TOwnGridColumnKind::DeleteButton, row);
  ASSERT_TRUE(Settle());
  const QJsonArray deletes = Requests(QStringLiteral("DELETE"));
  ASSERT_EQ(deletes.size(), 1);
  EXPECT_EQ(deletes.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_freelancers/3"));
  EXPECT_EQ(deletes.first().toObject().value(QStringLiteral("query")).toString(), QStringLiteral("client_system_id=1"));
  EXPECT_EQ(Titles(), (QStringList{"Дизайнер", "Программист", "Консультант"}));
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), 1);
}

TEST_F(ViewTypeFreelancers, FailuresShowTheirTextWithTheServiceDetail)
{
  Enter();
  const struct
  {
    const char* Name;
    QJsonObject Fault;
    std::function<void()> Act;
    QString Expected;
  } cases[] = {
      {"add refused", {{"path", "/type_freelancers"}, {"method", "POST"}, {"kind", "answer"}, {"status", 403}, {"body", QJsonObject{{"success", false}}}},
       [&] { View->ButtonAddClick(); }, QStringLiteral("Не удается добавить новый тип фрилансера (нет прав доступа).")},
      {"rename refused", {{"path", "/type_freelancers/1"}, {"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       [&] { View->GridEditChange(1, QStringLiteral("Кодер")); }, QStringLiteral("Не удается обновить тип фрилансера (номер ошибки 422).")},
      {"card without a readable answer", {{"path", "/type_freelancers/1"}, {"kind", "html"}},
       [&] { View->GridButtonTitleClick(1); }, QStringLiteral("Отсутствует соединение с Интернет.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearFaults();
    Main->ErrorPopups.clear();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    c.Act();
    ASSERT_TRUE(WaitUntil([&] {
      Settle();
      return !Main->ErrorPopups.isEmpty();
    }, 10000));
    EXPECT_EQ(Main->ErrorPopups, QStringList{c.Expected});
    EXPECT_EQ(Titles().size(), 4);
  }
  Standin.ClearFaults();
}

TEST_F(ViewTypeFreelancers, ATitleMissingInTheUsersLanguageShowsTheRussianOne)
{
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetLocaleId(QStringLiteral("en"));
  }
  Enter();
  EXPECT_TRUE(Titles().contains(QStringLiteral("Консультант"))) << Titles().join(u',').toStdString();
  EXPECT_TRUE(Titles().contains(QStringLiteral("Designer")));
}

TEST_F(ViewTypeFreelancers, TheLayoutIsSavedAsTextsAndReadBackWithinLimits)
{
  Enter();
  const struct
  {
    const char* Stored;
    int ItemsPerPage;
    int TitleWidth;
  } cases[] = {
      {R"({"Config":{"ItemsPerPage":"0","TitleWidth":"-5"}})", 1, 0},
      {R"({"Config":{"ItemsPerPage":"25","TitleWidth":"400","VisibleWidth":"x"}})", 25, 400},
      {"not json", 25, 400},
      {"[1,2]", 25, 400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    View->SetConfig(QString::fromUtf8(c.Stored));
    EXPECT_EQ(View->ItemsPerPage(), c.ItemsPerPage);
    EXPECT_EQ(int(Grid()->ColumnWidths(TitleCol())), c.TitleWidth);
  }
  const QJsonObject saved = QJsonDocument::fromJson(View->GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
  EXPECT_EQ(saved.value(QStringLiteral("ItemsPerPage")).toString(), QStringLiteral("25"));
  EXPECT_EQ(saved.value(QStringLiteral("TitleWidth")).toString(), QStringLiteral("400"));
  EXPECT_EQ(saved.value(QStringLiteral("VisibleWidth")).toString(), QStringLiteral("80"));
  EXPECT_TRUE(saved.contains(QStringLiteral("DeleteWidth")));
  Enter({true, false, false});
  const QJsonObject narrow = QJsonDocument::fromJson(View->GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
  EXPECT_FALSE(narrow.contains(QStringLiteral("DeleteWidth"))) << "no delete column, no width";
}

TEST_F(ViewTypeFreelancers, TemplatesAskTheTemplateTenantAndAnyChoiceMovesTheSession)
{
  SetUserAdmin(true);
  Path = QStringLiteral("/type_freelancer_templates");
  qint64 offered = -2;
  TPickerGuard picker([] { return TViewBaseOwnGrid::TenantPicker(); },
                      [](const TViewBaseOwnGrid::TTenantPicker& A) { TViewBaseOwnGrid::TenantPicker() = A; },
                      [&](TViewBaseOwnGrid*, qint64 ACurrent, const QString&, qint64& AId, QString& ATitle) {
                        offered = ACurrent;
                        AId = 31;
                        ATitle = QStringLiteral("Шаблон ERP «Услуги»");
                        return true;
                      });
  Enter<TViewTypeFreelancerTemplates>({true, true, true, true});
  ASSERT_FALSE(View->findChild<QWidget*>(QStringLiteral("LayoutClientSystemTemplate"))->isHidden());
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelClientSystemTemplateTitle"))->text(), QStringLiteral("Шаблон ERP"));
  EXPECT_EQ(View->findChild<QLineEdit*>(QStringLiteral("EditClientSystemTemplate"))->text(), QStringLiteral("Шаблон ERP «Производство»"))
      << "the user's tenant is no template: the first template by title is preset";
  EXPECT_EQ(View->findChild<QPushButton*>(QStringLiteral("ButtonClearFilters")), nullptr);
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("32"));
  EXPECT_EQ(Grid()->ColumnCount(), 5);

  // The id beyond 32 bits opens its card and takes its visibility changes.
  const int row = RowOf(QStringLiteral("Грузчик"));
  ASSERT_GT(row, 0);
  Standin.ClearRequestLog();
  Click(TOwnGridColumnKind::CardButton, row);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(View->SelectedId(), 3000000000LL);
  EXPECT_EQ(Next, TViewFactory::GetClass(QStringLiteral("TViewTypeFreelancerTemplate")));
  Grid()->ClickAt(Grid()->CellRect(View->ColumnOfTag(TViewTypeFreelancerTemplates::TagAdminVisible), row).center());
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Requests(QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_EQ(puts.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_freelancer_templates/3000000000"));
  const QJsonObject sent = BodyOf(puts.first()).value(QStringLiteral("type_freelancer_template")).toObject();
  EXPECT_EQ(sent.value(QStringLiteral("global_visible")), QJsonValue(false));
  EXPECT_EQ(sent.value(QStringLiteral("visible")), QJsonValue(true)) << "the other box goes unchanged";

  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  filter->setText(QStringLiteral("Кур"));
  View->ButtonClientSystemClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, 32);
  EXPECT_EQ(User()->ClientSystemId(), 31);
  EXPECT_EQ(filter->text(), QStringLiteral("Кур")) << "the filter keeps its text";
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("31"));
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_name")), QStringLiteral("Кур"));
  EXPECT_EQ(Titles(), QStringList{"Курьер"});
}

TEST_F(ViewTypeFreelancers, TemplatesNeedTheAdminLevelAndAddWithAdministratorVisibility)
{
  Path = QStringLiteral("/type_freelancer_templates");
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetClientSystemId(31);
  }
  Enter<TViewTypeFreelancerTemplates>({true, true, true, false});
  EXPECT_TRUE(View->findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isHidden());
  EXPECT_EQ(Grid()->ColumnCount(), 5) << "the columns stay without the right";
  const int deleteCol = View->ColumnOf(TOwnGridColumnKind::DeleteButton);
  ASSERT_GE(deleteCol, 0);
  EXPECT_FALSE(Grid()->Cell(deleteCol, 1)->IsVisible);
  EXPECT_FALSE(Grid()->CellControlEnabled(View->ColumnOfTag(TViewTypeFreelancerTemplates::TagVisible), 1));

  Enter<TViewTypeFreelancerTemplates>({true, false, false, true});
  ASSERT_FALSE(View->findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isHidden());
  EXPECT_TRUE(Grid()->Cell(deleteCol, 1)->IsVisible);
  View->ButtonAddClick();
  ASSERT_TRUE(Settle());
  const QJsonArray posts = Requests(QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(BodyOf(posts.first()), QJsonDocument::fromJson(R"({"type_freelancer_template":{"client_system_id":31,"is_template":true,
            "global_visible":true,"visible":false}})").object());
  EXPECT_NE(Grid()->viewport()->findChild<QLineEdit*>(QStringLiteral("EditTitle")), nullptr);

  // A refused page names the list.
  Main->ErrorPopups.clear();
  ASSERT_TRUE(Standin.AddFault({{"path", "/type_freelancer_templates"}, {"method", "GET"}, {"kind", "answer"}, {"status", 500},
                                {"body", QJsonObject{{"success", false}}}}));
  View->ApplyItemsPerPage(10);
  ASSERT_TRUE(WaitUntil([&] {
    Settle();
    return !Main->ErrorPopups.isEmpty();
  }, 10000));
  EXPECT_EQ(Main->ErrorPopups, QStringList{"Не удается загрузить список типов фрилансеров (номер ошибки 500)."});
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(View->findChild<QWidget*>(QStringLiteral("LayoutPages"))->isHidden());
  Standin.ClearFaults();
}

TEST_F(ViewTypeFreelancers, PicturesOfBothThemes)
{
  const QString folder = qEnvironmentVariable("ERP_LIST_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "ERP_LIST_SHOTS names no folder";
  QDir().mkpath(folder);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Enter(TRights(), theme);
    View->GridEditChange(2, QStringLiteral("Очень длинное название типа фрилансера, которое не помещается в колонку"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(View->grab().save(folder + QStringLiteral("/type_freelancers_") + theme + QStringLiteral(".png")));
  }
}

TEST_F(ViewTypeFreelancers, AColumnGrowsToHoldItsCaptionInAWiderDesktopFont)
{
  Enter();
  const int visibleCol = View->ColumnOfTag(TViewTypeFreelancers::TagVisible);
  auto* caption = View->findChild<QLabel*>(QStringLiteral("LabelGridHeaderVisible"));
  ASSERT_NE(caption, nullptr);
  QFont wide = caption->font();
  wide.setPointSizeF(wide.pointSizeF() * 1.6);
  caption->setFont(wide);
  View->ResizeView();
  EXPECT_GE(int(Grid()->ColumnWidths(visibleCol)), caption->fontMetrics().horizontalAdvance(caption->text()) + 8)
      << "a one-word caption is never cut";
  EXPECT_EQ(int(Grid()->ColumnWidths(TitleCol())), 320) << "wide columns keep their width";
}

}  // namespace ViewTypeFreelancersTest
