#include "controllers/type_project/Controller.TypeProject.Bonus.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <cmath>

namespace ControllerTypeProjectBonus {

// A number of 0 or more as itself, a negative one (none) as null.
QJsonValue NumberOrNull(double AValue, const char* AKey)
{
  // JSON has no NaN: such a value would reach the service as null, as if cleared.
  if (!std::isfinite(AValue))
    throw EConvertError(QStringLiteral("The value of ") + QLatin1String(AKey) + QStringLiteral(" is not a number."));
  return AValue >= 0 ? QJsonValue(AValue) : QJsonValue(QJsonValue::Null);
}

}  // namespace ControllerTypeProjectBonus

QJsonObject TypeProjectBonusToJson(const TTypeProjectBonus* AItem)
{
  using ControllerTypeProjectBonus::NumberOrNull;
  QJsonObject result;
  if (!AItem) return result;
  const TTypeProjectBonusFields f = AItem->Snapshot();
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("type_project_id"),
                f.TypeProjectId >= 0 ? QJsonValue(f.TypeProjectId) : QJsonValue(QJsonValue::Null));
  result.insert(QStringLiteral("begin_amount"), NumberOrNull(f.StartAmount, "begin_amount"));
  result.insert(QStringLiteral("end_amount"), NumberOrNull(f.FinalAmount, "end_amount"));
  result.insert(QStringLiteral("bonus_percent"), NumberOrNull(f.Percent, "bonus_percent"));
  return result;
}

QByteArray MakeTypeProjectBonusBody(const TTypeProjectBonus& AItem)
{
  return WriteEntityBody("MakeTypeProjectBonusBody", "type_bonus_project", [&] { return TypeProjectBonusToJson(&AItem); });
}

bool ParseTypeProjectBonus(const QJsonValue& AValue, TTypeProjectBonus* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TTypeProjectBonusFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.TypeProjectId = SafeJsonInteger(o.value(QStringLiteral("type_project_id")), qint64(-1));
  f.StartAmount = SafeJsonNumber(o.value(QStringLiteral("begin_amount")), -1.0);
  f.FinalAmount = SafeJsonNumber(o.value(QStringLiteral("end_amount")), -1.0);
  f.Percent = SafeJsonNumber(o.value(QStringLiteral("bonus_percent")), -1.0);
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseTypeProjectBonuses(const QJsonValue& AValue, TTypeProjectBonuses* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeProjectBonus, TEntityListFault::StopAndFail, TEntityListElements::All);
}

void TTypeProjectBonusEntity::WriteQuery(QString& AUrl, const TFilterTypeProjectBonuses& AFilter)
{
  using Q = TBrokerHttpTask<>;
  Q::AddIdItem(AUrl, QStringLiteral("type_project_id"), AFilter.TypeProjectId());
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
}

int StartTypeProjectBonusAdd(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, const TTypeProjectBonus* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeProjectBonusAdd>(ABroker, AStatus, AEntity, "Empty data", false, QString());
}

int StartTypeProjectBonusUpdate(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, const TTypeProjectBonus* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeProjectBonusUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                            AEntity && AEntity->Id() < 0, QString());
}

int StartTypeProjectBonusDelete(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, qint64 AId)
{
  return StartEntityIdTask<TBrokerTaskTypeProjectBonusDelete>(ABroker, AStatus, AId);
}

int StartTypeProjectBonusesRetrieve(TBroker* ABroker, const TTypeProjectBonusesStatusPtr& AStatus,
                                    const TFilterTypeProjectBonuses* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeProjectBonusesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
