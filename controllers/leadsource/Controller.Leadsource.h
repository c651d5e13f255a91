// Lead sources and the service: the five operations of the older generation, whose results go
// into the broker's members.
#pragma once

#include "controllers/Controller.TitleDictionary.h"
#include "models/Model.Leadsource.h"

ERP_DICTIONARY_STATUS(TStatusLeadsourceAdd, TBrokerLegacyStatusId)
ERP_DICTIONARY_STATUS(TStatusLeadsourceCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusLeadsourceDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusLeadsourceUpdate, TRemoteData)

// Replaces every field of ALeadsource by the entry's "id", "client_system_id", "name" and
// "visible"; false, with the item untouched, for a missing value or item.
inline bool ParseLeadsource(const QJsonValue& AValue, TLeadsource* ALeadsource) { return ParseTitleItem(AValue, ALeadsource); }

struct TLeadsourceDictionary
    : TTitleDictionary<TLeadsourceDictionary, TLeadsource, TLeadsources, TBrokerLegacyMember::Leadsources>
{
  static constexpr const char* Path = "/leadsources";
  static constexpr const char* ItemKey = "leadsource";
  static bool ReadItem(const QJsonValue& AValue, TLeadsource* AItem) { return ParseLeadsource(AValue, AItem); }
};
using TLeadsourcesRetrieveArgs = TTitleRetrieveArgs<TLeadsourceDictionary>;

ERP_DICTIONARY_TASK(TBrokerTaskLeadsourceAdd, TDictionaryAddTask, TLeadsourceDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadsourceCheck, TDictionaryCheckTask, TLeadsourceDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadsourceDelete, TDictionaryDeleteTask, TLeadsourceDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadsourceUpdate, TDictionaryUpdateTask, TLeadsourceDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskLeadsourcesRetrieve, TDictionaryRetrieveTask, TLeadsourceDictionary, TLeadsourcesRetrieveArgs)

// The broker's list and start methods: the member is made ready and marked Waiting, the task queued.
inline TLeadsources* BrokerLeadsources(const TBroker* ABroker) { return BrokerDictionaryList<TLeadsourceDictionary>(ABroker); }
inline void StartLeadsourceAdd(TBroker* ABroker, const TLeadsource* A) { StartDictionary<TBrokerTaskLeadsourceAdd>(ABroker, A); }
inline void StartLeadsourceCheck(TBroker* ABroker, qint64 AId) { StartDictionary<TBrokerTaskLeadsourceCheck>(ABroker, AId); }
inline void StartLeadsourceDelete(TBroker* ABroker, qint64 AId) { StartDictionary<TBrokerTaskLeadsourceDelete>(ABroker, AId); }
inline void StartLeadsourceUpdate(TBroker* ABroker, const TLeadsource* A) { StartDictionary<TBrokerTaskLeadsourceUpdate>(ABroker, A); }
inline void StartLeadsourcesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                                     bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskLeadsourcesRetrieve>(ABroker, AClientSystemId, APage, ACount, ATitleFilter, AVisibleFilter,
                                                  AIsSortById, AIsSortByTitle, AIsSortAsc);
}
