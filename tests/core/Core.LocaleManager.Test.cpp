#include "core/Core.LocaleManager.h"
#include "core/Core.Logging.h"
#include "support/Test.Guards.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace CoreLocaleManagerTest {

// Every test starts from a fresh manager on the embedded resources; the languages and the log
// come back afterwards.
class LocaleManagerTest : public ::testing::Test
{
 protected:
  void SetUp() override { TLogger::SetIsToList(true); }

  // Resources of the test's own: file name -> UTF-8 text (written with a byte-order mark).
  void UseResources(const QList<QPair<QString, QString>>& AFiles)
  {
    ASSERT_TRUE(FTemp.isValid());
    for (const auto& [name, text] : AFiles) {
      QFile file(QDir(FTemp.path()).filePath(name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("\xEF\xBB\xBF" + text.toUtf8());
    }
    TLocaleManager::SetResourceFolder(FTemp.path());
  }

  static bool Logged(const QString& APrefix)
  {
    for (const TLogMessage& m : TLogger::Logs())
      if (m.Message.startsWith(APrefix)) return true;
    return false;
  }

  const TestGuards::TLocaleGuard FLocale{TestGuards::TLocaleGuard::TStart::Fresh};
  const TestGuards::TLoggerGuard FLog;
  QTemporaryDir FTemp;
};

TEST_F(LocaleManagerTest, BuiltInLocales)
{
  const TSortedLocales sorted = TLocaleManager::GetSortedLocales();
  ASSERT_EQ(sorted.size(), 2);
  EXPECT_EQ(sorted[0].Code, QStringLiteral("en"));
  EXPECT_EQ(sorted[1].Code, QStringLiteral("ru"));
  EXPECT_EQ(sorted[1].FullTitle(), QStringLiteral("Русский - Russian"));
  EXPECT_EQ(sorted.IndexOf(QStringLiteral("RU")), 1);
  EXPECT_EQ(sorted.IndexOf(QStringLiteral("de")), -5);
  EXPECT_EQ(TLocaleManager::GetLocales().value(QStringLiteral("en")).Id, QStringLiteral("1033"));
  EXPECT_TRUE(TLocaleManager::Locale().isEmpty());

  struct Case { QString Id; QString Code; };
  for (const Case& c : {Case{"1049", "ru"}, Case{"1033", "en"}, Case{"ru", ""}, Case{"-1", ""}, Case{"1031", ""}})
    EXPECT_EQ(TLocaleManager::IdToCode(c.Id), c.Code) << qPrintable(c.Id);
}

TEST_F(LocaleManagerTest, SwitchingLanguages)
{
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("default")), QStringLiteral("default"));
  TLocaleManager::SetLocale(QStringLiteral("en"));
  EXPECT_EQ(TLocaleManager::Locale(), QStringLiteral("en"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("default")), QStringLiteral("dd.mm.yyyy"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("theme_dark"), QString()), QStringLiteral("Dark"));
  QString value = QStringLiteral("stale");
  EXPECT_FALSE(TLocaleManager::RetrieveLocaleValue(QStringLiteral("no_such_key"), value));
  EXPECT_TRUE(value.isEmpty());

  TLocaleManager::SetLocale(QStringLiteral("ru"));
  EXPECT_TRUE(TLocaleManager::RetrieveLocaleValue(QStringLiteral("12"), value));
  EXPECT_EQ(value, QStringLiteral("OK"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("13"), QString()), QStringLiteral("ОТМЕНА"));
  // The table's "id=1049" line keeps the locale's id.
  EXPECT_EQ(TLocaleManager::IdToCode(QStringLiteral("1049")), QStringLiteral("ru"));

  // A failed switch: the code is empty, the previous translations still answer.
  try {
    TLocaleManager::SetLocale(QStringLiteral("de"));
    FAIL() << "no exception";
  } catch (const ELocaleManagerError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Locale \"de\" not found."));
  }
  EXPECT_TRUE(TLocaleManager::Locale().isEmpty());
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("13"), QString()), QStringLiteral("ОТМЕНА"));
  EXPECT_TRUE(Logged(QStringLiteral("[TLocaleManager.LoadLocaleValues] code: \"de\", exception: EResNotFound, detail: ")));
  EXPECT_EQ(TLocaleManager::LoadLocaleValues(QStringLiteral("de")), -8);

  // The empty code drops the translations.
  TLocaleManager::SetLocale(QStringLiteral("en"));
  TLocaleManager::SetLocale(QString());
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("52"), QStringLiteral("default")), QStringLiteral("default"));
}

TEST_F(LocaleManagerTest, TablesHoldTheCommonKeys)
{
  QStringList keys = {QStringLiteral("theme_dark"), QStringLiteral("theme_light")};
  for (int k : {0, 1, 2, 3, 10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 40, 41, 42, 50, 51, 52, 53, 54, 55, 56, 57, 1000,
                1001, 1002, 1003, 1004, 1010, 1011, 1012, 1013})
    keys << QString::number(k);
  for (int month = 1; month <= 12; ++month) keys << QStringLiteral("month_short_%1").arg(month);
  for (const QString& code : {QStringLiteral("en"), QStringLiteral("ru")}) {
    TLocaleManager::SetLocale(code);
    for (const QString& key : keys)
      EXPECT_FALSE(TLocaleManager::GetLocaleValue(key, QString()).isEmpty()) << qPrintable(code + u' ' + key);
  }
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("month_short_1"), QString()), QStringLiteral("янв"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("42"), QString()), QStringLiteral("На стр. #count"));
}

TEST_F(LocaleManagerTest, SameCodeInOtherCaseDoesNotReload)
{
  UseResources({{QStringLiteral("lang_zz"), QStringLiteral("code=zz\nkey=one\n")}});
  TLocaleManager::SetLocale(QStringLiteral("ZZ"));  // the resource name is found regardless of case
  UseResources({{QStringLiteral("lang_zz"), QStringLiteral("code=zz\nkey=two\n")}});
  TLocaleManager::SetLocale(QStringLiteral("zz"));
  EXPECT_EQ(TLocaleManager::Locale(), QStringLiteral("ZZ"));
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("key"), QString()), QStringLiteral("one"));
}

TEST_F(LocaleManagerTest, TableLines)
{
  UseResources({{QStringLiteral("LANG_ZZ"),
                 QStringLiteral("ID=7\r\ncode=zz\ntitle=Zed\ninternational=Zedish\nltr=off\n\n"
                                "  spaced  = text \n=no key\nno equals\nrepeat=1\nrepeat=2\nformula=a=b\n")}});
  EXPECT_EQ(TLocaleManager::LoadLocaleValues(QStringLiteral("zz")), 0);
  const auto value = [](const char* AKey) { return TLocaleManager::GetLocaleValue(QString::fromUtf8(AKey), QStringLiteral("-")); };
  EXPECT_EQ(value("spaced"), QStringLiteral(" text"));
  EXPECT_EQ(value("repeat"), QStringLiteral("2"));
  EXPECT_EQ(value("formula"), QStringLiteral("a=b"));
  EXPECT_EQ(value(""), QStringLiteral("-"));
  EXPECT_EQ(value("no equals"), QStringLiteral("-"));
  EXPECT_EQ(value("code"), QStringLiteral("-"));
  const TLocale zz = TLocaleManager::GetLocales().value(QStringLiteral("zz"));
  EXPECT_EQ(zz.Id, QStringLiteral("7"));
  EXPECT_EQ(zz.FullTitle(), QStringLiteral("Zed - Zedish"));
  EXPECT_FALSE(zz.IsLeftToRight);
  // Sorted by international title: English, Russian, Zedish.
  EXPECT_EQ(TLocaleManager::GetSortedLocales().IndexOf(QStringLiteral("zz")), 2);
}

TEST_F(LocaleManagerTest, TablesWithoutCodeOrTexts)
{
  UseResources({{QStringLiteral("LANG_NC"), QStringLiteral("id=1\nkey=kept\n")},
                {QStringLiteral("LANG_NT"), QStringLiteral("id=2\ncode=nt\n")}});
  EXPECT_EQ(TLocaleManager::LoadLocaleValues(QStringLiteral("nt")), -10);
  EXPECT_THROW(TLocaleManager::SetLocale(QStringLiteral("nc")), ELocaleManagerError);
  EXPECT_TRUE(TLocaleManager::Locale().isEmpty());
  // The texts read so far stay loaded; nothing was registered.
  EXPECT_EQ(TLocaleManager::GetLocaleValue(QStringLiteral("key"), QString()), QStringLiteral("kept"));
  EXPECT_EQ(TLocaleManager::GetLocales().size(), 2);
}

TEST_F(LocaleManagerTest, FindLocales)
{
  std::optional<TLocales> found = TLocaleManager::FindLocales();
  ASSERT_TRUE(found.has_value());
  ASSERT_EQ(found->size(), 2);
  EXPECT_EQ(found->value(QStringLiteral("ru")).Title, QStringLiteral("Русский"));
  EXPECT_EQ(found->value(QStringLiteral("ru")).Id, QStringLiteral("1049"));
  EXPECT_TRUE(found->value(QStringLiteral("en")).IsLeftToRight);

  struct Case { QString Text; bool HasValue; int Size; };
  const Case cases[] = {
      {QStringLiteral("{\"other\":[]}"), true, 0},
      {QStringLiteral("not json"), true, 0},
      {QStringLiteral("{\"langs\":[{\"code\":\"he\",\"ltr\":false},{\"code\":\"en\"},{\"code\":\"he\",\"id\":\"1037\"},5]}"), true, 2},
      {QStringLiteral("[1,2]"), false, 0},
  };
  for (const Case& c : cases) {
    UseResources({{QStringLiteral("RES_LANGS"), c.Text}});
    found = TLocaleManager::FindLocales();
    ASSERT_EQ(found.has_value(), c.HasValue) << qPrintable(c.Text);
    if (found) {
      EXPECT_EQ(found->size(), c.Size) << qPrintable(c.Text);
    }
  }
  EXPECT_TRUE(Logged(QStringLiteral("[TLocaleManager.FindLocales] exception: ")));
  UseResources({{QStringLiteral("RES_LANGS"), cases[2].Text}});
  found = TLocaleManager::FindLocales();
  // A later entry replaces an earlier one of the same code; "ltr" defaults to true.
  EXPECT_EQ(found->value(QStringLiteral("he")).Id, QStringLiteral("1037"));
  EXPECT_TRUE(found->value(QStringLiteral("he")).IsLeftToRight);
}

TEST_F(LocaleManagerTest, SetLocalesReplacesEveryLocale)
{
  TLocaleManager::SetLocale(QStringLiteral("en"));
  TLocales given;
  given.insert(QStringLiteral("de"), TLocale{QStringLiteral("1031"), QStringLiteral("de"), QStringLiteral("Deutsch"),
                                             QStringLiteral("German"), true});
  TLocaleManager::SetLocales(&given);
  EXPECT_EQ(TLocaleManager::GetLocales().keys(), QStringList{QStringLiteral("de")});
  EXPECT_EQ(TLocaleManager::GetSortedLocales().size(), 1);
  EXPECT_EQ(TLocaleManager::IdToCode(QStringLiteral("1049")), QString());
  EXPECT_EQ(TLocaleManager::Locale(), QStringLiteral("en"));
  TLocaleManager::SetLocales(nullptr);
  EXPECT_TRUE(TLocaleManager::GetSortedLocales().isEmpty());
}

TEST(CoreLocaleManager, FullTitle)
{
  struct Case { QString Title, International, Full; };
  const Case cases[] = {{" Русский ", "Russian", "Русский - Russian"},
                        {"English", "English", "English - English"},
                        {"", " Russian ", "Russian"},
                        {"Deutsch", " ", "Deutsch"}};
  for (const Case& c : cases) {
    TLocale locale;
    locale.Title = c.Title;
    locale.InternationalTitle = c.International;
    EXPECT_EQ(locale.FullTitle(), c.Full);
  }
}

TEST(CoreLocaleManager, SortedLocalesAssign)
{
  TSortedLocales source{TLocale{"1033", "en", "English", "English", true}, TLocale{"1049", "ru", "Русский", "Russian", true}};
  TSortedLocales copy{TLocale{"1", "x", "", "", true}};
  EXPECT_EQ(copy.Assign(&source), 0);
  EXPECT_EQ(copy.size(), 2);
  EXPECT_EQ(copy.IndexOf(QStringLiteral("ru")), 1);
  EXPECT_EQ(copy.Assign(nullptr), 0);
  EXPECT_TRUE(copy.isEmpty());
}

TEST(CoreLocaleManager, LocaleValue)
{
  TLocaleValue value;
  value.SetValue(QStringLiteral("ru"), QStringLiteral("Описание"));
  value.SetValue(QStringLiteral("en"), QStringLiteral("Old"));
  value.SetValue(QStringLiteral("en"), QStringLiteral("Description"));
  EXPECT_EQ(value.GetValue(QStringLiteral("en")), QStringLiteral("Description"));
  EXPECT_EQ(value.GetValue(QStringLiteral("EN")), QString());
  EXPECT_EQ(value.LocaleCodesToArray(), (QStringList{QStringLiteral("en"), QStringLiteral("ru")}));

  TLocaleValue copy;
  copy.SetValue(QStringLiteral("de"), QStringLiteral("weg"));
  EXPECT_EQ(copy.Assign(&value), 0);
  EXPECT_EQ(copy.LocaleCodesToArray(), value.LocaleCodesToArray());
  EXPECT_EQ(copy.Values(QStringLiteral("ru")), QStringLiteral("Описание"));
  EXPECT_EQ(copy.Assign(nullptr), 0);
  EXPECT_TRUE(copy.LocaleCodesToArray().isEmpty());
}

}  // namespace CoreLocaleManagerTest
