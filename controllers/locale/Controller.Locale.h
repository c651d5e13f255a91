// Locale discovery: a local task reads the embedded language list "RES_LANGS" and hands the
// locales it lists to a status object that the main window polls and installs with
// TLocaleManager::SetLocales.
#pragma once

#include "controllers/Controller.Broker.Local.h"
#include "core/Core.LocaleManager.h"

class TBroker;

ERP_EXCEPTION(ETaskFindLocalesError, Exception)

// The result of a discovery: locale code -> locale. Read and write under the object's lock.
class TStatusFindLocales : public TBrokerTaskStatusBase
{
  ERP_CLASS(TStatusFindLocales)
 public:
  TStatusFindLocales() = default;
  int Assign(const TData* ASource) override;
  void Clear() override;

  TLocales Locales() const;
  // Replaces the dictionary by a copy of AValue (nullptr: empty).
  void SetLocales(const TLocales* AValue);

  // No entity object: the dictionary is the result.
  TRemoteData* EntityData() const noexcept override { return nullptr; }

 private:
  TLocales FLocales;
};

using TStatusFindLocalesPtr = std::shared_ptr<TStatusFindLocales>;

class TBrokerTaskFindLocales : public TBrokerLocalTask<>
{
  ERP_CLASS(TBrokerTaskFindLocales)
 public:
  // Raises EBrokerOwnerError "TBrokerLocalThread for owner is required." for any other owner.
  TBrokerTaskFindLocales(TObject* AOwner, TStatusFindLocalesPtr AStatus);
  TBrokerTaskFindLocales(const TBrokerTaskFindLocales& ASource);

  void TaskExecute() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  void TaskDropped() noexcept override;
  const void* StatusKey() const noexcept override { return FStatus.get(); }

 protected:
  bool Work() override { return false; }  // TaskExecute does the whole work

 private:
  void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept;

  TStatusFindLocalesPtr FStatus;
  quint64 FGeneration = 0;
};

// Raises Exception "Empty broker" / "Empty status"; begins the status (cleared, Waiting) and
// queues the discovery on the least busy local worker, with duplicate removal and out of turn.
void StartFindLocales(TBroker* ABroker, const TStatusFindLocalesPtr& AStatus);

// The main window's tick: when the status is Success or Failed, installs the locales of a
// success into TLocaleManager and sets the status Idle. True when it looked at a finished run.
bool ApplyFoundLocales(TStatusFindLocales* AStatus);
