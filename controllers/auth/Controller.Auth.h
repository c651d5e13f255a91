// Signing in: the sign-in task, which reports into the broker's Auth, and the choice of the
// account that the session acts for.
#pragma once

#include "controllers/Controller.Broker.Http.h"

class TAuth;
class TBroker;

ERP_EXCEPTION(ETaskAuthError, Exception)
ERP_EXCEPTION(ETaskAuthSelectError, Exception)

// Signs in with a login (an e-mail or a phone) and a password, reads the current user and stores
// everything in the broker's Auth. Queued only through TBroker::StartAuth.
class TBrokerTaskAuth : public TBrokerHttpTask<>
{
  ERP_CLASS(TBrokerTaskAuth)
 public:
  // Raises EBrokerOwnerError "TBrokerHttpThread for owner is required." for any other owner.
  TBrokerTaskAuth(TObject* AOwner, const QString& ALocale, const QString& ALogin, const QString& APassword);
  TBrokerTaskAuth(const TBrokerTaskAuth& ASource);
  // Overwrites the password it carried.
  ~TBrokerTaskAuth() override;

  void TaskExecute() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  // A dropped sign-in marks the broker's Auth Failed (a newer sign-in that replaced it reports there).
  void TaskDropped() noexcept override;
  const void* StatusKey() const noexcept override;

  const QString& Login() const noexcept { return FLogin; }

 protected:
  QString BuildUrl() const override;
  // A newer sign-in was started since this one: it writes nothing into the broker's Auth.
  bool IsSuperseded() const override;

 private:
  void UpdateStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) noexcept;

  QString FLogin;
  QString FPassword;
  quint64 FGeneration = 0;  // the worker's sign-in count when this sign-in was started
};

// Tells the service which of the user's accounts the session is to act for.
class TBrokerTaskAuthSelect : public TBrokerHttpTaskId<TRemoteData>
{
  ERP_CLASS(TBrokerTaskAuthSelect)
 public:
  using TBrokerHttpTaskId<TRemoteData>::TBrokerHttpTaskId;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString BuildUrl() const override;
  QString FailText() const override;
};

// Validates the arguments ("Empty broker", "Empty status", "Empty user id"), begins the status
// and queues the account selection.
void StartAuthSelect(TBroker* ABroker, const TBrokerTaskStatusPtr<TRemoteData>& AStatus, qint64 AId);

// Stores a signed-in TAuth into the broker: Auth, its states, the broker's locale, and the
// downloads of the user's photos.
void ApplyAuthToBroker(TObject* AThread, const TAuth* AAuth);
