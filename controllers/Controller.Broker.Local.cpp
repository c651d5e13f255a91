#include "controllers/Controller.Broker.Local.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Logging.h"

namespace ControllerBrokerLocal {
// Steers the run of a local task; never logged.
ERP_EXCEPTION(ELocalTaskStep, Exception)
}  // namespace ControllerBrokerLocal

TBrokerLocalTask<void>::TBrokerLocalTask(TObject* AOwner, const QString& ALocale) : TBrokerTask(AOwner, ALocale)
{
}

void TBrokerLocalTask<void>::CheckOwner(TObject* AOwner)
{
  if (!dynamic_cast<TBrokerLocalThread*>(AOwner))
    throw EBrokerOwnerError(QStringLiteral("TBrokerLocalThread for owner is required."));
}

TBroker* TBrokerLocalTask<void>::FindBroker() const noexcept
{
  auto* worker = dynamic_cast<TBrokerWorkerThread*>(Owner());
  return worker ? worker->Broker() : nullptr;
}

void TBrokerLocalTask<void>::ReportStates(TDataState, const QString&)
{
}

void TBrokerLocalTask<void>::TaskExecute()
{
  const QString place = QStringLiteral("[") + QString::fromLatin1(ClassName());
  SetTaskState(TBrokerTaskState::Executing);
  if (IsSuperseded()) {
    SetTaskState(TBrokerTaskState::Failed);
    return;
  }
  ReportStates(TDataState::Waiting, QString());
  try {
    SetTaskState(Work() ? TBrokerTaskState::Success : TBrokerTaskState::Failed);
  } catch (const ControllerBrokerLocal::ELocalTaskStep&) {
    SetTaskState(TBrokerTaskState::Failed);
  } catch (...) {
    SetTaskState(TBrokerTaskState::Failed);
    LogCurrentException(place + QStringLiteral(".TaskExecute.1] exception: "));
  }
  try {
    ReportStates(TaskState() == TBrokerTaskState::Success ? TDataState::Success : TDataState::Failed, QString());
  } catch (...) {
    LogCurrentException(place + QStringLiteral(".TaskExecute.2] exception: "));
  }
}

void BrokerUpdateLocalStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const char* AClassName,
                             TDataState AState, const QString& ARemoteError) noexcept
{
  if (!AStatus) return;
  try {
    TDataLock lock(AStatus);
    if (!lock || AStatus->Generation() != AGeneration) return;
    AStatus->SetState(AState);
    AStatus->SetRemoteError(ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(AClassName) + QStringLiteral(".UpdateStates] exception: "));
  }
}
