// The currency lookup ("/sign_up/currencies"): a page of the currencies the service knows, each
// an id and a code, read by a status object the caller owns. It goes to the sign-up area without
// the session headers, so it works before and after sign-in, and never asks for a new sign-in.
// The page merges by id into the status's list.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Currencies.h"
#include "models/Model.Currency.h"

#include <QtCore/QStringList>

ERP_EXCEPTION(ETaskCurrenciesRetrieveError, Exception)

using TCurrenciesStatus = TBrokerTaskStatus<TCurrencies>;
using TCurrenciesStatusPtr = TBrokerTaskStatusPtr<TCurrencies>;

// Clears ACurrency and reads "id" (64 bits, -1 when missing or not a whole number) and "code" of
// an object; any other value leaves it cleared. False only for no currency.
bool ParseCurrency(const QJsonValue& AValue, TCurrency* ACurrency);
// Clears AList and adds a currency per element of an array, in order (ids below 0 included; the
// merge leaves them out). False for no list or a failed append (the list is then empty).
bool ParseCurrencies(const QJsonValue& AValue, TCurrencies* AList);
// The ids of a filter's IDs text: the text split at commas, each piece trimmed. False when a
// piece is not a decimal id of 0 or more (an empty piece included); the empty text gives none.
bool CurrencyFilterIds(const QString& AIds, QStringList* AResult);

struct TCurrencyEntity
{
  using Item = TCurrency;
  using List = TCurrencies;
  using Filter = TFilterCurrencies;
  static constexpr const char* Path = "/sign_up/currencies";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr TEntityListStore ListStore = TEntityListStore::MergeById;
  static constexpr bool IsReAuth = false;
  static constexpr bool IsWithAuth = false;
  // No locale: page and count only, then the filter's items.
  static QString ListPath(const TFilterCurrencies&) { return QLatin1String(Path); }
  static bool ReadItem(const QJsonValue& AValue, TCurrency* AItem) { return ParseCurrency(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TCurrencies* AList) { return ParseCurrencies(AValue, AList); }
  // &page, &count (always), the ids ("&filter_id=" for one, "&filter_ids%5b%5d=" per id for
  // several), the codes the same way ("filter_code", "filter_codes"), the sort by code ascending.
  // Raises EBrokerRequestError for ids that are not decimal.
  static void WriteQuery(QString& AUrl, const TFilterCurrencies& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskCurrenciesRetrieve, TEntityListRetrieveTask, TCurrencyEntity)

// Start routine (user-interface thread): see StartEntityTask. A filter whose IDs are not decimal
// ids is refused (-5, nothing sent).
int StartCurrenciesRetrieve(TBroker* ABroker, const TCurrenciesStatusPtr& AStatus, const TFilterCurrencies* AFilter);
