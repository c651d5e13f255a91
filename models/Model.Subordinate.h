// An employee as seen from a leader: the person a subordinate widget hands to the employee card.
// The employee screens add their own fields to it.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>

class TSubordinate : public TRemoteData
{
  ERP_CLASS(TSubordinate)
 public:
  TSubordinate() = default;

  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(const qint64& AValue);
  QString LastName() const;
  void SetLastName(const QString& AValue);
  QString FirstName() const;
  void SetFirstName(const QString& AValue);
  QString MiddleName() const;
  void SetMiddleName(const QString& AValue);
  QString Job() const;
  void SetJob(const QString& AValue);

 private:
  qint64 FId = -1;
  QString FLastName;
  QString FFirstName;
  QString FMiddleName;
  QString FJob;
};
