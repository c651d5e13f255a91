// The query of the cash boxes list: the tenant, the answer form, the name typed, the kind (cash
// desk or bank account), the company, visibility and the sort by name. The other conditions are
// kept for the callers that set them; the list request does not send them.
#pragma once

#include "filters/Filter.Entity.h"

// ComboBoxList asks the service for the short answer of a pick list, List for the whole records.
enum class TFilterResponseCashBoxes { ComboBoxList, List };

struct TFilterCashBoxesFields
{
  qint64 ClientSystemId = -1;  // below 0: the tenant item goes empty (the session's tenant)
  TFilterResponseCashBoxes Response = TFilterResponseCashBoxes::ComboBoxList;
  QString Number;
  QString Title;  // a fragment of the name; sent trimmed, nothing when empty
  bool IsDefault = false;
  bool IsCashBox = false;  // cash desks only; before IsAccount
  bool IsAccount = false;  // bank accounts only
  QString Department;
  qint64 StructureId = -1;
  QString Structure;
  qint64 CompanyId = -1;  // below 0: any company
  QString Company;
  QString Executor;
  bool Visible = true;  // true: visible cash boxes only
  QString UserIDs;
  bool IsSortByNumber = false;
  bool IsSortByTitle = true;  // the only sort sent: by the name
  bool IsSortByDepartment = false;
  bool IsSortByStructure = false;
  bool IsSortByCompany = false;
  bool IsSortByExecutor = false;
  bool IsSortByAmount = false;
  bool IsSortAsc = true;
};

class TFilterCashBoxes final : public TFilterEntity<TFilterCashBoxes, TFilterCashBoxesFields>
{
  ERP_CLASS(TFilterCashBoxes)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TFilterResponseCashBoxes, Response)
  ERP_FIELD(QString, Number)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsDefault)
  ERP_FIELD(bool, IsCashBox)
  ERP_FIELD(bool, IsAccount)
  ERP_FIELD(QString, Department)
  ERP_FIELD(qint64, StructureId)
  ERP_FIELD(QString, Structure)
  ERP_FIELD(qint64, CompanyId)
  ERP_FIELD(QString, Company)
  ERP_FIELD(QString, Executor)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(QString, UserIDs)
  ERP_FIELD(bool, IsSortByNumber)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortByDepartment)
  ERP_FIELD(bool, IsSortByStructure)
  ERP_FIELD(bool, IsSortByCompany)
  ERP_FIELD(bool, IsSortByExecutor)
  ERP_FIELD(bool, IsSortByAmount)
  ERP_FIELD(bool, IsSortAsc)
};
