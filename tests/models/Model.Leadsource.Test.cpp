// The lists of lead sources, lead ways and bets: each owns copies of its items, raises its own
// error classes and takes over another list's items and paging.
#include "models/Model.Bet.h"
#include "models/Model.Leadsource.h"
#include "models/Model.Leadway.h"

#include <gtest/gtest.h>

namespace ModelLeadsourceTest {

template <class TList, class EList>
struct TKind
{
  using List = TList;
  using Error = EList;
};

template <class K>
class DictionaryList : public ::testing::Test
{
};
using Kinds = ::testing::Types<TKind<TLeadsources, ELeadsourcesError>, TKind<TLeadways, ELeadwaysError>,
                               TKind<TBets, EBetsError>>;
TYPED_TEST_SUITE(DictionaryList, Kinds);

}  // namespace ModelLeadsourceTest

using namespace ModelLeadsourceTest;

TYPED_TEST(DictionaryList, OwnsCopiesRaisesItsOwnErrorAndTakesOverPaging)
{
  using List = typename TypeParam::List;
  using Item = std::remove_pointer_t<decltype(std::declval<List>().GetItem(0))>;

  Item fresh;
  EXPECT_EQ(fresh.Id(), -1);
  EXPECT_EQ(fresh.ClientSystemId(), -1);
  EXPECT_TRUE(fresh.Title().isEmpty());
  EXPECT_FALSE(fresh.Visible());

  List list;
  Item source;
  for (qint64 id : {4, 9}) {
    source.SetId(id);
    source.SetTitle(QStringLiteral("№%1 & co").arg(id));
    ASSERT_EQ(list.Add(&source), 0);
  }
  source.SetTitle(QStringLiteral("changed later"));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetItem(0)->Title(), QStringLiteral("№4 & co")) << "the list keeps its own copy";
  EXPECT_EQ(list.IndexOfById(9, true), 1);
  EXPECT_EQ(list.IndexOfById(5), -5);
  EXPECT_EQ(list.Delete(2), -4);
  try {
    list.GetItem(2);
    ADD_FAILURE() << "an index outside the list raises";
  } catch (const typename TypeParam::Error& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }

  list.SetCurrentPage(2);
  list.SetItemsPerPage(25);
  list.SetTotalPages(3);
  List copy;
  ASSERT_EQ(copy.Add(&fresh), 0);
  ASSERT_EQ(copy.Assign(&list), 0);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_NE(copy.GetItem(0), list.GetItem(0));
  EXPECT_EQ(copy.GetItem(1)->Id(), 9);
  EXPECT_EQ(copy.CurrentPage(), 2);
  EXPECT_EQ(copy.ItemsPerPage(), 25);
  EXPECT_EQ(copy.TotalPages(), 3);
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_EQ(copy.TotalPages(), 0);
  EXPECT_EQ(copy.First(), -1);
}

TEST(BetItem, CopiesTheTownAndBothRates)
{
  TBet source;
  source.SetFields({.Id = 3,
                    .ClientSystemId = 1,
                    .Title = QStringLiteral("Монтажник"),
                    .Visible = true,
                    .CityId = 2,
                    .City = QStringLiteral("Казань"),
                    .ExternalValue = 1200.5,
                    .InternalValue = 0.25});
  TBet bet;
  ASSERT_EQ(bet.Assign(&source), 0);
  EXPECT_EQ(bet.CityId(), 2);
  EXPECT_EQ(bet.City(), QStringLiteral("Казань"));
  EXPECT_EQ(bet.ExternalValue(), 1200.5);
  EXPECT_EQ(bet.InternalValue(), 0.25);
  ASSERT_EQ(bet.Assign(nullptr), 0);
  EXPECT_EQ(bet.CityId(), -1);
  EXPECT_TRUE(bet.City().isEmpty());
  EXPECT_EQ(bet.ExternalValue(), 0);
}
