#include "forms/Form.TypeProjects.Find.h"

#include "views/View.TypeProjects.Find.h"

TFormTypeProjectsFind::TFormTypeProjectsFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewTypeProjectsFind>(), ABroker) {}

TTypeProject* TFormTypeProjectsFind::SelectedTypeProject() const
{
  return SelectedItem();
}

TTypeProjects* TFormTypeProjectsFind::SelectedTypeProjects() const
{
  return SelectedItems();
}
