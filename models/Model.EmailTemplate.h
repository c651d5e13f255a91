// E-mail message templates of a tenant: the kind, language, name, subject and body of a message,
// whether it is offered, and the users who get a copy or a blind copy.
#pragma once

#include "core/Core.DateTime.h"
#include "core/Core.Item.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <array>
#include <cstdint>
#include <memory>

ERP_EXCEPTION(EEmailTemplateError, Exception)
ERP_EXCEPTION(EEmailTemplatesError, Exception)

// The kind of a template; its code is EmailTypeCodes at the kind's ordinal.
enum class TEmailType : std::uint8_t { Unknow, Test };

inline constexpr std::array<const char*, 2> EmailTypeCodes{"", "test_message"};

// The kind whose code equals AText ignoring ASCII letter case; Unknow for any other text.
TEmailType StrToEmailType(const QString& AText);

struct TEmailTemplateFields
{
  qint64 Id = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  qint64 ClientSystemId = -1;
  TEmailType EmailType = TEmailType::Unknow;
  QString Locale;  // language code, "ru"
  QString Title;
  QString Subject;
  QString Body;
  bool Visible = false;
  // The copy and blind-copy users are the item's owned CC() and BCC().

  bool operator==(const TEmailTemplateFields&) const = default;
};

class TEmailTemplate final : public TEntity<TEmailTemplate, TEmailTemplateFields>
{
  ERP_CLASS(TEmailTemplate)
 public:
  TEmailTemplate();
  ~TEmailTemplate() override;

  ERP_FIELD(qint64, Id)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TEmailType, EmailType)
  ERP_FIELD(QString, Locale)
  ERP_FIELD(QString, Title)
  ERP_FIELD(QString, Subject)
  ERP_FIELD(QString, Body)
  ERP_FIELD(bool, Visible)

  // The owned lists of users (id and display name) themselves; never replaced, never free them.
  TSimpleItems* CC() const noexcept { return FCC.get(); }
  TSimpleItems* BCC() const noexcept { return FBCC.get(); }
  // Copy AValue's users into the owned list (nullptr empties it).
  void SetCC(const TSimpleItems* AValue);
  void SetBCC(const TSimpleItems* AValue);

 protected:
  // CC, then BCC only when CC was copied.
  int CopyParts(const TEmailTemplate& ASource) override;
  void ClearParts() override;

 private:
  std::unique_ptr<TSimpleItems> FCC;
  std::unique_ptr<TSimpleItems> FBCC;
};

class TEmailTemplates final
    : public TOwnedList<TEmailTemplate, EEmailTemplatesError, EEmailTemplateError, TPagedRemoteData>
{
  ERP_CLASS(TEmailTemplates)
};
