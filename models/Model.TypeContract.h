// Contract types: the tenant's dictionary of the kinds of contract under which its people work.
// Plain items in a list on the paged-list base.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeContractError, Exception)
ERP_EXCEPTION(ETypeContractsError, Exception)

struct TTypeContractFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title{};  // "name" on the service
  bool IsDefault = false;
  bool Visible = false;

  bool operator==(const TTypeContractFields&) const = default;
};

class TTypeContract final : public TEntity<TTypeContract, TTypeContractFields, TPlainItem>
{
  ERP_CLASS(TTypeContract)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, IsDefault)
  ERP_FIELD(bool, Visible)
};

class TTypeContracts final : public TOwnedList<TTypeContract, ETypeContractsError, ETypeContractError, TBaseList>
{
  ERP_CLASS(TTypeContracts)
};
