// The query of the colleagues whose birthday (day and month, whatever the year) falls in a
// window of days, within one client system.
#pragma once

#include "core/Core.DateTime.h"
#include "filters/Filter.ListBase.h"

class TFilterUsersBirthdays : public TFilterListBase
{
  ERP_CLASS(TFilterUsersBirthdays)
 public:
  TFilterUsersBirthdays();

  int Assign(const TFilterListBase* ASource) override;
  void Clear() override;

  // Sent when 0 or more.
  qint64 ClientSystemId = -1;
  // Sent as "ddmm" when the whole part is above 0; no year travels.
  TDateTime BirthdayStart = 0.0;
  TDateTime BirthdayEnd = 0.0;

  // The day and month of a date as "ddmm" (1 March gives "0103"); empty without a date.
  static QString DayMonthText(TDateTime AValue);
};
