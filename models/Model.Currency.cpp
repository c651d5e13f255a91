#include "models/Model.Currency.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "models/Model.Translate.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>

namespace ModelCurrency {

std::atomic<TCurrencies*> Registry{nullptr};

std::unique_ptr<TCurrencies>& RegistryOwner()
{
  static std::unique_ptr<TCurrencies> owner;
  return owner;
}

std::recursive_mutex& RegistryMutex()
{
  static std::recursive_mutex mutex;
  return mutex;
}

const QString Group = QStringLiteral("currencies");

QString Key(const QString& ACode, const char* ASuffix)
{
  return QStringLiteral("currency_") + ACode + QLatin1String(ASuffix);
}

// The translation keys of the registered codes, once per process: the translation registry keeps
// every key it is given, so a registry made again must not add them twice.
void RegisterTranslations(const TCurrencies& ACurrencies)
{
  static std::once_flag once;
  std::call_once(once, [&] {
    TTranslatesManager::Register(Group);
    TDataLock lock(&ACurrencies);
    if (!lock) return;
    for (int i = 0; i < ACurrencies.Count(); ++i) {
      const QString code = ACurrencies.GetItem(i)->Code();
      for (const char* suffix : {"", "_format", "_symbol"}) TTranslatesManager::Register(Group, Key(code, suffix), QString());
    }
  });
}

// The codes the client knows, sorted, and their translation keys.
void Initialize(TCurrencies& ACurrencies)
{
  try {
    for (const char* code : {"eur", "rub", "usd"}) TCurrenciesManager::Register(QLatin1String(code));
  } catch (...) {
    LogCurrentException(QStringLiteral("[Model.Currency.DoInitialize] exception: "));
  }
  try {
    ACurrencies.SortByCode(true);
    RegisterTranslations(ACurrencies);
  } catch (...) {
    LogCurrentException(QStringLiteral("[Model.Currency.DoInitialize] exception: "));
  }
}

}  // namespace ModelCurrency

// ---- TCurrencies ---------------------------------------------------------------------------

TCurrencies::TCurrencies() : TOwnedList(TOwnedListStyle{.DeleteStep = "Delete.2"}) {}

int TCurrencies::IndexOfByCode(const QString& ACode, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchIndex(AIsQuickFind, [&](int I) { return CompareTextAscii(Item(I)->Code(), ACode); });
}

void TCurrencies::SortByCode(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock) return;
  auto& items = ItemList();
  if (items.size() < 2) return;
  // A stable sort of positions: equal codes keep their order, so the order is a strict weak one.
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const int factor = AIsByAsc ? 1 : -1;
  std::stable_sort(order.begin(), order.end(), [&](size_t A, size_t B) {
    return factor * CompareTextAscii(Item(int(A))->Code(), Item(int(B))->Code()) < 0;
  });
  std::vector<std::unique_ptr<TObject>> sorted;
  sorted.reserve(items.size());
  for (const size_t index : order) sorted.push_back(std::move(items[index]));
  items.swap(sorted);
}

// ---- TCurrenciesManager --------------------------------------------------------------------

void TCurrenciesManager::Check()
{
  if (ModelCurrency::Registry.load(std::memory_order_acquire)) return;
  std::lock_guard<std::recursive_mutex> guard(ModelCurrency::RegistryMutex());
  if (ModelCurrency::Registry.load(std::memory_order_acquire)) return;
  try {
    ModelCurrency::RegistryOwner() = std::make_unique<TCurrencies>();
    ModelCurrency::Registry.store(ModelCurrency::RegistryOwner().get(), std::memory_order_release);
  } catch (...) {
    ModelCurrency::Registry.store(nullptr);
    ModelCurrency::RegistryOwner().reset();
    LogCurrentException(QStringLiteral("[TCurrenciesManager.Check] exception: "));
    return;
  }
  ModelCurrency::Initialize(*ModelCurrency::RegistryOwner());
}

TCurrencies* TCurrenciesManager::GetCurrencies()
{
  Check();
  return ModelCurrency::Registry.load(std::memory_order_acquire);
}

void TCurrenciesManager::Register(const QString& ACode)
{
  Check();
  TCurrencies* currencies = ModelCurrency::Registry.load(std::memory_order_acquire);
  if (!currencies) return;
  TDataLock lock(currencies);
  if (!lock || currencies->IndexOfByCode(ACode, false) >= 0) return;
  TCurrency currency;
  currency.SetId(-1);
  currency.SetCode(ACode);
  if (const int code = currencies->Add(&currency); code != 0)
    throw ECurrenciesError(QStringLiteral("Add a new item failed with code: ") + QString::number(code));
}

void TCurrenciesManager::Destroy()
{
  std::lock_guard<std::recursive_mutex> guard(ModelCurrency::RegistryMutex());
  try {
    ModelCurrency::Registry.store(nullptr, std::memory_order_release);
    ModelCurrency::RegistryOwner().reset();
  } catch (...) {
    LogCurrentException(QStringLiteral("[Model.Currency.DoFinalize] exception: "));
  }
}

// ---- texts ---------------------------------------------------------------------------------

QString CurrencyTitle(const QString& ACode)
{
  return TLocaleManager::GetLocaleValue(ModelCurrency::Key(ACode, ""), ACode);
}

QString CurrencySymbol(const QString& ACode)
{
  return TLocaleManager::GetLocaleValue(ModelCurrency::Key(ACode, "_symbol"), ACode);
}

QString CurrencyFormatAmount(const QString& ACode, const QString& AValue)
{
  QString text = TLocaleManager::GetLocaleValue(ModelCurrency::Key(ACode, "_format"), ACode);
  text.replace(QStringLiteral("#value#"), AValue);
  text.replace(QStringLiteral("#symbol#"), CurrencySymbol(ACode));
  return text;
}

QString CurrencyCodesByTitle(const QString& AText)
{
  const QString text = TrimText(AText);
  if (text.isEmpty()) return QString();
  QStringList codes;
  if (const TCurrencies* currencies = TCurrenciesManager::GetCurrencies()) {
    TDataLock lock(currencies);
    if (lock)
      for (int i = 0; i < currencies->Count(); ++i) {
        const QString code = currencies->GetItem(i)->Code();
        if (CurrencyTitle(code).contains(text, Qt::CaseInsensitive)) codes << code;
      }
  }
  return codes.isEmpty() ? QStringLiteral("-1") : codes.join(QLatin1Char(','));
}
