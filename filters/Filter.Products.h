// The query of the products search: the tenant, the name typed, visibility and sort.
#pragma once

#include "filters/Filter.Entity.h"

enum class TFilterResponseProducts { ComboBoxList, List };

struct TFilterProductsFields
{
  qint64 ClientSystemId = -1;  // below 0: any tenant
  TFilterResponseProducts Response = TFilterResponseProducts::ComboBoxList;  // not sent
  QString Title;
  bool Visible = true;
  bool IsSortByTitle = true;  // else by id
  bool IsSortAsc = false;
};

class TFilterProducts final : public TFilterEntity<TFilterProducts, TFilterProductsFields>
{
  ERP_CLASS(TFilterProducts)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseProducts, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
