// Lead ways and the service: the five operations of the older generation, whose results go
// into the broker's members.
#pragma once

#include "controllers/Controller.TitleDictionary.h"
#include "models/Model.Leadway.h"

ERP_DICTIONARY_STATUS(TStatusLeadwayAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusLeadwayCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusLeadwayDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusLeadwayUpdate, TRemoteData)

// Replaces every field of ALeadway by the entry's "id", "client_system_id", "name" and
// "visible"; false, with the item untouched, for a missing value or item.
inline bool ParseLeadway(const QJsonValue& AValue, TLeadway* ALeadway) { return ParseTitleItem(AValue, ALeadway); }

struct TLeadwayDictionary : TTitleDictionary<TLeadwayDictionary, TLeadway, TLeadways, TBrokerLegacyMember::Leadways>
{
  static constexpr const char* Path = "/leadways";
  static constexpr const char* ItemKey = "leadway";
  static bool ReadItem(const QJsonValue& AValue, TLeadway* AItem) { return ParseLeadway(AValue, AItem); }
};
using TLeadwaysRetrieveArgs = TTitleRetrieveArgs<TLeadwayDictionary>;

ERP_DICTIONARY_TASK(TBrokerTaskLeadwayAdd, TDictionaryAddTask, TLeadwayDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadwayCheck, TDictionaryCheckTask, TLeadwayDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadwayDelete, TDictionaryDeleteTask, TLeadwayDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadwayUpdate, TDictionaryUpdateTask, TLeadwayDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadwaysRetrieve, TDictionaryRetrieveTask, TLeadwayDictionary, TLeadwaysRetrieveArgs)

// The broker's list and start methods: the member is made ready and marked Waiting, the task queued.
inline TLeadways* BrokerLeadways(const TBroker* ABroker) { return BrokerDictionaryList<TLeadwayDictionary>(ABroker); }
inline void StartLeadwayAdd(TBroker* ABroker, const TLeadway* A) { StartDictionary<TBrokerTaskLeadwayAdd>(ABroker, A); }
inline void StartLeadwayCheck(TBroker* ABroker, qint64 AId) { StartDictionary<TBrokerTaskLeadwayCheck>(ABroker, AId); }
inline void StartLeadwayDelete(TBroker* ABroker, qint64 AId) { StartDictionary<TBrokerTaskLeadwayDelete>(ABroker, AId); }
inline void StartLeadwayUpdate(TBroker* ABroker, const TLeadway* A) { StartDictionary<TBrokerTaskLeadwayUpdate>(ABroker, A); }
inline void StartLeadwaysRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                                  bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskLeadwaysRetrieve>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, AVisibleFilter,
                                               AIsSortById, AIsSortByTitle, AIsSortAsc);
}
