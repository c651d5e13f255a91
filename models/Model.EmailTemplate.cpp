#include "models/Model.EmailTemplate.h"

namespace ModelEmailTemplate {

// Equal texts when only ASCII letters differ in case; no other folding ("ſ" is not "s").
bool IsSameAsciiText(const QString& AText, const char* ACode)
{
  const QLatin1String code(ACode);
  if (AText.size() != code.size()) return false;
  for (qsizetype i = 0; i < AText.size(); ++i) {
    const char16_t a = AText.at(i).unicode();
    const char16_t b = char16_t(static_cast<unsigned char>(code.at(i).toLatin1()));
    const auto fold = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c; };
    if (fold(a) != fold(b)) return false;
  }
  return true;
}

}  // namespace ModelEmailTemplate

TEmailType StrToEmailType(const QString& AText)
{
  for (size_t i = 0; i < EmailTypeCodes.size(); ++i)
    if (ModelEmailTemplate::IsSameAsciiText(AText, EmailTypeCodes[i])) return static_cast<TEmailType>(i);
  return TEmailType::Unknow;
}

TEmailTemplate::TEmailTemplate() : FCC(std::make_unique<TSimpleItems>()), FBCC(std::make_unique<TSimpleItems>()) {}

TEmailTemplate::~TEmailTemplate() = default;

void TEmailTemplate::SetCC(const TSimpleItems* AValue)
{
  TDataLock lock(this);
  if (lock) FCC->Assign(AValue);
}

void TEmailTemplate::SetBCC(const TSimpleItems* AValue)
{
  TDataLock lock(this);
  if (lock) FBCC->Assign(AValue);
}

int TEmailTemplate::CopyParts(const TEmailTemplate& ASource)
{
  const int code = FCC->Assign(ASource.FCC.get());
  return code != 0 ? code : FBCC->Assign(ASource.FBCC.get());
}

void TEmailTemplate::ClearParts()
{
  FCC->Clear();
  FBCC->Clear();
}
