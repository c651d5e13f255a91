// Bets and the service: the reader of a bet and the five operations of the older generation,
// whose results go into the broker's members or, started with a status object, into that object,
// which its caller owns. The add status keeps the whole bet the service stored (its town's name
// included), not only its id.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "models/Model.Bet.h"

class TStatusBetAdd final : public TBrokerLegacyStatusItem<TBet>
{
  ERP_CLASS(TStatusBetAdd)
 public:
  int Bet(TBet* ATarget) const { return CopyItemTo(ATarget); }
  void SetBet(const TBet* AValue) { SetItem(AValue); }
};
ERP_DICTIONARY_STATUS(TStatusBetCheck, TBrokerLegacyStatusCheck)
ERP_DICTIONARY_STATUS(TStatusBetDelete, TRemoteData)
ERP_DICTIONARY_STATUS(TStatusBetUpdate, TRemoteData)

// Replaces every field of ABet by the entry's "id", "client_system_id", "town_id" (64-bit, -1 when
// absent), "name", "visible" ("true", "on", "1" in any letter case, or JSON true), the rates
// "external_bid" and "internal_bid" (numbers, or texts with "." or ","), and the town's name:
// "name_ru" of the "town" object, or its "name_en" when that is blank. False, with the item
// untouched, for a missing value or item.
bool ParseBet(const QJsonValue& AValue, TBet* ABet);

struct TBetDictionary : TDictionaryMembers<TBrokerLegacyMember::Bets>
{
  using Item = TBet;
  using List = TBets;
  static constexpr const char* Path = "/bets";
  // bet[client_system_id], bet[name], bet[visible], bet[town_id] (empty below 0), and the rates
  // bet[external_bid], bet[internal_bid] with "." in every locale (NaN or infinity raise).
  static void WriteItem(QString& AUrl, const TBet& AItem);
  static bool ReadItem(const QJsonValue& AValue, TBet* AItem) { return ParseBet(AValue, AItem); }
};

// The values of a bets retrieve: the title filters "filter_name", the town's name as typed
// "filter_town", and the order by "id", else "name", else "town".
struct TBetsRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString TitleFilter;
  QString CityFilter;
  bool VisibleFilter = false;
  bool IsSortById = false;
  bool IsSortByTitle = false;
  bool IsSortByCity = false;
  bool IsSortAsc = true;

  QString Query() const;
};

ERP_DICTIONARY_TASK(TBrokerTaskBetAdd, TDictionaryAddTask, TBetDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskBetCheck, TDictionaryCheckTask, TBetDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskBetDelete, TDictionaryDeleteTask, TBetDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskBetUpdate, TDictionaryUpdateTask, TBetDictionary)
ERP_DICTIONARY_TASK(TBrokerTaskBetsRetrieve, TDictionaryRetrieveTask, TBetDictionary, TBetsRetrieveArgs)

// The broker's list and start methods: the member is made ready and marked Waiting, the task queued.
inline TBets* BrokerBets(const TBroker* ABroker) { return BrokerDictionaryList<TBetDictionary>(ABroker); }
inline void StartBetAdd(TBroker* ABroker, const TBet* ABet) { StartDictionary<TBrokerTaskBetAdd>(ABroker, ABet); }
inline void StartBetCheck(TBroker* ABroker, qint64 ABetId) { StartDictionary<TBrokerTaskBetCheck>(ABroker, ABetId); }
inline void StartBetDelete(TBroker* ABroker, qint64 ABetId) { StartDictionary<TBrokerTaskBetDelete>(ABroker, ABetId); }
inline void StartBetUpdate(TBroker* ABroker, const TBet* ABet) { StartDictionary<TBrokerTaskBetUpdate>(ABroker, ABet); }

// A bet's update that reports into a status its caller owns, one status per save, so that a
// screen sees the outcome of each save even while later ones are queued behind it. The answer's
// entry is read (an unreadable one fails the save) but kept nowhere; the status holds no entity.
using TStatusBetSave = TBrokerTaskStatus<TRemoteData>;
using TStatusBetSavePtr = std::shared_ptr<TStatusBetSave>;

class TBrokerTaskBetSave final : public TDictionaryUpdateTask<TBrokerTaskBetSave, TBetDictionary>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerTaskBetUpdate"; }
  const char* ClassName() const noexcept override { return "TBrokerTaskBetUpdate"; }
  using TDictionaryUpdateTask::TDictionaryUpdateTask;

 protected:
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// Begins AStatus and queues the update; a bet without an id fails at once and sends nothing.
int StartBetUpdate(TBroker* ABroker, const TStatusBetSavePtr& AStatus, const TBet* ABet);

void StartBetsRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ATitleFilter,
                       const QString& ACityFilter, bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle,
                       bool AIsSortByCity, bool AIsSortAsc);

// Status objects a caller owns: an entry (add, delete), the in-use answer of a check, a page.
using TBetStatus = TBrokerTaskStatus<TBrokerLegacyStatusItem<TBet>>;
using TBetStatusPtr = std::shared_ptr<TBetStatus>;
using TBetCheckStatus = TBrokerTaskStatus<TBrokerLegacyStatusCheck>;
using TBetCheckStatusPtr = std::shared_ptr<TBetCheckStatus>;
using TBetsStatus = TBrokerTaskStatus<TBets>;
using TBetsStatusPtr = std::shared_ptr<TBetsStatus>;

// The same operations into the caller's status: each begins it (previous result cleared, Waiting)
// and queues the task; an id below 0 fails it at once and sends nothing. The answer of the start.
int StartBetAdd(TBroker* ABroker, const TBetStatusPtr& AStatus, const TBet* ABet);
int StartBetCheck(TBroker* ABroker, const TBetCheckStatusPtr& AStatus, qint64 ABetId);
int StartBetDelete(TBroker* ABroker, const TBetStatusPtr& AStatus, qint64 ABetId);
int StartBetsRetrieve(TBroker* ABroker, const TBetsStatusPtr& AStatus, const TBetsRetrieveArgs& AArgs);
