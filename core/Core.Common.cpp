#include "core/Core.Common.h"

#include <atomic>
#include <ctime>
#include <limits>

#include "core/Core.Clock.h"
#include "core/Core.Format.h"
#include "core/Core.Platform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QTimeZone>
#include <QtCore/QUrl>
#include <QtCore/QVariant>

#include <climits>
#include <cmath>

QString TrimText(const QString& AText)
{
  qsizetype first = 0;
  qsizetype last = AText.size();
  while (first < last && AText.at(first).unicode() <= 0x20) ++first;
  while (last > first && AText.at(last - 1).unicode() <= 0x20) --last;
  return first == 0 && last == AText.size() ? AText : AText.mid(first, last - first);
}

namespace CoreCommon {

// A refusal of OpenDocument: a scheme or file type that is never handed to the desktop.
ERP_EXCEPTION(EOpenDocumentRefused, Exception)

bool IsAsciiDigit(QChar AChar)
{
  return AChar.unicode() >= '0' && AChar.unicode() <= '9';
}

// A whole decimal number with an optional leading sign; nothing else, no blanks.
bool ParseInt64(QStringView AText, qint64& AResult)
{
  qsizetype i = 0;
  bool negative = false;
  if (i < AText.size() && (AText.at(i) == u'+' || AText.at(i) == u'-')) {
    negative = AText.at(i) == u'-';
    ++i;
  }
  if (i >= AText.size()) return false;
  // Accumulate negatively so that the lowest 64-bit value fits.
  qint64 value = 0;
  for (; i < AText.size(); ++i) {
    if (!IsAsciiDigit(AText.at(i))) return false;
    const int digit = AText.at(i).unicode() - '0';
    if (value < (LLONG_MIN + digit) / 10) return false;
    value = value * 10 - digit;
  }
  if (!negative) {
    if (value == LLONG_MIN) return false;
    value = -value;
  }
  AResult = value;
  return true;
}

bool ParseInt32(QStringView AText, int& AResult)
{
  qint64 value = 0;
  if (!ParseInt64(AText, value) || value < INT_MIN || value > INT_MAX) return false;
  AResult = static_cast<int>(value);
  return true;
}

// A field of a date or time text: ASCII digits only, no sign and no blank. Raises the
// conversion error like the platform's for anything else.
int StrToInt(QStringView AText)
{
  // Nine digits at most: the value cannot overflow, and no field is that long anyway.
  if (AText.isEmpty() || AText.size() > 9) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AText.toString()));
  int value = 0;
  for (const QChar c : AText) {
    if (!IsAsciiDigit(c)) throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AText.toString()));
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

bool IsAbsent(const QJsonValue& AValue)
{
  return AValue.isUndefined() || AValue.isNull();
}

// The text of a present, non-null value.
QString JsonText(const QJsonValue& AValue)
{
  switch (AValue.type()) {
    case QJsonValue::String:
      return AValue.toString();
    case QJsonValue::Bool:
      return AValue.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
      // The parser keeps integral numbers as 64-bit integers: give their digits exactly.
      const QVariant variant = AValue.toVariant();
      if (variant.typeId() == QMetaType::LongLong) return QString::number(variant.toLongLong());
      const double number = AValue.toDouble();
      if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18)
        return QString::number(static_cast<qint64>(number));
      return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
      return QString();
  }
}

// Converts a text with the decimal separator of ALocale; group separators and non-finite
// values do not convert.
bool ToDouble(QLocale ALocale, const QString& AText, double& AResult)
{
  ALocale.setNumberOptions(QLocale::RejectGroupSeparator);
  bool ok = false;
  const double value = ALocale.toDouble(AText, &ok);
  if (!ok || !std::isfinite(value)) return false;
  AResult = value;
  return true;
}

// The first-found "," or "." (every occurrence of it) becomes the regional decimal separator.
bool RegionalTextToDouble(const QString& ATrimmed, double& AResult)
{
  if (ATrimmed.isEmpty()) return false;
  const QLocale locale = QLocale::system();
  QString text = ATrimmed;
  for (const QChar c : ATrimmed) {
    if (c == u',' || c == u'.') {
      text.replace(c, locale.decimalPoint());
      break;
    }
  }
  return ToDouble(locale, text, AResult);
}

QString ExtensionOf(const QString& AFileName)
{
  return QFileInfo(AFileName).suffix().toLower();
}

QString MimeTypeOf(const QString& AExtension)
{
  if (AExtension == u"png" || AExtension == u"jpg" || AExtension == u"jpeg") return QStringLiteral("image/") + AExtension;
  if (AExtension == u"xls" || AExtension == u"xlsx") return QStringLiteral("file/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
  if (AExtension == u"doc" || AExtension == u"docx") return QStringLiteral("file/vnd.openxmlformats-officedocument.wordprocessingml.document");
  return QStringLiteral("file/") + AExtension;
}

QString DataUriPrefix(const QString& AFileName)
{
  return QStringLiteral("data:") + MimeTypeOf(ExtensionOf(AFileName)) + QStringLiteral(";base64,");
}

// Reads the whole file; AOpened tells an open failure from a read failure, which raises EInOutError.
QByteArray ReadWholeFile(const QString& AFileName, bool& AOpened)
{
  QFile file(AFileName);
  AOpened = file.open(QIODevice::ReadOnly);
  if (!AOpened) return QByteArray();
  QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(QStringLiteral("Cannot read the file: %1").arg(file.errorString()));
  // A file that reports a size must give it all (a vanished or truncated file does not).
  const qint64 expected = file.size();
  if (expected > 0 && data.size() < expected) throw EInOutError(QStringLiteral("The file was read only in part"));
  return data;
}

// Texts that may hold credentials or documents are logged by their length only.
QString LogSourceText(const QString& AText)
{
  return QStringLiteral("(%1 characters)").arg(AText.size());
}

// An address shown in a log line without user, query or fragment (they may carry tokens).
QString LogUrlText(const QUrl& AUrl)
{
  return AUrl.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

bool IsDocumentExtension(const QString& AExtension)
{
  // Documents and pictures only: no programs, scripts, desktop entries, web pages, archives,
  // macro-enabled office files or SVG (which can carry script).
  static const QStringList allowed = {
      QStringLiteral("pdf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("xls"),
      QStringLiteral("xlsx"), QStringLiteral("ppt"), QStringLiteral("pptx"), QStringLiteral("odt"),
      QStringLiteral("ods"), QStringLiteral("odp"), QStringLiteral("rtf"), QStringLiteral("txt"),
      QStringLiteral("csv"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
      QStringLiteral("gif"), QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff"),
      QStringLiteral("webp")};
  return allowed.contains(AExtension);
}

// The program's date pattern letters (d m y h n s z t, am/pm, quoted text), English names,
// "." for "/" and ":" as time separator.
QString FormatDatePattern(const QString& APattern, const QDate& ADate, const QTime& ATime)
{
  static const QLocale names = QLocale::c();
  const QString lower = APattern.toLower();
  const bool twelveHours = lower.contains(QStringLiteral("am/pm")) || lower.contains(QStringLiteral("a/p"));
  QString result;
  bool lastWasHour = false;
  const qsizetype size = APattern.size();
  qsizetype i = 0;
  auto pad = [](int AValue, int AWidth) { return QStringLiteral("%1").arg(AValue, AWidth, 10, QLatin1Char('0')); };
  while (i < size) {
    const QChar c = APattern.at(i);
    const QChar lc = c.toLower();
    qsizetype count = 1;
    while (i + count < size && APattern.at(i + count).toLower() == lc) ++count;
    if (c == u'\'' || c == u'"') {
      const qsizetype end = APattern.indexOf(c, i + 1);
      const qsizetype stop = end < 0 ? size : end;
      result += APattern.mid(i + 1, stop - i - 1);
      i = end < 0 ? size : end + 1;
      continue;
    }
    if (lower.mid(i, 5) == u"am/pm") {
      result += ATime.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
      i += 5;
      continue;
    }
    if (lower.mid(i, 3) == u"a/p") {
      result += ATime.hour() < 12 ? QStringLiteral("a") : QStringLiteral("p");
      i += 3;
      continue;
    }
    bool hour = false;
    if (lc == u'y') {
      result += count <= 2 ? pad(ADate.year() % 100, 2) : pad(ADate.year(), 4);
    } else if (lc == u'm' && lastWasHour && count <= 2) {
      result += count == 1 ? QString::number(ATime.minute()) : pad(ATime.minute(), 2);
    } else if (lc == u'm') {
      if (count == 1) result += QString::number(ADate.month());
      else if (count == 2) result += pad(ADate.month(), 2);
      else result += names.monthName(ADate.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
    } else if (lc == u'd') {
      if (count == 1) result += QString::number(ADate.day());
      else if (count == 2) result += pad(ADate.day(), 2);
      else if (count <= 4) result += names.dayName(ADate.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
      else result += pad(ADate.day(), 2) + u'.' + pad(ADate.month(), 2) + u'.' + pad(ADate.year(), 4);
    } else if (lc == u'h') {
      int h = ATime.hour();
      if (twelveHours) h = h % 12 == 0 ? 12 : h % 12;
      result += count == 1 ? QString::number(h) : pad(h, 2);
      hour = true;
    } else if (lc == u'n') {
      result += count == 1 ? QString::number(ATime.minute()) : pad(ATime.minute(), 2);
    } else if (lc == u's') {
      result += count == 1 ? QString::number(ATime.second()) : pad(ATime.second(), 2);
    } else if (lc == u'z') {
      result += count < 3 ? QString::number(ATime.msec()) : pad(ATime.msec(), 3);
    } else if (lc == u't') {
      result += pad(ATime.hour(), 2) + u':' + pad(ATime.minute(), 2);
      if (count > 1) result += u':' + pad(ATime.second(), 2);
    } else if (c == u'/') {
      result += QString(count, u'.');
    } else {
      result += APattern.mid(i, count);
    }
    // A run of blanks or separators between "hh" and "mm" keeps "mm" as minutes.
    if (hour) lastWasHour = true;
    else if (lc.isLetter()) lastWasHour = false;
    i += count;
  }
  return result;
}

const QString& RussianMonthName(int AMonth)
{
  static const QString months[12] = {
      QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),    QStringLiteral("Апрель"),
      QStringLiteral("Май"),    QStringLiteral("Июнь"),    QStringLiteral("Июль"),    QStringLiteral("Август"),
      QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};
  return months[AMonth - 1];
}

// The date of a 10-character text: "yyyy-mm-dd", "yyyy.mm.dd" or "dd.mm.yyyy", both separators
// the same. Anything else ("dd-mm-yyyy", mixed separators, signs, blanks) raises EConvertError.
TDateTime DateOfTenCharacters(QStringView AText)
{
  const QChar separator = AText.at(4);
  if ((separator == u'-' || separator == u'.') && AText.at(7) == separator)
    return TDateTime::EncodeDate(StrToInt(AText.mid(0, 4)), StrToInt(AText.mid(5, 2)), StrToInt(AText.mid(8, 2)));
  if (AText.at(2) == u'.' && AText.at(5) == u'.')
    return TDateTime::EncodeDate(StrToInt(AText.mid(6, 4)), StrToInt(AText.mid(3, 2)), StrToInt(AText.mid(0, 2)));
  throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(AText.toString()));
}

// The offset east of UTC, in seconds, of a zone suffix: "Z", "+hh", "+hhmm" or "+hh:mm" (or "-").
int ZoneOffsetSeconds(QStringView AText)
{
  if (AText.size() == 1 && AText.at(0) == u'Z') return 0;
  const qsizetype size = AText.size();
  if (size != 3 && size != 5 && size != 6) throw EConvertError(QStringLiteral("'%1' is not a valid time zone").arg(AText.toString()));
  const QChar sign = AText.at(0);
  if (sign != u'+' && sign != u'-') throw EConvertError(QStringLiteral("'%1' is not a valid time zone").arg(AText.toString()));
  if (size == 6 && AText.at(3) != u':') throw EConvertError(QStringLiteral("'%1' is not a valid time zone").arg(AText.toString()));
  const int hours = StrToInt(AText.mid(1, 2));
  const int minutes = size == 3 ? 0 : StrToInt(AText.right(2));
  if (hours > 23 || minutes > 59) throw EConvertError(QStringLiteral("'%1' is not a valid time zone").arg(AText.toString()));
  const int offset = hours * 3600 + minutes * 60;
  return sign == u'-' ? -offset : offset;
}

// Day number of 1970-01-01, the start of the system's time scale.
constexpr double UnixEpochDays = 25569.0;

// The C library keeps the zone it read last; a changed zone is picked up within a second.
void RefreshTimeZoneIfDue()
{
  static std::atomic<qint64> lastRead{std::numeric_limits<qint64>::min() / 2};
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  qint64 last = lastRead.load(std::memory_order_relaxed);
  if (now - last >= 1000 && lastRead.compare_exchange_strong(last, now)) tzset();
}

// Day number plus time of day, also before 1899-12-30.
TDateTime CombineDateTime(TDateTime ADate, const QTime& ATime)
{
  return TDateTime::FromDateTime(QDateTime(ADate.ToDate(), ATime, Qt::UTC));
}

// The day ADate (a whole day number) plus ASeconds, which may reach into the day before or after.
TDateTime AddSecondsToDate(TDateTime ADate, int ASeconds)
{
  double days = ADate.Value();
  int seconds = ASeconds;
  while (seconds < 0) {
    seconds += 86400;
    days -= 1.0;
  }
  while (seconds >= 86400) {
    seconds -= 86400;
    days += 1.0;
  }
  // From the epoch on the value is the plain sum (as TDateTime::FromDateTime computes it).
  if (days >= 0.0) return TDateTime(days + (seconds * 1000.0) / 86400000.0);
  return CombineDateTime(TDateTime(days), QTime::fromMSecsSinceStartOfDay(seconds * 1000));
}

}  // namespace CoreCommon

// ---------------------------------------------------------------------------------------------
// Safe release

void SafeFree(QObject* AObject) noexcept
{
  if (AObject == nullptr) return;
  try {
    try {
      delete AObject;
    } catch (...) {
      LogCurrentException(QStringLiteral("[InternalSafeFree(TObject)] exception: "));
    }
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeFree(TObject)] exception: "));
  }
}

void InternalSafeTerminate(QThread* AThread) noexcept
{
  try {
    AThread->requestInterruption();
  } catch (...) {
    LogCurrentException(QStringLiteral("[InternalSafeTerminate] exception: "));
  }
}

void SafeTerminate(QThread* AThread) noexcept
{
  if (AThread == nullptr) return;
  try {
    InternalSafeTerminate(AThread);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeTerminate] exception: "));
  }
}

int CompareTextAscii(const QString& A, const QString& B)
{
  const qsizetype n = std::min(A.size(), B.size());
  const QChar* a = A.constData();
  const QChar* b = B.constData();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x >= u'A' && x <= u'Z') x = char16_t(x + 32);
    if (y >= u'A' && y <= u'Z') y = char16_t(y + 32);
    if (x != y) return x < y ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

QString FoldTextAscii(const QString& AText)
{
  qsizetype i = 0;
  const qsizetype n = AText.size();
  const QChar* text = AText.constData();
  while (i < n && !(text[i].unicode() >= u'A' && text[i].unicode() <= u'Z')) ++i;
  if (i == n) return AText;
  QString result = AText;
  QChar* data = result.data();
  for (; i < n; ++i)
    if (data[i].unicode() >= u'A' && data[i].unicode() <= u'Z') data[i] = QChar(data[i].unicode() + 32);
  return result;
}

QString LogClassName(const char* AClass, const TObject* AObject)
{
  const QString base = QString::fromLatin1(AClass != nullptr ? AClass : "");
  if (AObject == nullptr) return base;
  const QString own = QString::fromLatin1(AObject->ClassName());
  if (own.compare(base, Qt::CaseInsensitive) == 0) return own;
  return own + u'(' + base + u')';
}

// ---------------------------------------------------------------------------------------------
// JSON readers

QString SafeJsonString(const QJsonValue& AValue, const QString& ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    return CoreCommon::JsonText(AValue);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonString] exception: "));
    return ADefault;
  }
}

int SafeJsonInteger(const QJsonValue& AValue, int ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    if (AValue.isDouble()) {
      constexpr qint64 NotIntegral = std::numeric_limits<qint64>::min();
      const qint64 value = AValue.toInteger(NotIntegral);
      if (value != NotIntegral) return value >= INT_MIN && value <= INT_MAX ? int(value) : ADefault;
    }
    int result = ADefault;
    return CoreCommon::ParseInt32(TrimText(CoreCommon::JsonText(AValue)), result) ? result : ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonInteger] exception: "));
    return ADefault;
  }
}

qint64 SafeJsonInteger(const QJsonValue& AValue, qint64 ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    // An integral number reads as itself without a detour through its text (list answers read
    // thousands of ids); anything else takes the text path.
    if (AValue.isDouble()) {
      constexpr qint64 NotIntegral = std::numeric_limits<qint64>::min();
      const qint64 value = AValue.toInteger(NotIntegral);
      if (value != NotIntegral) return value;
    }
    qint64 result = ADefault;
    return CoreCommon::ParseInt64(TrimText(CoreCommon::JsonText(AValue)), result) ? result : ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonInteger] exception: "));
    return ADefault;
  }
}

Nullable<int> SafeJsonInteger(const QJsonValue& AValue, const Nullable<int>& ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    int result = 0;
    if (CoreCommon::ParseInt32(CoreCommon::JsonText(AValue), result)) return Nullable<int>(result);
    return ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonInteger.NullableInteger] exception: "));
    return ADefault;
  }
}

double SafeJsonNumber(const QJsonValue& AValue, double ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    if (AValue.isDouble()) return AValue.toDouble();
    return SafeNumber(TrimText(CoreCommon::JsonText(AValue)), ADefault);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonNumber.Double] exception: "));
    return ADefault;
  }
}

Nullable<double> SafeJsonNumber(const QJsonValue& AValue, const Nullable<double>& ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    if (AValue.isDouble()) return Nullable<double>(AValue.toDouble());
    if (!AValue.isString()) return ADefault;
    double result = 0.0;
    if (PointTextToDouble(TrimText(AValue.toString()), result)) return Nullable<double>(result);
    return ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonNumber.NullableDouble] exception: "));
    return ADefault;
  }
}

bool SafeJsonBoolean(const QJsonValue& AValue, bool ADefault)
{
  try {
    return AValue.isBool() ? AValue.toBool() : ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonBoolean] exception: "));
    return ADefault;
  }
}

bool IsJsonTrue(const QJsonValue& AValue)
{
  if (AValue.isBool()) return AValue.toBool();
  return AValue.isString() && AValue.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

quint32 SafeJsonColor(const QJsonValue& AValue, quint32 ADefault)
{
  try {
    if (CoreCommon::IsAbsent(AValue)) return ADefault;
    const QString text = TrimText(CoreCommon::JsonText(AValue));
    if (text.isEmpty()) return ADefault;
    quint32 result = 0;
    int position = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i, ++position) {
      const char16_t c = text.at(i).unicode();
      int digit = -1;
      if (c >= u'0' && c <= u'9') digit = c - u'0';
      else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
      else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
      if (digit < 0) break;
      if (position < 8) result += static_cast<quint32>(digit) << (4 * position);
    }
    return result;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeJsonColor] exception: "));
    return ADefault;
  }
}

bool PointTextToDouble(const QString& AText, double& AResult)
{
  return CoreCommon::ToDouble(QLocale::c(), AText, AResult);
}

double SafeNumber(const QString& AText, double ADefault)
{
  try {
    double result = ADefault;
    return CoreCommon::RegionalTextToDouble(TrimText(AText), result) ? result : ADefault;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeNumber] exception: "));
    return ADefault;
  }
}

qint64 RetrieveEntityId(const QJsonValue& AValue, const QString& AKey)
{
  try {
    if (!AValue.isObject()) return -1;
    return SafeJsonInteger(AValue.toObject().value(AKey), qint64(-1));
  } catch (...) {
    LogCurrentException(QStringLiteral("[RetrieveEntityId] entity: ") + AKey + QStringLiteral(", exception: "), QStringLiteral(", message: "));
    return -1;
  }
}

double RetrieveEntityNumber(const QJsonValue& AValue, const QString& AKey)
{
  try {
    if (!AValue.isObject()) return -1;
    return SafeJsonNumber(AValue.toObject().value(AKey), 0.0);
  } catch (...) {
    LogCurrentException(QStringLiteral("[RetrieveEntityNumber] entity: ") + AKey + QStringLiteral(", exception: "), QStringLiteral(", message: "));
    return -1;
  }
}

QString RetrieveEntityTitle(const QJsonValue& AValue, const QString& AKey)
{
  try {
    if (!AValue.isObject()) return QString();
    return SafeJsonString(AValue.toObject().value(AKey), QString());
  } catch (...) {
    LogCurrentException(QStringLiteral("[RetrieveEntityTitle] entity: ") + AKey + QStringLiteral(", exception: "), QStringLiteral(", message: "));
    return QString();
  }
}

TDateTime RetrieveDate(const QString& AText)
{
  const QString text = TrimText(AText);
  if (text.size() == 10) {
    try {
      return CoreCommon::DateOfTenCharacters(text);
    } catch (...) {
      LogCurrentException(QStringLiteral("[RetrieveDate.1] value: ") + AText + QStringLiteral(", exception: "), QStringLiteral(", message: "));
      return TDateTime(0.0);
    }
  }
  if (text.size() == 8) {
    try {
      const QStringView view(text);
      if (view.at(2) != u'.' || view.at(5) != u'.') throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
      int year = CoreCommon::StrToInt(view.mid(6, 2));
      year += year <= 30 ? 2000 : 1900;
      return TDateTime::EncodeDate(year, CoreCommon::StrToInt(view.mid(3, 2)), CoreCommon::StrToInt(view.mid(0, 2)));
    } catch (...) {
      LogCurrentException(QStringLiteral("[RetrieveDate.2] value: ") + AText + QStringLiteral(", exception: "), QStringLiteral(", message: "));
      return TDateTime(0.0);
    }
  }
  return TDateTime(0.0);
}

TDateTime RetrieveDateTime(const QString& AText)
{
  const QString text = TrimText(AText);
  const qsizetype size = text.size();
  if (size < 10) return TDateTime(0.0);
  try {
    using CoreCommon::StrToInt;
    const QStringView view(text);
    const TDateTime date = CoreCommon::DateOfTenCharacters(view.left(10));
    if (size == 10) return date;
    const auto refuse = [&]() { return EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(text)); };
    if ((view.at(10) != u'T' && view.at(10) != u' ') || size < 16 || view.at(13) != u':') throw refuse();
    const int hours = StrToInt(view.mid(11, 2));
    const int minutes = StrToInt(view.mid(14, 2));
    if (size == 16) {
      // Hours and minutes alone are checked but, as ever, only a time with seconds is read.
      TDateTime::EncodeTime(hours, minutes, 0, 0);
      return date;
    }
    if (size < 19 || view.at(16) != u':') throw refuse();
    const int seconds = StrToInt(view.mid(17, 2));
    TDateTime::EncodeTime(hours, minutes, seconds, 0);
    qsizetype i = 19;
    // Fractions of a second are allowed and not kept.
    if (i < size && view.at(i) == u'.') {
      const qsizetype first = ++i;
      while (i < size && CoreCommon::IsAsciiDigit(view.at(i))) ++i;
      if (i == first) throw refuse();
    }
    // An explicit zone gives the UTC value every caller expects; without one the text is UTC.
    const int offset = i < size ? CoreCommon::ZoneOffsetSeconds(view.mid(i)) : 0;
    return CoreCommon::AddSecondsToDate(date, hours * 3600 + minutes * 60 + seconds - offset);
  } catch (...) {
    LogCurrentException(QStringLiteral("[RetrieveDateTime] value: ") + AText + QStringLiteral(", exception: "));
    return TDateTime(0.0);
  }
}

TDateTime RetrieveTime(const QString& AText)
{
  const QString text = TrimText(AText);
  const qsizetype size = text.size();
  if (size < 5) return TDateTime(0.0);
  const QStringView view(text);
  if ((size != 5 && size != 8) || view.at(2) != u':' || (size == 8 && view.at(5) != u':'))
    throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
  const int hours = CoreCommon::StrToInt(view.mid(0, 2));
  const int minutes = CoreCommon::StrToInt(view.mid(3, 2));
  const int seconds = size == 8 ? CoreCommon::StrToInt(view.mid(6, 2)) : 0;
  return TDateTime(hours / 24 + TDateTime::EncodeTime(hours % 24, minutes, seconds, 0).Value());
}

TDateTime UtcToLocalDateTime(TDateTime AValue)
{
  if (AValue.IsEmpty()) return AValue;
  // localtime_r is some fifty times cheaper than QDateTime::toLocalTime, which re-reads the zone
  // on every call; answers convert thousands of values, so the zone is re-read once a second.
  CoreCommon::RefreshTimeZoneIfDue();
  const qint64 totalMs = std::llround((AValue.Value() - CoreCommon::UnixEpochDays) * 86400000.0);
  const std::time_t seconds = static_cast<std::time_t>(totalMs >= 0 ? totalMs / 1000 : (totalMs - 999) / 1000);
  const int ms = static_cast<int>(totalMs - qint64(seconds) * 1000);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) {
    const QDateTime utc(AValue.ToDate(), AValue.ToTime(), Qt::UTC);
    return TDateTime::FromDateTime(utc.toLocalTime());
  }
  return TDateTime::FromDateTime(QDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                                           QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms), Qt::UTC));
}

TDateTime LocalToUtcDateTime(TDateTime AValue)
{
  if (AValue.IsEmpty()) return AValue;
  const QDate date = AValue.ToDate();
  const QTime time = AValue.ToTime();
  const QDateTime local(date, time, Qt::LocalTime);
  if (local.isValid()) return TDateTime::FromDateTime(local.toUTC());
  // A wall-clock time skipped by a daylight-saving switch: apply the offset in force the day before.
  const int offset = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
  return TDateTime::FromDateTime(QDateTime(date, time, Qt::UTC).addSecs(-offset));
}

QString LocalUtcOffsetText()
{
  const int offset = QTimeZone::systemTimeZone().standardTimeOffset(TClock::NowUtc());
  if (offset == 0) return QString();
  const int minutes = std::abs(offset) / 60;
  return QString(offset > 0 ? u'+' : u'-') + QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------------------------
// JSON writers

void TJSONObjectHelper::AddPairString(QJsonObject& AObject, const QString& AName, const QString& AValue, bool AIsNull)
{
  AObject.insert(AName, AIsNull ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue));
}

void TJSONObjectHelper::AddPairBoolean(QJsonObject& AObject, const QString& AName, bool AValue, bool AIsNull)
{
  AObject.insert(AName, AIsNull ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue));
}

void TJSONObjectHelper::AddPairNullableBoolean(QJsonObject& AObject, const QString& AName, const Nullable<bool>& AValue)
{
  AObject.insert(AName, AValue.IsEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue.Value()));
}

void TJSONObjectHelper::AddPairInteger(QJsonObject& AObject, const QString& AName, int AValue, bool AIsNull)
{
  AObject.insert(AName, AIsNull ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue));
}

void TJSONObjectHelper::AddPairNullableInteger(QJsonObject& AObject, const QString& AName, const Nullable<int>& AValue)
{
  AObject.insert(AName, AValue.IsEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue.Value()));
}

void TJSONObjectHelper::AddPairInt64(QJsonObject& AObject, const QString& AName, qint64 AValue, bool AIsNull)
{
  AObject.insert(AName, AIsNull ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue));
}

void TJSONObjectHelper::AddPairDouble(QJsonObject& AObject, const QString& AName, double AValue, bool AIsNull)
{
  AObject.insert(AName, AIsNull ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue));
}

void TJSONObjectHelper::AddPairNullableDouble(QJsonObject& AObject, const QString& AName, const Nullable<double>& AValue)
{
  AObject.insert(AName, AValue.IsEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(AValue.Value()));
}

void TJSONObjectHelper::AddPairCurrency(QJsonObject& AObject, const QString& AName, double AValue, bool AIsNull)
{
  if (AIsNull) {
    AObject.insert(AName, QJsonValue(QJsonValue::Null));
    return;
  }
  // Fixed point with four decimals; beyond its range a value is an error, never a wrong amount.
  const double units = std::nearbyint(AValue * 10000.0);
  if (!std::isfinite(units) || std::fabs(units) > 9.0e18) throw EConvertError(QStringLiteral("Currency value out of range"));
  AObject.insert(AName, QJsonValue(units / 10000.0));
}

void TJSONObjectHelper::AddPairFile(QJsonObject& AObject, const QString& AName, const QString& AFileName)
{
  const QFileInfo info(AFileName);
  if (AFileName.isEmpty() || !info.exists() || info.isDir()) return;
  QByteArray content;
  try {
    bool opened = false;
    content = CoreCommon::ReadWholeFile(AFileName, opened);
    if (!opened) throw EInOutError(QStringLiteral("Cannot open the file for reading"));
  } catch (...) {
    LogCurrentException(QStringLiteral("[TJSONObjectHelper.AddPairFile] file: ") + AFileName + QStringLiteral(", exception: "));
    throw;
  }
  AddPairString(AObject, AName, CoreCommon::DataUriPrefix(AFileName) + QString::fromLatin1(content.toBase64()));
}

// ---------------------------------------------------------------------------------------------
// Pick-list rows

qsizetype TSelectItems::Add(qint64 AId, const QString& ATitle, bool AIsSelected, bool AIsPermanent)
{
  append(TSelectItem{AId, ATitle, AIsSelected, AIsPermanent});
  return size() - 1;
}

// ---------------------------------------------------------------------------------------------
// Base64 and files

QString StringToBase64(const QString& AText)
{
  try {
    if (AText.isEmpty()) return QString();
    return QString::fromLatin1(AText.toUtf8().toBase64());
  } catch (...) {
    LogCurrentException(QStringLiteral("[StringToBase64] source: \"") + CoreCommon::LogSourceText(AText) + QStringLiteral("\", exception: "));
    return QString();
  }
}

QString Base64ToString(const QString& AText)
{
  try {
    if (AText.isEmpty()) return QString();
    // Line breaks are allowed; any other character outside the Base64 alphabet is an error.
    QByteArray ascii;
    ascii.reserve(AText.size());
    for (const QChar c : AText) {
      if (c.unicode() > 0x7f) throw EConvertError(QStringLiteral("Malformed Base64 text"));
      if (c != u'\r' && c != u'\n') ascii += static_cast<char>(c.unicode());
    }
    const auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw EConvertError(QStringLiteral("Malformed Base64 text"));
    return QString::fromUtf8(*decoded);
  } catch (...) {
    LogCurrentException(QStringLiteral("[Base64ToString] source: \"") + CoreCommon::LogSourceText(AText) + QStringLiteral("\", exception: "));
    return QString();
  }
}

QString FileToBase64(const QString& AFileName, bool AIsDataUri)
{
  try {
    const QFileInfo info(AFileName);
    if (AFileName.isEmpty() || !info.exists() || info.isDir()) return QString();
    bool opened = false;
    const QByteArray content = CoreCommon::ReadWholeFile(AFileName, opened);
    if (!opened) return QString();
    const QString encoded = QString::fromLatin1(content.toBase64());
    return AIsDataUri ? CoreCommon::DataUriPrefix(AFileName) + encoded : encoded;
  } catch (...) {
    LogCurrentException(QStringLiteral("[FileToBase64] file: ") + AFileName + QStringLiteral(", exception: "));
    return QString();
  }
}

qint64 FileSize(const QString& AFileName)
{
  try {
    if (AFileName.isEmpty()) return -1;
    QFileInfo info(AFileName);
    const QString pattern = info.fileName();
    if (pattern.contains(u'*') || pattern.contains(u'?')) {
      const QFileInfoList found = QDir(info.path()).entryInfoList(
          QStringList{pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
      if (found.isEmpty()) return -1;
      info = found.first();
    } else if (!info.exists()) {
      return -1;
    }
    return info.isDir() ? 0 : info.size();
  } catch (...) {
    LogCurrentException(QStringLiteral("[FileSize] file: \"") + AFileName + QStringLiteral("\", exception: "));
    return -1;
  }
}

bool IsFileReadable(const QString& AFileName)
{
  try {
    const QFileInfo info(AFileName);
    if (AFileName.isEmpty() || !info.exists() || info.isDir()) return false;
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    if (size <= 0) return false;
    const qint64 wanted = qMin<qint64>(128, size);
    return file.read(wanted).size() == wanted;
  } catch (...) {
    LogCurrentException(QStringLiteral("[IsFileReadable] file: \"") + AFileName + QStringLiteral("\", exception: "));
    return false;
  }
}

bool OpenDocument(const QString& AFileName)
{
  if (AFileName.isEmpty()) return false;
  QString logName = AFileName;
  try {
    using CoreCommon::EOpenDocumentRefused;
    static const QRegularExpression schemePattern(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
    const QRegularExpressionMatch match = schemePattern.match(AFileName);
    QString localPath = AFileName;
    if (match.hasMatch()) {
      const QUrl url(AFileName, QUrl::StrictMode);
      logName = CoreCommon::LogUrlText(url);
      const QString scheme = match.captured(1).toLower();
      if (scheme == u"http" || scheme == u"https") {
        if (!url.isValid() || url.host().isEmpty()) throw EOpenDocumentRefused(QStringLiteral("Not a valid address"));
        return OpenUrlExternally(url);
      }
      if (scheme != u"file" || !url.isValid() || !url.isLocalFile()) throw EOpenDocumentRefused(QStringLiteral("Only http and https addresses are opened"));
      localPath = url.toLocalFile();
    }
    const QFileInfo info(localPath);
    if (!info.exists() || !info.isFile()) throw EInOutError(QStringLiteral("File not found"));
    // Both the name and, through links, the file itself must be a document or picture.
    const QString target = info.canonicalFilePath();
    if (!CoreCommon::IsDocumentExtension(info.suffix().toLower()) || !CoreCommon::IsDocumentExtension(QFileInfo(target).suffix().toLower()))
      throw EOpenDocumentRefused(QStringLiteral("This type of file is not opened"));
    return OpenUrlExternally(QUrl::fromLocalFile(info.absoluteFilePath()));
  } catch (...) {
    LogCurrentException(QStringLiteral("[OpenDocument] file: ") + logName + QStringLiteral(", exception: "), QStringLiteral(", message: "));
    return false;
  }
}

// ---------------------------------------------------------------------------------------------
// URLs

QString EncodeUrlParam(const QString& AText)
{
  static const QString reserved = QStringLiteral(" \"#$%&+,/:;<=>?@[\\]^`{|}~");
  QString result;
  result.reserve(AText.size());
  for (const QChar c : AText) {
    if (reserved.contains(c)) result += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    else result += c;
  }
  return result;
}

QString NormalizeUrl(const QString& AText)
{
  const QString text = TrimText(AText);
  const qsizetype dot = text.indexOf(u'.');
  if (dot < 0 || dot == text.size() - 1) return QString();
  if (!text.contains(QStringLiteral("://")) && !text.startsWith(u'/')) return u'/' + text;
  return text;
}

// ---------------------------------------------------------------------------------------------
// Versions

int GetFileVersion(const QString& AFileName, int& AMajor, int& AMinor, int& ARelease, int& ABuild)
{
  AMajor = 0;
  AMinor = 0;
  ARelease = 0;
  ABuild = 0;
  try {
    if (AFileName.isEmpty()) {
      AMajor = ERP_VERSION_MAJOR;
      AMinor = ERP_VERSION_MINOR;
      ARelease = ERP_VERSION_RELEASE;
      ABuild = ERP_VERSION_BUILD;
      return 0;
    }
    // Other files carry no version data on this platform.
    return -5;
  } catch (...) {
    AMajor = AMinor = ARelease = ABuild = 0;
    return -1;
  }
}

QString FormatAppVersion(const QString& APattern)
{
  int major = 0;
  int minor = 0;
  int release = 0;
  int build = 0;
  if (GetFileVersion(QString(), major, minor, release, build) != 0) return QString();
  return FormatText(APattern, QVariantList{major, minor, release, build});
}

int CompareVersions(const QString& A, const QString& B)
{
  // " 1.3.0" and "v1.3.0" are the version 1.3.0 as a manifest writer means it.
  const auto bare = [](const QString& AText) {
    const QString text = TrimText(AText);
    return text.startsWith(u'v', Qt::CaseInsensitive) ? text.mid(1) : text;
  };
  const QString leftText = bare(A);
  const QString rightText = bare(B);
  if (leftText.compare(rightText, Qt::CaseInsensitive) == 0) return 0;
  QStringList left = leftText.split(u'.');
  QStringList right = rightText.split(u'.');
  while (left.size() < 3) left.append(QStringLiteral("0"));
  while (right.size() < 3) right.append(QStringLiteral("0"));
  // A part with anything but digits (a sign, a blank, a letter) counts as 0.
  const auto part = [](const QString& AText) {
    for (const QChar c : AText)
      if (!CoreCommon::IsAsciiDigit(c)) return 0;
    int value = 0;
    return CoreCommon::ParseInt32(AText, value) ? value : 0;
  };
  for (int i = 0; i < 3; ++i) {
    const int a = part(left.at(i));
    const int b = part(right.at(i));
    if (a < b) return -1;
    if (a > b) return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Spreadsheets and numbers

QString IndexToColumnLetters(int AIndex)
{
  QString result;
  qint64 index = AIndex;
  while (index >= 0) {
    result.prepend(QChar(u'A' + static_cast<char16_t>(index % 26)));
    index = index / 26 - 1;
  }
  return result;
}

QString SafeExcelNumber(const QString& AText)
{
  const QString text = TrimText(AText);
  try {
    static const QRegularExpression formula(QStringLiteral("[=*/^]"));
    if (text.isEmpty() || text.contains(formula) || text.indexOf(u'+', 1) > 0 || text.indexOf(u'-', 1) > 0) return AText;
    QString kept;
    for (const QChar c : text)
      if (CoreCommon::IsAsciiDigit(c) || c == u',' || c == u'.') kept += c;
    if (kept.isEmpty()) return text;
    kept.replace(u',', u'.');
    double value = 0.0;
    return PointTextToDouble(kept, value) ? kept : text;
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeExcelNumber] exception: "));
    return text;
  }
}

bool IsNumber(const QString& AText)
{
  double value = 0.0;
  return CoreCommon::RegionalTextToDouble(TrimText(AText), value);
}

qint64 TextToInt64(const QString& AText)
{
  qint64 value = 0;
  return CoreCommon::ParseInt64(TrimText(AText), value) ? value : -1;
}

int TextToInt(const QString& AText)
{
  int value = 0;
  return CoreCommon::ParseInt32(TrimText(AText), value) ? value : -1;
}

QString IdToText(qint64 AId)
{
  return AId < 0 ? QString() : QString::number(AId);
}

double RoundTo2(double AValue)
{
  // nearbyint rounds an exact half to the even neighbour; "+ 0.0" turns -0 into 0.
  return std::nearbyint(AValue * 100.0) / 100.0 + 0.0;
}

QString AmountToText(double AValue, bool AIsFormatted)
{
  const double value = RoundTo2(AValue);
  if (!AIsFormatted) return QString::number(value, 'g', 15);
  // The locale's currency form with a placeholder symbol that is then removed.
  const QChar placeholder(0xE000);
  QString text = QLocale::system().toCurrencyString(value, QString(placeholder), 2);
  text.remove(placeholder);
  return text.trimmed();
}

QString NullableAmountToText(const Nullable<double>& AValue, bool AIsFormatted)
{
  return AValue.IsEmpty() ? QString() : AmountToText(AValue.Value(), AIsFormatted);
}

void AssignMaxDouble(double AValue, double& ATarget)
{
  if (AValue > ATarget) ATarget = AValue;
}

void AssignMaxInteger(int AValue, int& ATarget)
{
  if (AValue > ATarget) ATarget = AValue;
}

// ---------------------------------------------------------------------------------------------
// Dates

QString DateTimeToText(TDateTime AValue, const QString& APattern)
{
  if (AValue.IsEmpty()) return QString();
  return CoreCommon::FormatDatePattern(APattern, AValue.ToDate(), AValue.ToTime());
}

QString DateToText(TDateTime AValue, const QString& APattern)
{
  return DateTimeToText(AValue, APattern);
}

QString MonthYearToText(TDateTime AValue)
{
  const QDate date = AValue.ToDate();
  if (!date.isValid() || date.year() <= 1916) return QString();
  return CoreCommon::RussianMonthName(date.month()) + u' ' + QString::number(date.year()) + QStringLiteral(" г.");
}

bool IsSameDateTime(TDateTime A, TDateTime B)
{
  return A.ToDate() == B.ToDate() && A.ToTime() == B.ToTime();
}

TDateTime SafeEncodeDate(int AYear, int AMonth, int ADay)
{
  int day = ADay;
  try {
    if (AYear >= 1 && AYear <= 9999 && AMonth >= 1 && AMonth <= 12) {
      const int last = QDate(AYear, AMonth, 1).daysInMonth();
      if (day > last) day = last;
    }
    return TDateTime::EncodeDate(AYear, AMonth, day);
  } catch (...) {
    LogCurrentException(QStringLiteral("[SafeEncodeDate] year: %1, month: %2, day: %3, corrected day: %4, exception: ")
                            .arg(AYear)
                            .arg(AMonth)
                            .arg(ADay)
                            .arg(day));
    return TDateTime(0.0);
  }
}

// ---------------------------------------------------------------------------------------------
// Texts and checks

bool IsTrueText(const QString& AText)
{
  return AText.compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0 || AText.compare(QStringLiteral("ON"), Qt::CaseInsensitive) == 0 ||
         AText == u"1";
}

bool IsValidEmail(const QString& AText)
{
  const QString text = TrimText(AText);
  if (text.size() < 6) return false;
  const qsizetype at = text.indexOf(u'@');
  if (at < 1) return false;
  const qsizetype dot = text.indexOf(u'.', at + 1);
  return dot > at && at != text.size() - 1 && dot != text.size() - 1;
}

bool IsValidPhone(const QString& AText)
{
  QString text = TrimText(AText);
  if (!text.startsWith(u'+')) text.prepend(u'+');
  if (text.size() <= 2) return false;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (!CoreCommon::IsAsciiDigit(text.at(i))) return false;
  return true;
}

QString EnumsToCommaText(const QString& AMask)
{
  QString text = TrimText(AMask);
  text.replace(u'#', u' ');
  QStringList parts = text.split(u'|');
  for (QString& part : parts) part = TrimText(part);
  return parts.join(u',');
}
