#include "filters/Filter.TypeTaxations.h"

void TFilterTypeTaxations::Clear()
{
  TFilterListBase::Clear();
  FFields = TFilterTypeTaxationsFields{};
}

int TFilterTypeTaxations::Assign(const TFilterListBase* ASource)
{
  return AssignDerived(*this, ASource, QStringLiteral("[TFilterTypeTaxations.Assign] exception: "),
                       [this](const TFilterTypeTaxations& AFrom) { FFields = AFrom.FFields; });
}
