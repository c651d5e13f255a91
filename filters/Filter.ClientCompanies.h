// The query of the client companies list: the tenant, the texts of its columns, a filled legal
// entity, visibility and the sort by one of the columns.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterClientCompaniesFields
{
  qint64 ClientSystemId = -1;  // below 0: no tenant item
  QString Number;
  qint64 ClientCompanyId = -1;  // below 0: any client company
  QString ClientStructure;      // the client's structure name
  bool IsFilledClientCompany = false;  // true: only clients whose legal entity is filled in
  QString ClientCompany;        // the client's legal entity name
  QString Structure;            // the tenant's own structure
  QString Company;              // the tenant's own legal entity
  QString Author;
  bool Visible = false;  // true: visible client companies only
  // The first flag set, in the order number, last project date, client structure, client
  // company, structure, company, author, orders the list; the date of creation is not sent.
  bool IsSortByCreated = false;
  bool IsSortByNumber = false;
  bool IsSortByLastProjectDate = false;
  bool IsSortByClientStructure = false;
  bool IsSortByClientCompany = false;
  bool IsSortByStructure = false;
  bool IsSortByCompany = false;
  bool IsSortByAuthor = false;
  bool IsSortAsc = false;
};

class TFilterClientCompanies final : public TFilterEntity<TFilterClientCompanies, TFilterClientCompaniesFields>
{
  ERP_CLASS(TFilterClientCompanies)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Number)
  ERP_FIELD(qint64, ClientCompanyId)
  ERP_FIELD(QString, ClientStructure)
  ERP_FIELD(bool, IsFilledClientCompany)
  ERP_FIELD(QString, ClientCompany)
  ERP_FIELD(QString, Structure)
  ERP_FIELD(QString, Company)
  ERP_FIELD(QString, Author)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByCreated)
  ERP_FIELD(bool, IsSortByNumber)
  ERP_FIELD(bool, IsSortByLastProjectDate)
  ERP_FIELD(bool, IsSortByClientStructure)
  ERP_FIELD(bool, IsSortByClientCompany)
  ERP_FIELD(bool, IsSortByStructure)
  ERP_FIELD(bool, IsSortByCompany)
  ERP_FIELD(bool, IsSortByAuthor)
  ERP_FIELD(bool, IsSortAsc)
};
