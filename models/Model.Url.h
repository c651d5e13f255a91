// A reference to a file: its remote address and the full name of its local copy (the documents
// area's archive download stores the downloaded file's path in LocalName).
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>

class TUrl : public TRemoteData
{
  ERP_CLASS(TUrl)
 public:
  TUrl() = default;
  // Copies both texts of another TUrl; any other source leaves them empty. 0, -1, -2, or the
  // base's code (the object is then cleared).
  int Assign(const TData* ASource) override;
  void Clear() override;

  QString RemoteUrl() const;
  void SetRemoteUrl(const QString& AValue);
  QString LocalName() const;
  void SetLocalName(const QString& AValue);

 private:
  QString FRemoteUrl;
  QString FLocalName;
};
