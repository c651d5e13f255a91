#include "controllers/type_freelancer/Controller.TypeFreelancer.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

QJsonObject TypeFreelancerToJson(const TTypeFreelancer* AItem)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeFreelancerFields f = AItem->Snapshot();
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("client_system_id"), f.ClientSystemId >= 0 ? QJsonValue(f.ClientSystemId) : QJsonValue());
  result.insert(QStringLiteral("is_template"), f.IsTemplate);
  result.insert(QStringLiteral("visible"), f.Visible);
  const TLocaleValue* title = AItem->Title();
  for (const QString& code : title->LocaleCodesToArray()) {
    const QString text = TrimText(title->GetValue(code));
    result.insert(QStringLiteral("name_") + code, text.isEmpty() ? QJsonValue() : QJsonValue(text));
  }
  return result;
}

QByteArray MakeTypeFreelancerBody(const TTypeFreelancer* AItem)
{
  return WriteEntityBody("MakeTypeFreelancerBody", "type_freelancer", [&] { return TypeFreelancerToJson(AItem); });
}

bool ParseTypeFreelancer(const QJsonValue& AValue, TTypeFreelancer* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TTypeFreelancerFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Created = ReadEntityStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadEntityStamp(o.value(QStringLiteral("updated_at")));
  f.IsTemplate = SafeJsonBoolean(o.value(QStringLiteral("is_template")), false);
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  TLocaleValue title;
  const QString prefix = QStringLiteral("name_");
  for (auto it = o.constBegin(); it != o.constEnd(); ++it)
    if (it.key().startsWith(prefix, Qt::CaseSensitive)) title.SetValue(it.key().mid(prefix.size()), SafeJsonString(it.value()));
  AItem->SetFields(std::move(f));
  AItem->SetTitle(&title);
  return true;
}

bool ParseTypeFreelancers(const QJsonValue& AValue, TTypeFreelancers* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeFreelancer, TEntityListFault::ClearAndFail);
}

QString TypeFreelancersResponseSchema(const QString& ALocale)
{
  return TTypeFreelancerQuery::ResponseSchema(ALocale);
}

int StartTypeFreelancerAdd(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerAdd>(ABroker, AStatus, AEntity, "Empty data", false, QString());
}

int StartTypeFreelancerDelete(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerDelete>(ABroker, AStatus, AEntity, "Empty data",
                                                          AEntity && AEntity->Id() < 0);
}

int StartTypeFreelancerRetrieve(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerRetrieve>(ABroker, AStatus, AEntity, "Empty data",
                                                            AEntity && AEntity->Id() < 0);
}

int StartTypeFreelancersRetrieve(TBroker* ABroker, const TTypeFreelancersStatusPtr& AStatus,
                                 const TFilterTypeFreeLancers* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeFreelancersRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartTypeFreelancerUpdate(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                          AEntity && AEntity->Id() < 0, QString());
}
