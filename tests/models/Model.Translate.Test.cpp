#include "models/Model.Translate.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelTranslate, RegistryLookupAndGroups)
{
  const TestGuards::TTranslatesGuard registry;
  TTranslatesManager::Register(QStringLiteral("test_common"));
  TTranslatesManager::Register(QStringLiteral("test_common"));
  TTranslatesManager::Register(QStringLiteral("Test_Common"));
  const QStringList groups = TTranslatesManager::GetGroups();
  EXPECT_EQ(groups.count(QStringLiteral("test_common")), 1);
  EXPECT_EQ(groups.count(QStringLiteral("Test_Common")), 1);

  TTranslatesManager::Register(QStringLiteral("test_common"), QStringLiteral("test_warning"), QStringLiteral("Внимание"));
  TTranslatesManager::Register(QStringLiteral("other"), QStringLiteral("TEST_WARNING"), QStringLiteral("Второе"));
  TTranslatesManager::Register(QStringLiteral("test_common"), QStringLiteral("test_no_default"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("Test_Warning")), QStringLiteral("Внимание"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("test_no_default")), QString());
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("test_never_registered")), QString());
}

TEST(ModelTranslate, ListCodesAndQuickFind)
{
  TTranslates list;
  EXPECT_THROW(list.GetItem(0), ETranslatesError);
  EXPECT_EQ(list.Delete(-1), -4);
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("a"), false), -5);
  for (const char* code : {"a", "b", "c", "d", "e", "f", "g", "h"}) ASSERT_EQ(list.Add(QString::fromLatin1(code)), 0);
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("G"), true), 6);
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("x"), true), -5);
  list.SetCapacity(1);
  EXPECT_GE(list.Capacity(), 8);
  TTranslates copy;
  copy.Add(QStringLiteral("z"));
  ASSERT_EQ(copy.Assign(&list), 0);
  EXPECT_EQ(copy.Count(), 8);
  EXPECT_EQ(copy.GetItem(0)->Code(), QStringLiteral("a"));
}

} // namespace

namespace {

TEST(ModelTranslate, LookupsFoldOnlyLatinLettersAndKeepTheFirstRegistration)
{
  const TestGuards::TTranslatesGuard registry;
  TTranslatesManager::Register(QStringLiteral("test_fold"), QStringLiteral("test_fold_Ключ"), QStringLiteral("первый"));
  TTranslatesManager::Register(QStringLiteral("test_fold"), QStringLiteral("TEST_FOLD_Ключ"), QStringLiteral("второй"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("Test_Fold_Ключ")), QStringLiteral("первый"));
  // A Cyrillic letter in another case is another key.
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("test_fold_ключ")), QString());
  TTranslates list;
  list.Add(QStringLiteral("Ёлка"));
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("ёлка"), false), -5);
  EXPECT_EQ(list.IndexOfByCode(QStringLiteral("Ёлка"), false), 0);
}

TEST(ModelTranslate, TheIndexFollowsARenamedItem)
{
  const TestGuards::TTranslatesGuard registry;
  TTranslatesManager::Register(QStringLiteral("test_rename"), QStringLiteral("test_rename_a"), QStringLiteral("A"));
  TTranslatesManager::Register(QStringLiteral("test_rename"), QStringLiteral("test_rename_b"), QStringLiteral("B"));
  const TTranslates* keys = TTranslatesManager::GetTranslates();
  const int index = keys->IndexOfByCode(QStringLiteral("test_rename_a"), false);
  ASSERT_GE(index, 0);
  keys->GetItem(index)->SetCode(QStringLiteral("test_rename_b"));
  // The renamed item is now the first "test_rename_b"; "test_rename_a" is gone.
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("test_rename_b")), QStringLiteral("A"));
  EXPECT_EQ(TTranslatesManager::RetrieveDefaultValue(QStringLiteral("test_rename_a")), QString());
}

TEST(ModelTranslate, ValueIsOwnedAndCopied)
{
  TTranslate item;
  TLocaleValue texts;
  texts.SetValue(QStringLiteral("ru"), QStringLiteral("Привет"));
  texts.SetValue(QStringLiteral("en"), QStringLiteral("Hello"));
  item.SetCode(QStringLiteral("hello"));
  item.SetValue(&texts);
  texts.SetValue(QStringLiteral("en"), QStringLiteral("changed"));
  EXPECT_EQ(item.Value()->GetValue(QStringLiteral("en")), QStringLiteral("Hello"));
  TTranslate copy;
  ASSERT_EQ(copy.Assign(&item), 0);
  EXPECT_EQ(copy.Value()->GetValue(QStringLiteral("ru")), QStringLiteral("Привет"));
  TTranslates list;
  list.Add(&item);
  EXPECT_EQ(list.GetItem(0)->Value()->GetValue(QStringLiteral("en")), QStringLiteral("Hello"));
  copy.SetValue(nullptr);
  EXPECT_TRUE(copy.Value()->LocaleCodesToArray().isEmpty());
  item.Clear();
  EXPECT_TRUE(item.Value()->LocaleCodesToArray().isEmpty());
  EXPECT_EQ(item.Id(), -1);
}

}  // namespace
