// What the program knows about the signed-in user: the login and password typed at sign-in, the
// signed-in user and the accounts the login gives access to. The broker keeps one for the run.
// The login and the password are held in memory only: never logged, never written to a file.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>
#include <memory>

class TUser;
class TUsers;

class TAuth : public TRemoteData
{
  ERP_CLASS(TAuth)
 public:
  TAuth();
  ~TAuth() override;

  // Copies login, password, user and registrations of another TAuth; any other source leaves
  // the object cleared. 0, -1, -2, or the code of a part that failed (everything is then cleared).
  int Assign(const TData* ASource) override;
  void Clear() override;

  QString Login() const;
  void SetLogin(const QString& AValue);
  QString Password() const;
  void SetPassword(const QString& AValue);
  // The owned objects themselves; a write copies (nullptr clears), the caller keeps its object.
  TUser* User() const noexcept { return FUser.get(); }
  void SetUser(const TUser* AValue);
  TUsers* Registrations() const noexcept { return FRegistrations.get(); }
  void SetRegistrations(const TUsers* AValue);

 private:
  QString FLogin;
  QString FPassword;
  std::unique_ptr<TUser> FUser;
  std::unique_ptr<TUsers> FRegistrations;
};
