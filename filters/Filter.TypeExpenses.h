// The query of the expense types search: the tenant, the name typed, the project, office and
// visibility flags and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

enum class TFilterResponseTypeExpenses { ComboBoxList, List };

struct TFilterTypeExpensesFields
{
  qint64 ClientSystemId = -1;  // below 0: no tenant item
  TFilterResponseTypeExpenses Response = TFilterResponseTypeExpenses::ComboBoxList;  // not sent
  QString Title;  // sent trimmed
  bool IsProject = false;
  bool IsOfficeMonth = false;
  bool Visible = true;
  bool IsSortByTitle = false;
  bool IsSortAsc = false;
};

class TFilterTypeExpenses final : public TFilterEntity<TFilterTypeExpenses, TFilterTypeExpensesFields>
{
  ERP_CLASS(TFilterTypeExpenses)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseTypeExpenses, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsProject)
  ERP_FIELD(bool, IsOfficeMonth)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
