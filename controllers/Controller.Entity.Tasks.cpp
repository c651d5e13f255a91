#include "controllers/Controller.Entity.Tasks.h"

#include "core/Core.Common.h"

TBrokerAnswer ReadEntitySuccess(TEntitySuccess APolicy, const QJsonValue& ASuccess)
{
  const bool isTrue = APolicy == TEntitySuccess::JsonBoolean ? (ASuccess.isBool() && ASuccess.toBool()) : IsJsonTrue(ASuccess);
  return isTrue ? TBrokerAnswer::Accepted : TBrokerAnswer::Refused;
}

bool IsEntityFieldAllowed(const QString& AFields, const char* AToken)
{
  return AFields.isEmpty() || AFields.contains(QLatin1String(AToken), Qt::CaseSensitive);
}

TDateTime ReadEntityStamp(const QJsonValue& AValue)
{
  const QString text = TrimText(SafeJsonString(AValue));
  const TDateTime value = RetrieveDateTime(text);
  return text.size() > 10 ? UtcToLocalDateTime(value) : value;
}
