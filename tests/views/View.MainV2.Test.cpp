// The home screen: its texts, counters (alone and against the stand-in), the saved home settings,
// rights that shape the header and the catalogue, and the clicks that ask for other screens.
#include "views/View.MainV2.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "forms/main/Form.Main.Look.h"
#include "models/Model.Auth.h"
#include "models/Model.Project.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"
#include "support/Test.FormMain.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "views/View.TestDoubles.h"
#include "views/View.User.Widgets.TestSupport.h"
#include "views/View.MainWindow.h"

#include <QtCore/QJsonArray>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace ViewMainV2Test {

// The registered classes among these names, in this order.
QStringList RegisteredNames(const QStringList& ANames)
{
  QStringList found;
  for (const QString& name : ANames)
    if (TViewFactory::GetClass(name)) found << name;
  return found;
}

QStringList Names(const QList<RViewBase>& AClasses)
{
  QStringList names;
  for (RViewBase cls : AClasses) names << cls->ClassName();
  return names;
}

const QStringList DefaultNames{QStringLiteral("TViewUserGroupsRequests"), QStringLiteral("TViewUserGroupsSystemMessages"),
                               QStringLiteral("TViewSubordinatesRequests"), QStringLiteral("TViewReportProjectsInfo")};

class MainV2Base : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RegisterFormMainTranslates();
    TViewFactory::LazyRegisterViews();
  }
  void TearDown() override { View.reset(); }

  void MakeView(TBroker* ABroker, const QString& ATheme = QStringLiteral("light"))
  {
    View.reset();
    View = std::make_unique<TViewMainV2>(nullptr, ABroker);
    View->SetIsInitialized(true);
    View->SetTheme(ATheme);
    View->InitializeView();
    View->ApplyScreenOptions();
    View->ApplyDefaultValues();
    View->resize(1280, 800);
  }

  const TestGuards::TClockGuard Clock{QDateTime(QDate(2026, 12, 17), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  // The home screen's settings switch the process-wide hints.
  const TestGuards::TScopedValue<bool> ShowHint{[] { return IsShowHint; }, [](bool AValue) { IsShowHint = AValue; }};
  TTestFormMain Form;
  std::unique_ptr<TViewMainV2> View;
};

} // namespace ViewMainV2Test

using namespace ViewMainV2Test;

class MainV2Alone : public MainV2Base
{
};

TEST_F(MainV2Alone, TheHeaderShowsItsTextsAndTheCounterColoursFollowTheTheme)
{
  MakeView(nullptr);
  EXPECT_EQ(View->GetTranslateTitle(), QStringLiteral("ГЛАВНЫЙ ЭКРАН"));
  EXPECT_EQ(View->LabelProjectCountTitle->text(), QStringLiteral("Мои проекты"));
  EXPECT_EQ(View->LabelCollobrateProjectCountTitle->text(), QStringLiteral("Участвую"));
  EXPECT_EQ(View->LabelSubordinateProjectCountTitle->text(), QStringLiteral("Проекты подчиненных"));
  EXPECT_EQ(View->LabelShowHintTitle->text(), QStringLiteral("Подсказки"));
  EXPECT_EQ(View->LabelTutorialModeTitle->text(), QStringLiteral("Режим обучения"));
  EXPECT_EQ(View->ButtonClientRequest->text(), QStringLiteral("НОВАЯ ЗАЯВКА"));
  EXPECT_EQ(View->LabelViewHint3->text(), QStringLiteral("Нажмите кнопку \"Новая заявка\"."));
  EXPECT_EQ(View->LabelViewHintClose->text(), QStringLiteral("Закрыть подсказку"));
  // Without a broker there is no user and no counter.
  EXPECT_TRUE(View->LabelUser->text().isEmpty());
  EXPECT_TRUE(View->CirclePhoto->isHidden());
  EXPECT_FALSE(View->ImagePhotoEmpty->isHidden());
  EXPECT_TRUE(View->LabelProjectCount->text().isEmpty());

  struct TCase
  {
    const char* Name;
    quint32 Light;
  };
  for (const TCase& c : {TCase{"project_count", 0xFF2ED47A}, TCase{"collobrate_project_count", 0xFFFFB946},
                         TCase{"subordinate_project_count", 0xFFF7685B}, TCase{"other", 0}}) {
    View->SetTheme(QStringLiteral("light"));
    EXPECT_EQ(View->RetrieveColor(QLatin1String(c.Name)), c.Light) << c.Name;
    View->SetTheme(QStringLiteral("Dark"));
    EXPECT_EQ(View->RetrieveColor(QLatin1String(c.Name)), 0u) << c.Name;
  }
  View->SetTheme(QStringLiteral("light"));
  EXPECT_EQ(View->RetrieveColor(QStringLiteral("Project_Count")), 0xFF2ED47Au);
  View->ApplyScreenOptions();
  EXPECT_EQ(View->CircleProjectCount->FillColor(), QColor::fromRgba(0xFF2ED47A));
  EXPECT_EQ(View->CircleSubordinateProjectCount->StrokeColor(), QColor::fromRgba(0xFFF7685B));
}

TEST_F(MainV2Alone, CountersShowTheOutcomeOfTheirRequest)
{
  MakeView(nullptr);
  struct TCase
  {
    const char* Name;
    TDataState State;
    TRemoteDataState Remote;
    QString Error;
    int Counts[3];
    QStringList Texts;
    QString Popup;
  };
  const TCase cases[] = {
      {"counts", TDataState::Success, TRemoteDataState::Success, {}, {3, 99, 100}, {"3", "99", "99+"}, {}},
      {"missing counts", TDataState::Success, TRemoteDataState::Success, {}, {0, -1, 250}, {"0", "", "99+"}, {}},
      {"refused", TDataState::Failed, TRemoteDataState::Success, "500", {1, 1, 1}, {"", "", ""},
       "Не удается загрузить сводную информацию о проектах (номер ошибки 500)."},
      {"refused without rights", TDataState::Failed, TRemoteDataState::Success, "403", {1, 1, 1}, {"", "", ""},
       "Не удается загрузить сводную информацию о проектах (нет прав доступа)."},
      {"no connection", TDataState::Failed, TRemoteDataState::ConnectFailed, {}, {1, 1, 1}, {"", "", ""},
       "Отсутствует соединение с Интернет."},
      {"unreadable answer", TDataState::Failed, TRemoteDataState::ParseFailed, {}, {1, 1, 1}, {"", "", ""},
       "Отсутствует соединение с Интернет."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Form.Popups.clear();
    View->ApplyProjectCounts(7, 7, 7);
    auto* status = View->GetStatusProjectsInfoRetrieve().get();
    UserWidgetsTest::FeedProjectCounts(status, c.Counts[0], c.Counts[1], c.Counts[2], c.State, c.Remote, c.Error);
    View->WaitProjectsInfoRetrieve();
    EXPECT_EQ((QStringList{View->LabelProjectCount->text(), View->LabelCollobrateProjectCount->text(),
                           View->LabelSubordinateProjectCount->text()}),
              c.Texts);
    EXPECT_EQ(Form.Popups, c.Popup.isEmpty() ? QStringList() : QStringList{c.Popup});
    EXPECT_EQ(status->State(), TDataState::Idle);
  }
}

TEST_F(MainV2Alone, TheSavedHomeSettingsDecideTheHintTheSwitchesAndTheBoard)
{
  const QString emptyBoard = QStringLiteral("{\\\"Config\\\":{\\\"Items\\\":[]}}");
  struct TCase
  {
    const char* Name;
    QString Text;
    bool IsTutorialBefore;
    bool IsHint;
    bool IsShowHint;
    bool IsTutorial;
    QStringList Widgets;
  };
  const QStringList defaults = RegisteredNames(DefaultNames);
  const TCase cases[] = {
      {"first start", QString(), false, true, false, false, defaults},
      {"damaged settings", QStringLiteral("{\"Config\":"), false, true, false, false, defaults},
      {"saved", QStringLiteral("{\"Config\":{\"IsFirst\":false,\"IsShowHint\":true,\"IsTutorialMode\":true,\"Widgets\":\"") + emptyBoard +
                    QStringLiteral("\"}}"),
       false, false, true, true, {}},
      {"no IsFirst shows the hint again", QStringLiteral("{\"Config\":{\"IsShowHint\":false}}"), false, true, false, false, {}},
      {"no IsTutorialMode keeps the switch", QStringLiteral("{\"Config\":{\"IsFirst\":false}}"), true, false, false, true, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeView(nullptr);
    View->SwitchTutorialMode->setChecked(c.IsTutorialBefore);
    View->SetConfig(c.Text);
    EXPECT_EQ(!View->RectangleViewHint->isHidden(), c.IsHint);
    EXPECT_EQ(View->SwitchShowHint->isChecked(), c.IsShowHint);
    EXPECT_EQ(IsShowHint, c.IsShowHint);
    EXPECT_EQ(View->SwitchTutorialMode->isChecked(), c.IsTutorial);
    QStringList widgets;
    for (const auto& widget : View->GetWidgets()) widgets << QString::fromLatin1(widget.View->metaObject()->className());
    EXPECT_EQ(widgets, c.Widgets);
  }

  // Written back in a fixed key order, "IsFirst" always false, the board's layout as text.
  MakeView(nullptr);
  View->SetConfig(cases[2].Text);
  EXPECT_EQ(View->GetConfig(), QStringLiteral("{\"Config\":{\"IsFirst\":false,\"IsShowHint\":true,\"IsTutorialMode\":true,\"Widgets\":\"") +
                                   emptyBoard + QStringLiteral("\"}}"));
  // A click on the hint closes it.
  View->SetConfig(QString());
  View->PanelViewHintClick();
  EXPECT_TRUE(View->RectangleViewHint->isHidden());
}

TEST_F(MainV2Alone, RightsShapeTheHeaderAndTheCatalogue)
{
  MakeView(nullptr);
  const QStringList all{QStringLiteral("TViewTimePlan"),
                        QStringLiteral("TViewUserGroupsRequests"),
                        QStringLiteral("TViewUserGroupsSystemMessages"),
                        QStringLiteral("TViewReportFinance"),
                        QStringLiteral("TViewReportProjects"),
                        QStringLiteral("TViewReportClients"),
                        QStringLiteral("TViewReportCompanies"),
                        QStringLiteral("TViewReportEmployeeProjects"),
                        QStringLiteral("TViewReportEmployeeRequests"),
                        QStringLiteral("TViewReportProjectsInfo"),
                        QStringLiteral("TViewSubordinatesRequests"),
                        QStringLiteral("TViewUsersBirthdays")};
  struct TCase
  {
    const char* Name;
    QStringList Rights;
    int HeaderHeight;
    QStringList Offered;
  };
  const TCase cases[] = {
      {"no rights", {}, 90, RegisteredNames({QStringLiteral("TViewTimePlan"), QStringLiteral("TViewUsersBirthdays")})},
      {"client requests", {QStringLiteral("client_requests")}, 140,
       RegisteredNames({QStringLiteral("TViewTimePlan"), QStringLiteral("TViewUsersBirthdays")})},
      {"every right",
       {QStringLiteral("requests"), QStringLiteral("system_messages"), QStringLiteral("fast_report_reports"), QStringLiteral("projects"),
        QStringLiteral("subordinates")},
       90, RegisteredNames(all)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto role = UserWidgetsTest::MakeRole(c.Rights);
    View->SetAuthRole(role.get());
    EXPECT_EQ(View->PanelHeader->maximumHeight(), c.HeaderHeight);
    EXPECT_EQ(View->LayoutClientRequest->isHidden(), c.HeaderHeight == 90);
    EXPECT_EQ(Names(View->GetAvailableWidgets()), c.Offered);
  }
  // The first-run set does not depend on rights.
  View->SetAuthRole(nullptr);
  EXPECT_EQ(Names(View->GetDefaultWidgets()), RegisteredNames(DefaultNames));
}

TEST_F(MainV2Alone, ThePlaceholderFollowsAUserWhoSignedInAfterTheScreenWasMade)
{
  // The window may make the home screen while the sign-in is still out: no user yet.
  auto* broker = new TBroker();
  MakeView(broker);
  const QImage anonymous = View->ImagePhotoEmpty->Bitmap();
  ASSERT_FALSE(anonymous.isNull());
  TUser user;
  user.SetId(7);
  user.SetLastName(QStringLiteral("Петров"));
  user.SetFirstName(QStringLiteral("Иван"));
  TAuth auth;
  auth.SetUser(&user);
  broker->SetAuth(&auth);
  // Arriving on the screen draws the initials; arriving again with nothing changed draws nothing.
  View->ApplyDefaultValues();
  const QImage initials = View->ImagePhotoEmpty->Bitmap();
  EXPECT_NE(initials, anonymous);
  View->ApplyDefaultValues();
  EXPECT_EQ(View->ImagePhotoEmpty->Bitmap().cacheKey(), initials.cacheKey());
  // Another theme, another placeholder.
  View->SetTheme(QStringLiteral("dark"));
  View->ApplyScreenOptions();
  EXPECT_NE(View->ImagePhotoEmpty->Bitmap(), initials);
  View.reset();
  broker->ChildTerminate();
  broker->Terminate();
  EXPECT_TRUE(WaitUntil([] { return TBroker::LiveCount() == 0 && TBrokerWorkerThread::LiveCount() == 0; }, 10000));
}

// ---------------------------------------------------------------------------------------------
// Against the stand-in.

class MainV2Standin : public MainV2Base
{
 protected:
  void SetUp() override
  {
    MainV2Base::SetUp();
    ASSERT_TRUE(StandinIsBuilt());
    ASSERT_TRUE(UserWidgetsTest::StartSignedIn(Standin, Broker));
    MakeView(Broker);
    View->SetConfig(QStringLiteral("{\"Config\":{\"IsFirst\":false,\"Widgets\":\"{\\\"Config\\\":{\\\"Items\\\":[]}}\"}}"));
  }
  void TearDown() override
  {
    View.reset();
    EXPECT_TRUE(UserWidgetsTest::StopBroker(Broker));
    MainV2Base::TearDown();
  }

  // Runs the screen's tick until APredicate holds (waiting for the service, not for a delay).
  template <class P>
  bool TickUntil(P APredicate, RViewBase* ANext = nullptr)
  {
    return WaitUntil([&] {
      RViewBase next = ViewClass<TViewMainV2>();
      View->ScreenTasks(next);
      if (ANext) *ANext = next;
      return APredicate();
    });
  }

  int Requests(const QString& APath) const { return int(UserWidgetsTest::RequestQueries(Standin, APath).size()); }

  // The counters as the service itself answers them for the same user.
  QStringList ServiceCounts() const
  {
    const QJsonValue answer = UserWidgetsTest::AdminServiceData(Standin, QStringLiteral("/main/project_info"));
    if (!answer.isObject()) return {};
    const QJsonObject data = answer.toObject();
    QStringList texts;
    for (const char* key : {"projects", "projects_colloborated", "projects_subordinates"})
      texts << TViewMainV2::ProjectCountText(data.value(QLatin1String(key)).toInt(-1));
    return texts;
  }

  QStringList Counters() const
  {
    return {View->LabelProjectCount->text(), View->LabelCollobrateProjectCount->text(), View->LabelSubordinateProjectCount->text()};
  }

  TTestStandin Standin;
  TBroker* Broker = nullptr;
};

TEST_F(MainV2Standin, TheSignedInUserAndTheCountersOfTheServiceAppearAndRefreshEveryFiveMinutes)
{
  const TUser* user = Broker->Auth()->User();
  EXPECT_EQ(View->LabelUser->text(), user->Title().trimmed());
  EXPECT_EQ(View->LabelEmail->text(), user->Email());
  EXPECT_FALSE(View->LabelUser->text().isEmpty());

  Standin.ClearRequestLog();
  View->BeforeSwitchToView();
  EXPECT_EQ(View->GetWaitState(), 1);
  ASSERT_TRUE(TickUntil([&] { return View->GetWaitState() == 0 && !View->LabelProjectCount->text().isEmpty(); }));
  const QStringList expected = ServiceCounts();
  ASSERT_EQ(expected.size(), 3);
  EXPECT_FALSE(expected.contains(QString()));
  EXPECT_EQ(Counters(), expected);
  // The administrator may open client requests: the header has the button row.
  EXPECT_FALSE(View->LayoutClientRequest->isHidden());
  EXPECT_TRUE(Form.Popups.isEmpty()) << Form.Popups.join(u'|').toStdString();

  // Periodic retrieval: nothing before five minutes have passed, one request after.
  ASSERT_TRUE(TickUntil([&] { return View->GetStatusProjectsInfoRetrieve()->State() == TDataState::Idle; }));
  Standin.ClearRequestLog();
  TClock::Advance(4 * 60 * 1000);
  RViewBase next = nullptr;
  View->ScreenTasks(next);
  EXPECT_EQ(View->GetStatusProjectsInfoRetrieve()->State(), TDataState::Idle);
  TClock::Advance(61 * 1000);
  View->ScreenTasks(next);
  ASSERT_TRUE(TickUntil([&] { return View->GetStatusProjectsInfoRetrieve()->State() == TDataState::Idle && Requests("/main/project_info") == 1; }));
  EXPECT_EQ(Counters(), expected);

  // A lost connection empties the counters and says so.
  ASSERT_TRUE(Standin.AddFault(QJsonObject{{"path", "/main/project_info"}, {"kind", "drop"}, {"times", 10}}));
  View->StartDataRetrieve();
  ASSERT_TRUE(TickUntil([&] { return View->GetStatusProjectsInfoRetrieve()->State() == TDataState::Idle; }));
  EXPECT_EQ(Counters(), (QStringList{QString(), QString(), QString()}));
  EXPECT_EQ(Form.Popups, QStringList{QStringLiteral("Отсутствует соединение с Интернет.")});
}

TEST_F(MainV2Standin, ClicksAskForTheirScreenOnTheNextTickWithTheFilterKept)
{
  struct TCase
  {
    const char* Name;
    std::function<void(TViewMainV2*)> Click;
    quint16 WaitState;
    RViewBase Target;
    TFilterProjectsByUser Filter;
  };
  const TCase cases[] = {
      {"photo", [](TViewMainV2* V) { V->EmployeeClick(); }, 2, ViewClass<TViewEmployee>(), TFilterProjectsByUser::None},
      {"own projects", [](TViewMainV2* V) { V->LabelProjectCountClick(); }, 3, ViewClass<TViewProjects>(), TFilterProjectsByUser::MyProjects},
      {"taking part", [](TViewMainV2* V) { V->LabelCollobrateProjectCountClick(); }, 3, ViewClass<TViewProjects>(),
       TFilterProjectsByUser::CollobrateProjects},
      {"subordinates' projects", [](TViewMainV2* V) { V->LabelSubordinateProjectCountClick(); }, 3, ViewClass<TViewProjects>(),
       TFilterProjectsByUser::SubordinateProjects},
      {"new client request", [](TViewMainV2* V) { V->ButtonClientRequestClick(); }, 4, ViewClass<TViewClientRequest>(),
       TFilterProjectsByUser::SubordinateProjects},
  };
  {
    const ViewTestDoubles::TScreenDoubles screens;
    ASSERT_TRUE(screens.IsReady());
    for (const TCase& c : cases) {
      SCOPED_TRACE(c.Name);
      c.Click(View.get());
      EXPECT_EQ(View->GetWaitState(), c.WaitState);
      RViewBase next = ViewClass<TViewMainV2>();
      View->ScreenTasks(next);
      EXPECT_EQ(next, c.Target);
      EXPECT_EQ(View->GetWaitState(), 0);
      EXPECT_EQ(View->FilterProjectsByUser(), c.Filter);
    }
  }
  // A screen that is not in the program yet leaves the home screen where it is.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Click(View.get());
    RViewBase next = ViewClass<TViewMainV2>();
    View->ScreenTasks(next);
    EXPECT_EQ(next, ViewClass<TViewMainV2>());
    EXPECT_EQ(View->GetWaitState(), 0);
  }
}
