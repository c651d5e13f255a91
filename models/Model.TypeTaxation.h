// Taxation types: the tenant's taxation regimes, each with the VAT rate that applies under it.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeTaxationsError, Exception)

struct TTypeTaxationFields
{
  qint64 Id = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  qint64 ClientSystemId = -1;
  QString Title;      // "name" on the service
  double VAT = 0.0;   // percent
  bool Visible = false;
};

class TTypeTaxation final : public TEntity<TTypeTaxation, TTypeTaxationFields>
{
  ERP_CLASS(TTypeTaxation)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(double, VAT)
  ERP_FIELD(bool, Visible)
};

class TTypeTaxations final : public TOwnedList<TTypeTaxation, ETypeTaxationsError>
{
  ERP_CLASS(TTypeTaxations)
 public:
  TTypeTaxations() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
