// Base of every list filter: the paging switch, the page and the page size, and the builders of
// query items for values that come as lists (ids, enumeration tokens, dates) or as one date.
// A filter belongs to one screen or one task at a time, so it has no lock.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Object.h"

#include <QtCore/QString>

class TFilterListBase : public TObject
{
  ERP_CLASS(TFilterListBase)
 public:
  TFilterListBase() = default;

  // Makes this filter a copy of ASource (nullptr resets it): 0, -1 failure, -2 out of memory.
  // A derived filter calls this first, then copies its own fields when ASource is of its class.
  virtual int Assign(const TFilterListBase* ASource);
  // Page 1 of 50 items. A derived filter calls this, then resets its own fields.
  virtual void Clear();

  bool IsPages() const noexcept { return FIsPages; }
  void SetIsPages(bool AValue) noexcept { FIsPages = AValue; }
  int Page() const noexcept { return FPage; }
  void SetPage(int AValue) noexcept { FPage = AValue; }
  int Count() const noexcept { return FCount; }
  void SetCount(int AValue) noexcept { FCount = AValue; }

  // Each builder gives items "&" + name + "=" + value, both URL-encoded, to be appended to a URL
  // as they are; the empty text adds nothing.

  // One item with the date as "yyyy-mm-dd"; the empty text when there is no date.
  static QString DateToHttpsParam(TDateTime ADate, const QString& AParamName);
  // ADates: date-time numbers separated by ","; a piece that is no date (0, negative, not a
  // number) is left out.
  static QString DatesToHttpsParams(const QString& ADates, const QString& AParamName);
  // AEnums: tokens "#value#" separated by "|"; empty values are left out.
  static QString EnumsToHttpsParams(const QString& AEnums, const QString& AParamName);
  // AIDs: decimal ids separated by ","; a piece that is not a decimal integer is left out.
  static QString IDsToHttpsParams(const QString& AIDs, const QString& AParamName);

 private:
  bool FIsPages = true;
  int FPage = 1;
  int FCount = 50;
};
