#include "forms/Form.TypeInvoices.Find.h"

#include "views/View.TypeInvoices.Find.h"

TFormTypeInvoicesFind::TFormTypeInvoicesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewTypeInvoicesFind>(), ABroker) {}

TTypeInvoice* TFormTypeInvoicesFind::SelectedTypeInvoice() const
{
  return SelectedItem();
}

TTypeInvoices* TFormTypeInvoicesFind::SelectedTypeInvoices() const
{
  return SelectedItems();
}
