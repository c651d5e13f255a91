// Structures: the list's own operations beyond the common ones: exchange, page flags, the text of
// ids and the sort by title.
#include "models/Model.Structure.h"

#include <gtest/gtest.h>

namespace ModelStructureTest {

// A list of items with these ids and titles, in this order.
void Fill(TStructures& AList, const std::vector<std::pair<qint64, QString>>& AItems)
{
  AList.Clear();
  TStructure item;
  for (const auto& [id, title] : AItems) {
    item.SetId(id);
    item.SetTitle(title);
    ASSERT_EQ(AList.Add(&item), 0);
  }
}

QStringList Titles(const TStructures& AList)
{
  QStringList result;
  for (int i = 0; i < AList.Count(); ++i) result << AList.GetItem(i)->Title();
  return result;
}

QList<qint64> Ids(const TStructures& AList)
{
  QList<qint64> result;
  for (int i = 0; i < AList.Count(); ++i) result << AList.GetItem(i)->Id();
  return result;
}

}  // namespace ModelStructureTest

using namespace ModelStructureTest;

TEST(StructureModel, ANewItemAndAnEmptyListHaveTheirDefaults)
{
  const TStructure item;
  EXPECT_EQ(item.Id(), -1);
  EXPECT_EQ(item.ClientSystemId(), -1);
  EXPECT_TRUE(item.Title().isEmpty());
  EXPECT_FALSE(item.Visible());

  TStructures list;
  EXPECT_EQ(list.First(), -1);
  EXPECT_EQ(list.Last(), -1);
  EXPECT_EQ(list.IndexOfById(1, true), -5);
  EXPECT_EQ(list.Exchange(0, 0), -4);
  EXPECT_TRUE(list.GetIdsText().isEmpty());
  list.SortByTitle(true);
  EXPECT_EQ(list.Count(), 0);
  try {
    list.GetItem(0);
    ADD_FAILURE() << "reading outside the list raises";
  } catch (const EStructuresError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
  }
}

TEST(StructureModel, ExchangeSwapsTheItemsThemselvesAndRefusesPositionsOutside)
{
  TStructures list;
  Fill(list, {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}});
  const TStructure* first = list.GetItem(0);
  EXPECT_EQ(list.Exchange(0, 2), 0);
  EXPECT_EQ(Ids(list), (QList<qint64>{3, 2, 1}));
  EXPECT_EQ(list.GetItem(2), first) << "the item object moves, it is not copied";
  EXPECT_EQ(list.Exchange(2, 2), 0);
  EXPECT_EQ(Ids(list), (QList<qint64>{3, 2, 1}));
  for (const auto& [a, b] : {std::pair{0, 3}, std::pair{-1, 1}, std::pair{3, 0}}) {
    EXPECT_EQ(list.Exchange(a, b), -4) << a << "," << b;
    EXPECT_EQ(Ids(list), (QList<qint64>{3, 2, 1}));
  }
}

TEST(StructureModel, PageFlagsFollowTheCurrentAndTotalPages)
{
  const struct
  {
    int Current, Total;
    bool Prev, Next;
  } cases[] = {{1, 1, false, false}, {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}, {0, 0, false, false}};
  TStructures list;
  for (const auto& c : cases) {
    list.SetCurrentPage(c.Current);
    list.SetTotalPages(c.Total);
    EXPECT_EQ(list.IsSwitchToPrevPageAvailable(), c.Prev) << c.Current << "/" << c.Total;
    EXPECT_EQ(list.IsSwitchToNextPageAvailable(), c.Next) << c.Current << "/" << c.Total;
  }
}

TEST(StructureModel, TheTextOfIdsSkipsItemsWithoutAnId)
{
  TStructures list;
  Fill(list, {{5, QString()}, {-1, QString()}, {7, QString()}});
  EXPECT_EQ(list.GetIdsText(), QStringLiteral("5,7"));
  Fill(list, {{-1, QString()}});
  EXPECT_TRUE(list.GetIdsText().isEmpty());
  Fill(list, {{3000000000LL, QString()}});
  EXPECT_EQ(list.GetIdsText(), QStringLiteral("3000000000"));
}

TEST(StructureModel, SortByTitleFoldsLatinLettersOnlyAndOrdersByUtf16Code)
{
  const struct
  {
    QStringList Titles;
    bool IsAsc;
    QStringList Expected;
  } cases[] = {
      {{"b", "A", "c"}, true, {"A", "b", "c"}},
      {{"b", "A", "c"}, false, {"c", "b", "A"}},
      // No locale folding: "Б" (U+0411) is below "а" (U+0430).
      {{QStringLiteral("а"), QStringLiteral("Б")}, true, {QStringLiteral("Б"), QStringLiteral("а")}},
      // A text sorts before the longer ones it begins; "_" (0x5F) lies between "Z" and "a" folded.
      {{"abc", "ab", "_", "Zz", "AB"}, true, {"ab", "AB", "abc", "Zz", "_"}},
      {{"x"}, true, {"x"}},
  };
  for (const auto& c : cases) {
    TStructures list;
    std::vector<std::pair<qint64, QString>> items;
    for (int i = 0; i < c.Titles.size(); ++i) items.push_back({i, c.Titles[i]});
    Fill(list, items);
    list.SortByTitle(c.IsAsc);
    EXPECT_EQ(Titles(list), c.Expected) << c.Titles.join(u',').toStdString() << (c.IsAsc ? " asc" : " desc");
  }
}

TEST(StructureModel, EqualTitlesKeepTheirOrderInBothDirections)
{
  TStructures list;
  std::vector<std::pair<qint64, QString>> items;
  // Many equal titles (letter case folded), so that an unstable sort would reorder them.
  for (int i = 0; i < 200; ++i) items.push_back({i, (i % 3 == 0) ? QStringLiteral("same") : (i % 3 == 1) ? QStringLiteral("SAME") : QStringLiteral("other")});
  Fill(list, items);
  for (const bool isAsc : {true, false}) {
    list.SortByTitle(isAsc);
    const QList<qint64> ids = Ids(list);
    for (int i = 1; i < list.Count(); ++i) {
      const QString a = list.GetItem(i - 1)->Title().toUpper();
      const QString b = list.GetItem(i)->Title().toUpper();
      if (a == b) {
        EXPECT_LT(ids[i - 1], ids[i]) << "position " << i << (isAsc ? " asc" : " desc");
      }
    }
    // Sort back by id order first, so the second direction starts from the original positions.
    Fill(list, items);
  }
}
