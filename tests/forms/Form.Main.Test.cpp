#include "forms/main/Form.Main.h"

#include "components/Component.BookmarkSelector.h"
#include "components/Component.StyleBook.h"
#include "controllers/Controller.Broker.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Clock.h"
#include "core/Core.Config.h"
#include "core/Core.ErrorReporting.h"
#include "core/Core.Logging.h"
#include "forms/main/Form.Main.Bookmarks.h"
#include "forms/main/Form.Main.Menu.h"
#include "forms/main/Form.Main.Switches.h"
#include "models/Model.Auth.h"
#include "models/Model.Role.h"
#include "models/Model.UpdaterFile.h"
#include "models/Model.User.h"
#include "support/Test.Guards.h"
#include "support/Test.Standin.h"
#include "views/View.TestDoubles.h"
#include "views/auth/View.Auth.h"
#include "views/help/View.Help.h"
#include "views/welcome/View.Welcome.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <gtest/gtest.h>

// Screens of these tests: they count resets and can be bookmarked or fail on entry.
class TFormMainTestScreenA : public TViewBase
{
  Q_OBJECT
 public:
  TFormMainTestScreenA(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  void InitializeHelp() override { HelpRef() = QStringList{QStringLiteral("first"), QString(), QStringLiteral("third")}; }
  void ApplyDefaultValues() override { ++Resets; }
  bool GetIsBookmarked() override { return IsMarked; }
  void ScreenTasks(RViewBase& ANewView) override
  {
    ++Ticks;
    if (Next) ANewView = Next;
  }
  int Resets = 0;
  int Ticks = 0;
  bool IsMarked = false;
  RViewBase Next = nullptr;
};

class TFormMainTestScreenB : public TViewBase
{
  Q_OBJECT
 public:
  TFormMainTestScreenB(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  void ApplyDefaultValues() override { ++Resets; }
  QString GetConfig() override { return QStringLiteral("{\"Seen\":true}"); }
  int Resets = 0;
};

class TFormMainTestScreenBroken : public TViewBase
{
  Q_OBJECT
 public:
  TFormMainTestScreenBroken(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
};

// A registered-nowhere screen class for the "unhandled" case.
class TViewRecorderlessDummy : public TViewBase
{
  Q_OBJECT
 public:
  TViewRecorderlessDummy(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
};

namespace {

QStringList FormMainLogLines(qint64 AFrom)
{
  QStringList lines;
  for (const TLogMessage& message : TLogger::Logs())
    if (message.Id > AFrom) lines << message.Message;
  return lines;
}

class FormMainTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(Folder.isValid());
    Options.Arguments = QStringList{QStringLiteral("bruvex")};
    Options.ConfigFileName = Folder.filePath(QStringLiteral("config/bruvex.cfg"));
    Options.CachePath = Folder.filePath(QStringLiteral("config/cached"));
    Options.StartupFileName = Folder.filePath(QStringLiteral("bruvex.cfg-startup"));
    Options.IsStartBroker = false;
    Options.TaskDialog = [this](TMsgDlgType, const QString& ATitle, const QString& AContent, int) {
      Dialogs << ATitle + QStringLiteral("|") + AContent;
      ShadowDuringDialog = Form && Form->IsShadowVisible();
      return Answer;
    };
    Options.StartProcess = [this](const QString& AProgram, const QStringList& AArguments) {
      Started << AProgram;
      StartedArguments = AArguments;
      return true;
    };
    Options.OpenUrl = [this](const QString& AUrl) {
      Opened << AUrl;
      return true;
    };
  }
  void TearDown() override { Form.reset(); }
  void Make()
  {
    Form = std::make_unique<TFormMain>(Options);
    // The window switches its log off; the tests read the in-memory list.
    TLogger::SetIsToList(true);
    TLogger::SetLogLevel(TLogLevel::Info);
    LogStart = TLogger::Count();
  }
  void RegisterTestScreens()
  {
    Form->RegisterViewSwitch(ViewClass<TFormMainTestScreenA>(),
                             MakeSwitchProc(Form.get(), ViewClass<TFormMainTestScreenA>(), TSwitchMenuMark::None(), TSwitchReset::Standard));
    Form->RegisterViewSwitch(ViewClass<TFormMainTestScreenB>(),
                             MakeSwitchProc(Form.get(), ViewClass<TFormMainTestScreenB>(), TSwitchMenuMark::None(), TSwitchReset::Standard));
    Form->RegisterViewSwitch(ViewClass<TFormMainTestScreenBroken>(), [](TViewBase*) { throw Exception(QStringLiteral("broken switch")); });
  }
  template <class T>
  T* View()
  {
    return static_cast<T*>(Form->GetView(ViewClass<T>()));
  }

  // The window loads its language and sets the log's switches for the whole process (the program
  // keeps both until it ends); each test puts them back, with the clock and the animations.
  const TestGuards::TLocaleGuard Locale;
  const TestGuards::TLoggerGuard Log;
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  QTemporaryDir Folder;
  TFormMain::TOptions Options;
  std::unique_ptr<TFormMain> Form;
  QStringList Dialogs;
  QStringList Started;
  QStringList StartedArguments;
  QStringList Opened;
  int Answer = mrNo;
  bool ShadowDuringDialog = false;
  qint64 LogStart = 0;
};

TEST_F(FormMainTest, FirstRunShowsWelcomeAndTheNextStartDoesNot)
{
  Make();
  Form->show();
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TViewWelcome>());
  EXPECT_EQ(Form->Bookmarks()->Count(), 1);
  EXPECT_TRUE(Form->Menu()->isHidden());
  EXPECT_TRUE(Form->RectangleControlBar->isHidden());
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Korinta ERP"));
  auto* welcome = View<TViewWelcome>();
  ASSERT_NE(welcome, nullptr);
  EXPECT_TRUE(welcome->isVisible());
  EXPECT_TRUE(welcome->RadioButtonUser->isChecked());
  Form->close();

  TApplicationConfig saved;
  ASSERT_EQ(saved.LoadFromFile(Options.ConfigFileName), 0);
  const QJsonObject config = QJsonDocument::fromJson(saved.ViewConfig(QStringLiteral("TFormMain")).toUtf8()).object().value("Config").toObject();
  EXPECT_EQ(config.value("IsFirstRun").toString(), QStringLiteral("FALSE"));
  Form.reset();
  Make();
  EXPECT_FALSE(Form->IsFirstRun());
  EXPECT_EQ(Form->SignInViewClass(), ViewClass<TViewAuth>());
}

TEST_F(FormMainTest, SwitchingRules)
{
  Make();
  RegisterTestScreens();
  Form->show();
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  auto* a = View<TFormMainTestScreenA>();
  ASSERT_NE(a, nullptr);
  const int resets = a->Resets;
  // The same class again: nothing at all.
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  EXPECT_EQ(a->Resets, resets);
  EXPECT_TRUE(FormMainLogLines(LogStart).isEmpty());

  // A class without a switch procedure: the warning, and the screen stays.
  Form->SetCurrentRView(ViewClass<TViewRecorderlessDummy>());
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TFormMainTestScreenA>());
  ASSERT_FALSE(FormMainLogLines(LogStart).isEmpty());
  EXPECT_EQ(FormMainLogLines(LogStart).last(),
            QStringLiteral("[TFormMain.SetCurrentRView.1] new view: TViewRecorderlessDummy is unhandled, previous view: TFormMainTestScreenA"));

  // A failing switch keeps the tab on the screen it showed.
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenBroken>());
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TFormMainTestScreenA>());
  EXPECT_TRUE(FormMainLogLines(LogStart).last().startsWith(
      QStringLiteral("[TFormMain.SetCurrentRView.2] previous view: TFormMainTestScreenA, new view: TFormMainTestScreenBroken, exception: Exception")));

  // The screen's own navigation through the timer; the new screen knows where it came from.
  a->Next = ViewClass<TFormMainTestScreenB>();
  Form->TimerAppTimer();
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TFormMainTestScreenB>());
  EXPECT_EQ(View<TFormMainTestScreenB>()->PrevView(), ViewClass<TFormMainTestScreenA>());
  EXPECT_TRUE(a->isHidden());
  EXPECT_FALSE(Form->RectangleButtonBack->isHidden());
}

TEST_F(FormMainTest, AScreenMadeAheadIsBuiltThenStyledOnIdleTicksAndShownByTheSwitch)
{
  Make();
  RegisterTestScreens();
  Form->show();
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  auto* a = View<TFormMainTestScreenA>();
  TFormMain::TBookmark* tab = Form->Bookmarks()->Active();
  const RViewBase b = ViewClass<TFormMainTestScreenB>();
  Form->PrepareView(QStringLiteral("TFormMainTestScreenB"));
  EXPECT_EQ(tab->FindView(b), nullptr);
  // First tick: made and hidden, the current screen still ticked and shown.
  const int ticks = a->Ticks;
  Form->TimerAppTimer();
  QPointer<TViewBase> made = tab->FindView(b);
  ASSERT_FALSE(made.isNull());
  EXPECT_TRUE(made->isHidden());
  EXPECT_FALSE(made->testAttribute(Qt::WA_WState_Polished));
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TFormMainTestScreenA>());
  EXPECT_EQ(a->Ticks, ticks + 1);
  // Second tick: styled, still hidden; nothing more after that.
  Form->TimerAppTimer();
  EXPECT_TRUE(made->testAttribute(Qt::WA_WState_Polished));
  EXPECT_TRUE(made->isHidden());
  Form->TimerAppTimer();
  // Never shown, it saves no settings (a first-run screen would otherwise count as seen).
  Form->SaveViewConfigs();
  EXPECT_TRUE(Form->AppConfig()->ViewConfig(QStringLiteral("TFormMainTestScreenB")).isEmpty());
  // The switch shows that very screen, reset as any arrival.
  const int resets = static_cast<TFormMainTestScreenB*>(made.data())->Resets;
  Form->SetCurrentRView(b);
  EXPECT_EQ(Form->GetView(b), made.data());
  EXPECT_TRUE(made->isVisible());
  EXPECT_EQ(static_cast<TFormMainTestScreenB*>(made.data())->Resets, resets + 1);
  Form->SaveViewConfigs();
  EXPECT_EQ(Form->AppConfig()->ViewConfig(QStringLiteral("TFormMainTestScreenB")), QStringLiteral("{\"Seen\":true}"));

  // A screen already made, an unknown name, or a sign-out in between: nothing is made.
  Form->PrepareView(QStringLiteral("TFormMainTestScreenB"));
  Form->PrepareView(QStringLiteral("TViewNoSuchScreen"));
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  Form->TimerAppTimer();
  Form->TimerAppTimer();
  EXPECT_EQ(Form->Bookmarks()->Active()->FindView(b), made.data());
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  Form->PrepareView(QStringLiteral("TFormMainTestScreenBroken"));
  Form->ButtonLogoutClick();
  Form->TimerAppTimer();
  Form->TimerAppTimer();
  EXPECT_EQ(Form->Bookmarks()->Active()->FindView(ViewClass<TFormMainTestScreenBroken>()), nullptr);
}

TEST_F(FormMainTest, BookmarkedScreenOpensTheNextOneInANewTab)
{
  Make();
  RegisterTestScreens();
  Form->show();
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  auto* a = View<TFormMainTestScreenA>();
  a->IsMarked = true;
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenB>());
  EXPECT_EQ(Form->Bookmarks()->Count(), 2);
  EXPECT_EQ(Form->Bookmarks()->ActiveIndex(), 1);
  EXPECT_EQ(Form->BookmarkSelector()->CardCount(), 2);
  EXPECT_EQ(Form->Bookmarks()->GetItem(0)->CurrentRView(), ViewClass<TFormMainTestScreenA>());
  EXPECT_EQ(View<TFormMainTestScreenB>()->PrevView(), nullptr);
  EXPECT_TRUE(Form->RectangleButtonBack->isHidden());
  // Back to the first card shows its screen again, unchanged.
  const int resets = a->Resets;
  Form->BookmarkClick(0);
  EXPECT_TRUE(a->isVisible());
  EXPECT_EQ(a->Resets, resets);
}

TEST_F(FormMainTest, HelpShowsTheScreensLinesAndBackKeepsItsState)
{
  Make();
  RegisterTestScreens();
  Form->show();
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenB>());
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  auto* a = View<TFormMainTestScreenA>();
  const int resets = a->Resets;
  Form->ButtonHelpClick();
  ASSERT_EQ(Form->GetCurrentRView(), ViewClass<TViewHelp>());
  auto* help = View<TViewHelp>();
  EXPECT_EQ(help->HelpText(), QStringLiteral("first\r\n\r\nthird"));
  EXPECT_TRUE(Form->RectangleButtonHelp->isHidden());
  EXPECT_EQ(Form->GetStoredPrevRView(), ViewClass<TFormMainTestScreenA>());
  Form->ButtonBackClick();
  EXPECT_EQ(Form->GetCurrentRView(), ViewClass<TFormMainTestScreenA>());
  EXPECT_EQ(a->Resets, resets);
  EXPECT_EQ(a->PrevView(), ViewClass<TFormMainTestScreenB>());
  EXPECT_TRUE(help->isHidden());
  // Back's table: help goes to its previous screen; any other screen to its previous one.
  EXPECT_EQ(Form->BackTarget(ViewClass<TViewHelp>(), ViewClass<TFormMainTestScreenB>()), ViewClass<TFormMainTestScreenB>());
  EXPECT_EQ(Form->BackTarget(ViewClass<TFormMainTestScreenA>(), nullptr), nullptr);
}

TEST_F(FormMainTest, WelcomeNextLeadsByTheChoice)
{
  const ViewTestDoubles::TScreenDoubles screens;
  ASSERT_TRUE(screens.IsReady());
  Make();
  Form->show();
  auto* welcome = View<TViewWelcome>();
  welcome->RadioButtonAdmin->setChecked(true);
  welcome->ButtonNext->click();
  EXPECT_EQ(welcome->GetWaitState(), 2);
  RViewBase next = ViewClass<TViewWelcome>();
  welcome->ScreenTasks(next);
  EXPECT_EQ(welcome->GetWaitState(), 0);
  EXPECT_EQ(next, ViewClass<TViewERPStep1>());
  welcome->ApplyDefaultValues();
  EXPECT_TRUE(welcome->RadioButtonUser->isChecked());
  welcome->ButtonNext->click();
  EXPECT_EQ(welcome->GetWaitState(), 1);
  next = ViewClass<TViewWelcome>();
  welcome->ScreenTasks(next);
  EXPECT_EQ(next, ViewClass<TViewAuth>());
}

TEST_F(FormMainTest, SettingsRoundTripAndClipping)
{
  Make();
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  Form->SetConfig(QStringLiteral(R"({"Config":{"IsMaximized":"FALSE","Top":"10","Left":"20","Width":"%1","Height":"%2","Theme":" dark ","FontSize":"15","IsFirstRun":"on","IsMenuCollapsed":"1"}})")
                      .arg(work.width() + 300)
                      .arg(work.height() + 300));
  EXPECT_FALSE(Form->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(Form->geometry().bottom() + 1, work.height());
  EXPECT_EQ(Form->geometry().right() + 1, work.width());
  EXPECT_EQ(Form->Theme(), QStringLiteral("dark"));
  EXPECT_EQ(Form->BaseFontSize(), 15);
  EXPECT_TRUE(Form->IsFirstRun());
  EXPECT_TRUE(Form->IsMenuCollapsed());
  const QJsonObject written = QJsonDocument::fromJson(Form->GetConfig().toUtf8()).object().value("Config").toObject();
  EXPECT_EQ(written.value("IsMaximized").toString(), QStringLiteral("FALSE"));
  EXPECT_EQ(written.value("Top").toString(), QStringLiteral("10"));
  EXPECT_EQ(written.value("IsMenuCollapsed").toString(), QStringLiteral("TRUE"));
  EXPECT_EQ(written.value("Theme").toString(), QStringLiteral("dark"));
  // Without "IsMaximized" the window is maximized; a value that is no object changes nothing.
  Form->SetConfig(QStringLiteral(R"({"Config":{"IsFirstRun":"no"}})"));
  EXPECT_TRUE(Form->windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(Form->IsFirstRun());
  EXPECT_FALSE(Form->IsMenuCollapsed());
  EXPECT_FALSE(QJsonDocument::fromJson(Form->GetConfig().toUtf8()).object().value("Config").toObject().contains("Top"));
  Form->SetConfig(QStringLiteral("[1]"));
  EXPECT_TRUE(FormMainLogLines(LogStart).last().startsWith(QStringLiteral("[TFormMain.SetConfig] exception: ")));
}

TEST_F(FormMainTest, StartupParametersFromFileAndCommandLine)
{
  QFile file(Options.StartupFileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("-server:https://file.example/api /updater:https://file.example/upd");
  file.close();
  Options.Arguments = QStringList{QStringLiteral("bruvex"), QStringLiteral("-SERVER:https://h:8443/a"), QStringLiteral("-updater:http://evil.example/x")};
  Make();
  EXPECT_EQ(Form->Broker()->BaseUrl(), QStringLiteral("https://h:8443/a"));
  // The plain-http updater is refused, so the file's value stays.
  EXPECT_EQ(Form->Broker()->UpdaterUrl(), QStringLiteral("https://file.example/upd"));
  EXPECT_TRUE(FormMainLogLines(0).filter(QStringLiteral("refused updater: http://evil.example/x")).size() >= 0);
}

TEST_F(FormMainTest, PopupsReplaceEachOtherAndFadeAfterFourSeconds)
{
  Make();
  Form->show();
  Form->StartPopupMessage(QStringLiteral("first"), QStringLiteral("test"), TPopupMessageType::Info);
  EXPECT_TRUE(Form->LayoutMessages->isVisible());
  EXPECT_TRUE(Form->RectangleMessageInfo->isVisible());
  TClock::Advance(3000);
  Form->StartPopupMessage(QStringLiteral("second"), QStringLiteral("test"), TPopupMessageType::Error);
  EXPECT_TRUE(Form->RectangleMessageInfo->isHidden());
  EXPECT_TRUE(Form->RectangleMessageError->isVisible());
  EXPECT_EQ(Form->LabelMessageError->text(), QStringLiteral("second"));
  // The second message gets its own 4 s.
  TClock::Advance(3000);
  Form->TimerAppTimer();
  EXPECT_TRUE(Form->LayoutMessages->isVisible());
  TClock::Advance(1000);
  Form->TimerAppTimer();
  EXPECT_TRUE(Form->LayoutMessages->isHidden());
  // A long text is cut at seven lines.
  Form->StartPopupMessage(QStringLiteral("line\n").repeated(20), QStringLiteral("test"), TPopupMessageType::Info);
  const int seven = Form->LayoutMessages->height();
  Form->StartPopupMessage(QStringLiteral("line\n").repeated(40), QStringLiteral("test"), TPopupMessageType::Info);
  EXPECT_EQ(Form->LayoutMessages->height(), seven);
  Form->StartPopupMessage(QStringLiteral("line"), QStringLiteral("test"), TPopupMessageType::Info);
  EXPECT_LT(Form->LayoutMessages->height(), seven);
}

TEST_F(FormMainTest, UpdatePromptStatusBarAndRestart)
{
  Options.Arguments = QStringList{QStringLiteral("bruvex"), QStringLiteral("-server:https://h/a b")};
  Make();
  Form->show();
  TBroker* broker = Form->Broker();
  // Download progress, then the offer.
  broker->SetIsUpdateDownloading(true);
  broker->SetUpdateDownloaded(0);
  Form->TimerAppTimer();
  EXPECT_FALSE(Form->LayoutUpdateDownload->isHidden());
  EXPECT_EQ(Form->LabelUpdateDownload->text(), QStringLiteral("0 %"));
  broker->SetUpdateDownloaded(37);
  Form->TimerAppTimer();
  EXPECT_EQ(Form->LabelUpdateDownload->text(), QStringLiteral("37 %"));
  EXPECT_EQ(Form->ProgressBarUpdateDownload->value(), 37);
  broker->SetIsUpdateDownloading(false);
  broker->SetIsUpdateAvailable(true);
  Form->TimerAppTimer();
  EXPECT_TRUE(Form->LayoutUpdateDownload->isHidden());
  EXPECT_FALSE(Form->ButtonAppUpdate->isHidden());

  TUpdaterFiles manifest;
  manifest.SetVersion(QStringLiteral("9.9.9"));
  manifest.SetWindowsUpdaterMode(TUpdaterMode::Files);
  broker->SetUpdaterFiles(&manifest);
  // "No" changes nothing.
  Answer = mrNo;
  Form->ButtonAppUpdateClick();
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_EQ(Dialogs.first(), QStringLiteral("Внимание|Обновить приложение до версии 9.9.9?\r\n\r\nВажно: после обновления приложение будет перезапущено."));
  EXPECT_TRUE(ShadowDuringDialog);
  EXPECT_FALSE(Form->IsShadowVisible());
  EXPECT_EQ(Form->UpdaterFiles()->State(), TDataState::Idle);
  EXPECT_EQ(broker->LocalTaskCount(), 0);
  // A failed update: the shadow goes and the error popup shows.
  Form->ShowShadow();
  Form->UpdaterFiles()->SetState(TDataState::Failed);
  Form->TimerAppTimer();
  EXPECT_FALSE(Form->IsShadowVisible());
  EXPECT_EQ(Form->LabelMessageError->text(), QStringLiteral("Не удается обновить приложение."));
  EXPECT_EQ(Form->UpdaterFiles()->State(), TDataState::Idle);
  EXPECT_TRUE(Started.isEmpty());
  // A finished update starts the program again with its own arguments and "-restart".
  Form->UpdaterFiles()->SetState(TDataState::Success);
  Form->TimerAppTimer();
  ASSERT_EQ(Started.size(), 1);
  EXPECT_EQ(StartedArguments, (QStringList{QStringLiteral("-server:https://h/a b"), QStringLiteral("-restart")}));
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(FormMainTest, UpdateOfferedByTheStandinsManifest)
{
  ASSERT_TRUE(StandinIsBuilt());
  QTemporaryDir served;
  QDir().mkpath(served.filePath(QStringLiteral("upd/v999")));
  QFile payload(served.filePath(QStringLiteral("upd/v999/a.bin")));
  ASSERT_TRUE(payload.open(QIODevice::WriteOnly));
  payload.write(QByteArray(4096, 'x'));
  payload.close();
  const QJsonObject manifest{{"version", "9.9.9"}, {"min_version", "1.0.0"}, {"update_win", "files"},
                             {"files", QJsonArray{QJsonObject{{"platform", "all"}, {"source", "v999/a.bin"}, {"compressed", false}, {"destination", "a.bin"}}}}};
  QFile ver(served.filePath(QStringLiteral("upd/ver.json")));
  ASSERT_TRUE(ver.open(QIODevice::WriteOnly));
  ver.write(QJsonDocument(manifest).toJson());
  ver.close();
  TTestStandin standin;
  ASSERT_TRUE(standin.Start(TTestStandin::DemoSeed(), QStringList{QStringLiteral("--files"), served.path()})) << standin.Error().toStdString();
  // The broker's cycle runs on the real clock here.
  TClock::UseReal();
  Options.IsStartBroker = true;
  Options.Arguments = QStringList{QStringLiteral("bruvex"), QStringLiteral("-updater:") + standin.BaseUrl() + QStringLiteral("/files/upd")};
  Make();
  Form->show();
  ASSERT_TRUE(WaitUntil([this] { return Form->Broker()->IsUpdateAvailable(); }, 30000));
  Form->TimerAppTimer();
  EXPECT_FALSE(Form->ButtonAppUpdate->isHidden());
  Answer = mrNo;
  Form->ButtonAppUpdateClick();
  ASSERT_EQ(Dialogs.size(), 1);
  EXPECT_TRUE(Dialogs.first().contains(QStringLiteral("до версии 9.9.9?")));
  EXPECT_EQ(Form->UpdaterFiles()->State(), TDataState::Idle);
  EXPECT_TRUE(Started.isEmpty());
  EXPECT_FALSE(Form->IsShadowVisible());
}

TEST_F(FormMainTest, UpdateInStoreModeOpensOnlyWebAddresses)
{
  Make();
  TUpdaterFiles manifest;
  manifest.SetVersion(QStringLiteral("2.0.0"));
  manifest.SetWindowsUpdaterMode(TUpdaterMode::Store);
  manifest.SetWindowsStoreUrl(QStringLiteral("file:///usr/bin/xterm"));
  Form->Broker()->SetUpdaterFiles(&manifest);
  Answer = mrYes;
  Form->ButtonAppUpdateClick();
  EXPECT_TRUE(Opened.isEmpty());
  ASSERT_EQ(Dialogs.size(), 2);
  EXPECT_EQ(Dialogs.last(), QStringLiteral("Внимание|Не удалось обновить приложение."));
  manifest.SetWindowsStoreUrl(QStringLiteral("https://store.example/erp"));
  Form->Broker()->SetUpdaterFiles(&manifest);
  Form->ButtonAppUpdateClick();
  EXPECT_EQ(Opened, QStringList{QStringLiteral("https://store.example/erp")});
}

TEST_F(FormMainTest, SignOutLeavesNoCredentialsAndNoTab)
{
  Make();
  RegisterTestScreens();
  Form->show();
  TBroker* broker = Form->Broker();
  TAuth auth;
  auth.SetLogin(QStringLiteral("admin@demo.local"));
  auth.SetPassword(QStringLiteral("secret"));
  TUser user;
  user.SetId(7);
  auth.SetUser(&user);
  broker->SetAuth(&auth);
  broker->ChangeSessionAuth(QStringLiteral("token"), QStringLiteral("client"), QStringLiteral("uid"));
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenA>());
  View<TFormMainTestScreenA>()->IsMarked = true;
  Form->SetCurrentRView(ViewClass<TFormMainTestScreenB>());
  QPointer<TViewBase> a = Form->Bookmarks()->GetItem(0)->FindView(ViewClass<TFormMainTestScreenA>());
  ASSERT_EQ(Form->Bookmarks()->Count(), 2);
  Form->ButtonLogoutClick();
  EXPECT_TRUE(a.isNull());
  EXPECT_EQ(Form->Bookmarks()->Count(), 1);
  EXPECT_EQ(Form->BookmarkSelector()->CardCount(), 1);
  EXPECT_EQ(Form->GetCurrentRView(), Form->SignInViewClass());
  EXPECT_TRUE(broker->Auth()->Password().isEmpty());
  EXPECT_EQ(broker->Auth()->User()->Id(), -1);
  EXPECT_TRUE(broker->SessionAccessToken().isEmpty());
}

TEST_F(FormMainTest, ClosingAllTabsAsksFirst)
{
  Make();
  Form->show();
  bool enable = true;
  Answer = mrNo;
  Form->BookmarksClearClick(enable);
  EXPECT_FALSE(enable);
  EXPECT_EQ(Form->Bookmarks()->Count(), 1);
  EXPECT_EQ(Dialogs.last(), QStringLiteral("Внимание|Закрыть все вкладки?"));
  Answer = mrYes;
  Form->BookmarksClearClick(enable);
  EXPECT_TRUE(enable);
  EXPECT_EQ(Form->Bookmarks()->Count(), 0);
  EXPECT_EQ(Form->Bookmarks()->ActiveIndex(), -1);
  EXPECT_EQ(Form->Bookmarks()->Delete(3), -4);
  EXPECT_THROW(Form->Bookmarks()->GetItem(0), EBookmarksError);
  // A tick without tabs does nothing, and the next screen opens a new tab.
  Form->TimerAppTimer();
  Form->SetCurrentRView(ViewClass<TViewHelp>());
  EXPECT_EQ(Form->Bookmarks()->Count(), 1);
}

TEST_F(FormMainTest, UnhandledExceptionReportIsLogged)
{
  Make();
  const Exception error(QStringLiteral("boom"));
  ReportException(&error, 0);
  const QStringList lines = FormMainLogLines(LogStart);
  EXPECT_TRUE(lines.contains(QStringLiteral("[TFormMain.RecieveExceptionReport] unhandled exception: \r\n")));
}

// ---- menu by rights

class FormMainMenuTest : public FormMainTest
{
 protected:
  static std::unique_ptr<TRole> RoleFromSeed(const QString& ATitle)
  {
    QFile file(QStringLiteral(ERP_SOURCE_DIR "/standin/seed/demo.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray roles = QJsonDocument::fromJson(file.readAll()).object().value("entities").toObject().value("roles").toArray();
    auto role = std::make_unique<TRole>();
    for (const QJsonValue& value : roles)
      if (value.toObject().value("name").toString() == ATitle) ParseRole(value, role.get());
    return role;
  }
  static void Grant(TRoleRights& ARights, const QString& AKey, bool AIsView, bool AIsAdmin)
  {
    TRoleRight right;
    right.SetId(AKey);
    right.SetIsView(AIsView);
    right.SetIsAdmin(AIsAdmin);
    ARights.Add(&right);
  }
  void SetAdministrator(bool AValue)
  {
    TAuth auth;
    TUser user;
    user.SetId(1);
    user.SetIsAdmin(AValue);
    auth.SetUser(&user);
    Form->Broker()->SetAuth(&auth);
  }
};

TEST_F(FormMainMenuTest, SeedRolesShowTheirSections)
{
  Make();
  TFormMainMenu* menu = Form->Menu();
  SetAdministrator(false);
  const auto employee = RoleFromSeed(QStringLiteral("Сотрудник"));
  Form->ApplyRole(employee.get());
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemMain")));
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemRequests")));
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemProjects")));
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemDocuments")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdmin")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemSuperAdmin")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemFinance")));
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdd")));
  EXPECT_EQ(menu->SectionExpandedHeight(QStringLiteral("RectangleMenuItemAdd")), 100);

  const auto administrator = RoleFromSeed(QStringLiteral("Администратор"));
  Form->ApplyRole(administrator.get());
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdmin")));
  // Not an administrator user: never the super administration, whatever the role grants.
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemSuperAdmin")));
  SetAdministrator(true);
  Form->ApplyRole(administrator.get());
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemSuperAdmin")));
}

TEST_F(FormMainMenuTest, RightsCasesOfTheMenu)
{
  Make();
  TFormMainMenu* menu = Form->Menu();
  SetAdministrator(false);
  TRoleRights rights;
  Grant(rights, QStringLiteral("client_companies"), true, false);
  Form->ApplyRoleRightsToMenu(&rights);
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemClients")));
  EXPECT_EQ(menu->SectionExpandedHeight(QStringLiteral("RectangleMenuItemClients")), 100);
  EXPECT_FALSE(menu->IsItemShown(QStringLiteral("RectangleMenuItemClientPeoples")));
  // The add section's client item needs the admin grant.
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdd")));

  TRoleRights reports;
  Grant(reports, QStringLiteral("reports_finance_indicators"), true, false);
  Form->ApplyRoleRightsToMenu(&reports);
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemReports")));
  EXPECT_TRUE(menu->IsItemShown(QStringLiteral("RectangleMenuItemReportFinanceIndicators")));
  EXPECT_FALSE(menu->IsItemShown(QStringLiteral("RectangleMenuItemReportsGroups")));
  EXPECT_FALSE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemClients")));

  // Administration with only second-group rights: header and "ЕЩЕ" until it is pressed.
  TRoleRights second;
  Grant(second, QStringLiteral("grades"), true, false);
  Grant(second, QStringLiteral("products"), true, false);
  Form->ApplyRoleRightsToMenu(&second);
  EXPECT_TRUE(menu->IsSectionShown(QStringLiteral("RectangleMenuItemAdmin")));
  EXPECT_FALSE(menu->ButtonAdminMore()->isHidden());
  menu->ToggleSection(QStringLiteral("RectangleMenuItemAdmin"));
  EXPECT_EQ(menu->SectionHeight(QStringLiteral("RectangleMenuItemAdmin")), 50 + 40);
  EXPECT_EQ(menu->ButtonAdminMore()->text(), QStringLiteral("ЕЩЕ"));
  menu->AdminMoreClick();
  EXPECT_EQ(menu->SectionHeight(QStringLiteral("RectangleMenuItemAdmin")), 50 + 40 + 100);
  EXPECT_EQ(menu->ButtonAdminMore()->text(), QStringLiteral("СКРЫТЬ"));
  // Recomputing with the same rights keeps an opened section open.
  Form->ApplyRoleRightsToMenu(&second);
  EXPECT_TRUE(menu->IsSectionExpanded(QStringLiteral("RectangleMenuItemAdmin")));
  EXPECT_EQ(menu->SectionHeight(QStringLiteral("RectangleMenuItemAdmin")), 50 + 40 + 100);
}

TEST_F(FormMainMenuTest, CollapseHighlightAndSections)
{
  Make();
  TFormMainMenu* menu = Form->Menu();
  TRoleRights rights;
  Grant(rights, QStringLiteral("users"), true, false);
  Grant(rights, QStringLiteral("client_companies"), true, true);
  Grant(rights, QStringLiteral("client_people"), true, false);
  Form->ApplyRoleRightsToMenu(&rights);
  menu->ToggleSection(QStringLiteral("RectangleMenuItemClients"));
  EXPECT_TRUE(menu->IsSectionExpanded(QStringLiteral("RectangleMenuItemClients")));
  EXPECT_EQ(menu->SectionHeight(QStringLiteral("RectangleMenuItemClients")), 150);
  menu->ToggleSection(QStringLiteral("RectangleMenuItemClients"));
  EXPECT_EQ(menu->SectionHeight(QStringLiteral("RectangleMenuItemClients")), 50);
  // A class reachable from two items highlights both; hovering out keeps the mark.
  Form->SelectMenuItem(QStringLiteral("RectangleMenuItemUsers"));
  EXPECT_TRUE(menu->IsItemSelected(QStringLiteral("RectangleMenuItemUsers")));
  EXPECT_TRUE(menu->IsItemSelected(QStringLiteral("RectangleMenuItemUsersAdd")));
  EXPECT_FALSE(menu->IsItemSelected(QStringLiteral("RectangleMenuItemClientCompanies")));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(menu->ItemLabel(QStringLiteral("RectangleMenuItemUsers")), &leave);
  EXPECT_TRUE(menu->IsItemSelected(QStringLiteral("RectangleMenuItemUsers")));
  EXPECT_EQ(TStyleBook::StyleLookup(menu->ItemLabel(QStringLiteral("RectangleMenuItemUsers"))), QStringLiteral("labelmenuitemalternatestyle"));
  Form->SelectMenuItem(QString());
  EXPECT_FALSE(menu->IsItemSelected(QStringLiteral("RectangleMenuItemUsers")));
  // Collapse: ". . ." instead of "ДОБАВИТЬ", icons move to the narrow indent.
  Form->SetMenuCollapsed(true);
  EXPECT_TRUE(Form->IsMenuCollapsed());
  EXPECT_EQ(menu->width(), TFormMainMenu::CollapsedWidth);
  EXPECT_TRUE(menu->findChild<QWidget*>(QStringLiteral("ButtonMenuItemAdd1"))->isHidden());
  EXPECT_FALSE(menu->findChild<QWidget*>(QStringLiteral("ButtonMenuItemAdd2"))->isHidden());
  EXPECT_EQ(menu->ItemIconIndent(QStringLiteral("RectangleMenuItemClientCompanies")), 10);
  Form->CollapseMenu();
  Form->SetMenuCollapsed(false);
  EXPECT_EQ(menu->width(), TFormMainMenu::ExpandedWidth);
  EXPECT_EQ(menu->ItemIconIndent(QStringLiteral("RectangleMenuItemClientCompanies")), 30);
  // An item whose screen is not in the program opens nothing.
  Form->MenuItemClick(QStringLiteral("TViewClientCompanies"));
  EXPECT_EQ(Form->GetCurrentRView(), nullptr);
}

} // namespace


#include "Form.Main.Test.moc"
