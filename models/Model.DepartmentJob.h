// Department jobs: the tenant's dictionary of the positions that client people hold, a
// department's name together with a job in it. Plain items, held by the list that the department
// jobs retrieve fills page by page and by the search dialog's own lists.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EDepartmentJobError, Exception)
ERP_EXCEPTION(EDepartmentJobsError, Exception)

struct TDepartmentJobFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Department;  // "department_name" on the service
  QString Job;         // "job_name"
  bool Visible = false;
};

class TDepartmentJob final : public TEntity<TDepartmentJob, TDepartmentJobFields, TPlainItem>
{
  ERP_CLASS(TDepartmentJob)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Department)
  ERP_FIELD(QString, Job)
  ERP_FIELD(bool, Visible)
};

class TDepartmentJobs final
    : public TOwnedList<TDepartmentJob, EDepartmentJobsError, EDepartmentJobError, TPagedRemoteData>
{
  ERP_CLASS(TDepartmentJobs)
 public:
  using TOwnedList::Add;
  // Appends a new item of these values, none of them tested: 0, -2 out of memory, -1 (the list
  // is then unchanged).
  int Add(qint64 AId, qint64 AClientSystemId, const QString& ADepartment, const QString& AJob, bool AVisible);
};
