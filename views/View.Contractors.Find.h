// The screen of the contractor search dialog: the contractors of the options' tenant whose names hold the typed
// text, sorted by name, one page at a time, in the short answer form (id, name, status and the
// taxation type's VAT flag) whatever the caller's filter asked.
#pragma once

#include "controllers/contractor/Controller.Contractor.h"
#include "forms/Form.Contractors.Find.h"
#include "views/View.Entity.Find.h"

struct TContractorsFindTraits
{
  using Item = TContractor;
  using List = TContractors;
  using Filter = TFilterContractors;
  using Options = TContractorsFindOptions;
  static constexpr auto SearchResponse = TFilterResponseContractors::ComboBoxList;
  static constexpr auto StartRetrieve = &StartContractorsRetrieve;
};

class TViewContractorsFind final : public TViewEntityFind<TContractorsFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TContractor* SelectedContractor() const { return SelectedItem(); }
  void SetSelectedContractor(const TContractor* AValue) { SetSelectedItem(AValue); }
  TContractors* SelectedContractors() const { return SelectedItems(); }
  void SetSelectedContractors(const TContractors* AValue) { SetSelectedItems(AValue); }
};
