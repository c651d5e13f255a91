#include "forms/Form.TypeFreelancers.Find.h"

#include "views/View.TypeFreelancers.Find.h"

TFormTypeFreelancersFind::TFormTypeFreelancersFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewTypeFreelancersFind>(), ABroker) {}

TTypeFreelancer* TFormTypeFreelancersFind::SelectedTypeFreelancer() const
{
  return SelectedItem();
}

TTypeFreelancers* TFormTypeFreelancersFind::SelectedTypeFreelancers() const
{
  return SelectedItems();
}
