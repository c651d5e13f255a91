#include "controllers/type_project/Controller.TypeProject.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <cmath>

namespace ControllerTypeProject {

// A date alone is a calendar date; only a value with a time comes in UTC.
TDateTime ReadStamp(const QJsonValue& AValue)
{
  const QString text = SafeJsonString(AValue).trimmed();
  const TDateTime value = RetrieveDateTime(text);
  return text.size() > 10 ? UtcToLocalDateTime(value) : value;
}

// The "id" of every object of an array that has one of 0 or more, in order.
QList<qint64> ReadIds(const QJsonValue& AValue)
{
  QList<qint64> result;
  for (const QJsonValue& element : AValue.toArray()) {
    if (!element.isObject()) continue;
    const qint64 id = SafeJsonInteger(element.toObject().value(QStringLiteral("id")), qint64(-1));
    if (id >= 0) result.append(id);
  }
  return result;
}

QString ReadAuthor(const QJsonValue& AValue)
{
  return TrimText(RetrieveEntityTitle(AValue, QStringLiteral("surname")) + QLatin1Char(' ') +
                  RetrieveEntityTitle(AValue, QStringLiteral("name")) + QLatin1Char(' ') +
                  RetrieveEntityTitle(AValue, QStringLiteral("patronymic")));
}

bool ReadFlag(const QJsonValue& AValue)
{
  return IsTrueText(SafeJsonString(AValue, QStringLiteral("FALSE")));
}

}  // namespace ControllerTypeProject

QJsonObject TypeProjectToJson(const TTypeProject* AItem)
{
  QJsonObject result;
  if (!AItem) return result;
  const TTypeProjectFields f = AItem->Snapshot();
  // JSON has no NaN: such a bonus would reach the service as null.
  if (!std::isfinite(f.DefaultBonus))
    throw EConvertError(QStringLiteral("The value of default_project_bonus is not a number."));
  if (f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  result.insert(QStringLiteral("client_system_id"),
                f.ClientSystemId >= 0 ? QJsonValue(f.ClientSystemId) : QJsonValue(QJsonValue::Null));
  result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(f.Title));
  result.insert(QStringLiteral("is_default"), f.IsDefault);
  result.insert(QStringLiteral("visible"), f.Visible);
  result.insert(QStringLiteral("default_project_bonus"), f.DefaultBonus);
  return result;
}

QByteArray MakeTypeProjectBody(const TTypeProject& AItem)
{
  return WriteEntityBody("MakeTypeProjectBody", "type_project", [&] { return TypeProjectToJson(&AItem); });
}

bool ParseTypeProject(const QJsonValue& AValue, TTypeProject* AItem)
{
  using namespace ControllerTypeProject;
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TTypeProjectFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Created = ReadStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadStamp(o.value(QStringLiteral("updated_at")));
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), qint64(-1));
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.IsDefault = ReadFlag(o.value(QStringLiteral("is_default")));
  f.Visible = ReadFlag(o.value(QStringLiteral("visible")));
  f.TimePlanTemplatesId = ReadIds(o.value(QStringLiteral("time_plan_templates")));
  f.EstimateTemplatesId = ReadIds(o.value(QStringLiteral("estimate_templates")));
  f.InquirerTemplateId = RetrieveEntityId(o.value(QStringLiteral("questionnaire_template")), QStringLiteral("id"));
  f.DefaultBonus = SafeJsonNumber(o.value(QStringLiteral("default_project_bonus")), 0.0);
  f.BonusesId = ReadIds(o.value(QStringLiteral("type_bonus_projects")));
  f.AuthorId = SafeJsonInteger(o.value(QStringLiteral("author_id")), qint64(-1));
  f.Author = ReadAuthor(o.value(QStringLiteral("author")));
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseTypeProjects(const QJsonValue& AValue, TTypeProjects* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeProject, TEntityListFault::StopAndFail, TEntityListElements::All);
}

void TTypeProjectEntity::WriteQuery(QString& AUrl, const TFilterTypeProjects& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeProjectsFields& f = AFilter.Values();
  // Page and count always go, whatever the filter's IsPages says.
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), f.ClientSystemId);
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartTypeProjectsRetrieve(TBroker* ABroker, const TTypeProjectsStatusPtr& AStatus, const TFilterTypeProjects* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeProjectsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartTypeProjectRetrieve(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId)
{
  return StartEntityIdTask<TBrokerTaskTypeProjectRetrieve>(ABroker, AStatus, AId);
}

int StartTypeProjectAdd(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, const TTypeProject* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeProjectAdd>(ABroker, AStatus, AEntity, "Empty data", false, QString());
}

int StartTypeProjectUpdate(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, const TTypeProject* AEntity)
{
  return StartEntityTask<TBrokerTaskTypeProjectUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                       AEntity && AEntity->Id() < 0, QString());
}

int StartTypeProjectDelete(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId)
{
  return StartEntityIdTask<TBrokerTaskTypeProjectDelete>(ABroker, AStatus, AId);
}

int StartTypeProjectDuplicate(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId)
{
  return StartEntityIdTask<TBrokerTaskTypeProjectDuplicate>(ABroker, AStatus, AId);
}
