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
  const QString place = QStringLiteral("[") + LogClassName("TFilterUsersBirthdays", this) + QStringLiteral(".Assign] exception: ");
  return AssignDerived(*this, ASource, place, [this](const TFilterUsersBirthdays& AFrom) {
    ClientSystemId = AFrom.ClientSystemId;
    BirthdayStart = AFrom.BirthdayStart;
    BirthdayEnd = AFrom.BirthdayEnd;
  });
}

QString TFilterUsersBirthdays::DayMonthText(TDateTime AValue)
{
  if (std::floor(AValue.Value()) <= 0) return QString();
  const QDate date = AValue.ToDate();
  if (!date.isValid()) return QString();
  return QStringLiteral("%1%2").arg(date.day(), 2, 10, QLatin1Char('0')).arg(date.month(), 2, 10, QLatin1Char('0'));
}
