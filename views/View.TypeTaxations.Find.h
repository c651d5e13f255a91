// The screen of the taxation type search dialog: the visible taxation types of a client system whose names hold
// the typed text, sorted by name.
#pragma once

#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "views/View.Dictionary.Find.h"

class TViewTypeTaxationsFind final : public TViewSharedListFind<TTypeTaxation, TTypeTaxations>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TTypeTaxation* SelectedTypeTaxation() const { return SelectedItem(); }
  void SetSelectedTypeTaxation(const TTypeTaxation* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
