#include "views/View.ClientCompanies.Find.h"

#include "core/Core.Common.h"

void TClientCompaniesFindTraits::SearchIntoFilter(TFilterClientCompanies& AFilter, const QString& AText, const TClientCompaniesFindOptions&)
{
  // The caller's sort flag says which name the text searches; with neither it narrows nothing.
  if (AFilter.IsSortByClientCompany())
    AFilter.SetClientCompany(AText);
  else if (AFilter.IsSortByClientStructure())
    AFilter.SetClientStructure(AText);
  AFilter.SetIsSortAsc(true);
}

QString TClientCompaniesFindTraits::Title(const TClientCompany& AItem)
{
  QString title = AItem.ClientStructure();
  if (const QString company = AItem.ClientCompany(); !company.isEmpty()) title += QStringLiteral(", ") + company;
  return TrimText(title);
}
