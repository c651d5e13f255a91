#include "forms/Form.TypeExpenses.Find.h"

#include "views/View.TypeExpenses.Find.h"

TFormTypeExpensesFind::TFormTypeExpensesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewTypeExpensesFind>(), ABroker) {}

TTypeExpense* TFormTypeExpensesFind::SelectedTypeExpense() const
{
  return SelectedItem();
}

TTypeExpenses* TFormTypeExpensesFind::SelectedTypeExpenses() const
{
  return SelectedItems();
}
