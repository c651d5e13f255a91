#include "models/Model.Date.h"

TDates::TDates() : TDayList("TDates", "EDatesError") {}

bool TDates::IsSameKind(const TData* ASource) const
{
  return dynamic_cast<const TDates*>(ASource) != nullptr;
}

void TDates::RaiseOutOfBounds() const
{
  throw EDatesError(QStringLiteral("Out of bounds."));
}

int TDates::IndexOf(TDateTime ADate) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const QDate day = DayOf(ADate);
  for (int i = 0; i < FItems.count(); ++i)
    if (DayOf(FItems.at(i)) == day) return i;
  return -5;
}

int TDates::IndexOfByMonth(TDateTime AMonth) const
{
  return IndexOfMonth(AMonth);
}

void TDates::Sort(bool AIsByAsc)
{
  SortBy(AIsByAsc, [](const QDate& ADay) { return ADay.toJulianDay(); });
}
