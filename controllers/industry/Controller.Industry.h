// Industries and the service: the reader of an industry and the five operations of the older
// generation, whose results go into the broker's members.
#pragma once

#include "controllers/Controller.Dictionary.h"
#include "models/Model.Industry.h"

class TStatusIndustryAdd final : public TBrokerLegacyStatusId
{
  ERP_CLASS(TStatusIndustryAdd)
};
class TStatusIndustryCheck final : public TBrokerLegacyStatusCheck
{
  ERP_CLASS(TStatusIndustryCheck)
};
class TStatusIndustryDelete final : public TRemoteData
{
  ERP_CLASS(TStatusIndustryDelete)
};
class TStatusIndustryUpdate final : public TRemoteData
{
  ERP_CLASS(TStatusIndustryUpdate)
};

// Clears AIndustry and reads "id", "client_system_id", "name" and "visible" ("true", "on" or "1"
// in any letter case, or JSON true); false only for a null item.
bool ParseIndustry(const QJsonValue& AValue, TIndustry* AIndustry);

struct TIndustryDictionary
{
  using Item = TIndustry;
  using List = TIndustries;
  static constexpr const char* Path = "/industries";
  static constexpr auto ListMember = TBrokerLegacyMember::Industries;
  static constexpr auto AddMember = TBrokerLegacyMember::StatusIndustryAdd;
  static constexpr auto CheckMember = TBrokerLegacyMember::StatusIndustryCheck;
  static constexpr auto DeleteMember = TBrokerLegacyMember::StatusIndustryDelete;
  static constexpr auto UpdateMember = TBrokerLegacyMember::StatusIndustryUpdate;
  // industry[client_system_id], industry[name], industry[visible].
  static void WriteItem(QString& AUrl, const TIndustry& AItem);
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

#define ERP_INDUSTRY_TASK(Name, Base)                        \
  class Name final : public Base<Name, TIndustryDictionary>  \
  {                                                          \
    ERP_CLASS(Name)                                          \
    using Base::Base;                                        \
  };
ERP_INDUSTRY_TASK(TBrokerTaskIndustryAdd, TDictionaryAddTask)
ERP_INDUSTRY_TASK(TBrokerTaskIndustryCheck, TDictionaryCheckTask)
ERP_INDUSTRY_TASK(TBrokerTaskIndustryDelete, TDictionaryDeleteTask)
ERP_INDUSTRY_TASK(TBrokerTaskIndustryUpdate, TDictionaryUpdateTask)
#undef ERP_INDUSTRY_TASK

class TBrokerTaskIndustriesRetrieve final
    : public TDictionaryRetrieveTask<TBrokerTaskIndustriesRetrieve, TIndustryDictionary, TIndustriesRetrieveArgs>
{
  ERP_CLASS(TBrokerTaskIndustriesRetrieve)
  using TDictionaryRetrieveTask::TDictionaryRetrieveTask;
};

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
