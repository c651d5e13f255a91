// The screen of the invoice type search dialog: the invoice types of the options' client system
// whose names hold the typed text, sorted by name, one page at a time.
// Titles are plain texts, shown alike in every language; the entries come whole.
#pragma once

#include "controllers/type_invoice/Controller.TypeInvoice.h"
#include "forms/Form.TypeInvoices.Find.h"
#include "views/View.Entity.Find.h"

struct TTypeInvoicesFindTraits
{
  using Item = TTypeInvoice;
  using List = TTypeInvoices;
  using Filter = TFilterTypeInvoices;
  using Options = TTypeInvoicesFindOptions;
  static constexpr auto SearchResponse = false;
  static constexpr auto StartRetrieve = &StartTypeInvoicesRetrieve;
};

class TViewTypeInvoicesFind final : public TViewEntityFind<TTypeInvoicesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TTypeInvoice* SelectedTypeInvoice() const { return SelectedItem(); }
  void SetSelectedTypeInvoice(const TTypeInvoice* AValue) { SetSelectedItem(AValue); }
  TTypeInvoices* SelectedTypeInvoices() const { return SelectedItems(); }
  void SetSelectedTypeInvoices(const TTypeInvoices* AValue) { SetSelectedItems(AValue); }
};
