#include "views/View.Base.h"

#include "components/Component.Shapes.h"
#include "components/Component.StyleBook.h"
#include "components/Component.TemplateButton.h"
#include "components/Helper.Common.h"
#include "controllers/Controller.Broker.h"
#include "core/Core.Clock.h"
#include "models/Model.Translate.h"
#include "support/Test.Guards.h"
#include "views/View.MainWindow.h"

#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

// A screen that records what the base and its host call, in order.
class TViewRecorder : public TViewBase
{
  Q_OBJECT
 public:
  TViewRecorder(QWidget* AParent, TBroker* ABroker) : TViewBase(AParent, ABroker) {}
  static QString TranslateTitleItem() { return QStringLiteral("view_recorder_title"); }

  QStringList Calls;
  int Retrievals = 0;
  int LastAction = -1;
  bool HasConfig = false;
  bool IsConfigNull = false;
  QJsonObject Config;

  void InitializeHelp() override { Calls << QStringLiteral("InitializeHelp"); }
  void InitializeView() override { Calls << QStringLiteral("InitializeView"); TViewBase::InitializeView(); }
  void ApplyScreenOptions() override { Calls << QStringLiteral("ApplyScreenOptions"); TViewBase::ApplyScreenOptions(); }
  void ApplyDefaultValues() override { Calls << QStringLiteral("ApplyDefaultValues"); }
  void ResizeView() override { Calls << QStringLiteral("ResizeView"); }
  void DisableClicks() override { Calls << QStringLiteral("DisableClicks"); }
  void EnableClicks() override { Calls << QStringLiteral("EnableClicks"); }
  void StartDataRetrieve() override { ++Retrievals; TViewBase::StartDataRetrieve(); }
  QJsonObject GetJsonConfig() override { return Config; }
  void SetJsonConfig(const QJsonObject* AValue) override
  {
    Calls << QStringLiteral("SetJsonConfig");
    HasConfig = true;
    IsConfigNull = AValue == nullptr;
    Config = AValue ? *AValue : QJsonObject();
  }
  void ScreenTasks(RViewBase& ANewView) override
  {
    const int index = TakePressedButton();
    if (index >= 0) LastAction = index;
    TViewBase::ScreenTasks(ANewView);
  }
};

// A main window stand-in that records the calls screens make.
class TFormMainFake : public QWidget, public IFormMain
{
 public:
  QStringList Calls;
  QWidget* FormWidget() override { return this; }
  QString StyleBook() const override { return QStringLiteral("/* main */"); }
  void ApplyLocale() override { Calls << QStringLiteral("ApplyLocale"); }
  void ApplyRole(const TRole*) override { Calls << QStringLiteral("ApplyRole"); }
  void ApplyRoleRights() override { Calls << QStringLiteral("ApplyRoleRights"); }
  void ApplyShowHint() override { Calls << QStringLiteral("ApplyShowHint"); }
  void ApplyTheme(const QString& ATheme, const QString&, int) override { Calls << QStringLiteral("ApplyTheme:") + ATheme; }
  void UpdateActiveBookmark(TViewBase*) override { Calls << QStringLiteral("UpdateActiveBookmark"); }
  void CollapseMenu() override { Calls << QStringLiteral("CollapseMenu"); }
  void ShowShadow() override { Calls << QStringLiteral("ShowShadow"); }
  void HideShadow(bool) override { Calls << QStringLiteral("HideShadow"); }
  void StartPopupMessage(const QString& AText, const QString&, TPopupMessageType) override { Calls << QStringLiteral("Popup:") + AText; }
};

namespace {

class ViewBaseTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite() { Broker = new TBroker(); }
  static void TearDownTestSuite()
  {
    Broker->Terminate();
    Broker = nullptr;
  }
  const TestGuards::TScopedValue<bool> Animations{&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, false};
  const TestGuards::TClockGuard Clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0))};

  std::unique_ptr<TViewRecorder> Make(TBroker* ABroker = Broker)
  {
    return std::unique_ptr<TViewRecorder>(static_cast<TViewRecorder*>(CreateView(ViewClass<TViewRecorder>(), nullptr, ABroker, TViewOptions(), QString())));
  }
  static TBroker* Broker;
};
TBroker* ViewBaseTest::Broker = nullptr;

TEST_F(ViewBaseTest, HostCreationRunsTheLifeCycleInOrder)
{
  auto view = Make();
  EXPECT_EQ(view->Calls, (QStringList{"InitializeHelp", "InitializeView", "ApplyScreenOptions", "ApplyDefaultValues", "SetJsonConfig"}));
  EXPECT_TRUE(view->IsInitialized());
  EXPECT_EQ(view->ViewClass(), ViewClass<TViewRecorder>());
  EXPECT_EQ(ViewClassOf(view.get()), ViewClass<TViewRecorder>());
  EXPECT_EQ(ViewClassOf(nullptr), nullptr);
  EXPECT_TRUE(ViewClass<TViewRecorder>()->InheritsFrom(ViewClass<TViewBase>()));
  EXPECT_FALSE(ViewClass<TViewBase>()->InheritsFrom(ViewClass<TViewRecorder>()));
  EXPECT_FALSE(IsViewHelp(nullptr));
  EXPECT_FALSE(IsViewHelp(ViewClass<TViewRecorder>()));
  EXPECT_NE(view->findChild<QWidget*>(QStringLiteral("RectangleContainer")), nullptr);

  // The resize event reaches ResizeView only while it is attached.
  view->show();
  view->Calls.clear();
  view->DisableResizeEvent();
  view->resize(900, 600);
  view->EnableResizeEvent();
  view->resize(800, 500);
  EXPECT_EQ(view->Calls, QStringList{"ResizeView"});
}

TEST_F(ViewBaseTest, PeriodicRetrievalRunsOnFirstIdleTickThenOncePerInterval)
{
  auto view = Make();
  view->SetIsPeriodicallyDataRetrieveEnabled(true);
  RViewBase next = view->ViewClass();
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 1);
  TClock::Advance(4 * 60 * 1000);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 1);
  TClock::Advance(61 * 1000);
  view->SetWaitState(3);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 1) << "never while waiting";
  view->SetWaitState(0);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 2);
  EXPECT_EQ(next, view->ViewClass());

  view->ClearLastDataRetrieve();
  TClock::Advance(5 * 60 * 1000);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 2) << "exactly the interval is not more than it";
  TClock::Advance(1000);
  view->ScreenTasks(next);
  EXPECT_EQ(view->Retrievals, 3);

  auto offline = Make(nullptr);
  offline->SetIsPeriodicallyDataRetrieveEnabled(true);
  offline->ScreenTasks(next);
  EXPECT_EQ(offline->Retrievals, 0);
}

TEST_F(ViewBaseTest, WaitStateShowsOverlayAndSkeletonModeOnlyDisablesClicks)
{
  auto view = Make();
  view->show();
  view->Calls.clear();
  view->SetWaitState(2);
  view->ApplyWaitState();
  EXPECT_TRUE(view->IsWaitShown());
  EXPECT_FALSE(view->Container()->isEnabled());
  view->SetWaitState(0);
  view->ApplyWaitState();
  EXPECT_FALSE(view->IsWaitShown());
  EXPECT_TRUE(view->Container()->isEnabled());
  EXPECT_EQ(view->Calls, (QStringList{"DisableClicks", "EnableClicks"}));

  view->Calls.clear();
  view->SetIsSceletonMode(true);
  view->SetWaitState(1);
  view->ApplyWaitState();
  EXPECT_FALSE(view->IsWaitShown());
  view->SetWaitState(0);
  view->ApplyWaitState();
  EXPECT_EQ(view->Calls, QStringList{"DisableClicks"});
}

TEST_F(ViewBaseTest, ErrorCodesAndMessages)
{
  struct Case { const char* Codes; const char* Code; bool Found; const char* Detail; };
  const Case cases[] = {
      {"#request_update[PROCESS_DISABLED]", "#request_update", true, "PROCESS_DISABLED"},
      {"#request_update[]", "#request_update", true, ""},
      {"#request_update", "#request_update", true, ""},
      {"#request_update[PROCESS_DISABLED]", "#request", true, "PROCESS_DISABLED"},
      {"#server#request_add[403]", "#request_add", true, "403"},
      {"#server", "#connection", false, ""},
  };
  for (const auto& c : cases) {
    QString detail = QStringLiteral("stale");
    EXPECT_EQ(TViewBase::TryGetErrorCode(QString::fromUtf8(c.Codes), QString::fromUtf8(c.Code), detail), c.Found) << c.Codes;
    EXPECT_EQ(detail, QString::fromUtf8(c.Detail)) << c.Codes;
  }
  struct MessageCase { const char* Message; const char* Code; const char* Expected; };
  const MessageCase messages[] = {
      {"Не удается удалить заявку", "403", "Не удается удалить заявку (нет прав доступа)."},
      {"Не удается удалить заявку", "", "Не удается удалить заявку."},
      {"", "403", "нет прав доступа."},
      {"", "", ""},
      {"  Ошибка ", "process_disabled", "Ошибка (функционал выключен)."},
      {"", "PROCESS_UNCONFIGURED", "функционал не настроен."},
      {"", "PROCESS_ACCESS_DENIED", "нет прав доступа к функционалу."},
      {"", "777", "номер ошибки 777."},
  };
  for (const auto& m : messages)
    EXPECT_EQ(TViewBase::MakeErrorMessage(QString::fromUtf8(m.Message), QString::fromUtf8(m.Code)), QString::fromUtf8(m.Expected)) << m.Code;
}

TEST_F(ViewBaseTest, ConfigRoundTripAndBadJson)
{
  auto view = Make();
  EXPECT_EQ(view->GetConfig(), QString());
  view->Config = QJsonObject{{QStringLiteral("Count"), 50}, {QStringLiteral("Columns"), QStringLiteral("a,b")}};
  const QString text = view->GetConfig();
  view->SetConfig(text);
  EXPECT_FALSE(view->IsConfigNull);
  EXPECT_EQ(view->Config.value(QStringLiteral("Count")).toInt(), 50);
  for (const char* blank : {"", "   "}) {
    view->SetConfig(QString::fromLatin1(blank));
    EXPECT_FALSE(view->IsConfigNull);
    EXPECT_TRUE(view->Config.isEmpty());
  }
  for (const char* bad : {"{", "[1,2]", "12"}) {
    view->SetConfig(QString::fromLatin1(bad));
    EXPECT_TRUE(view->IsConfigNull) << bad;
  }
}

TEST_F(ViewBaseTest, TranslationTitleAndMonthNames)
{
  auto view = Make();
  // The title key registered below goes again afterwards (what making the screen registered stays).
  const TestGuards::TTranslatesGuard translates;
  EXPECT_EQ(view->Translate(QStringLiteral("view_base_never_registered")), QString());
  EXPECT_EQ(view->GetMonthName(0), QString());
  EXPECT_EQ(view->GetMonthName(13), QString());
  EXPECT_EQ(view->GetBookmarkTitle(), QString());
  auto* title = new QLabel(QStringLiteral("  Заявки \t"), view->Container());
  title->setObjectName(QStringLiteral("labelheadertitle"));
  EXPECT_EQ(view->GetBookmarkTitle(), QStringLiteral("Заявки"));
  TTranslatesManager::Register(QStringLiteral("view_recorder"), QStringLiteral("view_recorder_title"), QStringLiteral(" Запись "));
  EXPECT_EQ(view->GetBookmarkTitle(), QStringLiteral("Запись"));
}

TEST_F(ViewBaseTest, ThemePalettes)
{
  auto view = Make();
  struct Case { const char* Theme; const char* Name; quint32 Expected; };
  const Case cases[] = {
      {"DARK", "AREA", 0xFF30343F}, {"", "area", 0xFFFFFFFF}, {"light", "area", 0xFFFFFFFF},
      {"dark", "background", 0}, {"light", "background", 0}, {"dark", "backgound", 0xFF444A58},
      {"light", "backgound", 0xFFF5F6F8}, {"Dark", "grid_cell_font", 0xFFFFFFFF}, {"light", "grid_cell_font", 0xFF334D6E},
      {"dark", "button_red", 0xFFEB5757}, {"light", "grid_cell_header_background", 0xFFF1F3F6},
  };
  for (const auto& c : cases) {
    view->SetTheme(QString::fromLatin1(c.Theme));
    EXPECT_EQ(view->ThemeColor(QString::fromLatin1(c.Name)), c.Expected) << c.Theme << " " << c.Name;
  }
  view->SetTheme(QStringLiteral("dark"));
  view->ApplyScreenOptions();
  EXPECT_EQ(view->Container()->FillColor().rgba(), 0xFF444A58u);
  EXPECT_FALSE(view->styleSheet().isEmpty());
}

TEST_F(ViewBaseTest, StylesEditsAndTitles)
{
  auto view = Make();
  auto* edit = new QLineEdit(view->Container());
  edit->setEnabled(false);
  view->ApplyEditStyle(edit, false, true);
  EXPECT_EQ(TStyleBook::StyleLookup(edit), QStringLiteral("editstyle")) << "a disabled edit keeps its plain style";
  view->ApplyEditStyle(edit, false, true);
  EXPECT_EQ(TStyleBook::StyleLookup(edit), QStringLiteral("editerrorstyle"));
  view->DisableEdit(edit, true);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);

  auto* title = new QLabel(view->Container());
  title->setProperty("styleLookup", QStringLiteral("labeltitlestyle"));
  auto* subtitle = new QLabel(view->Container());
  subtitle->setProperty("styleLookup", QStringLiteral("LabelSubtitleStyle"));
  view->ApplyScreenOptions();
  EXPECT_DOUBLE_EQ(TStyleBook::FontSize(title->font()), 20.0);
  EXPECT_DOUBLE_EQ(TStyleBook::FontSize(subtitle->font()), 16.0);

  auto* button = new QPushButton(view->Container());
  view->ApplyButtonStyle(button, QStringLiteral("Сохранить"), true);
  EXPECT_EQ(TStyleBook::StyleLookup(button), QStringLiteral("buttonstyle"));
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(button->cursor().shape(), Qt::ArrowCursor);
  view->ApplyButtonStyle(nullptr, QString(), false);
}

TEST_F(ViewBaseTest, TemplateButtonPressDispatchesAfterTheDelay)
{
  auto view = Make();
  auto* first = new TTemplateButton(view->Container());
  auto* second = new TTemplateButton(view->Container());
  auto* untagged = new TTemplateButton(view->Container());
  view->ApplyButtonNavyTemplate(first, QStringLiteral("Сохранить"), 7);
  view->ApplyButtonRedTemplate(second, QStringLiteral("..."), 9);
  view->ApplyButtonNavyTemplate(untagged, QStringLiteral("Нет"), 0);
  EXPECT_TRUE(second->CaptionFont().bold());
  EXPECT_FALSE(first->CaptionFont().bold());
  EXPECT_DOUBLE_EQ(second->Opacity(), 0.8);

  view->Calls.clear();
  emit untagged->clicked();
  EXPECT_EQ(view->Calls, (QStringList{"DisableClicks", "EnableClicks"}));
  EXPECT_EQ(view->GetButtonIndex(), -1);

  emit first->clicked();
  EXPECT_EQ(view->GetButtonIndex(), 7);
  EXPECT_EQ(first->FillColor().rgba(), 0xFF279CD9u);
  RViewBase next = view->ViewClass();
  view->ScreenTasks(next);
  EXPECT_EQ(view->LastAction, -1) << "not before 0.15 s";
  TClock::Advance(160);
  view->ScreenTasks(next);
  EXPECT_EQ(view->LastAction, 7);
  EXPECT_EQ(view->GetButtonIndex(), -1);
  EXPECT_EQ(view->GetButtonPressed().Value(), 0.0);

  view->SetButtonIndex(9);
  view->SetButtonPressed(2.0);
  view->ScreenTasks(next);
  EXPECT_EQ(view->LastAction, 9) << "a press time of 2.0 dispatches at once";
}

TEST_F(ViewBaseTest, SecondPressStopsTheFirstAnimation)
{
  const TestGuards::TScopedValue<bool> animations(&TStyleBook::IsAnimationsEnabled, &TStyleBook::SetIsAnimationsEnabled, true);
  auto view = Make();
  auto* first = new TTemplateButton(view->Container());
  auto* second = new TTemplateButton(view->Container());
  view->ApplyButtonNavyTemplate(first, QStringLiteral("A"), 1);
  view->ApplyButtonNavyTemplate(second, QStringLiteral("B"), 2);
  emit first->clicked();
  first->SetFillColor(QColor::fromRgba(0xFF1C8CC7));  // mid-animation colour
  emit second->clicked();
  EXPECT_EQ(first->FillColor().rgba(), 0xFF279CD9u);
  view->StopButtonAnimations();
  EXPECT_EQ(view->GetButtonIndex(), -1);
}

TEST_F(ViewBaseTest, TextMeasuringRelations)
{
  auto view = Make();
  TTextSettings settings;
  settings.Font = TStyleBook::MakeFont(QStringLiteral("Arial"), 14);
  EXPECT_DOUBLE_EQ(view->RetrieveTextWidth(QString(), &settings), view->RetrieveTextWidth(QStringLiteral("."), &settings) -
                                                                     (view->RetrieveTextWidth(QStringLiteral(".."), &settings) -
                                                                      view->RetrieveTextWidth(QStringLiteral("."), &settings)));
  EXPECT_LT(view->RetrieveTextWidth(QStringLiteral("OK"), &settings), view->RetrieveTextWidth(QStringLiteral("WWW"), &settings));
  EXPECT_GT(view->RetrieveTextHeight(QStringLiteral("a\nb"), &settings), view->RetrieveTextHeight(QStringLiteral("a"), &settings));

  auto* cellA = new QWidget(view->Container());
  auto* cellB = new QWidget(view->Container());
  auto* shortTitle = new QLabel(QStringLiteral("Имя"), cellA);
  auto* longTitle = new QLabel(QStringLiteral("Фамилия\r\nочень длинная вторая строка"), cellB);
  const double width = view->AlignTitleWidths({shortTitle, longTitle}, false);
  EXPECT_EQ(cellA->width(), cellB->width());
  EXPECT_EQ(int(width) % 2, 0);
  EXPECT_LT(width, view->RetrieveLabelWidth(longTitle));

  auto* ok = new QPushButton(QStringLiteral("OK"), view->Container());
  auto* www = new QPushButton(QStringLiteral("WWW"), view->Container());
  ok->setFont(www->font());
  view->FitButtonWidth(ok, 3, QStringLiteral("WW"));
  view->FitButtonWidth(www, 3, QStringLiteral("WW"));
  EXPECT_EQ(ok->width(), www->width());

  QWidget layout;
  layout.resize(200, 100);
  view->AlignTitlesAndEdits(&layout, {shortTitle}, {}, 3, 10);
  EXPECT_EQ(layout.width(), 200) << "arrays of different lengths change nothing";
}

TEST_F(ViewBaseTest, RealignChildControlsFlowsByTag)
{
  auto view = Make();
  QWidget layout;
  layout.resize(130, 400);
  auto add = [&](int ATag, int AWidth) {
    auto* child = new QWidget(&layout);
    child->resize(AWidth, 20);
    TStyleBook::SetTag(child, ATag);
    return child;
  };
  QWidget* three = add(3, 50);
  QWidget* minusTwo = add(-2, 50);
  QWidget* one = add(1, 50);
  const double height = view->RealignChildControls(&layout, 10, 5);
  EXPECT_EQ(one->pos(), QPoint(0, 0));
  EXPECT_EQ(minusTwo->pos(), QPoint(0, 25));
  EXPECT_EQ(three->pos(), QPoint(60, 25));
  EXPECT_DOUBLE_EQ(height, 45.0);

  QWidget hidden;
  hidden.setContentsMargins(0, 7, 0, 0);
  (new QWidget(&hidden))->hide();
  EXPECT_DOUBLE_EQ(view->RealignChildControls(&hidden, 10, 5), 7.0);
}

TEST_F(ViewBaseTest, PictureCropsAndPlaceholders)
{
  auto view = Make();
  QImage wide(200, 100, QImage::Format_ARGB32);
  wide.fill(Qt::red);
  for (int y = 0; y < 100; ++y) wide.setPixelColor(50, y, Qt::blue);
  const QImage square = TViewBase::CropToSquare(wide);
  EXPECT_EQ(square.size(), QSize(100, 100));
  EXPECT_EQ(square.pixelColor(0, 10), QColor(Qt::blue)) << "the square starts at x 50";
  QImage tall(100, 200, QImage::Format_ARGB32);
  tall.fill(Qt::red);
  for (int x = 0; x < 100; ++x) tall.setPixelColor(x, 50, Qt::green);
  EXPECT_EQ(TViewBase::CropToSquare(tall).pixelColor(10, 0), QColor(Qt::green)) << "the square starts at y 50";

  QImage round;
  QImage photo(64, 48, QImage::Format_ARGB32);
  photo.fill(Qt::darkCyan);
  TViewBase::CreateCircleBitmap(&photo, round, 0);
  EXPECT_EQ(round.size(), QSize(48, 48));
  EXPECT_EQ(round.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(round.pixelColor(24, 24).alpha(), 255);

  auto* circle = new TRectangle(view->Container());
  auto* placeholder = new QWidget(view->Container());
  circle->SetFillBitmap(photo);
  EXPECT_FALSE(view->LoadCircleFromFile(QString(), circle, placeholder, true));
  EXPECT_TRUE(placeholder->isVisibleTo(view.get()));
  EXPECT_FALSE(circle->isVisibleTo(view.get()));
  EXPECT_TRUE(circle->FillBitmap().isNull());

  QTemporaryDir dir;
  const QString thin = dir.filePath(QStringLiteral("thin.png"));
  QImage(1, 30, QImage::Format_ARGB32).save(thin);
  EXPECT_FALSE(view->LoadCircleFromFile(thin, circle, placeholder, false)) << "one pixel wide counts as missing";
  const QString good = dir.filePath(QStringLiteral("good.png"));
  photo.save(good);
  EXPECT_TRUE(view->LoadCircleFromFile(good, circle, placeholder, true));
  EXPECT_EQ(circle->FillBitmap().size(), QSize(48, 48));
  EXPECT_FALSE(view->LoadCircleFromFile(dir.filePath(QStringLiteral("gone.png")), circle, placeholder, true))
      << "a file that fails leaves no stale picture";

  auto* image = new TImage(view->Container());
  view->SetImageFromUrl(image, QString(), QStringLiteral("tag"));
  EXPECT_EQ(TStyleBook::TagString(image), QStringLiteral("tag"));
  EXPECT_TRUE(image->Bitmap().isNull());
  view->SetImageFromResource(image, QStringLiteral("res_add_black_48x48"), QStringLiteral("add"));
  EXPECT_EQ(image->Bitmap().size(), QSize(48, 48));
  EXPECT_THROW(view->SetImageFromResource(image, QStringLiteral("RES_NOTHING_1X1"), QString()), EInOutError);
}

TEST_F(ViewBaseTest, SortImageFlipsDirection)
{
  auto view = Make();
  auto* image = new TImage(view->Container());
  image->hide();
  QObject column;
  TStyleBook::SetTag(&column, -3);
  view->UpdateSortImage(true, image, &column);
  EXPECT_FALSE(image->isHidden());
  EXPECT_EQ(TStyleBook::Tag(&column), 3);
  view->UpdateSortImage(true, image, &column);
  EXPECT_EQ(TStyleBook::Tag(&column), -3);
  view->UpdateSortImage(false, image, &column);
  EXPECT_TRUE(image->isHidden());
  EXPECT_EQ(TStyleBook::Tag(&column), -3);
}

TEST_F(ViewBaseTest, GridCellLooks)
{
  auto view = Make();
  auto* column = new QWidget(view->Container());
  column->resize(120, 300);
  TRectangle* cell = nullptr;
  QPushButton* button = nullptr;
  view->CreateGridCellButton(column, cell, button);
  view->InitializeGridCellDetailsButton(60, cell, button);
  EXPECT_EQ(button->size(), QSize(22, 18));
  EXPECT_EQ(cell->geometry(), QRect(0, 0, 120, 30)) << "a lone cell stacks at the top of its column";
  view->ApplyGridCellColors(cell, true, true);
  EXPECT_EQ(cell->FillColor().rgba(), 0xFFCFE9F7u);
  view->ApplyGridCellColors(cell, false, true);
  EXPECT_EQ(cell->FillColor().rgba(), 0xFFF1F3F6u);
}

TEST_F(ViewBaseTest, DialogPlacement)
{
  auto view = Make();
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen->availableGeometry();
  QWidget host;
  host.setGeometry(work);
  auto* anchor = new QPushButton(&host);
  QWidget form(nullptr, Qt::Dialog);
  form.resize(200, 150);

  anchor->setGeometry(300, 100, 80, 30);
  host.show();
  view->DialogMoveToButton(&form, anchor, 0, 5);
  EXPECT_EQ(TStyleBook::Tag(&form), 0);
  EXPECT_GE(form.frameGeometry().top(), anchor->mapToGlobal(QPoint(0, anchor->height())).y());

  anchor->move(300, work.height() - 40);
  view->DialogMoveToButton(&form, anchor, 0, 5);
  EXPECT_EQ(TStyleBook::Tag(&form), 1);
  EXPECT_LT(form.frameGeometry().bottom(), anchor->mapToGlobal(QPoint(0, 0)).y());

  anchor->move(10, 100);
  view->DialogMoveToButton(&form, anchor, 0, 5);
  EXPECT_EQ(form.frameGeometry().left(), 0);

  view->DialogMoveToButton(&form, nullptr, 0, 5);
  EXPECT_EQ(TStyleBook::Tag(&form), 2);
}

TEST_F(ViewBaseTest, MainWindowNotificationsAndSetters)
{
  TFormMainFake main;
  TViewRecorder* view = static_cast<TViewRecorder*>(CreateView(ViewClass<TViewRecorder>(), &main, Broker, TViewOptions(), QString()));
  view->LocaleChanged();
  view->ThemeChanged(QStringLiteral("dark"), QStringLiteral("Arial"), 12);
  view->UpdateBookmark();
  view->ShowShadow();
  view->BeforeSwitchFromView();
  EXPECT_EQ(main.Calls, (QStringList{"ApplyLocale", "ApplyTheme:dark", "UpdateActiveBookmark", "ShowShadow", "HideShadow"}));
  EXPECT_EQ(view->GetStyleBook(), QStringLiteral("/* main */"));

  auto orphan = Make();
  orphan->LocaleChanged();  // no main window: nothing happens

  auto* edit = new QLineEdit(view->Container());
  int changes = 0;
  QObject::connect(edit, &QLineEdit::textChanged, [&] { ++changes; });
  view->SetEditText(edit, QStringLiteral("x"), QStringLiteral("t"), true);
  view->ClearEditText(edit);
  EXPECT_EQ(changes, 0);
  edit->setText(QStringLiteral("y"));
  EXPECT_EQ(changes, 1);
  view->SetEditText(edit, QStringLiteral("z"), QString(), false);
  edit->setText(QStringLiteral("w"));
  EXPECT_EQ(changes, 1) << "handlers stay detached";
}

TEST_F(ViewBaseTest, MessageDialogDropsUnsupportedButtons)
{
  auto view = Make();
  QStringList captions;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      box->reject();
    }
  });
  view->ShowMessageDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"), QStringLiteral("?"), mbAbort | mbIgnore);
  EXPECT_FALSE(captions.contains(QStringLiteral("Abort")));
  EXPECT_FALSE(captions.contains(QStringLiteral("Ignore")));

  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QStringLiteral("Да")) b->click();
  });
  EXPECT_EQ(view->ShowMessageDialog(TMsgDlgType::Confirmation, QStringLiteral("Внимание"), QStringLiteral("?"), mbYes | mbNo), mrYes);
}

TEST_F(ViewBaseTest, MessageDialogEnterPressesTheDefaultButtonGiven)
{
  auto view = Make();
  const struct
  {
    int Default;
    int Expected;
  } cases[] = {{mbNo, mrNo}, {mbYes, mrYes}};
  for (const auto& c : cases) {
    QString defaultCaption;
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (box->defaultButton()) defaultCaption = box->defaultButton()->text();
        if (box->defaultButton()) box->defaultButton()->click();
      }
    });
    EXPECT_EQ(view->ShowMessageDialog(TMsgDlgType::Confirmation, QString(), QStringLiteral("?"), mbYes | mbNo, c.Default), c.Expected)
        << c.Default;
    EXPECT_EQ(defaultCaption, c.Default == mbNo ? QStringLiteral("Нет") : QStringLiteral("Да"));
  }
}

TEST_F(ViewBaseTest, APaintedCellButtonRecordsItsTagLikeATemplateButton)
{
  auto view = Make();
  view->Calls.clear();
  view->ButtonCellClick(0);
  EXPECT_EQ(view->Calls, (QStringList{"DisableClicks", "EnableClicks"})) << "no tag only enables the clicks again";
  EXPECT_EQ(view->GetButtonIndex(), -1);

  view->Calls.clear();
  view->ButtonCellClick(3);
  EXPECT_EQ(view->Calls, QStringList{"DisableClicks"});
  RViewBase next = view->ViewClass();
  view->ScreenTasks(next);
  EXPECT_EQ(view->LastAction, -1) << "not before 0.15 s";
  TClock::Advance(160);
  view->ScreenTasks(next);
  EXPECT_EQ(view->LastAction, 3);
}

TEST_F(ViewBaseTest, DeferredStepNeverRunsOnAFreedScreen)
{
  bool ran = false;
  {
    auto view = Make();
    view->StartDeferred(0, [&] { ran = true; });
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
  auto view = Make();
  view->StartDeferred(0, [&] { ran = true; });
  for (int i = 0; i < 100 && !ran; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(ran);
}

} // namespace

#include "View.Base.Test.moc"
