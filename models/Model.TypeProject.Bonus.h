// The bonus table of a project type: rows of a profit range ("От" - "До") and the bonus percent
// for it. Amounts and percents are plain numbers as typed; a negative value means "none".
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeProjectBonusError, Exception)
ERP_EXCEPTION(ETypeProjectBonusesError, Exception)

struct TTypeProjectBonusFields
{
  qint64 Id = -1;              // below 0: not stored yet
  qint64 TypeProjectId = -1;   // below 0: no project type
  double StartAmount = -1.0;   // below 0: none
  double FinalAmount = -1.0;   // below 0: none
  double Percent = -1.0;       // a number of percent; below 0: none
};

class TTypeProjectBonus final : public TEntity<TTypeProjectBonus, TTypeProjectBonusFields>
{
  ERP_CLASS(TTypeProjectBonus)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, TypeProjectId)
  ERP_FIELD(double, StartAmount)
  ERP_FIELD(double, FinalAmount)
  ERP_FIELD(double, Percent)
};

// One page of a project type's rows in the order of the service's answer, with its own paging.
// Neither validates nor orders the ranges.
class TTypeProjectBonuses final
    : public TOwnedList<TTypeProjectBonus, ETypeProjectBonusesError, ETypeProjectBonusError, TPagedRemoteData>
{
  ERP_CLASS(TTypeProjectBonuses)
};
