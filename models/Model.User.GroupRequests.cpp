#include "models/Model.User.GroupRequests.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <typeinfo>

// =============================================================================================
// TUserGroupsBase

TUserGroupsBase::~TUserGroupsBase()
{
  TUserGroupsBase::Clear();
}

QString TUserGroupsBase::LogName() const
{
  return QString::fromLatin1(ClassName());
}

bool TUserGroupsBase::IsValidIndex(int AIndex) const
{
  return AIndex >= 0 && AIndex < static_cast<int>(FItems.size());
}

void TUserGroupsBase::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBaseList::Clear();
  for (int i = static_cast<int>(FItems.size()) - 1; i >= 0; --i) Delete(i);
}

int TUserGroupsBase::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  int result = 0;
  int index = -1;
  try {
    TDataAssignLock lock(this);
    result = TBaseList::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TUserGroupsBase*>(ASource);
    if (!source || typeid(*source) != typeid(*this)) return 0;
    TDataAssignLock sourceLock(source);
    SetCapacity(static_cast<int>(source->FItems.size()));
    for (index = 0; index < static_cast<int>(source->FItems.size()); ++index) {
      const int code = AddItem(source->FItems[static_cast<size_t>(index)].get());
      if (code != 0) {
        result = code;
        RaiseError(true, QStringLiteral("Assign failed with code: ") + QString::number(code));
      }
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[") + LogName() + QStringLiteral(".Assign] index: ") + QString::number(index) +
                     QStringLiteral(", exception: "),
                 e);
    return result;
  }
}

int TUserGroupsBase::Count() const
{
  TDataLock lock(this);
  return lock ? static_cast<int>(FItems.size()) : 0;
}

int TUserGroupsBase::Capacity() const
{
  TDataLock lock(this);
  return lock ? static_cast<int>(FItems.capacity()) : 0;
}

void TUserGroupsBase::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock && AValue > static_cast<int>(FItems.size())) FItems.reserve(static_cast<size_t>(AValue));
}

TUserGroupItem* TUserGroupsBase::ItemAt(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || !IsValidIndex(AIndex)) RaiseError(false, QStringLiteral("Out of bounds."));
  return FItems[static_cast<size_t>(AIndex)].get();
}

int TUserGroupsBase::AddItem(const TUserGroupItem* ASource)
{
  std::unique_ptr<TUserGroupItem> item;
  try {
    item = NewItem();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogName() + QStringLiteral(".Add.3] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  int result = 0;
  try {
    if (ASource) {
      result = item->Assign(ASource);
      if (result != 0) RaiseError(false, QStringLiteral("Add a new item failed with code: ") + QString::number(result));
    }
    TDataLock lock(this);
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock the list failed."));
    FItems.push_back(std::move(item));
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    item.reset();
    LogException(QStringLiteral("[") + LogName() + QStringLiteral(".Add.4] exception: "), e);
    if (result != 0) return result;
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TUserGroupsBase::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (!IsValidIndex(AIndex)) return -4;
  try {
    FItems.erase(FItems.begin() + AIndex);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[") + LogName() + QStringLiteral(".Delete] index: ") + QString::number(AIndex) +
                     QStringLiteral(", exception: "),
                 e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TUserGroupsBase::IndexOfByKey(const QString& AKey, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || FItems.empty()) return -5;
  const auto compareAt = [&](int AIndex) {
    return FItems[static_cast<size_t>(AIndex)]->GroupKey().compare(AKey, Qt::CaseInsensitive);
  };
  int lo = 0;
  int hi = static_cast<int>(FItems.size()) - 1;
  if (AIsQuickFind) {
    while (hi - lo > 4) {
      const int mid = lo + (hi - lo) / 2;
      const int c = compareAt(mid);
      if (c == 0) return mid;
      if (c < 0)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (compareAt(i) == 0) return i;
  return -5;
}

int TUserGroupsBase::MergeByKey(const TUserGroupsBase* ASource)
{
  if (!ASource || ASource == this) return 0;
  TDataLock lock(this);
  TDataLock sourceLock(ASource);
  if (!lock || !sourceLock) return -1;
  for (const auto& item : ASource->FItems) {
    const int found = IndexOfByKey(item->GroupKey(), false);
    const int code = found >= 0 ? FItems[static_cast<size_t>(found)]->Assign(item.get()) : AddItem(item.get());
    if (code != 0) return code;
  }
  if (FItems.empty()) {
    SetTotalPages(0);
    SetCurrentPage(0);
  } else {
    SetTotalPages(ASource->TotalPages());
    SetCurrentPage(ASource->CurrentPage());
  }
  return 0;
}

// =============================================================================================
// TUserGroupRequests

void TUserGroupRequests::Clear()
{
  Id = -1;
  Kind.clear();
  Title.clear();
  Expired = 0;
  Today = 0;
  Other = 0;
  Rejected = 0;
}

int TUserGroupRequests::Assign(const TUserGroupItem* ASource)
{
  try {
    Clear();
    const auto* source = dynamic_cast<const TUserGroupRequests*>(ASource);
    if (!source) return 0;
    Id = source->Id;
    Kind = source->Kind;
    Title = source->Title;
    Expired = source->Expired;
    Today = source->Today;
    Other = source->Other;
    Rejected = source->Rejected;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TUserGroupRequests.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

// =============================================================================================
// TUserGroupsRequests

TUserGroupRequests* TUserGroupsRequests::GetItem(int AIndex) const
{
  return static_cast<TUserGroupRequests*>(ItemAt(AIndex));
}

std::unique_ptr<TUserGroupItem> TUserGroupsRequests::NewItem() const
{
  return std::make_unique<TUserGroupRequests>();
}

void TUserGroupsRequests::RaiseError(bool AIsItem, const QString& AMessage) const
{
  if (AIsItem) throw EUserGroupRequestsError(AMessage);
  throw EUserGroupsRequestsError(AMessage);
}
