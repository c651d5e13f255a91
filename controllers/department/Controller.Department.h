// Departments and the service ("/departments"): the JSON of a department, limited by a field
// mask, its readers, and the four operations of the list screen and the pickers with their start
// routines. The service's "success" counts only as the JSON value true.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Departments.h"
#include "models/Model.Department.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskDepartmentAddError, Exception)
ERP_EXCEPTION(ETaskDepartmentDeleteError, Exception)
ERP_EXCEPTION(ETaskDepartmentsRetrieveError, Exception)
ERP_EXCEPTION(ETaskDepartmentUpdateError, Exception)

using TDepartmentStatus = TBrokerTaskStatus<TDepartment>;
using TDepartmentStatusPtr = TBrokerTaskStatusPtr<TDepartment>;
using TDepartmentsStatus = TBrokerTaskStatus<TDepartments>;
using TDepartmentsStatusPtr = TBrokerTaskStatusPtr<TDepartments>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" and "client_system_id" (each only 0 or more), "name" (null when empty), "visible", each
// when the mask allows it ("#Id#", "#ClientSystemId#", "#Title#", "#Visible#", letter case as
// written; an empty mask allows all). An empty object for no department.
QJsonObject DepartmentToJson(const TDepartment* ADepartment, const QString& AFields);
// {"department": DepartmentToJson(..)} as UTF-8 JSON text. A failure is logged at level Info and
// raised: the task then sends nothing.
QByteArray MakeDepartmentBody(const TDepartment* ADepartment, const QString& AFields);
// Clears ADepartment and reads an answer object into it (ids as 64 bits, "visible" only as a JSON
// boolean); false only for no department.
bool ParseDepartment(const QJsonValue& AValue, TDepartment* ADepartment);
// Clears AList and adds every object of an array (negative ids too; other elements skipped);
// false for no list or a failed append (the list is then empty).
bool ParseDepartments(const QJsonValue& AValue, TDepartments* AList);

struct TDepartmentEntity
{
  using Item = TDepartment;
  using List = TDepartments;
  using Filter = TFilterDepartments;
  static constexpr const char* Path = "/departments";
  static constexpr TEntitySuccess Success = TEntitySuccess::JsonBoolean;
  static QByteArray WriteBody(const TDepartment& AItem, const QString& AFields) { return MakeDepartmentBody(&AItem, AFields); }
  static bool ReadItem(const QJsonValue& AValue, TDepartment* AItem) { return ParseDepartment(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TDepartments* AList) { return ParseDepartments(AValue, AList); }
  // &filter_client_system (0 or more only), paging, &filter_name, &filter_visible, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterDepartments& AFilter);
  // &id=<id>, then &client_system_id=<tenant> when it is 0 or more.
  static void WriteDeleteQuery(QString& AUrl, const TDepartment& AItem);
};

// The page of a retrieve replaces the status's list, departments without an id included.
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentAdd, TEntityAddTask, TDepartmentEntity)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentDelete, TEntityDeleteTask, TDepartmentEntity)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentsRetrieve, TEntityListRetrieveTask, TDepartmentEntity)
ERP_DICTIONARY_TASK(TBrokerTaskDepartmentUpdate, TEntityUpdateTask, TDepartmentEntity)

// Start routines (user-interface thread): see StartEntityTask. An update or delete of a
// department without an id is refused (-5, nothing sent).
int StartDepartmentAdd(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment,
                       const QString& AFields);
int StartDepartmentDelete(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment);
int StartDepartmentsRetrieve(TBroker* ABroker, const TDepartmentsStatusPtr& AStatus, const TFilterDepartments* AFilter);
int StartDepartmentUpdate(TBroker* ABroker, const TDepartmentStatusPtr& AStatus, const TDepartment* ADepartment,
                          const QString& AFields);
