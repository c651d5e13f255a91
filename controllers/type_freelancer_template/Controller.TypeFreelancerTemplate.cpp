#include "controllers/type_freelancer_template/Controller.TypeFreelancerTemplate.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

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
  const QJsonArray only{QStringLiteral("id"), QStringLiteral("name_") + ALocale, QStringLiteral("visible")};
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("only"), only}}).toJson(QJsonDocument::Compact));
}

void TTypeFreelancerTemplateEntity::WriteQuery(QString& AUrl, const TFilterTypeFreeLancerTemplates& AFilter, const QString& ALocale)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeFreeLancerTemplatesFields& f = AFilter.Values();
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
  if (!f.Response) Q::AddQueryItem(AUrl, QStringLiteral("response_schema"), TypeFreelancerTemplatesResponseSchema(ALocale));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

void TTypeFreelancerTemplateEntity::WriteRetrieveQuery(QString& AUrl, const TTypeFreelancerTemplate& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("client_system_id"), AItem.ClientSystemId());
}

void TTypeFreelancerTemplateEntity::WriteUpdateQuery(QString& AUrl, const TTypeFreelancerTemplate& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("filter_client_system"), AItem.ClientSystemId());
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
