// The department search dialog of a client system: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Departments.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Department.h"

class TViewDepartmentsFind;

// One run's settings; the filter names at least the client system.
class TDepartmentsFindOptions final : public TEntityFindOptions<TDepartmentsFindOptions, TFilterDepartments>
{
  ERP_CLASS(TDepartmentsFindOptions)
};

class TFormDepartmentsFind final : public TFormEntityFind<TViewDepartmentsFind, TDepartmentsFindOptions, TDepartments>
{
  Q_OBJECT

 public:
  TFormDepartmentsFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TDepartment* SelectedDepartment() const;
  TDepartments* SelectedDepartments() const;
};
