// The bonus rows of a project type and the service ("/type_bonus_projects", no locale): the JSON
// of a row, one project type's page (merged by id into the caller's status), a row added,
// updated or deleted. Every operation writes only the status object the caller owns.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeProject.Bonuses.h"
#include "models/Model.TypeProject.Bonus.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeProjectBonusAddError, Exception)
ERP_EXCEPTION(ETaskTypeProjectBonusUpdateError, Exception)
ERP_EXCEPTION(ETaskTypeProjectBonusDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeProjectBonusesRetrieveError, Exception)

using TTypeProjectBonusStatus = TBrokerTaskStatus<TTypeProjectBonus>;
using TTypeProjectBonusStatusPtr = TBrokerTaskStatusPtr<TTypeProjectBonus>;
using TTypeProjectBonusesStatus = TBrokerTaskStatus<TTypeProjectBonuses>;
using TTypeProjectBonusesStatusPtr = TBrokerTaskStatusPtr<TTypeProjectBonuses>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" (only 0 or more), then "type_project_id", "begin_amount", "end_amount" and
// "bonus_percent", each null when negative (none); every field, no mask. An empty object for no
// row. Raises EConvertError for an amount or percent that is not a finite number.
QJsonObject TypeProjectBonusToJson(const TTypeProjectBonus* AItem);
// {"type_bonus_project": TypeProjectBonusToJson(..)} as UTF-8 JSON text. A failure is logged at
// level Info and raised: the task then sends nothing.
QByteArray MakeTypeProjectBonusBody(const TTypeProjectBonus& AItem);
// Clears AItem and reads an answer object into it: ids as 64 bits, the three numbers as doubles;
// a missing, null or unreadable value reads -1. A value that is not an object leaves it cleared.
// False only for no row.
bool ParseTypeProjectBonus(const QJsonValue& AValue, TTypeProjectBonus* AItem);
// Clears AList and adds every element of an array read by ParseTypeProjectBonus; false only for
// no list or a failed append.
bool ParseTypeProjectBonuses(const QJsonValue& AValue, TTypeProjectBonuses* AList);

struct TTypeProjectBonusEntity
{
  using Item = TTypeProjectBonus;
  using List = TTypeProjectBonuses;
  using Filter = TFilterTypeProjectBonuses;
  static constexpr const char* Path = "/type_bonus_projects";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::Nowhere;
  static QByteArray WriteBody(const TTypeProjectBonus& AItem, const QString&) { return MakeTypeProjectBonusBody(AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeProjectBonus* AItem) { return ParseTypeProjectBonus(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeProjectBonuses* AList) { return ParseTypeProjectBonuses(AValue, AList); }
  // ?type_project_id (empty below 0), &page, &count (always); nothing else.
  static void WriteQuery(QString& AUrl, const TFilterTypeProjectBonuses& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectBonusAdd, TEntityAddTask, TTypeProjectBonusEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectBonusUpdate, TEntityUpdateTask, TTypeProjectBonusEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectBonusDelete, TEntityDeleteTask, TTypeProjectBonusEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeProjectBonusesRetrieve, TEntityListRetrieveTask, TTypeProjectBonusEntity)

// Start routines (user-interface thread): see StartEntityTask and StartEntityIdTask. An update of
// a row without an id is refused (-5, nothing sent): it would go to the collection's path.
int StartTypeProjectBonusAdd(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, const TTypeProjectBonus* AEntity);
int StartTypeProjectBonusUpdate(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, const TTypeProjectBonus* AEntity);
int StartTypeProjectBonusDelete(TBroker* ABroker, const TTypeProjectBonusStatusPtr& AStatus, qint64 AId);
int StartTypeProjectBonusesRetrieve(TBroker* ABroker, const TTypeProjectBonusesStatusPtr& AStatus,
                                    const TFilterTypeProjectBonuses* AFilter);
