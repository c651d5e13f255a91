// Cities: the service's geographic dictionary, shared by every tenant. A city names its region
// and its country (id and title). Other models keep a TCity as a value or a TCities of the cities
// they work in; the task that reads cities belongs to those subsystems.
#pragma once

#include "core/Core.Common.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ECitiesError, Exception)

struct TCityFields
{
  qint64 Id = -1;
  QString Title;
  QString Region;
  qint64 CountryId = -1;
  QString Country;
  bool Visible = false;
};

class TCity final : public TEntity<TCity, TCityFields>
{
  ERP_CLASS(TCity)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD_FILTERED(QString, Title, TrimText)
  ERP_FIELD_FILTERED(QString, Region, TrimText)
  ERP_FIELD(qint64, CountryId)
  ERP_FIELD_FILTERED(QString, Country, TrimText)
  ERP_FIELD(bool, Visible)
  // SetFields trims the texts as their own setters do.
  static void NormalizeFields(TCityFields& AFields)
  {
    AFields.Title = TrimText(AFields.Title);
    AFields.Region = TrimText(AFields.Region);
    AFields.Country = TrimText(AFields.Country);
  }
};

// The paged-list base's paging (with the total of items); positions run from 0, there is no
// First or Last.
class TCities final : public TOwnedList<TCity, ECitiesError, ECitiesError, TBaseList>
{
  ERP_CLASS(TCities)
 public:
  TCities();
  QString GetIdsText() const { return IdsText(); }
  // The titles of every city in list order (whatever its id), joined by ", ".
  QString GetTitlesText() const;

 private:
  using TOwnedList::First;
  using TOwnedList::Last;
};
