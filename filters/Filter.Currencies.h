// The query of the currency lookup: currency ids and codes, each a text of values separated by
// commas (empty: no condition).
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterCurrenciesFields
{
  QString IDs;    // decimal ids
  QString Codes;  // currency codes
};

class TFilterCurrencies final : public TFilterEntity<TFilterCurrencies, TFilterCurrenciesFields>
{
  ERP_CLASS(TFilterCurrencies)
 public:
  ERP_FIELD(QString, IDs)
  ERP_FIELD(QString, Codes)
};
