#include "models/Model.Month.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

namespace ModelMonth {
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

TMonths::TMonths() : TDayList("TMonths", "EMonthsError") {}

bool TMonths::IsSameKind(const TData* ASource) const
{
  return dynamic_cast<const TMonths*>(ASource) != nullptr;
}

void TMonths::RaiseOutOfBounds() const
{
  throw EMonthsError(QStringLiteral("Out of bounds."));
}

void TMonths::SetItem(int AIndex, TDateTime AValue)
{
  TDataLock lock(this);
  if (AIndex < 0 || AIndex >= FItems.count()) RaiseOutOfBounds();
  FItems[AIndex] = AValue.Value();
}

int TMonths::IndexOf(TDateTime AMonth) const
{
  return IndexOfMonth(AMonth);
}

void TMonths::Sort(bool AIsByAsc)
{
  SortBy(AIsByAsc, [](const QDate& AMonth) { return qint64(AMonth.year() * 12 + AMonth.month()); });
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

QString TMonths::ToText() const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return QString();
  const int n = int(FItems.count());
  if (n == 1) return MonthYearToText(FItems.first());
  const QDate f = DayOf(FItems.first());
  const QDate l = DayOf(FItems.last());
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
