#include "models/Model.Auth.h"

#include "core/Core.Logging.h"
#include "models/Model.User.h"

TAuth::TAuth() : FUser(std::make_unique<TUser>()), FRegistrations(std::make_unique<TUsers>())
{
  TAuth::Clear();
}

TAuth::~TAuth() = default;

void TAuth::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FLogin.clear();
  FPassword.clear();
  if (FUser) FUser->Clear();
  if (FRegistrations) FRegistrations->Clear();
}

int TAuth::Assign(const TData* ASource)
{
  int result = 0;
  try {
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TAuth*>(ASource);
    if (!source) {
      FLogin.clear();
      FPassword.clear();
      FUser->Clear();
      FRegistrations->Clear();
      return 0;
    }
    TDataAssignLock sourceLock(source);
    FLogin = source->FLogin;
    FPassword = source->FPassword;
    result = FUser->Assign(source->FUser.get());
    if (result == 0) result = FRegistrations->Assign(source->FRegistrations.get());
    if (result != 0) Clear();
    return result;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TAuth.Assign] exception: "), e);
    return result;
  }
}

QString TAuth::Login() const
{
  TDataLock lock(this);
  return lock ? FLogin : QString();
}

void TAuth::SetLogin(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FLogin = AValue;
}

QString TAuth::Password() const
{
  TDataLock lock(this);
  return lock ? FPassword : QString();
}

void TAuth::SetPassword(const QString& AValue)
{
  TDataLock lock(this);
  if (lock) FPassword = AValue;
}

void TAuth::SetUser(const TUser* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FUser->Assign(AValue);
  else
    FUser->Clear();
}

void TAuth::SetRegistrations(const TUsers* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FRegistrations->Assign(AValue);
  else
    FRegistrations->Clear();
}
