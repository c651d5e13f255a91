// The screen of the project type search dialog: the project types of the options' tenant whose names hold the
// typed text, sorted by name, one page at a time.
#pragma once

#include "controllers/type_project/Controller.TypeProject.h"
#include "forms/Form.TypeProjects.Find.h"
#include "views/View.Entity.Find.h"

struct TTypeProjectsFindTraits
{
  using Item = TTypeProject;
  using List = TTypeProjects;
  using Filter = TFilterTypeProjects;
  using Options = TTypeProjectsFindOptions;
  static constexpr auto StartRetrieve = &StartTypeProjectsRetrieve;
};

class TViewTypeProjectsFind final : public TViewEntityFind<TTypeProjectsFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TTypeProject* SelectedTypeProject() const { return SelectedItem(); }
  void SetSelectedTypeProject(const TTypeProject* AValue) { SetSelectedItem(AValue); }
  TTypeProjects* SelectedTypeProjects() const { return SelectedItems(); }
  void SetSelectedTypeProjects(const TTypeProjects* AValue) { SetSelectedItems(AValue); }
};
