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

 protected:
  // The Assign of a derived filter of class T: the base part (a failure clears and is answered),
  // then ACopy(source) copies the filter's own fields when ASource is a T. An exception clears the
  // filter, is logged after ALogPlace and answers -2 for out of memory, else -1.
  template <class T, class TCopy>
  static int AssignDerived(T& ATarget, const TFilterListBase* ASource, const QString& ALogPlace, TCopy ACopy)
  {
    if (ASource == &ATarget) return 0;
    int code = 0;
    try {
      code = ATarget.TFilterListBase::Assign(ASource);
      if (code != 0) {
        ATarget.Clear();
        return code;
      }
      if (const auto* source = dynamic_cast<const T*>(ASource)) ACopy(*source);
      return 0;
    } catch (...) {
      return AssignFailed(ATarget, code, ALogPlace);
    }
  }
  // In the handler of Assign: clears AFilter, logs the exception after ALogPlace, and answers ACode
  // when it is not 0, else -2 for out of memory, else -1.
  static int AssignFailed(TFilterListBase& AFilter, int ACode, const QString& ALogPlace);

 private:
  bool FIsPages = true;
  int FPage = 1;
  int FCount = 50;
};
