// Countries, and the list behaviour that countries, grades and cities share: positions checked
// with "Out of bounds." and -4, ids joined for a query, a copy that replaces every item and takes
// the source's paging.
#include "models/Model.City.h"
#include "models/Model.Country.h"
#include "models/Model.Grade.h"

#include <memory>
#include <gtest/gtest.h>

namespace ModelCountryTest {

// How each list of the table makes an item with an id and a title.
template <class L>
struct TListKind;
template <>
struct TListKind<TCountries>
{
  static constexpr const char* Error = "ECountriesError";
  static std::unique_ptr<TCountry> Make(qint64 AId, const QString& ATitle)
  {
    auto item = std::make_unique<TCountry>();
    item->SetFields({.Id = AId, .Code = QStringLiteral("C%1").arg(AId), .Title = ATitle});
    return item;
  }
};
template <>
struct TListKind<TGrades>
{
  static constexpr const char* Error = "EGradesError";
  static std::unique_ptr<TGrade> Make(qint64 AId, const QString& ATitle)
  {
    auto item = std::make_unique<TGrade>();
    item->SetFields({.Id = AId, .ClientSystemId = 2, .Level = 3, .Title = ATitle, .Salary = 1500.5, .TravelSum = 0, .Visible = true});
    return item;
  }
};
template <>
struct TListKind<TCities>
{
  static constexpr const char* Error = "ECitiesError";
  static std::unique_ptr<TCity> Make(qint64 AId, const QString& ATitle)
  {
    auto item = std::make_unique<TCity>();
    item->SetFields({.Id = AId, .Title = ATitle, .Region = QString(), .CountryId = 4, .Country = QStringLiteral("Казахстан")});
    return item;
  }
};

template <class L>
class CountryGradeCityList : public ::testing::Test
{
 protected:
  void Fill(L& AList, std::initializer_list<qint64> AIds)
  {
    for (qint64 id : AIds)
      ASSERT_EQ(AList.Add(TListKind<L>::Make(id, QStringLiteral("T%1 & Ж").arg(id)).get()), 0);
  }
};
using TLists = ::testing::Types<TCountries, TGrades, TCities>;
TYPED_TEST_SUITE(CountryGradeCityList, TLists);

}  // namespace ModelCountryTest

using namespace ModelCountryTest;

TYPED_TEST(CountryGradeCityList, PositionsOutsideTheListRaiseOrAnswerMinusFour)
{
  TypeParam list;
  for (int index : {0, -1}) {
    try {
      list.GetItem(index);
      ADD_FAILURE() << "no exception for " << index;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.ClassName(), TListKind<TypeParam>::Error);
      EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
  }
  EXPECT_EQ(list.Delete(0), -4);
  EXPECT_EQ(list.IndexOfById(3, false), -5);
  EXPECT_TRUE(list.IdsText().isEmpty());

  this->Fill(list, {3, 5});
  EXPECT_THROW(list.GetItem(2), Exception);
  EXPECT_EQ(list.Delete(2), -4);
  EXPECT_EQ(list.Delete(-1), -4);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Delete(0), 0);
  EXPECT_EQ(list.GetItem(0)->Id(), 5);
}

TYPED_TEST(CountryGradeCityList, IdsTextLeavesNegativeIdsOut)
{
  TypeParam list;
  this->Fill(list, {3, -1, 7});
  EXPECT_EQ(list.IdsText(), QStringLiteral("3,7"));
  EXPECT_EQ(list.IndexOfById(7, false), 2);
  EXPECT_EQ(list.IndexOfById(-1, false), 1);
}

TYPED_TEST(CountryGradeCityList, AssignReplacesItemsByCopiesAndTakesThePaging)
{
  TypeParam source;
  this->Fill(source, {1, 2, 3});
  source.SetCurrentPage(2);
  source.SetItemsPerPage(3);
  source.SetTotalPages(4);
  TypeParam target;
  this->Fill(target, {9});

  ASSERT_EQ(target.Assign(&source), 0);
  ASSERT_EQ(target.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(target.GetItem(i)->Id(), i + 1);
    EXPECT_EQ(target.GetItem(i)->Title(), source.GetItem(i)->Title());
    EXPECT_NE(target.GetItem(i), source.GetItem(i));
  }
  EXPECT_EQ(target.CurrentPage(), 2);
  EXPECT_EQ(target.ItemsPerPage(), 3);
  EXPECT_EQ(target.TotalPages(), 4);
  // The copies are the target's own.
  source.GetItem(0)->SetTitle(QStringLiteral("changed"));
  EXPECT_EQ(target.GetItem(0)->Title(), QStringLiteral("T1 & Ж"));
}

TEST(Country, NewAndNilCopiesHoldTheDefaultsAndACopyIsWhole)
{
  TCountry country;
  EXPECT_EQ(country.Id(), -1);
  EXPECT_TRUE(country.Code().isEmpty());
  EXPECT_TRUE(country.Title().isEmpty());

  const auto source = TListKind<TCountries>::Make(7, QStringLiteral("Россия"));
  ASSERT_EQ(country.Assign(source.get()), 0);
  EXPECT_EQ(country.Id(), 7);
  EXPECT_EQ(country.Code(), QStringLiteral("C7"));
  EXPECT_EQ(country.Title(), QStringLiteral("Россия"));
  ASSERT_EQ(country.Assign(nullptr), 0);
  EXPECT_EQ(country.Id(), -1);
  EXPECT_TRUE(country.Code().isEmpty());
  EXPECT_TRUE(country.Title().isEmpty());
}
