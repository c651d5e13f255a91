#include "models/Model.Translate.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QHash>
#include <atomic>
#include <memory>
#include <mutex>

namespace ModelTranslate {
// Counts every change of any item's code; the registry's index is rebuilt when it moved.
std::atomic<quint64> CodeChanges{0};
}  // namespace ModelTranslate

// ---- TTranslate --------------------------------------------------------------------------------

TTranslate::TTranslate() : FValue(std::make_unique<TLocaleValue>())
{
  TTranslate::Clear();
}

TTranslate::~TTranslate() = default;

void TTranslate::SetValue(const TLocaleValue* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FValue->Assign(AValue);
  else
    FValue->Clear();
}

void TTranslate::Clear()
{
  TDataLock lock(this);
  TRemoteData::Clear();
  if (!lock) return;
  FId = -1;
  FCode.clear();
  ModelTranslate::CodeChanges.fetch_add(1, std::memory_order_relaxed);
  FGroup.clear();
  FDefaultValue.clear();
  FValue->Clear();
}

int TTranslate::Assign(const TData* ASource)
{
  try {
    TDataLock lock(this);
    const int code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TTranslate*>(ASource);
    if (!source || source == this) return 0;
    FId = source->Id();
    FCode = source->Code();
    ModelTranslate::CodeChanges.fetch_add(1, std::memory_order_relaxed);
    FGroup = source->Group();
    FDefaultValue = source->DefaultValue();
    TDataLock sourceLock(source);
    if (!sourceLock) throw ETranslatesError(QStringLiteral("Lock time-out"));
    const int valueCode = FValue->Assign(source->FValue.get());
    if (valueCode != 0) {
      Clear();
      return valueCode;
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[TTranslate.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

#define ERP_TRANSLATE_FIELD(Type, Name)                    \
  Type TTranslate::Name() const                            \
  {                                                        \
    TDataLock lock(this);                                  \
    return lock ? F##Name : Type();                        \
  }                                                        \
  void TTranslate::Set##Name(const Type& AValue)           \
  {                                                        \
    TDataLock lock(this);                                  \
    if (lock) F##Name = AValue;                            \
  }

qint64 TTranslate::Id() const
{
  TDataLock lock(this);
  return lock ? FId : -1;
}
void TTranslate::SetId(qint64 AValue)
{
  TDataLock lock(this);
  if (lock) FId = AValue;
}
QString TTranslate::Code() const
{
  TDataLock lock(this);
  return lock ? FCode : QString();
}
void TTranslate::SetCode(const QString& AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  FCode = AValue;
  ModelTranslate::CodeChanges.fetch_add(1, std::memory_order_relaxed);
}
ERP_TRANSLATE_FIELD(QString, Group)
ERP_TRANSLATE_FIELD(QString, DefaultValue)
#undef ERP_TRANSLATE_FIELD

// ---- TTranslates -------------------------------------------------------------------------------

int TTranslates::Add(const QString& ACode, const QString& AGroup, const QString& ADefaultValue)
{
  std::unique_ptr<TObject> stored;
  try {
    auto item = std::make_unique<TTranslate>();
    item->SetCode(ACode);
    item->SetGroup(AGroup);
    item->SetDefaultValue(ADefaultValue);
    stored = std::move(item);
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TTranslates.Add.1] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  return StoreItem(std::move(stored), "Add.2");
}

int TTranslates::Add(const QString& ACode)
{
  std::unique_ptr<TObject> stored;
  try {
    auto item = std::make_unique<TTranslate>();
    item->SetCode(ACode);
    stored = std::move(item);
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TTranslates.Add.3] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
  return StoreItem(std::move(stored), "Add.4");
}

int TTranslates::IndexOfByCode(const QString& ACode, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchIndex(AIsQuickFind, [&](int I) { return CompareTextAscii(Item(I)->Code(), ACode); });
}

// ---- TTranslatesManager ------------------------------------------------------------------------

namespace ModelTranslate {

struct TRegistry
{
  QStringList Groups;
  TTranslates Keys;
  // Folded code -> position of its first registration; guarded by the lock of Keys.
  QHash<QString, int> Index;
  // CodeChanges when the index was last known true.
  quint64 IndexChanges = 0;

  void Reindex()
  {
    IndexChanges = CodeChanges.load(std::memory_order_relaxed);
    Index.clear();
    const int count = Keys.Count();
    Index.reserve(count);
    for (int i = count - 1; i >= 0; --i) Index.insert(FoldTextAscii(Keys.GetItem(i)->Code()), i);
  }
};

std::atomic<TRegistry*> Registry{nullptr};

std::unique_ptr<TRegistry>& RegistryOwner()
{
  static std::unique_ptr<TRegistry> owner;
  return owner;
}

std::mutex& RegistryMutex()
{
  static std::mutex mutex;
  return mutex;
}

TRegistry* Instance()
{
  TTranslatesManager::Check();
  return Registry.load(std::memory_order_acquire);
}

}  // namespace ModelTranslate

void TTranslatesManager::Check()
{
  if (ModelTranslate::Registry.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> guard(ModelTranslate::RegistryMutex());
  if (ModelTranslate::Registry.load(std::memory_order_acquire)) return;
  try {
    ModelTranslate::RegistryOwner() = std::make_unique<ModelTranslate::TRegistry>();
    ModelTranslate::Registry.store(ModelTranslate::RegistryOwner().get(), std::memory_order_release);
  } catch (...) {
    ModelTranslate::Registry.store(nullptr);
    LogCurrentException(QStringLiteral("[TTranslatesManager.Check] exception: "));
  }
}

void TTranslatesManager::Register(const QString& AGroup)
{
  ModelTranslate::TRegistry* registry = ModelTranslate::Instance();
  if (registry && !registry->Groups.contains(AGroup)) registry->Groups.append(AGroup);
}

void TTranslatesManager::Register(const QString& AGroup, const QString& ACode, const QString& ADefaultValue)
{
  ModelTranslate::TRegistry* registry = ModelTranslate::Instance();
  if (!registry) return;
  TDataLock lock(&registry->Keys);
  if (!lock) return;
  const quint64 before = ModelTranslate::CodeChanges.load(std::memory_order_relaxed);
  const int position = registry->Keys.Count();
  if (registry->Keys.Add(ACode, AGroup, ADefaultValue) != 0) return;
  // The first registration of a code keeps answering. The index stays true unless a code
  // changed elsewhere meanwhile (then the next look-up rebuilds it).
  const QString key = FoldTextAscii(ACode);
  if (!registry->Index.contains(key)) registry->Index.insert(key, position);
  if (registry->IndexChanges == before) registry->IndexChanges = ModelTranslate::CodeChanges.load(std::memory_order_relaxed);
}

QString TTranslatesManager::RetrieveDefaultValue(const QString& ACode)
{
  ModelTranslate::TRegistry* registry = ModelTranslate::Instance();
  if (!registry) return QString();
  TDataLock lock(&registry->Keys);
  if (!lock) return QString();
  try {
    // Should a code have changed since (an item renamed through GetTranslates), the index follows.
    if (registry->IndexChanges != ModelTranslate::CodeChanges.load(std::memory_order_relaxed)) registry->Reindex();
    const int index = registry->Index.value(FoldTextAscii(ACode), -1);
    return index >= 0 ? registry->Keys.GetItem(index)->DefaultValue() : QString();
  } catch (...) {
    LogCurrentException(QStringLiteral("[TTranslatesManager.RetrieveDefaultValue] exception: "));
    return QString();
  }
}

QStringList TTranslatesManager::GetGroups()
{
  ModelTranslate::TRegistry* registry = ModelTranslate::Instance();
  return registry ? registry->Groups : QStringList();
}

const TTranslates* TTranslatesManager::GetTranslates()
{
  ModelTranslate::TRegistry* registry = ModelTranslate::Instance();
  return registry ? &registry->Keys : nullptr;
}
