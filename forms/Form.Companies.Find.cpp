#include "forms/Form.Companies.Find.h"

#include "views/View.Companies.Find.h"

TFormCompaniesFind::TFormCompaniesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewCompaniesFind>(), ABroker) {}

TCompany* TFormCompaniesFind::SelectedCompany() const
{
  return SelectedItem();
}

TCompanies* TFormCompaniesFind::SelectedCompanies() const
{
  return SelectedItems();
}
