// The production calendar and the service ("/production_calendars"): the JSON of a calendar, the
// retrieve of one client system's year and the update of a whole calendar, both into a status
// object that the calendar screen owns.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "models/Model.ProductionCalendar.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

ERP_EXCEPTION(ETaskProductionCalendarRetrieveError, Exception)
ERP_EXCEPTION(ETaskProductionCalendarUpdateError, Exception)

using TProductionCalendarStatus = TBrokerTaskStatus<TProductionCalendar>;
using TProductionCalendarStatusPtr = TBrokerTaskStatusPtr<TProductionCalendar>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" (only 0 or more), "client_system_id" (null below 0), "year" (null for 0), "calendar" with
// the months in ascending number order as members "1", "2", .. by position, each {"weekend": [..],
// "holidays": [..]} in list order, and "settings" {"week_start_day" (null below 1), "weekend"}.
// The editable flags are not sent. An empty object for no calendar.
QJsonObject ProductionCalendarToJson(const TProductionCalendar* ACalendar);
// {"production_calendar": ProductionCalendarToJson(..)} as compact UTF-8 JSON. A failure is
// logged at level Info and raised: the task then sends nothing.
QByteArray MakeProductionCalendarBody(const TProductionCalendar* ACalendar);
// Clears ACalendar (twelve empty months) and reads an answer's "data" into it: "id",
// "client_system_id", "year", "settings", every month member named "1" to "12" of "calendar"
// whatever the other members, and "editable_months" (numbers without a month are passed over).
// Arrays keep their order. False for no calendar, or for a day or month number that is not a
// whole number (the calendar then holds what was read before it).
bool ParseProductionCalendar(const QJsonValue& AValue, TProductionCalendar* ACalendar);

// ---- tasks -----------------------------------------------------------------------------------

struct TProductionCalendarEntity
{
  using Item = TProductionCalendar;
  static constexpr const char* Path = "/production_calendars";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::Nowhere;
  static bool ReadItem(const QJsonValue& AValue, TProductionCalendar* AItem) { return ParseProductionCalendar(AValue, AItem); }
  static QByteArray WriteBody(const TProductionCalendar& AItem, const QString&) { return MakeProductionCalendarBody(&AItem); }
};

// GET "/production_calendars?client_system_id=..&year=..": the service creates a year it does not
// have yet, so the request changes data and is sent once. A calendar without a year fails locally
// and sends nothing; an answer without a calendar is unusable.
class TBrokerTaskProductionCalendarRetrieve final
    : public TEntityItemTask<TBrokerTaskProductionCalendarRetrieve, TProductionCalendarEntity, false>
{
  ERP_CLASS(TBrokerTaskProductionCalendarRetrieve)
 public:
  using TEntityItemTask::TEntityItemTask;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  bool IsPureRead() const override { return false; }
  bool CheckInputs() const override { return Entity()->Year() != 0; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo&) override { return StoreAnswerItem(AData, true); }
};

// PUT "/production_calendars/<id>" with the whole calendar; a calendar without an id fails
// locally and sends nothing. A calendar in the answer goes into the status object.
ERP_DICTIONARY_TASK(TBrokerTaskProductionCalendarUpdate, TEntityUpdateTask, TProductionCalendarEntity)

// Both raise "Empty broker", "Empty status" and "Empty data" for a null argument; then the
// status is cleared, marked Waiting and the task queued with a copy of the calendar (later changes
// of ACalendar do not reach it). An update of a calendar without an id is refused at once (Failed
// with ConnectFailed, nothing sent, -5). Otherwise 0.
int StartProductionCalendarRetrieve(TBroker* ABroker, const TProductionCalendarStatusPtr& AStatus,
                                    const TProductionCalendar* ACalendar);
int StartProductionCalendarUpdate(TBroker* ABroker, const TProductionCalendarStatusPtr& AStatus,
                                  const TProductionCalendar* ACalendar);
