// The contact person search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.ClientPeoples.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.ClientPeople.h"

class TViewClientPeoplesFind;

// One run's settings; the filter names the tenant and, where the caller has one, the client company.
class TClientPeoplesFindOptions final : public TEntityFindOptions<TClientPeoplesFindOptions, TFilterClientPeoples>
{
  ERP_CLASS(TClientPeoplesFindOptions)
};

class TFormClientPeoplesFind final : public TFormEntityFind<TViewClientPeoplesFind, TClientPeoplesFindOptions, TClientPeoples,
                                      EntityFindByTitleAndFilter | EntityFindByTitleAndFilterLocked>
{
  Q_OBJECT

 public:
  TFormClientPeoplesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TClientPeople* SelectedClientPeople() const;
  TClientPeoples* SelectedClientPeoples() const;
};
