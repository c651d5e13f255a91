// Structures and the service ("/structures"): the JSON of an item, the newer list retrieve of the
// search dialog (into a status the dialog owns), the older tasks of the list screen, which also
// report into status objects that the screen owns, and the broker's older status kinds, which
// nothing writes.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "controllers/Controller.Entity.Tasks.h"
#include "filters/Filter.Structures.h"
#include "models/Model.Structure.h"

#include <QtCore/QJsonObject>

ERP_EXCEPTION(ETaskStructuresRetrieveError, Exception)
ERP_EXCEPTION(ETaskStructureAddError, Exception)
ERP_EXCEPTION(ETaskStructureUpdateError, Exception)
ERP_EXCEPTION(ETaskStructureDeleteError, Exception)

using TStructuresStatus = TBrokerTaskStatus<TStructures>;
using TStructuresStatusPtr = TBrokerTaskStatusPtr<TStructures>;

// ---- JSON ----------------------------------------------------------------------------------

// "id" (only 0 or more), "client_system_id" (null below 0), "name" (untrimmed; null when empty),
// "visible". An empty object for no item.
QJsonObject StructureToJson(const TStructure* AStructure);
// {"structure": StructureToJson(..)} as UTF-8 JSON text. A failure is logged at level Info and
// raised: the task then sends nothing.
QByteArray MakeStructureBody(const TStructure* AStructure);
// Clears AStructure and reads an object into it (ids as 64 bits; "visible" true for "TRUE", "ON",
// "1" in any case and JSON true). False for no item or a present value that is not an object
// (the item is then untouched); an absent value leaves it cleared and gives true.
bool ParseStructure(const QJsonValue& AValue, TStructure* AStructure);
// Clears AStructures and appends every element of an array that is not null, each read into a
// new item whatever its id: an element that is no object becomes an item with Id -1. False only
// for no list.
bool ParseStructures(const QJsonValue& AValue, TStructures* AStructures);

// ---- the newer retrieve of the search dialog: REPLACES the status's list -------------------

struct TStructureEntity
{
  using Item = TStructure;
  using List = TStructures;
  using Filter = TFilterStructures;
  static constexpr const char* Path = "/structures";
  static constexpr TEntitySuccess Success = TEntitySuccess::TrueText;
  static bool ReadList(const QJsonValue& AValue, TStructures* AList) { return ParseStructures(AValue, AList); }
  // &filter_client_system (0 or more), paging or &skip_pagination, &filter_name, &filter_visible, the sort.
  static void WriteQuery(QString& AUrl, const TFilterStructures& AFilter);
};

ERP_DICTIONARY_TASK(TBrokerTaskStructuresRetrieve, TEntityListRetrieveTask, TStructureEntity)

// Raises "Empty broker", "Empty status", "Empty filter"; clears the status, marks it Waiting and
// queues the retrieve. 0.
int StartStructuresRetrieve(TBroker* ABroker, const TStructuresStatusPtr& AStatus, const TFilterStructures* AFilter);

// ---- the older tasks of the list screen: status objects the screen owns --------------------

// The result of an add, update or delete: the entry the service returned. Logged as TStatusStructure.
class TStatusStructureOldV2 final : public TBrokerTaskStatus<TStructure>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TStatusStructure"; }
  const char* ClassName() const noexcept override { return "TStatusStructure"; }
  // The owned entry (read its values under this object's lock); writing copies, nullptr clears.
  TStructure* Structure() const noexcept { return Entity(); }
  void SetStructure(const TStructure* AValue) { SetEntity(AValue); }
};

// The result of the older list retrieve: the pages merged by id. Logged as TStatusStructures.
class TStatusStructuresOldV2 final : public TBrokerTaskStatus<TStructures>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TStatusStructures"; }
  const char* ClassName() const noexcept override { return "TStatusStructures"; }
  TStructures* Structures() const noexcept { return Entity(); }
  void SetStructures(const TStructures* AValue) { SetEntity(AValue); }
};

using TStatusStructureOldV2Ptr = std::shared_ptr<TStatusStructureOldV2>;
using TStatusStructuresOldV2Ptr = std::shared_ptr<TStatusStructuresOldV2>;

struct TStructureDictionary : TDictionaryMembers<TBrokerLegacyMember::Structures>
{
  using Item = TStructure;
  using List = TStructures;
  static constexpr const char* Path = "/structures";
  static constexpr bool IsDeleteIdQuery = false;
  static QByteArray WriteBody(const TStructure& AItem) { return MakeStructureBody(&AItem); }
  static bool ReadItem(const QJsonValue& AValue, TStructure* AItem) { return ParseStructure(AValue, AItem); }
};

// The values of the older retrieve, taken from the filter: the tenant item always (empty below 0)
// and page and count whatever IsPages says, then &filter_name, &filter_visible and the sort.
struct TStructuresRetrieveOldV2Args
{
  TStructuresRetrieveOldV2Args(const TFilterStructures* AFilter);

  TFilterStructuresFields Values;
  int Page = 1;
  int Count = 50;

  QString Query() const;
};

ERP_GENERATION_TASK(TBrokerTaskStructuresRetrieve, OldV2, TDictionaryRetrieveTask, TStructureDictionary,
                    TStructuresRetrieveOldV2Args)
ERP_GENERATION_TASK(TBrokerTaskStructureAdd, OldV2, TDictionaryAddTask, TStructureDictionary)
ERP_GENERATION_TASK(TBrokerTaskStructureUpdate, OldV2, TDictionaryUpdateTask, TStructureDictionary)
ERP_GENERATION_TASK(TBrokerTaskStructureDelete, OldV2, TDictionaryDeleteTask, TStructureDictionary)

// Start routines of the list screen. Each raises "Empty broker", "Empty status", then "Empty
// filter" / "Empty data" for a null argument, or "Empty id" for a negative id to delete; then the
// status is cleared, marked Waiting and the task queued with the broker's base URL of this moment.
// An update of a structure without an id is refused (Failed with ConnectFailed, nothing sent, -5).
int StartStructuresRetrieveOldV2(TBroker* ABroker, const TStatusStructuresOldV2Ptr& AStatus,
                                 const TFilterStructures* AFilter);
int StartStructureAddOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, const TStructure* AStructure);
int StartStructureUpdateOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, const TStructure* AStructure);
int StartStructureDeleteOldV2(TBroker* ABroker, const TStatusStructureOldV2Ptr& AStatus, qint64 AId);

// ---- the broker's older status kinds of structures; nothing writes them ---------------------

ERP_LEGACY_STATUS(TStatusStructureAdd, TBrokerLegacyStatusId)
ERP_LEGACY_STATUS(TStatusStructureCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusStructureDelete_OLD, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusStructureUpdate_OLD, TRemoteData)
