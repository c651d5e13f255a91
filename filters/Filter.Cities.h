// The query of the cities lookup: the name typed, the country, only visible cities, the sort by
// name, and whether the list is read through the sign-up path (the sign-up wizard's city step).
#pragma once

#include "core/Core.Common.h"
#include "filters/Filter.Entity.h"

// The kind of list the caller wants; copied with the filter, never sent.
enum class TFilterResponseCities { ComboBoxList, List };

struct TFilterCitiesFields
{
  TFilterResponseCities Response = TFilterResponseCities::ComboBoxList;
  bool IsRegistration = false;  // true: read through "/sign_up/cities"
  QString Title;                // part of the name, kept trimmed; empty: no name filter
  qint64 CountryId = -1;        // below 0: no country filter
  bool Visible = true;          // only visible cities; false: no filter
  bool IsSortByTitle = false;   // false: the service's order
  bool IsSortAsc = true;
};

class TFilterCities final : public TFilterEntity<TFilterCities, TFilterCitiesFields>
{
  ERP_CLASS(TFilterCities)
 public:
  ERP_FIELD(TFilterResponseCities, Response)
  ERP_FIELD(bool, IsRegistration)
  ERP_FIELD_FILTERED(QString, Title, TrimText)
  ERP_FIELD(qint64, CountryId)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
