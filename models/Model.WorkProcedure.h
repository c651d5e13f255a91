// Work procedures: a tenant's named work regulations, each one rich-text document. Plain items in
// a list that carries its own paging.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EWorkProcedureError, Exception)
ERP_EXCEPTION(EWorkProceduresError, Exception)

struct TWorkProcedureFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title{};    // "name" on the service
  QString Document{}; // RTF text here, Base64 of its UTF-8 bytes in "description" on the wire
  bool Visible = false;

  bool operator==(const TWorkProcedureFields&) const = default;
};

class TWorkProcedure final : public TEntity<TWorkProcedure, TWorkProcedureFields, TPlainItem>
{
  ERP_CLASS(TWorkProcedure)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(QString, Document)
  ERP_FIELD(bool, Visible)
};

class TWorkProcedures final
    : public TOwnedList<TWorkProcedure, EWorkProceduresError, EWorkProcedureError, TPagedRemoteData>
{
  ERP_CLASS(TWorkProcedures)
};
