// Roles and the service: the role JSON, the server tasks of the roles list and the role card, and
// the older operations that read a role or a page of roles into the broker's own members.
#pragma once

#include "controllers/Controller.Broker.Legacy.h"
#include "controllers/Controller.Dictionary.h"
#include "filters/Filter.Roles.h"
#include "models/Model.Role.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

class TBroker;

ERP_EXCEPTION(ETaskRoleAddError, Exception)
ERP_EXCEPTION(ETaskRoleUpdateError, Exception)
ERP_EXCEPTION(ETaskRoleDeleteError, Exception)
ERP_EXCEPTION(ETaskRoleRetrieveError, Exception)
ERP_EXCEPTION(ETaskRolesRetrieveError, Exception)

using TRoleStatus = TBrokerTaskStatus<TRole>;
using TRoleStatusPtr = TBrokerTaskStatusPtr<TRole>;
using TRolesStatus = TBrokerTaskStatus<TRoles>;
using TRolesStatusPtr = TBrokerTaskStatusPtr<TRoles>;

// ---- JSON ----------------------------------------------------------------------------------

// The levels a right does not offer follow its view level (data access never does).
void ApplyRoleRightLevels(TRoleRight& ARight);
// {"client_system_id", "name", "is_default", "visible"[, "screen": {"accesses": [...]}]}.
// Applies the levels rule to ARole's own rights first, so it changes the role it is given.
QJsonObject RoleToJson(TRole* ARole);
// {"role": RoleToJson(ARole)} as UTF-8 JSON text. Raises when the body cannot be built, so the
// task that needs it sends nothing.
QByteArray MakeRoleBody(TRole* ARole);
// Clears ARole and reads a role object into it (ids as 64 bits); false only for a null role.
bool ParseRole(const QJsonValue& AValue, TRole* ARole);
// Makes ARights a copy of the registry and stores the grants of "accesses" for known keys.
void ParseRoleRights(const QJsonValue& AValue, TRoleRights* ARights);

// ---- newer tasks: results go into status objects the screen owns --------------------------

// GET /roles/{id}?client_system_id={tenant}
class TBrokerTaskRoleRetrieve : public TBrokerHttpTaskEntity<TRole>
{
  ERP_CLASS(TBrokerTaskRoleRetrieve)
 public:
  using TBrokerHttpTaskEntity<TRole>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  QString BuildUrl() const override;
  bool CheckInputs() const override;
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// POST /roles with {"role": {...}}
class TBrokerTaskRoleAdd : public TBrokerHttpTaskEntity<TRole>
{
  ERP_CLASS(TBrokerTaskRoleAdd)
 public:
  using TBrokerHttpTaskEntity<TRole>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// PUT /roles/{id} with {"role": {...}}; the id travels in the path only.
class TBrokerTaskRoleUpdate : public TBrokerHttpTaskEntity<TRole>
{
  ERP_CLASS(TBrokerTaskRoleUpdate)
 public:
  using TBrokerHttpTaskEntity<TRole>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  bool CheckInputs() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// DELETE /roles/{id}?client_system_id={tenant}
class TBrokerTaskRoleDelete : public TBrokerHttpTaskEntity<TRole>
{
  ERP_CLASS(TBrokerTaskRoleDelete)
 public:
  using TBrokerHttpTaskEntity<TRole>::TBrokerHttpTaskEntity;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  QString BuildUrl() const override;
  bool CheckInputs() const override;
};

// GET /roles?filter_client_system_id=..&page=..&count=..&response_schema=.. and the filter's items.
class TBrokerTaskRolesRetrieve : public TBrokerHttpTask<TRoles>
{
  ERP_CLASS(TBrokerTaskRolesRetrieve)
 public:
  // Raises EBrokerOwnerError "TBrokerHttpThread for owner is required." for any other owner.
  TBrokerTaskRolesRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TRolesStatusPtr AStatus,
                           const TFilterRoles* AFilter);
  TBrokerTaskRolesRetrieve(const TBrokerTaskRolesRetrieve& ASource);
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterRoles& Filter() const noexcept { return FFilter; }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  TFilterRoles FFilter;
};

// Start routines (user-interface thread). Each raises Exception "Empty broker" / "Empty status" /
// "Empty data" / "Empty filter" for a null argument, begins the status object (previous result
// cleared, Waiting, new generation) and queues the task. A role whose id is negative is refused
// for retrieve, update and delete: the status ends Failed with ConnectFailed, nothing is sent,
// and the result is -5. Otherwise 0 (the task was handed to the broker).
int StartRoleRetrieve(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole);
int StartRoleAdd(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole);
int StartRoleUpdate(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole);
int StartRoleDelete(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole);
int StartRolesRetrieve(TBroker* ABroker, const TRolesStatusPtr& AStatus, const TFilterRoles* AFilter);

// ---- older operations: results go into the broker's members Role and Roles ----------------

// GET /roles/{id} with the broker's base URL; the role is copied into the broker's Role.
class TBrokerTaskRoleRetrieve_OLD : public TBrokerLegacyTask
{
 public:
  // Log lines name the operation without the generation suffix.
  static constexpr const char* StaticClassName() noexcept { return "TBrokerTaskRoleRetrieve"; }
  const char* ClassName() const noexcept override { return "TBrokerTaskRoleRetrieve"; }

  TBrokerTaskRoleRetrieve_OLD(TObject* AOwner, const QString& ALocale, qint64 ARoleId);
  TBrokerTaskRoleRetrieve_OLD(const TBrokerTaskRoleRetrieve_OLD& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  qint64 RoleId() const noexcept { return FRoleId; }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  bool CheckInputs() const override { return FRoleId >= 0; }
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  qint64 FRoleId;
};

// The older roles list: the broker's member Roles, read by ParseRole.
struct TRoleDictionary
{
  using Item = TRole;
  using List = TRoles;
  static constexpr auto ListMember = TBrokerLegacyMember::Roles;
  static bool ReadItem(const QJsonValue& AValue, TRole* AItem) { return ParseRole(AValue, AItem); }
};

// The arguments of the older roles list query.
struct TRolesRetrieveArgs
{
  qint64 ClientSystemId = -1;
  int Page = 1;
  int Count = 50;
  QString NumberFilter;
  QString TitleFilter;
  QString AuthorFilter;
  bool VisibleFilter = false;
  bool IsSortByNumber = false;
  bool IsSortByTitle = false;
  bool IsSortByAuthor = false;
  bool IsSortAsc = true;

  // /roles?filter_client_system=..&page=..&count=.. (no response schema) and the filter's items.
  QString Query() const;
};

// The page is merged into the broker's Roles, which the caller clears before a fresh list.
class TBrokerTaskRolesRetrieve_OLD final
    : public TDictionaryRetrieveTask<TBrokerTaskRolesRetrieve_OLD, TRoleDictionary, TRolesRetrieveArgs>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerTaskRolesRetrieve"; }
  const char* ClassName() const noexcept override { return "TBrokerTaskRolesRetrieve"; }
  using TDictionaryRetrieveTask::TDictionaryRetrieveTask;
};

// The broker's members of these operations (nullptr when the broker is gone). Use them under
// their own locks; never free them.
TRole* BrokerRole(const TBroker* ABroker);
TRoles* BrokerRoles(const TBroker* ABroker);
// The broker's start methods of the older operations: under the broker's lock, when the HTTP
// worker exists, mark the member Waiting and queue the task behind every queued one.
void StartRoleRetrieve(TBroker* ABroker, qint64 ARoleId);
void StartRolesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ANumberFilter,
                        const QString& ATitleFilter, const QString& AAuthorFilter, bool AVisibleFilter,
                        bool AIsSortByNumber, bool AIsSortByTitle, bool AIsSortByAuthor, bool AIsSortAsc);
