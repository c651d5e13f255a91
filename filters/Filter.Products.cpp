#include "filters/Filter.Products.h"

void TFilterProducts::Clear()
{
  TFilterListBase::Clear();
  FFields = TFilterProductsFields{};
}

int TFilterProducts::Assign(const TFilterListBase* ASource)
{
  return AssignDerived(*this, ASource, QStringLiteral("[TFilterProducts.Assign] exception: "),
                       [this](const TFilterProducts& AFrom) { FFields = AFrom.FFields; });
}
