// Contact persons of client companies: the people the tenant deals with at its clients.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EClientPeoplesError, Exception)

struct TClientPeopleFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString LastName;
  QString FirstName;
  QString MiddleName;
};

class TClientPeople final : public TEntity<TClientPeople, TClientPeopleFields>
{
  ERP_CLASS(TClientPeople)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, LastName)
  ERP_FIELD(QString, FirstName)
  ERP_FIELD(QString, MiddleName)
  // The full name: the trimmed last name, a space, the trimmed first name, a space and the middle
  // name, the whole trimmed.
  QString Title() const;
};

// A list with its own paging (the page merged, the page size, the number of pages).
class TClientPeoples final : public TOwnedList<TClientPeople, EClientPeoplesError, EClientPeoplesError, TPagedRemoteData>
{
  ERP_CLASS(TClientPeoples)
 public:
  TClientPeoples() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
