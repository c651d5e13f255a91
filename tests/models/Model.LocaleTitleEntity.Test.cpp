// The name kept per interface language, as freelancer types and their templates own it: read by
// the exact code, replaced whole by the setter, copied with the item and cleared with it.
#include "models/Model.TypeFreelancer.h"
#include "models/Model.TypeFreelancerTemplate.h"

#include <gtest/gtest.h>

namespace ModelLocaleTitleEntityTest {

template <class TItem>
class LocaleTitledItem : public ::testing::Test
{
};

using Items = ::testing::Types<TTypeFreelancer, TTypeFreelancerTemplate>;
TYPED_TEST_SUITE(LocaleTitledItem, Items);

TYPED_TEST(LocaleTitledItem, NameIsReadByTheExactLanguageCode)
{
  TypeParam item;
  EXPECT_TRUE(item.Title()->LocaleCodesToArray().isEmpty());
  EXPECT_TRUE(item.Title()->GetValue(QStringLiteral("ru")).isEmpty());
  item.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Переводчик"));
  item.Title()->SetValue(QStringLiteral("en"), QStringLiteral("Translator"));
  EXPECT_EQ(item.Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Переводчик"));
  EXPECT_TRUE(item.Title()->GetValue(QStringLiteral("RU")).isEmpty()) << "codes are compared with their case";
  EXPECT_TRUE(item.Title()->GetValue(QStringLiteral("de")).isEmpty()) << "no fallback to another language";
}

TYPED_TEST(LocaleTitledItem, SetTitleReplacesEveryLanguageAndNilEmptiesTheOwnedName)
{
  TypeParam item;
  TLocaleValue* owned = item.Title();
  owned->SetValue(QStringLiteral("ru"), QStringLiteral("Дизайнер"));
  TLocaleValue english;
  english.SetValue(QStringLiteral("en"), QStringLiteral("Designer"));
  item.SetTitle(&english);
  EXPECT_EQ(item.Title(), owned);
  EXPECT_EQ(owned->LocaleCodesToArray(), QStringList{QStringLiteral("en")});
  item.SetTitle(nullptr);
  EXPECT_EQ(item.Title(), owned);
  EXPECT_TRUE(owned->LocaleCodesToArray().isEmpty());
}

TYPED_TEST(LocaleTitledItem, AssignCopiesEveryLanguageIntoTheTargetsOwnNameAndClearEmptiesIt)
{
  TypeParam source;
  source.SetId(5);
  source.SetVisible(true);
  source.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("Фотограф"));
  source.Title()->SetValue(QStringLiteral("kk"), QStringLiteral("Фотосуретші"));
  TypeParam target;
  target.Title()->SetValue(QStringLiteral("en"), QStringLiteral("earlier"));
  ASSERT_EQ(target.Assign(&source), 0);
  EXPECT_TRUE(target.Snapshot() == source.Snapshot());
  EXPECT_EQ(target.Title()->GetValue(QStringLiteral("kk")), QStringLiteral("Фотосуретші"));
  EXPECT_TRUE(target.Title()->GetValue(QStringLiteral("en")).isEmpty());
  source.Title()->SetValue(QStringLiteral("ru"), QStringLiteral("changed"));
  EXPECT_EQ(target.Title()->GetValue(QStringLiteral("ru")), QStringLiteral("Фотограф"));
  target.Clear();
  EXPECT_TRUE(target.Title()->LocaleCodesToArray().isEmpty());
  EXPECT_EQ(target.Id(), -1);
}

}  // namespace ModelLocaleTitleEntityTest
