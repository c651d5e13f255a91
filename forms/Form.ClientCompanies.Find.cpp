#include "forms/Form.ClientCompanies.Find.h"

#include "views/View.ClientCompanies.Find.h"

TFormClientCompaniesFind::TFormClientCompaniesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewClientCompaniesFind>(), ABroker) {}

TClientCompany* TFormClientCompaniesFind::SelectedClientCompany() const
{
  return SelectedItem();
}

TClientCompanies* TFormClientCompaniesFind::SelectedClientCompanies() const
{
  return SelectedItems();
}
