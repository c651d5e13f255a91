// The invoice type search dialog of a client system: the caller's options and the modal host.
#pragma once

#include "filters/Filter.TypeInvoices.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.TypeInvoice.h"

class TViewTypeInvoicesFind;

// One run's settings; the filter names at least the client system.
class TTypeInvoicesFindOptions final : public TEntityFindOptions<TTypeInvoicesFindOptions, TFilterTypeInvoices>
{
  ERP_CLASS(TTypeInvoicesFindOptions)
};

class TFormTypeInvoicesFind final : public TFormEntityFind<TViewTypeInvoicesFind, TTypeInvoicesFindOptions, TTypeInvoices>
{
  Q_OBJECT

 public:
  TFormTypeInvoicesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TTypeInvoice* SelectedTypeInvoice() const;
  TTypeInvoices* SelectedTypeInvoices() const;
};
