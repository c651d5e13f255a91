// The screen of the cash box search dialog: the cash boxes and bank accounts of the options' tenant (of one
// company or kind when the filter says so) whose names hold the typed text, sorted by name, one
// page at a time, in the short answer form whatever the caller's filter asked.
#pragma once

#include "controllers/cash_box/Controller.CashBox.h"
#include "forms/Form.CashBoxes.Find.h"
#include "views/View.Entity.Find.h"

struct TCashBoxesFindTraits
{
  using Item = TCashBox;
  using List = TCashBoxes;
  using Filter = TFilterCashBoxes;
  using Options = TCashBoxesFindOptions;
  static constexpr auto SearchResponse = TFilterResponseCashBoxes::ComboBoxList;
  static constexpr auto StartRetrieve = &StartCashBoxesRetrieve;
};

class TViewCashBoxesFind final : public TViewEntityFind<TCashBoxesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TCashBox* SelectedCashBox() const { return SelectedItem(); }
  void SetSelectedCashBox(const TCashBox* AValue) { SetSelectedItem(AValue); }
  TCashBoxes* SelectedCashBoxes() const { return SelectedItems(); }
  void SetSelectedCashBoxes(const TCashBoxes* AValue) { SetSelectedItems(AValue); }
};
