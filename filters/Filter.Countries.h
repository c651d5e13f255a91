// The query of the countries lookup: the name typed and the sort by name.
#pragma once

#include "core/Core.Common.h"
#include "filters/Filter.Entity.h"

// The kind of list the caller wants; copied with the filter, never sent.
enum class TFilterResponseCountries { ComboBoxList, List };

struct TFilterCountriesFields
{
  TFilterResponseCountries Response = TFilterResponseCountries::ComboBoxList;
  QString Title;               // part of the name, kept trimmed; empty: no name filter
  bool IsSortByTitle = false;  // false: the service's order
  bool IsSortAsc = true;
};

class TFilterCountries final : public TFilterEntity<TFilterCountries, TFilterCountriesFields>
{
  ERP_CLASS(TFilterCountries)
 public:
  ERP_FIELD(TFilterResponseCountries, Response)
  ERP_FIELD_FILTERED(QString, Title, TrimText)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
