// The production calendar of one client system and year: the weekly days off and, per month, the
// days off and the holidays, with the months the service lets the user change.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>
#include <vector>

ERP_EXCEPTION(EProductionCalendarDaysError, Exception)
ERP_EXCEPTION(EProductionCalendarMonthsError, Exception)

// A list of whole numbers: days of a month (1..31) or weekday numbers (1 = Monday .. 7 = Sunday).
// Neither range nor duplicates are checked. Result codes: 0, -1, -2, -4 out of range, -5 empty.
class TProductionCalendarDays final : public TRemoteData
{
  ERP_CLASS(TProductionCalendarDays)
 public:
  TProductionCalendarDays() = default;

  int Assign(const TData* ASource) override;
  void Clear() override;

  int Count() const;
  int Capacity() const;
  // Never below Count.
  void SetCapacity(int AValue);
  // Raises EProductionCalendarDaysError "Out of bounds." outside 0..Count-1.
  int GetItem(int AIndex) const;
  // Appends without sorting and without a duplicate check.
  int Add(int ADay);
  int Delete(int AIndex);
  // The first position of ADay; -1 when absent, -5 when the list is empty.
  int IndexOf(int ADay) const;
  bool Contains(int ADay) const { return IndexOf(ADay) >= 0; }
  void Sort(bool AIsByAsc);
  // "1,8,15"; empty for an empty list.
  QString ToString() const;
  // Every item under one lock.
  std::vector<int> Items() const;

 private:
  std::vector<int> FItems;
};

struct TProductionCalendarMonthFields
{
  int Number = 0;
  bool IsEditable = false;
};

// One month: its number (1 = January), whether the user may change it, and its two day lists.
class TProductionCalendarMonth final
    : public TEntity<TProductionCalendarMonth, TProductionCalendarMonthFields, TLockedItem>
{
  ERP_CLASS(TProductionCalendarMonth)
 public:
  ERP_FIELD(int, Number)
  ERP_FIELD(bool, IsEditable)

  // The owned lists themselves; writing copies into them (nullptr empties).
  TProductionCalendarDays* Holidays() const noexcept { return FHolidays.get(); }
  TProductionCalendarDays* Weekends() const noexcept { return FWeekends.get(); }
  void SetHolidays(const TProductionCalendarDays* AValue) { FHolidays->Assign(AValue); }
  void SetWeekends(const TProductionCalendarDays* AValue) { FWeekends->Assign(AValue); }

 protected:
  int CopyParts(const TProductionCalendarMonth& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TProductionCalendarDays> FHolidays = std::make_unique<TProductionCalendarDays>();
  std::unique_ptr<TProductionCalendarDays> FWeekends = std::make_unique<TProductionCalendarDays>();
};

// The months of a calendar, in list order.
class TProductionCalendarMonths final
    : public TOwnedList<TProductionCalendarMonth, EProductionCalendarMonthsError, EProductionCalendarMonthsError, TRemoteData>
{
  ERP_CLASS(TProductionCalendarMonths)
 public:
  TProductionCalendarMonths();

  using TOwnedList::Add;
  // Appends an empty month with that number (no duplicate check, no sort).
  int Add(int ANumber);
  // The position of the month with that number; -5 when none. AIsQuickFind needs ascending order.
  int IndexOfByNumber(int ANumber, bool AIsQuickFind = false) const;
  // The month with that number (the owned object), or nullptr.
  TProductionCalendarMonth* FindByNumber(int ANumber) const;
  void SortByNumber(bool AIsByAsc);
};

struct TProductionCalendarFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  quint16 Year = 0;
  int FirstWeekDay = 1;
};

// The calendar of one client system and year. After Clear: no weekly day off and the twelve
// empty months 1..12 in order.
class TProductionCalendar final : public TEntity<TProductionCalendar, TProductionCalendarFields, TLockedItem>
{
  ERP_CLASS(TProductionCalendar)
 public:
  TProductionCalendar();

  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(quint16, Year)
  ERP_FIELD(int, FirstWeekDay)

  TProductionCalendarDays* Weekends() const noexcept { return FWeekends.get(); }
  void SetWeekends(const TProductionCalendarDays* AValue) { FWeekends->Assign(AValue); }
  TProductionCalendarMonths* Months() const noexcept { return FMonths.get(); }
  // Copies AValue (nullptr: no month), adds every missing month 1..12 and sorts by number.
  void SetMonths(const TProductionCalendarMonths* AValue);

 protected:
  int CopyParts(const TProductionCalendar& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TProductionCalendarDays> FWeekends = std::make_unique<TProductionCalendarDays>();
  std::unique_ptr<TProductionCalendarMonths> FMonths = std::make_unique<TProductionCalendarMonths>();
};
