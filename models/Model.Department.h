// Departments: the named units of a tenant's organisation, as other records name them by id or
// title (an employee's department, a cash box balance per department).
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EDepartmentsError, Exception)

struct TDepartmentFields
{
  qint64 Id = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  qint64 ClientSystemId = -1;
  QString Title;
  bool Visible = false;

  bool operator==(const TDepartmentFields&) const = default;
};

class TDepartment final : public TEntity<TDepartment, TDepartmentFields>
{
  ERP_CLASS(TDepartment)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
};

class TDepartments final : public TOwnedList<TDepartment, EDepartmentsError>
{
  ERP_CLASS(TDepartments)
 public:
  TDepartments() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
