// The query of the contact persons list: the tenant, the parts of the full name, the client
// company, visibility and the sort by the full name.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterClientPeoplesFields
{
  qint64 ClientSystemId = -1;  // below 0: the tenant item goes empty (the session's tenant)
  QString Number;
  QString LastName;  // the three names together are searched as one full name
  QString FirstName;
  QString MiddleName;
  qint64 ClientCompanyId = -1;  // below 0: any client company
  QString ClientStructure;
  QString ClientCompany;
  QString Structure;
  QString Company;
  bool Visible = false;  // true: visible persons only
  bool IsSortByCreated = false;
  bool IsSortByNumber = false;
  bool IsSortByTitle = false;  // the only sort sent: by the full name
  bool IsSortByLastProject = false;
  bool IsSortByClientStructure = false;
  bool IsSortByClientCompany = false;
  bool IsSortByStructure = false;
  bool IsSortByCompany = false;
  bool IsSortAsc = false;
};

class TFilterClientPeoples final : public TFilterEntity<TFilterClientPeoples, TFilterClientPeoplesFields>
{
  ERP_CLASS(TFilterClientPeoples)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Number)
  ERP_FIELD(QString, LastName)
  ERP_FIELD(QString, FirstName)
  ERP_FIELD(QString, MiddleName)
  ERP_FIELD(qint64, ClientCompanyId)
  ERP_FIELD(QString, ClientStructure)
  ERP_FIELD(QString, ClientCompany)
  ERP_FIELD(QString, Structure)
  ERP_FIELD(QString, Company)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByCreated)
  ERP_FIELD(bool, IsSortByNumber)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortByLastProject)
  ERP_FIELD(bool, IsSortByClientStructure)
  ERP_FIELD(bool, IsSortByClientCompany)
  ERP_FIELD(bool, IsSortByStructure)
  ERP_FIELD(bool, IsSortByCompany)
  ERP_FIELD(bool, IsSortAsc)
};
