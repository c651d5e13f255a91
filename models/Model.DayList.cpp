#include "models/Model.DayList.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <algorithm>

TDayList::TDayList(const char* AListName, const char* AErrorName) : FListName(AListName), FErrorName(AErrorName)
{
  TDayList::Clear();
}

TDayList::~TDayList()
{
  TDataLock lock(this);
  FItems.clear();
}

QDate TDayList::DayOf(double AValue)
{
  return TDateTime(AValue).ToDate();
}

void TDayList::Clear()
{
  TDataLock lock(this);
  TRemoteData::Clear();
  if (!lock) return;
  while (!FItems.isEmpty()) FItems.removeLast();
}

int TDayList::Assign(const TData* ASource)
{
  TDataLock lock(this);
  const int code = TRemoteData::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  if (!IsSameKind(ASource) || ASource == this) return 0;
  const auto* source = static_cast<const TDayList*>(ASource);
  TDataLock sourceLock(source);
  if (!lock || !sourceLock) return -1;
  FItems.reserve(source->FItems.count());
  for (double item : source->FItems) FItems.append(item);
  return 0;
}

TDateTime TDayList::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= FItems.count()) RaiseOutOfBounds();
  return FItems.at(AIndex);
}

int TDayList::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TDayList::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TDayList::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

int TDayList::Add(TDateTime AValue)
{
  try {
    TDataLock lock(this);
    if (!lock) return -1;
    FItems.append(AValue.Value());
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName(FListName, this) + QStringLiteral(".Add] exception: "), e);
    return (e.IsOutOfMemory || e.ClassName == QLatin1String("EListError") || e.ClassName == QLatin1String(FErrorName)) ? -2 : -1;
  }
}

int TDayList::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (FItems.isEmpty() || AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    FItems.removeAt(AIndex);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName(FListName, this) + QStringLiteral(".Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "), e);
    return -1;
  }
}

int TDayList::IndexOfMonth(TDateTime AMonth) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const QDate month = DayOf(AMonth);
  for (int i = 0; i < FItems.count(); ++i) {
    const QDate d = DayOf(FItems.at(i));
    if (d.year() == month.year() && d.month() == month.month()) return i;
  }
  return -5;
}

int TDayList::IndexOfByYear(int AYear) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  for (int i = 0; i < FItems.count(); ++i)
    if (DayOf(FItems.at(i)).year() == AYear) return i;
  return -5;
}

void TDayList::SortBy(bool AIsByAsc, qint64 (*AKey)(const QDate&))
{
  TDataLock lock(this);
  if (!lock || FItems.count() < 2) return;
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc, AKey](double A, double B) {
    const qint64 a = AKey(DayOf(A));
    const qint64 b = AKey(DayOf(B));
    return AIsByAsc ? a < b : b < a;
  });
}

QString TDayList::ToString() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  QStringList parts;
  parts.reserve(FItems.count());
  for (double item : FItems) parts.append(QString::number(qint64(item)));
  return parts.join(QLatin1Char(','));
}
