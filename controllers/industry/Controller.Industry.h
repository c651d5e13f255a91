// Industries and the service: the reader of an industry and the five operations of the older
// generation, whose results go into the broker's members.
#pragma once

#include "controllers/Controller.TitleDictionary.h"
#include "models/Model.Industry.h"

ERP_DICTIONARY_STATUS(TStatusIndustryAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusIndustryCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusIndustryDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusIndustryUpdate, TRemoteData)

// Clears AIndustry and reads "id", "client_system_id", "name" and "visible" ("true", "on" or "1"
// in any letter case, or JSON true); false only for a null item.
bool ParseIndustry(const QJsonValue& AValue, TIndustry* AIndustry);

struct TIndustryDictionary
    : TTitleDictionary<TIndustryDictionary, TIndustry, TIndustries, TBrokerLegacyMember::Industries>
{
  static constexpr const char* Path = "/industries";
  static constexpr const char* ItemKey = "industry";  // industry[name]=...
  static bool ReadItem(const QJsonValue& AValue, TIndustry* AItem) { return ParseIndustry(AValue, AItem); }
};

// The values of an industries retrieve. With a registration country (0 or more) the sign-up list
// is read: before anyone is signed in, so a failure asks for no new sign-in.
struct TIndustriesRetrieveArgs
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

ERP_DICTIONARY_TASK(TBrokerTaskIndustryAdd, TDictionaryAddTask, TIndustryDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskIndustryCheck, TDictionaryCheckTask, TIndustryDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskIndustryDelete, TDictionaryDeleteTask, TIndustryDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskIndustryUpdate, TDictionaryUpdateTask, TIndustryDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskIndustriesRetrieve, TDictionaryRetrieveTask, TIndustryDictionary, TIndustriesRetrieveArgs)

// The broker's members of these operations (nullptr when the broker is gone).
TIndustries* BrokerIndustries(const TBroker* ABroker);

// The start methods: the member is made ready and marked Waiting, the task queued.
void StartIndustryAdd(TBroker* ABroker, const TIndustry* AIndustry);
void StartIndustryCheck(TBroker* ABroker, qint64 AIndustryId);
void StartIndustryDelete(TBroker* ABroker, qint64 AIndustryId);
void StartIndustryUpdate(TBroker* ABroker, const TIndustry* AIndustry);
void StartIndustriesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                             bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc,
                             qint64 ARegistrationCountryId);
