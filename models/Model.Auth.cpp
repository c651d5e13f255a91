#include "models/Model.Auth.h"

#include "core/Core.Logging.h"
#include "models/Model.Country.h"
#include "models/Model.User.h"

TAuth::TAuth()
    : FCountry(std::make_unique<TCountry>()), FUser(std::make_unique<TUser>()), FRegistrations(std::make_unique<TUsers>())
{
  TAuth::Clear();
}

TAuth::~TAuth()
{
  ClearCredentials();
}

void TAuth::ClearCredentials() noexcept
{
  WipeSecretText(FPassword);
  FLogin.clear();
}

void TAuth::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  ClearCredentials();
  if (FCountry) FCountry->Clear();
  if (FUser) FUser->Clear();
  if (FRegistrations) FRegistrations->Clear();
}

int TAuth::Assign(const TData* ASource)
{
  int result = 0;
  try {
    if (ASource == this) return 0;
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TAuth*>(ASource);
    if (!source) {
      Clear();
      return 0;
    }
    TDataAssignLock sourceLock(source);
    FLogin = source->FLogin;
    WipeSecretText(FPassword);
    FPassword = source->FPassword;
    result = FCountry->Assign(source->FCountry.get());
    if (result == 0) result = FUser->Assign(source->FUser.get());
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
  if (!lock) return;
  WipeSecretText(FPassword);
  FPassword = AValue;
}

void TAuth::SetCountry(const TCountry* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  if (AValue)
    FCountry->Assign(AValue);
  else
    FCountry->Clear();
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
