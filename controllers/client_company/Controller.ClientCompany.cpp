#include "controllers/client_company/Controller.ClientCompany.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonObject>

bool ParseClientCompany(const QJsonValue& AValue, TClientCompany* AItem)
{
  if (!AItem) return false;
  AItem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TClientCompanyFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.ClientStructure = SafeJsonString(o.value(QStringLiteral("client_structure_name")));
  f.ClientCompany = SafeJsonString(o.value(QStringLiteral("client_entity_name")));
  AItem->SetFields(std::move(f));
  return true;
}

bool ParseClientCompanies(const QJsonValue& AValue, TClientCompanies* AList)
{
  return ReadEntityList(AValue, AList, &ParseClientCompany, TEntityListFault::ClearAndFail);
}

void TClientCompanyEntity::WriteQuery(QString& AUrl, const TFilterClientCompanies& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterClientCompaniesFields& f = AFilter.Values();
  const auto addText = [&AUrl](const char* AKey, const QString& AText) {
    if (!AText.isEmpty()) Q::AddQueryItem(AUrl, QLatin1String(AKey), AText);
  };
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  addText("filter_number", f.Number);
  if (f.ClientCompanyId >= 0) Q::AddQueryItem(AUrl, QStringLiteral("filter_id"), QString::number(f.ClientCompanyId));
  addText("filter_client_structure_name", f.ClientStructure);
  if (f.IsFilledClientCompany) Q::AddQueryItem(AUrl, QStringLiteral("filter_only_active_companies"), QStringLiteral("true"));
  addText("filter_client_entity_name", f.ClientCompany);
  addText("filter_me_structure", f.Structure);
  addText("filter_me_entity", f.Company);
  addText("filter_author", f.Author);
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  const struct
  {
    bool IsSet;
    const char* Field;
  } sorts[] = {
      {f.IsSortByNumber, "number"},
      {f.IsSortByLastProjectDate, "last_project_date"},
      {f.IsSortByClientStructure, "client_structure_name"},
      {f.IsSortByClientCompany, "client_entity_name"},
      {f.IsSortByStructure, "me_structure"},
      {f.IsSortByCompany, "me_entity"},
      {f.IsSortByAuthor, "author"},
  };
  for (const auto& sort : sorts) {
    if (!sort.IsSet) continue;
    Q::AddSortItems(AUrl, QLatin1String(sort.Field), f.IsSortAsc);
    break;
  }
}

int StartClientCompaniesRetrieve(TBroker* ABroker, const TClientCompaniesStatusPtr& AStatus,
                                 const TFilterClientCompanies* AFilter)
{
  return StartEntityTask<TBrokerTaskClientCompaniesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}
