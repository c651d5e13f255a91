#include "core/Core.LocaleManager.h"
#include "models/Model.Theme.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelTheme, RegistryKeepsOneThemePerCode)
{
  TThemesManager::Register(QStringLiteral("light"));
  TThemesManager::Register(QStringLiteral("light"));
  TThemesManager::Register(QStringLiteral("Light"));
  const QStringList codes = TThemesManager::ThemeCodesToArray();
  EXPECT_EQ(codes.count(QStringLiteral("light")), 1);
  EXPECT_EQ(codes.count(QStringLiteral("Light")), 0);
  // The theme's title comes from the language tables.
  const TestGuards::TLocaleGuard locale;
  TLocaleManager::SetLocale(QStringLiteral("ru"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("theme_light"), QStringLiteral("light")), QStringLiteral("Светлая"));
  TLocaleManager::SetLocale(QStringLiteral("en"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("theme_light"), QStringLiteral("light")), QStringLiteral("Light"));
}

TEST(ModelTheme, ListOperations)
{
  TThemes themes;
  EXPECT_EQ(themes.IndexOfByCode(QStringLiteral("a"), false), -5);
  TTheme theme;
  theme.SetCode(QStringLiteral("light"));
  ASSERT_EQ(themes.Add(&theme), 0);
  EXPECT_THROW(themes.GetItem(1), EThemesError);
  EXPECT_EQ(themes.IndexOfByCode(QStringLiteral("LIGHT"), false), 0);
  EXPECT_EQ(themes.Delete(1), -4);
  for (const char* code : {"b", "c", "d", "e", "f", "g"}) {
    theme.SetCode(QString::fromLatin1(code));
    themes.Add(&theme);
  }
  EXPECT_EQ(themes.IndexOfByCode(QStringLiteral("F"), false), 5);
  TThemes copy;
  ASSERT_EQ(copy.Assign(&themes), 0);
  EXPECT_EQ(copy.Count(), 7);
  EXPECT_EQ(copy.GetItem(6)->Code(), QStringLiteral("g"));
}

}  // namespace
