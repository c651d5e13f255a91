// The query of the structures list: the tenant, the name typed, visibility and the sort by name.
#pragma once

#include "filters/Filter.Entity.h"

// Which screen asks: the search dialog's picker or the list screen. Carried, never sent.
enum class TFilterResponseStructures { ComboBoxList, List };

struct TFilterStructuresFields
{
  qint64 ClientSystemId = -1;  // below 0: none given
  TFilterResponseStructures Response = TFilterResponseStructures::List;
  QString Title;               // sent trimmed, when anything is left
  bool Visible = true;         // true: only the visible ones
  bool IsSortByTitle = false;
  bool IsSortAsc = false;
};

class TFilterStructures final : public TFilterEntity<TFilterStructures, TFilterStructuresFields>
{
  ERP_CLASS(TFilterStructures)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseStructures, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
