// The company search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Companies.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.Company.h"

class TViewCompaniesFind;

// One run's settings; the filter names the tenant (below 0: the session's).
class TCompaniesFindOptions final : public TEntityFindOptions<TCompaniesFindOptions, TFilterCompanies>
{
  ERP_CLASS(TCompaniesFindOptions)
};

class TFormCompaniesFind final : public TFormEntityFind<TViewCompaniesFind, TCompaniesFindOptions, TCompanies,
                                      EntityFindByTitleAndTenant | EntityFindByTitleAndTenantLocked>
{
  Q_OBJECT

 public:
  TFormCompaniesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TCompany* SelectedCompany() const;
  TCompanies* SelectedCompanies() const;
};
