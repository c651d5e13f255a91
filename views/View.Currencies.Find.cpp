#include "views/View.Currencies.Find.h"

QString TViewCurrenciesFind::ItemTitle(const TCurrency& AItem) const
{
  return CurrencyTitle(AItem.Code());
}

void TViewCurrenciesFind::PrepareFilter(TFilterCurrencies& AFilter, const QString& AText)
{
  // The codes of the registered currencies whose names hold the text; "-1" (none) when no name does.
  AFilter.SetCodes(CurrencyCodesByTitle(AText));
}
