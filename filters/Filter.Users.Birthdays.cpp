#include "filters/Filter.Users.Birthdays.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QDate>
#include <cmath>

TFilterUsersBirthdays::TFilterUsersBirthdays()
{
  TFilterUsersBirthdays::Clear();
}

void TFilterUsersBirthdays::Clear()
{
  TFilterListBase::Clear();
  ClientSystemId = -1;
  BirthdayStart = 0.0;
  BirthdayEnd = 0.0;
}

int TFilterUsersBirthdays::Assign(const TFilterListBase* ASource)
{
  if (ASource == this) return 0;
  int result = 0;
  try {
    result = TFilterListBase::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TFilterUsersBirthdays*>(ASource);
    if (!source) return 0;
    ClientSystemId = source->ClientSystemId;
    BirthdayStart = source->BirthdayStart;
    BirthdayEnd = source->BirthdayEnd;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[") + LogClassName("TFilterUsersBirthdays", this) + QStringLiteral(".Assign] exception: "), e);
    return result;
  }
}

QString TFilterUsersBirthdays::DayMonthText(TDateTime AValue)
{
  if (std::floor(AValue.Value()) <= 0) return QString();
  const QDate date = AValue.ToDate();
  if (!date.isValid()) return QString();
  return QStringLiteral("%1%2").arg(date.day(), 2, 10, QLatin1Char('0')).arg(date.month(), 2, 10, QLatin1Char('0'));
}
