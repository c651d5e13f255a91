// Cities: trimmed texts, the titles text, and the list on the paged-list base (four paging values,
// a copy from another kind of paged list).
#include "models/Model.City.h"

#include <memory>
#include <gtest/gtest.h>

namespace ModelCityTest {

std::unique_ptr<TCity> City(qint64 AId, const QString& ATitle)
{
  auto city = std::make_unique<TCity>();
  city->SetId(AId);
  city->SetTitle(ATitle);
  return city;
}

}  // namespace ModelCityTest

using namespace ModelCityTest;

TEST(City, TextSettersTrimBlanksAndControlCharactersAtTheEndsOnly)
{
  struct TCase
  {
    QString Given, Kept;
  } cases[] = {
      {QStringLiteral("  Нижний  Новгород \t"), QStringLiteral("Нижний  Новгород")},
      {QStringLiteral("\x01\x1f" "Kazan\r\n"), QStringLiteral("Kazan")},
      {QStringLiteral(" \n "), QString()},
      {QStringLiteral("Omsk"), QStringLiteral("Omsk")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Given.toStdString());
    TCity city;
    city.SetTitle(c.Given);
    city.SetRegion(c.Given);
    city.SetCountry(c.Given);
    EXPECT_EQ(city.Title(), c.Kept);
    EXPECT_EQ(city.Region(), c.Kept);
    EXPECT_EQ(city.Country(), c.Kept);
  }
}

TEST(City, ACopyKeepsEveryFieldWithTheCountry)
{
  TCity source;
  source.SetFields({.Id = 12, .Title = QStringLiteral("Алматы"), .Region = QStringLiteral("Алматинская"),
                    .CountryId = 4, .Country = QStringLiteral("Казахстан"), .Visible = true});
  source.SetRemoteState(TRemoteDataState::Success);
  TCity city;
  ASSERT_EQ(city.Assign(&source), 0);
  EXPECT_EQ(city.Id(), 12);
  EXPECT_EQ(city.Title(), QStringLiteral("Алматы"));
  EXPECT_EQ(city.Region(), QStringLiteral("Алматинская"));
  EXPECT_EQ(city.CountryId(), 4);
  EXPECT_EQ(city.Country(), QStringLiteral("Казахстан"));
  EXPECT_TRUE(city.Visible());
  EXPECT_EQ(city.RemoteState(), TRemoteDataState::Success);
}

TEST(Cities, TitlesTextNamesEveryCityIdsTextOnlyRealIds)
{
  TCities cities;
  EXPECT_TRUE(cities.GetTitlesText().isEmpty());
  for (qint64 id : {5, -1, 7}) ASSERT_EQ(cities.Add(City(id, QStringLiteral("C%1").arg(id)).get()), 0);
  EXPECT_EQ(cities.GetIdsText(), QStringLiteral("5,7"));
  EXPECT_EQ(cities.GetTitlesText(), QStringLiteral("C5, C-1, C7"));
}

TEST(Cities, PagingIsTheBaseListsAndACopyFromAnotherPagedListTakesOnlyThat)
{
  TCities source;
  ASSERT_EQ(source.Add(City(1, QStringLiteral("A")).get()), 0);
  source.SetCurrentPage(2);
  source.SetItemsPerPage(50);
  source.SetTotalItems(120);
  source.SetTotalPages(3);
  EXPECT_TRUE(source.IsSwitchToPrevPageAvailable());
  EXPECT_TRUE(source.IsSwitchToNextPageAvailable());

  TCities copy;
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.TotalItems(), 120);
  EXPECT_EQ(copy.TotalPages(), 3);

  TBaseList other;
  other.SetTotalItems(7);
  other.SetState(TDataState::Success);
  ASSERT_EQ(copy.Assign(&other), 0);
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.TotalItems(), 7);
  EXPECT_EQ(copy.State(), TDataState::Success);

  ASSERT_EQ(copy.Assign(nullptr), 0);
  EXPECT_EQ(copy.TotalItems(), 0);

  source.Clear();
  EXPECT_EQ(source.Count(), 0);
  EXPECT_EQ(source.CurrentPage(), 0);
  EXPECT_EQ(source.ItemsPerPage(), 0);
  EXPECT_EQ(source.TotalItems(), 0);
  EXPECT_EQ(source.TotalPages(), 0);
}
