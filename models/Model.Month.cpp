#include "models/Model.Month.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <algorithm>

namespace ModelMonth {
QDate DayOf(double AValue)
{
  return TDateTime(AValue).ToDate();
}

const char* const NominativeNames[12] = {"Январь", "Февраль", "Март",     "Апрель",  "Май",    "Июнь",
                                         "Июль",   "Август",  "Сентябрь", "Октябрь", "Ноябрь", "Декабрь"};

// Reads a piece the way a strict integer conversion does: leading blanks, an optional sign and
// digits, nothing after them.
bool ReadWholeNumber(const QString& APiece, qint64& AValue)
{
  int i = 0;
  while (i < APiece.size() && APiece.at(i) == QLatin1Char(' ')) ++i;
  const QString rest = APiece.mid(i);
  if (rest.isEmpty()) return false;
  int start = (rest.at(0) == QLatin1Char('+') || rest.at(0) == QLatin1Char('-')) ? 1 : 0;
  if (start >= rest.size()) return false;
  for (int k = start; k < rest.size(); ++k)
    if (rest.at(k) < QLatin1Char('0') || rest.at(k) > QLatin1Char('9')) return false;
  bool ok = false;
  AValue = rest.toLongLong(&ok);
  return ok;
}
} // namespace ModelMonth

TMonths::TMonths()
{
  TMonths::Clear();
}

TMonths::~TMonths()
{
  TDataLock lock(this);
  FItems.clear();
}

void TMonths::Clear()
{
  TDataLock lock(this);
  TRemoteData::Clear();
  if (!lock) return;
  while (!FItems.isEmpty()) FItems.removeLast();
}

int TMonths::Assign(const TData* ASource)
{
  TDataLock lock(this);
  const int code = TRemoteData::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TMonths*>(ASource);
  if (!source || source == this) return 0;
  TDataLock sourceLock(source);
  if (!lock || !sourceLock) return -1;
  FItems.reserve(source->FItems.count());
  for (double item : source->FItems) FItems.append(item);
  return 0;
}

TDateTime TMonths::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= FItems.count()) throw EMonthsError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

void TMonths::SetItem(int AIndex, TDateTime AValue)
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= FItems.count()) throw EMonthsError(QStringLiteral("Out of bounds."));
  FItems[AIndex] = AValue.Value();
}

int TMonths::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TMonths::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TMonths::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

int TMonths::Add(TDateTime AMonth)
{
  try {
    TDataLock lock(this);
    if (!lock) return -1;
    FItems.append(AMonth.Value());
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName("TMonths", this) + QStringLiteral(".Add] exception: "), e);
    return (e.IsOutOfMemory || e.ClassName == QLatin1String("EListError") || e.ClassName == QLatin1String("EMonthsError")) ? -2 : -1;
  }
}

int TMonths::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (FItems.isEmpty() || AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    FItems.removeAt(AIndex);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName("TMonths", this) + QStringLiteral(".Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "), e);
    return -1;
  }
}

int TMonths::IndexOf(TDateTime AMonth) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const QDate month = ModelMonth::DayOf(AMonth);
  for (int i = 0; i < FItems.count(); ++i) {
    const QDate d = ModelMonth::DayOf(FItems.at(i));
    if (d.year() == month.year() && d.month() == month.month()) return i;
  }
  return -5;
}

int TMonths::IndexOfByYear(int AYear) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  for (int i = 0; i < FItems.count(); ++i)
    if (ModelMonth::DayOf(FItems.at(i)).year() == AYear) return i;
  return -5;
}

void TMonths::Sort(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || FItems.count() < 2) return;
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc](double A, double B) {
    const QDate a = ModelMonth::DayOf(A);
    const QDate b = ModelMonth::DayOf(B);
    const int ka = a.year() * 12 + a.month();
    const int kb = b.year() * 12 + b.month();
    return AIsByAsc ? ka < kb : kb < ka;
  });
}

int TMonths::Parse(const QString& ASource)
{
  TDataLock lock(this);
  try {
    Clear();
    if (!lock) return -1;
    int b = 0;
    int e = int(ASource.size());
    while (b < e && ASource.at(b).unicode() <= 32) ++b;
    while (e > b && ASource.at(e - 1).unicode() <= 32) --e;
    const QString text = ASource.mid(b, e - b);
    if (text.isEmpty()) return 0;
    for (const QString& piece : text.split(QLatin1Char(','), Qt::KeepEmptyParts)) {
      qint64 value = 0;
      if (ModelMonth::ReadWholeNumber(piece, value)) FItems.append(double(value));
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogClassName("TMonths", this) + QStringLiteral(".Parse] source: \"") + ASource + QStringLiteral("\", exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

QString TMonths::ToString() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  QStringList parts;
  parts.reserve(FItems.count());
  for (double item : FItems) parts.append(QString::number(qint64(item)));
  return parts.join(QLatin1Char(','));
}

QString TMonths::ToText() const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return QString();
  const int n = int(FItems.count());
  if (n == 1) return MonthYearToText(FItems.first());
  const QDate f = ModelMonth::DayOf(FItems.first());
  const QDate l = ModelMonth::DayOf(FItems.last());
  if (f.year() == l.year() && l.month() - f.month() > 1 && n == l.month() - f.month() + 1)
    return QString::fromUtf8(ModelMonth::NominativeNames[f.month() - 1]) + QStringLiteral(" - ") +
           QString::fromUtf8(ModelMonth::NominativeNames[l.month() - 1]) + QLatin1Char(' ') + QString::number(f.year()) +
           QStringLiteral(" г.");
  const int span = (l.year() * 12 + l.month()) - (f.year() * 12 + f.month());
  if (f.year() < l.year() && span > 1 && n == span + 1)
    return MonthYearToText(FItems.first()) + QStringLiteral(" - ") + MonthYearToText(FItems.last());
  QStringList parts;
  for (double item : FItems) parts.append(MonthYearToText(item));
  return parts.join(QStringLiteral(", "));
}
