#include "controllers/Controller.TitleDictionary.h"

#include "core/Core.Common.h"

TTitleFields ReadTitleFields(const QJsonObject& AObject)
{
  TTitleFields fields;
  fields.Id = SafeJsonInteger(AObject.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(AObject.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Title = SafeJsonString(AObject.value(QStringLiteral("name")));
  fields.Visible = IsTrueText(SafeJsonString(AObject.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  return fields;
}

void AddTitleItems(QString& AUrl, const QString& AKey, const TTitleFields& AFields)
{
  TBrokerHttpTask<>::AddQueryItem(AUrl, AKey + QStringLiteral("[client_system_id]"), QString::number(AFields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, AKey + QStringLiteral("[name]"), AFields.Title);
  TBrokerHttpTask<>::AddBoolItem(AUrl, AKey + QStringLiteral("[visible]"), AFields.Visible);
}

QString TitleRetrieveQuery(const QString& APath, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                           bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  QString url = APath;
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), AClientSystemId);
  TBrokerHttpTask<>::AddPagingItems(url, true, APage, ACount);
  AddTitleFilterItems(url, ATitleFilter, AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortAsc);
  return url;
}

void AddTitleFilterItems(QString& AUrl, const QString& ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                         bool AIsSortByTitle, bool AIsSortAsc)
{
  if (!ATitleFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("filter_name"), ATitleFilter);
  if (AVisibleFilter) TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (AIsSortById || AIsSortByTitle)
    TBrokerHttpTask<>::AddSortItems(AUrl, AIsSortById ? QStringLiteral("id") : QStringLiteral("name"), AIsSortAsc);
}
