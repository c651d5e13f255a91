#include "controllers/currency/Controller.Currency.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace ControllerCurrency {

// One condition: "&<key>=" for a single value, else "&<key>s%5b%5d=" per value.
void AddListItems(QString& AUrl, const QString& AKey, const QStringList& AValues)
{
  using Q = TBrokerHttpTask<>;
  if (AValues.size() == 1) {
    Q::AddQueryItem(AUrl, AKey, AValues.first());
    return;
  }
  const QString key = AKey + QLatin1Char('s') + EncodeUrlParam(QStringLiteral("[]"));
  for (const QString& value : AValues) Q::AddQueryItem(AUrl, key, value);
}

}  // namespace ControllerCurrency

bool ParseCurrency(const QJsonValue& AValue, TCurrency* ACurrency)
{
  if (!ACurrency) return false;
  ACurrency->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TCurrencyFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Code = SafeJsonString(o.value(QStringLiteral("code")));
  ACurrency->SetFields(std::move(f));
  return true;
}

bool ParseCurrencies(const QJsonValue& AValue, TCurrencies* AList)
{
  return ReadEntityList(AValue, AList, &ParseCurrency, TEntityListFault::ClearAndFail, TEntityListElements::All);
}

bool CurrencyFilterIds(const QString& AIds, QStringList* AResult)
{
  QStringList ids;
  if (!AIds.isEmpty()) {
    for (const QString& piece : AIds.split(QLatin1Char(','))) {
      const QString id = TrimText(piece);
      bool ok = !id.isEmpty();
      for (const QChar c : id) ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
      if (ok) (void)id.toLongLong(&ok);
      if (!ok) return false;
      ids << id;
    }
  }
  if (AResult) *AResult = ids;
  return true;
}

void TCurrencyEntity::WriteQuery(QString& AUrl, const TFilterCurrencies& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterCurrenciesFields& f = AFilter.Values();
  // Page and count always go, whatever the filter's IsPages says.
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(AFilter.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(AFilter.Count()));
  QStringList ids;
  if (!CurrencyFilterIds(f.IDs, &ids)) throw EBrokerRequestError(QStringLiteral("The currency ids are not decimal."));
  if (!ids.isEmpty()) ControllerCurrency::AddListItems(AUrl, QStringLiteral("filter_id"), ids);
  if (const QString codes = TrimText(f.Codes); !codes.isEmpty())
    ControllerCurrency::AddListItems(AUrl, QStringLiteral("filter_code"), codes.split(QLatin1Char(',')));
  Q::AddSortItems(AUrl, QStringLiteral("code"), true);
}

int StartCurrenciesRetrieve(TBroker* ABroker, const TCurrenciesStatusPtr& AStatus, const TFilterCurrencies* AFilter)
{
  const bool isRefused = AFilter && !CurrencyFilterIds(AFilter->IDs(), nullptr);
  return StartEntityTask<TBrokerTaskCurrenciesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", isRefused);
}
