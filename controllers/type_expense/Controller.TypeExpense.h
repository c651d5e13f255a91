// Expense types and the service ("/type_expenses"): the readers of an expense type and of a list,
// the newer retrieve of the search dialog (its caller's status object) and the older operations of
// the list screen (results in the broker's members; add and update send the fields as
// "type_expense[..]" query items of a POST or PUT without body).
#pragma once

#include "controllers/Controller.Entity.Tasks.h"
#include "controllers/Controller.TitleDictionary.h"
#include "filters/Filter.TypeExpenses.h"
#include "models/Model.TypeExpense.h"

ERP_EXCEPTION(ETaskTypeExpenseAddError, Exception)
ERP_EXCEPTION(ETaskTypeExpenseCheckError, Exception)
ERP_EXCEPTION(ETaskTypeExpenseDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeExpensesRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeExpenseUpdateError, Exception)

using TTypeExpensesStatus = TBrokerTaskStatus<TTypeExpenses>;
using TTypeExpensesStatusPtr = TBrokerTaskStatusPtr<TTypeExpenses>;

// Clears ATypeExpense and, from an object, reads "id" and "client_system_id" (64 bits), "name"
// (trimmed) and the four flags (the JSON values true or false only); a value that is no object
// leaves it cleared. False only for no item.
bool ParseTypeExpense(const QJsonValue& AValue, TTypeExpense* ATypeExpense);
// Clears AList and adds every object of an array, each read into an item of its own (negative ids
// stay); a value that is no array gives an empty list. False for no list or a failed append.
bool ParseTypeExpenses(const QJsonValue& AValue, TTypeExpenses* AList);

// ---- the newer retrieve of the search dialog ------------------------------------------------

// "success" is the JSON value true only; the page replaces the status's list.
struct TTypeExpenseEntity
{
  using Item = TTypeExpense;
  using List = TTypeExpenses;
  using Filter = TFilterTypeExpenses;
  static constexpr const char* Path = "/type_expenses";
  static constexpr TEntitySuccess Success = TEntitySuccess::JsonBoolean;
  static bool ReadItem(const QJsonValue& AValue, TTypeExpense* AItem) { return ParseTypeExpense(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeExpenses* AList) { return ParseTypeExpenses(AValue, AList); }
  // &filter_client_system, paging, &filter_name (trimmed), &filter_project, &filter_office,
  // &filter_visible, and the sort by name when asked.
  static void WriteQuery(QString& AUrl, const TFilterTypeExpenses& AFilter);
};

class TBrokerTaskTypeExpensesRetrieve final
    : public TEntityListRetrieveTask<TBrokerTaskTypeExpensesRetrieve, TTypeExpenseEntity>
{
  ERP_CLASS(TBrokerTaskTypeExpensesRetrieve)
  using TEntityListRetrieveTask::TEntityListRetrieveTask;
};

// Start routine of the newer retrieve (user-interface thread): see StartEntityTask.
int StartTypeExpensesRetrieve(TBroker* ABroker, const TTypeExpensesStatusPtr& AStatus, const TFilterTypeExpenses* AFilter);

// ---- older operations: results go into the broker's members --------------------------------

ERP_LEGACY_STATUS(TStatusTypeExpenseAdd, TBrokerLegacyStatusId)
ERP_LEGACY_STATUS(TStatusTypeExpenseCheck, TBrokerLegacyStatusCheck)
ERP_LEGACY_STATUS(TStatusTypeExpenseDelete, TRemoteData)
ERP_LEGACY_STATUS(TStatusTypeExpenseUpdate, TRemoteData)

struct TTypeExpenseDictionary : TDictionaryMembers<TBrokerLegacyMember::TypeExpenses>
{
  using Item = TTypeExpense;
  using List = TTypeExpenses;
  static constexpr const char* Path = "/type_expenses";
  // type_expense[client_system_id] (also -1), [mandatory], [name], [project], [office], [visible].
  static void WriteItem(QString& AUrl, const TTypeExpense& AItem);
  static bool ReadItem(const QJsonValue& AValue, TTypeExpense* AItem) { return ParseTypeExpense(AValue, AItem); }
};

// The plain values of the older retrieve; the tenant item is always sent (empty below 0) and the
// title filter goes as typed.
using TTypeExpensesRetrieveArgs = TTitleRetrieveArgs<TTypeExpenseDictionary>;

ERP_LEGACY_TASK(TBrokerTaskTypeExpenseAdd, TDictionaryAddTask, TTypeExpenseDictionary)
ERP_LEGACY_TASK(TBrokerTaskTypeExpenseCheck, TDictionaryCheckTask, TTypeExpenseDictionary)
ERP_LEGACY_TASK(TBrokerTaskTypeExpenseDelete, TDictionaryDeleteTask, TTypeExpenseDictionary)
ERP_LEGACY_TASK(TBrokerTaskTypeExpenseUpdate, TDictionaryUpdateTask, TTypeExpenseDictionary)
ERP_LEGACY_TASK(TBrokerTaskTypeExpensesRetrieve, TDictionaryRetrieveTask, TTypeExpenseDictionary, TTypeExpensesRetrieveArgs)

// The broker's list of the older retrieve (nullptr when the broker is gone).
TTypeExpenses* BrokerTypeExpenses(const TBroker* ABroker);

// The broker's start methods of the older operations.
void StartTypeExpenseAdd(TBroker* ABroker, const TTypeExpense* ATypeExpense);
void StartTypeExpenseCheck(TBroker* ABroker, qint64 ATypeExpenseId);
void StartTypeExpenseDelete(TBroker* ABroker, qint64 ATypeExpenseId);
void StartTypeExpenseUpdate(TBroker* ABroker, const TTypeExpense* ATypeExpense);
void StartTypeExpensesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                               bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);
