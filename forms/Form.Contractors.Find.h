// The contractor search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Contractors.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Contractor.h"

class TViewContractorsFind;

// One run's settings; the filter names the tenant.
class TContractorsFindOptions final : public TEntityFindOptions<TContractorsFindOptions, TFilterContractors>
{
  ERP_CLASS(TContractorsFindOptions)
};

class TFormContractorsFind final : public TFormEntityFind<TViewContractorsFind, TContractorsFindOptions, TContractors,
                                      EntityFindByTitleAndFilter | EntityFindByTitleAndFilterLocked>
{
  Q_OBJECT

 public:
  TFormContractorsFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TContractor* SelectedContractor() const;
  TContractors* SelectedContractors() const;
};
