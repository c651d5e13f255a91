// The screen of the currency search dialog: the currencies of the caller's filter whose translated
// names hold the typed text, in any letter case; the names are searched here, the service is asked
// for the codes found. Sorted by code.
#pragma once

#include "controllers/currency/Controller.Currency.h"
#include "views/View.Dictionary.Find.h"

struct TCurrenciesFindTraits
{
  using Item = TCurrency;
  using List = TCurrencies;
  using Filter = TFilterCurrencies;
  static constexpr int (*StartRetrieve)(TBroker*, const TBrokerTaskStatusPtr<TCurrencies>&, const TFilterCurrencies*) =
      &StartCurrenciesRetrieve;
};

class TViewCurrenciesFind final : public TViewStatusListFind<TCurrenciesFindTraits>
{
  Q_OBJECT

 public:
  using TViewStatusListFind::TViewStatusListFind;

  TCurrency* SelectedCurrency() const { return SelectedItem(); }
  void SetSelectedCurrency(const TCurrency* AValue) { SetSelectedItem(AValue); }

 protected:
  QString ItemTitle(const TCurrency& AItem) const override;
  void PrepareFilter(TFilterCurrencies& AFilter, const QString& AText) override;
};
