// The screen of the lead way search dialog: the visible ways of contact of a client system whose names hold the
// typed text, sorted by name.
#pragma once

#include "controllers/leadway/Controller.Leadway.h"
#include "views/View.Dictionary.Find.h"

class TViewLeadwaysFind final : public TViewSharedListFind<TLeadway, TLeadways>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TLeadway* SelectedLeadway() const { return SelectedItem(); }
  void SetSelectedLeadway(const TLeadway* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
