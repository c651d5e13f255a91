#include "controllers/locale/Controller.Locale.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Logging.h"

// =============================================================================================
// TStatusFindLocales

void TStatusFindLocales::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FLocales.clear();
}

int TStatusFindLocales::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  try {
    TDataAssignLock lock(this);
    const int code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    if (const auto* source = dynamic_cast<const TStatusFindLocales*>(ASource)) {
      TDataAssignLock sourceLock(source);
      FLocales = source->FLocales;
    }
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TStatusFindLocales.Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

TLocales TStatusFindLocales::Locales() const
{
  TDataLock lock(this);
  return lock ? FLocales : TLocales();
}

void TStatusFindLocales::SetLocales(const TLocales* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  FLocales.clear();
  if (AValue) FLocales = *AValue;
  FLocales.squeeze();
}

// =============================================================================================
// TBrokerTaskFindLocales

TBrokerTaskFindLocales::TBrokerTaskFindLocales(TObject* AOwner, TStatusFindLocalesPtr AStatus)
    : TBrokerLocalTask<>(AOwner, QString()), FStatus(std::move(AStatus)), FGeneration(FStatus ? FStatus->Generation() : 0)
{
  CheckOwner(AOwner);
}

TBrokerTaskFindLocales::TBrokerTaskFindLocales(const TBrokerTaskFindLocales& ASource)
    : TBrokerLocalTask<>(ASource.Owner(), QString()), FStatus(ASource.FStatus), FGeneration(ASource.FGeneration)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskFindLocales::TaskClone() const
{
  return std::make_unique<TBrokerTaskFindLocales>(*this);
}

void TBrokerTaskFindLocales::TaskDropped() noexcept
{
  // A duplicate replaced by a newer discovery reports nothing: the newer one reports here.
  if (FStatus && FStatus->Generation() == FGeneration)
    UpdateStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
}

void TBrokerTaskFindLocales::UpdateStates(TDataState AState, TRemoteDataState ARemoteState,
                                          const QString& ARemoteError) noexcept
{
  if (!FStatus) return;
  try {
    TDataLock lock(FStatus.get());
    if (!lock || FStatus->Generation() != FGeneration) return;
    FStatus->SetState(AState);
    FStatus->SetRemoteState(ARemoteState);
    FStatus->SetRemoteError(ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskFindLocales.TaskExecute.UpdateStates] exception: "));
  }
}

void TBrokerTaskFindLocales::TaskExecute()
{
  TRemoteDataState remote = TRemoteDataState::Waiting;
  SetTaskState(TBrokerTaskState::Executing);
  UpdateStates(TDataState::Waiting, TRemoteDataState::Waiting, QString());
  try {
    if (!dynamic_cast<TBrokerLocalThread*>(Owner())) throw ETaskFindLocalesError(QStringLiteral("Owner thread not exists."));
    const std::optional<TLocales> found = TLocaleManager::FindLocales();
    if (found) {
      try {
        TDataLock lock(FStatus.get());
        if (lock && FStatus->Generation() == FGeneration) FStatus->SetLocales(&*found);
      } catch (...) {
        LogCurrentException(QStringLiteral("[TBrokerTaskFindLocales.TaskExecute.1] exception: "));
      }
    }
    SetTaskState(found ? TBrokerTaskState::Success : TBrokerTaskState::Failed);
  } catch (const ETaskFindLocalesError&) {
    SetTaskState(TBrokerTaskState::Failed);
    remote = TRemoteDataState::ConnectFailed;
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    remote = TRemoteDataState::ConnectFailed;
    LogCurrentException(QStringLiteral("[TBrokerTaskFindLocales.TaskExecute.2] exception: "));
  }
  try {
    UpdateStates(TaskState() == TBrokerTaskState::Success ? TDataState::Success : TDataState::Failed, remote, QString());
  } catch (...) {
    LogCurrentException(QStringLiteral("[TBrokerTaskFindLocales.TaskExecute.3] exception: "));
  }
}

// =============================================================================================

void StartFindLocales(TBroker* ABroker, const TStatusFindLocalesPtr& AStatus)
{
  BrokerCheckStart(ABroker, AStatus.get());
  BrokerStartTask(ABroker, AStatus.get(), {.IsLogged = true, .IsLocal = true}, QStringLiteral("StartFindLocales"),
                  [&](TObject* AWorker, const QString&, const QString&) {
                    return std::make_unique<TBrokerTaskFindLocales>(AWorker, AStatus);
                  });
}

bool ApplyFoundLocales(TStatusFindLocales* AStatus)
{
  if (!AStatus) return false;
  TDataLock lock(AStatus);
  if (!lock) return false;
  const TDataState state = AStatus->State();
  if (state != TDataState::Success && state != TDataState::Failed) return false;
  if (state == TDataState::Success) {
    const TLocales locales = AStatus->Locales();
    TLocaleManager::SetLocales(&locales);
  }
  AStatus->SetState(TDataState::Idle);
  return true;
}
