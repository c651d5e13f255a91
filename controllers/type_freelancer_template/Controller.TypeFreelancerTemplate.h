// Freelancer type templates and the service ("/type_freelancer_templates"): the JSON of a template
// (always "is_template": true; the administrators' visibility travels as "global_visible", the
// users' default as "visible"; a name per language as "name_<code>"), its readers, and the five
// operations of the templates list and card with their start routines. The single-item URLs
// carry no locale; the tenant goes as "client_system_id=" on a retrieve or delete and as
// "filter_client_system=" on an update. Ids are read as 64 bits.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "controllers/type_freelancer/Controller.TypeFreelancer.Query.h"
#include "filters/Filter.TypeFreeLancerTemplates.h"
#include "models/Model.TypeFreelancerTemplate.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeFreelancerTemplateAddError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerTemplateDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerTemplateRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerTemplatesRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeFreelancerTemplateUpdateError, Exception)

using TTypeFreelancerTemplateStatus = TBrokerTaskStatus<TTypeFreelancerTemplate>;
using TTypeFreelancerTemplateStatusPtr = TBrokerTaskStatusPtr<TTypeFreelancerTemplate>;
using TTypeFreelancerTemplatesStatus = TBrokerTaskStatus<TTypeFreelancerTemplates>;
using TTypeFreelancerTemplatesStatusPtr = TBrokerTaskStatusPtr<TTypeFreelancerTemplates>;

// "id" (only 0 or more), "client_system_id" (null below 0), "is_template" (true), "global_visible",
// "visible", and one "name_<code>" per language the title holds (trimmed; null when nothing
// remains). An empty object for no item.
QJsonObject TypeFreelancerTemplateToJson(const TTypeFreelancerTemplate* AItem);
// {"type_freelancer_template": TypeFreelancerTemplateToJson(..)} as UTF-8 JSON text. A failure is
// logged at level Info and raised: the task then sends nothing.
QByteArray MakeTypeFreelancerTemplateBody(const TTypeFreelancerTemplate* AItem);
// Clears AItem and reads an answer object into it: ids as 64 bits, every key that begins with
// "name_" as the name of the language after it (null: the empty text). False for no item and for
// an answer that is not an object.
bool ParseTypeFreelancerTemplate(const QJsonValue& AValue, TTypeFreelancerTemplate* AItem);
// Clears AList and adds every object of an array; false for no list, a value that is not an array
// or an element that is not an object (the list is then empty).
bool ParseTypeFreelancerTemplates(const QJsonValue& AValue, TTypeFreelancerTemplates* AList);
// {"only":["id","name_<locale>","visible"]}, before encoding.
QString TypeFreelancerTemplatesResponseSchema(const QString& ALocale);

struct TTypeFreelancerTemplateEntity
{
  using Item = TTypeFreelancerTemplate;
  using List = TTypeFreelancerTemplates;
  using Filter = TFilterTypeFreeLancerTemplates;
  static constexpr const char* Path = "/type_freelancer_templates";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static constexpr TEntityLocaleItem LocaleItem = TEntityLocaleItem::ListOnly;
  static QByteArray WriteBody(const TTypeFreelancerTemplate& AItem, const QString&) { return MakeTypeFreelancerTemplateBody(&AItem); }
  static bool ReadItem(const QJsonValue& AValue, TTypeFreelancerTemplate* AItem) { return ParseTypeFreelancerTemplate(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeFreelancerTemplates* AList) { return ParseTypeFreelancerTemplates(AValue, AList); }
  // The queries of TTypeFreelancerQuery, which the freelancer types write too.
  static void WriteQuery(QString& AUrl, const TFilterTypeFreeLancerTemplates& AFilter, const QString& ALocale)
  {
    TTypeFreelancerQuery::WriteList(AUrl, AFilter, AFilter.Values(), ALocale);
  }
  static void WriteRetrieveQuery(QString& AUrl, const TTypeFreelancerTemplate& AItem)
  {
    TTypeFreelancerQuery::WriteItem(AUrl, AItem.ClientSystemId());
  }
  static void WriteDeleteQuery(QString& AUrl, const TTypeFreelancerTemplate& AItem) { WriteRetrieveQuery(AUrl, AItem); }
  static void WriteUpdateQuery(QString& AUrl, const TTypeFreelancerTemplate& AItem)
  {
    TTypeFreelancerQuery::WriteUpdate(AUrl, AItem.ClientSystemId());
  }
};

ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerTemplateAdd, TEntityAddTask, TTypeFreelancerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerTemplateDelete, TEntityDeleteTask, TTypeFreelancerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerTemplateRetrieve, TEntityRetrieveTask, TTypeFreelancerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerTemplatesRetrieve, TEntityListRetrieveTask, TTypeFreelancerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeFreelancerTemplateUpdate, TEntityUpdateTask, TTypeFreelancerTemplateEntity)

// Start routines (user-interface thread): see StartEntityTask. A delete, retrieve or update of a
// template without an id is refused (nothing sent).
int StartTypeFreelancerTemplateAdd(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                   const TTypeFreelancerTemplate* AEntity);
int StartTypeFreelancerTemplateDelete(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                      const TTypeFreelancerTemplate* AEntity);
int StartTypeFreelancerTemplateRetrieve(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                        const TTypeFreelancerTemplate* AEntity);
int StartTypeFreelancerTemplatesRetrieve(TBroker* ABroker, const TTypeFreelancerTemplatesStatusPtr& AStatus,
                                         const TFilterTypeFreeLancerTemplates* AFilter);
int StartTypeFreelancerTemplateUpdate(TBroker* ABroker, const TTypeFreelancerTemplateStatusPtr& AStatus,
                                      const TTypeFreelancerTemplate* AEntity);
