// The query of the document types list: the tenant, the name typed, the mandatory and visible
// flags and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeDocumentsFields
{
  qint64 ClientSystemId = -1;  // below 0: the item goes with an empty value
  QString Title;               // part of the name; empty: no name filter
  bool Mandatory = false;      // only mandatory types; false: no filter
  bool Visible = false;        // only visible types; false: no filter
  bool IsSortByTitle = false;  // false: the service's order
  bool IsSortAsc = false;
};

class TFilterTypeDocuments final : public TFilterEntity<TFilterTypeDocuments, TFilterTypeDocumentsFields>
{
  ERP_CLASS(TFilterTypeDocuments)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Mandatory)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
