#include "models/Model.Date.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <algorithm>
#include <new>

namespace ModelDate {
// Year, month and day of a day number; an empty QDate for values that do not map to a date.
QDate DayOf(double AValue)
{
  return TDateTime(AValue).ToDate();
}
} // namespace ModelDate

TDates::TDates()
{
  TDates::Clear();
}

TDates::~TDates()
{
  TDataLock lock(this);
  FItems.clear();
}

void TDates::Clear()
{
  TDataLock lock(this);
  TRemoteData::Clear();
  if (!lock) return;
  while (!FItems.isEmpty()) FItems.removeLast();
}

int TDates::Assign(const TData* ASource)
{
  TDataLock lock(this);
  const int code = TRemoteData::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TDates*>(ASource);
  if (!source || source == this) return 0;
  TDataLock sourceLock(source);
  if (!lock || !sourceLock) return -1;
  FItems.reserve(source->FItems.count());
  for (double item : source->FItems) FItems.append(item);
  return 0;
}

TDateTime TDates::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= FItems.count()) throw EDatesError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

int TDates::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TDates::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TDates::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

int TDates::Add(TDateTime ADate)
{
  try {
    TDataLock lock(this);
    if (!lock) return -1;
    FItems.append(ADate.Value());
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName("TDates", this) + QStringLiteral(".Add] exception: "), e);
    return (e.IsOutOfMemory || e.ClassName == QLatin1String("EListError") || e.ClassName == QLatin1String("EDatesError")) ? -2 : -1;
  }
}

int TDates::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (FItems.isEmpty() || AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    FItems.removeAt(AIndex);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName("TDates", this) + QStringLiteral(".Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "), e);
    return -1;
  }
}

int TDates::IndexOf(TDateTime ADate) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const QDate day = ModelDate::DayOf(ADate);
  for (int i = 0; i < FItems.count(); ++i)
    if (ModelDate::DayOf(FItems.at(i)) == day) return i;
  return -5;
}

int TDates::IndexOfByMonth(TDateTime AMonth) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const QDate month = ModelDate::DayOf(AMonth);
  for (int i = 0; i < FItems.count(); ++i) {
    const QDate d = ModelDate::DayOf(FItems.at(i));
    if (d.year() == month.year() && d.month() == month.month()) return i;
  }
  return -5;
}

int TDates::IndexOfByYear(int AYear) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  for (int i = 0; i < FItems.count(); ++i)
    if (ModelDate::DayOf(FItems.at(i)).year() == AYear) return i;
  return -5;
}

void TDates::Sort(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || FItems.count() < 2) return;
  // Ties (same day) keep their order: a stable sort on the calendar day.
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc](double A, double B) {
    const QDate a = ModelDate::DayOf(A);
    const QDate b = ModelDate::DayOf(B);
    return AIsByAsc ? a < b : b < a;
  });
}

QString TDates::ToString() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  QStringList parts;
  parts.reserve(FItems.count());
  for (double item : FItems) parts.append(QString::number(qint64(item)));
  return parts.join(QLatin1Char(','));
}
