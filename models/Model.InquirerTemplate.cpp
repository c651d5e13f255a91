#include "models/Model.InquirerTemplate.h"

TInquirerTemplate::TInquirerTemplate() : FQuestions(std::make_unique<TInquirerTemplateQuestions>()) {}

TInquirerTemplate::~TInquirerTemplate() = default;

void TInquirerTemplate::SetQuestions(const TInquirerTemplateQuestions* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FQuestions->Assign(AValue);
  else
    FQuestions->Clear();
}

int TInquirerTemplate::CopyParts(const TInquirerTemplate& ASource)
{
  return FQuestions->Assign(ASource.FQuestions.get());
}

void TInquirerTemplate::ClearParts()
{
  FQuestions->Clear();
}
