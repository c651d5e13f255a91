#include "controllers/bet/Controller.Bet.h"

#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

namespace {

// A town's name without the blanks and control characters around it.
QString TownName(const QJsonValue& AValue)
{
  QString text = SafeJsonString(AValue);
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text.at(first).unicode() <= 0x20) ++first;
  while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
  return text.mid(first, last - first);
}

}  // namespace

bool ParseBet(const QJsonValue& AValue, TBet* ABet)
{
  if (!ABet || AValue.isUndefined() || AValue.isNull()) return false;
  const QJsonObject object = AValue.toObject();
  TBetFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.Visible = IsTrueText(SafeJsonString(object.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  fields.CityId = SafeJsonInteger(object.value(QStringLiteral("town_id")), qint64(-1));
  fields.ExternalValue = SafeJsonNumber(object.value(QStringLiteral("external_bid")), 0.0);
  fields.InternalValue = SafeJsonNumber(object.value(QStringLiteral("internal_bid")), 0.0);
  const QJsonValue town = object.value(QStringLiteral("town"));
  if (town.isObject()) {
    fields.City = TownName(town.toObject().value(QStringLiteral("name_ru")));
    if (fields.City.isEmpty()) fields.City = TownName(town.toObject().value(QStringLiteral("name_en")));
  }
  ABet->SetFields(std::move(fields));
  return true;
}

void TBetDictionary::WriteItem(QString& AUrl, const TBet& AItem)
{
  const TBetFields& fields = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("bet[client_system_id]"), QString::number(fields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("bet[name]"), fields.Title);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("bet[visible]"), fields.Visible);
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("bet[town_id]"), fields.CityId);
  TBrokerHttpTask<>::AddNumberItem(AUrl, QStringLiteral("bet[external_bid]"), fields.ExternalValue);
  TBrokerHttpTask<>::AddNumberItem(AUrl, QStringLiteral("bet[internal_bid]"), fields.InternalValue);
}

QString TBetsRetrieveArgs::Query() const
{
  QString url = QStringLiteral("/bets");
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
  TBrokerHttpTask<>::AddPagingItems(url, true, Page, Count);
  if (!TitleFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), TitleFilter);
  if (!CityFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_town"), CityFilter);
  if (VisibleFilter) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  const QString order = IsSortById      ? QStringLiteral("id")
                        : IsSortByTitle ? QStringLiteral("name")
                        : IsSortByCity  ? QStringLiteral("town")
                                        : QString();
  TBrokerHttpTask<>::AddSortItems(url, order, IsSortAsc);
  return url;
}

void StartBetsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                       const QString& ACityFilter, bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle,
                       bool AIsSortByCity, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskBetsRetrieve>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, ACityFilter,
                                           AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortByCity, AIsSortAsc);
}

bool TBrokerTaskBetSave::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  TBet item;
  return ReadAnswerItem(AData, item, false);
}

int StartBetUpdate(TBroker* ABroker, const TStatusBetSavePtr& AStatus, const TBet* ABet)
{
  BrokerCheckStart(ABroker, AStatus.get(), ABet, "Empty data");
  return StartDictionaryFor<TBrokerTaskBetSave>(ABroker, AStatus, {.IsRefused = ABet->Id() < 0}, ABet);
}

int StartBetAdd(TBroker* ABroker, const TBetStatusPtr& AStatus, const TBet* ABet)
{
  return StartDictionaryFor<TBrokerTaskBetAdd>(ABroker, AStatus, {.IsRefused = !ABet}, ABet);
}

int StartBetCheck(TBroker* ABroker, const TBetCheckStatusPtr& AStatus, qint64 ABetId)
{
  return StartDictionaryFor<TBrokerTaskBetCheck>(ABroker, AStatus, {.IsRefused = ABetId < 0}, ABetId);
}

int StartBetDelete(TBroker* ABroker, const TBetStatusPtr& AStatus, qint64 ABetId)
{
  return StartDictionaryFor<TBrokerTaskBetDelete>(ABroker, AStatus, {.IsRefused = ABetId < 0}, ABetId);
}

int StartBetsRetrieve(TBroker* ABroker, const TBetsStatusPtr& AStatus, const TBetsRetrieveArgs& AArgs)
{
  return StartDictionaryFor<TBrokerTaskBetsRetrieve>(ABroker, AStatus, {}, AArgs);
}
