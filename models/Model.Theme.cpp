#include "models/Model.Theme.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace ModelTheme {

std::atomic<TThemes*> Registry{nullptr};

std::unique_ptr<TThemes>& RegistryOwner()
{
  static std::unique_ptr<TThemes> owner;
  return owner;
}

std::mutex& RegistryMutex()
{
  static std::mutex mutex;
  return mutex;
}

}  // namespace ModelTheme

// ---- TTheme --------------------------------------------------------------------------------

void TTheme::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FCode.clear();
  FTitle.clear();
}

int TTheme::Assign(const TData* ASource)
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
    const auto* source = dynamic_cast<const TTheme*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FCode = source->FCode;
    FTitle = source->FTitle;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TTheme.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : (code != 0 ? code : -1);
  }
}

QString TTheme::Code() const
{
  TDataLock lock(this);
  return lock ? FCode : QString();
}

void TTheme::SetCode(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FCode = AValue;
}

QString TTheme::Title() const
{
  TDataLock lock(this);
  return lock ? FTitle : QString();
}

void TTheme::SetTitle(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FTitle = AValue;
}

// ---- TThemes -------------------------------------------------------------------------------

TThemes::~TThemes()
{
  TThemes::Clear();
}

void TThemes::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TBaseList::Clear();
  for (int i = int(FItems.count()) - 1; i >= 0; --i) Delete(i);
}

int TThemes::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  TDataLock lock(this);
  if (!lock) return -1;
  int code = TBaseList::Assign(ASource);
  if (code != 0) {
    Clear();
    return code;
  }
  const auto* source = dynamic_cast<const TThemes*>(ASource);
  if (!source) return 0;
  TDataLock sourceLock(source);
  if (!sourceLock) {
    Clear();
    return -1;
  }
  for (int i = 0; i < source->FItems.count(); ++i) {
    code = Add(source->FItems.at(i));
    if (code != 0) {
      Clear();
      LogException(QStringLiteral("[TThemes.Assign] index: ") + QString::number(i) + QStringLiteral(", exception: "),
                   TExceptionInfo{QStringLiteral("EThemesError"), QStringLiteral("Assign failed with code: ") + QString::number(code)});
      return code;
    }
  }
  return 0;
}

int TThemes::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.count()) : 0;
}

int TThemes::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TThemes::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(std::max<qsizetype>(AValue, FItems.count()));
}

TTheme* TThemes::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= FItems.count()) throw EThemesError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

int TThemes::Add(const TTheme* ASource)
{
  std::unique_ptr<TTheme> item;
  try {
    item = std::make_unique<TTheme>();
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TThemes.Add.3] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  const int copy = ASource ? item->Assign(ASource) : 0;
  if (copy != 0) {
    LogException(QStringLiteral("[TThemes.Add.4] exception: "),
                 TExceptionInfo{QStringLiteral("EThemesError"), QStringLiteral("Add a new item failed with code: ") + QString::number(copy)});
    return copy;
  }
  try {
    TDataLock lock(this);
    if (!lock) return -2;
    FItems.append(item.get());
    item.release();
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TThemes.Add.4] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TThemes::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= FItems.count()) return -4;
  try {
    delete FItems.at(AIndex);
    FItems.removeAt(AIndex);
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[TThemes.Delete.2] index: ") + QString::number(AIndex) + QStringLiteral(", exception: "));
    return -1;
  }
}

int TThemes::IndexOfByCode(const QString& ACode, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock || FItems.isEmpty()) return -5;
  int lo = 0;
  int hi = int(FItems.count()) - 1;
  if (AIsQuickFind) {
    while (hi - lo > 4) {
      const int middle = lo + (hi - lo) / 2;
      const int order = CompareTextAscii(FItems.at(middle)->Code(), ACode);
      if (order == 0) return middle;
      if (order < 0)
        lo = middle + 1;
      else
        hi = middle - 1;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (CompareTextAscii(FItems.at(i)->Code(), ACode) == 0) return i;
  return -5;
}

// ---- TThemesManager ------------------------------------------------------------------------

void TThemesManager::Check()
{
  if (ModelTheme::Registry.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> guard(ModelTheme::RegistryMutex());
  if (ModelTheme::Registry.load(std::memory_order_acquire)) return;
  try {
    ModelTheme::RegistryOwner() = std::make_unique<TThemes>();
    ModelTheme::Registry.store(ModelTheme::RegistryOwner().get(), std::memory_order_release);
  } catch (...) {
    ModelTheme::Registry.store(nullptr);
    LogCurrentException(QStringLiteral("[TThemesManager.Check] exception: "));
  }
}

void TThemesManager::Register(const QString& ACode)
{
  Check();
  TThemes* themes = ModelTheme::Registry.load(std::memory_order_acquire);
  if (!themes) return;
  TDataLock lock(themes);
  if (!lock || themes->IndexOfByCode(ACode, false) >= 0) return;
  TTheme theme;
  theme.SetCode(ACode);
  themes->Add(&theme);
}

QStringList TThemesManager::ThemeCodesToArray()
{
  Check();
  QStringList result;
  const TThemes* themes = ModelTheme::Registry.load(std::memory_order_acquire);
  if (!themes) return result;
  const int count = themes->Count();
  for (int i = 0; i < count; ++i) {
    try {
      result.append(themes->GetItem(i)->Code());
    } catch (const EThemesError&) {
      break;
    }
  }
  return result;
}

const TThemes* TThemesManager::GetThemes()
{
  Check();
  return ModelTheme::Registry.load(std::memory_order_acquire);
}
