#include "controllers/department/Controller.Department.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>

QJsonObject DepartmentToJson(const TDepartment* ADepartment, const QString& AFields)
{
  QJsonObject result;
  if (!ADepartment) return result;
  const TDepartmentFields f = ADepartment->Snapshot();
  if (IsEntityFieldAllowed(AFields, "#Id#") && f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  if (IsEntityFieldAllowed(AFields, "#ClientSystemId#") && f.ClientSystemId >= 0)
    result.insert(QStringLiteral("client_system_id"), f.ClientSystemId);
  if (IsEntityFieldAllowed(AFields, "#Title#"))
    result.insert(QStringLiteral("name"), f.Title.isEmpty() ? QJsonValue() : QJsonValue(f.Title));
  if (IsEntityFieldAllowed(AFields, "#Visible#")) result.insert(QStringLiteral("visible"), f.Visible);
  return result;
}

QByteArray MakeDepartmentBody(const TDepartment* ADepartment, const QString& AFields)
{
  return WriteEntityBody("MakeDepartmentBody", "department", [&] { return DepartmentToJson(ADepartment, AFields); });
}

bool ParseDepartment(const QJsonValue& AValue, TDepartment* ADepartment)
{
  if (!ADepartment) return false;
  ADepartment->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TDepartmentFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.Created = ReadEntityStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadEntityStamp(o.value(QStringLiteral("updated_at")));
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  ADepartment->SetFields(std::move(f));
  return true;
}

bool ParseDepartments(const QJsonValue& AValue, TDepartments* AList)
{
  return ReadEntityList(AValue, AList, &ParseDepartment, TEntityListFault::ClearAndFail);
}

void TDepartmentEntity::WriteQuery(QString& AUrl, const TFilterDepartments& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterDepartmentsFields& f = AFilter.Values();
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

void TDepartmentEntity::WriteDeleteQuery(QString& AUrl, const TDepartment& AItem)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("id"), AItem.Id());
  TBrokerHttpTask<>::AddClientSystemItem(AUrl, AItem.ClientSystemId(), QStringLiteral("client_system_id"));
}

int StartDepartmentAdd(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment,
                       const QString& AFields)
{
  return StartEntityTask<TBrokerTaskDepartmentAdd>(ABroker, AStatus, ADepartment, "Empty data", false, AFields);
}

int StartDepartmentDelete(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment)
{
  return StartEntityTask<TBrokerTaskDepartmentDelete>(ABroker, AStatus, ADepartment, "Empty data",
                                                      ADepartment && ADepartment->Id() < 0);
}

int StartDepartmentsRetrieve(TBroker* ABroker, const TDepartmentsStatusPtr& AStatus, const TFilterDepartments* AFilter)
{
  return StartEntityTask<TBrokerTaskDepartmentsRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

int StartDepartmentUpdate(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment,
                          const QString& AFields)
{
  return StartEntityTask<TBrokerTaskDepartmentUpdate>(ABroker, AStatus, ADepartment, "Empty data",
                                                      ADepartment && ADepartment->Id() < 0, AFields);
}
