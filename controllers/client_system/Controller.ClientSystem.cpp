#include "controllers/client_system/Controller.ClientSystem.h"

#include "controllers/Controller.Broker.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <type_traits>

namespace ControllerClientSystem {

const QString ClientSystemsPath = QStringLiteral("/client_systems");
const QString RegisterPath = QStringLiteral("/sign_up/register_client_system");

QJsonValue IdOrNull(qint64 AId)
{
  return AId < 0 ? QJsonValue() : QJsonValue(AId);
}

// A calendar date as "yyyy-mm-dd" (never shifted by a time zone); null without a date.
QJsonValue DateOrNull(TDateTime AValue)
{
  const QString text = DateToText(AValue, QStringLiteral("yyyy-mm-dd"));
  return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

void AppendItem(QString& AUrl, const char* AKey, const QString& AValue)
{
  AUrl += QLatin1Char('&') + QLatin1String(AKey) + QLatin1Char('=') + EncodeUrlParam(AValue);
}

// One page of an answer: client systems in answer order, a repeated id kept at its first
// position with its last values; elements without an id (or with a negative one) are left out.
// False when "data" is no array or an element could not be stored.
bool ReadClientSystemsPage(const QJsonValue& AData, const TBrokerPagesInfo& APages, TClientSystems& APage)
{
  APage.Clear();
  if (!AData.isArray()) return false;
  TClientSystem item;
  for (const QJsonValue& element : AData.toArray()) {
    ParseClientSystem(element, &item);
    if (item.Id() < 0) continue;
    const int index = APage.IndexOfById(item.Id(), false);
    const int code = index >= 0 ? APage.GetItem(index)->Assign(&item) : APage.Add(&item);
    if (code != 0) return false;
  }
  const bool isEmpty = APage.Count() == 0;
  APage.SetTotalPages(isEmpty ? 0 : APages.TotalPages);
  APage.SetCurrentPage(isEmpty ? 0 : APages.CurrentPage);
  return true;
}

// A client system an answer must carry (read one, add): an object with an id.
bool ReadRequiredClientSystem(const QJsonValue& AData, TClientSystem& AClientSystem)
{
  if (!AData.isObject()) return false;
  ParseClientSystem(AData, &AClientSystem);
  return AClientSystem.Id() >= 0;
}

}  // namespace ControllerClientSystem


// =============================================================================================
// JSON

QJsonObject ClientSystemToJson(const TClientSystem* AClientSystem)
{
  QJsonObject result;
  if (!AClientSystem) return result;
  TDataLock lock(AClientSystem);
  if (!lock) throw Exception(QStringLiteral("Lock time-out"));
  const qint64 id = AClientSystem->Id();
  if (id >= 0) result.insert(QStringLiteral("id"), id);
  result.insert(QStringLiteral("visible"), AClientSystem->Visible());
  result.insert(QStringLiteral("template"), AClientSystem->IsTemplate());
  result.insert(QStringLiteral("name"), AClientSystem->Title());
  result.insert(QStringLiteral("country_id"), ControllerClientSystem::IdOrNull(AClientSystem->CountryId()));
  const int accreditation = AClientSystem->AccreditationDefault();
  result.insert(QStringLiteral("accreditation_duration"), accreditation <= 0 ? 24 : accreditation);
  result.insert(QStringLiteral("begin_date_salary_calculation"), ControllerClientSystem::DateOrNull(AClientSystem->FirstDateSalaryCalc()));
  result.insert(QStringLiteral("end_date_salary_calculation"), ControllerClientSystem::DateOrNull(AClientSystem->LastDateSalaryCalc()));
  return result;
}

QByteArray MakeClientSystemBody(const TClientSystem* AClientSystem, bool AIsRegistration,
                                const QString& ARegistrationCompany, qint64 ARegistrationTypePropertyId,
                                qint64 ARegistrationIndustryId, qint64 ARegistrationTemplateId)
{
  try {
    QJsonObject inner = ClientSystemToJson(AClientSystem);
    if (AIsRegistration) {
      QJsonObject company;
      company.insert(QStringLiteral("type_property_id"), ControllerClientSystem::IdOrNull(ARegistrationTypePropertyId));
      company.insert(QStringLiteral("name"), ARegistrationCompany);
      company.insert(QStringLiteral("visible"), true);
      inner.insert(QStringLiteral("companies_attributes"), QJsonArray{company});
      inner.insert(QStringLiteral("industry_id"), ControllerClientSystem::IdOrNull(ARegistrationIndustryId));
      inner.insert(QStringLiteral("template_id"), ControllerClientSystem::IdOrNull(ARegistrationTemplateId));
    }
    QJsonObject root;
    root.insert(QStringLiteral("client_system"), inner);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
  } catch (...) {
    // Request-body builders log at level Info; the task that needs the body then sends nothing.
    const TExceptionInfo e = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[MakeClientSystemBody] exception: ") + e.ClassName + QStringLiteral(", detail: ") +
                      e.Message,
                  TLogLevel::Info);
    throw;
  }
}

bool ParseClientSystem(const QJsonValue& AValue, TClientSystem* AClientSystem)
{
  if (!AClientSystem) return false;
  AClientSystem->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  const auto text = [&o](const char* AKey) { return SafeJsonString(o.value(QLatin1String(AKey))); };
  const auto id = [&o](const char* AKey) { return SafeJsonInteger(o.value(QLatin1String(AKey)), qint64(-1)); };
  TDataLock lock(AClientSystem);
  if (!lock) return true;
  AClientSystem->SetId(id("id"));
  AClientSystem->SetCreated(UtcToLocalDateTime(RetrieveDateTime(text("created_at"))));
  AClientSystem->SetUpdated(UtcToLocalDateTime(RetrieveDateTime(text("updated_at"))));
  AClientSystem->SetVisible(IsTrueText(text("visible")));
  AClientSystem->SetIsTemplate(IsTrueText(text("template")));
  AClientSystem->SetTemplateId(id("template_id"));
  AClientSystem->SetTemplate(RetrieveEntityTitle(o.value(QStringLiteral("erp_template")), QStringLiteral("name")));
  AClientSystem->SetTitle(TrimText(text("name")));
  AClientSystem->SetCountryId(id("country_id"));
  AClientSystem->SetStructureId(id("register_structure_id"));
  AClientSystem->SetCompanyId(id("register_company_id"));
  AClientSystem->SetAccreditationDefault(SafeJsonInteger(o.value(QStringLiteral("accreditation_duration")), -1));
  // Calendar dates: read as they stand, no time-zone conversion.
  AClientSystem->SetFirstDateSalaryCalc(RetrieveDateTime(text("begin_date_salary_calculation")));
  AClientSystem->SetLastDateSalaryCalc(RetrieveDateTime(text("end_date_salary_calculation")));
  const QJsonValue country = o.value(QStringLiteral("country"));
  QString countryName = RetrieveEntityTitle(country, QStringLiteral("name"));
  if (countryName.isEmpty()) countryName = RetrieveEntityTitle(country, QStringLiteral("name_ru"));
  if (countryName.isEmpty()) countryName = RetrieveEntityTitle(country, QStringLiteral("name_en"));
  AClientSystem->SetCountry(countryName);
  return true;
}

QByteArray MakeClientSystemSettingBody(const TClientSystem* AClientSystem, TClientSystemSetting ASetting)
{
  if (!AClientSystem) throw Exception(QStringLiteral("Empty data"));
  QJsonObject inner;
  inner.insert(QStringLiteral("id"), AClientSystem->Id());
  switch (ASetting) {
    case TClientSystemSetting::AccreditationDefault:
      inner.insert(QStringLiteral("accreditation_duration"), AClientSystem->AccreditationDefault());
      break;
    case TClientSystemSetting::FirstDateSalaryCalc:
      inner.insert(QStringLiteral("begin_date_salary_calculation"), ControllerClientSystem::DateOrNull(AClientSystem->FirstDateSalaryCalc()));
      break;
    case TClientSystemSetting::LastDateSalaryCalc:
      inner.insert(QStringLiteral("end_date_salary_calculation"), ControllerClientSystem::DateOrNull(AClientSystem->LastDateSalaryCalc()));
      break;
  }
  QJsonObject root;
  root.insert(QStringLiteral("client_system"), inner);
  return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// =============================================================================================
// Newer tasks

TBrokerTaskClientSystemAdd::TBrokerTaskClientSystemAdd(TObject* AOwner, const QString& ALocale,
                                                       const QString& AUrlBase, TClientSystemStatusPtr AStatus,
                                                       const TClientSystem* AClientSystem, bool AIsRegistration,
                                                       const QString& ARegistrationCompany,
                                                       qint64 ARegistrationTypePropertyId,
                                                       qint64 ARegistrationIndustryId, qint64 ARegistrationTemplateId)
    : TBrokerHttpTaskEntity<TClientSystem>(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem),
      FIsRegistration(AIsRegistration),
      FRegistrationCompany(ARegistrationCompany),
      FRegistrationTypePropertyId(ARegistrationTypePropertyId),
      FRegistrationIndustryId(ARegistrationIndustryId),
      FRegistrationTemplateId(ARegistrationTemplateId)
{
  CheckOwner(AOwner);
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemAdd::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemAdd>(*this);
}

QString TBrokerTaskClientSystemAdd::BuildUrl() const
{
  return BaseUrlOrBroker() + (FIsRegistration ? ControllerClientSystem::RegisterPath : ControllerClientSystem::ClientSystemsPath);
}

QByteArray TBrokerTaskClientSystemAdd::BuildBody() const
{
  return MakeClientSystemBody(Entity(), FIsRegistration, FRegistrationCompany, FRegistrationTypePropertyId,
                              FRegistrationIndustryId, FRegistrationTemplateId);
}

bool TBrokerTaskClientSystemAdd::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The caller needs the new client system's id: an answer without it is no success.
  TClientSystem clientSystem;
  if (!ControllerClientSystem::ReadRequiredClientSystem(AData, clientSystem)) return false;
  WriteEntity(&clientSystem);
  return true;
}

TBrokerTaskClientSystemDelete::TBrokerTaskClientSystemDelete(TObject* AOwner, const QString& ALocale,
                                                             const QString& AUrlBase, TClientSystemStatusPtr AStatus,
                                                             qint64 AId)
    : TBrokerHttpTaskId<TClientSystem>(AOwner, ALocale, AUrlBase, std::move(AStatus), AId)
{
  CheckOwner(AOwner);
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemDelete::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemDelete>(*this);
}

QString TBrokerTaskClientSystemDelete::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerClientSystem::ClientSystemsPath + QLatin1Char('/') + IdToText(Id());
}

TBrokerTaskClientSystemRetrieve::TBrokerTaskClientSystemRetrieve(TObject* AOwner, const QString& ALocale,
                                                                 const QString& AUrlBase,
                                                                 TClientSystemStatusPtr AStatus, qint64 AId)
    : TBrokerHttpTaskId<TClientSystem>(AOwner, ALocale, AUrlBase, std::move(AStatus), AId)
{
  CheckOwner(AOwner);
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemRetrieve>(*this);
}

QString TBrokerTaskClientSystemRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerClientSystem::ClientSystemsPath + QLatin1Char('/') + IdToText(Id());
}

bool TBrokerTaskClientSystemRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  TClientSystem clientSystem;
  if (!ControllerClientSystem::ReadRequiredClientSystem(AData, clientSystem)) return false;
  WriteEntity(&clientSystem);
  return true;
}

TBrokerTaskClientSystemsRetrieve::TBrokerTaskClientSystemsRetrieve(TObject* AOwner, const QString& ALocale,
                                                                   const QString& AUrlBase,
                                                                   TClientSystemsStatusPtr AStatus,
                                                                   const TFilterClientSystems* AFilter)
    : TBrokerHttpTask<TClientSystems>(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
  CheckOwner(AOwner);
  if (AFilter && FFilter.Assign(AFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskClientSystemsRetrieve::TBrokerTaskClientSystemsRetrieve(const TBrokerTaskClientSystemsRetrieve& ASource)
    : TBrokerHttpTask<TClientSystems>(ASource)
{
  if (FFilter.Assign(&ASource.FFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemsRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemsRetrieve>(*this);
}

QString TBrokerTaskClientSystemsRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + FFilter.QueryPath();
}

bool TBrokerTaskClientSystemsRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  // The start routine emptied the status object and a newer start supersedes this task, so the
  // page replaces the list as a whole.
  TClientSystems page;
  if (!ControllerClientSystem::ReadClientSystemsPage(AData, APages, page)) return false;
  WriteEntity(&page);
  return true;
}

TBrokerTaskClientSystemUpdate::TBrokerTaskClientSystemUpdate(TObject* AOwner, const QString& ALocale,
                                                             const QString& AUrlBase, TClientSystemStatusPtr AStatus,
                                                             const TClientSystem* AClientSystem)
    : TBrokerHttpTaskEntity<TClientSystem>(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem)
{
  CheckOwner(AOwner);
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemUpdate::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemUpdate>(*this);
}

QString TBrokerTaskClientSystemUpdate::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerClientSystem::ClientSystemsPath + QLatin1Char('/') + IdToText(Entity()->Id());
}

bool TBrokerTaskClientSystemUpdate::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

QByteArray TBrokerTaskClientSystemUpdate::BuildBody() const
{
  return MakeClientSystemBody(Entity(), false, QString(), -1, -1, -1);
}

bool TBrokerTaskClientSystemUpdate::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The save is done; a client system in the answer is stored, none leaves the entity empty.
  if (!AData.isObject()) return true;
  TClientSystem clientSystem;
  ParseClientSystem(AData, &clientSystem);
  WriteEntity(&clientSystem);
  return true;
}

TBrokerTaskClientSystemSettingUpdate::TBrokerTaskClientSystemSettingUpdate(
    TObject* AOwner, const QString& ALocale, const QString& AUrlBase, TClientSystemStatusPtr AStatus,
    const TClientSystem* AClientSystem, TClientSystemSetting ASetting)
    : TBrokerHttpTaskEntity<TClientSystem>(AOwner, ALocale, AUrlBase, std::move(AStatus), AClientSystem),
      FSetting(ASetting)
{
  CheckOwner(AOwner);
}

QString TBrokerTaskClientSystemSettingUpdate::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerClientSystem::ClientSystemsPath + QLatin1Char('/') + IdToText(Entity()->Id());
}

bool TBrokerTaskClientSystemSettingUpdate::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

QByteArray TBrokerTaskClientSystemSettingUpdate::BuildBody() const
{
  try {
    return MakeClientSystemSettingBody(Entity(), FSetting);
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    TLogger::Send(QStringLiteral("[MakeBody] exception: ") + e.ClassName + QStringLiteral(", detail: ") + e.Message,
                  TLogLevel::Info);
    throw;
  }
}

bool TBrokerTaskClientSystemSettingUpdate::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  if (!AData.isObject()) return true;
  TClientSystem clientSystem;
  ParseClientSystem(AData, &clientSystem);
  WriteEntity(&clientSystem);
  return true;
}

// ---- start routines --------------------------------------------------------------------------

int StartClientSystemAdd(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, const TClientSystem* AClientSystem,
                         bool AIsRegistration, const QString& ARegistrationCompany, qint64 ARegistrationTypePropertyId,
                         qint64 ARegistrationIndustryId, qint64 ARegistrationTemplateId)
{
  BrokerCheckStart(ABroker, AStatus.get());
  return BrokerStartHttpTask<TBrokerTaskClientSystemAdd>(ABroker, AStatus, {.IsLogged = true}, AClientSystem,
                                                         AIsRegistration, ARegistrationCompany,
                                                         ARegistrationTypePropertyId, ARegistrationIndustryId,
                                                         ARegistrationTemplateId);
}

int StartClientSystemDelete(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, qint64 AId)
{
  BrokerCheckStart(ABroker, AStatus.get());
  return BrokerStartHttpTask<TBrokerTaskClientSystemDelete>(ABroker, AStatus, {.IsRefused = AId < 0, .IsLogged = true},
                                                            AId);
}

int StartClientSystemRetrieve(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, qint64 AId)
{
  BrokerCheckStart(ABroker, AStatus.get());
  return BrokerStartHttpTask<TBrokerTaskClientSystemRetrieve>(ABroker, AStatus,
                                                              {.IsRefused = AId < 0, .IsLogged = true}, AId);
}

int StartClientSystemsRetrieve(TBroker* ABroker, const TClientSystemsStatusPtr& AStatus,
                               const TFilterClientSystems* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  return BrokerStartHttpTask<TBrokerTaskClientSystemsRetrieve>(ABroker, AStatus, {.IsLogged = true}, AFilter);
}

namespace ControllerClientSystem {

// Saving the card or one of its settings: a client system without an id is refused.
template <class TTask>
int StartUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, const TClientSystem* AEntity)
{
  BrokerCheckStart(ABroker, AStatus.get(), AEntity, "Empty data");
  return BrokerStartHttpTask<TTask>(ABroker, AStatus, {.IsRefused = AEntity->Id() < 0, .IsLogged = true}, AEntity);
}

}  // namespace ControllerClientSystem

int StartClientSystemUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus, const TClientSystem* AClientSystem)
{
  return ControllerClientSystem::StartUpdate<TBrokerTaskClientSystemUpdate>(ABroker, AStatus, AClientSystem);
}

int StartClientSystemAccreditationDefaultUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                                const TClientSystem* AEntity)
{
  return ControllerClientSystem::StartUpdate<TBrokerTaskClientSystemAccreditationDefaultUpdate>(ABroker, AStatus, AEntity);
}

int StartClientSystemFirstDateSalaryCalcUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                               const TClientSystem* AEntity)
{
  return ControllerClientSystem::StartUpdate<TBrokerTaskClientSystemFirstDateSalaryCalcUpdate>(ABroker, AStatus, AEntity);
}

int StartClientSystemLastDateSalaryCalcUpdate(TBroker* ABroker, const TClientSystemStatusPtr& AStatus,
                                              const TClientSystem* AEntity)
{
  return ControllerClientSystem::StartUpdate<TBrokerTaskClientSystemLastDateSalaryCalcUpdate>(ABroker, AStatus, AEntity);
}

// =============================================================================================
// Older list

TBrokerTaskClientSystemsRetrieve_OLD::TBrokerTaskClientSystemsRetrieve_OLD(TObject* AOwner, const QString& ALocale,
                                                                           int APage, int ACount,
                                                                           const QString& ATitleFilter,
                                                                           bool AVisibleFilter, bool AIsSortById,
                                                                           bool AIsSortByTitle, bool AIsSortAsc)
    : TBrokerLegacyTask(AOwner, ALocale, TBrokerLegacyMember::ClientSystems),
      FArgs{APage, ACount, ATitleFilter, AVisibleFilter, AIsSortById, AIsSortByTitle, AIsSortAsc}
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskClientSystemsRetrieve_OLD::TaskClone() const
{
  return std::make_unique<TBrokerTaskClientSystemsRetrieve_OLD>(*this);
}

QString TBrokerTaskClientSystemsRetrieve_OLD::BuildUrl() const
{
  QString url = BaseUrlOrBroker() + ControllerClientSystem::ClientSystemsPath + QStringLiteral("?page=") + QString::number(FArgs.Page) +
                QStringLiteral("&count=") + QString::number(FArgs.Count);
  // The older query sends the title as typed, untrimmed (but encoded).
  if (!FArgs.TitleFilter.isEmpty()) ControllerClientSystem::AppendItem(url, "filter_name", FArgs.TitleFilter);
  if (FArgs.VisibleFilter) url += QStringLiteral("&filter_visible=true");
  if (FArgs.IsSortById || FArgs.IsSortByTitle) {
    url += QStringLiteral("&order_by=") + (FArgs.IsSortById ? QStringLiteral("id") : QStringLiteral("name"));
    url += QStringLiteral("&sort_direction=") + (FArgs.IsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  }
  return url;
}

bool TBrokerTaskClientSystemsRetrieve_OLD::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TClientSystems page;
  if (!ControllerClientSystem::ReadClientSystemsPage(AData, APages, page)) return false;
  TBroker* broker = FindBroker();
  TClientSystems* member = broker ? BrokerClientSystems(broker) : nullptr;
  if (!member) return true;
  // Merged into what the member holds: it keeps every client system it ever received.
  TDataLock lock(member);
  if (!lock) return false;
  for (int i = 0; i < page.Count(); ++i) {
    const TClientSystem* item = page.GetItem(i);
    const int index = member->IndexOfById(item->Id(), false);
    const int code = index >= 0 ? member->GetItem(index)->Assign(item) : member->Add(item);
    if (code != 0) return false;
  }
  const bool isEmpty = member->Count() == 0;
  member->SetTotalPages(isEmpty ? 0 : page.TotalPages());
  member->SetCurrentPage(isEmpty ? 0 : page.CurrentPage());
  return true;
}

TClientSystems* BrokerClientSystems(const TBroker* ABroker)
{
  return BrokerMember<TClientSystems>(ABroker, TBrokerLegacyMember::ClientSystems);
}

void StartClientSystemsRetrieve(TBroker* ABroker, int APage, int ACount, const QString& ATitleFilter,
                                bool AVisibleFilter, bool AIsSortById, bool AIsSortByTitle, bool AIsSortAsc)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  ABroker->StartLegacy([&](TBrokerHttpThread& AWorker, const QString& ALocale) {
    AWorker.StartLegacyTask(BrokerClientSystems(ABroker),
                            std::make_unique<TBrokerTaskClientSystemsRetrieve_OLD>(
                                &AWorker, ALocale, APage, ACount, ATitleFilter, AVisibleFilter, AIsSortById,
                                AIsSortByTitle, AIsSortAsc));
  });
}
