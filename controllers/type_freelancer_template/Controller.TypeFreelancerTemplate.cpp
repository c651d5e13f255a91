#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

QJsonObject TypeFreelancerTemplateToJson(const TTypeFreelancerTemplate* AItem)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeFreelancerTemplateFields f = AItem->Snapshot();
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("client_system_id"), f.ClientSystemId >= 0 ? QJsonValue(f.ClientSystemId) : QJsonValue());
  result.insert(QStringLiteral("is_template"), true);
  result.insert(QStringLiteral("global_visible"), f.AdminVisible);
  result.insert(QStringLiteral("visible"), f.Visible);
  const TLocaleValue* title = AItem->Title();
  for (const QString& code : title->LocaleCodesToArray()) {
    const QString text = TrimText(title->GetValue(code));
    result.insert(QStringLiteral("name_") + code, text.isEmpty() ? QJsonValue() : QJsonValue(text));
  }
  return result;
}

QByteArray MakeTypeFreelancerTemplateBody(const TTypeFreelancerTemplate* AItem)
{
  return WriteEntityBody("MakeTypeFreelancerTemplateBody", "type_freelancer_template",
                         [&] { return TypeFreelancerTemplateToJson(AItem); });
}

bool ParseTypeFreelancerTemplate(const QJsonValue& AValue, TTypeFreelancerTemplate* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return false;
  const QJsonObject o = AValue.toObject();
  TTypeFreelancerTemplateFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Created = ReadEntityStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadEntityStamp(o.value(QStringLiteral("updated_at")));
  f.AdminVisible = SafeJsonBoolean(o.value(QStringLiteral("global_visible")), false);
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  TLocaleValue title;
  const QString prefix = QStringLiteral("name_");
  for (auto it = o.constBegin(); it != o.constEnd(); ++it)
    if (it.key().startsWith(prefix, Qt::CaseSensitive)) title.SetValue(it.key().mid(prefix.size()), SafeJsonString(it.value()));
  AItem->SetFields(std::move(f));
  AItem->SetTitle(&title);
  return true;
}

bool ParseTypeFreelancerTemplates(const QJsonValue& AValue, TTypeFreelancerTemplates* AList)
{
  if (AList && !AValue.isArray()) {
    AList->Clear();
    return false;
  }
  return ReadEntityList(AValue, AList, &ParseTypeFreelancerTemplate, TEntityListFault::ClearAndFail, TEntityListElements::All);
}

QString TypeFreelancerTemplatesResponseSchema(const QString& ALocale)
{
  return TTypeFreelancerQuery::ResponseSchema(ALocale);
}

int StartTypeFreelancerTemplateAdd(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                   const TTypeFreelancerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerTemplateAdd>(ABroker, AStatus, AEntity, "Empty data", false, QString());
}

int StartTypeFreelancerTemplateDelete(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                      const TTypeFreelancerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerTemplateDelete>(ABroker, AStatus, AEntity, "Empty data", AEntity && AEntity->Id() < 0);
}

int StartTypeFreelancerTemplateRetrieve(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                        const TTypeFreelancerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerTemplateRetrieve>(ABroker, AStatus, AEntity, "Empty data",
                                                                    AEntity && AEntity->Id() < 0);
}

int StartTypeFreelancerTemplatesRetrieve(TBroker* ABroker, const TTypeFreelancerTemplatesStatusPtr& AStatus,
                                         const TFilterTypeFreeLancerTemplates* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerTemplatesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartTypeFreelancerTemplateUpdate(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                      const TTypeFreelancerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeFreelancerTemplateUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                                  AEntity && AEntity->Id() < 0, QString());
}
