// The query of the departments list: the tenant, the name typed, visibility and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

// The answer form a caller wants; no request sends it.
enum class TFilterResponseDepartments { ComboBoxList, List };

struct TFilterDepartmentsFields
{
  qint64 ClientSystemId = -1;  // below 0: no tenant item
  TFilterResponseDepartments Response = TFilterResponseDepartments::ComboBoxList;  // not sent
  QString Title;
  bool Visible = false;  // true: visible departments only
  bool IsSortByTitle = true;
  bool IsSortAsc = true;
};

class TFilterDepartments final : public TFilterEntity<TFilterDepartments, TFilterDepartmentsFields>
{
  ERP_CLASS(TFilterDepartments)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseDepartments, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
