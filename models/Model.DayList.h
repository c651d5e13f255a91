// What the date and month lists share: day numbers kept under the object's lock, and the list
// operations that do not depend on whether an item stands for a day or for a month.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.RemoteData.h"

#include <QtCore/QDate>
#include <QtCore/QList>

class TDayList : public TRemoteData
{
  ERP_CLASS(TDayList)
 public:
  ~TDayList() override;

  // Copies the items only from a list of the same kind.
  int Assign(const TData* ASource) override;
  void Clear() override;

  // Raises the list's own error "Out of bounds." unless 0 <= AIndex < Count.
  TDateTime GetItem(int AIndex) const;
  TDateTime operator[](int AIndex) const { return GetItem(AIndex); }
  int Count() const;
  int Capacity() const;
  // Never below Count.
  void SetCapacity(int AValue);

  // 0; -2 out of memory; -1 failure. No sorting, no duplicate check.
  int Add(TDateTime AValue);
  // 0; -4 index out of range; -1 failure.
  int Delete(int AIndex);
  // First item in the same year; -5 when none.
  int IndexOfByYear(int AYear) const;
  // Machine text: whole day numbers joined with ",": "45292,45293".
  QString ToString() const;

 protected:
  // AListName names the list in log lines, AErrorName the class of its own error.
  TDayList(const char* AListName, const char* AErrorName);

  // Whether ASource is a list of this one's kind (the only kind Assign copies items from).
  virtual bool IsSameKind(const TData* ASource) const = 0;
  // Raises the list's own error "Out of bounds.".
  [[noreturn]] virtual void RaiseOutOfBounds() const = 0;

  // The date of a day number; an empty QDate for values that do not map to a date.
  static QDate DayOf(double AValue);
  // First item in the same year and month as AMonth; -5 when none.
  int IndexOfMonth(TDateTime AMonth) const;
  // Orders the items by AKey of their dates; items of the same key keep their order.
  void SortBy(bool AIsByAsc, qint64 (*AKey)(const QDate&));

  QList<double> FItems;

 private:
  const char* FListName;
  const char* FErrorName;
};
