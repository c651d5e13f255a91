// Countries: the service's dictionary of countries, an item and the list that a page of them is
// read into. The session keeps its tenant's country (TAuth.Country), which the worker writes
// while screens read it, so the item takes its own lock in every accessor.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ECountryError, Exception)
ERP_EXCEPTION(ECountriesError, Exception)

struct TCountryFields
{
  qint64 Id = -1;
  QString Code;
  QString Title;
};

class TCountry final : public TEntity<TCountry, TCountryFields>
{
  ERP_CLASS(TCountry)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(QString, Code)
  ERP_FIELD(QString, Title)
};

// Its own paging (page, page size, pages), without the page-switch tests.
class TCountries final : public TOwnedList<TCountry, ECountriesError, ECountryError, TPagedRemoteData>
{
  ERP_CLASS(TCountries)
 public:
  QString GetIdsText() const { return IdsText(); }

 private:
  using TPagedRemoteData::IsSwitchToNextPageAvailable;
  using TPagedRemoteData::IsSwitchToPrevPageAvailable;
};
