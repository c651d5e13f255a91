// Property types and the service ("/type_properties"): the reader of a property type and the five
// operations of the older generation, whose results go into the broker's members or, started with
// a status object, into that object, which its caller owns. Add and update
// send the fields as "type_property[..]" query items of a POST or PUT without body; the list is
// read either for the tenant or, before sign-in, for a country of the sign-up wizard.
#pragma once

#include "controllers/Controller.TitleDictionary.h"
#include "models/Model.TypeProperty.h"

ERP_EXCEPTION(ETaskTypePropertyAddError, Exception)
ERP_EXCEPTION(ETaskTypePropertyCheckError, Exception)
ERP_EXCEPTION(ETaskTypePropertyDeleteError, Exception)
ERP_EXCEPTION(ETaskTypePropertiesRetrieveError, Exception)
ERP_EXCEPTION(ETaskTypePropertyUpdateError, Exception)

ERP_DICTIONARY_STATUS(TStatusTypePropertyAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusTypePropertyCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusTypePropertyDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusTypePropertyUpdate, TRemoteData)

// Replaces every field of ATypeProperty from an object: "id" and "client_system_id" (64 bits, -1
// when absent or no number), "name", and "visible" ("true", "on" or "1" in any letter case, or
// JSON true). False, with the item untouched, for no item or a value that is no object.
bool ParseTypeProperty(const QJsonValue& AValue, TTypeProperty* ATypeProperty);

struct TTypePropertyDictionary
    : TTitleDictionary<TTypePropertyDictionary, TTypeProperty, TTypeProperties, TBrokerLegacyMember::TypeProperties>
{
  static constexpr const char* Path = "/type_properties";
  static constexpr const char* ItemKey = "type_property";  // type_property[name]=...
  static bool ReadItem(const QJsonValue& AValue, TTypeProperty* AItem) { return ParseTypeProperty(AValue, AItem); }
};

// The values of a property types retrieve. With a registration country (0 or more) the sign-up
// list is read: before anyone is signed in, so a failure asks for no new sign-in.
struct TTypePropertiesRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString TitleFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByTitle = false;
  bool IsSortAsc = true;
  qint64 RegistrationCountryId = -1;

  bool IsRegistration() const noexcept { return RegistrationCountryId >= 0; }
  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskTypePropertyAdd, TDictionaryAddTask, TTypePropertyDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypePropertyCheck, TDictionaryCheckTask, TTypePropertyDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypePropertyDelete, TDictionaryDeleteTask, TTypePropertyDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypePropertyUpdate, TDictionaryUpdateTask, TTypePropertyDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskTypePropertiesRetrieve, TDictionaryRetrieveTask, TTypePropertyDictionary,
                    TTypePropertiesRetrieveArgs)

// The broker's list of the retrieve (nullptr when the broker is gone).
TTypeProperties* BrokerTypeProperties(const TBroker* ABroker);

// The broker's start methods: the member is made ready and marked Waiting, the task queued.
void StartTypePropertyAdd(TBroker* ABroker, const TTypeProperty* ATypeProperty);
void StartTypePropertyCheck(TBroker* ABroker, qint64 ATypePropertyId);
void StartTypePropertyDelete(TBroker* ABroker, qint64 ATypePropertyId);
void StartTypePropertyUpdate(TBroker* ABroker, const TTypeProperty* ATypeProperty);
void StartTypePropertiesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount,
                                 const QString& ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                                 bool AIsSortByTitle, bool AIsSortAsc, qint64 ARegistrationCountryId);

// Status objects a caller owns: an entry (add, update, delete), the in-use answer of a check, a page.
using TTypePropertyStatus = TBrokerTaskStatus<TBrokerLegacyStatusItem<TTypeProperty>>;
using TTypePropertyStatusPtr = std::shared_ptr<TTypePropertyStatus>;
using TTypePropertyCheckStatus = TBrokerTaskStatus<TBrokerLegacyStatusCheck>;
using TTypePropertyCheckStatusPtr = std::shared_ptr<TTypePropertyCheckStatus>;
using TTypePropertiesStatus = TBrokerTaskStatus<TTypeProperties>;
using TTypePropertiesStatusPtr = std::shared_ptr<TTypePropertiesStatus>;

// The same operations into the caller's status: each begins it (previous result cleared, Waiting)
// and queues the task; an id below 0 fails it at once and sends nothing. The answer of the start.
int StartTypePropertyAdd(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const TTypeProperty* ATypeProperty);
int StartTypePropertyCheck(TBroker* ABroker, const TTypePropertyCheckStatusPtr& AStatus, qint64 ATypePropertyId);
int StartTypePropertyDelete(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, qint64 ATypePropertyId);
int StartTypePropertyUpdate(TBroker* ABroker, const TTypePropertyStatusPtr& AStatus, const TTypeProperty* ATypeProperty);
int StartTypePropertiesRetrieve(TBroker* ABroker, const TTypePropertiesStatusPtr& AStatus, const TTypePropertiesRetrieveArgs& AArgs);
