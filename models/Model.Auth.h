// What the program knows about the signed-in user: the login and password typed at sign-in, the
// country of the user's tenant, the signed-in user and the accounts the login gives access to.
// The broker keeps one for the run. The password is held in memory only: never logged, never
// written to a file or shown; its characters are overwritten on Clear and on destruction.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>
#include <memory>

class TCountry;
class TUser;
class TUsers;

class TAuth : public TRemoteData
{
  ERP_CLASS(TAuth)
 public:
  TAuth();
  ~TAuth() override;

  // Copies login, password, country, user and registrations of another TAuth; any other source
  // leaves the object cleared. 0, -1, -2, or the code of a part that failed (everything is then
  // cleared).
  int Assign(const TData* ASource) override;
  void Clear() override;

  QString Login() const;
  void SetLogin(const QString& AValue);
  QString Password() const;
  void SetPassword(const QString& AValue);
  // The owned objects themselves; a write copies (nullptr clears), the caller keeps its object.
  TCountry* Country() const noexcept { return FCountry.get(); }
  void SetCountry(const TCountry* AValue);
  TUser* User() const noexcept { return FUser.get(); }
  void SetUser(const TUser* AValue);
  TUsers* Registrations() const noexcept { return FRegistrations.get(); }
  void SetRegistrations(const TUsers* AValue);

 private:
  void ClearCredentials() noexcept;

  QString FLogin;
  QString FPassword;
  std::unique_ptr<TCountry> FCountry;
  std::unique_ptr<TUser> FUser;
  std::unique_ptr<TUsers> FRegistrations;
};
