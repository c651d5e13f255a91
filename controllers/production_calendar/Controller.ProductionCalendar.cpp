#include "controllers/production_calendar/Controller.ProductionCalendar.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ControllerProductionCalendar {

QJsonArray DaysToJson(const TProductionCalendarDays* ADays)
{
  QJsonArray result;
  for (int day : ADays->Items()) result.append(day);
  return result;
}

// A whole JSON number, or a text of decimal digits; anything else fails the read.
bool ReadWholeNumber(const QJsonValue& AValue, int* ANumber)
{
  if (AValue.isDouble()) {
    const double value = AValue.toDouble();
    if (std::floor(value) != value || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
      return false;
    *ANumber = int(value);
    return true;
  }
  if (AValue.isString()) {
    bool isNumber = false;
    const int value = AValue.toString().trimmed().toInt(&isNumber);
    if (isNumber) *ANumber = value;
    return isNumber;
  }
  return false;
}

// Appends every element of an array (anything else adds nothing) in its order.
bool ReadDays(const QJsonValue& AValue, TProductionCalendarDays* ADays)
{
  if (!AValue.isArray()) return true;
  for (const QJsonValue element : AValue.toArray()) {
    int day = 0;
    if (!ReadWholeNumber(element, &day)) return false;
    ADays->Add(day);
  }
  return true;
}

}  // namespace ControllerProductionCalendar

using namespace ControllerProductionCalendar;

QJsonObject ProductionCalendarToJson(const TProductionCalendar* ACalendar)
{
  QJsonObject result;
  if (!ACalendar) return result;
  const TProductionCalendarFields fields = ACalendar->Snapshot();
  if (fields.Id >= 0) result.insert(QStringLiteral("id"), fields.Id);
  result.insert(QStringLiteral("client_system_id"), fields.ClientSystemId >= 0 ? QJsonValue(fields.ClientSystemId) : QJsonValue());
  result.insert(QStringLiteral("year"), fields.Year != 0 ? QJsonValue(int(fields.Year)) : QJsonValue());

  // The months by ascending number; the members are their positions in that order.
  const TProductionCalendarMonths* months = ACalendar->Months();
  std::vector<const TProductionCalendarMonth*> ordered;
  {
    TDataLock lock(months);
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock the list failed."));
    for (int i = 0; i < months->Count(); ++i) ordered.push_back(months->GetItem(i));
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TProductionCalendarMonth* A, const TProductionCalendarMonth* B) { return A->Number() < B->Number(); });
    if (!ordered.empty()) {
      QJsonObject calendar;
      for (size_t i = 0; i < ordered.size(); ++i) {
        QJsonObject month;
        month.insert(QStringLiteral("weekend"), DaysToJson(ordered[i]->Weekends()));
        month.insert(QStringLiteral("holidays"), DaysToJson(ordered[i]->Holidays()));
        calendar.insert(QString::number(i + 1), month);
      }
      result.insert(QStringLiteral("calendar"), calendar);
    }
  }

  QJsonObject settings;
  settings.insert(QStringLiteral("week_start_day"), fields.FirstWeekDay >= 1 ? QJsonValue(fields.FirstWeekDay) : QJsonValue());
  settings.insert(QStringLiteral("weekend"), DaysToJson(ACalendar->Weekends()));
  result.insert(QStringLiteral("settings"), settings);
  return result;
}

QByteArray MakeProductionCalendarBody(const TProductionCalendar* ACalendar)
{
  return WriteEntityBody("MakeProductionCalendarBody", "production_calendar",
                         [ACalendar] { return ProductionCalendarToJson(ACalendar); });
}

bool ParseProductionCalendar(const QJsonValue& AValue, TProductionCalendar* ACalendar)
{
  if (!ACalendar) return false;
  ACalendar->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject object = AValue.toObject();

  TProductionCalendarFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Year = quint16(SafeJsonInteger(object.value(QStringLiteral("year")), 0));

  const QJsonValue settings = object.value(QStringLiteral("settings"));
  if (settings.isObject()) {
    const QJsonObject settingsObject = settings.toObject();
    fields.FirstWeekDay = SafeJsonInteger(settingsObject.value(QStringLiteral("week_start_day")), 1);
    if (!ReadDays(settingsObject.value(QStringLiteral("weekend")), ACalendar->Weekends())) return false;
  }
  ACalendar->SetFields(fields);

  // Every month member that is there is read, whichever others are missing.
  const QJsonValue calendar = object.value(QStringLiteral("calendar"));
  if (calendar.isObject()) {
    const QJsonObject calendarObject = calendar.toObject();
    for (int number = 1; number <= 12; ++number) {
      const QJsonValue member = calendarObject.value(QString::number(number));
      if (!member.isObject()) continue;
      TProductionCalendarMonth* month = ACalendar->Months()->FindByNumber(number);
      if (!month) continue;
      const QJsonObject monthObject = member.toObject();
      if (!ReadDays(monthObject.value(QStringLiteral("weekend")), month->Weekends())) return false;
      if (!ReadDays(monthObject.value(QStringLiteral("holidays")), month->Holidays())) return false;
    }
  }

  const QJsonValue editable = object.value(QStringLiteral("editable_months"));
  if (editable.isArray()) {
    for (const QJsonValue element : editable.toArray()) {
      int number = 0;
      if (!ReadWholeNumber(element, &number)) return false;
      if (TProductionCalendarMonth* month = ACalendar->Months()->FindByNumber(number)) month->SetIsEditable(true);
    }
  }
  return true;
}

QString TBrokerTaskProductionCalendarRetrieve::BuildUrl() const
{
  QString url = BaseUrlOrBroker() + QLatin1String(TProductionCalendarEntity::Path);
  AddIdItem(url, QStringLiteral("client_system_id"), Entity()->ClientSystemId());
  AddQueryItem(url, QStringLiteral("year"), QString::number(Entity()->Year()));
  return url;
}

int StartProductionCalendarRetrieve(TBroker* ABroker, const TProductionCalendarStatusPtr& AStatus,
                                    const TProductionCalendar* ACalendar)
{
  return StartEntityTask<TBrokerTaskProductionCalendarRetrieve>(ABroker, AStatus, ACalendar, "Empty data", false);
}

int StartProductionCalendarUpdate(TBroker* ABroker, const TProductionCalendarStatusPtr& AStatus,
                                  const TProductionCalendar* ACalendar)
{
  return StartEntityTask<TBrokerTaskProductionCalendarUpdate>(ABroker, AStatus, ACalendar, "Empty data",
                                                              ACalendar && ACalendar->Id() < 0, QString());
}
