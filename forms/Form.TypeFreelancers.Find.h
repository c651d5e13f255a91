// The freelancer type search dialog of a client system: the caller's options and the modal host.
#pragma once

#include "filters/Filter.TypeFreeLancers.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.TypeFreelancer.h"

class TViewTypeFreelancersFind;

// One run's settings; the filter names at least the client system.
class TTypeFreelancersFindOptions final : public TEntityFindOptions<TTypeFreelancersFindOptions, TFilterTypeFreeLancers>
{
  ERP_CLASS(TTypeFreelancersFindOptions)
};

class TFormTypeFreelancersFind final : public TFormEntityFind<TViewTypeFreelancersFind, TTypeFreelancersFindOptions, TTypeFreelancers>
{
  Q_OBJECT

 public:
  TFormTypeFreelancersFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TTypeFreelancer* SelectedTypeFreelancer() const;
  TTypeFreelancers* SelectedTypeFreelancers() const;
};
