// The query of a work procedures list request: the tenant, the name filter, visible entries only
// and the sort. Page and count always go; IsPages is not read.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterWorkProceduresFields
{
  qint64 ClientSystemId = -1;  // "client_system_id=", empty below 0
  QString Title{};             // "filter_name", trimmed; blanks send nothing
  bool Visible = false;        // "filter_visible=true"
  bool IsSortByTitle = false;  // "order_by=name"
  bool IsSortAsc = false;      // "sort_direction=ASC", else "DESC"
};

class TFilterWorkProcedures final : public TFilterEntity<TFilterWorkProcedures, TFilterWorkProceduresFields>
{
  ERP_CLASS(TFilterWorkProcedures)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
