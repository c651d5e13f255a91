// The screen of the company search dialog: the legal entities of the options' tenant whose names hold the typed
// text, sorted by name, one page at a time, in the short answer form.
#pragma once

#include "controllers/company/Controller.Company.h"
#include "forms/Form.Companies.Find.h"
#include "views/View.Entity.Find.h"

struct TCompaniesFindTraits
{
  using Item = TCompany;
  using List = TCompanies;
  using Filter = TFilterCompanies;
  using Options = TCompaniesFindOptions;
  static constexpr auto SearchResponse = TFilterResponseCompanies::ComboBoxList;
  static constexpr auto StartRetrieve = &StartCompaniesRetrieve;
};

class TViewCompaniesFind final : public TViewEntityFind<TCompaniesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TCompany* SelectedCompany() const { return SelectedItem(); }
  void SetSelectedCompany(const TCompany* AValue) { SetSelectedItem(AValue); }
  TCompanies* SelectedCompanies() const { return SelectedItems(); }
  void SetSelectedCompanies(const TCompanies* AValue) { SetSelectedItems(AValue); }
};
