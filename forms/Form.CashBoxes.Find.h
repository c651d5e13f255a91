// The cash box search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.CashBoxes.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.CashBox.h"

class TViewCashBoxesFind;

// One run's settings; the filter names the tenant.
class TCashBoxesFindOptions final : public TEntityFindOptions<TCashBoxesFindOptions, TFilterCashBoxes>
{
  ERP_CLASS(TCashBoxesFindOptions)
};

class TFormCashBoxesFind final : public TFormEntityFind<TViewCashBoxesFind, TCashBoxesFindOptions, TCashBoxes,
                                      EntityFindByTitleAndFilter | EntityFindByTitleAndFilterLocked>
{
  Q_OBJECT

 public:
  TFormCashBoxesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TCashBox* SelectedCashBox() const;
  TCashBoxes* SelectedCashBoxes() const;
};
