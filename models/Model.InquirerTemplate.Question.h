// One question of a questionnaire template and the ordered questions of a template: the title,
// the kind of answer it takes and, for the two choice kinds, the allowed answers.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QStringList>
#include <array>
#include <cstdint>

ERP_EXCEPTION(EInquirerTemplateQuestionError, Exception)
ERP_EXCEPTION(EInquirerTemplateQuestionsError, Exception)

// The kind of answer; the ordinal is what a question stores and what the dialog and grid map to,
// so the order is fixed. Its code is InquirerTemplateQuestionValueTypeCodes at the ordinal.
enum class TInquirerTemplateQuestionValueType : std::uint8_t { TextValue, IntegerValue, DoubleValue, SingleItem, MultiValues, Files };

inline constexpr std::array<const char*, 6> InquirerTemplateQuestionValueTypeCodes{"text",   "integer", "double",
                                                                                   "single", "multi",   "files"};

// The first kind whose code equals AText ignoring ASCII letter case; TextValue for any other text
// (an empty one too).
TInquirerTemplateQuestionValueType StrToInquirerTemplateQuestionValueType(const QString& AText);
// "text" .. "files".
QString InquirerTemplateQuestionValueTypeToStr(TInquirerTemplateQuestionValueType AValue);
// SingleItem and MultiValues: the kinds whose allowed answers travel to and from the service.
bool IsInquirerTemplateChoiceType(TInquirerTemplateQuestionValueType AValue) noexcept;

struct TInquirerTemplateQuestionFields
{
  QString Title{};
  TInquirerTemplateQuestionValueType ValueType = TInquirerTemplateQuestionValueType::TextValue;
  // The allowed answers in their order, duplicates and empty lines kept. Kept for every kind.
  QStringList Values{};

  bool operator==(const TInquirerTemplateQuestionFields&) const = default;
};

// A question has no id of its own: its place in the list is its position.
class TInquirerTemplateQuestion final : public TEntity<TInquirerTemplateQuestion, TInquirerTemplateQuestionFields>
{
  ERP_CLASS(TInquirerTemplateQuestion)
 public:
  ERP_FIELD(QString, Title)
  ERP_FIELD(TInquirerTemplateQuestionValueType, ValueType)
  // Copied in and out as a value: a list given to the setter is never kept.
  ERP_FIELD(QStringList, Values)
};

class TInquirerTemplateQuestions final
    : public TOwnedList<TInquirerTemplateQuestion, EInquirerTemplateQuestionsError, EInquirerTemplateQuestionsError>
{
  ERP_CLASS(TInquirerTemplateQuestions)
 public:
  // Takes the question at ACurrIndex out and puts it back at ANewIndex, the questions in between
  // shifting by one: 0 (also for equal indexes), -4 when either lies outside 0..Count-1.
  int Move(int ACurrIndex, int ANewIndex);
};
