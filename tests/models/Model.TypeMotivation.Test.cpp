// Motivation types: the 98 settings walked through the one field table (copied whole, reset whole,
// each written alone), and the two owned sub-lists, which a copy replaces and never appends to.
#include "models/Model.TypeMotivation.h"
#include "support/Test.Guards.h"
#include "support/Test.Lock.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ModelTypeMotivationTest {

using TFields = TTypeMotivationFields;

// A value of each field that differs from its default and from every other field's value.
TFields DistinctValues()
{
  TFields result;
  const auto& table = TypeMotivationFieldTable();
  for (size_t i = 0; i < table.size(); ++i) {
    const int n = int(i) + 1;
    std::visit(
        [&](auto member) {
          using V = std::remove_reference_t<decltype(result.*member)>;
          if constexpr (std::is_same_v<V, qint64>) result.*member = 3'000'000'000LL + n;
          else if constexpr (std::is_same_v<V, QString>) result.*member = QStringLiteral("Схема №%1").arg(n);
          else if constexpr (std::is_same_v<V, bool>) result.*member = true;
          else result.*member = (n % 2 ? -1.0 : 1.0) * (n + 0.25);
        },
        table[i].Member);
  }
  return result;
}

// The names of the fields whose values differ between A and B.
std::set<std::string> Differing(const TFields& A, const TFields& B)
{
  std::set<std::string> result;
  for (const TTypeMotivationField& field : TypeMotivationFieldTable())
    std::visit([&](auto member) { if (!(A.*member == B.*member)) result.insert(field.Name); }, field.Member);
  return result;
}

void FillList(TSimpleItems& AList, std::initializer_list<std::pair<qint64, const char*>> AEntries)
{
  for (const auto& [id, title] : AEntries) ASSERT_EQ(AList.Add(id, QString::fromUtf8(title)), 0);
}

TEST(TypeMotivationFieldTable, HoldsTheNinetyEightScalarsOnceEachInDeclarationOrder)
{
  const auto& table = TypeMotivationFieldTable();
  std::set<std::string> names;
  for (const auto& field : table) names.insert(field.Name);
  EXPECT_EQ(names.size(), 98u);
  EXPECT_STREQ(table.front().Name, "Id");
  EXPECT_STREQ(table[4].Name, "ExtendedId");
  EXPECT_STREQ(table[10].Name, "TM1IsFixedPercent");
  EXPECT_STREQ(table[40].Name, "TM6IsFixedPercent");
  EXPECT_STREQ(table[48].Name, "TM8_10Percents");
  EXPECT_STREQ(table[58].Name, "TM9_1Month");
  EXPECT_STREQ(table[68].Name, "TM10_6Months");
  EXPECT_STREQ(table[78].Name, "TM11IsFixedPercent");
  EXPECT_STREQ(table.back().Name, "TM14IsDeadline");
  // Every value set through the table is seen by the struct comparison, so no field is missed.
  EXPECT_EQ(Differing(DistinctValues(), TFields{}).size(), 98u);
}

TEST(TypeMotivationItem, NewItemHoldsTheDefaults)
{
  TTypeMotivation item;
  const TFields fields = item.Snapshot();
  EXPECT_EQ(fields.Id, -1);
  EXPECT_EQ(fields.ClientSystemId, -1);
  EXPECT_EQ(fields.ExtendedId, -1);
  EXPECT_TRUE(fields.Title.isEmpty());
  EXPECT_FALSE(fields.TM14IsDeadline);
  EXPECT_EQ(fields.TM10_60Months, 0.0);
  EXPECT_EQ(item.Structures()->Count(), 0);
  EXPECT_EQ(item.Companies()->Count(), 0);
}

TEST(TypeMotivationItem, AssignCopiesEverySettingAndReplacesBothSubLists)
{
  TTypeMotivation source;
  source.SetFields(DistinctValues());
  FillList(*source.Structures(), {{1, "Москва"}, {2, "Алматы"}, {3, "Минск"}});
  FillList(*source.Companies(), {{40, "ООО «Ромашка»"}});
  TTypeMotivation target;
  FillList(*target.Structures(), {{7, "old"}, {8, "old"}});
  FillList(*target.Companies(), {{9, "old"}});

  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(Differing(target.Snapshot(), source.Snapshot()).empty());
  EXPECT_EQ(target.TM3IsLeaderPercent(), true);
  EXPECT_EQ(target.TM9_4Months(), source.TM9_4Months());
  ASSERT_EQ(target.Structures()->Count(), 3) << "the copy replaces the earlier entries";
  EXPECT_EQ(target.Structures()->GetItem(2)->Id(), 3);
  EXPECT_EQ(target.Structures()->GetItem(1)->Title(), QStringLiteral("Алматы"));
  ASSERT_EQ(target.Companies()->Count(), 1);
  EXPECT_EQ(target.Companies()->GetItem(0)->Title(), QStringLiteral("ООО «Ромашка»"));

  source.Structures()->GetItem(0)->SetTitle(QStringLiteral("changed"));
  source.Companies()->Delete(0);
  EXPECT_EQ(target.Structures()->GetItem(0)->Title(), QStringLiteral("Москва")) << "the copies are the target's own";
  EXPECT_EQ(target.Companies()->Count(), 1);
}

TEST(TypeMotivationItem, ClearResetsEveryScalarAndEmptiesBothSubLists)
{
  TTypeMotivation item;
  item.SetFields(DistinctValues());
  FillList(*item.Structures(), {{1, "a"}});
  FillList(*item.Companies(), {{2, "b"}});
  item.Clear();
  EXPECT_TRUE(Differing(item.Snapshot(), TFields{}).empty());
  EXPECT_EQ(item.ExtendedId(), -1);
  EXPECT_EQ(item.Structures()->Count(), 0);
  EXPECT_EQ(item.Companies()->Count(), 0);
}

TEST(TypeMotivationItem, EachSetterWritesOnlyItsOwnFieldAndStoresValuesAsGiven)
{
  TTypeMotivation item;
  item.SetTM9_4Months(75);
  EXPECT_EQ(Differing(item.Snapshot(), TFields{}), std::set<std::string>{"TM9_4Months"});
  item.SetTM1Percent(-3);
  EXPECT_EQ(item.TM1Percent(), -3.0) << "no setter checks or limits its value";
  EXPECT_EQ(Differing(item.Snapshot(), TFields{}), (std::set<std::string>{"TM1Percent", "TM9_4Months"}));
}

TEST(TypeMotivationItem, SubListSettersCopyIntoTheOwnedListWhichIsNeverReplaced)
{
  TTypeMotivation item;
  TSimpleItems* owned = item.Structures();
  TSimpleItems given;
  FillList(given, {{5, "Север"}, {6, "Юг"}});
  item.SetStructures(&given);
  EXPECT_EQ(item.Structures(), owned);
  ASSERT_EQ(owned->Count(), 2);
  given.GetItem(0)->SetId(50);
  EXPECT_EQ(owned->GetItem(0)->Id(), 5);
  owned->Add(7, QStringLiteral("Запад"));
  EXPECT_EQ(item.Structures()->Count(), 3) << "an entry added through the getter is the item's";
  item.SetStructures(nullptr);
  EXPECT_EQ(item.Structures(), owned);
  EXPECT_EQ(owned->Count(), 0);
}

TEST(TypeMotivationItem, FailedSubListCopyLeavesTheTargetCleared)
{
  const TestGuards::TLockLimitGuard limit(20);
  TTypeMotivation source;
  source.SetFields(DistinctValues());
  FillList(*source.Structures(), {{1, "a"}});
  FillList(*source.Companies(), {{2, "b"}});
  TTypeMotivation target;
  {
    TestLock::TLockHolder hold(*source.Companies());
    EXPECT_EQ(target.Assign(&source), -1);
  }
  EXPECT_TRUE(Differing(target.Snapshot(), TFields{}).empty()) << "no half-copied settings";
  EXPECT_EQ(target.Structures()->Count(), 0);
  EXPECT_EQ(target.Companies()->Count(), 0);
}

TEST(TypeMotivationItem, AssignFromTheListClassLeavesTheDefaults)
{
  TTypeMotivation item;
  item.SetFields(DistinctValues());
  FillList(*item.Structures(), {{1, "a"}});
  TTypeMotivations list;
  EXPECT_EQ(item.Assign(&list), 0);
  EXPECT_TRUE(Differing(item.Snapshot(), TFields{}).empty());
  EXPECT_EQ(item.Structures()->Count(), 0);
}

}  // namespace ModelTypeMotivationTest
