// The product search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Products.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Product.h"

class TViewProductsFind;

// One run's settings; the filter names the tenant (below 0: any).
class TProductsFindOptions final : public TEntityFindOptions<TProductsFindOptions, TFilterProducts>
{
  ERP_CLASS(TProductsFindOptions)
};

class TFormProductsFind final : public TFormEntityFind<TViewProductsFind, TProductsFindOptions, TProducts, EntityFindByTitleAndTenant>
{
  Q_OBJECT

 public:
  TFormProductsFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TProduct* SelectedProduct() const;
  TProducts* SelectedProducts() const;
};
