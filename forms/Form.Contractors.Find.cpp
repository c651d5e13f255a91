#include "forms/Form.Contractors.Find.h"

#include "views/View.Contractors.Find.h"

TFormContractorsFind::TFormContractorsFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewContractorsFind>(), ABroker) {}

TContractor* TFormContractorsFind::SelectedContractor() const
{
  return SelectedItem();
}

TContractors* TFormContractorsFind::SelectedContractors() const
{
  return SelectedItems();
}
