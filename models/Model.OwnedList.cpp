#include "models/Model.OwnedList.h"

#include "core/Core.Logging.h"

#include <algorithm>
#include <typeinfo>

int CompareListTitles(const QString& A, const QString& B) noexcept
{
  const auto fold = [](char16_t AChar) -> char16_t {
    return (AChar >= u'a' && AChar <= u'z') ? char16_t(AChar - (u'a' - u'A')) : AChar;
  };
  const qsizetype count = std::min(A.size(), B.size());
  const QChar* a = A.constData();
  const QChar* b = B.constData();
  for (qsizetype i = 0; i < count; ++i) {
    const char16_t x = fold(a[i].unicode());
    const char16_t y = fold(b[i].unicode());
    if (x != y) return x < y ? -1 : 1;
  }
  return (A.size() > B.size()) - (A.size() < B.size());
}

template <class TBase>
TOwnedItems<TBase>::~TOwnedItems()
{
  TDataLock lock(this);
  FItems.clear();
}

template <class TBase>
QString TOwnedItems<TBase>::LogPrefix(const char* AStep) const
{
  return QStringLiteral("[") + QString::fromLatin1(this->ClassName()) + QLatin1Char('.') + QLatin1String(AStep);
}

template <class TBase>
void TOwnedItems<TBase>::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBase::Clear();
  for (int i = int(FItems.size()) - 1; i >= 0; --i) Delete(i);
}

template <class TBase>
int TOwnedItems<TBase>::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  int code = 0;
  bool isCopyFailed = false;
  int index = FStyle.IsLockRaised ? -1 : 0;
  try {
    TDataLock lock(this);
    if (!lock) {
      if (FStyle.IsLockRaised) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
      return -1;
    }
    code = TBase::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TOwnedItems*>(ASource);
    if (!source || typeid(*source) != typeid(*this)) return 0;
    TDataLock sourceLock(source);
    if (!sourceLock) {
      if (FStyle.IsLockRaised) throw ELockTimeoutError(QStringLiteral("Lock time-out"));
      Clear();
      return -1;
    }
    SetCapacity(int(source->FItems.size()));
    for (index = 0; index < int(source->FItems.size()); ++index) {
      code = AddCopy(source->FItems[size_t(index)].get());
      if (code != 0) {
        isCopyFailed = true;
        RaiseError(true, QStringLiteral("Assign failed with code: ") + QString::number(code));
      }
    }
    AssignListFields(*source);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (!isCopyFailed) code = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(LogPrefix("Assign") + QStringLiteral("] index: ") + QString::number(index) + QStringLiteral(", exception: "),
                 e);
    return code;
  }
}

template <class TBase>
int TOwnedItems<TBase>::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.size()) : 0;
}

template <class TBase>
int TOwnedItems<TBase>::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

template <class TBase>
void TOwnedItems<TBase>::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock && AValue > int(FItems.size())) FItems.reserve(size_t(AValue));
}

template <class TBase>
TObject* TOwnedItems<TBase>::ItemAt(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= int(FItems.size())) RaiseError(false, QStringLiteral("Out of bounds."));
  return FItems[size_t(AIndex)].get();
}

template <class TBase>
int TOwnedItems<TBase>::StoreItem(std::unique_ptr<TObject> AItem, const char* AStep)
{
  try {
    TDataLock lock(this);
    if (!lock) {
      if (FStyle.AddLockCode != 0) return FStyle.AddLockCode;
      if (FStyle.IsLockRaised) throw ELockTimeoutError(QStringLiteral("Lock the list failed."));
      RaiseError(false, QStringLiteral("Lock time-out"));
    }
    FItems.push_back(std::move(AItem));
    ItemStored(FItems.back().get(), int(FItems.size()) - 1);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    AItem.reset();
    LogException(LogPrefix(AStep) + QStringLiteral("] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

template <class TBase>
int TOwnedItems<TBase>::AddCopy(const TObject* ASource)
{
  std::unique_ptr<TObject> item;
  try {
    item = CreateItem();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(LogPrefix(FStyle.CreateStep) + QStringLiteral("] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  int code = 0;
  try {
    if (ASource) {
      code = CopyItem(item.get(), ASource);
      if (code != 0) RaiseError(false, QStringLiteral("Add a new item failed with code: ") + QString::number(code));
    }
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    item.reset();
    LogException(LogPrefix(FStyle.CopyStep) + QStringLiteral("] exception: "), e);
    if (code != 0) return code;
    return e.IsOutOfMemory ? -2 : -1;
  }
  return StoreItem(std::move(item), FStyle.CopyStep);
}

template <class TBase>
int TOwnedItems<TBase>::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= int(FItems.size())) return -4;
  try {
    ItemDeleting(FItems[size_t(AIndex)].get());
    FItems.erase(FItems.begin() + AIndex);
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(LogPrefix(FStyle.DeleteStep) + QStringLiteral("] index: ") + QString::number(AIndex) +
                     QStringLiteral(", exception: "),
                 e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

template class TOwnedItems<TBaseList>;
template class TOwnedItems<TRemoteData>;
template class TOwnedItems<TPagedRemoteData>;
