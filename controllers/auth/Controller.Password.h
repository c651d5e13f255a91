// Restoring and changing a password by a code that the service mails to the user: ask for the
// code, check it, set the new password. The values travel in the query string as the service
// requires; no URL of these requests is ever written to the log.
#pragma once

#include "controllers/Controller.Broker.Http.h"

class TBroker;

ERP_EXCEPTION(ETaskPasswordRestoreCodeRetrieveError, Exception)
ERP_EXCEPTION(ETaskPasswordRestoreCodeVerifyError, Exception)
ERP_EXCEPTION(ETaskPasswordChangeError, Exception)

// The status objects the callers own and poll (State, RemoteState, RemoteError only).
class TStatusPasswordRestoreCodeRetrieve : public TBrokerTaskStatus<TRemoteData>
{
  ERP_CLASS(TStatusPasswordRestoreCodeRetrieve)
};
class TStatusPasswordRestoreCodeVerify : public TBrokerTaskStatus<TRemoteData>
{
  ERP_CLASS(TStatusPasswordRestoreCodeVerify)
};
class TStatusPasswordChange : public TBrokerTaskStatus<TRemoteData>
{
  ERP_CLASS(TStatusPasswordChange)
};

// What the three tasks share: one POST with an empty body to a URL made from a template whose
// placeholders "#locale", "#email", "#code" and "#password" take the percent-encoded values.
// A failure starts no re-sign-in.
class TBrokerTaskPasswordBase : public TBrokerHttpTask<TRemoteData>
{
  ERP_CLASS(TBrokerTaskPasswordBase)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker.
  TBrokerTaskPasswordBase(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                          TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail, const QString& ACode,
                          const QString& APassword);
  TBrokerTaskPasswordBase(const TBrokerTaskPasswordBase& ASource);
  // Overwrites the code and the password it carried.
  ~TBrokerTaskPasswordBase() override;

  void TaskExecute() override;
  const QString& Email() const noexcept { return FEmail; }

 protected:
  virtual QString PathTemplate() const = 0;
  QString BuildUrl() const override;

 private:
  QString FEmail;
  QString FCode;
  QString FPassword;
};

class TBrokerTaskPasswordRestoreCodeRetrieve : public TBrokerTaskPasswordBase
{
  ERP_CLASS(TBrokerTaskPasswordRestoreCodeRetrieve)
 public:
  TBrokerTaskPasswordRestoreCodeRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                         TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail);
  TBrokerTaskPasswordRestoreCodeRetrieve(const TBrokerTaskPasswordRestoreCodeRetrieve&) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString PathTemplate() const override;
  QString FailText() const override;
};

class TBrokerTaskPasswordRestoreCodeVerify : public TBrokerTaskPasswordBase
{
  ERP_CLASS(TBrokerTaskPasswordRestoreCodeVerify)
 public:
  TBrokerTaskPasswordRestoreCodeVerify(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                       TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail,
                                       const QString& ACode);
  TBrokerTaskPasswordRestoreCodeVerify(const TBrokerTaskPasswordRestoreCodeVerify&) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString PathTemplate() const override;
  QString FailText() const override;
};

class TBrokerTaskPasswordChange : public TBrokerTaskPasswordBase
{
  ERP_CLASS(TBrokerTaskPasswordChange)
 public:
  TBrokerTaskPasswordChange(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                            TBrokerTaskStatusPtr<TRemoteData> AStatus, const QString& AEmail, const QString& ACode,
                            const QString& APassword);
  TBrokerTaskPasswordChange(const TBrokerTaskPasswordChange&) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString PathTemplate() const override;
  QString FailText() const override;
};

// Start routines: "Empty broker" / "Empty status" for missing arguments; begin the status object
// and queue the task (no duplicate removal, not out of turn).
void StartPasswordRestoreCodeRetrieve(TBroker* ABroker, const std::shared_ptr<TStatusPasswordRestoreCodeRetrieve>& AStatus,
                                      const QString& AEmail);
void StartPasswordRestoreCodeVerify(TBroker* ABroker, const std::shared_ptr<TStatusPasswordRestoreCodeVerify>& AStatus,
                                    const QString& AEmail, const QString& ACode);
void StartPasswordChange(TBroker* ABroker, const std::shared_ptr<TStatusPasswordChange>& AStatus, const QString& AEmail,
                         const QString& ACode, const QString& APassword);
