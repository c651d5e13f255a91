// The query of a jobs list request: the tenant, the name filter, visible jobs only and the sort.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterJobsFields
{
  qint64 ClientSystemId = -1;  // "filter_client_system=", empty below 0
  QString Title;               // "filter_name", trimmed; blanks send nothing
  bool Visible = false;        // "filter_visible=true"
  bool IsSortByTitle = false;  // "order_by=name"
  bool IsSortAsc = false;      // "sort_direction=ASC", else "DESC"
};

class TFilterJobs final : public TFilterEntity<TFilterJobs, TFilterJobsFields>
{
  ERP_CLASS(TFilterJobs)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
