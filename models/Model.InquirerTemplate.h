// The questionnaire template of one project type: the ordered questions a project of that type is
// asked. A project's questionnaire is built from it.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.Entity.h"
#include "models/Model.InquirerTemplate.Question.h"

#include <memory>

ERP_EXCEPTION(EInquirerTemplateError, Exception)

struct TInquirerTemplateFields
{
  qint64 Id = -1;                   // -1: not stored on the service yet
  TDateTime Created = TDateTime();  // local time; 0 when the service gave no date
  TDateTime Updated = TDateTime();  // local time
  qint64 TypeProjectId = -1;
  // The questions are the item's owned Questions().

  bool operator==(const TInquirerTemplateFields&) const = default;
};

class TInquirerTemplate final : public TEntity<TInquirerTemplate, TInquirerTemplateFields>
{
  ERP_CLASS(TInquirerTemplate)
 public:
  TInquirerTemplate();
  ~TInquirerTemplate() override;

  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, TypeProjectId)

  // The owned list itself; never replaced, never free it.
  TInquirerTemplateQuestions* Questions() const noexcept { return FQuestions.get(); }
  // Copies AValue's questions into the owned list (nullptr empties it); AValue is not kept.
  void SetQuestions(const TInquirerTemplateQuestions* AValue);

 protected:
  int CopyParts(const TInquirerTemplate& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TInquirerTemplateQuestions> FQuestions;
};
