// Freelancer types and the service ("/type_freelancers"): the JSON of a type with a name per
// language ("name_<code>"), its readers, which the freelancer controllers share, and the five
// operations of the list and card screens and the find dialog with their start routines. The
// single-item URLs carry no locale; the tenant goes as "client_system_id=" on a retrieve or
// delete and as "filter_client_system=" on an update. A list page merges by id into the status.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "controllers/type_freelancer/Controller.TypeFreelancer.Query.h"
#include "filters/Filter.TypeFreeLancers.h"
#include "models/Model.TypeFreelancer.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeFreelancerAddError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancersRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerUpdateError, Exception)

using TTypeFreelancerStatus = TBrokerTaskStatus<TTypeFreelancer>;
using TTypeFreelancerStatusPtr = TBrokerTaskStatusPtr<TTypeFreelancer>;
using TTypeFreelancersStatus = TBrokerTaskStatus<TTypeFreelancers>;
using TTypeFreelancersStatusPtr = TBrokerTaskStatusPtr<TTypeFreelancers>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" (only 0 or more), "client_system_id" (null below 0), "is_template", "visible", and one
// "name_<code>" per language the title holds (trimmed; null when nothing remains). No mask: every
// field goes. An empty object for no item.
QJsonObject TypeFreelancerToJson(const TTypeFreelancer* AItem);
// {"type_freelancer": TypeFreelancerToJson(..)} as UTF-8 JSON text. A failure is logged at level
// Info and raised: the task then sends nothing.
QByteArray MakeTypeFreelancerBody(const TTypeFreelancer* AItem);
// Clears AItem and reads an answer object into it: ids as 64 bits, every key that begins with
// "name_" (letter case as written) as the name of the language after it (null: the empty text).
// False only for no item.
bool ParseTypeFreelancer(const QJsonValue& AValue, TTypeFreelancer* AItem);
// Clears AList and adds every object of an array (other elements skipped); false for no list or
// a failed append (the list is then empty).
bool ParseTypeFreelancers(const QJsonValue& AValue, TTypeFreelancers* AList);
// The response schema of the list request in ALocale, as JSON text before encoding:
// {"only":["id","name_<locale>","visible"]}.
QString TypeFreelancersResponseSchema(const QString& ALocale);

struct TTypeFreelancerEntity
{
  using Item = TTypeFreelancer;
  using List = TTypeFreelancers;
  using Filter = TFilterTypeFreeLancers;
  static constexpr const char* Path = "/type_freelancers";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::ListOnly;
  static QByteArray WriteBody(const TTypeFreelancer& AItem, const QString&) { return MakeTypeFreelancerBody(&AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeFreelancer* AItem) { return ParseTypeFreelancer(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeFreelancers* AList) { return ParseTypeFreelancers(AValue, AList); }
  // The queries of TTypeFreelancerQuery, which the templates write too.
  static void WriteQuery(QString& AUrl, const TFilterTypeFreeLancers& AFilter, const QString& ALocale)
  {
    TTypeFreelancerQuery::WriteList(AUrl, AFilter, AFilter.Values(), ALocale);
  }
  static void WriteRetrieveQuery(QString& AUrl, const TTypeFreelancer& AItem)
  {
    TTypeFreelancerQuery::WriteItem(AUrl, AItem.ClientSystemId());
  }
  static void WriteDeleteQuery(QString& AUrl, const TTypeFreelancer& AItem) { WriteRetrieveQuery(AUrl, AItem); }
  static void WriteUpdateQuery(QString& AUrl, const TTypeFreelancer& AItem)
  {
    TTypeFreelancerQuery::WriteUpdate(AUrl, AItem.ClientSystemId());
  }
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerAdd, TEntityAddTask, TTypeFreelancerEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerDelete, TEntityDeleteTask, TTypeFreelancerEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerRetrieve, TEntityRetrieveTask, TTypeFreelancerEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancersRetrieve, TEntityListRetrieveTask, TTypeFreelancerEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerUpdate, TEntityUpdateTask, TTypeFreelancerEntity)

// Start routines (user-interface thread): see StartEntityTask. A delete, retrieve or update of a
// type without an id is refused (-5, nothing sent).
int StartTypeFreelancerAdd(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity);
int StartTypeFreelancerDelete(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity);
int StartTypeFreelancerRetrieve(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity);
int StartTypeFreelancersRetrieve(TBroker* ABroker, const TTypeFreelancersStatusPtr& AStatus,
                                 const TFilterTypeFreeLancers* AFilter);
int StartTypeFreelancerUpdate(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const TTypeFreelancer* AEntity);
