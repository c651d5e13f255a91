#include "controllers/type_expense/Controller.TypeExpense.h"

#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

bool ParseTypeExpense(const QJsonValue& AValue, TTypeExpense* ATypeExpense)
{
  if (!ATypeExpense) return false;
  ATypeExpense->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TTypeExpenseFields f;
  f.Id = SafeJsonInteger(o.value(QStringLiteral("id")), f.Id);
  f.ClientSystemId = SafeJsonInteger(o.value(QStringLiteral("client_system_id")), f.ClientSystemId);
  f.Title = TrimText(SafeJsonString(o.value(QStringLiteral("name"))));
  f.IsMandatory = SafeJsonBoolean(o.value(QStringLiteral("mandatory")), f.IsMandatory);
  f.IsProject = SafeJsonBoolean(o.value(QStringLiteral("project")), f.IsProject);
  f.IsOffice = SafeJsonBoolean(o.value(QStringLiteral("office")), f.IsOffice);
  f.Visible = SafeJsonBoolean(o.value(QStringLiteral("visible")), f.Visible);
  ATypeExpense->SetFields(std::move(f));
  return true;
}

bool ParseTypeExpenses(const QJsonValue& AValue, TTypeExpenses* AList)
{
  return ReadEntityList(AValue, AList, &ParseTypeExpense, TEntityListFault::ClearAndFail);
}

void TTypeExpenseEntity::WriteQuery(QString& AUrl, const TFilterTypeExpenses& AFilter)
{
  using Q = TBrokerHttpTask<>;
  const TFilterTypeExpensesFields& f = AFilter.Values();
  Q::AddClientSystemItem(AUrl, f.ClientSystemId);
  Q::AddPagingItems(AUrl, AFilter.IsPages(), AFilter.Page(), AFilter.Count());
  if (const QString title = TrimText(f.Title); !title.isEmpty())
    Q::AddQueryItem(AUrl, QStringLiteral("filter_name"), title);
  if (f.IsProject) Q::AddQueryItem(AUrl, QStringLiteral("filter_project"), QStringLiteral("true"));
  if (f.IsOfficeMonth) Q::AddQueryItem(AUrl, QStringLiteral("filter_office"), QStringLiteral("true"));
  if (f.Visible) Q::AddQueryItem(AUrl, QStringLiteral("filter_visible"), QStringLiteral("true"));
  if (f.IsSortByTitle) Q::AddSortItems(AUrl, QStringLiteral("name"), f.IsSortAsc);
}

int StartTypeExpensesRetrieve(TBroker* ABroker, const TTypeExpensesStatusPtr& AStatus, const TFilterTypeExpenses* AFilter)
{
  return StartEntityTask<TBrokerTaskTypeExpensesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

void TTypeExpenseDictionary::WriteItem(QString& AUrl, const TTypeExpense& AItem)
{
  using Q = TBrokerHttpTask<>;
  const TTypeExpenseFields f = AItem.Snapshot();
  Q::AddQueryItem(AUrl, QStringLiteral("type_expense[client_system_id]"), QString::number(f.ClientSystemId));
  Q::AddBoolItem(AUrl, QStringLiteral("type_expense[mandatory]"), f.IsMandatory);
  Q::AddQueryItem(AUrl, QStringLiteral("type_expense[name]"), f.Title);
  Q::AddBoolItem(AUrl, QStringLiteral("type_expense[project]"), f.IsProject);
  Q::AddBoolItem(AUrl, QStringLiteral("type_expense[office]"), f.IsOffice);
  Q::AddBoolItem(AUrl, QStringLiteral("type_expense[visible]"), f.Visible);
}

TTypeExpenses* BrokerTypeExpenses(const TBroker* ABroker)
{
  return BrokerDictionaryList<TTypeExpenseDictionary>(ABroker);
}

void StartTypeExpenseAdd(TBroker* ABroker, const TTypeExpense* ATypeExpense)
{
  StartDictionary<TBrokerTaskTypeExpenseAdd_OLD>(ABroker, ATypeExpense);
}

void StartTypeExpenseCheck(TBroker* ABroker, qint64 ATypeExpenseId)
{
  StartDictionary<TBrokerTaskTypeExpenseCheck_OLD>(ABroker, ATypeExpenseId);
}

void StartTypeExpenseDelete(TBroker* ABroker, qint64 ATypeExpenseId)
{
  StartDictionary<TBrokerTaskTypeExpenseDelete_OLD>(ABroker, ATypeExpenseId);
}

void StartTypeExpenseUpdate(TBroker* ABroker, const TTypeExpense* ATypeExpense)
{
  StartDictionary<TBrokerTaskTypeExpenseUpdate_OLD>(ABroker, ATypeExpense);
}

void StartTypeExpensesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                               bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskTypeExpensesRetrieve_OLD>(ABroker, AClientSystemId, APage, ACount, ATitleFilter,
                                                       AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortAsc);
}
