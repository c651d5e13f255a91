#include "controllers/type_property/Controller.TypeProperty.h"

#include <QtCore/QJsonObject>

bool ParseTypeProperty(const QJsonValue& AValue, TTypeProperty* ATypeProperty)
{
  if (!ATypeProperty || !AValue.isObject()) return false;
  ATypeProperty->SetFields(ReadTitleFields(AValue.toObject()));
  return true;
}

QString TTypePropertiesRetrieveArgs::Query() const
{
  if (!IsRegistration())
    return TitleRetrieveQuery(QStringLiteral("/type_properties"), ClientSystemId, Page, Count, TitleFilter, VisibleFilter,
                              IsSortById, IsSortByTitle, IsSortAsc);
  // The sign-up list names no tenant: the country's entries are offered to a new one.
  QString url = QStringLiteral("/sign_up/type_properties");
  TBrokerHttpTask<>::AddPagingItems(url, true, Page, Count);
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("country_id"), RegistrationCountryId);
  AddTitleFilterItems(url, TitleFilter, VisibleFilter, IsSortById, IsSortByTitle, IsSortAsc);
  return url;
}

TTypeProperties* BrokerTypeProperties(const TBroker* ABroker)
{
  return BrokerDictionaryList<TTypePropertyDictionary>(ABroker);
}

void StartTypePropertyAdd(TBroker* ABroker, const TTypeProperty* ATypeProperty)
{
  StartDictionary<TBrokerTaskTypePropertyAdd>(ABroker, ATypeProperty);
}

void StartTypePropertyCheck(TBroker* ABroker, qint64 ATypePropertyId)
{
  StartDictionary<TBrokerTaskTypePropertyCheck>(ABroker, ATypePropertyId);
}

void StartTypePropertyDelete(TBroker* ABroker, qint64 ATypePropertyId)
{
  StartDictionary<TBrokerTaskTypePropertyDelete>(ABroker, ATypePropertyId);
}

void StartTypePropertyUpdate(TBroker* ABroker, const TTypeProperty* ATypeProperty)
{
  StartDictionary<TBrokerTaskTypePropertyUpdate>(ABroker, ATypeProperty);
}

void StartTypePropertiesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                 const QString& ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                                 bool AIsSortByTitle, bool AIsSortAsc, qint64 ARegistrationCountryId)
{
  StartDictionary<TBrokerTaskTypePropertiesRetrieve>(ABroker, AClientSystemId, APage, ACount, ATitleFilter,
                                                     AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortAsc,
                                                     ARegistrationCountryId);
}

int StartTypePropertyAdd(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const TTypeProperty* ATypeProperty)
{
  return StartDictionaryFor<TBrokerTaskTypePropertyAdd>(ABroker, AStatus, {.IsRefused = !ATypeProperty}, ATypeProperty);
}

int StartTypePropertyCheck(TBroker* ABroker, const TTypePropertyCheckStatusPtr& AStatus, qint64 ATypePropertyId)
{
  return StartDictionaryFor<TBrokerTaskTypePropertyCheck>(ABroker, AStatus, {.IsRefused = ATypePropertyId < 0}, ATypePropertyId);
}

int StartTypePropertyDelete(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, qint64 ATypePropertyId)
{
  return StartDictionaryFor<TBrokerTaskTypePropertyDelete>(ABroker, AStatus, {.IsRefused = ATypePropertyId < 0}, ATypePropertyId);
}

int StartTypePropertyUpdate(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const TTypeProperty* ATypeProperty)
{
  return StartDictionaryFor<TBrokerTaskTypePropertyUpdate>(ABroker, AStatus, {.IsRefused = !ATypeProperty || ATypeProperty->Id() < 0},
                                                           ATypeProperty);
}

int StartTypePropertiesRetrieve(TBroker* ABroker, const TTypePropertiesStatusPtr& AStatus, const TTypePropertiesRetrieveArgs& AArgs)
{
  return StartDictionaryFor<TBrokerTaskTypePropertiesRetrieve>(ABroker, AStatus, {}, AArgs.ClientSystemId, AArgs.Page, AArgs.Count,
                                                               AArgs.TitleFilter, AArgs.VisibleFilter, AArgs.IsSortById,
                                                               AArgs.IsSortByTitle, AArgs.IsSortAsc, AArgs.RegistrationCountryId);
}
