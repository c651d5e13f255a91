#include "forms/Form.CashBoxes.Find.h"

#include "views/View.CashBoxes.Find.h"

TFormCashBoxesFind::TFormCashBoxesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewCashBoxesFind>(), ABroker) {}

TCashBox* TFormCashBoxesFind::SelectedCashBox() const
{
  return SelectedItem();
}

TCashBoxes* TFormCashBoxesFind::SelectedCashBoxes() const
{
  return SelectedItems();
}
