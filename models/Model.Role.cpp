#include "models/Model.Role.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.RoleRights.h"

#include <algorithm>
#include <mutex>

namespace ModelRole {



void LogFailure(const QString& APrefix, const char* AClass, const QString& AMessage)
{
  LogException(APrefix, TExceptionInfo{QString::fromLatin1(AClass), AMessage});
}

// The registry's list, made on first use; a failed creation is retried by the next use.
std::atomic<TRoleRights*> RegistryList{nullptr};

std::unique_ptr<TRoleRights>& RegistryOwner()
{
  static std::unique_ptr<TRoleRights> owner;
  return owner;
}

std::recursive_mutex& RegistryMutex()
{
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace ModelRole


// ---- groups --------------------------------------------------------------------------------

const std::array<const char*, 15> RoleGroupTexts = {
    "",       "common",    "admin",     "directories", "project", "clients",         "contractors", "employees",
    "freelancers", "office", "finance", "reporting",   "material_values", "documents", "education"};

QString RoleGroupToText(TRoleGroup AGroup)
{
  const auto index = static_cast<size_t>(AGroup);
  return index < RoleGroupTexts.size() ? QString::fromLatin1(RoleGroupTexts[index]) : QString();
}

TRoleGroup TextToRoleGroup(const QString& AText)
{
  if (AText.isEmpty()) return TRoleGroup::Unknow;
  for (size_t i = 1; i < RoleGroupTexts.size(); ++i)
    if (CompareTextAscii(AText, QString::fromLatin1(RoleGroupTexts[i])) == 0) return static_cast<TRoleGroup>(i);
  return TRoleGroup::Unknow;
}

// ---- TRoleRight ----------------------------------------------------------------------------

void TRoleRight::SetId(const QString& AValue)
{
  FId = AValue;
  if (FOwner) FOwner->InvalidateIndex();
}

void TRoleRight::Clear()
{
  SetId(QString());
  FGroup = TRoleGroup::Unknow;
  FIsSpecial = false;
  FTitle.clear();
  FDescription.clear();
  FIsDataAccessVisible = FIsDataAccess = false;
  FIsViewVisible = FIsView = false;
  FIsFullViewVisible = FIsFullView = false;
  FIsExtendedVisible = FIsExtended = false;
  FIsAdminVisible = FIsAdmin = false;
}

int TRoleRight::Assign(const TRoleRight* ASource)
{
  if (ASource == this) return 0;
  try {
    Clear();
    if (!ASource) return 0;
    SetId(ASource->FId);
    FGroup = ASource->FGroup;
    FIsSpecial = ASource->FIsSpecial;
    FTitle = ASource->FTitle;
    FDescription = ASource->FDescription;
    FIsDataAccessVisible = ASource->FIsDataAccessVisible;
    FIsDataAccess = ASource->FIsDataAccess;
    FIsViewVisible = ASource->FIsViewVisible;
    FIsView = ASource->FIsView;
    FIsFullViewVisible = ASource->FIsFullViewVisible;
    FIsFullView = ASource->FIsFullView;
    FIsExtendedVisible = ASource->FIsExtendedVisible;
    FIsExtended = ASource->FIsExtended;
    FIsAdminVisible = ASource->FIsAdminVisible;
    FIsAdmin = ASource->FIsAdmin;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TRoleRight.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

// ---- TRoleRights ---------------------------------------------------------------------------

TRoleRights::~TRoleRights()
{
  TRoleRights::Clear();
}

void TRoleRights::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBaseList::Clear();
  for (int i = int(FItems.count()) - 1; i >= 0; --i) Delete(i);
  FIndex.clear();
  FIsIndexDirty.store(false);
}

int TRoleRights::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int code = TBaseList::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TRoleRights*>(ASource);
  if (!source) return 0;
  TDataLock sourceLock(source);
  if (!sourceLock) {
    Clear();
    return -1;
  }
  int index = 0;
  try {
    FItems.reserve(source->FItems.count());
    for (; index < source->FItems.count(); ++index) {
      code = Add(source->FItems.at(index));
      if (code != 0) throw ERoleRightError(QStringLiteral("Assign failed with code: ") + QString::number(code));
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (e.ClassName != QLatin1String("ERoleRightError")) code = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TRoleRights.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "), e);
    return code;
  }
}

int TRoleRights::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TRoleRights::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TRoleRights::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

TRoleRight* TRoleRights::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= FItems.count()) throw ERoleRightsError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

int TRoleRights::FindIndex(const QString& AId) const
{
  if (FIsIndexDirty.load()) {
    // QHash::insert replaces: walking from the end leaves the first occurrence of each key.
    FIndex.clear();
    FIndex.reserve(FItems.count());
    for (int i = int(FItems.count()) - 1; i >= 0; --i) FIndex.insert(FoldTextAscii(FItems.at(i)->FId), i);
    FIsIndexDirty.store(false);
  }
  return FIndex.value(FoldTextAscii(AId), -5);
}

TRoleRight* TRoleRights::GetItem(const QString& AId) const
{
  TDataLock lock(this);
  if (!lock) return nullptr;
  const int index = FindIndex(AId);
  return index >= 0 ? FItems.at(index) : nullptr;
}

int TRoleRights::IndexOfById(const QString& AId, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return -5;
  if (!AIsQuickFind) return FindIndex(AId);
  int lo = 0;
  int hi = int(FItems.count()) - 1;
  while (hi - lo > 4) {
    const int middle = lo + (hi - lo) / 2;
    const int order = CompareTextAscii(FItems.at(middle)->FId, AId);
    if (order == 0) return middle;
    if (order < 0)
      lo = middle + 1;
    else
      hi = middle - 1;
  }
  for (int i = lo; i <= hi; ++i)
    if (CompareTextAscii(FItems.at(i)->FId, AId) == 0) return i;
  return -5;
}

bool TRoleRights::GetIsView(const QString& AId) const
{
  try {
    const TRoleRight* right = GetItem(AId);
    return right && right->IsView();
  } catch (const ERoleRightsError&) {
    return false;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TRoleRights.GetIsView] exception: "));
    return false;
  }
}

bool TRoleRights::GetIsAdmin(const QString& AId) const
{
  try {
    const TRoleRight* right = GetItem(AId);
    return right && right->IsAdmin();
  } catch (const ERoleRightsError&) {
    return false;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TRoleRights.GetIsAdmin] exception: "));
    return false;
  }
}

int TRoleRights::Add(const TRoleRight* ASource)
{
  int code = -2;
  std::unique_ptr<TRoleRight> item;
  try {
    item = std::make_unique<TRoleRight>();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory) code = -1;
    LogException(QStringLiteral("[TRoleRights.Add.3] exception: "), e);
    return code;
  }
  bool isCopyFailed = false;
  try {
    const int copy = ASource ? item->Assign(ASource) : 0;
    if (copy != 0) {
      code = copy;
      isCopyFailed = true;
      throw ERoleRightsError(QStringLiteral("Add a new item failed with code: ") + QString::number(copy));
    }
    TDataLock lock(this);
    if (!lock) throw ERoleRightsError(QStringLiteral("Lock time-out"));
    const int index = int(FItems.count());
    FItems.append(item.get());
    TRoleRight* added = item.release();
    added->FOwner = this;
    if (!FIsIndexDirty.load()) {
      const QString key = FoldTextAscii(added->FId);
      if (!FIndex.contains(key)) FIndex.insert(key, index);
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!isCopyFailed) code = e.IsOutOfMemory ? -2 : -1;
    LogException(QStringLiteral("[TRoleRights.Add.4] exception: "), e);
    return code;
  }
}

int TRoleRights::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    TRoleRight* item = FItems.at(AIndex);
    item->FOwner = nullptr;
    delete item;
    FItems.removeAt(AIndex);
    FIsIndexDirty.store(true);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TRoleRights.Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}

void TRoleRights::SortByTitle(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || FItems.count() < 2) return;
  std::stable_sort(FItems.begin(), FItems.end(), [AIsByAsc](const TRoleRight* A, const TRoleRight* B) {
    const int order = CompareTextAscii(A->FTitle, B->FTitle);
    return AIsByAsc ? order < 0 : order > 0;
  });
  FIsIndexDirty.store(true);
}

// ---- TRoleRightsManager --------------------------------------------------------------------

void TRoleRightsManager::Check()
{
  if (ModelRole::RegistryList.load(std::memory_order_acquire)) return;
  std::lock_guard<std::recursive_mutex> guard(ModelRole::RegistryMutex());
  if (ModelRole::RegistryList.load(std::memory_order_acquire)) return;
  try {
    ModelRole::RegistryOwner() = std::make_unique<TRoleRights>();
    ModelRole::RegistryList.store(ModelRole::RegistryOwner().get(), std::memory_order_release);
    // The program's areas and the levels their screens offer.
    RegisterRoleRightDefinitions();
  } catch (...) {
    ModelRole::RegistryList.store(nullptr);
    ModelRole::RegistryOwner().reset();
    LogCurrentException(QStringLiteral("[TRoleRightsManager.Check] exception: "));
  }
}

TRoleRights* TRoleRightsManager::GetRoleRights()
{
  Check();
  return ModelRole::RegistryList.load(std::memory_order_acquire);
}

void TRoleRightsManager::Register(const QString& AId, TRoleGroup AGroup)
{
  Check();
  TRoleRights* list = ModelRole::RegistryList.load(std::memory_order_acquire);
  if (!list) return;
  TDataLock lock(list);
  if (!lock) return;
  if (list->IndexOfById(AId, false) >= 0) return;  // the first registration wins
  TRoleRight right;
  right.SetId(AId);
  right.SetGroup(AGroup);
  list->Add(&right);
}

// ---- TRole ---------------------------------------------------------------------------------

TRole::TRole() : FRights(std::make_unique<TRoleRights>())
{
  TRole::Clear();
}

TRole::~TRole()
{
  TRole::Clear();
}

void TRole::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
  FClientSystemId = -1;
  FNumber = -1;
  FTitle.clear();
  FIsDefault = false;
  FVisible = false;
  FIsAdmin = false;
  FAuthorId = -1;
  FAuthor.clear();
  if (FRights) FRights->Clear();
}

int TRole::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  int code = 0;
  try {
    TDataAssignLock lock(this);
    code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TRole*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FId = source->FId;
    FClientSystemId = source->FClientSystemId;
    FNumber = source->FNumber;
    FTitle = source->FTitle;
    FIsDefault = source->FIsDefault;
    FVisible = source->FVisible;
    FIsAdmin = source->FIsAdmin;
    FAuthorId = source->FAuthorId;
    FAuthor = source->FAuthor;
    code = FRights->Assign(source->FRights.get());
    if (code != 0) Clear();
    return code;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    code = e.IsOutOfMemory ? -2 : (code != 0 ? code : -1);
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TRole.Assign] exception: "), e);
    return code;
  }
}

#define ERP_ROLE_FIELD(Type, Name, Empty)       \
  Type TRole::Name() const                      \
  {                                             \
    TDataLock lock(this);                       \
    return lock ? F##Name : Empty;              \
  }                                             \
  void TRole::Set##Name(Type AValue)            \
  {                                             \
    TDataLock lock(this);                       \
    if (lock) F##Name = AValue;                 \
  }

ERP_ROLE_FIELD(qint64, Id, -1)
ERP_ROLE_FIELD(qint64, ClientSystemId, -1)
ERP_ROLE_FIELD(int, Number, -1)
ERP_ROLE_FIELD(bool, IsDefault, false)
ERP_ROLE_FIELD(bool, Visible, false)
ERP_ROLE_FIELD(bool, IsAdmin, false)
ERP_ROLE_FIELD(qint64, AuthorId, -1)
#undef ERP_ROLE_FIELD

QString TRole::Title() const
{
  TDataLock lock(this);
  return lock ? FTitle : QString();
}

void TRole::SetTitle(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FTitle = AValue;
}

QString TRole::Author() const
{
  TDataLock lock(this);
  return lock ? FAuthor : QString();
}

void TRole::SetAuthor(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FAuthor = AValue;
}

void TRole::SetRights(const TRoleRights* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FRights->Assign(AValue);
  else
    FRights->Clear();
}

// ---- TRoles --------------------------------------------------------------------------------

TRoles::~TRoles()
{
  TRoles::Clear();
}

void TRoles::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBaseList::Clear();
  for (int i = int(FItems.count()) - 1; i >= 0; --i) Delete(i);
}

int TRoles::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int code = TBaseList::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TRoles*>(ASource);
  if (!source) return 0;
  TDataLock sourceLock(source);
  if (!sourceLock) {
    Clear();
    return -1;
  }
  int index = 0;
  try {
    FItems.reserve(source->FItems.count());
    for (; index < source->FItems.count(); ++index) {
      code = Add(source->FItems.at(index));
      if (code != 0) throw ERoleError(QStringLiteral("Assign failed with code: ") + QString::number(code));
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (e.ClassName != QLatin1String("ERoleError")) code = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TRoles.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "), e);
    return code;
  }
}

int TRoles::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TRoles::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TRoles::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

TRole* TRoles::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= FItems.count()) throw ERolesError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

int TRoles::IndexOfById(qint64 AId, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return -5;
  int lo = 0;
  int hi = int(FItems.count()) - 1;
  if (AIsQuickFind) {
    while (hi - lo > 4) {
      const int middle = lo + (hi - lo) / 2;
      const qint64 id = FItems.at(middle)->Id();
      if (id == AId) return middle;
      if (id < AId)
        lo = middle + 1;
      else
        hi = middle - 1;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (FItems.at(i)->Id() == AId) return i;
  return -5;
}

int TRoles::Add(const TRole* ASource)
{
  int code = -2;
  std::unique_ptr<TRole> item;
  try {
    item = std::make_unique<TRole>();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory) code = -1;
    LogException(QStringLiteral("[TRoles.Add.3] exception: "), e);
    return code;
  }
  bool isCopyFailed = false;
  try {
    const int copy = ASource ? item->Assign(ASource) : 0;
    if (copy != 0) {
      code = copy;
      isCopyFailed = true;
      throw ERolesError(QStringLiteral("Add a new item failed with code: ") + QString::number(copy));
    }
    TDataLock lock(this);
    if (!lock) throw ERolesError(QStringLiteral("Lock time-out"));
    FItems.append(item.get());
    item.release();
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!isCopyFailed) code = e.IsOutOfMemory ? -2 : -1;
    LogException(QStringLiteral("[TRoles.Add.4] exception: "), e);
    return code;
  }
}

int TRoles::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    delete FItems.at(AIndex);
    FItems.removeAt(AIndex);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TRoles.Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}
