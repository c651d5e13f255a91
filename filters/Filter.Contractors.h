// The query of the contractors list: the tenant, the answer form, the name typed and the sort.
#pragma once

#include "filters/Filter.Entity.h"

// ComboBoxList asks the service for the short answer of a pick list, List for the whole records.
enum class TFilterResponseContractors { ComboBoxList, List };

struct TFilterContractorsFields
{
  qint64 ClientSystemId = -1;  // below 0: the tenant item goes empty (the session's tenant)
  TFilterResponseContractors Response = TFilterResponseContractors::List;
  QString Title;  // a fragment of the name; sent trimmed, nothing when empty
  bool IsSortByNumber = false;
  bool IsSortByTitle = false;  // the only sort sent: by the name
  bool IsSortByRating = false;
  bool IsSortByCreated = false;
  bool IsSortByAuthor = false;
  bool IsSortAsc = true;
};

class TFilterContractors final : public TFilterEntity<TFilterContractors, TFilterContractorsFields>
{
  ERP_CLASS(TFilterContractors)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseContractors, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsSortByNumber)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortByRating)
  ERP_FIELD(bool, IsSortByCreated)
  ERP_FIELD(bool, IsSortByAuthor)
  ERP_FIELD(bool, IsSortAsc)
};
