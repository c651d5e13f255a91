#include "controllers/grade/Controller.Grade.h"

#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

#include <algorithm>

bool ParseGrade(const QJsonValue& AValue, TGrade* AGrade)
{
  if (!AGrade) return false;
  AGrade->Clear();
  if (AValue.isUndefined() || AValue.isNull()) return true;
  const QJsonObject object = AValue.toObject();
  TGradeFields fields;
  fields.Id = SafeJsonInteger(object.value(QStringLiteral("id")), qint64(-1));
  fields.ClientSystemId = SafeJsonInteger(object.value(QStringLiteral("client_system_id")), qint64(-1));
  fields.Level = SafeJsonInteger(object.value(QStringLiteral("lvl")), -1);
  fields.Title = SafeJsonString(object.value(QStringLiteral("name")));
  fields.Salary = SafeJsonNumber(object.value(QStringLiteral("salary")), 0.0);
  fields.TravelSum = SafeJsonNumber(object.value(QStringLiteral("travel_sum")), 0.0);
  fields.Visible = IsTrueText(SafeJsonString(object.value(QStringLiteral("visible")), QStringLiteral("FALSE")));
  AGrade->SetFields(std::move(fields));
  return true;
}

void TGradeDictionary::WriteItem(QString& AUrl, const TGrade& AItem)
{
  const TGradeFields& fields = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("grade[client_system_id]"), QString::number(fields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("grade[lvl]"), QString::number(std::max(fields.Level, 0)));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("grade[name]"), fields.Title);
  TBrokerHttpTask<>::AddNumberItem(AUrl, QStringLiteral("grade[salary]"), fields.Salary);
  TBrokerHttpTask<>::AddNumberItem(AUrl, QStringLiteral("grade[travel_sum]"), fields.TravelSum);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("grade[visible]"), fields.Visible);
}

void TGradeDictionary::WriteAddItem(QString& AUrl, const TGrade& AItem)
{
  const TGradeFields& fields = AItem.Snapshot();
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("grade[client_system_id]"), QString::number(fields.ClientSystemId));
  TBrokerHttpTask<>::AddQueryItem(AUrl, QStringLiteral("grade[name]"), fields.Title);
  TBrokerHttpTask<>::AddBoolItem(AUrl, QStringLiteral("grade[visible]"), fields.Visible);
}

QString TGradesRetrieveArgs::Query() const
{
  auto decimal = [](QString AText) { return AText.replace(QLatin1Char(','), QLatin1Char('.')); };
  QString url = QStringLiteral("/grades");
  TBrokerHttpTask<>::AddIdItem(url, QStringLiteral("filter_client_system"), ClientSystemId);
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("page"), QString::number(Page));
  TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("count"), QString::number(Count));
  if (!LevelFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_lvl"), LevelFilter);
  if (!TitleFilter.isEmpty()) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_name"), TitleFilter);
  if (!SalaryFilter.isEmpty())
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_salary"), decimal(SalaryFilter));
  if (!TravelSumFilter.isEmpty())
    TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_travel_sum"), decimal(TravelSumFilter));
  if (VisibleFilter) TBrokerHttpTask<>::AddQueryItem(url, QStringLiteral("filter_visible"), QStringLiteral("true"));
  QString keys;
  if (IsSortById) keys += QStringLiteral("id");
  if (IsSortByLevel) keys += QStringLiteral("lvl");
  if (IsSortByTitle) keys += QStringLiteral("name");
  if (IsSortBySalary) keys += QStringLiteral("salary");
  if (IsSortByTravelSum) keys += QStringLiteral("travel_sum");
  TBrokerHttpTask<>::AddSortItems(url, keys, IsSortAsc);
  return url;
}

TGrades* BrokerGrades(const TBroker* ABroker)
{
  return BrokerMember<TGrades>(ABroker, TBrokerLegacyMember::Grades);
}

void StartGradeAdd(TBroker* ABroker, const TGrade* AGrade)
{
  StartDictionary<TBrokerTaskGradeAdd>(ABroker, AGrade);
}

void StartGradeCheck(TBroker* ABroker, qint64 AGradeId)
{
  StartDictionary<TBrokerTaskGradeCheck>(ABroker, AGradeId);
}

void StartGradeDelete(TBroker* ABroker, qint64 AGradeId)
{
  StartDictionary<TBrokerTaskGradeDelete>(ABroker, AGradeId);
}

void StartGradeUpdate(TBroker* ABroker, const TGrade* AGrade)
{
  StartDictionary<TBrokerTaskGradeUpdate>(ABroker, AGrade);
}

void StartGradesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ALevelFilter,
                         const QString& ATitleFilter, const QString& ASalaryFilter, const QString& ATravelSumFilter,
                         bool AVisibleFilter, bool AIsSortById, bool AIsSortByLevel, bool AIsSortByTitle,
                         bool AIsSortBySalary, bool AIsSortByTravelSum, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskGradesRetrieve>(ABroker, AClientSystemId, APage, ACount, ALevelFilter, ATitleFilter,
                                             ASalaryFilter, ATravelSumFilter, AVisibleFilter, AIsSortById,
                                             AIsSortByLevel, AIsSortByTitle, AIsSortBySalary, AIsSortByTravelSum,
                                             AIsSortAsc);
}
