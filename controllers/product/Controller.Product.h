// Products and the service ("/products"): the reader of a product and of a list, the older
// operations of the products list screen (results in the broker's members or, started with a
// status object, in that object, which its caller owns) and the newer retrieve of the products
// search dialog.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Products.h"
#include "models/Model.Product.h"

ERP_EXCEPTION(ETaskProductAddError, Exception)
ERP_EXCEPTION(ETaskProductCheckError, Exception)
ERP_EXCEPTION(ETaskProductDeleteError, Exception)
ERP_EXCEPTION(ETaskProductsRetrieveError, Exception)
ERP_EXCEPTION(ETaskProductUpdateError, Exception)

using TProductsStatus = TBrokerTaskStatus<TProducts>;
using TProductsStatusPtr = TBrokerTaskStatusPtr<TProducts>;

// Clears AProduct and reads "id", "client_system_id" (64 bits), "name" (trimmed) and "visible"
// (the JSON value true or false only); false only for no product.
bool ParseProduct(const QJsonValue& AValue, TProduct* AProduct);
// Clears AList and adds every object of an array (negative ids too); a value that is no array
// gives an empty list. False for no list or a failed append.
bool ParseProducts(const QJsonValue& AValue, TProducts* AList);

// ---- older operations: results go into the broker's members --------------------------------

ERP_LEGACY_STATUS(TStatusProductAdd, TBrokerLegacyStatusId)
ERP_LEGACY_STATUS(TStatusProductCheck, TBrokerLegacyStatusCheck)
ERP_LEGACY_STATUS(TStatusProductDelete, TRemoteData)
ERP_LEGACY_STATUS(TStatusProductUpdate, TRemoteData)

struct TProductDictionary : TDictionaryMembers<TBrokerLegacyMember::Products>
{
  using Item = TProduct;
  using List = TProducts;
  static constexpr const char* Path = "/products";
  // product[client_system_id] (also -1), product[name], product[visible].
  static void WriteItem(QString& AUrl, const TProduct& AItem);
  static bool ReadItem(const QJsonValue& AValue, TProduct* AItem) { return ParseProduct(AValue, AItem); }
};

// The values of the older retrieve; the tenant item is always sent (empty below 0).
struct TProductsRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString TitleFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByTitle = false;
  bool IsSortAsc = true;

  QString Query() const;
};

ERP_LEGACY_TASK(TBrokerTaskProductAdd, TDictionaryAddTask, TProductDictionary)
ERP_LEGACY_TASK(TBrokerTaskProductCheck, TDictionaryCheckTask, TProductDictionary)
ERP_LEGACY_TASK(TBrokerTaskProductDelete, TDictionaryDeleteTask, TProductDictionary)
ERP_LEGACY_TASK(TBrokerTaskProductUpdate, TDictionaryUpdateTask, TProductDictionary)

ERP_LEGACY_TASK(TBrokerTaskProductsRetrieve, TDictionaryRetrieveTask, TProductDictionary, TProductsRetrieveArgs)

// The broker's list of the older retrieve (nullptr when the broker is gone).
TProducts* BrokerProducts(const TBroker* ABroker);

// The broker's start methods of the older operations.
void StartProductAdd(TBroker* ABroker, const TProduct* AProduct);
void StartProductCheck(TBroker* ABroker, qint64 AProductId);
void StartProductDelete(TBroker* ABroker, qint64 AProductId);
void StartProductUpdate(TBroker* ABroker, const TProduct* AProduct);
void StartProductsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                           bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);

// Status objects a caller owns: an entry (add, update, delete) and the in-use answer of a check;
// a page goes into a TProductsStatus.
using TProductStatus = TBrokerTaskStatus<TProduct>;
using TProductStatusPtr = std::shared_ptr<TProductStatus>;
using TProductCheckStatus = TBrokerTaskStatus<TBrokerLegacyStatusCheck>;
using TProductCheckStatusPtr = std::shared_ptr<TProductCheckStatus>;

// The older operations into the caller's status: each begins it (previous result cleared, Waiting)
// and queues the task; an id below 0 fails it at once and sends nothing. The answer of the start.
// The requests are those of the broker's start methods above.
int StartProductAdd(TBroker* ABroker, const TProductStatusPtr& AStatus, const TProduct* AProduct);
int StartProductCheck(TBroker* ABroker, const TProductCheckStatusPtr& AStatus, qint64 AProductId);
int StartProductDelete(TBroker* ABroker, const TProductStatusPtr& AStatus, qint64 AProductId);
int StartProductUpdate(TBroker* ABroker, const TProductStatusPtr& AStatus, const TProduct* AProduct);
int StartProductsRetrieve(TBroker* ABroker, const TProductsStatusPtr& AStatus, const TProductsRetrieveArgs& AArgs);

// ---- the newer retrieve of the search dialog ------------------------------------------------

// "success" is the JSON value true only; the list takes "Total-Count" as its TotalItems.
struct TProductEntity
{
  using Item = TProduct;
  using List = TProducts;
  using Filter = TFilterProducts;
  static constexpr const char* Path = "/products";
  static constexpr TEntitySuccess Success = TEntitySuccess::JsonBoolean;
  static constexpr bool IsTotalItemsRead = true;
  static bool ReadItem(const QJsonValue& AValue, TProduct* AItem) { return ParseProduct(AValue, AItem); }
  static bool ReadList(const QJsonValue& AValue, TProducts* AList) { return ParseProducts(AValue, AList); }
  // &filter_client_system, paging, &filter_name, &filter_visible, and always the sort.
  static void WriteQuery(QString& AUrl, const TFilterProducts& AFilter);
};

class TBrokerTaskProductsRetrieve final : public TEntityListRetrieveTask<TBrokerTaskProductsRetrieve, TProductEntity>
{
  ERP_CLASS(TBrokerTaskProductsRetrieve)
  using TEntityListRetrieveTask::TEntityListRetrieveTask;
};

// Start routine of the newer retrieve (user-interface thread): see StartEntityTask.
int StartProductsRetrieve(TBroker* ABroker, const TProductsStatusPtr& AStatus, const TFilterProducts* AFilter);
