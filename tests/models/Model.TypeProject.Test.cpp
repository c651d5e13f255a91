// Project types: the item with its three owned id lists and derived flags, and the list's
// operations (bounds, exchange, look-up, copy, the sort by title).
#include "models/Model.TypeProject.h"

#include <gtest/gtest.h>

namespace ModelTypeProjectTest {

void Fill(TTypeProjects& AList, const std::vector<std::pair<qint64, QString>>& AItems)
{
  AList.Clear();
  for (const auto& [id, title] : AItems) {
    TTypeProject item;
    item.SetId(id);
    item.SetTitle(title);
    ASSERT_EQ(AList.Add(&item), 0);
  }
}

QStringList Titles(const TTypeProjects& AList)
{
  QStringList result;
  for (int i = 0; i < AList.Count(); ++i) result << AList.GetItem(i)->Title();
  return result;
}

QList<qint64> Ids(const TTypeProjects& AList)
{
  QList<qint64> result;
  for (int i = 0; i < AList.Count(); ++i) result << AList.GetItem(i)->Id();
  return result;
}

void ExpectCleared(const TTypeProject& AItem)
{
  EXPECT_EQ(AItem.Id(), -1);
  EXPECT_EQ(AItem.ClientSystemId(), -1);
  EXPECT_EQ(AItem.InquirerTemplateId(), -1);
  EXPECT_EQ(AItem.AuthorId(), -1);
  EXPECT_TRUE(AItem.Title().isEmpty());
  EXPECT_TRUE(AItem.Author().isEmpty());
  EXPECT_FALSE(AItem.IsDefault());
  EXPECT_FALSE(AItem.Visible());
  EXPECT_EQ(AItem.DefaultBonus(), 0.0);
  EXPECT_FALSE(AItem.IsTimePlanTemplatesExists());
  EXPECT_FALSE(AItem.IsEstimateTemplatesExists());
  EXPECT_FALSE(AItem.IsInquirerTemplateExists());
  EXPECT_FALSE(AItem.IsBonusesExists());
}

}  // namespace ModelTypeProjectTest

using namespace ModelTypeProjectTest;

TEST(TypeProjectModel, ANewOrClearedItemHasItsDefaultsAndNoLinks)
{
  TTypeProject item;
  ExpectCleared(item);
  item.SetFields({.Id = 4, .ClientSystemId = 2, .Title = QStringLiteral("x"), .IsDefault = true, .Visible = true,
                  .TimePlanTemplatesId = {1}, .EstimateTemplatesId = {2}, .InquirerTemplateId = 0, .DefaultBonus = 5,
                  .BonusesId = {3}, .AuthorId = 9, .Author = QStringLiteral("A")});
  EXPECT_TRUE(item.IsTimePlanTemplatesExists());
  EXPECT_TRUE(item.IsEstimateTemplatesExists());
  EXPECT_TRUE(item.IsInquirerTemplateExists()) << "template id 0 is a template";
  EXPECT_TRUE(item.IsBonusesExists());
  item.Clear();
  ExpectCleared(item);
}

TEST(TypeProjectModel, IdListsAreCopiedInAndOutAndAssignCopiesEveryField)
{
  QList<qint64> given{7, 3, 5};
  TTypeProject item;
  item.SetTimePlanTemplatesId(given);
  given[0] = 99;
  given.append(1);
  EXPECT_EQ(item.TimePlanTemplatesId(), (QList<qint64>{7, 3, 5})) << "later changes of the given list do not reach the item";
  item.SetTimePlanTemplatesId({});
  EXPECT_FALSE(item.IsTimePlanTemplatesExists());

  TTypeProject source;
  source.SetFields({.Id = 4, .Created = TDateTime(45000.5), .Updated = TDateTime(45001.25), .ClientSystemId = 2,
                    .Title = QStringLiteral("Проект"), .IsDefault = true, .Visible = true, .TimePlanTemplatesId = {1, 2},
                    .EstimateTemplatesId = {3}, .InquirerTemplateId = 8, .DefaultBonus = 2.5, .BonusesId = {4, 5, 6},
                    .AuthorId = 9, .Author = QStringLiteral("A  C")});
  source.SetState(TDataState::Success);
  ASSERT_EQ(item.Assign(&source), 0);
  EXPECT_EQ(item.State(), TDataState::Success);
  const TTypeProjectFields a = item.Snapshot();
  const TTypeProjectFields b = source.Snapshot();
  EXPECT_EQ(a.Id, b.Id);
  EXPECT_EQ(a.Created, b.Created);
  EXPECT_EQ(a.Updated, b.Updated);
  EXPECT_EQ(a.ClientSystemId, b.ClientSystemId);
  EXPECT_EQ(a.Title, b.Title);
  EXPECT_EQ(a.IsDefault, b.IsDefault);
  EXPECT_EQ(a.Visible, b.Visible);
  EXPECT_EQ(a.TimePlanTemplatesId, b.TimePlanTemplatesId);
  EXPECT_EQ(a.EstimateTemplatesId, b.EstimateTemplatesId);
  EXPECT_EQ(a.InquirerTemplateId, b.InquirerTemplateId);
  EXPECT_EQ(a.DefaultBonus, b.DefaultBonus);
  EXPECT_EQ(a.BonusesId, b.BonusesId);
  EXPECT_EQ(a.AuthorId, b.AuthorId);
  EXPECT_EQ(a.Author, b.Author);

  // Another class copies the states only; nothing leaves the item cleared.
  TRemoteData other;
  other.SetState(TDataState::Failed);
  ASSERT_EQ(item.Assign(&other), 0);
  ExpectCleared(item);
  EXPECT_EQ(item.State(), TDataState::Failed);
  ASSERT_EQ(item.Assign(&source), 0);
  ASSERT_EQ(item.Assign(nullptr), 0);
  ExpectCleared(item);
}

TEST(TypeProjectModel, ListBoundsExchangeAndLookUpAnswerWithTheirCodes)
{
  TTypeProjects list;
  for (const int index : {0, -1}) {
    try {
      list.GetItem(index);
      ADD_FAILURE() << "position " << index << " of an empty list must raise";
    } catch (const ETypeProjectsError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Out of bounds."));
    }
  }
  EXPECT_EQ(list.IndexOfById(1, false), -5);
  EXPECT_EQ(list.IndexOfById(1, true), -5);

  Fill(list, {{1, QStringLiteral("a")}});
  EXPECT_EQ(list.Exchange(0, 0), 0);
  EXPECT_EQ(Ids(list), (QList<qint64>{1}));

  Fill(list, {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}});
  EXPECT_THROW(list.GetItem(list.Count()), ETypeProjectsError);
  EXPECT_THROW(list.GetItem(-1), ETypeProjectsError);
  EXPECT_EQ(list.Delete(list.Count()), -4);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Exchange(0, 5), -4);
  EXPECT_EQ(list.Exchange(-1, 0), -4);
  const TTypeProject* first = list.GetItem(0);
  EXPECT_EQ(list.Exchange(0, 2), 0);
  EXPECT_EQ(Ids(list), (QList<qint64>{3, 2, 1}));
  EXPECT_EQ(list.GetItem(2), first) << "the items themselves move";

  // At most five items: the quick find scans them one by one, as the plain find does.
  Fill(list, {{10, {}}, {20, {}}, {30, {}}, {40, {}}, {50, {}}});
  for (const qint64 id : {10, 30, 50, 35})
    EXPECT_EQ(list.IndexOfById(id, true), list.IndexOfById(id, false)) << id;
  EXPECT_EQ(list.IndexOfById(35, true), -5);
}

TEST(TypeProjectModel, AssignBetweenListsCopiesItemsAndPagingAndLeavesTheSource)
{
  TTypeProjects source;
  Fill(source, {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
  TTypeProject linked;
  linked.SetBonusesId({7, 8});
  ASSERT_EQ(source.Add(&linked), 0);
  source.SetCurrentPage(2);
  source.SetItemsPerPage(3);
  source.SetTotalPages(4);
  TTypeProjects copy;
  Fill(copy, {{9, QStringLiteral("z")}});
  ASSERT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(Ids(copy), (QList<qint64>{1, 2, -1}));
  EXPECT_NE(copy.GetItem(0), source.GetItem(0)) << "new objects";
  EXPECT_EQ(copy.GetItem(2)->BonusesId(), (QList<qint64>{7, 8}));
  EXPECT_EQ(copy.CurrentPage(), 2);
  EXPECT_EQ(copy.ItemsPerPage(), 3);
  EXPECT_EQ(copy.TotalPages(), 4);
  EXPECT_TRUE(copy.IsSwitchToPrevPageAvailable());
  EXPECT_TRUE(copy.IsSwitchToNextPageAvailable());
  EXPECT_EQ(source.Count(), 3);
}

TEST(TypeProjectModel, SortByTitleFoldsLatinLettersOnlyAndKeepsEqualTitlesInOrder)
{
  const struct
  {
    QStringList Titles;
    bool IsAsc;
    QStringList Expected;
  } cases[] = {
      {{"b", "A", "c"}, true, {"A", "b", "c"}},
      {{"b", "A", "c"}, false, {"c", "b", "A"}},
      // Case is not ignored outside a-z: "Б" (U+0411) comes before "а" (U+0430).
      {{QStringLiteral("а"), QStringLiteral("Б")}, true, {QStringLiteral("Б"), QStringLiteral("а")}},
      {{"ab", "abc", "AB"}, true, {"ab", "AB", "abc"}},
      {{"ab", "abc", "AB"}, false, {"abc", "ab", "AB"}},
  };
  for (const auto& c : cases) {
    TTypeProjects list;
    std::vector<std::pair<qint64, QString>> items;
    for (int i = 0; i < c.Titles.size(); ++i) items.push_back({i, c.Titles[i]});
    Fill(list, items);
    list.SortByTitle(c.IsAsc);
    EXPECT_EQ(Titles(list), c.Expected) << c.Titles.join(u',').toStdString() << (c.IsAsc ? " asc" : " desc");
  }
}
