// The motivation type card and the motivation types list: what a save sends (the setup body, then
// an update of the setup the first save created), which retrieve it asks for, the tick and visibility rules of the kinds
// table, the rights, the leader bonus cards and their delayed removal, and the saved layout.
#include "views/View.TypeMotivation.h"
#include "views/View.TypeMotivations.h"

#include "components/Component.ElidedLabel.h"
#include "components/Component.Grid.h"
#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "models/Model.Role.h"
#include "support/Test.Guards.h"
#include "views/View.MainWindow.h"
#include "views/View.OwnGrid.TestSupport.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <map>

namespace {

// The window around the card: its theme's sheet, and the popups the card sends.
class TMotivationHost : public QWidget, public IFormMain
{
 public:
  explicit TMotivationHost(const QString& ATheme) : FTheme(ATheme) { setStyleSheet(TStyleBook::Sheet(ATheme)); }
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

using TPicked = std::vector<std::pair<TViewTypeMotivation::TCardKind, TSimpleItem*>>;

// A role that holds "type_motivations" with the given levels (no right at all when AIsRight is false).
std::unique_ptr<TRole> MakeRole(bool AIsRight, bool AIsDataAccess, bool AIsView)
{
  auto role = std::make_unique<TRole>();
  role->SetId(1);
  if (AIsRight) {
    TRoleRight right;
    right.SetId(QStringLiteral("type_motivations"));
    right.SetIsDataAccess(AIsDataAccess);
    right.SetIsView(AIsView);
    role->Rights()->Add(&right);
  }
  return role;
}

// The card and its window, shown, without a service.
class TypeMotivationCard : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    TViewTypeMotivation::SetPick([this](TViewTypeMotivation*, TViewTypeMotivation::TCardKind AKind, QWidget*, qint64 AClientSystemId,
                                        TSimpleItem& AChosen) {
      PickedTenants << AClientSystemId;
      if (NextPick.empty()) return false;
      const auto [kind, id, title] = NextPick.front();
      NextPick.erase(NextPick.begin());
      EXPECT_EQ(kind, AKind);
      AChosen.SetId(id);
      AChosen.SetTitle(title);
      return true;
    });
  }
  void TearDown() override
  {
    View.reset();
    Host.reset();
  }

  void Open(TBroker* ABroker, const QString& ATheme = QStringLiteral("light"), const QString& AConfig = QString())
  {
    View.reset();
    Host = std::make_unique<TMotivationHost>(ATheme);
    Host->resize(1100, 900);
    TViewOptions options;
    options.Theme = ATheme;
    View.reset(static_cast<TViewTypeMotivation*>(CreateView(ViewClass<TViewTypeMotivation>(), Host.get(), ABroker, options, AConfig)));
    View->setGeometry(Host->rect());
    Grid = View->findChild<TTMSFMXGrid*>(QStringLiteral("GridData1"));
    ASSERT_NE(Grid, nullptr);
    Host->show();
    View->ResizeView();
  }
  // The card alone with a type and an editing role.
  void OpenEditable(const TTypeMotivation* AType)
  {
    Open(nullptr);
    const auto role = MakeRole(true, true, true);
    View->SetAuthRole(role.get());
    View->SetTypeMotivation(AType);
    View->EnableClicks();
  }
  template <class T = QWidget>
  T* Control(const QString& AName) const
  {
    return View->findChild<T*>(AName);
  }
  // A click on a box of the kinds table where the mouse would give it.
  void Click(int ACol, int ARow)
  {
    static_cast<QAbstractItemView*>(Grid)->scrollTo(Grid->GridModel()->index(ARow - 1, ACol));
    Grid->ClickAt(Grid->CellRect(ACol, ARow).center());
  }
  bool Shown(const char* ALayout) const { return View->IsLayoutShown(Control(QLatin1String(ALayout))); }
  QStringList CardTitles() const
  {
    QStringList titles;
    for (const auto& card : View->LeaderBonusCards()) titles << card.LabelTitle->FullText();
    return titles;
  }
  void Tick()
  {
    RViewBase next = nullptr;
    QCoreApplication::processEvents();
    View->ScreenTasks(next);
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TScopedValue<TViewTypeMotivation::TPickProc> PickGuard{&TViewTypeMotivation::Pick, &TViewTypeMotivation::SetPick};
  struct TNext
  {
    TViewTypeMotivation::TCardKind Kind;
    qint64 Id;
    QString Title;
  };
  std::vector<TNext> NextPick;
  QList<qint64> PickedTenants;
  std::unique_ptr<TMotivationHost> Host;
  std::unique_ptr<TViewTypeMotivation> View;
  TTMSFMXGrid* Grid = nullptr;
};

std::unique_ptr<TTypeMotivation> TypeWithCards(const QStringList& AStructures, const QStringList& ACompanies)
{
  auto type = std::make_unique<TTypeMotivation>();
  type->SetId(77);
  type->SetClientSystemId(1);
  type->SetTitle(QStringLiteral("Менеджеры"));
  type->SetExtendedId(5);
  qint64 id = 10;
  for (const QString& title : AStructures) type->Structures()->Add(id++, title);
  id = 10;
  for (const QString& title : ACompanies) type->Companies()->Add(id++, title);
  return type;
}

TEST_F(TypeMotivationCard, TickingOneWayOfSettingARealisationPercentUnticksTheOtherTwo)
{
  struct TCase
  {
    int Row;
    std::vector<int> Ticked;  // columns ticked before the click
    int Col;                  // the click
    std::map<int, bool> After;
  };
  const TCase cases[] = {
      {1, {3, 4, 5}, 1, {{1, true}, {3, false}, {4, false}, {5, true}}},
      {7, {1, 3, 6}, 4, {{1, false}, {3, false}, {4, true}, {6, true}}},
      {2, {1}, 3, {{1, false}, {3, true}, {4, false}}},
      {3, {5, 6}, 1, {{1, true}, {5, true}, {6, true}}},
      // Unticking unticks nothing else.
      {1, {1, 5}, 1, {{1, false}, {5, true}}},
  };
  const auto type = TypeWithCards({}, {});
  OpenEditable(type.get());
  for (const TCase& c : cases) {
    View->SetTypeMotivation(type.get());
    for (const int col : c.Ticked) Grid->SetChecked(col, c.Row, true);
    Click(c.Col, c.Row);
    for (const auto& [col, isTicked] : c.After)
      EXPECT_EQ(Grid->Checked(col, c.Row), isTicked) << "row " << c.Row << ", click on " << c.Col << ", column " << col;
  }
}

TEST_F(TypeMotivationCard, TablesAndLeaderAreaFollowTheirKindsBoxes)
{
  struct TCase
  {
    std::vector<std::pair<int, int>> Clicks;  // (column, row)
    bool Satisfaction, Deadline, Client, Leader;
  };
  const TCase cases[] = {
      {{}, false, false, false, false},
      {{{5, 9}}, false, false, false, true},
      {{{5, 8}}, true, false, false, true},
      {{{5, 8}, {5, 8}}, false, false, false, false},
      {{{6, 1}}, false, true, false, false},
      {{{6, 11}}, false, false, false, true},
      {{{1, 3}}, false, false, true, false},
      {{{6, 6}, {6, 6}}, false, false, false, false},
      {{{1, 12}, {5, 2}}, true, false, false, false},
  };
  const auto type = TypeWithCards({}, {});
  OpenEditable(type.get());
  for (const TCase& c : cases) {
    View->SetTypeMotivation(type.get());
    QString clicks;
    for (const auto& [col, row] : c.Clicks) {
      Click(col, row);
      clicks += QStringLiteral("(%1,%2)").arg(col).arg(row);
    }
    EXPECT_EQ(Shown("LayoutGrid2"), c.Satisfaction) << clicks.toStdString();
    EXPECT_EQ(Shown("LayoutGrid3"), c.Deadline) << clicks.toStdString();
    EXPECT_EQ(Shown("LayoutGrid4"), c.Client) << clicks.toStdString();
    EXPECT_EQ(Shown("LayoutLeaderBonus"), c.Leader) << clicks.toStdString();
  }
}

TEST_F(TypeMotivationCard, ATypeWithoutSetupShowsZerosAndNothingTicked)
{
  TTypeMotivation type;
  type.SetId(3);
  type.SetTitle(QStringLiteral("Без настройки"));
  OpenEditable(&type);
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(Grid->Cells(2, row), QStringLiteral("0")) << row;
  for (int row = 1; row <= 15; ++row)
    for (int col = 1; col <= 6; ++col) EXPECT_FALSE(Grid->Checked(col, row)) << col << "," << row;
  for (const char* name : {"GridData2", "GridData3", "GridData4"})
    for (int col = 1; col <= 10; ++col) EXPECT_EQ(Control<TTMSFMXGrid>(QLatin1String(name))->Cells(col, 1), QStringLiteral("0")) << name;
  for (const char* layout : {"LayoutGrid2", "LayoutGrid3", "LayoutGrid4", "LayoutLeaderBonus"}) EXPECT_FALSE(Shown(layout)) << layout;
  EXPECT_EQ(Control<TElidedLabel>(QStringLiteral("LabelHeaderValue"))->FullText(), QStringLiteral(" \"Без настройки\""));
}

TEST_F(TypeMotivationCard, OnlyDataAccessWithViewMakesTheCardEditable)
{
  struct TCase
  {
    bool IsRight, IsDataAccess, IsView, IsEditable;
  };
  const TCase cases[] = {
      {false, false, false, false}, {true, false, true, false}, {true, true, false, false}, {true, true, true, true}};
  const auto type = TypeWithCards({QStringLiteral("Отдел продаж")}, {});
  type->SetTM1IsFixedPercent(true);
  type->SetTM1Percent(7);
  Open(nullptr);
  for (const TCase& c : cases) {
    const auto role = MakeRole(c.IsRight, c.IsDataAccess, c.IsView);
    View->SetAuthRole(role.get());
    View->SetTypeMotivation(type.get());
    View->EnableClicks();
    const std::string name = std::to_string(c.IsRight) + std::to_string(c.IsDataAccess) + std::to_string(c.IsView);
    EXPECT_EQ(View->IsEditable(), c.IsEditable) << name;
    EXPECT_EQ(Grid->GridModel()->flags(Grid->GridModel()->index(0, 2)).testFlag(Qt::ItemIsEditable), c.IsEditable) << name;
    EXPECT_EQ(Grid->CellControlEnabled(1, 1), c.IsEditable) << name;
    for (const char* button : {"ButtonSave", "ButtonStructureAdd", "ButtonCompanyAdd", "CheckBoxDisableComplexBonus"})
      EXPECT_EQ(Control(QLatin1String(button))->isEnabled(), c.IsEditable) << name << " " << button;
    ASSERT_EQ(View->LeaderBonusCards().size(), 1u);
    EXPECT_EQ(View->LeaderBonusCards()[0].ButtonClose->isEnabled(), c.IsEditable) << name;
    // The values are shown all the same.
    EXPECT_TRUE(Grid->Checked(1, 1)) << name;
    EXPECT_EQ(Grid->Cells(2, 1), QStringLiteral("7")) << name;
  }
  // Pending work disables the buttons of an editable card too.
  View->DisableClicks();
  EXPECT_FALSE(Control(QStringLiteral("ButtonStructureAdd"))->isEnabled());
  EXPECT_FALSE(View->LeaderBonusCards()[0].ButtonClose->isEnabled());
}

TEST_F(TypeMotivationCard, LeaderBonusCardsKeepOnePerEntryAndKindAndLoadCompaniesFirst)
{
  const auto type = TypeWithCards({QStringLiteral("Отдел А"), QStringLiteral("Отдел Б")}, {QStringLiteral("ООО Юр")});
  OpenEditable(type.get());
  EXPECT_EQ(CardTitles(), (QStringList{"Отдел А", "Отдел Б", "ООО Юр"}));

  NextPick = {{TViewTypeMotivation::CardStructure, 10, QStringLiteral("Отдел А снова")},
              {TViewTypeMotivation::CardCompany, 11, QStringLiteral("ООО Второе")},
              {TViewTypeMotivation::CardCompany, 11, QStringLiteral("ООО Второе")},
              {TViewTypeMotivation::CardStructure, 12, QStringLiteral("Отдел В")}};
  QTest::mouseClick(Control(QStringLiteral("ButtonStructureAdd")), Qt::LeftButton);
  QTest::mouseClick(Control(QStringLiteral("ButtonCompanyAdd")), Qt::LeftButton);
  QTest::mouseClick(Control(QStringLiteral("ButtonCompanyAdd")), Qt::LeftButton);
  QTest::mouseClick(Control(QStringLiteral("ButtonStructureAdd")), Qt::LeftButton);
  EXPECT_EQ(CardTitles(), (QStringList{"Отдел А", "Отдел Б", "ООО Юр", "ООО Второе", "Отдел В"}))
      << "a structure and a company with the same id are two cards; the same entry twice is one";
  EXPECT_EQ(PickedTenants, (QList<qint64>{1, 1, 1, 1})) << "the pick searches the type's tenant";
  EXPECT_EQ(Host->ShadowDepth, 0);

  View->ApplyComponentsToTypeMotivation();
  const TTypeMotivation* saved = View->TypeMotivation();
  ASSERT_EQ(saved->Structures()->Count(), 3);
  EXPECT_EQ(saved->Structures()->GetItem(2)->Id(), 12);
  ASSERT_EQ(saved->Companies()->Count(), 2);
  EXPECT_EQ(saved->Companies()->GetItem(1)->Title(), QStringLiteral("ООО Второе"));
}

TEST_F(TypeMotivationCard, CardsWrapToANewLineAndLongTitlesAreCut)
{
  const QString longTitle = QString(QStringLiteral("Очень длинное название юридического лица ")).repeated(6);
  const auto type = TypeWithCards({QStringLiteral("Отдел"), QStringLiteral("Отдел два"), QStringLiteral("Отдел три")}, {longTitle});
  type->SetTM6IsFixedPercent(true);  // the area is shown
  OpenEditable(type.get());
  EXPECT_TRUE(Shown("LayoutLeaderBonus"));
  auto* panel = Control(QStringLiteral("PanelLeaderBonus"));
  const auto& cards = View->LeaderBonusCards();
  ASSERT_EQ(cards.size(), 4u);
  QCoreApplication::processEvents();
  const int line = Control(QStringLiteral("ButtonStructureAdd"))->height() + 5;
  EXPECT_EQ(cards[0].RectangleCard->y(), 5);
  EXPECT_EQ(cards[3].RectangleCard->x(), 10) << "the long card starts a line of its own";
  EXPECT_EQ(cards[3].RectangleCard->y(), 5 + line);
  EXPECT_LE(cards[3].RectangleCard->geometry().right(), panel->width() - 10);
  EXPECT_TRUE(cards[3].LabelTitle->IsElided());
  EXPECT_EQ(panel->height(), 5 + 2 * line);
}

TEST_F(TypeMotivationCard, TwoQuickClosesRemoveExactlyThoseTwoAfterThePause)
{
  const auto type = TypeWithCards({QStringLiteral("С1"), QStringLiteral("С2"), QStringLiteral("С3")}, {QStringLiteral("К1")});
  OpenEditable(type.get());
  const auto close = [&](int AIndex) { View->ButtonCloseClick(View->LeaderBonusCards()[std::size_t(AIndex)].ButtonClose); };
  close(0);
  TClock::Advance(100);
  close(3);  // the company with the id 10, like the first structure
  Tick();
  EXPECT_EQ(CardTitles().size(), 4) << "nothing goes before its pause";
  TClock::Advance(200);
  Tick();
  EXPECT_EQ(CardTitles(), (QStringList{"С2", "С3", "К1"}));
  TClock::Advance(100);
  Tick();
  EXPECT_EQ(CardTitles(), (QStringList{"С2", "С3"}));
  EXPECT_EQ(View->PendingCardRemovals(), 0);

  // A load drops what is pending: the rebuilt cards stay.
  View->SetTypeMotivation(type.get());
  close(1);
  View->SetTypeMotivation(type.get());
  TClock::Advance(1000);
  Tick();
  EXPECT_EQ(CardTitles(), (QStringList{"С1", "С2", "С3", "К1"}));
}

TEST_F(TypeMotivationCard, ALayoutKeepsTheWidthsItNamesAndTheFormsOthers)
{
  Open(nullptr, QStringLiteral("light"), QStringLiteral(R"({"Config":{"G3_5Months":"90","G1_TypeWidth":260,"G2_10PercentsWidth":"x"}})"));
  auto* deadline = Control<TTMSFMXGrid>(QStringLiteral("GridData3"));
  EXPECT_EQ(deadline->ColumnWidths(5), 90);
  EXPECT_EQ(deadline->ColumnWidths(4), 50);
  EXPECT_EQ(Grid->ColumnWidths(0), 260);
  EXPECT_EQ(Control<TTMSFMXGrid>(QStringLiteral("GridData2"))->ColumnWidths(1), 50);
  const QJsonObject config = QJsonDocument::fromJson(View->GetConfig().toUtf8()).object().value(QStringLiteral("Config")).toObject();
  EXPECT_EQ(config.size(), 40);
  EXPECT_EQ(config.value(QStringLiteral("G3_5Months")).toString(), QStringLiteral("90"));
  EXPECT_EQ(config.value(QStringLiteral("G4_60Months")).toString(), QStringLiteral("50"));
  EXPECT_EQ(config.value(QStringLiteral("G2_100PercentsWidth")).toString(), QStringLiteral("50"));
  View->SetConfig(QStringLiteral("[1,2]"));
  EXPECT_EQ(deadline->ColumnWidths(5), 90);
}

// ---- against the stand-in -----------------------------------------------------------------------

class TypeMotivationService : public AuthTest::StandinBroker
{
 protected:
  void SetUp() override
  {
    AuthTest::StandinBroker::SetUp();
    if (HasFatalFailure()) return;
    Card.SetUp();
  }
  void TearDown() override
  {
    Card.TearDown();
    AuthTest::StandinBroker::TearDown();
  }
  // A motivation type of the admin's tenant without setup.
  qint64 MakeType(const QString& ATitle)
  {
    TTypeMotivation type;
    type.SetTitle(ATitle);
    type.SetClientSystemId(1);
    type.SetVisible(true);
    auto status = std::make_shared<TTypeMotivationStatus>();
    StartTypeMotivationAdd(Broker, status, &type);
    EXPECT_TRUE(WaitDone(status));
    EXPECT_EQ(status->State(), TDataState::Success);
    return status->Entity()->Id();
  }
  bool Settle()
  {
    RViewBase next = nullptr;
    return WaitUntil([&] {
      QCoreApplication::processEvents();
      Card.View->ScreenTasks(next);
      return Card.View->IsSettled();
    }, 10000);
  }
  // Enters the card from a screen that is not the list, holding the type AId (or a cleared one).
  void Enter(qint64 AId)
  {
    Card.Open(Broker);
    TTypeMotivation held;
    held.SetId(AId);
    held.SetClientSystemId(AId < 0 ? -1 : 1);
    Card.View->SetTypeMotivation(AId < 0 ? nullptr : &held);
    Card.View->BeforeSwitchToView();
    Card.View->AfterSwitchToView();
    ASSERT_TRUE(Settle());
  }
  // Types into a cell's editor; with AIsEnter the editor is left with Enter, else it stays open.
  void TypeInto(TTMSFMXGrid* AGrid, int ACol, int ARow, const QString& AText, bool AIsEnter = true)
  {
    AGrid->SelectCell(ACol, ARow);
    AGrid->setFocus();
    AGrid->edit(AGrid->GridModel()->index(ARow - AGrid->FixedRows(), ACol));
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : AGrid->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr) << "the cell does not open its editor";
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, AText);
    if (AIsEnter) QTest::keyClick(editor, Qt::Key_Return);
  }
  static QJsonObject Body(const QJsonValue& AEntry)
  {
    return QJsonDocument::fromJson(AEntry.toObject().value(QStringLiteral("body")).toString().toUtf8()).object();
  }

  // The card's fixture, reused.
  struct TCardFixture : TypeMotivationCard
  {
    void TestBody() override {}
    using TypeMotivationCard::Click;
    using TypeMotivationCard::Control;
    using TypeMotivationCard::Grid;
    using TypeMotivationCard::Host;
    using TypeMotivationCard::NextPick;
    using TypeMotivationCard::Open;
    using TypeMotivationCard::SetUp;
    using TypeMotivationCard::TearDown;
    using TypeMotivationCard::View;
  } Card;
};

// The setup body of a type whose only settings are those of the case; every other value is the
// cleared type's (0 and false).
QJsonObject GoldenSetup(qint64 ATypeId)
{
  const char* kinds[] = {"percent_project_profit_of_implemented_project",
                         "percent_clear_profit_of_implemented_project",
                         "percent_planned_project_profit_of_attracted_client",
                         "percent_fact_project_profit_of_attracted_client",
                         "percent_clear_profit_of_attracted_client",
                         "director_percent_planned_project_profit_of_company_or_department",
                         "director_percent_planned_clear_profit_of_company_or_department",
                         "director_percent_fact_project_profit_of_company_or_department",
                         "director_percent_fact_clear_profit_of_company_or_department",
                         "percentage_of_actual_turnover_without_vat",
                         "percentage_of_actual_turnover_without_vat_by_project"};
  QJsonArray kindsJson;
  for (const char* name : kinds)
    kindsJson.append(QJsonObject{{"name", name},
                                 {"fixed_precent", false},
                                 {"precent", 0},
                                 {"customizable_leader_project", false},
                                 {"float_project_type_size_profit", false},
                                 {"customer_satisfaction", false},
                                 {"project_completion_deadlines", false}});
  // Row 1 (TM1): fixed, 12,5 %, satisfaction. Row 2 (TM2): letters, leader. Row 7 (TM14): 12.5,
  // floating. Row 8 (TM6): fixed, deadline.
  const auto set = [&](int AIndex, std::initializer_list<std::pair<const char*, QJsonValue>> AValues) {
    QJsonObject kind = kindsJson[AIndex].toObject();
    for (const auto& [key, value] : AValues) kind.insert(QLatin1String(key), value);
    kindsJson[AIndex] = kind;
  };
  set(0, {{"fixed_precent", true}, {"precent", 12.5}, {"customer_satisfaction", true}});
  set(1, {{"precent", -1}, {"customizable_leader_project", true}});
  set(10, {{"precent", 12.5}, {"float_project_type_size_profit", true}});
  set(5, {{"fixed_precent", true}, {"project_completion_deadlines", true}});
  QJsonObject data{{"type_motivations", kindsJson}};
  const auto table = [](const char* AStepKey, int AFirst, int AStep, double ASecond) {
    QJsonArray steps;
    for (int i = 0; i < 10; ++i)
      steps.append(QJsonObject{{AStepKey, QString::number(AFirst + i * AStep)}, {"percent_settlement_bonus", i == 1 ? ASecond : 0}});
    return steps;
  };
  data.insert("percent_customer_satisfaction", table("percent", 10, 10, 80));
  data.insert("completion_deadlines", table("fail_months", 1, 1, 0));
  data.insert("customer_acquisition", table("start_coop_months", 6, 6, 0));
  data.insert("monthly_kpi", false);
  data.insert("quarterly_kpi", true);
  data.insert("annual_kpi", false);
  data.insert("motivation_deadlines", false);
  data.insert("headhunt_and_implementation_project", true);
  return QJsonObject{{"setup_motivation",
                      QJsonObject{{"type_motivation_id", ATypeId},
                                  {"structures", QJsonArray{QJsonObject{{"id", 7}, {"name", "Отдел продаж"}}}},
                                  {"companies", QJsonArray{QJsonObject{{"id", 7}, {"name", "ООО «Ромашка» & сыновья"}}}},
                                  {"data", data}}}};
}

TEST_F(TypeMotivationService, TheFirstSaveCreatesTheSetupAndTheNextUpdatesIt)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Продавцы"));
  Standin.ClearRequestLog();
  Enter(id);
  EXPECT_EQ(RequestsTo(QStringLiteral("/type_motivations/%1").arg(id), QStringLiteral("GET")).size(), 1);
  EXPECT_EQ(Card.Control<TElidedLabel>(QStringLiteral("LabelHeaderValue"))->FullText(), QStringLiteral(" \"Продавцы\""));
  ASSERT_LT(Card.View->TypeMotivation()->ExtendedId(), 0);

  for (const auto& [col, row] : std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {3, 2}, {4, 7}, {1, 8}, {6, 8}, {1, 13}}) Card.Click(col, row);
  Card.NextPick = {{TViewTypeMotivation::CardStructure, 7, QStringLiteral("Отдел продаж")},
                   {TViewTypeMotivation::CardCompany, 7, QStringLiteral("ООО «Ромашка» & сыновья")}};
  QTest::mouseClick(Card.Control(QStringLiteral("ButtonStructureAdd")), Qt::LeftButton);
  QTest::mouseClick(Card.Control(QStringLiteral("ButtonCompanyAdd")), Qt::LeftButton);
  QTest::mouseClick(Card.Control(QStringLiteral("CheckBoxDisableComplexBonus")), Qt::LeftButton);
  TypeInto(Card.Grid, 2, 2, QStringLiteral("abc"));
  TypeInto(Card.Grid, 2, 7, QStringLiteral("12.5"));
  auto* satisfaction = Card.Control<TTMSFMXGrid>(QStringLiteral("GridData2"));
  TypeInto(satisfaction, 2, 1, QStringLiteral(" 80 "));
  // Left open: the save takes what is typed.
  TypeInto(Card.Grid, 2, 1, QStringLiteral("12,5"), false);
  QTest::mouseClick(Card.Control(QStringLiteral("ButtonSave")), Qt::LeftButton);
  ASSERT_TRUE(Settle());

  const QJsonArray posts = RequestsTo(QStringLiteral("/setup_motivations"), QStringLiteral("POST"));
  ASSERT_EQ(posts.size(), 1);
  EXPECT_EQ(Body(posts[0]), GoldenSetup(id));
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_motivations/%1").arg(id), QStringLiteral("PUT")).isEmpty()) << "only the setup is saved";
  EXPECT_TRUE(Card.Host->Popups.contains(QStringLiteral("Тип мотивации успешно сохранен.")));
  const qint64 setupId = Card.View->TypeMotivation()->ExtendedId();
  ASSERT_GE(setupId, 0) << "the card takes over the setup the save created";
  EXPECT_EQ(Card.Grid->Cells(2, 2), QStringLiteral("abc")) << "the values stay as typed";

  QTest::mouseClick(Card.Control(QStringLiteral("ButtonSave")), Qt::LeftButton);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(RequestsTo(QStringLiteral("/setup_motivations"), QStringLiteral("POST")).size(), 1) << "never a second record";
  const QJsonArray puts = RequestsTo(QStringLiteral("/setup_motivations/%1").arg(setupId), QStringLiteral("PUT"));
  ASSERT_EQ(puts.size(), 1);
  EXPECT_EQ(Body(puts[0]), GoldenSetup(id));

  // Loaded again, the letters are an empty cell.
  Enter(id);
  EXPECT_EQ(Card.Grid->Cells(2, 2), QString());
  EXPECT_EQ(Card.View->TypeMotivation()->ExtendedId(), setupId);
  EXPECT_TRUE(Card.Grid->Checked(1, 13));
  EXPECT_EQ(Card.View->LeaderBonusCards().size(), 2u);
}

TEST_F(TypeMotivationService, EnteredClearedTheCardAsksForNothingAndCannotSave)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Standin.ClearRequestLog();
  Enter(-1);
  EXPECT_FALSE(Standin.RequestLog().isEmpty()) << "the role is asked for";
  for (const QJsonValue& entry : Standin.RequestLog())
    EXPECT_FALSE(entry.toObject().value(QStringLiteral("path")).toString().startsWith(QStringLiteral("/type_motivations")))
        << entry.toObject().value(QStringLiteral("path")).toString().toStdString();
  EXPECT_TRUE(Card.View->IsEditable());
  EXPECT_FALSE(Card.Control(QStringLiteral("ButtonSave"))->isEnabled());
  EXPECT_TRUE(Card.Host->Popups.isEmpty());
}

TEST_F(TypeMotivationService, AMissingTypeShowsTheLoadError)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  Enter(987654);
  ASSERT_EQ(Card.Host->Popups.size(), 1);
  EXPECT_TRUE(Card.Host->Popups[0].startsWith(QStringLiteral("Не удается загрузить тип мотивации"))) << Card.Host->Popups[0].toStdString();
}

// Pictures of the card in both themes for a look by eye: only when ERP_PICTURES names a folder.
TEST_F(TypeMotivationCard, PicturesOfBothThemes)
{
  const QString folder = qEnvironmentVariable("ERP_PICTURES");
  if (folder.isEmpty()) GTEST_SKIP() << "ERP_PICTURES names no folder";
  const auto type = TypeWithCards({QStringLiteral("Отдел продаж"), QStringLiteral("Отдел по работе с ключевыми клиентами Северо-Западного региона")},
                                       {QStringLiteral("ООО «Ромашка» — дочерняя компания холдинга по производству строительных материалов и конструкций")});
  type->SetTitle(QStringLiteral("Менеджеры по продажам с очень длинным названием типа мотивационной системы для проверки"));
  type->SetTM1IsFixedPercent(true);
  type->SetTM1Percent(12.5);
  type->SetTM6IsSatisfaction(true);
  type->SetTM3IsDeadline(true);
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    Open(nullptr, theme);
    Host->resize(1100, 1500);
    View->setGeometry(Host->rect());
    const auto role = MakeRole(true, true, true);
    View->SetAuthRole(role.get());
    View->SetTypeMotivation(type.get());
    View->EnableClicks();
    View->ResizeView();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(Host->grab().save(QDir(folder).filePath(QStringLiteral("motivation-card-%1.png").arg(theme))));
  }
}

}  // namespace

// ---- the motivation types list and the hand-over to the card -----------------------------------

namespace {

class TypeMotivationsService : public TypeMotivationService
{
 protected:
  // Ticks the list until nothing runs; the next screen it answers, if any.
  static RViewBase SettleList(TViewTypeMotivations& AList) { return OwnGridTest::SettleUntilNext(AList); }
};

TEST_F(TypeMotivationsService, ListsHiddenTypesTooAndHandsTheOpenedTypeToTheCardWithoutAnotherCall)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Аналитики"));
  {
    // A setup of the type, saved as the card saves it.
    TTypeMotivation type;
    type.SetId(id);
    type.SetClientSystemId(1);
    type.SetTM2Percent(4.5);
    type.SetTM2IsFloatPercent(true);
    type.Structures()->Add(3, QStringLiteral("Отдел"));
    auto status = std::make_shared<TTypeMotivationStatus>();
    StartTypeMotivationUpdate(Broker, status, &type, false, true);
    ASSERT_TRUE(WaitDone(status));
    ASSERT_EQ(status->State(), TDataState::Success);
  }
  Standin.ClearRequestLog();
  auto host = std::make_unique<TMotivationHost>(QStringLiteral("light"));
  host->resize(1000, 700);
  std::unique_ptr<TViewTypeMotivations> list(
      static_cast<TViewTypeMotivations*>(CreateView(ViewClass<TViewTypeMotivations>(), host.get(), Broker, TViewOptions(), QString())));
  list->setGeometry(host->rect());
  host->show();
  list->BeforeSwitchToView();
  list->AfterSwitchToView();
  EXPECT_EQ(SettleList(*list), nullptr);
  const QJsonArray pages = RequestsTo(QStringLiteral("/type_motivations"), QStringLiteral("GET"));
  ASSERT_FALSE(pages.isEmpty());
  const QString query = pages[0].toObject().value(QStringLiteral("query")).toString();
  EXPECT_TRUE(query.contains(QStringLiteral("page=1&count=50"))) << query.toStdString();
  EXPECT_FALSE(query.contains(QStringLiteral("filter_visible"))) << "hidden types are listed too: " << query.toStdString();
  ASSERT_GE(list->TypeMotivations()->IndexOfById(id), 0) << "the new, hidden type is on the page";
  EXPECT_NE(list->findChild<QWidget*>(QStringLiteral("ButtonAdd")), nullptr);

  // The card button asks for the type once and opens the card with it.
  list->GridButtonTitleClick(id);
  EXPECT_EQ(SettleList(*list), ViewClass<TViewTypeMotivation>());
  ASSERT_NE(list->SelectedTypeMotivation(), nullptr);
  EXPECT_GE(list->SelectedTypeMotivation()->ExtendedId(), 0);

  Standin.ClearRequestLog();
  Card.Open(Broker);
  Card.View->SetPrevView(ViewClass<TViewTypeMotivations>());
  Card.View->ApplyDefaultValues();
  Card.View->SetTypeMotivation(list->SelectedTypeMotivation());
  Card.View->BeforeSwitchToView();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(RequestsTo(QStringLiteral("/type_motivations/%1").arg(id)).isEmpty()) << "the card shows the list's type as it is";
  EXPECT_EQ(Card.Grid->Cells(2, 2), QStringLiteral("4.5"));
  EXPECT_TRUE(Card.Grid->Checked(4, 2));
  ASSERT_EQ(Card.View->LeaderBonusCards().size(), 1u);
  list.reset();
}

}  // namespace

namespace {

TEST_F(TypeMotivationService, TheAddButtonsOpenTheirSearchDialogsAndACancelAddsNothing)
{
  ASSERT_EQ(SignIn(AuthTest::AdminEmail, AuthTest::AdminPassword), TDataState::Success);
  const qint64 id = MakeType(QStringLiteral("Директора"));
  Enter(id);
  TViewTypeMotivation::SetPick(TViewTypeMotivation::TPickProc());  // the dialogs themselves
  struct TCase
  {
    const char* Button;
    const char* Form;
    QString Title;
  };
  const TCase cases[] = {{"ButtonStructureAdd", "TFormStructuresFind", QStringLiteral("Выберите компанию:")},
                         {"ButtonCompanyAdd", "TFormCompaniesFind", QStringLiteral("Выберите юридическую компанию:")}};
  for (const TCase& c : cases) {
    QString opened;
    QString text;
    QTimer::singleShot(0, [&] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) {
          opened = QString::fromLatin1(dialog->metaObject()->className());
          for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->text() == c.Title) text = label->text();
          dialog->reject();
        }
    });
    QTest::mouseClick(Card.Control(QLatin1String(c.Button)), Qt::LeftButton);
    EXPECT_EQ(opened, QLatin1String(c.Form));
    EXPECT_EQ(text, c.Title) << c.Form;
    EXPECT_TRUE(Card.View->LeaderBonusCards().empty()) << c.Form;
    EXPECT_EQ(Card.Host->ShadowDepth, 0) << c.Form;
  }
}

}  // namespace
