// Cities: the service's geographic dictionary, shared by every tenant. A city names its region
// and its country (id and title). Other models keep a TCity as a value or a TCities of the cities
// they work in; the task that reads cities belongs to those subsystems.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ECitiesError, Exception)

// AText without leading and trailing characters of code 32 or below (blanks and control characters).
QString TrimCityText(const QString& AText);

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
  ERP_FIELD_FILTERED(QString, Title, TrimCityText)
  ERP_FIELD_FILTERED(QString, Region, TrimCityText)
  ERP_FIELD(qint64, CountryId)
  ERP_FIELD_FILTERED(QString, Country, TrimCityText)
  ERP_FIELD(bool, Visible)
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
