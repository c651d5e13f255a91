// Client companies: the tenant's clients as the tenant knows them, by the name of the client's
// structure (a brand, a branch) and the name of its legal entity.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EClientCompaniesError, Exception)

struct TClientCompanyFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString ClientStructure;  // "client_structure_name" on the service
  QString ClientCompany;    // "client_entity_name" on the service; may be empty
};

class TClientCompany final : public TEntity<TClientCompany, TClientCompanyFields>
{
  ERP_CLASS(TClientCompany)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, ClientStructure)
  ERP_FIELD(QString, ClientCompany)
};

class TClientCompanies final : public TOwnedList<TClientCompany, EClientCompaniesError>
{
  ERP_CLASS(TClientCompanies)
 public:
  TClientCompanies() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
