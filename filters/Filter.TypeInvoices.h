// The query of the invoice types list: the tenant, the name typed, visibility and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeInvoicesFields
{
  qint64 ClientSystemId = -1;  // below 0: no tenant item
  bool Response = false;       // carried and copied; changes no request
  QString Title;
  bool Visible = false;  // true: visible types only
  bool IsSortByTitle = true;
  bool IsSortAsc = true;
};

class TFilterTypeInvoices final : public TFilterEntity<TFilterTypeInvoices, TFilterTypeInvoicesFields>
{
  ERP_CLASS(TFilterTypeInvoices)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(bool, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
