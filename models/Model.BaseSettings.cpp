#include "models/Model.BaseSettings.h"

QJsonObject TBaseSettings::AsJSON() const
{
  TDataLock lock(this);
  return QJsonObject();
}

void TBaseSettings::SetAsJSON(const QJsonObject&)
{
}
