#include "views/View.TypeMotivations.Find.h"

void TViewTypeMotivationsFind::PrepareFilter(TFilterTypeMotivations& AFilter, const QString& AText)
{
  AFilter.SetTitle(AText);
  AFilter.SetIsSortByTitle(true);
  AFilter.SetIsSortAsc(true);
}
