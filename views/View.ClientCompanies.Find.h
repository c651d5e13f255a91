// The screen of the client company search dialog: the tenant's clients, one page at a time,
// narrowed by the typed text in the name the caller sorts by (the client's structure or its legal
// entity; with neither sort the text narrows nothing).
#pragma once

#include "controllers/client_company/Controller.ClientCompany.h"
#include "forms/Form.ClientCompanies.Find.h"
#include "views/View.Entity.Find.h"

struct TClientCompaniesFindTraits
{
  using Item = TClientCompany;
  using List = TClientCompanies;
  using Filter = TFilterClientCompanies;
  using Options = TClientCompaniesFindOptions;
  static constexpr auto StartRetrieve = &StartClientCompaniesRetrieve;
  static void SearchIntoFilter(TFilterClientCompanies& AFilter, const QString& AText, const TClientCompaniesFindOptions&);
  // The structure's name, then ", " and the legal entity's when there is one.
  static QString Title(const TClientCompany& AItem);
};

class TViewClientCompaniesFind final : public TViewEntityFind<TClientCompaniesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TClientCompany* SelectedClientCompany() const { return SelectedItem(); }
  void SetSelectedClientCompany(const TClientCompany* AValue) { SetSelectedItem(AValue); }
  TClientCompanies* SelectedClientCompanies() const { return SelectedItems(); }
  void SetSelectedClientCompanies(const TClientCompanies* AValue) { SetSelectedItems(AValue); }
};
