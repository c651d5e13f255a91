#include "controllers/country/Controller.Country.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

bool ParseCountry(const QJsonValue& AValue, TCountry* ACountry)
{
  if (!ACountry) return false;
  ACountry->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TCountryFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Code = TrimText(SafeJsonString(o.value(QStringLiteral("code"))));
  f.Title = TrimText(SafeJsonString(o.value(QStringLiteral("name_ru"))));
  if (f.Title.isEmpty()) f.Title = TrimText(SafeJsonString(o.value(QStringLiteral("name_en"))));
  ACountry->SetFields(std::move(f));
  return true;
}

bool ParseCountries(const QJsonValue& AValue, TCountries* ACountries)
{
  return ReadEntityList(AValue, ACountries, &ParseCountry, TEntityListFault::ClearAndFail);
}

void TCountryEntity::WriteQuery(QString& AUrl, const TFilterCountries& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterCountriesFields& f = AFilter.Values();
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartCountriesRetrieve(TBroker* ABroker, const TCountriesStatusPtr& AStatus, const TFilterCountries* AFilter)
{
  return StartEntityTask<TBrokerTaskCountriesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
