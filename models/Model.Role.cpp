#include "models/Model.Role.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.RoleRights.h"

#include <algorithm>
#include <mutex>

namespace ModelRole {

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

void TRoleRight::TouchOwner() const noexcept
{
  if (FOwner) FOwner->InvalidateIndex();
}

void TRoleRight::SetId(const QString& AValue)
{
  Write(&Fields::Id, AValue);
  TouchOwner();
}

void TRoleRight::Clear()
{
  TEntity::Clear();
  TouchOwner();
}

int TRoleRight::Assign(const TRoleRight* ASource)
{
  const int result = TEntity::Assign(ASource);
  TouchOwner();
  return result;
}

bool TRoleRight::IsEditable() const noexcept
{
  const Fields& f = LockedFields();
  return f.IsDataAccess && (f.IsAdmin || f.IsExtended || f.IsSpecial);
}

bool TRoleRight::IsGranted() const noexcept
{
  const Fields& f = LockedFields();
  return f.IsView || f.IsFullView || f.IsExtended || f.IsAdmin || f.IsSpecial;
}

// ---- TRoleRights ---------------------------------------------------------------------------

int TRoleRights::FindIndex(const QString& AId) const
{
  if (FIsIndexDirty.load()) {
    // QHash::insert replaces: walking from the end leaves the first occurrence of each key.
    FIndex.clear();
    FIndex.reserve(qsizetype(ItemList().size()));
    for (int i = int(ItemList().size()) - 1; i >= 0; --i) FIndex.insert(FoldTextAscii(Item(i)->Snapshot().Id), i);
    FIsIndexDirty.store(false);
  }
  return FIndex.value(FoldTextAscii(AId), -5);
}

TRoleRight* TRoleRights::GetItem(const QString& AId) const
{
  TDataLock lock(this);
  if (!lock) return nullptr;
  const int index = FindIndex(AId);
  return index >= 0 ? Item(index) : nullptr;
}

int TRoleRights::IndexOfById(const QString& AId, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || ItemList().empty()) return -5;
  if (!AIsQuickFind) return FindIndex(AId);
  return SearchIndex(true, [&](int I) { return CompareTextAscii(Item(I)->Snapshot().Id, AId); });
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

void TRoleRights::ItemStored(TObject* AItem, int AIndex)
{
  auto* right = static_cast<TRoleRight*>(AItem);
  right->FOwner = this;
  if (!FIsIndexDirty.load()) {
    const QString key = FoldTextAscii(right->Snapshot().Id);
    if (!FIndex.contains(key)) FIndex.insert(key, AIndex);
  }
}

void TRoleRights::ItemDeleting(TObject* AItem)
{
  static_cast<TRoleRight*>(AItem)->FOwner = nullptr;
  FIsIndexDirty.store(true);
}

void TRoleRights::SortByTitle(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || ItemList().size() < 2) return;
  std::stable_sort(ItemList().begin(), ItemList().end(), [AIsByAsc](const auto& A, const auto& B) {
    const int order = CompareTextAscii(static_cast<const TRoleRight*>(A.get())->Snapshot().Title,
                                       static_cast<const TRoleRight*>(B.get())->Snapshot().Title);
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

TRole::TRole() : FRights(std::make_unique<TRoleRights>()) {}

TRole::~TRole() = default;

int TRole::CopyParts(const TRole& ASource)
{
  return FRights->Assign(ASource.FRights.get());
}

void TRole::ClearParts()
{
  FRights->Clear();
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
