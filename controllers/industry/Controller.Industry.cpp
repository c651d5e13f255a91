#include "controllers/industry/Controller.Industry.h"

#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseIndustry(const QJsonValue& AValue, TIndustry* AIndustry)
{
  if (!AIndustry) return false;
  AIndustry->Clear();
  if (AValue.isUndefined() || AValue.isNull()) return true;
  const QJsonObject object = AValue.toObject();
  TIndustryFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.Visible = IsTrueText(SafeJsonString(object.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  AIndustry->SetFields(std::move(fields));
  return true;
}

void TIndustryDictionary::WriteItem(QString& AUrl, const TIndustry& AItem)
{
  const TIndustryFields fields = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("industry[client_system_id]"), QString::number(fields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("industry[name]"), fields.Title);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("industry[visible]"), fields.Visible);
}

QString TIndustriesRetrieveArgs::Query() const
{
  QString url;
  if (IsRegistration()) {
    url = QStringLiteral("/sign_up/industries");
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
    TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("country_id"), RegistrationCountryId);
  } else {
    url = QStringLiteral("/industries");
    TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  }
  if (!TitleFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), TitleFilter);
  if (VisibleFilter) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (IsSortById || IsSortByTitle)
    TBrokerHttpTask<>::AddSortItems(url, IsSortById ? QStringLiteral("id") : QStringLiteral("name"), IsSortAsc);
  return url;
}

TIndustries* BrokerIndustries(const TBroker* ABroker)
{
  return ABroker ? dynamic_cast<TIndustries*>(ABroker->LegacyMember(TBrokerLegacyMember::Industries)) : nullptr;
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
