#include "core/Core.DateTime.h"

#include "core/Core.Clock.h"
#include "core/Core.Object.h"

#include <cmath>

namespace CoreDateTime {

const QDate& Epoch()
{
  static const QDate epoch(1899, 12, 30);
  return epoch;
}

constexpr double MsPerDay = 86400000.0;

}  // namespace CoreDateTime

bool TDateTime::IsEmpty() const noexcept
{
  return std::trunc(FValue) < 1.0;
}

TDateTime TDateTime::FromDate(const QDate& ADate)
{
  if (!ADate.isValid()) return TDateTime(0.0);
  return TDateTime(static_cast<double>(CoreDateTime::Epoch().daysTo(ADate)));
}

TDateTime TDateTime::FromTime(const QTime& ATime)
{
  if (!ATime.isValid()) return TDateTime(0.0);
  return TDateTime(ATime.msecsSinceStartOfDay() / CoreDateTime::MsPerDay);
}

TDateTime TDateTime::FromDateTime(const QDateTime& ADateTime)
{
  if (!ADateTime.isValid()) return TDateTime(0.0);
  const double days = FromDate(ADateTime.date()).Value();
  const double fraction = FromTime(ADateTime.time()).Value();
  // Before the epoch the fraction counts away from zero, as day numbers always have.
  return TDateTime(days < 0 ? days - fraction : days + fraction);
}

QDate TDateTime::ToDate() const
{
  return CoreDateTime::Epoch().addDays(static_cast<qint64>(std::trunc(FValue)));
}

QTime TDateTime::ToTime() const
{
  double fraction = std::fabs(FValue - std::trunc(FValue));
  qint64 ms = std::llround(fraction * CoreDateTime::MsPerDay);
  if (ms >= 86400000) ms = 86399999;
  return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime TDateTime::ToDateTime() const
{
  if (IsEmpty()) return QDateTime();
  // Round to the millisecond first so that 23:59:59.9996 does not fall back a day.
  const qint64 total = std::llround(std::fabs(FValue) * CoreDateTime::MsPerDay);
  const qint64 days = total / 86400000;
  const int ms = static_cast<int>(total % 86400000);
  return QDateTime(CoreDateTime::Epoch().addDays(FValue < 0 ? -days : days),
                   QTime::fromMSecsSinceStartOfDay(ms), Qt::LocalTime);
}

TDateTime TDateTime::Now()
{
  return FromDateTime(TClock::Now());
}

TDateTime TDateTime::Today()
{
  return FromDate(TClock::Now().date());
}

bool TDateTime::TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime& AResult)
{
  if (AYear < 1 || AYear > 9999 || !QDate::isValid(AYear, AMonth, ADay)) return false;
  AResult = FromDate(QDate(AYear, AMonth, ADay));
  return true;
}

TDateTime TDateTime::EncodeDate(int AYear, int AMonth, int ADay)
{
  TDateTime result;
  if (!TryEncodeDate(AYear, AMonth, ADay, result)) throw EConvertError(QStringLiteral("Invalid argument to date encode"));
  return result;
}

TDateTime TDateTime::EncodeTime(int AHour, int AMinute, int ASecond, int AMilliSecond)
{
  if (AHour < 0 || AHour > 23 || AMinute < 0 || AMinute > 59 || ASecond < 0 || ASecond > 59 || AMilliSecond < 0 || AMilliSecond > 999)
    throw EConvertError(QStringLiteral("Invalid argument to time encode"));
  return FromTime(QTime(AHour, AMinute, ASecond, AMilliSecond));
}
