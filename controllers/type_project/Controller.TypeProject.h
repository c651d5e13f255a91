// Project types and the service ("/type_projects"): the JSON of a type, the paged list (merged by
// id into the caller's status), one type read, added, updated, deleted or duplicated by the
// service. Every operation writes only the status object the caller owns.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeProjects.h"
#include "models/Model.TypeProject.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeProjectAddError, Exception)
ERP_EXCEPTION(ETaskTypeProjectUpdateError, Exception)
ERP_EXCEPTION(ETaskTypeProjectDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeProjectRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeProjectDuplicateError, Exception)
ERP_EXCEPTION(ETaskTypeProjectsRetrieveError, Exception)

using TTypeProjectStatus = TBrokerTaskStatus<TTypeProject>;
using TTypeProjectStatusPtr = TBrokerTaskStatusPtr<TTypeProject>;
using TTypeProjectsStatus = TBrokerTaskStatus<TTypeProjects>;
using TTypeProjectsStatusPtr = TBrokerTaskStatusPtr<TTypeProjects>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" (only 0 or more), "client_system_id" (null below 0), "name" (null when empty),
// "is_default", "visible", "default_project_bonus"; every field, no mask. An empty object for no
// item. Raises EConvertError for a bonus that is not a finite number.
QJsonObject TypeProjectToJson(const TTypeProject* AItem);
// {"type_project": TypeProjectToJson(..)} as UTF-8 JSON text. A failure is logged at level Info
// and raised: the task then sends nothing.
QByteArray MakeTypeProjectBody(const TTypeProject& AItem);
// Clears AItem and reads an answer object into it: ids as 64 bits, the flags by IsTrueText, the
// three id lists from arrays of objects (an element without an id of 0 or more is skipped), the
// questionnaire template's "id", the author's surname, name and patronymic joined by blanks and
// trimmed. A value that is not an object leaves it cleared. False only for no item.
bool ParseTypeProject(const QJsonValue& AValue, TTypeProject* AItem);
// Clears AList and adds every element of an array read by ParseTypeProject; false only for no
// list or a failed append.
bool ParseTypeProjects(const QJsonValue& AValue, TTypeProjects* AList);

struct TTypeProjectEntity
{
  using Item = TTypeProject;
  using List = TTypeProjects;
  using Filter = TFilterTypeProjects;
  static constexpr const char* Path = "/type_projects";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static QByteArray WriteBody(const TTypeProject& AItem, const QString&) { return MakeTypeProjectBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeProject* AItem) { return ParseTypeProject(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeProjects* AList) { return ParseTypeProjects(AValue, AList); }
  // &filter_client_system (empty below 0), &page, &count (always), &filter_name (trimmed, when
  // not empty), &filter_visible=true, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterTypeProjects& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectAdd, TEntityAddTask, TTypeProjectEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectUpdate, TEntityUpdateTask, TTypeProjectEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectDelete, TEntityDeleteTask, TTypeProjectEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectRetrieve, TEntityRetrieveTask, TTypeProjectEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectDuplicate, TEntityDuplicateTask, TTypeProjectEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectsRetrieve, TEntityListRetrieveTask, TTypeProjectEntity)

// Start routines (user-interface thread): see StartEntityTask and StartEntityIdTask. An update of
// a type without an id is refused (-5, nothing sent).
int StartTypeProjectsRetrieve(TBroker* ABroker, const TTypeProjectsStatusPtr& AStatus, const TFilterTypeProjects* AFilter);
int StartTypeProjectRetrieve(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId);
int StartTypeProjectAdd(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, const TTypeProject* AEntity);
int StartTypeProjectUpdate(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, const TTypeProject* AEntity);
int StartTypeProjectDelete(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId);
int StartTypeProjectDuplicate(TBroker* ABroker, const TTypeProjectStatusPtr& AStatus, qint64 AId);
