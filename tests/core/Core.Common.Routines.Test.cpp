#include "core/Core.Common.h"

#include "support/Test.Log.h"

#include <gtest/gtest.h>

namespace CoreCommonRoutinesTest {

using TestLog::TLogCapture;

QString S(const char* AText)
{
  return QString::fromUtf8(AText);
}

TEST(CoreCommonRoutines, CompareVersions)
{
  struct Case { const char* A; const char* B; int Expected; };
  const Case cases[] = {{"1.10.0", "1.9.9", 1}, {"1.2", "1.2.0", 0},     {"1.2.a", "1.2.0", 0}, {"2.0.0", "10.0.0", -1},
                        {"1.2.3.9", "1.2.3.1", 0}, {"", "0.0.0", 0},     {"1..3", "1.0.2", 1},  {"V1", "v1", 0},
                        // Blanks around and a leading "v" are the manifest writer's; other junk counts as 0.
                        {" 1.3.0", "1.2.9", 1},    {"1.3.0\n", "1.2.9", 1}, {"v1.3.0", "1.2.9", 1}, {"V1.3.0", "v1.2.9", 1},
                        {" v1.2.9 ", "1.2.9", 0},  {"vv1.3.0", "1.2.9", -1}, {"x1.3.0", "1.2.9", -1}, {"1.+3.0", "1.2.9", -1},
                        {"1. 3.0", "1.2.9", -1},   {"2.-1.0", "2.0.0", 0},   {"v", "0", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CompareVersions(S(c.A), S(c.B)), c.Expected) << c.A << " vs " << c.B;
    EXPECT_EQ(CompareVersions(S(c.B), S(c.A)), -c.Expected) << c.B << " vs " << c.A;
  }
}

TEST(CoreCommonRoutines, IndexToColumnLetters)
{
  struct Case { int Index; const char* Expected; };
  const Case cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {27, "AB"}, {51, "AZ"},
                        {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""},   {-100, ""}};
  for (const Case& c : cases) EXPECT_EQ(IndexToColumnLetters(c.Index), S(c.Expected)) << c.Index;
}

TEST(CoreCommonRoutines, EncodeUrlParam)
{
  struct Case { const char* Text; const char* Expected; };
  const Case cases[] = {
      {"a b&c=d", "a%20b%26c%3dd"},
      {"50%", "50%25"},
      {"Иван", "Иван"},
      {"", ""},
      {" \"#$%&+,/:;<=>?@[\\]^`{|}~", "%20%22%23%24%25%26%2b%2c%2f%3a%3b%3c%3d%3e%3f%40%5b%5c%5d%5e%60%7b%7c%7d%7e"},
      {"aZ09-._!'()*", "aZ09-._!'()*"},
      {"x&status=all", "x%26status%3dall"},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeUrlParam(S(c.Text)), S(c.Expected)) << c.Text;
}

TEST(CoreCommonRoutines, NormalizeUrl)
{
  struct Case { const char* Text; const char* Expected; };
  const Case cases[] = {{"  docs/x.pdf  ", "/docs/x.pdf"}, {"x.", ""}, {"", ""}, {"/a.b", "/a.b"}, {"readme", ""},
                        {"https://h.example/f.pdf", "https://h.example/f.pdf"}, {"files/a.pdf", "/files/a.pdf"}};
  for (const Case& c : cases) EXPECT_EQ(NormalizeUrl(S(c.Text)), S(c.Expected)) << c.Text;
}

TEST(CoreCommonRoutines, ProgramVersion)
{
  int major = -1, minor = -1, release = -1, build = -1;
  EXPECT_EQ(GetFileVersion(QString(), major, minor, release, build), 0);
  EXPECT_EQ(QList<int>({major, minor, release, build}), QList<int>({ERP_VERSION_MAJOR, ERP_VERSION_MINOR, ERP_VERSION_RELEASE, ERP_VERSION_BUILD}));
  EXPECT_EQ(FormatAppVersion(QStringLiteral("%0:d.%1:d.%3:d")), QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build));
  EXPECT_EQ(GetFileVersion(QStringLiteral("/no/such/file"), major, minor, release, build), -5);
  EXPECT_EQ(QList<int>({major, minor, release, build}), QList<int>({0, 0, 0, 0}));
  EXPECT_EQ(GetFileVersion(QStringLiteral(ERP_SOURCE_DIR "/CMakeLists.txt"), major, minor, release, build), -5);
}

TEST(CoreCommonRoutines, SafeExcelNumber)
{
  TLogCapture log;
  struct Case { const char* Text; const char* Expected; };
  const Case cases[] = {{"1 234,50 р", "1234.50"}, {"12.5%", "12.5"},         {"-5", "5"},          {"1.234,5", "1.234,5"},
                        {" =A1*2 ", " =A1*2 "},     {"2024-05-31", "2024-05-31"}, {"", ""},             {"  ", "  "},
                        {" abc ", "abc"},           {"5/2", "5/2"},               {"+7 900", "7900"},    {" 12 ", "12"}};
  for (const Case& c : cases) EXPECT_EQ(SafeExcelNumber(S(c.Text)), S(c.Expected)) << c.Text;
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CoreCommonRoutines, NumberTexts)
{
  struct Case { const char* Text; bool IsNumber; qint64 Int64; int Int; };
  const Case cases[] = {{" 12 ", true, 12, 12},        {"12a", false, -1, -1},     {"-1", true, -1, -1},
                        {"", false, -1, -1},           {"12,5", true, -1, -1},     {"1.5", true, -1, -1},
                        {"3000000000", true, 3000000000LL, -1}, {"1,234.5", false, -1, -1}, {"+4", true, 4, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsNumber(S(c.Text)), c.IsNumber) << c.Text;
    EXPECT_EQ(TextToInt64(S(c.Text)), c.Int64) << c.Text;
    EXPECT_EQ(TextToInt(S(c.Text)), c.Int) << c.Text;
  }
  EXPECT_EQ(IdToText(-1), QString());
  EXPECT_EQ(IdToText(0), QStringLiteral("0"));
  EXPECT_EQ(IdToText(3000000000LL), QStringLiteral("3000000000"));
}

TEST(CoreCommonRoutines, RoundingAndAmounts)
{
  struct Case { double Value; double Rounded; const char* Plain; };
  const Case cases[] = {{0.125, 0.12, "0.12"}, {0.375, 0.38, "0.38"}, {2.5, 2.5, "2.5"}, {-0.001, 0.0, "0"},
                        {1234567.891, 1234567.89, "1234567.89"}, {12.0, 12.0, "12"}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundTo2(c.Value), c.Rounded) << c.Value;
    EXPECT_EQ(AmountToText(c.Value, false), S(c.Plain)) << c.Value;
  }
  // The formatted amount: two decimals in the user's locale, no currency symbol.
  const QLocale locale = QLocale::system();
  const QString formatted = AmountToText(-1234.567, true);
  QString digits = formatted;
  digits.remove(locale.groupSeparator());
  EXPECT_TRUE(digits.contains(QStringLiteral("1234") + locale.decimalPoint() + QStringLiteral("57"))) << formatted.toStdString();
  if (!locale.currencySymbol().isEmpty()) {
    EXPECT_FALSE(formatted.contains(locale.currencySymbol())) << formatted.toStdString();
  }
  EXPECT_NE(formatted, AmountToText(1234.567, true));
  EXPECT_EQ(NullableAmountToText(TNull(), true), QString());
  EXPECT_EQ(NullableAmountToText(3.004, false), QStringLiteral("3"));
}

TEST(CoreCommonRoutines, AssignMax)
{
  double d = 1.5;
  AssignMaxDouble(1.0, d);
  EXPECT_EQ(d, 1.5);
  AssignMaxDouble(2.0, d);
  EXPECT_EQ(d, 2.0);
  int i = 3;
  AssignMaxInteger(3, i);
  AssignMaxInteger(-1, i);
  EXPECT_EQ(i, 3);
  AssignMaxInteger(7, i);
  EXPECT_EQ(i, 7);
}

TEST(CoreCommonRoutines, DateTexts)
{
  const TDateTime value = TDateTime::FromDateTime(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9, 30), Qt::UTC));
  struct Case { const char* Pattern; const char* Expected; };
  const Case cases[] = {{"yyyy-mm-dd", "2024-05-07"},
                        {"dd.mm.yyyy", "07.05.2024"},
                        {"dd.mm.yyyy hh:nn:ss", "07.05.2024 14:05:09"},
                        {"d/m/yy h:mm", "7.5.24 14:05"},
                        {"hh:mm:ss.zzz", "14:05:09.030"},
                        {"dd mmm yyyy", "07 May 2024"},
                        {"'mm' yyyy", "mm 2024"},
                        {"h:nn am/pm", "2:05 pm"}};
  for (const Case& c : cases) EXPECT_EQ(DateTimeToText(value, S(c.Pattern)), S(c.Expected)) << c.Pattern;
  EXPECT_EQ(DateToText(0.0, QStringLiteral("yyyy-mm-dd")), QString());
  EXPECT_EQ(DateTimeToText(0.9, QStringLiteral("yyyy-mm-dd")), QString());
  EXPECT_EQ(MonthYearToText(value), QStringLiteral("Май 2024 г."));
  EXPECT_EQ(MonthYearToText(TDateTime::EncodeDate(2023, 12, 31)), QStringLiteral("Декабрь 2023 г."));
  EXPECT_EQ(MonthYearToText(0.0), QString());
  EXPECT_EQ(MonthYearToText(TDateTime::EncodeDate(1916, 12, 31)), QString());
}

TEST(CoreCommonRoutines, IsSameDateTime)
{
  const TDateTime a = TDateTime::FromDateTime(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9, 30), Qt::UTC));
  EXPECT_TRUE(IsSameDateTime(a, TDateTime(a.Value() + 0.1 / 86400000.0)));
  EXPECT_FALSE(IsSameDateTime(a, TDateTime(a.Value() + 1.0 / 86400000.0)));
  EXPECT_FALSE(IsSameDateTime(a, TDateTime(a.Value() + 1.0)));
}

TEST(CoreCommonRoutines, SafeEncodeDate)
{
  struct Case { int Year, Month, Day; QDate Expected; const char* Log; };
  const Case cases[] = {
      {2024, 2, 30, QDate(2024, 2, 29), nullptr},
      {2023, 2, 31, QDate(2023, 2, 28), nullptr},
      {2024, 12, 31, QDate(2024, 12, 31), nullptr},
      {2024, 13, 1, QDate(), "[SafeEncodeDate] year: 2024, month: 13, day: 1, corrected day: 1, exception: EConvertError, detail: "},
      {2024, 1, 0, QDate(), "[SafeEncodeDate] year: 2024, month: 1, day: 0, corrected day: 0, exception: EConvertError, detail: "},
      {10000, 1, 1, QDate(), "[SafeEncodeDate] year: 10000, month: 1, day: 1, corrected day: 1, exception: EConvertError, detail: "},
  };
  for (const Case& c : cases) {
    TLogCapture log;
    const TDateTime result = SafeEncodeDate(c.Year, c.Month, c.Day);
    if (c.Expected.isValid()) {
      EXPECT_EQ(result.ToDate(), c.Expected);
    } else {
      EXPECT_EQ(result.Value(), 0.0);
    }
    ASSERT_EQ(log.Lines().size(), c.Log ? 1 : 0) << c.Month << "/" << c.Day;
    if (c.Log) {
      EXPECT_TRUE(log.Lines().first().startsWith(S(c.Log))) << log.Lines().first().toStdString();
    }
  }
}

TEST(CoreCommonRoutines, TextChecks)
{
  struct Case { const char* Text; bool True; bool Email; bool Phone; };
  const Case cases[] = {
      {"TRUE", true, false, false},     {"on", true, false, false},      {"1", true, false, false},
      {" true", false, false, false},   {"yes", false, false, false},    {"a@b.cd", false, true, false},
      {"@ab.cd", false, false, false},  {"ab@cd.", false, false, false}, {"a@b.c", false, false, false},
      {" a@.bcd ", false, true, false}, {"ab.c@d", false, false, false}, {"+1", false, false, false},
      {"+", false, false, false},       {"12", false, false, true},      {"79001234567", false, false, true},
      {"+7 900", false, false, false},  {"+7-900", false, false, false}, {"", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTrueText(S(c.Text)), c.True) << c.Text;
    EXPECT_EQ(IsValidEmail(S(c.Text)), c.Email) << c.Text;
    EXPECT_EQ(IsValidPhone(S(c.Text)), c.Phone) << c.Text;
  }
}

TEST(CoreCommonRoutines, EnumsToCommaText)
{
  EXPECT_EQ(EnumsToCommaText(QStringLiteral(" #new#|#active# ")), QStringLiteral("new,active"));
  EXPECT_EQ(EnumsToCommaText(QStringLiteral("#a#")), QStringLiteral("a"));
  EXPECT_EQ(EnumsToCommaText(QString()), QString());
}

TEST(CoreCommonRoutines, SelectItemsAreValues)
{
  TSelectItems items;
  EXPECT_EQ(items.Add(5, QStringLiteral("Five"), true, false), 0);
  EXPECT_EQ(items.Add(3000000000LL, QStringLiteral("Big"), false, true), 1);
  TSelectItems copy = items;
  copy[0].IsSelected = false;
  copy.swapItemsAt(0, 1);
  EXPECT_TRUE(items[0].IsSelected);
  EXPECT_EQ(items[1].Id, 3000000000LL);
  EXPECT_EQ(copy[0].Title, QStringLiteral("Big"));
  EXPECT_TRUE(copy[0].IsPermanent);
}

}  // namespace CoreCommonRoutinesTest
