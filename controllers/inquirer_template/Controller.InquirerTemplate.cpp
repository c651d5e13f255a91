#include "controllers/inquirer_template/Controller.InquirerTemplate.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace ControllerInquirerTemplate {

// A local stamp as the service takes it: UTC, "2024-05-05T08:30:00.000Z"; null without a date.
QJsonValue WriteStamp(TDateTime ALocal)
{
  if (static_cast<qint64>(ALocal.Value()) <= 0) return QJsonValue(QJsonValue::Null);
  const TDateTime utc = LocalToUtcDateTime(ALocal);
  return utc.ToDate().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') +
         utc.ToTime().toString(QStringLiteral("HH:mm:ss.zzz")) + QLatin1Char('Z');
}

QJsonObject QuestionToJson(const TInquirerTemplateQuestion& AQuestion)
{
  const TInquirerTemplateQuestionFields f = AQuestion.Snapshot();
  QJsonObject result{{QStringLiteral("title"), f.Title},
                     {QStringLiteral("type"), InquirerTemplateQuestionValueTypeToStr(f.ValueType)}};
  if (IsInquirerTemplateChoiceType(f.ValueType)) {
    QJsonArray values;
    for (const QString& value : f.Values) values.append(QJsonObject{{QStringLiteral("value"), value}});
    result.insert(QStringLiteral("values"), values);
  }
  return result;
}

}  // namespace ControllerInquirerTemplate

QJsonObject InquirerTemplateToJson(const TInquirerTemplate* ATemplate, const QString& AFields)
{
  using namespace ControllerInquirerTemplate;
  QJsonObject result;
  if (!ATemplate) return result;
  const TInquirerTemplateFields f = ATemplate->Snapshot();
  result.insert(QStringLiteral("template"), true);
  if (IsEntityFieldAllowed(AFields, "#id#") && f.Id >= 0) result.insert(QStringLiteral("id"), f.Id);
  if (IsEntityFieldAllowed(AFields, "#created#")) result.insert(QStringLiteral("created_at"), WriteStamp(f.Created));
  if (IsEntityFieldAllowed(AFields, "#updated#")) result.insert(QStringLiteral("updated_at"), WriteStamp(f.Updated));
  if (IsEntityFieldAllowed(AFields, "#type_project_id#") && f.TypeProjectId >= 0)
    result.insert(QStringLiteral("type_project_id"), f.TypeProjectId);
  if (IsEntityFieldAllowed(AFields, "#questions#")) {
    // The list's lock, then each question's: copies of the questions are taken one by one.
    QJsonArray questions;
    const TInquirerTemplateQuestions* list = ATemplate->Questions();
    TDataLock lock(list);
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock the questions failed."));
    for (int i = 0; i < list->Count(); ++i) questions.append(QuestionToJson(*list->GetItem(i)));
    result.insert(QStringLiteral("body"), QJsonObject{{QStringLiteral("questions"), questions}});
  }
  return result;
}

QByteArray MakeInquirerTemplateBody(const TInquirerTemplate& ATemplate, const QString& AFields)
{
  try {
    return QJsonDocument(QJsonObject{{QStringLiteral("questionnaire"), InquirerTemplateToJson(&ATemplate, AFields)}})
        .toJson(QJsonDocument::Compact);
  } catch (...) {
    // Logged at level Info as designed; the task that needs the body then sends nothing.
    const TExceptionInfo e = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[MakeInquirerTemplateBody] exception: ") + e.ClassName + QStringLiteral(", detail: ") +
                      e.Message,
                  TLogLevel::Info);
    throw;
  }
}

void ParseInquirerTemplateQuestions(const QJsonValue& AValue, TInquirerTemplateQuestions* AQuestions)
{
  if (!AQuestions) return;
  AQuestions->Clear();
  if (!AValue.isArray()) return;
  for (const QJsonValue& element : AValue.toArray()) {
    if (!element.isObject()) continue;
    const QJsonObject o = element.toObject();
    TInquirerTemplateQuestionFields f;
    f.Title = SafeJsonString(o.value(QStringLiteral("title")));
    f.ValueType = StrToInquirerTemplateQuestionValueType(SafeJsonString(o.value(QStringLiteral("type"))));
    const QJsonValue values = o.value(QStringLiteral("values"));
    if (IsInquirerTemplateChoiceType(f.ValueType) && values.isArray())
      for (const QJsonValue& value : values.toArray())
        if (value.isObject()) f.Values.append(SafeJsonString(value.toObject().value(QStringLiteral("value"))));
    auto question = std::make_unique<TInquirerTemplateQuestion>();
    question->SetFields(std::move(f));
    if (AQuestions->Take(std::move(question)) != 0)
      throw EInquirerTemplateQuestionsError(QStringLiteral("Add a new item failed."));
  }
}

bool ParseInquirerTemplate(const QJsonValue& AValue, TInquirerTemplate* ATemplate)
{
  if (!ATemplate) return false;
  ATemplate->Clear();
  if (!AValue.isObject()) return false;
  const QJsonObject o = AValue.toObject();
  TInquirerTemplateFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Created = ReadEntityStamp(o.value(QStringLiteral("created_at")));
  f.Updated = ReadEntityStamp(o.value(QStringLiteral("updated_at")));
  f.TypeProjectId = SafeJsonInteger(o.value(QStringLiteral("type_project_id")), qint64(-1));
  ATemplate->SetFields(std::move(f));
  const QJsonValue body = o.value(QStringLiteral("body"));
  if (body.isObject()) ParseInquirerTemplateQuestions(body.toObject().value(QStringLiteral("questions")), ATemplate->Questions());
  return true;
}

int StartInquirerTemplateAdd(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus, const TInquirerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskInquirerTemplateAdd>(ABroker, AStatus, AEntity, "Empty data", false, QString());
}

int StartInquirerTemplateRetrieve(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus, const TInquirerTemplate* AEntity)
{
  // Only the id travels: the task carries a template with that id alone.
  TInquirerTemplate key;
  if (AEntity) key.SetId(AEntity->Id());
  return StartEntityTask<TBrokerTaskInquirerTemplateRetrieve>(ABroker, AStatus, AEntity ? &key : nullptr, "Empty data",
                                                              AEntity && AEntity->Id() < 0);
}

int StartInquirerTemplateUpdate(TBroker* ABroker, const TInquirerTemplateStatusPtr& AStatus, const TInquirerTemplate* AEntity)
{
  return StartEntityTask<TBrokerTaskInquirerTemplateUpdate>(ABroker, AStatus, AEntity, "Empty data",
                                                            AEntity && AEntity->Id() < 0, QString());
}
