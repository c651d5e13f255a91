// The city search dialog with its country row and the country search dialog it opens: the
// options the city dialog adds, how found cities are titled, the country each search is narrowed
// to, and the sign-up list. The common flow of these dialogs is tested on the entity template.
#include "views/View.Cities.Find.h"
#include "views/View.Countries.Find.h"

#include "components/Helper.TMS.FMXGrid.h"
#include "controllers/Auth.TestSupport.h"
#include "core/Core.Clock.h"
#include "forms/Form.Cities.Find.h"
#include "forms/Form.Countries.Find.h"
#include "support/Test.Guards.h"
#include "views/View.Entity.Find.TestSupport.h"

#include <QtCore/QJsonArray>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace ViewCitiesFindTest {

std::unique_ptr<TCountry> MakeCountry(qint64 AId, const QString& ATitle)
{
  auto country = std::make_unique<TCountry>();
  country->SetId(AId);
  country->SetTitle(ATitle);
  return country;
}

QStringList Titles(const TViewBaseFindV2& AView)
{
  QStringList titles;
  for (int row = 0; row < AView.GridItems->RowCount(); ++row) titles << AView.GridItems->Cells(1, row);
  return titles;
}

// ---- without the service

TEST(CitiesFindOptions, CopyTheSignUpSwitchAndTheCountryAndResetThem)
{
  TCitiesFindOptions source;
  EXPECT_FALSE(source.IsRegistration());
  EXPECT_EQ(source.Country()->Id(), -1);
  source.SetIsRegistration(true);
  const auto country = MakeCountry(2, QStringLiteral("Казахстан"));
  source.SetCountry(country.get());
  EXPECT_NE(source.Country(), country.get()) << "the options keep a copy";
  source.Filter()->SetCountryId(7);
  source.SetTitle(QStringLiteral("Выбор"));

  TCitiesFindOptions copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_TRUE(copy.IsRegistration());
  EXPECT_EQ(copy.Country()->Id(), 2);
  EXPECT_EQ(copy.Country()->Title(), QStringLiteral("Казахстан"));
  EXPECT_EQ(copy.Filter()->CountryId(), 7);
  EXPECT_EQ(copy.Title(), QStringLiteral("Выбор"));

  copy.SetCountry(nullptr);
  EXPECT_EQ(copy.Country()->Id(), -1);
  ASSERT_EQ(copy.Assign(&source), 0);
  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_FALSE(copy.IsRegistration());
  EXPECT_EQ(copy.Country()->Id(), -1);
  EXPECT_TRUE(copy.IsUnselect());
  EXPECT_EQ(copy.Filter()->CountryId(), -1);
}

TEST(CitiesFind, AFoundCityNamesItsRegionAndItsCountryOnlyWhileNoCountryIsChosen)
{
  struct TCase
  {
    const char* Region;
    const char* Country;
    qint64 Chosen;
    const char* Title;
  };
  const TCase cases[] = {
      {"Алматы", "Казахстан", -1, "Алматы, Алматы, Казахстан"},
      {"", "Казахстан", -1, "Алматы, Казахстан"},
      {"Алматы", "Казахстан", 2, "Алматы, Алматы"},
      {"", "Казахстан", 2, "Алматы"},
      {"", "", -1, "Алматы"},
  };
  TViewCitiesFind view(nullptr, nullptr);
  view.InitializeView();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title);
    TCities page;
    TCity city;
    city.SetId(4);
    city.SetTitle(QStringLiteral("Алматы"));
    city.SetRegion(QString::fromUtf8(c.Region));
    city.SetCountry(QString::fromUtf8(c.Country));
    page.Add(&city);
    view.StatusListRetrieve()->Entity()->Assign(&page);
    view.ApplyListRetrieve();
    const auto country = MakeCountry(c.Chosen, QStringLiteral("Казахстан"));
    view.GetOptions()->SetCountry(c.Chosen >= 0 ? country.get() : nullptr);
    EXPECT_EQ(view.RetrieveItemTitle(0), QString::fromUtf8(c.Title));
    // A chosen city's card shows its name alone.
    ASSERT_EQ(view.AddItemToSelected(qint64(4)), 0);
    EXPECT_EQ(view.RetrieveSelectedItemTitle(0), QStringLiteral("Алматы"));
    view.ClearSelectedItems();
  }
}

TEST(CitiesFind, RegistersItsClassAndItsTexts)
{
  EXPECT_EQ(TViewFactory::GetClass(QStringLiteral("TViewCitiesFind")), ViewClass<TViewCitiesFind>());
  TViewCitiesFind::LazyRegisterView();
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("cities_find_title")), QStringLiteral("ПОИСК ГОРОДА"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("cities_find_filter_country")), QStringLiteral("Страна"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("cities_find_select_country")), QStringLiteral("Выберите страну:"));
}

// ---- against the stand-in

class CitiesFindService : public EntityFindTest::TEntityFindStandin<TViewCitiesFind>
{
 protected:
  void SetUp() override
  {
    TEntityFindStandin::SetUp();
    Options.SetSearchTitle(QStringLiteral("Город"));
    Options.SetTitle(QStringLiteral("Выбор"));
  }
  void Open() { TEntityFindStandin::Open(600); }
  QUrlQuery LastSearch(const QString& APath = QStringLiteral("/cities")) const { return LastSearchOf(APath); }
  QLineEdit* CountryEdit() const { return View->findChild<QLineEdit*>(QStringLiteral("EditFilterCountry")); }
};

TEST_F(CitiesFindService, WithoutACountryEveryCityNamesItsCountryWhateverTheFilterHeld)
{
  // Only the options' country narrows the list; the filter's own country id does not.
  Options.Filter()->SetCountryId(2);
  Open();
  EXPECT_EQ(CountryEdit()->text(), QStringLiteral("Все"));
  const QUrlQuery query = LastSearch();
  EXPECT_FALSE(query.hasQueryItem(QStringLiteral("filter_country_id")));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("sort_direction")), QStringLiteral("ASC"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("filter_visible")), QStringLiteral("true"));
  const QStringList titles = Titles(*View);
  EXPECT_TRUE(titles.contains(QStringLiteral("Москва, Москва, Россия"))) << titles.join(" | ").toStdString();
  EXPECT_TRUE(titles.contains(QStringLiteral("Алматы, Алматы, Казахстан"))) << titles.join(" | ").toStdString();
}

TEST_F(CitiesFindService, AChosenCountryNarrowsTheNextSearchAndUnselectingReturnsToAll)
{
  const auto kazakhstan = MakeCountry(2, QStringLiteral("Казахстан"));
  const TCountry* chosen = kazakhstan.get();
  qint64 offered = -2;
  QString searchTitle;
  const TestGuards::TScopedValue<TViewCitiesFind::TCountryPicker> picker{
      &TViewCitiesFind::CountryPicker, &TViewCitiesFind::SetCountryPicker,
      [&](const TCountriesFindOptions& AOptions, const TCountry* ACurrent, std::unique_ptr<TCountry>& AChosen) {
        EXPECT_FALSE(AOptions.IsMultiSelect());
        EXPECT_TRUE(AOptions.IsUnselect());
        searchTitle = AOptions.SearchTitle();
        offered = ACurrent ? ACurrent->Id() : -3;
        if (chosen) {
          AChosen = std::make_unique<TCountry>();
          AChosen->Assign(chosen);
        }
        return true;
      }};
  Open();
  const qsizetype searches = RequestsTo(QStringLiteral("/cities"), QStringLiteral("GET")).size();
  View->findChild<QToolButton*>(QStringLiteral("ButtonFilterCountry"))->click();
  EXPECT_EQ(searchTitle, QStringLiteral("Выберите страну:"));
  EXPECT_EQ(offered, -1);
  EXPECT_EQ(CountryEdit()->text(), QStringLiteral("Казахстан"));
  // The search waits for the typing pause, then asks for page 1 of that country.
  Tick();
  EXPECT_EQ(RequestsTo(QStringLiteral("/cities"), QStringLiteral("GET")).size(), searches);
  TClock::Advance(TViewBaseFindV2::SearchDelayMs + 1);
  Tick();
  ASSERT_TRUE(WaitPage());
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("filter_country_id")), QStringLiteral("2"));
  EXPECT_EQ(LastSearch().queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
  const QStringList titles = Titles(*View);
  EXPECT_TRUE(titles.contains(QStringLiteral("Алматы, Алматы"))) << titles.join(" | ").toStdString();
  EXPECT_FALSE(titles.join(QLatin1Char('|')).contains(QStringLiteral("Россия")));

  // The dialog offers the chosen country; confirming with none chosen lists every country again.
  chosen = nullptr;
  View->ButtonFilterCountryClick();
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(CountryEdit()->text(), QStringLiteral("Все"));
  EXPECT_EQ(View->GetOptions()->Country()->Id(), -1);
  TClock::Advance(TViewBaseFindV2::SearchDelayMs + 1);
  Tick();
  ASSERT_TRUE(WaitPage());
  EXPECT_FALSE(LastSearch().hasQueryItem(QStringLiteral("filter_country_id")));
}

TEST_F(CitiesFindService, ACancelledCountryDialogChangesNothing)
{
  const TestGuards::TScopedValue<TViewCitiesFind::TCountryPicker> picker{
      &TViewCitiesFind::CountryPicker, &TViewCitiesFind::SetCountryPicker,
      [](const TCountriesFindOptions&, const TCountry*, std::unique_ptr<TCountry>& AChosen) {
        AChosen = MakeCountry(2, QStringLiteral("Казахстан"));
        return false;
      }};
  const auto russia = MakeCountry(1, QStringLiteral("Россия"));
  Options.SetCountry(russia.get());
  Open();
  View->ButtonFilterCountryClick();
  EXPECT_EQ(View->GetOptions()->Country()->Id(), 1);
  EXPECT_EQ(CountryEdit()->text(), QStringLiteral("Россия"));
  EXPECT_LT(View->LastStartDataRetrieve().Value(), 1.0) << "no search was scheduled";
}

TEST_F(CitiesFindService, TheSignUpRunReadsTheSignUpList)
{
  Options.SetIsRegistration(true);
  Open();
  EXPECT_EQ(RequestsTo(QStringLiteral("/sign_up/cities"), QStringLiteral("GET")).size(), 1);
  EXPECT_TRUE(RequestsTo(QStringLiteral("/cities"), QStringLiteral("GET")).isEmpty());
  EXPECT_TRUE(Titles(*View).contains(QStringLiteral("Казань, Республика Татарстан, Россия"))) << Titles(*View).join(" | ").toStdString();
}

// The country row opens the real country dialog: its search, the preselected country and the
// choice that comes back into the city dialog.
TEST_F(CitiesFindService, TheCountryRowOpensTheCountryDialog)
{
  const auto russia = MakeCountry(1, QStringLiteral("Россия"));
  Options.SetCountry(russia.get());
  Open();
  QStringList countries;
  QString caption;
  int cards = -1;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TFormCountriesFind*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    auto* view = form->EntityView();
    ASSERT_TRUE(WaitUntil([&] {
      form->TimerTasksTimer();
      return view->StatusListRetrieve()->State() == TDataState::Idle && view->RetrieveItemsCount() > 0;
    }, 10000));
    caption = form->windowTitle();
    countries = Titles(*view);
    cards = int(view->SelectedItems()->Count());
    int row = -1;
    for (int i = 0; i < view->RetrieveItemsCount(); ++i)
      if (view->RetrieveItemId(i) == 2) row = i;
    ASSERT_GE(row, 0);
    view->GridItemsCellClick(1, row);
    view->ButtonOkClick();
    form->TimerTasksTimer();
  });
  QTimer::singleShot(5000, [] {
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  View->ButtonFilterCountryClick();
  EXPECT_EQ(caption, QStringLiteral("Выбор"));
  EXPECT_EQ(cards, 1) << "the current country comes preselected";
  EXPECT_GE(countries.size(), 3);
  // The seeded countries carry their localized names.
  EXPECT_FALSE(countries.contains(QString())) << countries.join(" | ").toStdString();
  EXPECT_TRUE(countries.contains(QStringLiteral("Россия"))) << countries.join(" | ").toStdString();
  const QUrlQuery query = LastSearch(QStringLiteral("/countries"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("order_by")), QStringLiteral("name"));
  EXPECT_EQ(View->GetOptions()->Country()->Id(), 2);
  EXPECT_EQ(CountryEdit()->text(), View->GetOptions()->Country()->Title());
  EXPECT_NE(CountryEdit()->text(), QStringLiteral("Все"));
}

// Pictures of the city and country dialogs for a look by eye, in both themes. Taken only when
// ERP_FIND_SHOTS names a folder.
TEST_F(CitiesFindService, PicturesOfBothThemes)
{
  const QString folder = QString::fromLocal8Bit(qgetenv("ERP_FIND_SHOTS"));
  if (folder.isEmpty()) GTEST_SKIP() << "set ERP_FIND_SHOTS to a folder to take the pictures";
  for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
    for (const bool isCountry : {false, true}) {
      TFormCitiesFind form(nullptr, Broker);
      form.ApplyTheme(QString(), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
      if (isCountry) {
        const auto kazakhstan = MakeCountry(2, QStringLiteral("Казахстан"));
        Options.SetCountry(kazakhstan.get());
      } else {
        Options.SetCountry(nullptr);
      }
      QTimer::singleShot(0, &form, [&] {
        auto* view = form.EntityView();
        WaitUntil([&] {
          form.TimerTasksTimer();
          return view->StatusListRetrieve()->State() == TDataState::Idle;
        }, 10000);
        view->GridItemsCellClick(1, 0);
        QCoreApplication::processEvents();
        form.grab().save(folder + QStringLiteral("/TViewCitiesFind_%1_%2.png").arg(isCountry ? QStringLiteral("country") : QStringLiteral("all"), theme));
        form.reject();
      });
      form.StartModal(&Options, static_cast<const TCity*>(nullptr));
    }
    TFormCountriesFind countries(nullptr, Broker);
    countries.ApplyTheme(QString(), theme, QStringLiteral("Arial"), 12, QStringLiteral("ru"));
    TCountriesFindOptions options;
    options.SetSearchTitle(QStringLiteral("Выберите страну:"));
    QTimer::singleShot(0, &countries, [&] {
      auto* view = countries.EntityView();
      WaitUntil([&] {
        countries.TimerTasksTimer();
        return view->StatusListRetrieve()->State() == TDataState::Idle;
      }, 10000);
      QCoreApplication::processEvents();
      countries.grab().save(folder + QStringLiteral("/TViewCountriesFind_%1.png").arg(theme));
      countries.reject();
    });
    countries.StartModal(&options, static_cast<const TCountry*>(nullptr));
  }
}

}  // namespace ViewCitiesFindTest
