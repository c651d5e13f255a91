#include "views/View.TypeDocuments.Find.h"

void TViewTypeDocumentsFind::PrepareFilter(TFilterTypeDocuments& AFilter, const QString& AText)
{
  AFilter.SetTitle(AText);
  AFilter.SetIsSortByTitle(true);
  AFilter.SetIsSortAsc(true);
}
