// The project types screen against the stand-in: what it sends for the filter, the sort, paging,
// adding, renaming, the boxes and deleting, what it shows for each failure, which controls each
// level of the right gives, the linked screens it opens with their context, and its settings.
#include "views/View.TypeProjects.h"
#include "views/View.TypeProject.Bonuses.h"

#include "components/Component.GridHeader.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.Look.h"
#include "forms/main/Form.Main.Switches.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrlQuery>
#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <optional>

// Screens the project types open, under the names the screen asks for, with the properties the
// main window hands them.
class TViewTimePlanTemplates : public TViewBase
{
  Q_OBJECT
  Q_PROPERTY(qint64 ClientSystemId MEMBER ClientSystemId)
  Q_PROPERTY(qint64 TypeProjectId MEMBER TypeProjectId)
  Q_PROPERTY(QString TypeProjectTitle MEMBER TypeProjectTitle)
 public:
  TViewTimePlanTemplates(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  qint64 ClientSystemId = -1;
  qint64 TypeProjectId = -1;
  QString TypeProjectTitle;
};

class TViewInquirerTemplate : public TViewBase
{
  Q_OBJECT
 public:
  TViewInquirerTemplate(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  Q_INVOKABLE void SetTypeProject(const TTypeProject* AValue) { TypeProjectId = AValue ? AValue->Id() : -1; }
  Q_INVOKABLE void SetTemplateId(qint64 AValue) { TemplateId = AValue; }
  qint64 TypeProjectId = -1;
  qint64 TemplateId = -1;
};

class TViewProject : public TViewBase
{
  Q_OBJECT
 public:
  TViewProject(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
};

namespace ViewTypeProjectsTest {

// The levels of "type_projects" a test gives the screen instead of the signed-in user's role.
struct TRights
{
  bool IsGranted = true;  // the role has the right at all
  bool IsEditable = true;
  bool IsAdminLevel = true;
};

// The screen with its role taken from the test (the lists still come from the stand-in).
class TViewTypeProjectsProbe : public TViewTypeProjects
{
 public:
  using TViewTypeProjects::TViewTypeProjects;
  TRights Rights;
  void StartAuthRoleRetrieve(quint16 AWaitState) override { SetWaitState(AWaitState); }
  void WaitAuthRoleRetrieve(const TFinishProc& AFinishProc) override
  {
    SetWaitState(0);
    TRole role;
    TRoleRights rights;
    if (Rights.IsGranted) {
      TRoleRight right;
      right.SetId(QStringLiteral("type_projects"));
      right.SetIsDataAccess(Rights.IsEditable);
      right.SetIsView(true);
      right.SetIsExtended(Rights.IsEditable);
      right.SetIsAdmin(Rights.IsAdminLevel);
      rights.Add(&right);
    }
    role.SetRights(&rights);
    SetAuthRole(&role);
    AFinishProc(this, true);
    ApplyWaitState();
  }
};

// Typing as the keyboard would, letter by letter (Cyrillic too).
void Type(QWidget* AWidget, const QString& AText)
{
  for (const QChar ch : AText) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(AWidget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QCoreApplication::sendEvent(AWidget, &release);
  }
}

QJsonObject BodyOf(const QJsonValue& AEntry)
{
  const QJsonValue body = AEntry.toObject().value(QStringLiteral("body"));
  if (body.isObject()) return body.toObject();
  return QJsonDocument::fromJson(body.toString().toUtf8()).object();
}

class ViewTypeProjects : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    // The common texts ("warning") the main window registers at program start.
    RegisterFormMainTranslates();
    AuthTest::StandinBroker::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(SignIn(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword)),
              TDataState::Success);
    Standin.ClearRequestLog();
    Clock.emplace(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
    Main.reset();
    AuthTest::StandinBroker::TearDown();
  }

  // The screen entered as the main window would, with the rights given, its first page shown.
  void Enter(const TRights& ARights = TRights(), const QString& ATheme = QStringLiteral("light"))
  {
    Main = std::make_unique<TTestFormMain>();
    // The main window carries the theme's style sheet.
    Main->setStyleSheet(TStyleBook::Sheet(ATheme));
    Main->resize(1700, 700);
    View = std::make_unique<TViewTypeProjectsProbe>(Main.get(), Broker);
    View->Rights = ARights;
    View->resize(1700, 700);
    View->SetTheme(ATheme);
    View->InitializeView();
    View->ApplyScreenOptions();
    Main->show();
    View->show();
    View->BeforeSwitchToView();
    View->AfterSwitchToView();
    ASSERT_TRUE(Settle());
  }
  // Ticks until no step waits and no request runs.
  bool Settle()
  {
    return WaitUntil(
        [&] {
          QApplication::processEvents();
          RViewBase next = View->ViewClass();
          View->ScreenTasks(next);
          Next = next;
          return View->GetWaitState() == 0 && !View->IsBusy();
        },
        10000);
  }
  QJsonArray Requests(const QString& AMethod) const
  {
    QJsonArray found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/type_projects")) &&
          o.value(QStringLiteral("method")).toString() == AMethod)
        found.append(entry);
    }
    return found;
  }
  QUrlQuery LastListQuery() const
  {
    const QJsonArray gets = Requests(QStringLiteral("GET"));
    return gets.isEmpty() ? QUrlQuery() : QUrlQuery(gets.last().toObject().value(QStringLiteral("query")).toString());
  }
  QStringList Titles() const
  {
    QStringList titles;
    auto* grid = View->findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
    for (int row = 1; row < grid->RowCount(); ++row) titles << grid->Cells(0, row);
    return titles;
  }
  int RowOf(const QString& ATitle) const { return int(Titles().indexOf(ATitle)) + 1; }
  TTMSFMXGrid* Grid() const { return View->findChild<TTMSFMXGrid*>(QStringLiteral("GridData")); }

  std::unique_ptr<TTestFormMain> Main;
  std::unique_ptr<TViewTypeProjectsProbe> View;
  RViewBase Next = nullptr;
  // The program clock stands still after the sign-in; the tests move it.
  std::optional<TestGuards::TClockGuard> Clock;
};

TEST_F(ViewTypeProjects, TheFirstPageListsHiddenTypesOfTheTenantSortedByTitle)
{
  Enter();
  const QUrlQuery query = LastListQuery();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_visible")));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_EQ(Titles(), (QStringList{"Аудит", "Внедрение", "Сопровождение"}));
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text(), QStringLiteral("1 / 1"));
  // The author and both dates as read-only texts of their columns.
  const int row = RowOf(QStringLiteral("Аудит"));
  EXPECT_EQ(Grid()->Cells(3, row), QStringLiteral("Админов Админ"));
  EXPECT_EQ(Grid()->Cells(4, row), QStringLiteral("15.01.2026"));
  EXPECT_EQ(Grid()->Cells(5, row), QStringLiteral("15.01.2026"));
}

TEST_F(ViewTypeProjects, TheFilterWaitsForAPauseThatEachKeyRestarts)
{
  Enter();
  const int before = int(Requests(QStringLiteral("GET")).size());
  auto* filter = View->findChild<QLineEdit*>(QStringLiteral("EditGridHeaderTitleFilter"));
  Type(filter, QStringLiteral("  Ауд"));
  TClock::Advance(900);
  ASSERT_TRUE(Settle());
  Type(filter, QStringLiteral("и "));
  TClock::Advance(900);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), before);
  TClock::Advance(200);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Requests(QStringLiteral("GET")).size(), before + 1);
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_name")), QStringLiteral("Ауди"));
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(Titles(), QStringList{"Аудит"});

  // A filter of blanks sends no name; setting the text from code sends nothing at all.
  filter->clear();
  Type(filter, QStringLiteral("   "));
  TClock::Advance(1100);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(LastListQuery().hasQueryItem(QStringLiteral("filter_name")));
  const int now = int(Requests(QStringLiteral("GET")).size());
  View->SetFilterTitle(QStringLiteral("Сопр"));
  TClock::Advance(1100);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), now);
}

TEST_F(ViewTypeProjects, HeaderClicksFlipTheSortAfterTheFlashAndReloadPageOne)
{
  Enter();
  View->ApplyItemsPerPage(2);
  ASSERT_TRUE(Settle());
  View->ButtonNextPageClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
  auto* header = View->findChild<QWidget*>(QStringLiteral("RectangleGridHeaderTitle"));
  QStringList directions;
  for (int click = 0; click < 2; ++click) {
    const int before = int(Requests(QStringLiteral("GET")).size());
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("GET")).size(), before) << "the flash runs first";
    // 0.05 s to the flash colour and as long back.
    TClock::Advance(60);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("GET")).size(), before) << "the flash is only half way";
    TClock::Advance(60);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Requests(QStringLiteral("GET")).size(), before + 1);
    EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("count")), QStringLiteral("2"));
    directions << LastListQuery().queryItemValue(QStringLiteral("sort_direction"));
  }
  EXPECT_EQ(directions, (QStringList{"DESC", "ASC"}));
}

TEST_F(ViewTypeProjects, AddingMakesAHiddenUntitledTypeAndSendsTheTitleAsTyped)
{
  Enter();
  QTest::mouseClick(View->findChild<QPushButton*>(QStringLiteral("ButtonAdd")), Qt::LeftButton);
  ASSERT_TRUE(Settle());
  const QJsonArray posts = Requests(QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  const QJsonObject sent = BodyOf(posts.first()).value(QStringLiteral("type_project")).toObject();
  EXPECT_EQ(sent.value(QStringLiteral("visible")), QJsonValue(false));
  EXPECT_TRUE(sent.value(QStringLiteral("name")).isNull() || sent.value(QStringLiteral("name")).toString().isEmpty());
  EXPECT_EQ(sent.value(QStringLiteral("client_system_id")).toInteger(), 1);
  ASSERT_EQ(Titles().size(), 4);
  EXPECT_EQ(Titles().last(), QString());

  // The title editor of the new last row is open; leaving it sends the text untouched.
  auto* editor = Grid()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  Type(editor, QStringLiteral(" Новый тип "));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Requests(QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_EQ(BodyOf(puts.first()).value(QStringLiteral("type_project")).toObject().value(QStringLiteral("name")).toString(),
            QStringLiteral(" Новый тип "));

  // Leaving an editor nobody typed in sends nothing.
  Grid()->edit(Grid()->GridModel()->index(0, 0));
  auto* again = Grid()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(again, nullptr);
  QTest::keyClick(again, Qt::Key_Return);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), 1);
}

TEST_F(ViewTypeProjects, DeletingAsksFirstAndDropsOnlyThatRowWithoutReloading)
{
  Enter();
  QStringList asked;
  bool answer = false;
  TestGuards::TScopedValue<TViewBaseOwnGrid::TQuestion> question(
      [] { return TViewBaseOwnGrid::DeleteQuestion(); }, [](const TViewBaseOwnGrid::TQuestion& A) { TViewBaseOwnGrid::DeleteQuestion() = A; },
      [&](TViewBaseOwnGrid*, const QString& ATitle, const QString& AContent) {
        asked << ATitle << AContent;
        return answer;
      });
  const int row = RowOf(QStringLiteral("Внедрение"));
  const QJsonArray gets = Requests(QStringLiteral("GET"));
  Grid()->ClickAt(Grid()->CellRect(7, row).center());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(asked, (QStringList{"Внимание", "Вы действительно желаете удалить тип проектов?"}));
  EXPECT_TRUE(Requests(QStringLiteral("DELETE")).isEmpty());

  answer = true;
  Grid()->ClickAt(Grid()->CellRect(7, row).center());
  ASSERT_TRUE(Settle());
  const QJsonArray deletes = Requests(QStringLiteral("DELETE"));
  ASSERT_EQ(deletes.size(), 1);
  EXPECT_EQ(deletes.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_projects/1"));
  EXPECT_EQ(Titles(), (QStringList{"Аудит", "Сопровождение"}));
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), gets.size());
  EXPECT_EQ(View->findChild<QLabel*>(QStringLiteral("LabelCurrentPage"))->text(), QStringLiteral("1 / 1"));
}

TEST_F(ViewTypeProjects, FailuresShowTheirTextWithTheServiceDetail)
{
  Enter();
  TestGuards::TScopedValue<TViewBaseOwnGrid::TQuestion> question(
      [] { return TViewBaseOwnGrid::DeleteQuestion(); }, [](const TViewBaseOwnGrid::TQuestion& A) { TViewBaseOwnGrid::DeleteQuestion() = A; },
      [](TViewBaseOwnGrid*, const QString&, const QString&) { return true; });
  struct TCase
  {
    const char* Method;
    QJsonObject Fault;
    QString Expected;
  };
  const QList<TCase> cases = {
      {"DELETE", QJsonObject{{"path", "/type_projects/2"}, {"kind", "answer"}, {"status", 422}, {"body", QJsonObject{{"success", false}}}},
       QStringLiteral("Не удается удалить тип проектов (номер ошибки 422).")},
      {"PUT", QJsonObject{{"path", "/type_projects/2"}, {"kind", "answer"}, {"status", 403}, {"body", QJsonObject{{"success", false}}}},
       QStringLiteral("Не удается обновить тип проектов (нет прав доступа).")},
      {"PUT", QJsonObject{{"path", "/type_projects/2"}, {"kind", "drop"}}, QStringLiteral("Отсутствует соединение с Интернет.")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected.toStdString());
    Main->ErrorPopups.clear();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    const int row = RowOf(QStringLiteral("Аудит"));
    ASSERT_GT(row, 0);
    if (QByteArray(c.Method) == "DELETE")
      Grid()->ClickAt(Grid()->CellRect(7, row).center());
    else
      Grid()->ClickAt(Grid()->CellRect(6, row).center());
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WaitUntil([&] {
      Settle();
      return !Main->ErrorPopups.isEmpty();
    }, 10000));
    EXPECT_EQ(Main->ErrorPopups, QStringList{c.Expected});
    EXPECT_EQ(RowOf(QStringLiteral("Аудит")), row) << "the row stays";
  }
}

TEST_F(ViewTypeProjects, TheRightDecidesWhatIsShownEnabledAndSent)
{
  struct TCase
  {
    const char* Name;
    TRights Rights;
    bool IsUserAdmin;
    bool IsAddShown;
    bool IsDefaultSent;
    bool IsVisibleSent;
    bool IsClientSystemShown;
  };
  const TCase cases[] = {
      {"none", {false, false, false}, true, false, false, false, false},
      {"editable", {true, true, false}, true, true, false, true, false},
      {"admin level, user not administrator", {true, true, true}, false, true, true, true, false},
      {"admin level, user administrator", {true, true, true}, true, true, true, true, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    {
      TAuth* auth = Broker->Auth();
      TDataLock lock(auth);
      auth->User()->SetIsAdmin(c.IsUserAdmin);
    }
    Enter(c.Rights);
    Standin.ClearRequestLog();
    EXPECT_EQ(!View->findChild<QPushButton*>(QStringLiteral("ButtonAdd"))->isHidden(), c.IsAddShown);
    EXPECT_EQ(!View->findChild<QWidget*>(QStringLiteral("LayoutClientSystem"))->isHidden(), c.IsClientSystemShown);
    const int row = RowOf(QStringLiteral("Аудит"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(Grid()->CellControlEnabled(1, row), c.IsDefaultSent);
    EXPECT_EQ(Grid()->CellControlEnabled(6, row), c.IsVisibleSent);
    EXPECT_EQ(Grid()->Cell(7, row)->IsVisible, c.IsAddShown) << "delete button";
    EXPECT_EQ(View->GridRowAt(row - 1).IsEnabled[TViewTypeProjects::BtnDuplicate], c.IsAddShown);
    // A click on a box that is not sent leaves it as stored.
    const bool wasDefault = Grid()->Checked(1, row);
    // The stand-in keeps what the cases before sent.
    const bool wasVisible = Grid()->Checked(6, row);
    Grid()->ClickAt(Grid()->CellRect(1, row).center());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), c.IsDefaultSent ? 1 : 0);
    EXPECT_EQ(Grid()->Checked(1, row), c.IsDefaultSent ? !wasDefault : wasDefault);
    Grid()->ClickAt(Grid()->CellRect(6, row).center());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), (c.IsDefaultSent ? 1 : 0) + (c.IsVisibleSent ? 1 : 0));
    if (c.IsVisibleSent) {
      const QJsonObject sent = BodyOf(Requests(QStringLiteral("PUT")).last()).value(QStringLiteral("type_project")).toObject();
      EXPECT_EQ(sent.value(QStringLiteral("visible")), QJsonValue(!wasVisible));
      EXPECT_EQ(sent.value(QStringLiteral("name")).toString(), QStringLiteral("Аудит"));
    }
    View.reset();
    Main.reset();
  }
}

TEST_F(ViewTypeProjects, ChoosingAnotherClientSystemListsItsTypesAndHoldsProgramWide)
{
  Enter();
  auto* edit = View->findChild<QLineEdit*>(QStringLiteral("EditClientSystem"));
  EXPECT_EQ(edit->text(), QStringLiteral("Демо"));
  EXPECT_EQ(edit->width() % 2, 0);
  qint64 offered = -1;
  TestGuards::TScopedValue<TViewBaseOwnGrid::TTenantPicker> picker(
      [] { return TViewBaseOwnGrid::TenantPicker(); }, [](const TViewBaseOwnGrid::TTenantPicker& A) { TViewBaseOwnGrid::TenantPicker() = A; },
      [&](TViewBaseOwnGrid*, qint64 ACurrentId, const QString&, qint64& AChosenId, QString& AChosenTitle) {
        offered = ACurrentId;
        AChosenId = 2;
        AChosenTitle = QStringLiteral("Север");
        return true;
      });
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(edit->text(), QStringLiteral("Север"));
  // The service decides whether this user may list that tenant; the screen asks for it.
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("2"));
  EXPECT_EQ(LastListQuery().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  TAuth* auth = Broker->Auth();
  TDataLock lock(auth);
  EXPECT_EQ(auth->User()->ClientSystemId(), 2);
}

TEST_F(ViewTypeProjects, LinkedButtonsAreGreenOnlyForWhatTheTypeHas)
{
  Enter();
  const TViewTypeProjects::TGridRow& linked = View->GridRowAt(RowOf(QStringLiteral("Внедрение")) - 1);
  const TViewTypeProjects::TGridRow& plain = View->GridRowAt(RowOf(QStringLiteral("Сопровождение")) - 1);
  EXPECT_TRUE(linked.IsGreen[TViewTypeProjects::BtnInquirer]);
  EXPECT_FALSE(plain.IsGreen[TViewTypeProjects::BtnInquirer]);
  EXPECT_FALSE(linked.IsGreen[TViewTypeProjects::BtnDuplicate]);
}

TEST_F(ViewTypeProjects, LinkedButtonsOpenTheirScreensWithTheType)
{
  TestGuards::TViewRegistration timePlans(ViewClass<TViewTimePlanTemplates>());
  ASSERT_TRUE(timePlans.IsReady());
  Enter();
  const int row = RowOf(QStringLiteral("Аудит"));
  // A real click on the painted button.
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, View->RowButtonRect(row, TViewTypeProjects::BtnTimePlanTemplates).center());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Next, ViewClass<TViewTimePlanTemplates>());
  TViewTimePlanTemplates timePlan(nullptr, nullptr);
  HandTypeProjectContext(&timePlan, View.get());
  EXPECT_EQ(timePlan.ClientSystemId, 1);
  EXPECT_EQ(timePlan.TypeProjectId, 2);
  EXPECT_EQ(timePlan.TypeProjectTitle, QStringLiteral("Аудит"));

  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, View->RowButtonRect(row, TViewTypeProjects::BtnBonuses).center());
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Next, ViewClass<TViewTypeProjectBonuses>());
  // The main window hands the selected type to the bonus table; it keeps its own copy.
  TViewTypeProjectBonuses bonus(nullptr, nullptr);
  bonus.InitializeView();
  HandOverTypeProjectBonuses(&bonus, View.get());
  EXPECT_EQ(bonus.ClientSystemId(), 1);
  ASSERT_NE(bonus.TypeProject(), nullptr);
  EXPECT_EQ(bonus.TypeProject()->Id(), 2);
  EXPECT_NE(bonus.TypeProject(), View->SelectedTypeProject());
  EXPECT_EQ(bonus.findChild<QLineEdit*>(QStringLiteral("EditTypeProject"))->text(), QStringLiteral("Аудит"));
  // Only the project types screen hands a type over.
  TViewTypeProjectBonuses fromElsewhere(nullptr, nullptr);
  fromElsewhere.InitializeView();
  HandOverTypeProjectBonuses(&fromElsewhere, &timePlan);
  HandOverTypeProjectBonuses(&fromElsewhere, nullptr);
  EXPECT_EQ(fromElsewhere.TypeProject()->Id(), -1);

  // Without a registered target the estimates button goes nowhere.
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, View->RowButtonRect(row, TViewTypeProjects::BtnEstimates).center());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Next, View->ViewClass());
}

TEST_F(ViewTypeProjects, TheQuestionnaireIsFetchedOrCreatedBeforeItsEditorOpens)
{
  TestGuards::TViewRegistration editor(ViewClass<TViewInquirerTemplate>());
  ASSERT_TRUE(editor.IsReady());
  Enter();
  const auto templateRequests = [&] {
    QStringList found;
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/questionnaire_templates")))
        found << o.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + o.value(QStringLiteral("path")).toString();
    }
    return found;
  };
  // Type 1 has its template: it is read, never created again.
  View->GridButtonClick(TViewTypeProjects::BtnInquirer, QStringLiteral("1"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Next, ViewClass<TViewInquirerTemplate>());
  TViewInquirerTemplate target(nullptr, nullptr);
  HandTypeProjectContext(&target, View.get());
  EXPECT_EQ(target.TypeProjectId, 1);
  EXPECT_EQ(target.TemplateId, 1);
  EXPECT_EQ(templateRequests(), (QStringList{"GET /questionnaire_templates/1"}));

  // Type 3 has none: the service creates it, and the editor gets the new one.
  Next = nullptr;
  View->GridButtonClick(TViewTypeProjects::BtnInquirer, QStringLiteral("3"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Next, ViewClass<TViewInquirerTemplate>());
  HandTypeProjectContext(&target, View.get());
  EXPECT_EQ(target.TypeProjectId, 3);
  EXPECT_GT(target.TemplateId, 2);
  ASSERT_EQ(templateRequests().size(), 2);
  EXPECT_EQ(templateRequests().last(), QStringLiteral("POST /questionnaire_templates"));
}

TEST_F(ViewTypeProjects, WithoutTheEditableRightOnlyExistingQuestionnairesOpen)
{
  Enter({true, false, false});
  EXPECT_TRUE(View->GridRowAt(RowOf(QStringLiteral("Внедрение")) - 1).IsEnabled[TViewTypeProjects::BtnInquirer]);
  EXPECT_FALSE(View->GridRowAt(RowOf(QStringLiteral("Сопровождение")) - 1).IsEnabled[TViewTypeProjects::BtnInquirer]);
}

TEST_F(ViewTypeProjects, TheButtonsColumnHoldsItsFiveButtonsInAnyFont)
{
  Enter();
  const int row = RowOf(QStringLiteral("Аудит"));
  for (const int size : {12, 22}) {
    SCOPED_TRACE(size);
    View->SetBaseFontSize(size);
    View->ApplyScreenOptions();
    // A saved width from a smaller font does not cut the last button off either.
    View->SetConfig(QStringLiteral(R"({"Config":{"ButtonsWidth":"500"}})"));
    EXPECT_LE(View->RowButtonRect(row, TViewTypeProjects::BtnDuplicate).right(), Grid()->CellRect(2, row).right());
  }
}

TEST_F(ViewTypeProjects, TheBackButtonIsOfferedOnlyAfterTheProjectCard)
{
  TestGuards::TViewRegistration card(ViewClass<TViewProject>());
  Enter();
  View->SetPrevView(ViewClass<TViewProject>());
  EXPECT_TRUE(View->GetIsBackAvaliable());
  View->SetPrevView(ViewClass<TViewTimePlanTemplates>());
  EXPECT_FALSE(View->GetIsBackAvaliable());
  View->SetPrevView(nullptr);
  EXPECT_FALSE(View->GetIsBackAvaliable());
}

TEST_F(ViewTypeProjects, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_TYPE_PROJECTS_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_TYPE_PROJECTS_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Enter(TRights(), theme);
    Grid()->SelectCell(0, 2);
    QApplication::processEvents();
    View->grab().save(folder + QStringLiteral("/TViewTypeProjects_") + theme + QStringLiteral(".png"));
    View.reset();
    Main.reset();
  }
}

TEST(ViewTypeProjectsConfig, SettingsKeepPageSizeAndWidthsAsWholeNumbersInRange)
{
  TViewTypeProjects view(nullptr, nullptr);
  view.InitializeView();
  view.SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":"0","TitleWidth":"-5","AuthorWidth":"240"}})"));
  EXPECT_EQ(view.ItemsPerPage(), 1);
  const QJsonObject config = QJsonDocument::fromJson(view.GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
  EXPECT_EQ(config.value(QStringLiteral("ItemsPerPage")), QJsonValue(QStringLiteral("1")));
  EXPECT_EQ(config.value(QStringLiteral("TitleWidth")), QJsonValue(QStringLiteral("0")));
  EXPECT_EQ(config.value(QStringLiteral("AuthorWidth")), QJsonValue(QStringLiteral("240")));
  EXPECT_EQ(config.value(QStringLiteral("ButtonsWidth")), QJsonValue(QStringLiteral("500")));
  EXPECT_EQ(config.keys().size(), 9);
  EXPECT_EQ(view.findChild<QPushButton*>(QStringLiteral("ButtonItemsPerPage"))->text(), QStringLiteral("На стр. 1"));
  view.SetConfig(QStringLiteral("[1,2]"));
  EXPECT_EQ(view.ItemsPerPage(), 1);
  view.SetConfig(QStringLiteral(R"({"Config":{"ItemsPerPage":-3}})"));
  EXPECT_EQ(view.ItemsPerPage(), 1);
}

}  // namespace ViewTypeProjectsTest

#include "View.TypeProjects.Test.moc"
