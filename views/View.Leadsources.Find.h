// The screen of the lead source search dialog: the visible lead sources of a client system whose names hold the
// typed text, sorted by name.
#pragma once

#include "controllers/leadsource/Controller.Leadsource.h"
#include "views/View.Dictionary.Find.h"

class TViewLeadsourcesFind final : public TViewSharedListFind<TLeadsource, TLeadsources>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TLeadsource* SelectedLeadsource() const { return SelectedItem(); }
  void SetSelectedLeadsource(const TLeadsource* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
