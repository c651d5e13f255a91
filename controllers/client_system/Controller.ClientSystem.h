// Client systems and the service: the client system JSON, the server tasks that add, delete,
// read, list and update client systems and change its single settings, and the older list
// operation that merges into the broker's own ClientSystems list.
#pragma once

#include "controllers/Controller.Broker.Legacy.h"
#include "filters/Filter.ClientSystems.h"
#include "models/Model.ClientSystem.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

class TBroker;

ERP_EXCEPTION(ETaskClientSystemAddError, Exception)
ERP_EXCEPTION(ETaskClientSystemDeleteError, Exception)
ERP_EXCEPTION(ETaskClientSystemRetrieveError, Exception)
ERP_EXCEPTION(ETaskClientSystemsRetrieveError, Exception)
ERP_EXCEPTION(ETaskClientSystemUpdateError, Exception)
ERP_EXCEPTION(ETaskClientSystemAccreditationDefaultUpdateError, Exception)
ERP_EXCEPTION(ETaskClientSystemFirstDateSalaryCalcUpdateError, Exception)
ERP_EXCEPTION(ETaskClientSystemLastDateSalaryCalcUpdateError, Exception)

using TClientSystemStatus = TBrokerTaskStatus<TClientSystem>;
using TClientSystemStatusPtr = TBrokerTaskStatusPtr<TClientSystem>;
using TClientSystemsStatus = TBrokerTaskStatus<TClientSystems>;
using TClientSystemsStatusPtr = TBrokerTaskStatusPtr<TClientSystems>;

// ---- JSON ----------------------------------------------------------------------------------

// {"id" (only when 0 or more), "visible", "template", "name", "country_id" (null when negative),
//  "accreditation_duration" (24 when 0 or less), "begin_date_salary_calculation",
//  "end_date_salary_calculation" ("yyyy-mm-dd", null without a date)}; {} for nullptr.
QJsonObject ClientSystemToJson(const TClientSystem* AClientSystem);
// {"client_system": {...}} as UTF-8 JSON text; with AIsRegistration the company, industry and
// template of a sign-up follow the client system's own keys (ids below 0 as null). Raises when
// the body cannot be built, so the task that needs it sends nothing.
QByteArray MakeClientSystemBody(const TClientSystem* AClientSystem, bool AIsRegistration,
                                const QString& ARegistrationCompany, qint64 ARegistrationTypePropertyId,
                                qint64 ARegistrationIndustryId, qint64 ARegistrationTemplateId);
// Clears AClientSystem and reads a client system object of an answer into it (ids as 64 bits,
// "created_at"/"updated_at" from UTC to local time, the salary dates as calendar dates). A value
// that is no object leaves it cleared. False only for a null client system.
bool ParseClientSystem(const QJsonValue& AValue, TClientSystem* AClientSystem);

// ---- newer tasks: results go into status objects the screen owns --------------------------

// POST /client_systems, or /sign_up/register_client_system with the registration part.
class TBrokerTaskClientSystemAdd : public TBrokerHttpTaskEntity<TClientSystem>
{
  ERP_CLASS(TBrokerTaskClientSystemAdd)
 public:
  // Raises EBrokerOwnerError "TBrokerHttpThread for owner is required." for any other owner.
  TBrokerTaskClientSystemAdd(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                             TClientSystemStatusPtr AStatus, const TClientSystem* AClientSystem, bool AIsRegistration,
                             const QString& ARegistrationCompany, qint64 ARegistrationTypePropertyId,
                             qint64 ARegistrationIndustryId, qint64 ARegistrationTemplateId);
  TBrokerTaskClientSystemAdd(const TBrokerTaskClientSystemAdd& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  bool IsRegistration() const noexcept { return FIsRegistration; }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Post; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  bool FIsRegistration;
  QString FRegistrationCompany;
  qint64 FRegistrationTypePropertyId;
  qint64 FRegistrationIndustryId;
  qint64 FRegistrationTemplateId;
};

// DELETE /client_systems/{id}; a negative id fails locally.
class TBrokerTaskClientSystemDelete : public TBrokerHttpTaskId<TClientSystem>
{
  ERP_CLASS(TBrokerTaskClientSystemDelete)
 public:
  TBrokerTaskClientSystemDelete(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                TClientSystemStatusPtr AStatus, qint64 AId);
  TBrokerTaskClientSystemDelete(const TBrokerTaskClientSystemDelete& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Delete; }
  QString BuildUrl() const override;
};

// GET /client_systems/{id}; a negative id fails locally.
class TBrokerTaskClientSystemRetrieve : public TBrokerHttpTaskId<TClientSystem>
{
  ERP_CLASS(TBrokerTaskClientSystemRetrieve)
 public:
  TBrokerTaskClientSystemRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                  TClientSystemStatusPtr AStatus, qint64 AId);
  TBrokerTaskClientSystemRetrieve(const TBrokerTaskClientSystemRetrieve& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// GET of one page of the list with the filter's query (TFilterClientSystems::QueryPath).
class TBrokerTaskClientSystemsRetrieve : public TBrokerHttpTask<TClientSystems>
{
  ERP_CLASS(TBrokerTaskClientSystemsRetrieve)
 public:
  TBrokerTaskClientSystemsRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                   TClientSystemsStatusPtr AStatus, const TFilterClientSystems* AFilter);
  TBrokerTaskClientSystemsRetrieve(const TBrokerTaskClientSystemsRetrieve& ASource);
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TFilterClientSystems& Filter() const noexcept { return FFilter; }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  TFilterClientSystems FFilter;
};

// PUT /client_systems/{id} with the full body; a negative id fails locally.
class TBrokerTaskClientSystemUpdate : public TBrokerHttpTaskEntity<TClientSystem>
{
  ERP_CLASS(TBrokerTaskClientSystemUpdate)
 public:
  TBrokerTaskClientSystemUpdate(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                TClientSystemStatusPtr AStatus, const TClientSystem* AClientSystem);
  TBrokerTaskClientSystemUpdate(const TBrokerTaskClientSystemUpdate& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  bool CheckInputs() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;
};

// The single settings a PUT /client_systems/{id} can change alone: {"client_system": {"id", one key}}.
enum class TClientSystemSetting { AccreditationDefault, FirstDateSalaryCalc, LastDateSalaryCalc };
// Raises when the body cannot be built. A date without value is sent as null, never as a made-up day.
QByteArray MakeClientSystemSettingBody(const TClientSystem* AClientSystem, TClientSystemSetting ASetting);

// The common run of the three single-setting updates: PUT /client_systems/{id} with the body of
// its setting; a negative id fails locally. The answer's client system becomes the entity.
class TBrokerTaskClientSystemSettingUpdate : public TBrokerHttpTaskEntity<TClientSystem>
{
  ERP_CLASS(TBrokerTaskClientSystemSettingUpdate)
 public:
  TBrokerTaskClientSystemSettingUpdate(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                       TClientSystemStatusPtr AStatus, const TClientSystem* AClientSystem,
                                       TClientSystemSetting ASetting);
  TBrokerTaskClientSystemSettingUpdate(const TBrokerTaskClientSystemSettingUpdate& ASource) = default;
  TClientSystemSetting Setting() const noexcept { return FSetting; }

 protected:
  TBrokerHttpMethod Method() const override { return TBrokerHttpMethod::Put; }
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::Entity; }
  QString BuildUrl() const override;
  bool CheckInputs() const override;
  QByteArray BuildBody() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  TClientSystemSetting FSetting;
};

#define ERP_CLIENT_SYSTEM_SETTING_TASK(Name, Setting)                                                   \
  class Name : public TBrokerTaskClientSystemSettingUpdate                                              \
  {                                                                                                     \
    ERP_CLASS(Name)                                                                                     \
   public:                                                                                              \
    Name(TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TClientSystemStatusPtr AStatus, \
         const TClientSystem* AClientSystem)                                                            \
        : TBrokerTaskClientSystemSettingUpdate(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem, \
                                               TClientSystemSetting::Setting)                           \
    {                                                                                                   \
    }                                                                                                   \
    Name(const Name& ASource) = default;                                                                \
    std::unique_ptr<TBrokerTask> TaskClone() const override { return std::make_unique<Name>(*this); }  \
  };

// "accreditation_duration", "begin_date_salary_calculation" and "end_date_salary_calculation".
ERP_CLIENT_SYSTEM_SETTING_TASK(TBrokerTaskClientSystemAccreditationDefaultUpdate, AccreditationDefault)
ERP_CLIENT_SYSTEM_SETTING_TASK(TBrokerTaskClientSystemFirstDateSalaryCalcUpdate, FirstDateSalaryCalc)
ERP_CLIENT_SYSTEM_SETTING_TASK(TBrokerTaskClientSystemLastDateSalaryCalcUpdate, LastDateSalaryCalc)
#undef ERP_CLIENT_SYSTEM_SETTING_TASK

// Start routines (user-interface thread). Each raises Exception "Empty broker" / "Empty status" /
// "Empty filter" / "Empty data" for a null argument, begins the status object (previous result
// cleared, Waiting, new generation) and queues the task. Retrieve, update, delete and the
// setting updates of a negative id end Failed with ConnectFailed at once and send nothing (-5).
// Otherwise 0.
int StartClientSystemAdd(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, const TClientSystem* AClientSystem,
                         bool AIsRegistration = false, const QString& ARegistrationCompany = QString(),
                         qint64 ARegistrationTypePropertyId = -1, qint64 ARegistrationIndustryId = -1,
                         qint64 ARegistrationTemplateId = -1);
int StartClientSystemDelete(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, qint64 AId);
int StartClientSystemRetrieve(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, qint64 AId);
int StartClientSystemsRetrieve(TBroker* ABroker, const TClientSystemsStatusPtr& AStatus,
                               const TFilterClientSystems* AFilter);
int StartClientSystemUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, const TClientSystem* AClientSystem);
int StartClientSystemAccreditationDefaultUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                                const TClientSystem* AEntity);
int StartClientSystemFirstDateSalaryCalcUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                               const TClientSystem* AEntity);
int StartClientSystemLastDateSalaryCalcUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                              const TClientSystem* AEntity);

// ---- older operation: the page goes into the broker's member ClientSystems -----------------

// The arguments of the older list query.
struct TClientSystemsRetrieveArgs
{
  int Page = 1;
  int Count = 1000;
  QString TitleFilter;
  bool VisibleFilter = true;
  bool IsSortById = false;
  bool IsSortByTitle = true;
  bool IsSortAsc = true;
};

// GET /client_systems?page=..&count=.. (full answer) with the broker's base URL; the page is
// merged into the broker's ClientSystems, which keeps every entry it ever received.
class TBrokerTaskClientSystemsRetrieve_OLD : public TBrokerLegacyTask
{
 public:
  // Log lines name the operation without the generation suffix.
  static constexpr const char* StaticClassName() noexcept { return "TBrokerTaskClientSystemsRetrieve"; }
  const char* ClassName() const noexcept override { return "TBrokerTaskClientSystemsRetrieve"; }

  TBrokerTaskClientSystemsRetrieve_OLD(TObject* AOwner, const QString& ALocale, int APage, int ACount,
                                       const QString& ATitleFilter, bool AVisibleFilter, bool AIsSortById,
                                       bool AIsSortByTitle, bool AIsSortAsc);
  TBrokerTaskClientSystemsRetrieve_OLD(const TBrokerTaskClientSystemsRetrieve_OLD& ASource) = default;
  std::unique_ptr<TBrokerTask> TaskClone() const override;
  const TClientSystemsRetrieveArgs& Args() const noexcept { return FArgs; }

 protected:
  TBrokerResultKind ResultKind() const override { return TBrokerResultKind::List; }
  QString BuildUrl() const override;
  bool ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages) override;

 private:
  TClientSystemsRetrieveArgs FArgs;
};

// The broker's member of this operation (nullptr when the broker is gone). Use it under its own
// lock; never free it.
TClientSystems* BrokerClientSystems(const TBroker* ABroker);
// The broker's start method of the older list: under the broker's lock, when the HTTP worker
// exists, marks the member Waiting and queues the task behind every queued one. The member is
// not cleared.
void StartClientSystemsRetrieve(TBroker* ABroker, int APage, int ACount, const QString& ATitleFilter,
                                bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc);
