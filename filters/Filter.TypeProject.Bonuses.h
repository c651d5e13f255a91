// The query of a project type's bonus rows: the project type and the page.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeProjectBonusesFields
{
  qint64 TypeProjectId = -1;  // below 0: sent with an empty value
};

class TFilterTypeProjectBonuses final : public TFilterEntity<TFilterTypeProjectBonuses, TFilterTypeProjectBonusesFields>
{
  ERP_CLASS(TFilterTypeProjectBonuses)
 public:
  ERP_FIELD(qint64, TypeProjectId)
};
