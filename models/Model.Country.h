// A country as the sign-in needs it: id, code and title. The dictionary of countries extends it.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>

class TCountry : public TRemoteData
{
  ERP_CLASS(TCountry)
 public:
  TCountry();

  // Copies every field of another country; any other source leaves the defaults. 0, -1 or -2.
  int Assign(const TData* ASource) override;
  void Clear() override;

  qint64 Id() const;
  void SetId(qint64 AValue);
  QString Code() const;
  void SetCode(const QString& AValue);
  QString Title() const;
  void SetTitle(const QString& AValue);

 private:
  qint64 FId = -1;
  QString FCode;
  QString FTitle;
};
