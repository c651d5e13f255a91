// The screen of the industry search dialog: the visible industries of a client system (or, in the
// sign-up wizard, of the chosen country) whose names hold the typed text, sorted by name.
#pragma once

#include "controllers/industry/Controller.Industry.h"
#include "views/View.Dictionary.Find.h"

class TViewIndustriesFind final : public TViewSharedListFind<TIndustry, TIndustries>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  // The country chosen in the sign-up wizard; -1: none (the client system's list is read).
  qint64 RegistrationCountryId() const noexcept { return FRegistrationCountryId; }
  void SetRegistrationCountryId(qint64 AValue) noexcept { FRegistrationCountryId = AValue; }
  TIndustry* SelectedIndustry() const { return SelectedItem(); }
  void SetSelectedIndustry(const TIndustry* AValue) { SetSelectedItem(AValue); }

  void InitializeView() override;

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;

 private:
  qint64 FRegistrationCountryId = -1;
};
