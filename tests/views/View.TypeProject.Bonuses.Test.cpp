// The bonus table of a project type against the stand-in: the page it asks for, what a typed cell
// or default bonus sends (and what a typo does not), adding and deleting rows, the read-only user,
// the settings, and the hand-over from the project types screen.
#include "views/View.TypeProject.Bonuses.h"

#include "components/Component.Grid.h"
#include "components/Component.Shapes.h"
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
  // Ticks the screen as the main window's timer does, with the events queued meanwhile (an
  // editor left with Enter hands its text over from the event loop), until nothing is pending
  // and every outcome has been read.
  bool Settle()
  {
    RViewBase next = nullptr;
    return WaitUntil([&] {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QLineEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr) << "the cell does not open its editor";
    if (AText) {
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Backspace);
      QTest::keyClicks(editor, *AText);
    }
    QTest::keyClick(editor, Qt::Key_Return);
  }
  // The grid's open cell editor (a closed one may wait for its deletion).
  QLineEdit* OpenEditor() const
  {
    for (QLineEdit* editor : Grid->viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible()) return editor;
    return nullptr;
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
  const qint64 id = MakeType(QStringLiteral("Пусконаладка"), 0, {{0, -1, 4.5}, {1000, 250000.75, 6}, {0.1 + 0.2, 123456789012345.0, 2.5e-7}});
  Standin.ClearRequestLog();
  Open(Type.get());
  EXPECT_EQ(Control<QLineEdit>("EditTypeProject")->text(), QStringLiteral("Пусконаладка"));
  EXPECT_EQ(Control<QLineEdit>("EditDefaultBonus")->text(), QStringLiteral("0")) << "0 shows as 0";
  ASSERT_EQ(Grid->RowCount(), 4);
  EXPECT_EQ(Row(1), (QStringList{"0", "", "4.5"})) << "0 shows as 0, none shows empty";
  EXPECT_EQ(Row(2), (QStringList{"1000", "250000.75", "6"}));
  EXPECT_EQ(Row(3), (QStringList{"0.3", "123456789012345", "2.5e-07"})) << "up to 15 significant digits";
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

struct TCellCase
{
  const char* Typed;
  bool IsSent;
  std::optional<double> Sent;  // "begin_amount": nothing for null
  double Stored;               // the row's value afterwards
  bool IsMarked;
};

TEST_F(TypeProjectBonusesTest, ATypedCellSendsItsNumberAndATypoSendsNothing)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  MakeType(QStringLiteral("Типы ячеек"), 2, {{100, 200, 3}});
  Open(Type.get());
  const qint64 rowId = View->Bonuses()->GetItem(0)->Id();
  const QString path = QStringLiteral("/type_bonus_projects/%1").arg(rowId);
  const TCellCase cases[] = {
      {"12.5", true, 12.5, 12.5, false},
      {"12,5", false, {}, 12.5, true},   // a comma is a typo: the stored 12.5 stays
      {"abc", false, {}, 12.5, true},
      {"15.", true, 15.0, 15.0, false},
      {" 7 ", true, 7.0, 7.0, false},    // blanks around a number are not a typo
      {"", true, {}, -1.0, false},       // only an emptied cell sends none
      {"-3", true, {}, -3.0, false},     // a negative value is none
  };
  int sent = 0;
  for (const TCellCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    TypeIntoCell(0, 1, QString::fromUtf8(c.Typed));
    ASSERT_TRUE(Settle());
    if (c.IsSent) ++sent;
    const QJsonArray puts = Puts(path);
    ASSERT_EQ(puts.size(), sent);
    if (c.IsSent) {
      const QJsonObject body = Body(puts.last(), "type_bonus_project");
      const QJsonValue begin = body.value(QStringLiteral("begin_amount"));
      if (c.Sent)
        EXPECT_DOUBLE_EQ(begin.toDouble(), *c.Sent);
      else
        EXPECT_TRUE(begin.isNull());
      // The other values go as they were.
      EXPECT_DOUBLE_EQ(body.value(QStringLiteral("end_amount")).toDouble(), 200.0);
      EXPECT_DOUBLE_EQ(body.value(QStringLiteral("bonus_percent")).toDouble(), 3.0);
    }
    EXPECT_DOUBLE_EQ(View->Bonuses()->GetItem(0)->StartAmount(), c.Stored);
    EXPECT_EQ(View->IsCellMarked(0, 1), c.IsMarked);
    EXPECT_EQ(Grid->Cells(0, 1), QString::fromUtf8(c.Typed)) << "the cell keeps what was typed";
  }
  // Leaving an editor without typing sends nothing.
  TypeIntoCell(1, 1, std::nullopt);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Puts(path).size(), sent);
  // The next page shows what is stored: -3 went as none, the cell is empty and unmarked.
  View->StartBonusesRetrieve(1, -1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Row(1), (QStringList{"", "200", "3"}));
  EXPECT_FALSE(View->IsCellMarked(0, 1));
  EXPECT_TRUE(Host->Popups.isEmpty()) << Host->Popups.join(QLatin1Char('\n')).toStdString();
}

TEST_F(TypeProjectBonusesTest, TypingLeftInAnOpenEditorGoesOutBeforeTheNextPage)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  MakeType(QStringLiteral("Открытый редактор"), 1, {{100, 200, 3}, {200, 300, 4}});
  Open(Type.get());
  const qint64 rowId = View->Bonuses()->GetItem(0)->Id();
  Grid->SelectCell(0, 1);
  Grid->setFocus();
  Grid->edit(Grid->GridModel()->index(0, 0));
  QLineEdit* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("44"));
  // A new page size asks for page 1 while the editor is still open.
  for (QAction* item : Control<QMenu>("PopupMenuItemsPerPage")->actions())
    if (item->objectName() == QLatin1String("MenuItemItemsPerPage10")) item->trigger();
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Puts(QStringLiteral("/type_bonus_projects/%1").arg(rowId));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_DOUBLE_EQ(Body(puts.first(), "type_bonus_project").value(QStringLiteral("begin_amount")).toDouble(), 44.0);
  EXPECT_EQ(Row(1), (QStringList{"44", "200", "3"})) << "the page shows the value sent, not the one before";
  EXPECT_EQ(Row(2), (QStringList{"200", "300", "4"}));
  EXPECT_EQ(OpenEditor(), nullptr);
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

TEST_F(TypeProjectBonusesTest, AnAddedRowGoesBeyondThePageWithItsFirstEditorOpen)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Добавление"), 1, {{0, 10, 1}, {10, 20, 2}, {20, -1, 3}});
  Open(Type.get(), QStringLiteral("light"), QStringLiteral("{\"Config\":{\"ItemsPerPage\":\"2\"}}"));
  ASSERT_EQ(Grid->RowCount(), 3);
  EXPECT_EQ(Control<QLabel>("LabelCurrentPage")->text(), QStringLiteral("1 / 2"));
  Standin.ClearRequestLog();
  Control<QToolButton>("ButtonAdd")->click();
  EXPECT_FALSE(Control<QToolButton>("ButtonAdd")->isEnabled()) << "a second click cannot add a second row";
  ASSERT_TRUE(Settle());
  const QJsonArray posts = RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  const QJsonObject body = Body(posts.first(), "type_bonus_project");
  EXPECT_EQ(body.value(QStringLiteral("type_project_id")).toInteger(), id);
  for (const char* key : {"begin_amount", "end_amount", "bonus_percent"}) EXPECT_TRUE(body.value(QLatin1String(key)).isNull()) << key;
  ASSERT_EQ(Grid->RowCount(), 4) << "the row is added beyond the page size";
  EXPECT_EQ(Row(3), (QStringList{"", "", ""}));
  EXPECT_EQ(Control<QLabel>("LabelCurrentPage")->text(), QStringLiteral("1 / 2")) << "the paging bar waits for the next page";
  EXPECT_EQ(Grid->currentIndex().row(), 2);
  EXPECT_EQ(Grid->currentIndex().column(), 0);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_bonus_projects"), QStringLiteral("GET")).isEmpty());
  // Typing into the open editor and leaving it sends the new row.
  QLineEdit* editor = OpenEditor();
  ASSERT_NE(editor, nullptr) << "the new row's editor is open";
  QTest::keyClicks(editor, QStringLiteral("30"));
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(Settle());
  const QJsonArray puts = Puts(QStringLiteral("/type_bonus_projects/%1").arg(View->Bonuses()->GetItem(2)->Id()));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_DOUBLE_EQ(Body(puts.first(), "type_bonus_project").value(QStringLiteral("begin_amount")).toDouble(), 30.0);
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

TEST_F(TypeProjectBonusesTest, FailuresShowTheOperationsText)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Ошибки"), 1, {{0, 10, 1}});
  Open(Type.get());
  const qint64 rowId = View->Bonuses()->GetItem(0)->Id();
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", QStringLiteral("/type_bonus_projects/%1").arg(rowId)}, {"method", "PUT"}, {"kind", "answer"},
                                           {"status", 403}, {"body", QJsonObject{{"success", false}}}}));
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", QStringLiteral("/type_projects/%1").arg(id)}, {"method", "PUT"}, {"kind", "answer"},
                                           {"status", 422}, {"body", QJsonObject{{"success", false}}}}));
  TypeIntoCell(2, 1, QStringLiteral("7"));
  auto* edit = Control<QLineEdit>("EditDefaultBonus");
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_5);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Host->Popups.contains(QStringLiteral("Не удается обновить бонус (нет прав доступа).")));
  EXPECT_TRUE(Host->Popups.contains(QStringLiteral("Не удается обновить бонус по умолчанию (номер ошибки 422).")));
  // Codes are looked up in their order; the connection text wins.
  Host->Popups.clear();
  View->MakeError(QStringLiteral("#delete[500]"));
  View->MakeError(QStringLiteral("#list[403]#connection"));
  EXPECT_EQ(Host->Popups, (QStringList{"Не удается удалить бонус (номер ошибки 500).", "Отсутствует соединение с Интернет."}));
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

TEST_F(TypeProjectBonusesTest, TheHeaderRowAndPageBoxFollowTheTheme)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  struct TCase
  {
    const char* Theme;
    bool IsDark;
  };
  for (const TCase& c : {TCase{"light", false}, TCase{"dark", true}}) {
    SCOPED_TRACE(c.Theme);
    Open(nullptr, QString::fromLatin1(c.Theme));
    const QColor area = QColor::fromRgba(View->ThemeColor(QStringLiteral("area")));
    const TGridColors& colors = Grid->Colors();
    EXPECT_EQ(colors.HeaderFill.lightness() < 128, c.IsDark) << colors.HeaderFill.name().toStdString();
    EXPECT_NE(colors.HeaderFont.lightness() < 128, c.IsDark) << "the captions stand out from their fill";
    if (!c.IsDark) {
      EXPECT_EQ(colors.HeaderFill, QColor(0xF1, 0xF3, 0xF6));
    }
    EXPECT_NE(Control<TRectangle>("RectangleCurrentPage")->StrokeColor(), area) << "the page box has a visible border";
  }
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

