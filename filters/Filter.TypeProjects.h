// The query of the project types list: the tenant, the name typed, visibility and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeProjectsFields
{
  qint64 ClientSystemId = -1;  // below 0: sent with an empty value
  QString Title;
  bool Visible = true;
  bool IsSortByTitle = false;
  bool IsSortAsc = false;
};

class TFilterTypeProjects final : public TFilterEntity<TFilterTypeProjects, TFilterTypeProjectsFields>
{
  ERP_CLASS(TFilterTypeProjects)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
