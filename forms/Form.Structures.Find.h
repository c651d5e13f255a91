// The structure search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Structures.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Structure.h"

class TViewStructuresFind;

// One run's settings; the filter names the tenant.
class TStructuresFindOptions final : public TEntityFindOptions<TStructuresFindOptions, TFilterStructures>
{
  ERP_CLASS(TStructuresFindOptions)
};

class TFormStructuresFind final : public TFormEntityFind<TViewStructuresFind, TStructuresFindOptions, TStructures,
                                      EntityFindByTitleAndTenant | EntityFindByTitleAndTenantLocked>
{
  Q_OBJECT

 public:
  TFormStructuresFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TStructure* SelectedStructure() const;
  TStructures* SelectedStructures() const;
};
