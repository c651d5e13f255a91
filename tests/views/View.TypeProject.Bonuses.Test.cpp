// The bonus table of a project type against the stand-in: the page it asks for, what a typed cell
// or default bonus sends (and what a typo does not), adding and deleting rows, the read-only user,
// the settings, and the hand-over from the project types screen.
#include "views/View.TypeProject.Bonuses.h"

#include "components/Component.Grid.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "forms/main/Form.Main.Switches.h"
#include "support/Test.Guards.h"
#include "views/View.MainWindow.h"
#include "support/Test.ModelTester.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The project types screen as the bonus table sees it: its class name and its selected type.
class TViewTypeProjects : public TViewBase
{
  Q_OBJECT
 public:
  using TViewBase::TViewBase;
  Q_INVOKABLE TTypeProject* SelectedTypeProject() const { return Selected; }
  TTypeProject* Selected = nullptr;
};

// Any other screen that happens to answer the same.
class TViewOtherTypes : public TViewBase
{
  Q_OBJECT
 public:
  using TViewBase::TViewBase;
  Q_INVOKABLE TTypeProject* SelectedTypeProject() const { return Selected; }
  TTypeProject* Selected = nullptr;
};

TEST(TypeProjectBonusesHandOver, TheSelectedTypeComesOnlyFromTheProjectTypesScreen)
{
  (void)ViewClass<TViewTypeProjects>();
  (void)ViewClass<TViewOtherTypes>();
  TTypeProject selected;
  selected.SetId(12);
  selected.SetClientSystemId(2);
  selected.SetTitle(QStringLiteral("Аудит"));
  selected.SetDefaultBonus(-3);
  TViewTypeProjects types(nullptr, nullptr);
  TViewOtherTypes other(nullptr, nullptr);
  other.Selected = &selected;
  TViewTypeProjectBonuses bonuses(nullptr, nullptr);
  bonuses.InitializeView();

  HandOverTypeProjectBonuses(&bonuses, &other);
  HandOverTypeProjectBonuses(&bonuses, &types);  // nothing selected
  HandOverTypeProjectBonuses(&bonuses, nullptr);
  EXPECT_EQ(bonuses.TypeProject()->Id(), -1);
  EXPECT_EQ(bonuses.ClientSystemId(), -1);

  types.Selected = &selected;
  HandOverTypeProjectBonuses(&bonuses, &types);
  EXPECT_EQ(bonuses.ClientSystemId(), 2);
  EXPECT_EQ(bonuses.TypeProject()->Id(), 12);
  EXPECT_NE(bonuses.TypeProject(), &selected) << "the screen keeps its own copy";
  EXPECT_EQ(bonuses.findChild<QLineEdit*>(QStringLiteral("EditTypeProject"))->text(), QStringLiteral("Аудит"));
  EXPECT_EQ(bonuses.findChild<QLineEdit*>(QStringLiteral("EditDefaultBonus"))->text(), QStringLiteral("-3"));
}

// The window around the screen: its theme's sheet, and the popups the screen sends.
class TBonusHost : public QWidget, public IFormMain
{
 public:
  explicit TBonusHost(const QString& ATheme) : FTheme(ATheme) { setStyleSheet(TStyleBook::Sheet(ATheme)); }
  QStringList Popups;
  int ShadowDepth = 0;
  QWidget* FormWidget() override { return this; }
  QString StyleBook() const override { return TStyleBook::Sheet(FTheme); }
  void ApplyLocale() override {}
  void ApplyRole(const TRole*) override {}
  void ApplyRoleRights() override {}
  void ApplyShowHint() override {}
  void ApplyTheme(const QString&, const QString&, int) override {}
  void UpdateActiveBookmark(TViewBase*) override {}
  void CollapseMenu() override {}
  void ShowShadow() override { ++ShadowDepth; }
  void HideShadow(bool) override { --ShadowDepth; }
  void StartPopupMessage(const QString& AText, const QString&, TPopupMessageType) override { Popups << AText; }

 private:
  QString FTheme;
};

class TypeProjectBonusesTest : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (HasFatalFailure()) return;
    TViewTypeProjectBonuses::SetDeleteQuestion([this](TViewTypeProjectBonuses*, const QString& ATitle, const QString& AContent) {
      Questions << ATitle + QStringLiteral(" | ") + AContent;
      return Answer;
    });
  }
  void TearDown() override
  {
    EXPECT_TRUE(Models.IsClean());
    View.reset();
    Host.reset();
    AuthTest::StandinBroker::TearDown();
  }

  // A project type of the demo tenant with the given rows (start, final, percent; -1 for none).
  qint64 MakeType(const QString& ATitle, double ADefaultBonus, const QList<std::array<double, 3>>& ARows)
  {
    TTypeProject type;
    type.SetTitle(ATitle);
    type.SetClientSystemId(1);
    type.SetVisible(true);
    type.SetDefaultBonus(ADefaultBonus);
    auto status = std::make_shared<TTypeProjectStatus>();
    StartTypeProjectAdd(Broker, status, &type);
    EXPECT_TRUE(WaitDone(status));
    const qint64 id = status->Entity()->Id();
    EXPECT_GE(id, 0);
    for (const auto& row : ARows) {
      TTypeProjectBonus bonus;
      bonus.SetTypeProjectId(id);
      bonus.SetStartAmount(row[0]);
      bonus.SetFinalAmount(row[1]);
      bonus.SetPercent(row[2]);
      auto added = std::make_shared<TTypeProjectBonusStatus>();
      StartTypeProjectBonusAdd(Broker, added, &bonus);
      EXPECT_TRUE(WaitDone(added));
    }
    Type = std::make_unique<TTypeProject>();
    Type->Assign(status->Entity());
    return id;
  }

  // Opens the screen as the main window does, with the type handed over (or none), and waits
  // for the role and the first page.
  void Open(const TTypeProject* AType, const QString& ATheme = QStringLiteral("light"), const QString& AConfig = QString())
  {
    View.reset();
    Host = std::make_unique<TBonusHost>(ATheme);
    Host->resize(900, 520);
    TViewOptions options;
    options.Theme = ATheme;
    View.reset(static_cast<TViewTypeProjectBonuses*>(CreateView(ViewClass<TViewTypeProjectBonuses>(), Host.get(), Broker, options, AConfig)));
    View->setGeometry(Host->rect());
    Grid = View->findChild<TTMSFMXGrid*>(QStringLiteral("GridData"));
    ASSERT_NE(Grid, nullptr);
    Models.Watch(Grid->GridModel());
    View->ApplyDefaultValues();
    View->SetTypeProject(AType);
    View->BeforeSwitchToView();
    Host->show();
    QApplication::setActiveWindow(Host.get());
    View->AfterSwitchToView();
    ASSERT_TRUE(Settle());
  }
  // Ticks the screen until nothing is pending and every outcome has been read.
  bool Settle()
  {
    RViewBase next = nullptr;
    return WaitUntil([&] {
      View->ScreenTasks(next);
      return View->GetWaitState() == 0 && View->IsSettled();
    }, 10000);
  }
  template <class T = QWidget>
  T* Control(const char* AName) const
  {
    return View->findChild<T*>(QLatin1String(AName));
  }
  QStringList Row(int ARow) const { return {Grid->Cells(0, ARow), Grid->Cells(1, ARow), Grid->Cells(2, ARow)}; }
  // Types into a cell's editor and leaves it with Enter; nothing typed leaves it untouched.
  void TypeIntoCell(int ACol, int ARow, const std::optional<QString>& AText)
  {
    Grid->SelectCell(ACol, ARow);
    Grid->setFocus();
    Grid->edit(Grid->GridModel()->index(ARow - Grid->FixedRows(), ACol));
    auto* editor = Grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "the cell does not open its editor";
    if (AText) {
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Backspace);
      QTest::keyClicks(editor, *AText);
    }
    QTest::keyClick(editor, Qt::Key_Return);
  }
  QJsonArray Puts(const QString& APath) const { return RequestsTo(APath, QStringLiteral("PUT")); }
  static QJsonObject Body(const QJsonValue& AEntry, const char* AKey)
  {
    return QJsonDocument::fromJson(AEntry.toObject().value(QStringLiteral("body")).toString().toUtf8()).object().value(QLatin1String(AKey)).toObject();
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<TViewTypeProjectBonuses::TAskProc> Question{&TViewTypeProjectBonuses::DeleteQuestion,
                                                                            &TViewTypeProjectBonuses::SetDeleteQuestion};
  QStringList Questions;
  int Answer = mrNo;
  std::unique_ptr<TTypeProject> Type;
  std::unique_ptr<TBonusHost> Host;
  std::unique_ptr<TViewTypeProjectBonuses> View;
  TTMSFMXGrid* Grid = nullptr;
  TestModel::TModelCheck Models;
};

TEST_F(TypeProjectBonusesTest, AsksForTheTypesPageAndShowsStoredValues)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Пусконаладка"), 0, {{0, -1, 4.5}, {1000, 250000.75, 6}});
  Standin.ClearRequestLog();
  Open(Type.get());
  EXPECT_EQ(Control<QLineEdit>("EditTypeProject")->text(), QStringLiteral("Пусконаладка"));
  EXPECT_EQ(Control<QLineEdit>("EditDefaultBonus")->text(), QStringLiteral("0")) << "0 shows as 0";
  ASSERT_EQ(Grid->RowCount(), 3);
  EXPECT_EQ(Row(1), (QStringList{"0", "", "4.5"})) << "0 shows as 0, none shows empty";
  EXPECT_EQ(Row(2), (QStringList{"1000", "250000.75", "6"}));
  EXPECT_EQ(Control<QLabel>("LabelCurrentPage")->text(), QStringLiteral("1 / 1"));

  // The page size from the menu asks for page 1 again.
  for (QAction* item : Control<QMenu>("PopupMenuItemsPerPage")->actions())
    if (item->objectName() == QLatin1String("MenuItemItemsPerPage25")) item->trigger();
  ASSERT_TRUE(Settle());
  const QJsonArray gets = RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("GET"));
  ASSERT_EQ(gets.size(), 2);
  EXPECT_EQ(gets.last().toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("type_project_id=%1&page=1&count=25").arg(id));
  EXPECT_EQ(Control<QPushButton>("ButtonItemsPerPage")->text(), QStringLiteral("На стр. 25"));
}

TEST_F(TypeProjectBonusesTest, TheDefaultBonusIsSentPerReadableKeystrokeAndOnceMoreOnLeaving)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Бонус по умолчанию"), 2.5, {});
  Open(Type.get());
  const QString path = QStringLiteral("/type_projects/%1").arg(id);
  auto* edit = Control<QLineEdit>("EditDefaultBonus");
  EXPECT_EQ(edit->text(), QStringLiteral("2.5"));
  EXPECT_EQ(Puts(path).size(), 0) << "showing the value sends nothing";
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);  // empty: nothing to send
  const auto sentValues = [&] {
    EXPECT_TRUE(Settle());
    QList<double> values;
    for (const QJsonValue& put : Puts(path)) values << Body(put, "type_project").value(QStringLiteral("default_project_bonus")).toDouble();
    return values;
  };
  QTest::keyClicks(edit, QStringLiteral("15."));
  EXPECT_EQ(sentValues(), (QList<double>{1, 15, 15}));
  // Leaving after typing sends once more; leaving again without typing does not.
  edit->clearFocus();
  EXPECT_EQ(sentValues(), (QList<double>{1, 15, 15, 15}));
  edit->setFocus();
  edit->clearFocus();
  EXPECT_EQ(sentValues().size(), 4);
  // A letter makes no number: nothing for the keystroke, nothing for leaving.
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A);
  edit->clearFocus();
  EXPECT_EQ(sentValues().size(), 4);
  EXPECT_DOUBLE_EQ(View->TypeProject()->DefaultBonus(), 15.0);
}

TEST_F(TypeProjectBonusesTest, WithoutAProjectTypeNothingIsAddedOrSaved)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Open(nullptr);
  auto* add = Control<QToolButton>("ButtonAdd");
  auto* edit = Control<QLineEdit>("EditDefaultBonus");
  EXPECT_TRUE(add->isVisible()) << "the right allows adding";
  EXPECT_FALSE(add->isEnabled());
  EXPECT_FALSE(edit->isEnabled());
  View->ButtonAddClick();
  edit->setText(QStringLiteral("5"));
  View->EditDefaultBonusTyping();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("POST")).isEmpty());
  EXPECT_TRUE(Puts(QStringLiteral("/type_projects/")).isEmpty());
  EXPECT_EQ(RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("GET")).last().toObject().value(QStringLiteral("query")).toString(),
            QStringLiteral("type_project_id=&page=1&count=50"));
}

TEST_F(TypeProjectBonusesTest, AReadOnlyUserChangesNothing)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  MakeType(QStringLiteral("Только чтение"), 1, {{1, 2, 3}});
  ASSERT_EQ(SignIn(AuthTest::UserEmail, AuthTest::UserPassword), TDataState::Success);
  Open(Type.get());
  ASSERT_EQ(Grid->RowCount(), 2);
  EXPECT_FALSE(View->IsEditable());
  EXPECT_FALSE(Control<QToolButton>("ButtonAdd")->isVisible());
  EXPECT_FALSE(Control<QLineEdit>("EditDefaultBonus")->isEnabled());
  EXPECT_FALSE(Grid->CellControlEnabled(3, 1)) << "the delete button is disabled";
  EXPECT_FALSE(Grid->Cell(3, 1)->IsVisible);
  for (int col = 0; col < 3; ++col) EXPECT_FALSE(Grid->IsCellEditable(Grid->GridModel()->index(0, col))) << col;
  View->GridButtonDeleteClick(3, 1);
  EXPECT_TRUE(Questions.isEmpty());
}

TEST_F(TypeProjectBonusesTest, DeletingAsksFirstAndRemovesTheRowWithoutReloading)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  MakeType(QStringLiteral("Удаление"), 1, {{0, 10, 1}, {10, 20, 2}, {20, 30, 3}});
  Open(Type.get());
  const qint64 middle = View->Bonuses()->GetItem(1)->Id();
  Standin.ClearRequestLog();
  // No keeps the row and the id asked about.
  Answer = mrNo;
  View->GridButtonDeleteClick(3, 2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Questions, QStringList{QStringLiteral("Внимание | Вы действительно желаете удалить бонус?")});
  EXPECT_EQ(View->SelectedBonusId(), middle);
  EXPECT_EQ(Host->ShadowDepth, 0);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_bonus_projects/%1").arg(middle)).isEmpty());
  // Yes deletes it; the rows after it move up and nothing is asked for again.
  Answer = mrYes;
  Grid->ClickAt(Grid->CellRect(3, 2).center());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/type_bonus_projects/%1").arg(middle), QStringLiteral("DELETE")).size(), 1);
  ASSERT_EQ(Grid->RowCount(), 3);
  EXPECT_EQ(Row(1), (QStringList{"0", "10", "1"}));
  EXPECT_EQ(Row(2), (QStringList{"20", "30", "3"}));
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("GET")).isEmpty());
}

TEST_F(TypeProjectBonusesTest, SettingsKeepThePageSizeAndWidthsInTheirOrder)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Open(nullptr, QStringLiteral("light"), QStringLiteral("{\"Config\":{\"ItemsPerPage\":\"0\",\"StartWidth\":\"-5\",\"FinalWidth\":\"120\"}}"));
  EXPECT_EQ(View->ItemsPerPage(), 1);
  EXPECT_EQ(Grid->ColumnWidths(0), 0.0);
  EXPECT_EQ(Grid->ColumnWidths(1), 120.0);
  EXPECT_EQ(View->GetConfig(),
            QStringLiteral("{\"Config\":{\"ItemsPerPage\":\"1\",\"StartWidth\":\"0\",\"FinalWidth\":\"120\",\"PercentWidth\":\"80\",\"DeleteWidth\":\"80\"}}"));
  // Text that is not an object changes nothing.
  View->SetConfig(QStringLiteral("[1]"));
  EXPECT_EQ(View->ItemsPerPage(), 1);
  EXPECT_EQ(Grid->ColumnWidths(1), 120.0);
  EXPECT_EQ(View->GetBookmarkTitle(), QStringLiteral("БОНУСЫ ТИПА ПРОЕКТА"));
}

// Pictures of the screen for a look by eye, in both themes, with a typo marked. Taken only when
// ERP_BONUS_SHOTS names a folder.
TEST_F(TypeProjectBonusesTest, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_BONUS_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_BONUS_SHOTS to a folder to take the pictures";
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  MakeType(QStringLiteral("Внедрение CRM"), 2.5, {{0, 100000, 3}, {100000, 500000.5, 4.5}, {500000.5, -1, 6}});
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Open(Type.get(), theme);
    TypeIntoCell(1, 3, QStringLiteral("1,5"));
    Grid->SelectCell(0, 1);
    QCoreApplication::processEvents();
    Host->grab().save(folder + QStringLiteral("/bonuses_") + theme + QStringLiteral(".png"));
  }
}

}  // namespace

#include "View.TypeProject.Bonuses.Test.moc"
