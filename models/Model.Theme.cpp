#include "models/Model.Theme.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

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

// ---- TThemes -------------------------------------------------------------------------------

int TThemes::IndexOfByCode(const QString& ACode, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchIndex(AIsQuickFind, [&](int I) { return CompareTextAscii(Item(I)->Code(), ACode); });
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
