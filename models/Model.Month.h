// The list of calendar months: the month picker's choice and refused months, months of periodic
// requests. A month is held as a date; only its year and month count.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.RemoteData.h"

#include <QtCore/QList>

ERP_EXCEPTION(EMonthsError, Exception)

class TMonths : public TRemoteData
{
  ERP_CLASS(TMonths)
 public:
  TMonths();
  ~TMonths() override;

  int Assign(const TData* ASource) override;
  void Clear() override;

  // Both raise EMonthsError "Out of bounds." unless 0 <= AIndex < Count.
  TDateTime GetItem(int AIndex) const;
  void SetItem(int AIndex, TDateTime AValue);
  TDateTime operator[](int AIndex) const { return GetItem(AIndex); }
  int Count() const;
  int Capacity() const;
  void SetCapacity(int AValue);

  // 0; -2 out of memory; -1 failure.
  int Add(TDateTime AMonth);
  // 0; -4 index out of range; -1 failure.
  int Delete(int AIndex);
  // First item in the same year and month / in the same year; -5 when none.
  int IndexOf(TDateTime AMonth) const;
  int IndexOfByYear(int AYear) const;
  // By year, then month; items of the same month keep their order.
  void Sort(bool AIsByAsc);
  // Replaces the content with the day numbers of a machine text ("45292,45323"); pieces that do
  // not read as whole numbers are skipped. 0; -2 out of memory; -1 failure.
  int Parse(const QString& ASource);
  // Machine text: whole day numbers joined with ",".
  QString ToString() const;
  // Readable text: "Январь - Март 2024 г.", "Ноябрь 2023 г. - Январь 2024 г.", or the months listed.
  QString ToText() const;

 private:
  QList<double> FItems;
};
