// The screen of the contract type search dialog: the visible contract types of a client system whose names hold
// the typed text, sorted by name.
#pragma once

#include "controllers/type_contract/Controller.TypeContract.h"
#include "views/View.Dictionary.Find.h"

class TViewTypeContractsFind final : public TViewSharedListFind<TTypeContract, TTypeContracts>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TTypeContract* SelectedTypeContract() const { return SelectedItem(); }
  void SetSelectedTypeContract(const TTypeContract* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
