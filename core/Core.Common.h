// Small routines every layer shares: safe release and log class names, JSON readers and
// writers, Base64 and data URIs, URL values, file checks, versions, number, money and date texts,
// input checks and the rows of pick-lists. The routines keep no state and run on any thread.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Logging.h"
#include "core/Core.Object.h"
#include "core/Core.ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>
#include <type_traits>

class QObject;
class QThread;

// ---------------------------------------------------------------------------------------------
// Safe release and stopping. None of them raises or clears the caller's variable; a failure is
// one Error line and the caller goes on as if the object were gone. Null does nothing.

// Frees a plain (non-Qt) object; an exception from its destructor is logged and swallowed.
template <class T>
  requires(!std::is_base_of_v<QObject, T>)
void InternalSafeFree(T* AObject) noexcept
{
  try {
    delete AObject;
  } catch (...) {
    LogCurrentException(QStringLiteral("[InternalSafeFree(TObject)] exception: "));
  }
}

template <class T>
  requires(!std::is_base_of_v<QObject, T>)
void SafeFree(T* AObject) noexcept
{
  if (AObject == nullptr) return;
  try {
    InternalSafeFree(AObject);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TObject)] exception: "));
  }
}

// A Qt object that is not a control (controls go through components/Helper.Common's SafeFree,
// which removes them from their layout first). Free it on the thread it lives in.
void SafeFree(QObject* AObject) noexcept;

// Asks the thread to stop (requestInterruption) and returns at once; never waits.
void SafeTerminate(QThread* AThread) noexcept;
void InternalSafeTerminate(QThread* AThread) noexcept;

// Text compared and folded regardless of the case of the Latin letters only (a Cyrillic letter
// must match exactly): the rule of registry keys and codes.
int CompareTextAscii(const QString& A, const QString& B);
QString FoldTextAscii(const QString& AText);
// AText without the characters up to the blank (control characters and " ") at either end.
QString TrimText(const QString& AText);

// The class name of AObject, followed by "(" + AClass + ")" when the two differ regardless of
// case: "TContractors(TBaseList)" for a TContractors object failing in code of TBaseList.
// A null object gives AClass alone.
QString LogClassName(const char* AClass, const TObject* AObject);

// ---------------------------------------------------------------------------------------------
// JSON readers. An absent value is QJsonValue::Undefined. They never raise: absent, null or a
// value that does not convert gives the default; an unexpected failure is logged and also gives
// the default.
//
// The text of a value: a string its text; a number its decimal digits (integral numbers exactly,
// as 12 and never 12.0, up to the 64-bit range; other numbers in their shortest exact form with
// "."); true/false "true"/"false"; an object or array the empty text.
// The JSON parser keeps integral numbers (also when written 12.0 or 1e3) as integers, so such a
// number reads as an integer; a number with a fraction (12.5) gives SafeJsonInteger's default,
// as does the string "12.0".

QString SafeJsonString(const QJsonValue& AValue, const QString& ADefault = QString());
int SafeJsonInteger(const QJsonValue& AValue, int ADefault);
qint64 SafeJsonInteger(const QJsonValue& AValue, qint64 ADefault);
Nullable<int> SafeJsonInteger(const QJsonValue& AValue, const Nullable<int>& ADefault);
double SafeJsonNumber(const QJsonValue& AValue, double ADefault);
Nullable<double> SafeJsonNumber(const QJsonValue& AValue, const Nullable<double>& ADefault);
// true or false as they are; any other value (string, number) gives the default.
bool SafeJsonBoolean(const QJsonValue& AValue, bool ADefault);
// The service's "success": true, or the text "true" in any letter case.
bool IsJsonTrue(const QJsonValue& AValue);
// A 32-bit ARGB colour from hexadecimal text ("#80FF0000", "FF0000"), read from the end.
quint32 SafeJsonColor(const QJsonValue& AValue, quint32 ADefault);
// A text with "," or "." as decimal separator read as a number; the default when it does not convert.
double SafeNumber(const QString& AText, double ADefault);
// A text with "." as the only decimal separator (no group separators) read as a finite number;
// false, AResult untouched, when it does not convert.
bool PointTextToDouble(const QString& AText, double& AResult);

// Readers of a nested entity (AValue is the nested object, AKey the key inside it).
// The id is read as 64 bits: -1 when absent or not an object.
qint64 RetrieveEntityId(const QJsonValue& AValue, const QString& AKey);
double RetrieveEntityNumber(const QJsonValue& AValue, const QString& AKey);
QString RetrieveEntityTitle(const QJsonValue& AValue, const QString& AKey);

// Date texts of the service: "yyyy-mm-dd", "yyyy.mm.dd", "dd.mm.yyyy", "dd.mm.yy" (trimmed), with
// digits only and these separators only; 0 when no date (a malformed text is also logged).
// A date without time is a calendar date and is never shifted by a time zone.
TDateTime RetrieveDate(const QString& AText);
// A date-time of the service as UTC: one of the ten-character dates above, alone (a calendar date,
// never shifted) or followed by "T" or " " and "hh:nn:ss" at positions 12-19, then optionally a
// fraction ".fff" (not kept) and a zone "Z", "+hh", "+hhmm" or "+hh:mm" (or "-"). A value with a
// zone is converted to UTC; one without is UTC already. "yyyy-mm-ddThh:nn" gives the date alone.
// Anything else is no date: 0, logged when it is ten characters or longer.
TDateTime RetrieveDateTime(const QString& AText);
// "hh:nn" or "hh:nn:ss" as a duration (24:00 is one day); 0 for a text shorter than five
// characters. Raises EConvertError on any other text.
TDateTime RetrieveTime(const QString& AText);

// Conversions with the system's current time zone; a value without date (whole part below 1)
// is returned unchanged.
TDateTime UtcToLocalDateTime(TDateTime AValue);
TDateTime LocalToUtcDateTime(TDateTime AValue);
// The zone's standard offset as "+03:00" / "-05:30"; the empty text for UTC.
QString LocalUtcOffsetText();

// Writers: each adds one pair to AObject. Currency is a double kept to four decimals
// (rounded half to even in units of 1/10000), written as a JSON number.
class TJSONObjectHelper
{
 public:
  static void AddPairString(QJsonObject& AObject, const QString& AName, const QString& AValue, bool AIsNull = false);
  static void AddPairBoolean(QJsonObject& AObject, const QString& AName, bool AValue, bool AIsNull = false);
  static void AddPairNullableBoolean(QJsonObject& AObject, const QString& AName, const Nullable<bool>& AValue);
  static void AddPairInteger(QJsonObject& AObject, const QString& AName, int AValue, bool AIsNull = false);
  static void AddPairNullableInteger(QJsonObject& AObject, const QString& AName, const Nullable<int>& AValue);
  static void AddPairInt64(QJsonObject& AObject, const QString& AName, qint64 AValue, bool AIsNull = false);
  static void AddPairDouble(QJsonObject& AObject, const QString& AName, double AValue, bool AIsNull = false);
  static void AddPairNullableDouble(QJsonObject& AObject, const QString& AName, const Nullable<double>& AValue);
  static void AddPairCurrency(QJsonObject& AObject, const QString& AName, double AValue, bool AIsNull = false);
  // The file as a data URI ("data:" + MIME type + ";base64," + content). A missing file adds
  // nothing; a file that exists but cannot be read in full is logged and raises EInOutError,
  // so the request that needed it fails instead of being sent without the file.
  static void AddPairFile(QJsonObject& AObject, const QString& AName, const QString& AFileName);
};

// ---------------------------------------------------------------------------------------------
// Pick-list rows.

struct TSelectItem
{
  qint64 Id = -1;
  QString Title;
  bool IsSelected = false;
  bool IsPermanent = false;
};

// An ordered list of rows (QList: append, removeAt, move, swapItemsAt, count, [] ...).
class TSelectItems : public QList<TSelectItem>
{
 public:
  using QList<TSelectItem>::QList;
  // Appends one row; returns its index.
  qsizetype Add(qint64 AId, const QString& ATitle, bool AIsSelected, bool AIsPermanent);
};

// ---------------------------------------------------------------------------------------------
// Base64 and files.

QString StringToBase64(const QString& AText);
QString Base64ToString(const QString& AText);
// The whole file in Base64; with AIsDataUri the data-URI prefix of its extension goes in front.
// The empty text when the file is missing or cannot be read.
QString FileToBase64(const QString& AFileName, bool AIsDataUri = false);
// Size in bytes of the first file matching the name ("*" and "?" allowed in the file part), -1 when none.
qint64 FileSize(const QString& AFileName);
// True when the file exists, is not empty and its first 128 bytes can be read.
bool IsFileReadable(const QString& AFileName);
// Opens an http(s) address, or a local document or picture file, in its default application.
// Other schemes and other file types (programs, scripts, desktop entries, web pages, archives)
// are refused and logged. The empty text gives false.
bool OpenDocument(const QString& AFileName);

// ---------------------------------------------------------------------------------------------
// URLs.

// The text as a query value: the 25 reserved ASCII characters become "%xx" (lower-case hex);
// everything else, non-ASCII letters included, passes unchanged.
QString EncodeUrlParam(const QString& AText);
// Trimmed; empty unless it holds a "." that is not the last character; a relative path gets a leading "/".
QString NormalizeUrl(const QString& AText);

// ---------------------------------------------------------------------------------------------
// Versions.

// 0 success, -5 the file does not exist or carries no version, -1 failure. The empty file name
// means the program itself, whose version is set at build time.
int GetFileVersion(const QString& AFileName, int& AMajor, int& AMinor, int& ARelease, int& ABuild);
// The program's version formatted with FormatText, arguments major, minor, release, build.
QString FormatAppVersion(const QString& APattern);
// -1, 0 or 1 comparing the first three dot-separated numbers (missing or bad parts count as 0).
// Blanks around a version and one leading "v" or "V" are ignored; a part is digits only.
int CompareVersions(const QString& A, const QString& B);

// ---------------------------------------------------------------------------------------------
// Spreadsheets and numbers.

// "A" for 0 ... "Z", "AA" ... "ZZ" (701), "AAA"; the empty text for a negative index.
QString IndexToColumnLetters(int AIndex);
QString SafeExcelNumber(const QString& AText);
bool IsNumber(const QString& AText);
// The trimmed text as a whole decimal number; -1 when it does not convert.
qint64 TextToInt64(const QString& AText);
int TextToInt(const QString& AText);
// The empty text for a negative id, else its digits.
QString IdToText(qint64 AId);
// Rounded to two decimals, an exact half to the even neighbour.
double RoundTo2(double AValue);
// RoundTo2 first; formatted: the system locale's currency form with two decimals and no symbol;
// otherwise the plain text with "." and no grouping.
QString AmountToText(double AValue, bool AIsFormatted);
QString NullableAmountToText(const Nullable<double>& AValue, bool AIsFormatted);
void AssignMaxDouble(double AValue, double& ATarget);
void AssignMaxInteger(int AValue, int& ATarget);

// ---------------------------------------------------------------------------------------------
// Dates.

// The value in a day/month/year pattern ("yyyy-mm-dd", "dd.mm.yyyy hh:nn:ss"; "mm" after "h"
// means minutes, as does "nn"); the empty text when there is no date.
QString DateTimeToText(TDateTime AValue, const QString& APattern);
QString DateToText(TDateTime AValue, const QString& APattern);
// "Май 2024 г."; the empty text for years up to 1916.
QString MonthYearToText(TDateTime AValue);
// Same day and same hours, minutes, seconds and milliseconds.
bool IsSameDateTime(TDateTime A, TDateTime B);
// The date with a day past the month's end brought down to the last day; 0 (logged) when impossible.
TDateTime SafeEncodeDate(int AYear, int AMonth, int ADay);

// ---------------------------------------------------------------------------------------------
// Texts and checks.

// "TRUE", "ON" or "1" regardless of case; no trimming.
bool IsTrueText(const QString& AText);
bool IsValidEmail(const QString& AText);
bool IsValidPhone(const QString& AText);
// "#new#|#active#" gives "new,active".
QString EnumsToCommaText(const QString& AMask);
