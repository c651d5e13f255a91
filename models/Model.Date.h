// The list of calendar dates the date picker works on (its choice, refused and offered dates).
// Dates are compared by calendar day only; the time of day stays in the value.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.RemoteData.h"

#include <QtCore/QList>

ERP_EXCEPTION(EDatesError, Exception)

class TDates : public TRemoteData
{
  ERP_CLASS(TDates)
 public:
  TDates();
  ~TDates() override;

  int Assign(const TData* ASource) override;
  void Clear() override;

  // Raises EDatesError "Out of bounds." unless 0 <= AIndex < Count.
  TDateTime GetItem(int AIndex) const;
  TDateTime operator[](int AIndex) const { return GetItem(AIndex); }
  int Count() const;
  int Capacity() const;
  // Never below Count.
  void SetCapacity(int AValue);

  // 0; -2 out of memory; -1 failure. No sorting, no duplicate check.
  int Add(TDateTime ADate);
  // 0; -4 index out of range; -1 failure.
  int Delete(int AIndex);
  // First date on the same calendar day / in the same month / in the same year; -5 when none.
  int IndexOf(TDateTime ADate) const;
  int IndexOfByMonth(TDateTime AMonth) const;
  int IndexOfByYear(int AYear) const;
  // By calendar day; dates of the same day keep their order.
  void Sort(bool AIsByAsc);
  // Whole day numbers joined with ",": "45292,45293".
  QString ToString() const;

 private:
  QList<double> FItems;
};
