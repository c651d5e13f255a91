// The city reader shared by every answer that names a city, and against the stand-in the city and
// country lookups: their URLs, the JSON-boolean "success", the page replacing the list as it came,
// and the outcome of refusals and unusable answers.
#include "controllers/city/Controller.City.h"
#include "controllers/country/Controller.Country.h"
#include "models/Model.User.h"  // before the fixture, which reads the signed-in user
#include "controllers/Dictionary.TestSupport.h"
#include "support/Test.Json.h"

#include <functional>
#include <gtest/gtest.h>

namespace ControllerCityTest {

template <class TList>
QString Ids(const TList* AList)
{
  QStringList ids;
  for (int i = 0; i < AList->Count(); ++i) ids << QString::number(AList->GetItem(i)->Id());
  return ids.join(u',');
}

class CityLookups : public DictionaryTest::TDictionaryFixture
{
 protected:
  QString Locale() const { return Broker->Locale().isEmpty() ? QStringLiteral("ru") : Broker->Locale(); }
  void Script(const QString& APath, QJsonObject AFault)
  {
    Standin.ClearFaults();
    AFault.insert(QStringLiteral("path"), APath);
    AFault.insert(QStringLiteral("times"), 10);
    ASSERT_TRUE(Standin.AddFault(AFault));
    Standin.ClearRequestLog();
  }
  void Answer(const QString& APath, const char* ABody, int AStatus = 200)
  {
    Script(APath, {{QStringLiteral("kind"), QStringLiteral("answer")},
                   {QStringLiteral("status"), AStatus},
                   {QStringLiteral("body"), QJsonDocument::fromJson(ABody).object()}});
  }
  template <class T>
  bool Done(const std::shared_ptr<T>& AStatus)
  {
    WaitUntil([&] { return AStatus->State() != TDataState::Waiting; }, 15000);
    return AStatus->State() == TDataState::Success;
  }

  TCitiesStatusPtr Cities = std::make_shared<TCitiesStatus>();
  TCountriesStatusPtr Countries = std::make_shared<TCountriesStatus>();
};

}  // namespace ControllerCityTest

using namespace ControllerCityTest;

TEST(CityReader, ReadsTheNameWithItsFallbackTrimmedAndTheRegionWithItsCountry)
{
  const struct
  {
    const char* Json;
    qint64 Id;
    const char* Title;
    const char* Region;
    qint64 CountryId;
    const char* Country;
  } cases[] = {
      {R"({"id":7,"name_ru":"  Омск ","name_en":"Omsk","state":{"name_ru":" Омская обл. ","country":{"id":1,"name_ru":"Россия"}}})",
       7, "Омск", "Омская обл.", 1, "Россия"},
      {R"({"id":8,"name_ru":"   ","name_en":" Almaty ","state":{"name_ru":"","name_en":"Almaty reg.","country":{"id":2,"name_en":" Kazakhstan "}}})",
       8, "Almaty", "Almaty reg.", 2, "Kazakhstan"},
      {R"({"id":9,"name_ru":null,"state":{"name_ru":"Регион"}})", 9, "", "Регион", -1, ""},
      {R"({"id":10,"name_ru":"Город","country":{"id":3,"name_ru":"Не отсюда"},"state":"x"})", 10, "Город", "", -1, ""},
      {R"({"id":3000000000,"name_ru":"Большой","visible":false})", 3000000000LL, "Большой", "", -1, ""},
      {R"({"id":1.5,"Name_ru":"ignored"})", -1, "", "", -1, ""},
      {R"("Москва")", -1, "", "", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    TCity city;
    city.SetFields({.Id = 99, .Title = QStringLiteral("old"), .Region = QStringLiteral("old"), .CountryId = 99,
                    .Country = QStringLiteral("old"), .Visible = true});
    ASSERT_TRUE(ParseCity(TestJson::JsonValue(c.Json), &city));
    EXPECT_EQ(city.Id(), c.Id);
    EXPECT_EQ(city.Title(), QString::fromUtf8(c.Title));
    EXPECT_EQ(city.Region(), QString::fromUtf8(c.Region));
    EXPECT_EQ(city.CountryId(), c.CountryId);
    EXPECT_EQ(city.Country(), QString::fromUtf8(c.Country));
    EXPECT_FALSE(city.Visible()) << "visibility is not read";
  }
  EXPECT_FALSE(ParseCity(TestJson::JsonValue("{}"), nullptr));

  TCities cities;
  ASSERT_TRUE(ParseCities(TestJson::JsonValue(R"([{"id":1,"name_ru":"А"},1,"x",{"id":2,"name_ru":"Б"}])"), &cities));
  EXPECT_EQ(Ids(&cities), QStringLiteral("1,2"));
  ASSERT_TRUE(ParseCities(TestJson::JsonValue(R"({"id":1})"), &cities));
  EXPECT_EQ(cities.Count(), 0);
  EXPECT_FALSE(ParseCities(TestJson::JsonValue("[]"), nullptr));
}

TEST_F(CityLookups, EachLookupSendsItsPathAndItemsInOrder)
{
  ASSERT_TRUE(SignIn());
  const QString locale = QStringLiteral("locale=") + Locale();
  const struct
  {
    bool IsRegistration;
    bool IsPages;
    const char* Title;
    qint64 CountryId;
    bool Visible;
    bool IsSortByTitle;
    bool IsSortAsc;
    const char* Line;
  } cities[] = {
      {false, true, "", -1, true, false, true, "GET /cities?%1&page=1&count=50&filter_visible=true"},
      {false, true, " Нью-Йорк & #2 ", 0, false, true, true,
       "GET /cities?%1&page=1&count=50&filter_name=Нью-Йорк & #2&filter_country_id=0&order_by=name&sort_direction=ASC"},
      {false, false, "   ", 7, true, false, false, "GET /cities?%1&skip_pagination=true&filter_country_id=7&filter_visible=true"},
      {true, true, "Моск", 1, true, true, false,
       "GET /sign_up/cities?%1&page=1&count=50&filter_name=Моск&filter_country_id=1&filter_visible=true&order_by=name&sort_direction=DESC"},
  };
  QStringList expected;
  for (const auto& c : cities) {
    SCOPED_TRACE(c.Line);
    TFilterCities filter;
    filter.SetIsRegistration(c.IsRegistration);
    filter.SetIsPages(c.IsPages);
    filter.Values().Title = QString::fromUtf8(c.Title);  // untrimmed: the task trims again
    filter.SetCountryId(c.CountryId);
    filter.SetVisible(c.Visible);
    filter.SetIsSortByTitle(c.IsSortByTitle);
    filter.SetIsSortAsc(c.IsSortAsc);
    filter.SetResponse(TFilterResponseCities::List);
    ASSERT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
    ASSERT_TRUE(Done(Cities)) << Cities->RemoteError().toStdString();
    expected << QString::fromUtf8(c.Line).arg(locale);
  }
  EXPECT_EQ(Lines(QStringLiteral("/cities")) + Lines(QStringLiteral("/sign_up/cities")), expected);
  EXPECT_EQ(Ids(Cities->Entity()), QStringLiteral("901")) << "the sign-up path reads the catalogue";

  TFilterCountries countries;
  countries.SetTitle(QStringLiteral(" Росс "));
  countries.SetIsSortByTitle(true);
  ASSERT_EQ(StartCountriesRetrieve(Broker, Countries, &countries), 0);
  ASSERT_TRUE(Done(Countries)) << Countries->RemoteError().toStdString();
  countries.Clear();
  countries.SetIsPages(false);
  countries.SetIsSortAsc(false);
  ASSERT_EQ(StartCountriesRetrieve(Broker, Countries, &countries), 0);
  ASSERT_TRUE(Done(Countries));
  EXPECT_GE(Countries->Entity()->Count(), 3);
  EXPECT_EQ(Lines(QStringLiteral("/countries")),
            (QStringList{QStringLiteral("GET /countries?") + locale +
                             QStringLiteral("&page=1&count=50&filter_name=Росс&order_by=name&sort_direction=ASC"),
                         QStringLiteral("GET /countries?") + locale + QStringLiteral("&skip_pagination=true")}));
  SettleSignIn();
  EXPECT_EQ(SignInCount(), 0);
}

TEST_F(CityLookups, OnlyTheJsonValueTrueIsSuccessAndThePageReplacesTheListAsItCame)
{
  ASSERT_TRUE(SignIn());
  TFilterCities filter;
  TFilterCountries countries;
  Answer(QStringLiteral("/cities"), R"({"success":true,"data":[{"id":-1,"name_ru":"Без id"},{"id":5},{"id":5,"name_ru":"Снова"}]})");
  ASSERT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
  ASSERT_TRUE(Done(Cities));
  EXPECT_EQ(Ids(Cities->Entity()), QStringLiteral("-1,5,5"));
  Answer(QStringLiteral("/countries"), R"({"success":true,"data":[{"id":2},{"id":-1},{"id":2}]})");
  ASSERT_EQ(StartCountriesRetrieve(Broker, Countries, &countries), 0);
  ASSERT_TRUE(Done(Countries));
  EXPECT_EQ(Ids(Countries->Entity()), QStringLiteral("2,-1,2"));

  // A text "true" is a refusal where "success" is a JSON boolean.
  for (const char* body : {R"({"success":"true","data":[{"id":1}]})", R"({"success":null,"data":[]})", R"({"data":[{"id":1}]})"}) {
    SCOPED_TRACE(body);
    Answer(QStringLiteral("/cities"), body);
    ASSERT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
    EXPECT_FALSE(Done(Cities));
    EXPECT_EQ(Cities->RemoteState(), TRemoteDataState::Success);
    EXPECT_EQ(Cities->RemoteError(), QStringLiteral("200"));
    EXPECT_EQ(Cities->Entity()->Count(), 0);
    Answer(QStringLiteral("/countries"), body);
    ASSERT_EQ(StartCountriesRetrieve(Broker, Countries, &countries), 0);
    EXPECT_FALSE(Done(Countries));
    EXPECT_EQ(Countries->RemoteError(), QStringLiteral("200"));
  }
  Standin.ClearFaults();
  SettleSignIn();

  // The service's empty page beyond the end names pages in its headers; the list keeps none.
  const TTestHttpAnswer raw = Standin.Request("GET", QStringLiteral("/sign_up/cities?page=7&count=50"));
  ASSERT_EQ(raw.Header("Current-Page"), QByteArray("7"));
  filter.SetIsRegistration(true);
  filter.SetPage(7);
  ASSERT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
  ASSERT_TRUE(Done(Cities));
  EXPECT_EQ(Cities->Entity()->Count(), 0);
  EXPECT_EQ(Cities->Entity()->CurrentPage(), 0);
  EXPECT_EQ(Cities->Entity()->TotalPages(), 0);
}

TEST_F(CityLookups, RefusalsAndUnusableAnswersEndFailedAndOnlyASignedInReadAsksForOneNewSignIn)
{
  ASSERT_TRUE(SignIn());
  const struct
  {
    const char* Kind;
    const char* Body;
    int Status;
    TRemoteDataState Remote;
    const char* Error;
  } cases[] = {
      {"answer", R"({"success":false})", 422, TRemoteDataState::Success, "422"},
      {"empty", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"malformed", nullptr, 200, TRemoteDataState::ParseFailed, ""},
      {"answer", "{}", 200, TRemoteDataState::ParseFailed, ""},
      {"drop", nullptr, 0, TRemoteDataState::ConnectFailed, ""},
  };
  struct TLookup
  {
    const char* Path;
    int SignIns;
    std::function<const TRemoteData*()> Start;
  };
  const TLookup lookups[] = {
      {"/cities", 1,
       [this] {
         TFilterCities filter;
         EXPECT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
         return Cities.get();
       }},
      {"/sign_up/cities", 0,
       [this] {
         TFilterCities filter;
         filter.SetIsRegistration(true);
         EXPECT_EQ(StartCitiesRetrieve(Broker, Cities, &filter), 0);
         return Cities.get();
       }},
      {"/countries", 1,
       [this] {
         TFilterCountries filter;
         EXPECT_EQ(StartCountriesRetrieve(Broker, Countries, &filter), 0);
         return Countries.get();
       }},
  };
  for (const auto& c : cases) {
    for (const TLookup& lookup : lookups) {
      SCOPED_TRACE(std::string(c.Kind) + " " + (c.Body ? c.Body : "") + " " + lookup.Path);
      QJsonObject fault{{QStringLiteral("kind"), QString::fromLatin1(c.Kind)}};
      if (c.Body) fault.insert(QStringLiteral("body"), QJsonDocument::fromJson(c.Body).object());
      if (c.Status) fault.insert(QStringLiteral("status"), c.Status);
      Script(QLatin1String(lookup.Path), fault);
      const TRemoteData* status = lookup.Start();
      WaitUntil([&] { return status->State() != TDataState::Waiting; }, 15000);
      EXPECT_EQ(status->State(), TDataState::Failed);
      EXPECT_EQ(status->RemoteState(), c.Remote);
      EXPECT_EQ(status->RemoteError(), QString::fromLatin1(c.Error));
      EXPECT_EQ(SettledSignInCount(lookup.SignIns), lookup.SignIns);
    }
  }
  Standin.ClearFaults();
}
