// Questionnaire templates and the service ("/questionnaire_templates"): the JSON of a template in
// both directions, and a template added, read or replaced by the service. Every operation writes
// only the status object the caller owns.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "models/Model.InquirerTemplate.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskInquirerTemplateAddError, Exception)
ERP_EXCEPTION(ETaskInquirerTemplateRetrieveError, Exception)
ERP_EXCEPTION(ETaskInquirerTemplateUpdateError, Exception)

using TInquirerTemplateStatus = TBrokerTaskStatus<TInquirerTemplate>;
using TInquirerTemplateStatusPtr = TBrokerTaskStatusPtr<TInquirerTemplate>;

// ---- JSON ----------------------------------------------------------------------------------

// The template object under the field mask AFields ("#id#", "#created#", "#updated#",
// "#type_project_id#", "#questions#"; empty: every key): "template" true, "id" and
// "type_project_id" only when 0 or more, "created_at" and "updated_at" in UTC as
// "yyyy-mm-ddThh:nn:ss.zzzZ" (null for a local value without a date), "body": {"questions": [..]}
// with "values" only for the two choice kinds. An empty object for no template.
QJsonObject InquirerTemplateToJson(const TInquirerTemplate* ATemplate, const QString& AFields = QString());
// {"questionnaire": InquirerTemplateToJson(..)} as compact UTF-8 JSON text. A failure is logged
// at level Info and raised: the task then sends nothing.
QByteArray MakeInquirerTemplateBody(const TInquirerTemplate& ATemplate, const QString& AFields = QString());
// Clears ATemplate and fills it from an answer object: ids as 64 bits, the stamps from UTC to
// local time (a date alone stays that calendar date), the questions of "body"."questions". False
// for no template or a value that is not an object; missing or unreadable keys take their defaults.
bool ParseInquirerTemplate(const QJsonValue& AValue, TInquirerTemplate* ATemplate);
// Clears AQuestions and adds one question per object of the array AValue, in order: "title",
// "type" (an unknown code reads as text) and, for the two choice kinds only, the "value" of every
// object of "values". Elements that are not objects are skipped.
void ParseInquirerTemplateQuestions(const QJsonValue& AValue, TInquirerTemplateQuestions* AQuestions);

struct TInquirerTemplateEntity
{
  using Item = TInquirerTemplate;
  static constexpr const char* Path = "/questionnaire_templates";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static QByteArray WriteBody(const TInquirerTemplate& AItem, const QString& AFields)
  {
    return MakeInquirerTemplateBody(AItem, AFields);
  }
  static bool ReadItem(const QJsonValue& AValue, TInquirerTemplate* AItem) { return ParseInquirerTemplate(AValue, AItem); }
};

ERP_DICTIONARY_TASK(TBrokerTaskInquirerTemplateAdd, TEntityAddTask, TInquirerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskInquirerTemplateRetrieve, TEntityRetrieveTask, TInquirerTemplateEntity)
ERP_DICTIONARY_TASK(TBrokerTaskInquirerTemplateUpdate, TEntityUpdateTask, TInquirerTemplateEntity)

// Start routines (user-interface thread): see StartEntityTask. The caller keeps its template; the
// task sends a copy of it, the whole template (empty mask). The retrieve sends only the id. A
// retrieve or update of a template without an id is refused (-5, nothing sent).
int StartInquirerTemplateAdd(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus, const TInquirerTemplate* AEntity);
int StartInquirerTemplateRetrieve(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus,
                                  const TInquirerTemplate* AEntity);
int StartInquirerTemplateUpdate(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus, const TInquirerTemplate* AEntity);
