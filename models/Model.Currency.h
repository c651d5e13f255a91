// Currencies. The service knows a currency by its id and its lower-case code only ("eur"); what a
// user reads about it (title, symbol, how an amount is written) comes from the translation keys
// built from the code: "currency_<code>", "currency_<code>_symbol" and "currency_<code>_format"
// (with "#value#" and "#symbol#"), each showing the code itself when it has no translation.
// TCurrenciesManager registers the codes the client knows ("eur", "rub", "usd") and their keys in
// the translation group "currencies".
#pragma once

#include "core/Core.LocaleManager.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

#include <QtCore/QString>

ERP_EXCEPTION(ECurrenciesError, Exception)

struct TCurrencyFields
{
  qint64 Id = -1;
  QString Code;
  TLocaleValue Title;  // a title per interface language; nothing in the program fills it
  QString Symbol;
};

// A plain value: no lock, no states; a currency inside a list is guarded by the list's lock.
class TCurrency final : public TEntity<TCurrency, TCurrencyFields, TPlainItem>
{
  ERP_CLASS(TCurrency)
 public:
  // A new currency reads Id 0 (Clear gives -1).
  TCurrency() { SetId(0); }

  ERP_FIELD(qint64, Id)
  ERP_FIELD(QString, Code)
  ERP_FIELD(QString, Symbol)
  // The owned title itself; SetTitle copies every language of AValue into it (nullptr empties it).
  TLocaleValue* Title() noexcept { return &LockedFields().Title; }
  const TLocaleValue* Title() const noexcept { return &LockedFields().Title; }
  void SetTitle(const TLocaleValue* AValue) { LockedFields().Title.Assign(AValue); }
};

// The paged-list base's paging; positions run from 0, there is no First or Last.
class TCurrencies final : public TOwnedList<TCurrency, ECurrenciesError>
{
  ERP_CLASS(TCurrencies)
 public:
  TCurrencies();
  // First currency whose code equals ACode ignoring the case of a..z; -5 when none. With
  // AIsQuickFind the list must be in ascending code order.
  int IndexOfByCode(const QString& ACode, bool AIsQuickFind) const;
  // By code ignoring the case of a..z; equal codes keep their order.
  void SortByCode(bool AIsByAsc);

 private:
  using TOwnedList::First;
  using TOwnedList::Last;
};

// The codes the client knows. Class-wide; made and filled on first use ("eur", "rub", "usd",
// sorted, with their translation keys), on the user-interface thread, then only read.
class TCurrenciesManager
{
 public:
  static void Check();
  // The registered currencies themselves (never free them); nullptr when they cannot be made.
  static TCurrencies* GetCurrencies();
  // Appends a currency with that code (Id -1) unless one with an equal code is there.
  static void Register(const QString& ACode);
  // Frees the registry; the next use makes and fills it again.
  static void Destroy();
};

// The current language's texts of a currency code, the code itself where a key has no text.
QString CurrencyTitle(const QString& ACode);
QString CurrencySymbol(const QString& ACode);
// The currency's format text with "#value#" replaced by AValue and "#symbol#" by its symbol.
QString CurrencyFormatAmount(const QString& ACode, const QString& AValue);
// The codes of the registered currencies whose title holds the trimmed AText (case ignored),
// joined by ","; "-1" when none matches; the empty text for an empty AText.
QString CurrencyCodesByTitle(const QString& AText);
