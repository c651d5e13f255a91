#include "models/Model.User.GroupRequests.h"

#include "core/Core.Logging.h"

// =============================================================================================
// TUserGroupItem

int TUserGroupItem::AssignFailed(TUserGroupItem& ATarget) noexcept
{
  const TExceptionInfo e = CurrentExceptionInfo();
  try {
    ATarget.Clear();
    LogException(QStringLiteral("[") + QLatin1String(ATarget.ClassName()) + QStringLiteral(".Assign] exception: "), e);
  } catch (...) {
  }
  return e.IsOutOfMemory ? -2 : -1;
}

// =============================================================================================
// TUserGroupsBase

int TUserGroupsBase::CopyItem(TObject* ATarget, const TObject* ASource) const
{
  return static_cast<TUserGroupItem*>(ATarget)->Assign(static_cast<const TUserGroupItem*>(ASource));
}

int TUserGroupsBase::IndexOfByKey(const QString& AKey, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchIndex(AIsQuickFind, [&](int I) { return Item(I)->GroupKey().compare(AKey, Qt::CaseInsensitive); });
}

int TUserGroupsBase::MergeByKey(const TUserGroupsBase* ASource)
{
  if (!ASource || ASource == this) return 0;
  TDataLock lock(this);
  TDataLock sourceLock(ASource);
  if (!lock || !sourceLock) return -1;
  for (const auto& object : ASource->ItemList()) {
    const auto* item = static_cast<const TUserGroupItem*>(object.get());
    const int found = IndexOfByKey(item->GroupKey(), false);
    const int code = found >= 0 ? Item(found)->Assign(item) : AddItem(item);
    if (code != 0) return code;
  }
  if (ItemList().empty()) {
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
  return AssignItem(*this, ASource);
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
