#include "forms/Form.Products.Find.h"

#include "views/View.Products.Find.h"

TFormProductsFind::TFormProductsFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewProductsFind>(), ABroker) {}

TProduct* TFormProductsFind::SelectedProduct() const
{
  return SelectedItem();
}

TProducts* TFormProductsFind::SelectedProducts() const
{
  return SelectedItems();
}
