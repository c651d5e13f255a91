// The query of a contract types list request: the tenant, the name filter, visible entries only
// and the sort. Page and count always go; IsPages is not read.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeContractsFields
{
  qint64 ClientSystemId = -1;  // "filter_client_system=", empty below 0
  QString Title{};             // "filter_name", trimmed; blanks send nothing
  bool Visible = false;        // "filter_visible=true"
  bool IsSortByTitle = false;  // "order_by=name"
  bool IsSortAsc = false;      // "sort_direction=ASC", else "DESC"
};

class TFilterTypeContracts final : public TFilterEntity<TFilterTypeContracts, TFilterTypeContractsFields>
{
  ERP_CLASS(TFilterTypeContracts)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
