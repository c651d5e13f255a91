#include "controllers/type_freelancer/Controller.TypeFreelancer.Query.h"

#include "controllers/Controller.Broker.Http.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

QString TTypeFreelancerQuery::ResponseSchema(const QString& ALocale)
{
  const QJsonArray only{QStringLiteral("id"), QStringLiteral("name_") + ALocale, QStringLiteral("visible")};
  return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("only"), only}}).toJson(QJsonDocument::Compact));
}

void TTypeFreelancerQuery::WriteList(QString& AUrl, const TFilterListBase& APaging, const TFilterTypeFreeLancersFields& AFields,
                                     const QString& ALocale)
{
  using Q = TBrokerHttpTask<>;
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system"), AFields.ClientSystemId);
  Q::AddQueryItem(AUrl, QStringLiteral("page"), QString::number(APaging.Page()));
  Q::AddQueryItem(AUrl, QStringLiteral("count"), QString::number(APaging.Count()));
  if (!AFields.Response) Q::AddQueryItem(AUrl, QStringLiteral("response_schema"), ResponseSchema(ALocale));
  if (const QString title = TrimText(AFields.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (AFields.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (AFields.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), AFields.IsSortAsc);
}

void TTypeFreelancerQuery::WriteItem(QString& AUrl, qint64 AClientSystemId)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("client_system_id"), AClientSystemId);
}

void TTypeFreelancerQuery::WriteUpdate(QString& AUrl, qint64 AClientSystemId)
{
  TBrokerHttpTask<>::AddIdItem(AUrl, QStringLiteral("filter_client_system"), AClientSystemId);
}
