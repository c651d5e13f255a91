// The client company search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.ClientCompanies.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.ClientCompany.h"

class TViewClientCompaniesFind;

// One run's settings; the filter names the tenant and the name the text searches.
class TClientCompaniesFindOptions final : public TEntityFindOptions<TClientCompaniesFindOptions, TFilterClientCompanies>
{
  ERP_CLASS(TClientCompaniesFindOptions)
};

class TFormClientCompaniesFind final : public TFormEntityFind<TViewClientCompaniesFind, TClientCompaniesFindOptions, TClientCompanies,
                                      EntityFindByTitleAndFilter | EntityFindByTitleAndFilterLocked>
{
  Q_OBJECT

 public:
  TFormClientCompaniesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TClientCompany* SelectedClientCompany() const;
  TClientCompanies* SelectedClientCompanies() const;
};
