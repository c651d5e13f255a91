// Users on the service: the user JSON, the tasks that read, create, update and delete users,
// the user list retrieval, and the older add and update operations that report into the
// broker's own status members.
#pragma once

#include "controllers/Controller.Broker.Legacy.h"
#include "models/Model.Entity.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <memory>

class TBroker;
class TFilterUsers;
class TUser;
class TUsers;

ERP_EXCEPTION(ETaskUserRetrieveError, Exception)
ERP_EXCEPTION(ETaskUserDeleteError, Exception)
ERP_EXCEPTION(ETaskUsersAddError, Exception)
ERP_EXCEPTION(ETaskUsersRetrieveError, Exception)
ERP_EXCEPTION(ETaskAddUserError, Exception)
ERP_EXCEPTION(ETaskUpdateUserError, Exception)

// ---------------------------------------------------------------------------------------------
// JSON

// Fills AUser from a user object of an answer (cleared first; a value that is no object leaves
// it cleared). Ids are read as 64 bits. False only without a user.
bool ParseUser(const QJsonValue& AValue, TUser* AUser);
// Replaces the list by the user objects of the array (other elements are skipped). False without
// a list, or when an element was rejected (the list is then empty).
bool ParseUsers(const QJsonValue& AValue, TUsers* AUsers);
// {"user": {...}} of the older add (AIsCreate) and update. Raises when the body cannot be built
// in full, for example when a document file it must carry is missing or unreadable: such a body
// is never sent.
QByteArray MakeUserRequestBody(const TUser* AUser, bool AIsCreate);
// {"users": [...]} of the mass creation.
QByteArray MakeAddBody(const TUsers* AUsers);
// A bare user object restricted by a mask of tokens ("#Id#|#LastName#"); an empty mask writes
// every row. A null user gives {}.
QJsonObject MakeUserBody(const TUser* AUser, const QString& AMask);

// ---------------------------------------------------------------------------------------------
// Newer tasks: each reports into a status object that the screen owns.

class TBrokerTaskUserRetrieve : public TBrokerHttpTaskEntity<TUser>
{
  ERP_CLASS(TBrokerTaskUserRetrieve)
 public:
  using TBrokerHttpTaskEntity<TUser>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  bool CheckInputs() const override;
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
  QString FailText() const override;
};

class TBrokerTaskUserDelete : public TBrokerHttpTaskEntity<TUser>
{
  ERP_CLASS(TBrokerTaskUserDelete)
 public:
  using TBrokerHttpTaskEntity<TUser>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  bool CheckInputs() const override;
  QString BuildUrl() const override;
};

class TBrokerTaskUsersAdd : public TBrokerHttpTaskEntity<TUsers>
{
  ERP_CLASS(TBrokerTaskUsersAdd)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker.
  TBrokerTaskUsersAdd(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TBrokerTaskStatusPtr<TUsers> AStatus,
                      qint64 AClientSystemId, const TUsers* AUsers);
  TBrokerTaskUsersAdd(const TBrokerTaskUsersAdd& ASource);
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  qint64 ClientSystemId() const noexcept { return FClientSystemId; }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  QString FailText() const override;

 private:
  qint64 FClientSystemId;
};

class TBrokerTaskUsersRetrieve : public TBrokerHttpTask<TUsers>
{
  ERP_CLASS(TBrokerTaskUsersRetrieve)
 public:
  // Raises EBrokerOwnerError unless AOwner is an HTTP worker; copies AFilter.
  TBrokerTaskUsersRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                           TBrokerTaskStatusPtr<TUsers> AStatus, const TFilterUsers* AFilter);
  TBrokerTaskUsersRetrieve(const TBrokerTaskUsersRetrieve& ASource);
  ~TBrokerTaskUsersRetrieve() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterUsers* Filter() const noexcept { return FFilter.get(); }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  std::unique_ptr<TFilterUsers> FFilter;
};

// Start routines: check the arguments ("Empty broker", "Empty status", "Empty data", "Empty
// users", "Empty filter"), begin the status object and queue the task. Those that act on one
// user answer 0, or -5 for a negative id: the status object is then Failed and nothing is sent.
int StartUserRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, const TUser* AUser);
int StartUserRetrieveById(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, qint64 AClientSystemId,
                          qint64 AUserId);
int StartUserDelete(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, const TUser* AUser);
void StartUsersAdd(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus, qint64 AClientSystemId,
                   const TUsers* AUsers);
void StartUsersRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus, const TFilterUsers* AFilter);

// Reads one user synchronously on an HTTP worker's thread (for tasks completing their own
// answers); nullptr for a negative id, another thread kind, or any failure.
std::unique_ptr<TUser> LoadUser(TObject* AThread, const QString& ALocale, qint64 AUserId);

// ---------------------------------------------------------------------------------------------
// Older generation: the broker's members StatusUserAdd and StatusUserUpdate.

struct TStatusUserAddFields
{
  // The id of the user that the last add created; -1 after Clear.
  qint64 UserId = -1;
};
class TStatusUserAdd_OLD final : public TEntity<TStatusUserAdd_OLD, TStatusUserAddFields>
{
 public:
  // Log lines name the member without the generation suffix.
  static constexpr const char* StaticClassName() noexcept { return "TStatusUserAdd"; }
  const char* ClassName() const noexcept override { return "TStatusUserAdd"; }
  ERP_FIELD(qint64, UserId)
};

struct TStatusUserUpdateFields
{
  // The photo preview address of the user after the last update.
  QString PreviewPhotoUrl;
};
class TStatusUserUpdate_OLD final : public TEntity<TStatusUserUpdate_OLD, TStatusUserUpdateFields>
{
  ERP_CLASS(TStatusUserUpdate_OLD)
 public:
  ERP_FIELD(QString, PreviewPhotoUrl)
};

// Creates one user; with AIsRegistration the first administrator of a newly registered tenant.
class TBrokerTaskUserAdd_OLD : public TBrokerLegacyTask
{
  ERP_CLASS(TBrokerTaskUserAdd_OLD)
 public:
  TBrokerTaskUserAdd_OLD(TObject* AOwner, const QString& ALocale, const TUser* AUser, bool AIsRegistration);
  TBrokerTaskUserAdd_OLD(const TBrokerTaskUserAdd_OLD& ASource);
  ~TBrokerTaskUserAdd_OLD() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TUser* User() const noexcept { return FUser.get(); }
  bool IsRegistration() const noexcept { return FIsRegistration; }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  std::unique_ptr<TUser> FUser;
  bool FIsRegistration;
};

class TBrokerTaskUserUpdate_OLD : public TBrokerLegacyTask
{
  ERP_CLASS(TBrokerTaskUserUpdate_OLD)
 public:
  TBrokerTaskUserUpdate_OLD(TObject* AOwner, const QString& ALocale, const TUser* AUser);
  TBrokerTaskUserUpdate_OLD(const TBrokerTaskUserUpdate_OLD& ASource);
  ~TBrokerTaskUserUpdate_OLD() override;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TUser* User() const noexcept { return FUser.get(); }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  bool CheckInputs() const override;
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  std::unique_ptr<TUser> FUser;
};

// The broker's start methods of the two older operations: the member becomes Waiting (it is not
// cleared) and the task is queued with duplicate removal. StartUserUpdate answers -5 for a user
// with a negative id: the member is then Failed and nothing is queued.
void BrokerStartUserAdd(TBroker* ABroker, const TUser* AUser, bool AIsRegistration);
int BrokerStartUserUpdate(TBroker* ABroker, const TUser* AUser);
// The broker's members themselves (nullptr without a broker).
TStatusUserAdd_OLD* BrokerStatusUserAdd(const TBroker* ABroker);
TStatusUserUpdate_OLD* BrokerStatusUserUpdate(const TBroker* ABroker);
