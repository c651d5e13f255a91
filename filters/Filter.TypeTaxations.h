// The query of the taxation types list: the tenant, the name and VAT rate typed, visibility and sort.
#pragma once

#include "filters/Filter.Entity.h"

enum class TFilterResponseTypeTaxations { ComboBoxList, List };

struct TFilterTypeTaxationsFields
{
  qint64 ClientSystemId = -1;  // below 0: any tenant
  TFilterResponseTypeTaxations Response = TFilterResponseTypeTaxations::ComboBoxList;  // not sent
  QString Title;
  QString VAT;  // as the user typed it
  bool Visible = false;
  bool IsSortByTitle = true;
  bool IsSortByVAT = false;  // when not sorting by name
  bool IsSortAsc = true;
};

class TFilterTypeTaxations final : public TFilterEntity<TFilterTypeTaxations, TFilterTypeTaxationsFields>
{
  ERP_CLASS(TFilterTypeTaxations)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseTypeTaxations, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(QString, VAT)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortByVAT)
  ERP_FIELD(bool, IsSortAsc)
};
