// Cash boxes: the tenant's cash desks and bank accounts, which payments are made from and into.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ECashBoxesError, Exception)

struct TCashBoxFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // its name, "name" on the service
};

class TCashBox final : public TEntity<TCashBox, TCashBoxFields>
{
  ERP_CLASS(TCashBox)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
};

class TCashBoxes final : public TOwnedList<TCashBox, ECashBoxesError>
{
  ERP_CLASS(TCashBoxes)
 public:
  TCashBoxes() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
