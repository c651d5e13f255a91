#include "views/View.Base.AuthRole.h"

#include "controllers/Controller.Broker.h"
#include "controllers/client_system/Controller.ClientSystem.h"
#include "controllers/role/Controller.Role.h"
#include "core/Core.Logging.h"
#include "models/Model.Auth.h"
#include "models/Model.ClientSystem.h"
#include "models/Model.Role.h"
#include "models/Model.User.h"

TViewBaseAuthRole::TViewBaseAuthRole(QWidget* AParent, TBroker* ABroker)
    : TViewBase(AParent, ABroker),
      FStatusAuthRoleRetrieve(std::make_shared<TBrokerTaskStatus<TRole>>()),
      FStatusClientSystemsRetrieve(std::make_shared<TBrokerTaskStatus<TClientSystems>>()),
      FAuthRole(std::make_unique<TRole>())
{
}

TViewBaseAuthRole::~TViewBaseAuthRole()
{
  // A task still running holds its own reference to its status object; the wait only gives it
  // the chance to finish before the screen lets go.
  try {
    TData::WaitAndFree(FStatusAuthRoleRetrieve, 10);
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
  try {
    TData::WaitAndFree(FStatusClientSystemsRetrieve, 10);
  } catch (...) {
    LogCurrentException(LogPrefix("FreeMembers"));
  }
}

QString TViewBaseAuthRole::LogPrefix(const char* AMethod) const
{
  // The screen's class, followed by this base in parentheses when the two differ.
  const QString own = QString::fromLatin1(metaObject()->className());
  const QString base = QStringLiteral("TViewBaseAuthRole");
  const QString name = own.compare(base, Qt::CaseInsensitive) == 0 ? own : own + u'(' + base + u')';
  return QStringLiteral("[") + name + u'.' + QLatin1String(AMethod) + QStringLiteral("] exception: ");
}

void TViewBaseAuthRole::SetIsClientSystem(bool AValue)
{
  FIsClientSystem = AValue;
  IsClientSystemChanged(AValue);
}

void TViewBaseAuthRole::SetAuthRole(const TRole* ARole)
{
  if (ARole)
    FAuthRole->Assign(ARole);
  else
    FAuthRole->Clear();
  ApplyAuthRoleToComponents();
}

void TViewBaseAuthRole::ApplyDefaultValues()
{
  TViewBase::ApplyDefaultValues();
  SetClientSystemId(-1);
  SetAuthRole(nullptr);
}

void TViewBaseAuthRole::IsClientSystemChanged(bool)
{
}

void TViewBaseAuthRole::ApplyAuthRoleToComponents()
{
}

void TViewBaseAuthRole::StartAuthRoleRetrieve(quint16 AWaitState)
{
  try {
    TBroker* broker = Broker();
    if (!broker) return;
    TRole role;
    {
      TAuth* auth = broker->Auth();
      TDataLock lock(auth);
      if (lock && auth->User()) {
        role.SetId(auth->User()->RoleId());
        role.SetClientSystemId(auth->User()->BaseClientSystemId());
      }
    }
    ::StartRoleRetrieve(broker, FStatusAuthRoleRetrieve, &role);
    SetWaitState(AWaitState);
  } catch (...) {
    LogCurrentException(LogPrefix("StartAuthRoleRetrieve"));
  }
}

void TViewBaseAuthRole::StartClientSystemsRetrieve(quint16 AWaitState)
{
  try {
    TBroker* broker = Broker();
    if (!broker) return;
    // Every visible client system, by title ascending, in one request.
    TFilterClientSystems filter;
    filter.SetIsPages(false);
    filter.SetTitle(QString());
    filter.SetVisible(true);
    filter.SetIsSortByNumber(false);
    filter.SetIsSortByTitle(true);
    filter.SetIsSortAsc(true);
    ::StartClientSystemsRetrieve(broker, FStatusClientSystemsRetrieve, &filter);
    SetWaitState(AWaitState);
  } catch (...) {
    LogCurrentException(LogPrefix("StartClientSystemsRetrieve"));
  }
}

void TViewBaseAuthRole::WaitAuthRoleRetrieve(const TFinishProc& AFinishProc)
{
  try {
    TBrokerTaskStatus<TRole>* status = FStatusAuthRoleRetrieve.get();
    const TDataState state = status->State();
    if (state != TDataState::Success && state != TDataState::Failed) return;

    SetWaitState(0);
    bool isSuccess = false;
    SetAuthRole(nullptr);
    {
      TDataLock lock(status);
      // The status goes back to Idle even when a step below raises.
      struct TIdleOnExit
      {
        TBrokerTaskStatus<TRole>* Status;
        bool IsLocked;
        ~TIdleOnExit()
        {
          if (IsLocked) Status->SetState(TDataState::Idle);
        }
      } idleOnExit{status, bool(lock)};
      if (!lock || status->State() == TDataState::Failed) {
        // A status that cannot be read counts as a failed retrieval.
        MakeError(QStringLiteral("#connection"));
      } else {
        isSuccess = true;
        SetAuthRole(status->Entity());
        status->Entity()->Clear();
      }
    }
    RoleChanged(FAuthRole.get());
    if (AFinishProc) {
      try {
        AFinishProc(this, isSuccess);
      } catch (...) {
        LogCurrentException(LogPrefix("WaitAuthRoleRetrieve.FinishProc"));
      }
    }
    ApplyWaitState();
  } catch (...) {
    LogCurrentException(LogPrefix("WaitAuthRoleRetrieve"));
  }
}
