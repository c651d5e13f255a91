// The query of the motivation types list: the tenant, the name typed, visibility and the sort by
// name.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeMotivationsFields
{
  qint64 ClientSystemId = -1;  // below 0: the item goes with an empty value
  QString Title;               // part of the name; blank: no name filter
  bool Visible = false;        // only visible types; false: no filter
  bool IsSortByTitle = false;  // false: the service's order
  bool IsSortAsc = false;

  bool operator==(const TFilterTypeMotivationsFields&) const = default;
};

class TFilterTypeMotivations final : public TFilterEntity<TFilterTypeMotivations, TFilterTypeMotivationsFields>
{
  ERP_CLASS(TFilterTypeMotivations)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
