#include "core/Core.Common.h"

#include "support/Test.Log.h"

#include <gtest/gtest.h>

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <ctime>
#include <optional>

namespace CoreCommonJsonTest {

using TestLog::TLogCapture;

// A value as the JSON parser gives it; "" stands for an absent value.
QJsonValue J(const char* AJson)
{
  if (*AJson == '\0') return QJsonValue(QJsonValue::Undefined);
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + AJson + "]");
  EXPECT_TRUE(doc.isArray()) << AJson;
  return doc.array().at(0);
}

QString Compact(const QJsonObject& AObject)
{
  return QString::fromUtf8(QJsonDocument(AObject).toJson(QJsonDocument::Compact));
}

TDateTime At(int AYear, int AMonth, int ADay, int AHour = 0, int AMinute = 0, int ASecond = 0)
{
  return TDateTime::FromDateTime(QDateTime(QDate(AYear, AMonth, ADay), QTime(AHour, AMinute, ASecond), Qt::UTC));
}

// Sets the process time zone for one test and puts the previous one back.
class TZone
{
 public:
  explicit TZone(const char* AZone) : FHad(qEnvironmentVariableIsSet("TZ")), FOld(qgetenv("TZ"))
  {
    qputenv("TZ", AZone);
    tzset();
  }
  ~TZone()
  {
    if (FHad) qputenv("TZ", FOld);
    else qunsetenv("TZ");
    tzset();
  }

 private:
  bool FHad;
  QByteArray FOld;
};

TEST(CoreCommonJson, SafeJsonStringTexts)
{
  struct Case { const char* Json; const char* Expected; };
  const Case cases[] = {
      {"\" a \"", " a "}, {"{\"x\":1}", ""}, {"[1]", ""}, {"null", "dflt"}, {"", "dflt"},
      {"12.50", "12.5"}, {"12", "12"}, {"12.0", "12"}, {"9007199254740993", "9007199254740993"},
      {"-0.25", "-0.25"}, {"true", "true"}, {"false", "false"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeJsonString(J(c.Json), QStringLiteral("dflt")), QString::fromUtf8(c.Expected)) << c.Json;
}

TEST(CoreCommonJson, SafeJsonIntegerOverloads)
{
  TLogCapture log;
  // Json, Integer overload, Int64 overload (default -1 each).
  struct Case { const char* Json; int Int; qint64 Int64; };
  const Case cases[] = {
      {"\" 42 \"", 42, 42},          {"\"42.0\"", -1, -1},        {"\"1e3\"", -1, -1},
      {"42.5", -1, -1},              {"true", -1, -1},            {"", -1, -1},
      {"null", -1, -1},              {"\"\"", -1, -1},            {"{}", -1, -1},
      {"-17", -17, -17},             {"\"+8\"", 8, 8},            {"3000000000", -1, 3000000000LL},
      {"9007199254740993", -1, 9007199254740993LL},               {"\"9223372036854775807\"", -1, 9223372036854775807LL},
      {"\"9223372036854775808\"", -1, -1},                        {"\"-2147483648\"", -2147483647 - 1, -2147483648LL},
      // The parser keeps an integral number written with ".0" as an integer.
      {"42.0", 42, 42},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SafeJsonInteger(J(c.Json), -1), c.Int) << c.Json;
    EXPECT_EQ(SafeJsonInteger(J(c.Json), qint64(-1)), c.Int64) << c.Json;
  }
  EXPECT_TRUE(log.Lines().isEmpty());
}

TEST(CoreCommonJson, SafeJsonIntegerNullable)
{
  const Nullable<int> fallback = 5;
  struct Case { const char* Json; int Value; };
  const Case cases[] = {{"42", 42}, {"\"42\"", 42}, {"\" 42 \"", 5}, {"null", 5}, {"", 5}, {"12.5", 5}, {"3000000000", 5}};
  for (const Case& c : cases) {
    const Nullable<int> result = SafeJsonInteger(J(c.Json), fallback);
    ASSERT_FALSE(result.IsEmpty()) << c.Json;
    EXPECT_EQ(result.Value(), c.Value) << c.Json;
  }
  EXPECT_TRUE(SafeJsonInteger(J("\"x\""), Nullable<int>(TNull())).IsEmpty());
}

TEST(CoreCommonJson, SafeJsonNumberAndSafeNumber)
{
  TLogCapture log;
  struct Case { const char* Json; double Expected; };
  const Case cases[] = {{"\"12,5\"", 12.5}, {"12.5", 12.5},  {"\" 3.25 \"", 3.25}, {"\"1,234.5\"", 7.0},
                        {"\"abc\"", 7.0},   {"true", 7.0},   {"null", 7.0},        {"", 7.0},
                        {"\"\"", 7.0},      {"-4", -4.0},    {"\"inf\"", 7.0},     {"{}", 7.0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(SafeJsonNumber(J(c.Json), 7.0), c.Expected) << c.Json;
  struct Text { const char* Text; double Expected; };
  const Text texts[] = {{"12,5", 12.5}, {" 12.5 ", 12.5}, {"1.2.3", -1.0}, {"1,234.5", -1.0}, {"", -1.0}, {"1 234", -1.0}, {"-0,5", -0.5}};
  for (const Text& t : texts) EXPECT_DOUBLE_EQ(SafeNumber(QString::fromUtf8(t.Text), -1.0), t.Expected) << t.Text;
  EXPECT_TRUE(log.Lines().isEmpty());
}

// Typed numbers read with "." only: "12,5" never reads 125, "15." reads 15; a text that does not
// read leaves the result as it was.
TEST(CoreCommonJson, PointTextToDoubleTakesThePointAsTheOnlySeparator)
{
  struct Case { const char* Text; std::optional<double> Value; };
  const Case cases[] = {
      {"12.5", 12.5},  {"15.", 15.0},   {".5", 0.5},   {"-3", -3.0},   {"+7", 7.0},       {"1e3", 1000.0},
      {"2.5E-1", 0.25}, {"2.5e-07", 2.5e-7}, {"0", 0.0}, {"12,5", {}},   {"1,000", {}},     {"abc", {}},
      {"12a", {}},     {"", {}},        {"   ", {}},   {".", {}},      {"inf", {}},       {"nan", {}},
      {"1e999", {}},   {"1 000", {}},   {"١٢", {}},
  };
  for (const Case& c : cases) {
    double value = -99.0;
    EXPECT_EQ(PointTextToDouble(QString::fromUtf8(c.Text), value), c.Value.has_value()) << c.Text;
    EXPECT_DOUBLE_EQ(value, c.Value.value_or(-99.0)) << c.Text;
  }
}

TEST(CoreCommonJson, SafeJsonNumberNullable)
{
  const Nullable<double> empty = TNull();
  EXPECT_DOUBLE_EQ(SafeJsonNumber(J("12.5"), empty).Value(), 12.5);
  EXPECT_DOUBLE_EQ(SafeJsonNumber(J("\"12.5\""), empty).Value(), 12.5);
  for (const char* json : {"\"12,5\"", "null", "", "true", "[]"}) EXPECT_TRUE(SafeJsonNumber(J(json), empty).IsEmpty()) << json;
}

TEST(CoreCommonJson, SafeJsonBooleanOnlyTakesTrueAndFalse)
{
  struct Case { const char* Json; bool Default; bool Expected; };
  const Case cases[] = {{"true", false, true}, {"false", true, false}, {"null", true, true},
                        {"", true, true},      {"\"true\"", false, false}, {"1", false, false}};
  for (const Case& c : cases) EXPECT_EQ(SafeJsonBoolean(J(c.Json), c.Default), c.Expected) << c.Json;
}

TEST(CoreCommonJson, IsJsonTrueTakesTheFlagOrItsText)
{
  for (const char* json : {"true", "\"true\"", "\"TRUE\"", "\"True\""}) EXPECT_TRUE(IsJsonTrue(J(json))) << json;
  for (const char* json : {"false", "\"false\"", "\"yes\"", "1", "null", "", "[]"}) EXPECT_FALSE(IsJsonTrue(J(json))) << json;
}

TEST(CoreCommonJson, SafeJsonColorReadsHexFromTheEnd)
{
  struct Case { const char* Json; quint32 Default; quint32 Expected; };
  const Case cases[] = {
      {"\"#80FF0000\"", 0, 0x80FF0000u}, {"\"FF0000\"", 0, 0x00FF0000u}, {"\"#\"", 0x11u, 0},
      {"\"\"", 0x11u, 0x11u},            {"\"12G4\"", 0, 4},             {"\"1FF00FF00\"", 0, 0xFF00FF00u},
      {"\" ff00ff00 \"", 0, 0xFF00FF00u}, {"", 0xFF000000u, 0xFF000000u}, {"null", 0xFF000000u, 0xFF000000u},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeJsonColor(J(c.Json), c.Default), c.Expected) << c.Json;
}

TEST(CoreCommonJson, EntityReaders)
{
  const QString id = QStringLiteral("id");
  struct Case { const char* Json; qint64 Expected; };
  const Case cases[] = {{"", -1},
                        {"{\"name\":\"x\"}", -1},
                        {"{\"id\":\"17\"}", 17},
                        {"{\"id\":17}", 17},
                        {"{\"id\":3000000000}", 3000000000LL},
                        {"{\"id\":9007199254740993}", 9007199254740993LL},
                        {"{\"id\":null}", -1},
                        {"\"17\"", -1},
                        {"[17]", -1}};
  for (const Case& c : cases) EXPECT_EQ(RetrieveEntityId(J(c.Json), id), c.Expected) << c.Json;

  EXPECT_DOUBLE_EQ(RetrieveEntityNumber(J("{\"rating\":4.5}"), QStringLiteral("rating")), 4.5);
  EXPECT_DOUBLE_EQ(RetrieveEntityNumber(J("{\"name\":\"x\"}"), QStringLiteral("rating")), 0.0);
  EXPECT_DOUBLE_EQ(RetrieveEntityNumber(J("null"), QStringLiteral("rating")), -1.0);
  EXPECT_EQ(RetrieveEntityTitle(J("{\"name\":\"Acme\"}"), QStringLiteral("name")), QStringLiteral("Acme"));
  EXPECT_EQ(RetrieveEntityTitle(J("{\"name\":null}"), QStringLiteral("name")), QString());
  EXPECT_EQ(RetrieveEntityTitle(J("\"Acme\""), QStringLiteral("name")), QString());
}

TEST(CoreCommonJson, RetrieveDateForms)
{
  struct Case { const char* Text; TDateTime Expected; const char* LogPrefix; };
  const Case cases[] = {
      {"2024-05-31", At(2024, 5, 31), nullptr},
      {"2024.05.31", At(2024, 5, 31), nullptr},
      {" 31.05.2024 ", At(2024, 5, 31), nullptr},
      {"31.05.24", At(2024, 5, 31), nullptr},
      {"01.02.30", At(2030, 2, 1), nullptr},
      {"01.02.31", At(1931, 2, 1), nullptr},
      {"2024-02-03T10:00:00", 0.0, nullptr},
      {"", 0.0, nullptr},
      {"2024-02-30", 0.0, "[RetrieveDate.1] value: 2024-02-30, exception: EConvertError, message: "},
      {"2024-0a-01", 0.0, "[RetrieveDate.1] value: 2024-0a-01, exception: EConvertError, message: "},
      {"31.02.24", 0.0, "[RetrieveDate.2] value: 31.02.24, exception: EConvertError, message: "},
      // Only the listed forms: no other separator or order, no sign, no blank inside a field.
      {"24-05-2024", 0.0, "[RetrieveDate.1] value: 24-05-2024, exception: EConvertError, message: "},
      {"+9603?4824", 0.0, "[RetrieveDate.1] value: +9603?4824, exception: EConvertError, message: "},
      {"+024-05-01", 0.0, "[RetrieveDate.1] value: +024-05-01, exception: EConvertError, message: "},
      {"2024-+5-01", 0.0, "[RetrieveDate.1] value: 2024-+5-01, exception: EConvertError, message: "},
      {"2024-05.01", 0.0, "[RetrieveDate.1] value: 2024-05.01, exception: EConvertError, message: "},
      {"2024/05/01", 0.0, "[RetrieveDate.1] value: 2024/05/01, exception: EConvertError, message: "},
      {"+1.05.2024", 0.0, "[RetrieveDate.1] value: +1.05.2024, exception: EConvertError, message: "},
      {"31.05.+024", 0.0, "[RetrieveDate.1] value: 31.05.+024, exception: EConvertError, message: "},
      {"31.05. 024", 0.0, "[RetrieveDate.1] value: 31.05. 024, exception: EConvertError, message: "},
      {"31-05-24", 0.0, "[RetrieveDate.2] value: 31-05-24, exception: EConvertError, message: "},
      {"+1.05.24", 0.0, "[RetrieveDate.2] value: +1.05.24, exception: EConvertError, message: "},
  };
  for (const Case& c : cases) {
    TLogCapture log;
    EXPECT_EQ(RetrieveDate(QString::fromUtf8(c.Text)).Value(), c.Expected.Value()) << c.Text;
    const QStringList lines = log.Lines();
    if (c.LogPrefix == nullptr) {
      EXPECT_TRUE(lines.isEmpty()) << c.Text;
    } else {
      ASSERT_EQ(lines.size(), 1) << c.Text;
      EXPECT_TRUE(lines.first().startsWith(QString::fromUtf8(c.LogPrefix))) << lines.first().toStdString();
    }
  }
}

TEST(CoreCommonJson, CalendarDateNeverShiftsWithTheZone)
{
  for (const char* zone : {"America/Los_Angeles", "Pacific/Kiritimati", "Europe/Moscow"}) {
    TZone tz(zone);
    const TDateTime date = RetrieveDate(QStringLiteral("2024-03-10"));
    EXPECT_EQ(date.Value(), At(2024, 3, 10).Value()) << zone;
    EXPECT_EQ(DateToText(date, QStringLiteral("yyyy-mm-dd")), QStringLiteral("2024-03-10")) << zone;
  }
}

TEST(CoreCommonJson, RetrieveDateTimeForms)
{
  struct Case { const char* Text; TDateTime Expected; bool Logged; };
  const Case cases[] = {
      {"2024-02-03T10:11:12.345Z", At(2024, 2, 3, 10, 11, 12), false},
      {"31.05.2024 14:05:09", At(2024, 5, 31, 14, 5, 9), false},
      {"2024-02-03", At(2024, 2, 3), false},
      {"2024-02-03T10:11", At(2024, 2, 3), false},
      {"2024-02-03T10:11:12", At(2024, 2, 3, 10, 11, 12), false},
      // An explicit zone gives the UTC value, across midnight and the year's end too.
      {"2024-02-03 10:11:12+05:00", At(2024, 2, 3, 5, 11, 12), false},
      {"2024-05-01T10:20:30+03:00", At(2024, 5, 1, 7, 20, 30), false},
      {"2024-05-01T10:20:30-0500", At(2024, 5, 1, 15, 20, 30), false},
      {"2024-05-01 10:20:30+03", At(2024, 5, 1, 7, 20, 30), false},
      {"2024-05-01T10:20:30.123456+05:30", At(2024, 5, 1, 4, 50, 30), false},
      {"2024-05-01T01:20:30+03:00", At(2024, 4, 30, 22, 20, 30), false},
      {"2024-12-31T22:00:00-05:00", At(2025, 1, 1, 3, 0, 0), false},
      {"2024-05-01T10:20:30-00:00", At(2024, 5, 1, 10, 20, 30), false},
      {"2024-02", 0.0, false},
      {"2024-02-03T25:00:00", 0.0, true},
      {"2024-02-30T10:00:00", 0.0, true},
      // Anything but the listed forms is no date: a field that is no number, a wrong separator,
      // a sign, text after the time or a malformed zone.
      {"2024-05-024-05-0130", 0.0, true},
      {"24-05-2024 10:20:30", 0.0, true},
      {"2024-05-01T+1:20:30", 0.0, true},
      {"2024-05-01T10-20-30", 0.0, true},
      {"2024-05-01X10:20:30", 0.0, true},
      {"2024-05-01T10:20:30junk", 0.0, true},
      {"2024-05-01T10:20:30.", 0.0, true},
      {"2024-05-01T10:20:30.5.5", 0.0, true},
      {"2024-05-01T10:20:30+3", 0.0, true},
      {"2024-05-01T10:20:30+03:0", 0.0, true},
      {"2024-05-01T10:20:30+24:00", 0.0, true},
      {"2024-05-01T10:20:30+03:60", 0.0, true},
      {"2024-05-01T10:20:30+03-00", 0.0, true},
      {"2024-05-01T10:20:30ZZ", 0.0, true},
      {"2024-05-01Tjunk", 0.0, true},
      {"2024-05-01 10:2", 0.0, true},
      {"2024-05-01T10:20:3", 0.0, true},
      {"2024-05-01T24:61", 0.0, true},
  };
  for (const Case& c : cases) {
    TLogCapture log;
    EXPECT_TRUE(IsSameDateTime(RetrieveDateTime(QString::fromUtf8(c.Text)), c.Expected)) << c.Text;
    const QStringList lines = log.Lines();
    EXPECT_EQ(lines.size(), c.Logged ? 1 : 0) << c.Text;
    if (c.Logged && !lines.isEmpty()) {
      EXPECT_TRUE(lines.first().startsWith(QStringLiteral("[RetrieveDateTime] value: %1, exception: EConvertError, detail: ").arg(QString::fromUtf8(c.Text))));
    }
  }
}

TEST(CoreCommonJson, RetrieveTimeAsDuration)
{
  EXPECT_DOUBLE_EQ(RetrieveTime(QStringLiteral("24:00")).Value(), 1.0);
  EXPECT_NEAR(RetrieveTime(QStringLiteral("08:30")).Value(), 8.5 / 24, 1e-12);
  EXPECT_NEAR(RetrieveTime(QStringLiteral("25:30")).Value(), 1.0 + 1.5 / 24, 1e-12);
  EXPECT_NEAR(RetrieveTime(QStringLiteral(" 08:30:36 ")).Value(), (8 * 3600 + 30 * 60 + 36) / 86400.0, 1e-12);
  EXPECT_DOUBLE_EQ(RetrieveTime(QStringLiteral("8:30")).Value(), 0.0);
  EXPECT_THROW(RetrieveTime(QStringLiteral("ab:cd")), EConvertError);
  EXPECT_THROW(RetrieveTime(QStringLiteral("10:60")), EConvertError);
  // A sign, another separator or text after the time is no time.
  for (const char* text : {"+8:30", "-1:30", "08-30", "08:30x", "08:30:36.5", "08:30-36", "08:+1"})
    EXPECT_THROW(RetrieveTime(QString::fromUtf8(text)), EConvertError) << text;
}

TEST(CoreCommonJson, ExplicitZoneGivesTheSameLocalTimeAsUtc)
{
  // The callers convert the reader's UTC value to local time: a written offset must not add to it.
  TZone tz("Europe/Moscow");
  for (const char* text : {"2024-05-01T10:20:30+03:00", "2024-05-01T07:20:30Z", "2024-05-01T07:20:30", "2024-05-01 03:20:30-0400"})
    EXPECT_TRUE(IsSameDateTime(UtcToLocalDateTime(RetrieveDateTime(QString::fromUtf8(text))), At(2024, 5, 1, 10, 20, 30))) << text;
}

TEST(CoreCommonJson, TimeZoneConversions)
{
  {
    TZone tz("Europe/Moscow");
    EXPECT_TRUE(IsSameDateTime(UtcToLocalDateTime(At(2024, 1, 15, 21, 30)), At(2024, 1, 16, 0, 30)));
    EXPECT_TRUE(IsSameDateTime(LocalToUtcDateTime(At(2024, 1, 16, 0, 30)), At(2024, 1, 15, 21, 30)));
  }
  {
    TZone tz("America/New_York");  // daylight saving rules count
    EXPECT_TRUE(IsSameDateTime(UtcToLocalDateTime(At(2024, 7, 1, 12, 0)), At(2024, 7, 1, 8, 0)));
    EXPECT_TRUE(IsSameDateTime(UtcToLocalDateTime(At(2024, 1, 1, 12, 0)), At(2024, 1, 1, 7, 0)));
    EXPECT_TRUE(IsSameDateTime(LocalToUtcDateTime(At(2024, 7, 1, 8, 0)), At(2024, 7, 1, 12, 0)));
    // 02:30 does not exist on 10 March 2024 there; it is still converted, not lost.
    EXPECT_TRUE(IsSameDateTime(LocalToUtcDateTime(At(2024, 3, 10, 2, 30)), At(2024, 3, 10, 7, 30)));
    EXPECT_EQ(UtcToLocalDateTime(0.0).Value(), 0.0);
  }
}

TEST(CoreCommonJson, LocalUtcOffsetTextIsTheStandardOffset)
{
  struct Case { const char* Zone; const char* Expected; };
  const Case cases[] = {{"Europe/Moscow", "+03:00"}, {"Asia/Kolkata", "+05:30"}, {"America/St_Johns", "-03:30"},
                        {"America/New_York", "-05:00"}, {"UTC", ""}};
  for (const Case& c : cases) {
    TZone tz(c.Zone);
    EXPECT_EQ(LocalUtcOffsetText(), QString::fromUtf8(c.Expected)) << c.Zone;
  }
}

TEST(CoreCommonJson, WritersWriteNullOnTheFlag)
{
  QJsonObject o;
  TJSONObjectHelper::AddPairString(o, QStringLiteral("s"), QStringLiteral("x"), true);
  TJSONObjectHelper::AddPairBoolean(o, QStringLiteral("b"), true, true);
  TJSONObjectHelper::AddPairInteger(o, QStringLiteral("i"), 5, true);
  TJSONObjectHelper::AddPairInt64(o, QStringLiteral("l"), 17, true);
  TJSONObjectHelper::AddPairDouble(o, QStringLiteral("d"), 1.5, true);
  TJSONObjectHelper::AddPairCurrency(o, QStringLiteral("c"), 1.5, true);
  TJSONObjectHelper::AddPairNullableBoolean(o, QStringLiteral("nb"), TNull());
  TJSONObjectHelper::AddPairNullableInteger(o, QStringLiteral("ni"), TNull());
  TJSONObjectHelper::AddPairNullableDouble(o, QStringLiteral("nd"), TNull());
  EXPECT_EQ(o.size(), 9);
  for (auto it = o.begin(); it != o.end(); ++it) EXPECT_TRUE(it.value().isNull()) << it.key().toStdString();
}

TEST(CoreCommonJson, WritersWriteValues)
{
  QJsonObject o;
  TJSONObjectHelper::AddPairString(o, QStringLiteral("s"), QStringLiteral("Иван \"x\""));
  TJSONObjectHelper::AddPairBoolean(o, QStringLiteral("b"), false);
  TJSONObjectHelper::AddPairInteger(o, QStringLiteral("i"), -5);
  TJSONObjectHelper::AddPairInt64(o, QStringLiteral("l"), 9007199254740993LL);
  TJSONObjectHelper::AddPairDouble(o, QStringLiteral("d"), 0.1);
  TJSONObjectHelper::AddPairCurrency(o, QStringLiteral("c"), 12.345678);
  TJSONObjectHelper::AddPairCurrency(o, QStringLiteral("c2"), -1.00004);
  TJSONObjectHelper::AddPairNullableBoolean(o, QStringLiteral("nb"), true);
  TJSONObjectHelper::AddPairNullableInteger(o, QStringLiteral("ni"), 0);
  TJSONObjectHelper::AddPairNullableDouble(o, QStringLiteral("nd"), 2.25);
  EXPECT_EQ(Compact(o), QStringLiteral("{\"b\":false,\"c\":12.3457,\"c2\":-1,\"d\":0.1,\"i\":-5,\"l\":9007199254740993,"
                                       "\"nb\":true,\"nd\":2.25,\"ni\":0,\"s\":\"Иван \\\"x\\\"\"}"));
  // What is written reads back to the same values.
  const QJsonObject back = QJsonDocument::fromJson(Compact(o).toUtf8()).object();
  EXPECT_EQ(SafeJsonInteger(back.value(QStringLiteral("l")), qint64(-1)), 9007199254740993LL);
  EXPECT_EQ(SafeJsonString(back.value(QStringLiteral("c"))), QStringLiteral("12.3457"));
}

}  // namespace CoreCommonJsonTest
