#include "models/Model.ClientSystem.h"

#include "core/Core.Logging.h"

// ---- TClientSystem -------------------------------------------------------------------------

TClientSystem::TClientSystem()
{
  TClientSystem::Clear();
}

TClientSystem::~TClientSystem()
{
  TClientSystem::Clear();
}

void TClientSystem::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
  FCreated = 0.0;
  FUpdated = 0.0;
  FVisible = false;
  FIsTemplate = false;
  FTemplateId = -1;
  FTemplate.clear();
  FTitle.clear();
  FUserId = -1;
  FUserLastName.clear();
  FUserFirstName.clear();
  FUserPhone.clear();
  FUsers = 0;
  FCountryId = -1;
  FCountry.clear();
  FStructureId = -1;
  FCompanyId = -1;
  FAccreditationDefault = 24;
  FFirstDateSalaryCalc = 0.0;
  FLastDateSalaryCalc = 0.0;
}

int TClientSystem::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  try {
    TDataAssignLock lock(this);
    const int code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TClientSystem*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FId = source->FId;
    FCreated = source->FCreated;
    FUpdated = source->FUpdated;
    FVisible = source->FVisible;
    FIsTemplate = source->FIsTemplate;
    FTemplateId = source->FTemplateId;
    FTemplate = source->FTemplate;
    FTitle = source->FTitle;
    FUserId = source->FUserId;
    FUserLastName = source->FUserLastName;
    FUserFirstName = source->FUserFirstName;
    FUserPhone = source->FUserPhone;
    FUsers = source->FUsers;
    FCountryId = source->FCountryId;
    FCountry = source->FCountry;
    FStructureId = source->FStructureId;
    FCompanyId = source->FCompanyId;
    FAccreditationDefault = source->FAccreditationDefault;
    FFirstDateSalaryCalc = source->FFirstDateSalaryCalc;
    FLastDateSalaryCalc = source->FLastDateSalaryCalc;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TClientSystem.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

#define ERP_CLIENT_SYSTEM_FIELD(Type, Name, Empty) \
  Type TClientSystem::Name() const                 \
  {                                                \
    TDataLock lock(this);                          \
    return lock ? F##Name : Empty;                 \
  }                                                \
  void TClientSystem::Set##Name(Type AValue)       \
  {                                                \
    TDataLock lock(this);                          \
    if (lock) F##Name = AValue;                    \
  }

#define ERP_CLIENT_SYSTEM_TEXT(Name)                     \
  QString TClientSystem::Name() const                    \
  {                                                      \
    TDataLock lock(this);                                \
    return lock ? F##Name : QString();                   \
  }                                                      \
  void TClientSystem::Set##Name(const QString& AValue)   \
  {                                                      \
    TDataLock lock(this);                                \
    if (lock) F##Name = AValue;                          \
  }

ERP_CLIENT_SYSTEM_FIELD(qint64, Id, -1)
ERP_CLIENT_SYSTEM_FIELD(TDateTime, Created, TDateTime(0.0))
ERP_CLIENT_SYSTEM_FIELD(TDateTime, Updated, TDateTime(0.0))
ERP_CLIENT_SYSTEM_FIELD(bool, Visible, false)
ERP_CLIENT_SYSTEM_FIELD(bool, IsTemplate, false)
ERP_CLIENT_SYSTEM_FIELD(qint64, TemplateId, -1)
ERP_CLIENT_SYSTEM_TEXT(Template)
ERP_CLIENT_SYSTEM_TEXT(Title)
ERP_CLIENT_SYSTEM_FIELD(qint64, UserId, -1)
ERP_CLIENT_SYSTEM_TEXT(UserLastName)
ERP_CLIENT_SYSTEM_TEXT(UserFirstName)
ERP_CLIENT_SYSTEM_TEXT(UserPhone)
ERP_CLIENT_SYSTEM_FIELD(int, Users, 0)
ERP_CLIENT_SYSTEM_FIELD(qint64, CountryId, -1)
ERP_CLIENT_SYSTEM_TEXT(Country)
ERP_CLIENT_SYSTEM_FIELD(qint64, StructureId, -1)
ERP_CLIENT_SYSTEM_FIELD(qint64, CompanyId, -1)
ERP_CLIENT_SYSTEM_FIELD(int, AccreditationDefault, 24)
ERP_CLIENT_SYSTEM_FIELD(TDateTime, FirstDateSalaryCalc, TDateTime(0.0))
ERP_CLIENT_SYSTEM_FIELD(TDateTime, LastDateSalaryCalc, TDateTime(0.0))
#undef ERP_CLIENT_SYSTEM_FIELD
#undef ERP_CLIENT_SYSTEM_TEXT
