// Contractors: the suppliers and subcontractors the tenant orders work and goods from.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EContractorsError, Exception)

struct TContractorFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // the contractor's name, "name" on the service
};

class TContractor final : public TEntity<TContractor, TContractorFields>
{
  ERP_CLASS(TContractor)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
};

class TContractors final : public TOwnedList<TContractor, EContractorsError>
{
  ERP_CLASS(TContractors)
 public:
  TContractors() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
