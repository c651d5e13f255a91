// Date-time values as day numbers: whole days since 1899-12-30 plus the fraction of the day.
// A value whose whole part is below 1 means "no date". Values carry wall-clock time as written;
// time-zone conversion is explicit (see the JSON date readers).
#pragma once

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>

class TDateTime
{
 public:
  constexpr TDateTime(double AValue = 0.0) noexcept : FValue(AValue) {}
  constexpr operator double() const noexcept { return FValue; }
  constexpr double Value() const noexcept { return FValue; }

  // True when the whole part is below 1: no date.
  bool IsEmpty() const noexcept;

  static TDateTime FromDate(const QDate& ADate);
  // Takes the date and time as they read, whatever the time spec of the argument.
  static TDateTime FromDateTime(const QDateTime& ADateTime);
  static TDateTime FromTime(const QTime& ATime);

  QDate ToDate() const;
  QTime ToTime() const;
  // The wall-clock value as local time; an invalid QDateTime for no date.
  QDateTime ToDateTime() const;

  // The current local date-time and date, from the program's clock.
  static TDateTime Now();
  static TDateTime Today();

  // Raise EConvertError for a date or time that does not exist.
  static TDateTime EncodeDate(int AYear, int AMonth, int ADay);
  static TDateTime EncodeTime(int AHour, int AMinute, int ASecond, int AMilliSecond);
  static bool TryEncodeDate(int AYear, int AMonth, int ADay, TDateTime& AResult);

 private:
  double FValue;
};
