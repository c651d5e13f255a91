// Invoice types and the service ("/type_invoices"): the JSON of a type, limited by a field mask,
// its readers, and the add, delete, list and update operations with their start routines (the
// service has no single read). The kind and the three flags of the model travel nowhere here.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.TypeInvoices.h"
#include "models/Model.TypeInvoice.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskTypeInvoiceAddError, Exception)
ERP_EXCEPTION(ETaskTypeInvoiceDeleteError, Exception)
ERP_EXCEPTION(ETaskTypeInvoicesRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypeInvoiceUpdateError, Exception)

using TTypeInvoiceStatus = TBrokerTaskStatus<TTypeInvoice>;
using TTypeInvoiceStatusPtr = TBrokerTaskStatusPtr<TTypeInvoice>;
using TTypeInvoicesStatus = TBrokerTaskStatus<TTypeInvoices>;
using TTypeInvoicesStatusPtr = TBrokerTaskStatusPtr<TTypeInvoices>;

// ---- JSON ----------------------------------------------------------------------------------

// "client_system_id" (only 0 or more), "name" (as typed, null when empty), "visible", each when
// the mask allows it ("#client_system_id#", "#title#", "#visible#", letter case as written; an
// empty mask allows all); never "id". An empty object for no item.
QJsonObject TypeInvoiceToJson(const TTypeInvoice* AItem, const QString& AFields);
// {"type_invoice": TypeInvoiceToJson(..)} as UTF-8 JSON text. A failure is logged at level Info
// and raised: the task then sends nothing.
QByteArray MakeTypeInvoiceBody(const TTypeInvoice* AItem, const QString& AFields);
// Clears AItem and reads an answer object into it (ids as 64 bits); false only for no item.
bool ParseTypeInvoice(const QJsonValue& AValue, TTypeInvoice* AItem);
// Clears AList and adds every object of an array, whatever its id; other elements are skipped.
// False only for no list.
bool ParseTypeInvoices(const QJsonValue& AValue, TTypeInvoices* AList);

struct TTypeInvoiceEntity
{
  using Item = TTypeInvoice;
  using List = TTypeInvoices;
  using Filter = TFilterTypeInvoices;
  static constexpr const char* Path = "/type_invoices";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static QByteArray WriteBody(const TTypeInvoice& AItem, const QString& AFields) { return MakeTypeInvoiceBody(&AItem, AFields); }
  static bool ReadItem(const QJsonValue& AValue, TTypeInvoice* AItem) { return ParseTypeInvoice(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TTypeInvoices* AList) { return ParseTypeInvoices(AValue, AList); }
  // &filter_client_system (0 or more only), paging, &filter_name, &filter_visible, the sort by
  // name; Response sends nothing.
  static void WriteQuery(QString& AUrl, const TFilterTypeInvoices& AFilter);
  // &id=<id>, then &client_system_id=<tenant> when it is 0 or more.
  static void WriteDeleteQuery(QString& AUrl, const TTypeInvoice& AItem);
};

// The page of a retrieve replaces the status's list, types without an id included.
ERP_DICTIONARY_TASK(TBrokerTaskTypeInvoiceAdd, TEntityAddTask, TTypeInvoiceEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeInvoiceDelete, TEntityDeleteTask, TTypeInvoiceEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeInvoicesRetrieve, TEntityListRetrieveTask, TTypeInvoiceEntity)
ERP_DICTIONARY_TASK(TBrokerTaskTypeInvoiceUpdate, TEntityUpdateTask, TTypeInvoiceEntity)

// Start routines (user-interface thread): see StartEntityTask. An update or delete of a type
// without an id is refused (-5, nothing sent).
int StartTypeInvoiceAdd(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity,
                        const QString& AFields);
int StartTypeInvoiceDelete(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity);
int StartTypeInvoicesRetrieve(TBroker* ABroker, const TTypeInvoicesStatusPtr& AStatus, const TFilterTypeInvoices* AFilter);
int StartTypeInvoiceUpdate(TBroker* ABroker, const TTypeInvoiceStatusPtr& AStatus, const TTypeInvoice* AEntity,
                           const QString& AFields);
