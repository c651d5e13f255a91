#include "models/Model.InquirerTemplate.Question.h"

TInquirerTemplateQuestionValueType StrToInquirerTemplateQuestionValueType(const QString& AText)
{
  for (size_t i = 0; i < InquirerTemplateQuestionValueTypeCodes.size(); ++i)
    if (AText.compare(QLatin1String(InquirerTemplateQuestionValueTypeCodes[i]), Qt::CaseInsensitive) == 0 &&
        AText.size() == qsizetype(qstrlen(InquirerTemplateQuestionValueTypeCodes[i])))
      return static_cast<TInquirerTemplateQuestionValueType>(i);
  return TInquirerTemplateQuestionValueType::TextValue;
}

QString InquirerTemplateQuestionValueTypeToStr(TInquirerTemplateQuestionValueType AValue)
{
  const auto index = size_t(AValue);
  return index < InquirerTemplateQuestionValueTypeCodes.size()
             ? QLatin1String(InquirerTemplateQuestionValueTypeCodes[index])
             : QLatin1String(InquirerTemplateQuestionValueTypeCodes[0]);
}

bool IsInquirerTemplateChoiceType(TInquirerTemplateQuestionValueType AValue) noexcept
{
  return AValue == TInquirerTemplateQuestionValueType::SingleItem || AValue == TInquirerTemplateQuestionValueType::MultiValues;
}

int TInquirerTemplateQuestions::Move(int ACurrIndex, int ANewIndex)
{
  TDataLock lock(this);
  if (!lock) return ListFailure;
  auto& items = ItemList();
  const int count = int(items.size());
  if (ACurrIndex < 0 || ACurrIndex >= count || ANewIndex < 0 || ANewIndex >= count) return ListOutOfRange;
  if (ACurrIndex < ANewIndex)
    std::rotate(items.begin() + ACurrIndex, items.begin() + ACurrIndex + 1, items.begin() + ANewIndex + 1);
  else if (ACurrIndex > ANewIndex)
    std::rotate(items.begin() + ANewIndex, items.begin() + ACurrIndex, items.begin() + ACurrIndex + 1);
  return ListSuccess;
}
