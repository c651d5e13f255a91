// The screen of the product search dialog: the products of the options' tenant whose names hold the typed text,
// sorted by name, one page at a time.
#pragma once

#include "controllers/product/Controller.Product.h"
#include "forms/Form.Products.Find.h"
#include "views/View.Entity.Find.h"

struct TProductsFindTraits
{
  using Item = TProduct;
  using List = TProducts;
  using Filter = TFilterProducts;
  using Options = TProductsFindOptions;
  static constexpr int (*StartRetrieve)(TBroker*, const TProductsStatusPtr&, const TFilterProducts*) = &StartProductsRetrieve;
};

class TViewProductsFind final : public TViewEntityFind<TProductsFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TProduct* SelectedProduct() const { return SelectedItem(); }
  void SetSelectedProduct(const TProduct* AValue) { SetSelectedItem(AValue); }
  TProducts* SelectedProducts() const { return SelectedItems(); }
  void SetSelectedProducts(const TProducts* AValue) { SetSelectedItems(AValue); }
};
