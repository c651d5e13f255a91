#include "controllers/industry/Controller.Industry.h"

bool ParseIndustry(const QJsonValue& AValue, TIndustry* AIndustry)
{
  if (!AIndustry) return false;
  AIndustry->Clear();
  if (!AValue.isUndefined() && !AValue.isNull()) AIndustry->SetFields(ReadTitleFields(AValue.toObject()));
  return true;
}

QString TIndustriesRetrieveArgs::Query() const
{
  if (!IsRegistration())
    return TitleRetrieveQuery(QStringLiteral("/industries"), ClientSystemId, Page, Count, TitleFilter, VisibleFilter,
                              IsSortById, IsSortByTitle, IsSortAsc);
  QString url = QStringLiteral("/sign_up/industries");
  TBrokerHttpTask<>::AddPagingItems(url, true, Page, Count);
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("country_id"), RegistrationCountryId);
  AddTitleFilterItems(url, TitleFilter, VisibleFilter, IsSortById, IsSortByTitle, IsSortAsc);
  return url;
}

TIndustries* BrokerIndustries(const TBroker* ABroker)
{
  return BrokerDictionaryList<TIndustryDictionary>(ABroker);
}

void StartIndustryAdd(TBroker* ABroker, const TIndustry* AIndustry)
{
  StartDictionary<TBrokerTaskIndustryAdd>(ABroker, AIndustry);
}

void StartIndustryCheck(TBroker* ABroker, qint64 AIndustryId)
{
  StartDictionary<TBrokerTaskIndustryCheck>(ABroker, AIndustryId);
}

void StartIndustryDelete(TBroker* ABroker, qint64 AIndustryId)
{
  StartDictionary<TBrokerTaskIndustryDelete>(ABroker, AIndustryId);
}

void StartIndustryUpdate(TBroker* ABroker, const TIndustry* AIndustry)
{
  StartDictionary<TBrokerTaskIndustryUpdate>(ABroker, AIndustry);
}

void StartIndustriesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                             bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc,
                             qint64 ARegistrationCountryId)
{
  StartDictionary<TBrokerTaskIndustriesRetrieve>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, AVisibleFilter,
                                                 AIsSortById, AIsSortByTitle, AIsSortAsc, ARegistrationCountryId);
}
