#include "controllers/company/Controller.Company.h"

#include "controllers/Controller.Entity.Json.h"
#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

namespace {

// A company of a list page: only one the service stored (an id of 0 or more) is taken.
bool ReadListedCompany(const QJsonValue& AValue, TCompany* ACompany)
{
  return ParseCompany(AValue, ACompany) && ACompany->Id() >= 0;
}

}  // namespace

bool ParseCompany(const QJsonValue& AValue, TCompany* ACompany)
{
  if (!ACompany) return false;
  ACompany->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TCompanyFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = SafeJsonString(o.value(QStringLiteral("name")));
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), false);
  if (const QJsonValue taxation = o.value(QStringLiteral("type_taxation")); taxation.isObject()) {
    TTypeTaxation type;
    ParseTypeTaxation(taxation, &type);
    f.TypeTaxation = type.Snapshot();
  }
  ACompany->SetFields(std::move(f));
  return true;
}

bool ParseCompanies(const QJsonValue& AValue, TCompanies* AList)
{
  return ReadEntityList(AValue, AList, &ReadListedCompany, TEntityListFault::LeaveOut);
}

void TCompanyEntity::WriteQuery(QString& AUrl, const TFilterCompanies& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterCompaniesFields& f = AFilter.Values();
  Q::AddIdItem(AUrl, QStringLiteral("filter_client_system_id"), f.ClientSystemId);
  Q::AddPagingItems(AUrl, true, AFilter.Page(), AFilter.Count());
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (const QString title = TrimText(f.Title); !title.isEmpty()) Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartCompaniesRetrieve(TBroker* ABroker, const TCompaniesStatusPtr& AStatus, const TFilterCompanies* AFilter)
{
  return StartEntityTask<TBrokerTaskCompaniesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
