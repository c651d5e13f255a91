#include "models/Model.ClientSystem.h"

#include "core/Core.Logging.h"

#include <algorithm>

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

// ---- TClientSystems ------------------------------------------------------------------------

TClientSystems::~TClientSystems()
{
  TClientSystems::Clear();
}

void TClientSystems::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBaseList::Clear();
  for (int i = int(FItems.count()) - 1; i >= 0; --i) Delete(i);
}

int TClientSystems::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int code = TBaseList::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TClientSystems*>(ASource);
  if (!source) return 0;
  TDataLock sourceLock(source);
  if (!sourceLock) {
    Clear();
    return -1;
  }
  int index = 0;
  try {
    if (source->FItems.isEmpty()) return 0;
    FItems.reserve(source->FItems.count());
    for (; index < source->FItems.count(); ++index) {
      code = Add(source->FItems.at(index));
      if (code != 0) throw EClientSystemError(QStringLiteral("Assign failed with code: ") + QString::number(code));
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (e.ClassName != QLatin1String("EClientSystemError")) code = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TClientSystems.Assign] index: ") + QString::number(index) +
                     QStringLiteral(", exception: "),
                 e);
    return code;
  }
}

int TClientSystems::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TClientSystems::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TClientSystems::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

TClientSystem* TClientSystems::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= FItems.count()) throw EClientSystemsError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

int TClientSystems::IndexOfById(qint64 AId, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return -5;
  int lo = 0;
  int hi = int(FItems.count()) - 1;
  if (AIsQuickFind) {
    // Halves the range while it holds more than five candidates, then scans the rest.
    while (hi - lo >= 5) {
      const int middle = lo + (hi - lo) / 2;
      const qint64 id = FItems.at(middle)->Id();
      if (id == AId) return middle;
      if (id > AId)
        hi = middle - 1;
      else
        lo = middle + 1;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (FItems.at(i)->Id() == AId) return i;
  return -5;
}

int TClientSystems::Add(const TClientSystem* ASource)
{
  std::unique_ptr<TClientSystem> item;
  try {
    item = std::make_unique<TClientSystem>();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TClientSystems.Add.3] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  int code = 0;
  try {
    code = ASource ? item->Assign(ASource) : 0;
    if (code != 0) throw EClientSystemsError(QStringLiteral("Add a new item failed with code: ") + QString::number(code));
    TDataLock lock(this);
    if (!lock) throw EClientSystemsError(QStringLiteral("Lock time-out"));
    FItems.append(item.get());
    item.release();
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TClientSystems.Add.4] exception: "), e);
    if (code != 0) return code;
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TClientSystems::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= FItems.count()) return -4;
  TClientSystem* item = FItems.at(AIndex);
  FItems.removeAt(AIndex);
  try {
    delete item;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TClientSystems.Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}
