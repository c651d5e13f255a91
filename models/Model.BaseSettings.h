// Base of settings models that are read and written as one JSON object.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QJsonObject>

class TBaseSettings : public TRemoteData
{
  ERP_CLASS(TBaseSettings)
 public:
  TBaseSettings() = default;

  // The settings as a JSON object; the base gives an empty one.
  virtual QJsonObject AsJSON() const;
  // Reads the settings from the object; the base reads nothing.
  virtual void SetAsJSON(const QJsonObject& AValue);
};
