// The screen of the bet search dialog: the visible bets of a client system whose names hold the typed text, sorted
// by name; a row shows the bet with its city.
#pragma once

#include "controllers/bet/Controller.Bet.h"
#include "views/View.Dictionary.Find.h"

class TViewBetsFind final : public TViewSharedListFind<TBet, TBets>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TBet* SelectedBet() const { return SelectedItem(); }
  void SetSelectedBet(const TBet* AValue) { SetSelectedItem(AValue); }

 protected:
  QString ItemTitle(const TBet& AItem) const override;
  void StartPage(int APage, int ACount, const QString& AText) override;
};
