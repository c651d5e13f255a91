// Cash boxes and the service ("/cash_boxes"): the readers of a cash box and of a page, and the
// list retrieve of the search dialogs. The tenant item is always sent, empty for the session's own
// tenant. The answer's "total_amount" over every listed cash box is not kept.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.CashBoxes.h"
#include "models/Model.CashBox.h"

using TCashBoxesStatus = TBrokerTaskStatus<TCashBoxes>;
using TCashBoxesStatusPtr = TBrokerTaskStatusPtr<TCashBoxes>;

// The short answer a pick list asks for, as JSON text before encoding: the id, name, visibility,
// kind and amount of each cash box and the code of its currency.
inline constexpr const char* CashBoxesResponseSchema =
    R"({"only":["id","name","visible","cash_box_type","amount"],"include":{"currency":{"only":["code"]}}})";

// Clears AItem and reads an answer object into it: "id" and "client_system_id" (64 bits) and
// "name". Any other value leaves it cleared. False only for no item.
bool ParseCashBox(const QJsonValue& AValue, TCashBox* AItem);
// Clears AList and adds a cash box per object of an array, in order (other elements are skipped).
// False for no list or a failed append (the list is then empty).
bool ParseCashBoxes(const QJsonValue& AValue, TCashBoxes* AList);

struct TCashBoxEntity
{
  using Item = TCashBox;
  using List = TCashBoxes;
  using Filter = TFilterCashBoxes;
  static constexpr const char* Path = "/cash_boxes";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static constexpr bool IsTotalItemsRead = true;
  static bool ReadItem(const QJsonValue& AValue, TCashBox* AItem) { return ParseCashBox(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TCashBoxes* AList) { return ParseCashBoxes(AValue, AList); }
  // &filter_client_system (empty below 0), paging, the short &response_schema for ComboBoxList,
  // &filter_name (trimmed, when not empty), &filter_cash_box_type, &filter_company_id (0 or
  // more), &filter_visible=true, the sort by name.
  static void WriteQuery(QString& AUrl, const TFilterCashBoxes& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskCashBoxesRetrieve, TEntityListRetrieveTask, TCashBoxEntity)

// Start routine (user-interface thread): see StartEntityTask. The page replaces the status's list.
int StartCashBoxesRetrieve(TBroker* ABroker, const TCashBoxesStatusPtr& AStatus, const TFilterCashBoxes* AFilter);
