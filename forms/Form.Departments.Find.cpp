#include "forms/Form.Departments.Find.h"

#include "views/View.Departments.Find.h"

TFormDepartmentsFind::TFormDepartmentsFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewDepartmentsFind>(), ABroker) {}

TDepartment* TFormDepartmentsFind::SelectedDepartment() const
{
  return SelectedItem();
}

TDepartments* TFormDepartmentsFind::SelectedDepartments() const
{
  return SelectedItems();
}
