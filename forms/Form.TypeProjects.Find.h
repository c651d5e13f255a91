// The project type search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.TypeProjects.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.TypeProject.h"

class TViewTypeProjectsFind;

// One run's settings; the filter names the tenant.
class TTypeProjectsFindOptions final : public TEntityFindOptions<TTypeProjectsFindOptions, TFilterTypeProjects>
{
  ERP_CLASS(TTypeProjectsFindOptions)
};

class TFormTypeProjectsFind final : public TFormEntityFind<TViewTypeProjectsFind, TTypeProjectsFindOptions, TTypeProjects,
                                      EntityFindByTitleAndFilter>
{
  Q_OBJECT

 public:
  TFormTypeProjectsFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TTypeProject* SelectedTypeProject() const;
  TTypeProjects* SelectedTypeProjects() const;
};
