// Companies: the tenant's own legal entities, which contracts, invoices and cash boxes are made
// out in, each with the taxation type it works under.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"
#include "models/Model.TypeTaxation.h"

ERP_EXCEPTION(ECompaniesError, Exception)

struct TCompanyFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service
  TTypeTaxationFields TypeTaxation;  // Id -1: none
  bool Visible = false;
};

class TCompany final : public TEntity<TCompany, TCompanyFields>
{
  ERP_CLASS(TCompany)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(TTypeTaxationFields, TypeTaxation)
  ERP_FIELD(bool, Visible)
};

class TCompanies final : public TOwnedList<TCompany, ECompaniesError>
{
  ERP_CLASS(TCompanies)
 public:
  TCompanies() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
