// The payment and taxation types lists against the stand-in: which controls each right gives, the
// page they ask for, the one field each in-place edit sends, the VAT rate as typed, adding,
// deleting after the question, the tenant choice, and that a refresh never overtakes a save.
#include "views/View.TypeInvoices.h"
#include "views/View.TypeTaxations.h"

#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "core/Core.Platform.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "support/Test.Xls.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace ViewTypeGridTest {

// The levels of the screen's right a test gives instead of the signed-in user's role.
struct TRights
{
  bool IsGranted = true;
  bool IsAdmin = true;
};

// A list screen whose role comes from the test (the lists still come from the stand-in).
template <class TView>
class TProbe : public TView
{
 public:
  using TView::TView;
  TRights Rights;
  TDataState UpdateState() const { return this->StepStatus(TViewTypeGrid::TStep::Update)->State(); }
  void StartAuthRoleRetrieve(quint16 AWaitState) override
  {
    TRole role;
    TRoleRights rights;
    if (Rights.IsGranted) {
      TRoleRight right;
      right.SetId(this->Group());
      right.SetIsDataAccess(true);
      right.SetIsView(true);
      right.SetIsAdmin(Rights.IsAdmin);
      rights.Add(&right);
    }
    role.SetRights(&rights);
    const auto& status = this->StatusAuthRoleRetrieve();
    status->Begin();
    status->SetEntity(&role);
    status->SetState(TDataState::Success);
    this->SetWaitState(AWaitState);
  }
};

QJsonObject BodyOf(const QJsonValue& AEntry)
{
  const QJsonValue body = AEntry.toObject().value(QStringLiteral("body"));
  if (body.isObject()) return body.toObject();
  return QJsonDocument::fromJson(body.toString().toUtf8()).object();
}

QJsonObject Json(const char* AText)
{
  return QJsonDocument::fromJson(QByteArray(AText)).object();
}

template <class TView>
class ViewTypeGridFixture : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(StandinIsBuilt());
    // The common texts ("warning", "checkbox_on") the main window registers at program start.
    RegisterFormMainTranslates();
    TView::LazyRegisterView();
    ASSERT_TRUE(Standin.Start()) << Standin.Error().toStdString();
    Broker = new TBroker();
    Broker->SetBaseUrl(Standin.BaseUrl());
    Broker->Start();
    Broker->StartAuth(QString::fromLatin1(TTestStandin::AdminEmail), QString::fromLatin1(TTestStandin::AdminPassword));
    WaitUntil([&] { return Broker->Auth()->State() != TDataState::Waiting; }, 10000);
    ASSERT_EQ(Broker->Auth()->State(), TDataState::Success);
    Standin.ClearRequestLog();
    Clock.emplace(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
  }
  void TearDown() override
  {
    View.reset();
    Main.reset();
    if (Broker) {
      Broker->ChildTerminate();
      Broker->Terminate();
      Broker = nullptr;
    }
  }

  void SetUserAdmin(bool AValue)
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    auth->User()->SetIsAdmin(AValue);
  }
  // The screen entered as the main window would, with the rights and saved layout given.
  void Enter(const TRights& ARights = TRights(), const QString& AConfig = QString(), const QString& ATheme = QStringLiteral("light"))
  {
    // The screen first: the window it sits in would free it too.
    View.reset();
    Main.reset();
    Main = std::make_unique<TTestFormMain>();
    Main->setStyleSheet(TStyleBook::Sheet(ATheme));
    Main->resize(1200, 700);
    View = std::make_unique<TProbe<TView>>(Main.get(), Broker);
    View->Rights = ARights;
    View->resize(1200, 700);
    View->SetTheme(ATheme);
    View->InitializeView();
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
    View->SetConfig(AConfig);
    Main->show();
    View->show();
    Reenter();
  }
  void Reenter()
  {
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
          return View->GetWaitState() == 0 && !View->IsBusy();
        },
        10000);
  }
  QJsonArray Requests(const QString& AMethod) const
  {
    QJsonArray found;
    const QString path = QLatin1Char('/') + View->Group();
    for (const QJsonValue& entry : Standin.RequestLog()) {
      const QJsonObject o = entry.toObject();
      if (o.value(QStringLiteral("path")).toString().startsWith(path) && o.value(QStringLiteral("method")).toString() == AMethod)
        found.append(entry);
    }
    return found;
  }
  QUrlQuery LastListQuery() const
  {
    const QJsonArray gets = Requests(QStringLiteral("GET"));
    return gets.isEmpty() ? QUrlQuery() : QUrlQuery(gets.last().toObject().value(QStringLiteral("query")).toString());
  }
  TTMSFMXGrid* Grid() const { return View->GridEntities; }
  int Col(const char* ACode) const { return View->GetColumnOrder(QString::fromLatin1(ACode)); }
  QStringList Column(const char* ACode) const
  {
    QStringList cells;
    for (int row = 1; row < Grid()->RowCount(); ++row) cells << Grid()->Cells(Col(ACode), row);
    return cells;
  }
  int RowOf(const QString& ATitle) const { return int(Column("title").indexOf(ATitle)) + 1; }
  // Types into the in-place editor of a cell and leaves it with Enter.
  void EditCell(const char* ACode, int ARow, const QString& AText)
  {
    Grid()->edit(Grid()->GridModel()->index(ARow - 1, Col(ACode)));
    auto* editor = Grid()->viewport()->template findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(AText);
    QTest::keyClick(editor, Qt::Key_Return);
    // The item view hands the text over on its next turn.
    QApplication::processEvents();
  }
  template <class T>
  T* Find(const char* AName) const
  {
    return View->template findChild<T*>(QString::fromLatin1(AName));
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
  std::unique_ptr<TTestFormMain> Main;
  std::unique_ptr<TProbe<TView>> View;
  // The program clock stands still after the sign-in; the tests move it.
  std::optional<TestGuards::TClockGuard> Clock;
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<TViewTypeGrid::TQuestion> Question{[] { return TViewTypeGrid::DeleteQuestion(); },
                                                                     [](const TViewTypeGrid::TQuestion& A) { TViewTypeGrid::DeleteQuestion() = A; }};
  const TestGuards::TScopedValue<TViewTypeGrid::TClientSystemPicker> Picker{
      [] { return TViewTypeGrid::ClientSystemPicker(); },
      [](const TViewTypeGrid::TClientSystemPicker& A) { TViewTypeGrid::ClientSystemPicker() = A; }};
};

using ViewTypeInvoices = ViewTypeGridFixture<TViewTypeInvoices>;
using ViewTypeTaxations = ViewTypeGridFixture<TViewTypeTaxations>;

TEST_F(ViewTypeInvoices, TheDeleteColumnAndTheEditsFollowTheRight)
{
  struct TCase
  {
    const char* Name;
    bool IsUserAdmin;
    TRights Rights;
    bool IsDelete;  // the delete column shown and offered by the column chooser
    bool IsEdit;    // "+", title editing and the visibility boxes
  };
  const TCase cases[] = {
      {"service administrator without the right", true, {false, false}, true, true},
      {"admin level of the right", false, {true, true}, true, true},
      {"view level of the right", false, {true, false}, false, true},
      {"no right", false, {false, false}, false, false},
  };
  // The saved layout shows the delete column; the right decides.
  const QString layout = QStringLiteral(
      "{\"config_is_default\":false,\"columns\":[{\"code\":\"delete\",\"order\":3,\"visible\":true,\"width\":80}]}");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetUserAdmin(c.IsUserAdmin);
    Enter(c.Rights, layout);
    EXPECT_EQ(View->IsColumnVisibleByCode(QStringLiteral("delete")), c.IsDelete);
    const int order = View->GetColumnByCode(QStringLiteral("delete"))->Order();
    EXPECT_EQ(!Grid()->IsColumnHidden(order), c.IsDelete);
    QStringList offered;
    for (const TSelectItem& item : View->RetrieveColumnChooserItems()) offered << item.Title;
    EXPECT_EQ(offered.contains(QStringLiteral("Удаление")), c.IsDelete);
    EXPECT_EQ(!Find<QPushButton>("ButtonAdd")->isHidden(), c.IsEdit);
    EXPECT_EQ(!Find<QPushButton>("ButtonExportToExcel")->isHidden(), c.IsDelete);
    // No sort chosen: the service's order.
    ASSERT_EQ(Column("title"), (QStringList{"Счёт на оплату", "Счёт-фактура", "Авансовый счёт"}));
    bool isReadOnly = true;
    View->GridEntitiesGetCellReadOnly(Col("title"), 1, isReadOnly);
    EXPECT_EQ(isReadOnly, !c.IsEdit);

    // A click on a visibility box saves only with the right; without it the box shows the stored state.
    const bool wasChecked = Grid()->Checked(Col("visible"), 1);
    Grid()->SetCellControlEnabled(Col("visible"), 1, true);
    Grid()->ClickAt(Grid()->CellRect(Col("visible"), 1).center());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Requests(QStringLiteral("PUT")).size(), c.IsEdit ? 1 : 0);
    EXPECT_EQ(Grid()->Checked(Col("visible"), 1), c.IsEdit ? !wasChecked : wasChecked);
    Standin.ClearRequestLog();
  }
}

TEST_F(ViewTypeInvoices, AnAdministratorGetsTheDeleteColumnBackOnEveryEntry)
{
  Enter();
  View->HideColumn(QStringLiteral("delete"), true);
  ASSERT_FALSE(View->IsColumnVisibleByCode(QStringLiteral("delete")));
  Reenter();
  EXPECT_TRUE(View->IsColumnVisibleByCode(QStringLiteral("delete")));
  EXPECT_TRUE(Grid()->IsButton(Col("delete"), 1));
}

TEST_F(ViewTypeInvoices, ThePageIsTheTenantsHiddenTypesTooAndEachEditSendsItsField)
{
  Enter();
  const QUrlQuery query = LastListQuery();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("count")), QStringLiteral("50"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_visible")));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("order_by")));
  EXPECT_EQ(Column("title"), (QStringList{"Счёт на оплату", "Счёт-фактура", "Авансовый счёт"}));

  struct TCase
  {
    const char* Name;
    std::function<void()> Act;
    const char* Body;
  };
  const int row = RowOf(QStringLiteral("Счёт на оплату"));
  const TCase cases[] = {
      {"title", [&] { EditCell("title", row, QStringLiteral("X")); }, R"({"type_invoice":{"name":"X"}})"},
      {"emptied title", [&] { EditCell("title", row, QString()); }, R"({"type_invoice":{"name":null}})"},
      {"visibility", [&] { Grid()->ClickAt(Grid()->CellRect(Col("visible"), row).center()); }, R"({"type_invoice":{"visible":false}})"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Standin.ClearRequestLog();
    c.Act();
    // Saved at once, in the background.
    EXPECT_EQ(View->GetWaitState(), 0);
    ASSERT_TRUE(Settle());
    const QJsonArray puts = Requests(QStringLiteral("PUT"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(puts.first().toObject().value(QStringLiteral("path")).toString(), QStringLiteral("/type_invoices/1"));
    EXPECT_EQ(BodyOf(puts.first()), Json(c.Body));
  }
}

TEST_F(ViewTypeInvoices, PlusCreatesAnUntitledTypeAndOpensItsTitle)
{
  Enter();
  ASSERT_TRUE(Find<QPushButton>("ButtonAdd")->isEnabled());
  Find<QPushButton>("ButtonAdd")->click();
  // A second click cannot create a second type while the first is on its way.
  EXPECT_FALSE(Find<QPushButton>("ButtonAdd")->isEnabled());
  ASSERT_TRUE(Settle());
  const QJsonArray posts = Requests(QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(BodyOf(posts.first()), Json(R"({"type_invoice":{"client_system_id":1,"name":null,"visible":false}})"));
  ASSERT_EQ(Column("title").size(), 4);
  EXPECT_EQ(Column("title").last(), QString());
  auto* editor = Grid()->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  editor->setText(QStringLiteral("Новый"));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Requests(QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_EQ(BodyOf(puts.first()), Json(R"({"type_invoice":{"name":"Новый"}})"));
}

TEST_F(ViewTypeInvoices, DeletingAsksAndDeletesTheTypeClickedEvenWhenRowsMoved)
{
  Enter();
  QStringList asked;
  int answer = mrNo;
  const int row = RowOf(QStringLiteral("Авансовый счёт"));
  TViewTypeGrid::DeleteQuestion() = [&](TViewTypeGrid*, const QString& ATitle, const QString& AContent) {
    asked << ATitle << AContent;
    if (answer == mrYes) {
      // The page refills in another order while the question is open.
      QWidget* header = View->GetColumnByCode(QStringLiteral("title"))->HeaderContainer();
      QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(4, 4));
      EXPECT_TRUE(Settle());
      EXPECT_EQ(Column("title"), (QStringList{"Авансовый счёт", "Счёт на оплату", "Счёт-фактура"}));
    }
    return answer;
  };
  Grid()->ClickAt(Grid()->CellRect(Col("delete"), row).center());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(asked, (QStringList{"Внимание", "Вы действительно желаете удалить тип платежей?"}));
  EXPECT_TRUE(Requests(QStringLiteral("DELETE")).isEmpty());

  answer = mrYes;
  Grid()->ClickAt(Grid()->CellRect(Col("delete"), row).center());
  ASSERT_TRUE(Settle());
  const QJsonArray deletes = Requests(QStringLiteral("DELETE"));
  ASSERT_EQ(deletes.size(), 1);
  EXPECT_EQ(QUrlQuery(deletes.first().toObject().value(QStringLiteral("query")).toString()).queryItemValue(QStringLiteral("id")),
            QStringLiteral("3"));
  EXPECT_EQ(Main->Popups.last(), QStringLiteral("Тип платежей успешно удален"));
  EXPECT_EQ(Column("title"), (QStringList{"Счёт на оплату", "Счёт-фактура"}));
}

TEST_F(ViewTypeInvoices, FailuresShowTheirTextWithTheServiceDetail)
{
  Enter();
  TViewTypeGrid::DeleteQuestion() = [](TViewTypeGrid*, const QString&, const QString&) { return int(mrYes); };
  const auto refused = [](const char* AMethod, int AStatus) {
    // Saves and deletes name the first row's type in their path.
    const bool isItem = AMethod == QByteArray("PUT") || AMethod == QByteArray("DELETE");
    return QJsonObject{{"path", isItem ? "/type_invoices/1" : "/type_invoices"},
                       {"method", AMethod},
                       {"kind", "answer"},
                       {"status", AStatus},
                       {"times", 1},
                       {"body", QJsonObject{{"success", false}}}};
  };
  struct TCase
  {
    QJsonObject Fault;
    std::function<void()> Act;
    QString Expected;
    int Rows;
  };
  const QList<TCase> cases = {
      {refused("PUT", 403), [&] { EditCell("title", 1, QStringLiteral("Y")); },
       QStringLiteral("Не удается обновить тип платежей (нет прав доступа)."), 3},
      {refused("POST", 422), [&] { Find<QPushButton>("ButtonAdd")->click(); },
       QStringLiteral("Не удается добавить тип платежей (номер ошибки 422)."), 3},
      {refused("DELETE", 422), [&] { Grid()->ClickAt(Grid()->CellRect(Col("delete"), 1).center()); },
       QStringLiteral("Не удается удалить тип платежей (номер ошибки 422)."), 3},
      {refused("GET", 500), [&] { View->ButtonClearFiltersClick(); },
       QStringLiteral("Не удается загрузить список типов платежей (номер ошибки 500)."), 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected.toStdString());
    Main->ErrorPopups.clear();
    ASSERT_TRUE(Standin.AddFault(c.Fault));
    c.Act();
    ASSERT_TRUE(WaitUntil([&] {
      Settle();
      return !Main->ErrorPopups.isEmpty();
    }, 10000));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Main->ErrorPopups, QStringList{c.Expected});
    EXPECT_EQ(Column("title").size(), c.Rows);
  }
  // A refused delete never reads as done.
  EXPECT_EQ(Main->Popups.count(QStringLiteral("Тип платежей успешно удален")), 0);
}

TEST_F(ViewTypeInvoices, TheTenantChosenIsTheUsersForEveryScreen)
{
  Enter();
  ASSERT_FALSE(Find<QWidget>("LayoutClientSystem")->isHidden());
  EXPECT_EQ(Find<QLineEdit>("EditClientSystem")->text(), QStringLiteral("Демо"));
  EXPECT_EQ(Find<QWidget>("LayoutClientSystem")->width() % 2, 0);
  qint64 offered = -2;
  TViewTypeGrid::ClientSystemPicker() = [&](TViewTypeGrid*, qint64 ACurrentId, const QString&, qint64& AChosenId, QString& AChosenTitle) {
    offered = ACurrentId;
    AChosenId = 2;
    AChosenTitle = QStringLiteral("Север");
    return true;
  };
  View->GetColumnHeaderEdit(QStringLiteral("title"))->setText(QStringLiteral("счёт"));
  View->ButtonClientSystemClick();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(offered, 1);
  EXPECT_EQ(Find<QLineEdit>("EditClientSystem")->text(), QStringLiteral("Север"));
  {
    TAuth* auth = Broker->Auth();
    TDataLock lock(auth);
    EXPECT_EQ(auth->User()->ClientSystemId(), 2);
  }
  const QUrlQuery query = LastListQuery();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_client_system")), QStringLiteral("2"));
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_name"))) << "the filters start over";
  EXPECT_EQ(Column("title").size(), 12);
}

TEST_F(ViewTypeInvoices, ARefreshWaitsForThePendingSave)
{
  Enter();
  const int gets = int(Requests(QStringLiteral("GET")).size());
  EditCell("title", 1, QStringLiteral("Аванс"));
  EXPECT_NE(View->UpdateState(), TDataState::Idle);
  // The periodic refresh comes due before the save has its outcome: it waits.
  View->StartDataRetrieve();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), gets);
  EXPECT_EQ(Column("title").first(), QStringLiteral("Аванс"));
  View->StartDataRetrieve();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Requests(QStringLiteral("GET")).size(), gets + 1);
  EXPECT_EQ(Column("title").first(), QStringLiteral("Аванс"));
}

TEST_F(ViewTypeTaxations, TheRateIsReadAsTypedWithEitherSeparatorAndShownInTheUsersFormat)
{
  const TestGuards::TCommaLocaleGuard comma;
  Enter();
  const int row = RowOf(QStringLiteral("ОСНО"));
  ASSERT_GT(row, 0);
  EXPECT_EQ(Grid()->Cells(Col("vat"), row), QStringLiteral("20"));
  struct TCase
  {
    const char* Typed;
    double Sent;
    const char* Shown;
  };
  const TCase cases[] = {
      {"12,5", 12.5, "12,5"},
      {"12.5", 12.5, "12,5"},
      {" 7,25 ", 7.25, "7,25"},
      {"", 7.25, "7,25"},
      {"abc", 7.25, "7,25"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    Standin.ClearRequestLog();
    EditCell("vat", row, QString::fromUtf8(c.Typed));
    ASSERT_TRUE(Settle());
    const QJsonArray puts = Requests(QStringLiteral("PUT"));
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(BodyOf(puts.first()), (QJsonObject{{QStringLiteral("type_taxation"), QJsonObject{{QStringLiteral("vat"), c.Sent}}}}));
    EXPECT_EQ(Grid()->Cells(Col("vat"), row), QString::fromUtf8(c.Shown));
  }
}

TEST_F(ViewTypeTaxations, TheRateFilterAndSortGoIntoTheQuery)
{
  Enter();
  QLineEdit* vat = View->GetColumnHeaderEdit(QStringLiteral("vat"));
  ASSERT_NE(vat, nullptr);
  vat->setText(QStringLiteral("20"));
  View->GridColumnHeaderEditChange(vat);
  QWidget* header = View->GetColumnByCode(QStringLiteral("vat"))->HeaderContainer();
  QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(4, 4));
  ASSERT_TRUE(Settle());
  const QUrlQuery query = LastListQuery();
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_vat")), QStringLiteral("20"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("vat"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_EQ(Column("title"), QStringList{"ОСНО"});
}

// The documents the screen would open, kept instead (and removed afterwards).
class TOpenedFiles
{
 public:
  TOpenedFiles()
  {
    SetDocumentOpener([this](const QUrl& AUrl) {
      Urls << AUrl;
      return true;
    });
  }
  ~TOpenedFiles()
  {
    SetDocumentOpener(nullptr);
    for (const QUrl& url : Urls) QFile::remove(url.toLocalFile());
  }
  QList<QStringList> Rows(int AIndex) const
  {
    QString error;
    const QJsonObject book = TestReadXls(Urls.value(AIndex).toLocalFile(), error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const QJsonObject cells = book.value(QStringLiteral("cells")).toObject();
    QList<QStringList> rows;
    for (int r = 0; r < book.value(QStringLiteral("nrows")).toInt(); ++r) {
      QStringList row;
      for (int c = 0; c < book.value(QStringLiteral("ncols")).toInt(); ++c)
        row << cells.value(QStringLiteral("%1,%2").arg(r).arg(c)).toObject().value(QStringLiteral("value")).toVariant().toString();
      rows << row;
    }
    return rows;
  }
  QList<QUrl> Urls;
};

TEST_F(ViewTypeTaxations, TheExportWritesAllTypesOrTheTickedRowsAsTheGridShowsThem)
{
  const TestGuards::TCommaLocaleGuard comma;
  TOpenedFiles files;
  Enter();
  // Without the "select" column the button exports every type of the tenant at once, unpaged.
  Find<QPushButton>("ButtonExportToExcel")->click();
  ASSERT_TRUE(Settle());
  ASSERT_EQ(files.Urls.size(), 1);
  EXPECT_TRUE(files.Urls.first().fileName().startsWith(QStringLiteral("erp_type_taxations_")));
  EXPECT_FALSE(LastListQuery().hasQueryItem(QStringLiteral("page")));
  const QList<QStringList> all = files.Rows(0);
  ASSERT_EQ(all.size(), 1 + Grid()->RowCount() - 1);
  EXPECT_EQ(all.first(), (QStringList{"Тип налогообложения", "Размер НДС (%)", "Видимость"}));
  EXPECT_TRUE(all.contains(QStringList{"ОСНО", "20", "да"}));

  // With it, only the ticked rows go out, as the grid shows them.
  View->ShowColumn(QStringLiteral("select"), true);
  View->FillGrid(true);
  Grid()->SetChecked(Col("select"), 2, true);
  View->MenuItemExportToExcelSelectedOnlyClick();
  ASSERT_EQ(files.Urls.size(), 2);
  const QList<QStringList> ticked = files.Rows(1);
  ASSERT_EQ(ticked.size(), 2);
  EXPECT_EQ(ticked.at(1), (QStringList{Grid()->Cells(Col("title"), 2), Grid()->Cells(Col("vat"), 2),
                                      Grid()->Checked(Col("visible"), 2) ? QStringLiteral("да") : QStringLiteral("нет")}));
}

// Pictures of both themes for a look by eye: set ERP_TYPE_GRID_SHOTS to a folder.
TEST_F(ViewTypeInvoices, PicturesOfBothThemes)
{
  const QByteArray folder = qgetenv("ERP_TYPE_GRID_SHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_TYPE_GRID_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Enter(TRights(), QStringLiteral("{\"config_is_default\":false,\"columns\":[{\"code\":\"select\",\"order\":0,\"visible\":true,\"width\":100}]}"),
          theme);
    View->GetColumnHeaderEdit(QStringLiteral("title"))->setText(QStringLiteral("сч"));
    Grid()->SetChecked(Col("select"), 2, true);
    QApplication::processEvents();
    Main->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/type_invoices_") + theme + QStringLiteral(".png"));
  }
}

}  // namespace ViewTypeGridTest
