#include "controllers/city/Controller.City.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace ControllerCity {

// The Russian name, or the English one when that is blank; trimmed.
QString ReadName(const QJsonObject& AObject)
{
  const QString name = TrimText(SafeJsonString(AObject.value(QStringLiteral("name_ru"))));
  return name.isEmpty() ? TrimText(SafeJsonString(AObject.value(QStringLiteral("name_en")))) : name;
}

}  // namespace ControllerCity

bool ParseCity(const QJsonValue& AValue, TCity* ACity)
{
  if (!ACity) return false;
  ACity->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TCityFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1));
  f.Title = ControllerCity::ReadName(o);
  // The country is read only inside the region; "visible" is not read.
  if (const QJsonValue state = o.value(QStringLiteral("state")); state.isObject()) {
    const QJsonObject region = state.toObject();
    f.Region = ControllerCity::ReadName(region);
    if (const QJsonValue country = region.value(QStringLiteral("country")); country.isObject()) {
      const QJsonObject c = country.toObject();
      f.CountryId = SafeJsonInteger(c.value(QStringLiteral("id")), qint64(-1));
      f.Country = ControllerCity::ReadName(c);
    }
  }
  ACity->SetFields(std::move(f));
  return true;
}

bool ParseCities(const QJsonValue& AValue, TCities* ACities)
{
  return ReadEntityList(AValue, ACities, &ParseCity, TEntityListFault::ClearAndFail);
}

QString TCityEntity::ListPath(const TFilterCities& AFilter)
{
  return AFilter.IsRegistration() ? QStringLiteral("/sign_up/cities?#locale#") : QStringLiteral("/cities?#locale#");
}

void TCityEntity::WriteQuery(QString& AUrl, const TFilterCities& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterCitiesFields& f = AFilter.Values();
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.CountryId >= 0) Q::AddQueryItem(AUrl, QStringLiteral("filter_country_id"), QString::number(f.CountryId));
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartCitiesRetrieve(TBroker* ABroker, const TCitiesStatusPtr& AStatus, const TFilterCities* AFilter)
{
  return StartEntityTask<TBrokerTaskCitiesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
