// The screen of the department search dialog: the departments of the options' client system
// whose names hold the typed text, sorted by name, one page at a time.
// Titles are plain texts, shown alike in every language; the entries come whole.
#pragma once

#include "controllers/department/Controller.Department.h"
#include "forms/Form.Departments.Find.h"
#include "views/View.Entity.Find.h"

struct TDepartmentsFindTraits
{
  using Item = TDepartment;
  using List = TDepartments;
  using Filter = TFilterDepartments;
  using Options = TDepartmentsFindOptions;
  static constexpr auto SearchResponse = TFilterResponseDepartments::ComboBoxList;
  static constexpr auto StartRetrieve = &StartDepartmentsRetrieve;
};

class TViewDepartmentsFind final : public TViewEntityFind<TDepartmentsFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TDepartment* SelectedDepartment() const { return SelectedItem(); }
  void SetSelectedDepartment(const TDepartment* AValue) { SetSelectedItem(AValue); }
  TDepartments* SelectedDepartments() const { return SelectedItems(); }
  void SetSelectedDepartments(const TDepartments* AValue) { SetSelectedItems(AValue); }
};
