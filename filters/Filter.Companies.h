// The query of the companies list: the tenant, the name typed, visibility and the sort by name.
#pragma once

#include "core/Core.Common.h"
#include "filters/Filter.Entity.h"

// The answer form a caller wants; the companies query does not send it.
enum class TFilterResponseCompanies { ComboBoxList, List };

struct TFilterCompaniesFields
{
  qint64 ClientSystemId = -1;  // below 0: the tenant item goes empty (the session's tenant)
  TFilterResponseCompanies Response = TFilterResponseCompanies::ComboBoxList;
  QString Title;  // a fragment of the name, kept trimmed; empty: no name filter
  bool Visible = true;  // true: visible companies only
  bool IsSortByTitle = false;  // false: the service's order
  bool IsSortAsc = true;
};

class TFilterCompanies final : public TFilterEntity<TFilterCompanies, TFilterCompaniesFields>
{
  ERP_CLASS(TFilterCompanies)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseCompanies, Response)
  ERP_FIELD_FILTERED(QString, Title, TrimText)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
