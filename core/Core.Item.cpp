#include "core/Core.Item.h"

#include "core/Core.Logging.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <stdexcept>

namespace CoreItem {

// Inside a catch block: whether the exception being handled is an E.
template <class E>
bool CurrentIs() noexcept
{
  try {
    throw;
  } catch (const E&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A failure of the item container itself (not of the item or the lock).
bool IsListFailure() noexcept
{
  return CurrentIs<EListError>() || CurrentIs<std::length_error>();
}

}  // namespace CoreItem

// ---------------------------------------------------------------------------------------------
// TSimpleItem

void TSimpleItem::Clear()
{
  FId = -1;
  FTitle.clear();
}

int TSimpleItem::Assign(const TSimpleItem* ASource)
{
  // Copying onto itself would clear the item first and lose it.
  if (ASource == this) return 0;
  try {
    Clear();
    if (ASource) {
      FId = ASource->FId;
      FTitle = ASource->FTitle;
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TSimpleItem.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

// ---------------------------------------------------------------------------------------------
// TSimpleItems

int TSimpleItems::Count() const
{
  TDataLock lock(this);
  return lock ? static_cast<int>(FItems.size()) : 0;
}

int TSimpleItems::First() const
{
  return Count() > 0 ? 0 : -1;
}

int TSimpleItems::Last() const
{
  return Count() - 1;
}

int TSimpleItems::Capacity() const
{
  TDataLock lock(this);
  return lock ? static_cast<int>(FItems.capacity()) : 0;
}

void TSimpleItems::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  const std::size_t wanted = std::max<std::size_t>(AValue < 0 ? 0 : std::size_t(AValue), FItems.size());
  if (wanted > FItems.capacity()) {
    FItems.reserve(wanted);
  } else if (wanted < FItems.capacity()) {
    // The vector never gives memory back on reserve; move the items into one of the asked size.
    std::vector<std::unique_ptr<TSimpleItem>> items;
    items.reserve(wanted);
    std::move(FItems.begin(), FItems.end(), std::back_inserter(items));
    FItems.swap(items);
  }
}

TSimpleItem* TSimpleItems::GetItem(int AIndex) const
{
  TDataAssignLock lock(this);
  if (AIndex < 0 || AIndex >= static_cast<int>(FItems.size()))
    throw ESimpleItemsError(QStringLiteral("Out of bounds."));
  return FItems[static_cast<std::size_t>(AIndex)].get();
}

void TSimpleItems::Append(std::unique_ptr<TSimpleItem> AItem)
{
  TDataAssignLock lock(this);
  // On a failure the vector is unchanged and the parameter frees the item.
  FItems.push_back(std::move(AItem));
}

int TSimpleItems::Add(qint64 AId, const QString& ATitle)
{
  int result = -2;
  std::unique_ptr<TSimpleItem> item;
  try {
    item = std::make_unique<TSimpleItem>();
    item->SetId(AId);
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory) result = -1;
    LogException(QStringLiteral("[TSimpleItems.Add.1] exception: "), e);
    return result;
  }
  try {
    item->SetTitle(ATitle);
    Append(std::move(item));
    result = 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory && !CoreItem::IsListFailure() && !CoreItem::CurrentIs<ESimpleItemsError>()) result = -1;
    item.reset();
    LogException(QStringLiteral("[TSimpleItems.Add.2] exception: "), e);
  }
  return result;
}

int TSimpleItems::Add(const TSimpleItem* ASource)
{
  int result = -2;
  std::unique_ptr<TSimpleItem> item;
  try {
    item = std::make_unique<TSimpleItem>();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory) result = -1;
    LogException(QStringLiteral("[TSimpleItems.Add.3] exception: "), e);
    return result;
  }
  try {
    result = item->Assign(ASource);
    if (result != 0)
      throw ESimpleItemsError(QStringLiteral("Add a new item failed with code: ") + QString::number(result));
    Append(std::move(item));
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    // The copy's own code stays; any later failure is one, never the 0 of a good copy.
    if (!CoreItem::CurrentIs<ESimpleItemsError>())
      result = (e.IsOutOfMemory || CoreItem::IsListFailure()) ? -2 : -1;
    item.reset();
    LogException(QStringLiteral("[TSimpleItems.Add.4] exception: "), e);
  }
  return result;
}

int TSimpleItems::Delete(int AIndex)
{
  int result = -4;
  try {
    TDataAssignLock lock(this);
    if (AIndex >= 0 && AIndex < static_cast<int>(FItems.size())) {
      FItems.erase(FItems.begin() + AIndex);
      result = 0;
    }
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!e.IsOutOfMemory) result = -1;
    LogException(QStringLiteral("[TSimpleItems.Delete] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "), e);
  }
  return result;
}

void TSimpleItems::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FItems.clear();
}

int TSimpleItems::Assign(const TData* ASource)
{
  // Copying onto itself would clear the list first and lose every item.
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  // The inherited Assign already clears this list through the virtual Clear.
  int result = TRemoteData::Assign(ASource);
  if (result != 0) {
    Clear();
    return result;
  }
  const auto* source = dynamic_cast<const TSimpleItems*>(ASource);
  if (!source) return 0;
  int index = -1;
  try {
    TDataAssignLock sourceLock(source);
    if (source->FItems.empty()) return 0;
    SetCapacity(static_cast<int>(source->FItems.size()));
    for (index = 0; index < static_cast<int>(source->FItems.size()); ++index) {
      const int code = Add(source->FItems[static_cast<std::size_t>(index)].get());
      if (code != 0) {
        result = code;
        throw ESimpleItemError(QStringLiteral("Assign failed with code: ") + QString::number(code));
      }
    }
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    // The failed add keeps its code; any other failure is one, never the 0 of the first step.
    if (!CoreItem::CurrentIs<ESimpleItemError>()) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TSimpleItems.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "), e);
  }
  return result;
}
