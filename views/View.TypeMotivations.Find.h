// The screen of the motivation type search dialog: the motivation types of the caller's filter (client
// system, visibility) whose names hold the typed text, sorted by name.
#pragma once

#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/View.Dictionary.Find.h"

struct TTypeMotivationsFindTraits
{
  using Item = TTypeMotivation;
  using List = TTypeMotivations;
  using Filter = TFilterTypeMotivations;
  static constexpr int (*StartRetrieve)(TBroker*, const TBrokerTaskStatusPtr<TTypeMotivations>&, const TFilterTypeMotivations*) =
      &StartTypeMotivationsRetrieve;
};

class TViewTypeMotivationsFind final : public TViewStatusListFind<TTypeMotivationsFindTraits>
{
  Q_OBJECT

 public:
  using TViewStatusListFind::TViewStatusListFind;

  TTypeMotivation* SelectedTypeMotivation() const { return SelectedItem(); }
  void SetSelectedTypeMotivation(const TTypeMotivation* AValue) { SetSelectedItem(AValue); }

 protected:
  void PrepareFilter(TFilterTypeMotivations& AFilter, const QString& AText) override;
};
