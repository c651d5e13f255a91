// Jobs: the tenant's dictionary of the positions that users and employees hold, each with its
// brief (the work instruction, an RTF text). Plain items in a list on the paged-list base.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EJobError, Exception)
ERP_EXCEPTION(EJobsError, Exception)

struct TJobFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service
  QString Brief;  // RTF text here, Base64 of its UTF-8 bytes on the wire
  bool BriefVisible = false;
  bool IsDefault = false;
  bool Visible = false;
};

class TJob final : public TEntity<TJob, TJobFields, TPlainItem>
{
  ERP_CLASS(TJob)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(QString, Brief)
  ERP_FIELD(bool, BriefVisible)
  ERP_FIELD(bool, IsDefault)
  ERP_FIELD(bool, Visible)
};

class TJobs final : public TOwnedList<TJob, EJobsError, EJobError, TBaseList>
{
  ERP_CLASS(TJobs)
};
