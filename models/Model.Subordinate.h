// An employee as seen from a leader: the person a subordinate widget hands to the employee card.
// The employee screens add their own fields to it.
#pragma once

#include "models/Model.Entity.h"

#include <QtCore/QString>

struct TSubordinateFields
{
  qint64 Id = -1;
  QString LastName;
  QString FirstName;
  QString MiddleName;
  QString Job;
};

class TSubordinate : public TEntity<TSubordinate, TSubordinateFields>
{
  ERP_CLASS(TSubordinate)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(QString, LastName)
  ERP_FIELD(QString, FirstName)
  ERP_FIELD(QString, MiddleName)
  ERP_FIELD(QString, Job)
};
