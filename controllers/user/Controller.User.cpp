#include "controllers/user/Controller.User.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "filters/Filter.Users.h"
#include "models/Model.User.h"

#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace ControllerUser {

QString UserText(const QJsonObject& AObject, const char* AKey)
{
  return SafeJsonString(AObject.value(QLatin1String(AKey)));
}

qint64 UserJsonId(const QJsonObject& AObject, const char* AKey)
{
  return SafeJsonInteger(AObject.value(QLatin1String(AKey)), qint64(-1));
}

bool UserFlag(const QJsonObject& AObject, const char* AKey)
{
  return SafeJsonBoolean(AObject.value(QLatin1String(AKey)), false);
}

double UserNumber(const QJsonObject& AObject, const char* AKey)
{
  return SafeJsonNumber(AObject.value(QLatin1String(AKey)), 0.0);
}

QString UserNameOf(const QJsonObject& AObject, const char* AKey, const char* AName)
{
  return RetrieveEntityTitle(AObject.value(QLatin1String(AKey)), QLatin1String(AName));
}

TDateTime UserDate(const QJsonObject& AObject, const char* AKey)
{
  return RetrieveDateTime(UserText(AObject, AKey));
}

// "YYYY-MM-DD", or null for a date below 2.0 (no date).
QJsonValue UserDateValue(TDateTime AValue)
{
  if (double(AValue) < 2.0) return QJsonValue(QJsonValue::Null);
  return DateToText(AValue, QStringLiteral("yyyy-mm-dd"));
}

QJsonValue UserIdValue(qint64 AId)
{
  return AId < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(AId);
}

QJsonValue UserTextOrNull(const QString& AText)
{
  return AText.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(AText);
}

// A document the body must carry: a data URI of the file. A named file that is missing or
// cannot be read fails the body, which is then never sent.
void UserAddFile(QJsonObject& AObject, const QString& AKey, const QString& AFileName)
{
  const QFileInfo info(AFileName);
  if (!info.exists() || !info.isFile()) throw EInOutError(QStringLiteral("The file to send does not exist."));
  TJSONObjectHelper::AddPairFile(AObject, AKey, AFileName);
  if (!AObject.contains(AKey)) throw EInOutError(QStringLiteral("The file to send cannot be read."));
}

QByteArray UserCompact(const QJsonObject& AObject)
{
  return QJsonDocument(AObject).toJson(QJsonDocument::Compact);
}

void UserRequestDownload(TBroker* ABroker, const QString& AUrl)
{
  if (ABroker && !AUrl.isEmpty()) ABroker->StartDownloadFile(AUrl);
}

TRemoteData* UserMember(const TBroker* ABroker, TBrokerLegacyMember AMember)
{
  return ABroker ? ABroker->LegacyMember(AMember) : nullptr;
}

}  // namespace ControllerUser

using namespace ControllerUser;

// =============================================================================================
// JSON

bool ParseUser(const QJsonValue& AValue, TUser* AUser)
{
  if (!AUser) return false;
  AUser->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  AUser->SetId(UserJsonId(o, "id"));
  const qint64 clientSystemId = UserJsonId(o, "client_system_id");
  AUser->SetBaseClientSystemId(clientSystemId);
  AUser->SetClientSystemId(clientSystemId);
  AUser->SetLocaleId(UserText(o, "locale"));
  AUser->SetPhone(UserText(o, "phone"));
  AUser->SetEmail(UserText(o, "email"));
  AUser->SetIsPasswordTemporarily(UserFlag(o, "tmp_pass"));
  AUser->SetRoleId(UserJsonId(o, "role_id"));
  AUser->SetRole(UserNameOf(o, "role", "name"));
  AUser->SetIsOnline(UserFlag(o, "online"));
  AUser->SetActived(UtcToLocalDateTime(UserDate(o, "last_seen")));
  AUser->SetCityId(UserJsonId(o, "town_id"));
  QString city = UserNameOf(o, "town", "name_ru");
  if (city.isEmpty()) city = UserNameOf(o, "town", "name_en");
  AUser->SetCity(city);
  AUser->SetStructureId(UserJsonId(o, "structure_id"));
  AUser->SetStructure(UserNameOf(o, "structure", "name"));
  AUser->SetCompanyId(UserJsonId(o, "company_id"));
  AUser->SetCompany(UserNameOf(o, "company", "name"));
  AUser->SetDepartmentId(UserJsonId(o, "department_id"));
  AUser->SetDepartment(UserNameOf(o, "department", "name"));
  AUser->SetSigned(UserDate(o, "date_employment"));
  AUser->SetIsAdmin(UserFlag(o, "super_admin"));
  AUser->SetLastName(UserText(o, "surname"));
  AUser->SetFirstName(UserText(o, "name"));
  AUser->SetMiddleName(UserText(o, "patronymic"));
  AUser->SetJobId(UserJsonId(o, "job_id"));
  AUser->SetJob(UserNameOf(o, "job", "name"));
  AUser->SetLeaderId(UserJsonId(o, "leader_id"));
  const QJsonValue leader = o.value(QStringLiteral("leader"));
  AUser->SetLeader(TrimText(RetrieveEntityTitle(leader, QStringLiteral("surname")) + QLatin1Char(' ') +
                            RetrieveEntityTitle(leader, QStringLiteral("name")) + QLatin1Char(' ') +
                            RetrieveEntityTitle(leader, QStringLiteral("patronymic"))));
  AUser->SetIsLeaderForMe(UserFlag(o, "is_leader"));
  AUser->SetIsSubordinateForMe(UserFlag(o, "is_subordinate"));
  AUser->SetTypeContractId(UserJsonId(o, "type_contract_id"));
  AUser->SetTypeContract(UserNameOf(o, "type_contract", "name"));
  AUser->SetGradeId(SafeJsonInteger(o.value(QStringLiteral("grade_id")), -1));
  AUser->SetGrade(UserNameOf(o, "grade", "name"));
  AUser->SetSalary(UserNumber(o, "salary"));
  AUser->SetSalaryShedule(UserNumber(o, "staff_salary"));
  AUser->SetTypeMotivationId(UserJsonId(o, "type_motivation_id"));
  AUser->SetTypeMotivation(UserNameOf(o, "type_motivation", "name"));
  AUser->SetHomeAddress(UserText(o, "home_address"));
  AUser->SetEducation(UserText(o, "education"));
  AUser->SetCVUrl(UserText(o, "cv_url"));
  AUser->SetCharacteristicsUrl(UserText(o, "characteristics_url"));
  AUser->SetCertificateUrl(UserText(o, "certificate_url"));
  AUser->SetLanguages(UserText(o, "languages"));
  AUser->SetBirthday(UserDate(o, "birthday"));
  AUser->SetDissmised(UserDate(o, "dismiss"));
  AUser->SetVacation(SafeJsonInteger(o.value(QStringLiteral("days_off_vacation")), 0));
  AUser->SetDebt(UserNumber(o, "debt_to_company"));
  AUser->SetPhotoUrl(UserText(o, "avatar_url"));
  AUser->SetPreviewPhotoUrl(UserText(o, "avatar_small_url"));
  AUser->SetPassword(QString());  // a user read from the service never carries a password
  return true;
}

bool ParseUsers(const QJsonValue& AValue, TUsers* AUsers)
{
  return ReadEntityList(AValue, AUsers, &ParseUser, TEntityListFault::ClearAndFail);
}

QByteArray MakeUserRequestBody(const TUser* AUser, bool AIsCreate)
{
  if (!AUser) throw Exception(QStringLiteral("Empty data"));
  try {
    QJsonObject o;
    if (AIsCreate) o.insert(QStringLiteral("client_system_id"), UserIdValue(AUser->ClientSystemId()));
    o.insert(QStringLiteral("locale"), AUser->LocaleId());
    o.insert(QStringLiteral("phone"), AUser->Login());
    if (AIsCreate) o.insert(QStringLiteral("tmp_pass"), true);
    QString password = AUser->Password();
    if (!AIsCreate && !password.isEmpty()) {
      o.insert(QStringLiteral("password"), password);
      o.insert(QStringLiteral("tmp_pass"), false);
    }
    WipeSecretText(password);
    o.insert(QStringLiteral("town_id"), UserIdValue(AUser->CityId()));
    o.insert(QStringLiteral("structure_id"), UserIdValue(AUser->StructureId()));
    o.insert(QStringLiteral("company_id"), UserIdValue(AUser->CompanyId()));
    o.insert(QStringLiteral("department_id"), UserIdValue(AUser->DepartmentId()));
    o.insert(QStringLiteral("email"), AUser->Email());
    o.insert(QStringLiteral("date_employment"), UserDateValue(AUser->Signed()));
    o.insert(QStringLiteral("surname"), AUser->LastName());
    o.insert(QStringLiteral("name"), AUser->FirstName());
    o.insert(QStringLiteral("patronymic"), AUser->MiddleName());
    o.insert(QStringLiteral("role_id"), UserIdValue(AUser->RoleId()));
    o.insert(QStringLiteral("job_id"), UserIdValue(AUser->JobId()));
    o.insert(QStringLiteral("leader_id"), UserIdValue(AUser->LeaderId()));
    o.insert(QStringLiteral("type_contract_id"), UserIdValue(AUser->TypeContractId()));
    o.insert(QStringLiteral("grade_id"), UserIdValue(AUser->GradeId()));
    o.insert(QStringLiteral("salary"), AUser->Salary());
    o.insert(QStringLiteral("staff_salary"), AUser->SalaryShedule());
    o.insert(QStringLiteral("type_motivation_id"), UserIdValue(AUser->TypeMotivationId()));
    o.insert(QStringLiteral("home_address"), UserTextOrNull(AUser->HomeAddress()));
    o.insert(QStringLiteral("education"), UserTextOrNull(AUser->Education()));
    const QString cv = TrimText(AUser->CVFileName());
    if (!cv.isEmpty()) UserAddFile(o, QStringLiteral("cv"), AUser->CVFileName());
    const QString characteristics = TrimText(AUser->CharacteristicsFileName());
    if (!characteristics.isEmpty()) UserAddFile(o, QStringLiteral("characteristics"), AUser->CharacteristicsFileName());
    const QString certificate = TrimText(AUser->CertificateFileName());
    if (!certificate.isEmpty()) UserAddFile(o, QStringLiteral("certificate"), AUser->CertificateFileName());
    o.insert(QStringLiteral("languages"), UserTextOrNull(AUser->Languages()));
    o.insert(QStringLiteral("birthday"), UserDateValue(AUser->Birthday()));
    o.insert(QStringLiteral("days_off_vacation"), QString::number(AUser->Vacation()));
    if (!AUser->PhotoFileName().isEmpty()) UserAddFile(o, QStringLiteral("avatar"), AUser->PhotoFileName());
    QJsonObject root;
    root.insert(QStringLiteral("user"), o);
    return UserCompact(root);
  } catch (...) {
    LogCurrentException(QStringLiteral("[MakeUserRequestBody] exception: "));
    throw;
  }
}

QByteArray MakeAddBody(const TUsers* AUsers)
{
  if (!AUsers) throw Exception(QStringLiteral("Empty users"));
  try {
    QJsonArray items;
    for (int i = 0; i < AUsers->Count(); ++i) {
      const TUser* user = AUsers->GetItem(i);
      QJsonObject o;
      o.insert(QStringLiteral("surname"), UserTextOrNull(user->LastName()));
      o.insert(QStringLiteral("name"), UserTextOrNull(user->FirstName()));
      o.insert(QStringLiteral("phone"), UserTextOrNull(user->Phone()));
      o.insert(QStringLiteral("email"), UserTextOrNull(user->Email()));
      items.append(o);
    }
    QJsonObject root;
    root.insert(QStringLiteral("users"), items);
    return UserCompact(root);
  } catch (...) {
    LogCurrentException(QStringLiteral("[MakeAddBody] exception: "));
    throw;
  }
}

QJsonObject MakeUserBody(const TUser* AUser, const QString& AMask)
{
  QJsonObject o;
  if (!AUser) return o;
  const auto applies = [&AMask](const char* AToken) { return AMask.isEmpty() || AMask.contains(QLatin1String(AToken)); };
  const auto named = [](const QString& AText) {
    QJsonObject inner;
    inner.insert(QStringLiteral("name"), UserTextOrNull(AText));
    return inner;
  };
  if (applies("#Id#") && AUser->Id() >= 0) o.insert(QStringLiteral("id"), AUser->Id());
  if (applies("#ClientSystemId#") && AUser->ClientSystemId() >= 0)
    o.insert(QStringLiteral("client_system_id"), AUser->ClientSystemId());
  if (applies("#LocaleId#")) o.insert(QStringLiteral("locale"), UserTextOrNull(AUser->LocaleId()));
  if (applies("#Phone#")) o.insert(QStringLiteral("phone"), UserTextOrNull(AUser->Phone()));
  if (applies("#Email#")) o.insert(QStringLiteral("email"), UserTextOrNull(AUser->Email()));
  if (applies("#Role#")) {
    o.insert(QStringLiteral("role_id"), UserIdValue(AUser->RoleId()));
    o.insert(QStringLiteral("role"), named(AUser->Role()));
  }
  if (applies("#IsOnline#")) o.insert(QStringLiteral("online"), AUser->IsOnline());
  if (applies("#LastName#")) o.insert(QStringLiteral("surname"), UserTextOrNull(AUser->LastName()));
  if (applies("#FirstName#")) o.insert(QStringLiteral("name"), UserTextOrNull(AUser->FirstName()));
  if (applies("#MiddleName#")) o.insert(QStringLiteral("patronymic"), UserTextOrNull(AUser->MiddleName()));
  if (applies("#Job#")) {
    o.insert(QStringLiteral("job_id"), UserIdValue(AUser->JobId()));
    o.insert(QStringLiteral("job"), named(AUser->Job()));
  }
  if (applies("#PhotoUrl#")) o.insert(QStringLiteral("avatar_url"), UserTextOrNull(AUser->PhotoUrl()));
  if (applies("#PreviewPhotoUrl#")) o.insert(QStringLiteral("avatar_small_url"), UserTextOrNull(AUser->PreviewPhotoUrl()));
  return o;
}

// =============================================================================================
// TBrokerTaskUserRetrieve

std::unique_ptr<TBrokerTask> TBrokerTaskUserRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserRetrieve>(*this);
}

bool TBrokerTaskUserRetrieve::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

QString TBrokerTaskUserRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + ExpandPath(QStringLiteral("/users/#id#?#locale#"), Entity()->Id());
}

bool TBrokerTaskUserRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The user is what the screen asked for: an answer without one is no usable answer.
  if (!AData.isObject()) return false;
  TUser user;
  if (!ParseUser(AData, &user)) return false;
  if (Status() && !WriteEntity(&user)) return false;
  if (TBroker* broker = FindBroker()) {
    UserRequestDownload(broker, user.CVUrl());
    UserRequestDownload(broker, user.CharacteristicsUrl());
    UserRequestDownload(broker, user.CertificateUrl());
    UserRequestDownload(broker, user.PhotoUrl());
    UserRequestDownload(broker, user.PreviewPhotoUrl());
  }
  return true;
}

QString TBrokerTaskUserRetrieve::FailText() const
{
  return QStringLiteral("Retrieve the entity failed.");
}

// =============================================================================================
// TBrokerTaskUserDelete

std::unique_ptr<TBrokerTask> TBrokerTaskUserDelete::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserDelete>(*this);
}

bool TBrokerTaskUserDelete::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

QString TBrokerTaskUserDelete::BuildUrl() const
{
  const qint64 id = Entity()->Id();
  QString url = BaseUrlOrBroker() + ExpandPath(QStringLiteral("/users/#id#?#locale#"), id);
  url += QStringLiteral("&id=") + IdToText(id);
  const qint64 clientSystemId = Entity()->ClientSystemId();
  if (clientSystemId >= 0) url += QStringLiteral("&client_system_id=") + QString::number(clientSystemId);
  return url;
}

// =============================================================================================
// TBrokerTaskUsersAdd

TBrokerTaskUsersAdd::TBrokerTaskUsersAdd(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                         TBrokerTaskStatusPtr<TUsers> AStatus, qint64 AClientSystemId,
                                         const TUsers* AUsers)
    : TBrokerHttpTaskEntity<TUsers>(AOwner, ALocale, AUrlBase, std::move(AStatus), AUsers),
      FClientSystemId(AClientSystemId)
{
  CheckOwner(AOwner);
}

TBrokerTaskUsersAdd::TBrokerTaskUsersAdd(const TBrokerTaskUsersAdd& ASource)
    : TBrokerHttpTaskEntity<TUsers>(ASource), FClientSystemId(ASource.FClientSystemId)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskUsersAdd::TaskClone() const
{
  return std::make_unique<TBrokerTaskUsersAdd>(*this);
}

QString TBrokerTaskUsersAdd::BuildUrl() const
{
  QString path = QStringLiteral("/users/mass_create?#locale#&#client_system#");
  path.replace(QStringLiteral("#client_system#"), QStringLiteral("client_system_id=") + IdToText(FClientSystemId));
  return BaseUrlOrBroker() + ExpandPath(path);
}

QByteArray TBrokerTaskUsersAdd::BuildBody() const
{
  return MakeAddBody(Entity());
}

QString TBrokerTaskUsersAdd::FailText() const
{
  return QStringLiteral("Add entities failed.");
}

// =============================================================================================
// TBrokerTaskUsersRetrieve

TBrokerTaskUsersRetrieve::TBrokerTaskUsersRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                                   TBrokerTaskStatusPtr<TUsers> AStatus, const TFilterUsers* AFilter)
    : TBrokerHttpTask<TUsers>(AOwner, ALocale, AUrlBase, std::move(AStatus)), FFilter(std::make_unique<TFilterUsers>())
{
  CheckOwner(AOwner);
  if (FFilter->Assign(AFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUsersRetrieve::TBrokerTaskUsersRetrieve(const TBrokerTaskUsersRetrieve& ASource)
    : TBrokerHttpTask<TUsers>(ASource), FFilter(std::make_unique<TFilterUsers>())
{
  if (FFilter->Assign(ASource.FFilter.get()) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskUsersRetrieve::~TBrokerTaskUsersRetrieve() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUsersRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskUsersRetrieve>(*this);
}

QString TBrokerTaskUsersRetrieve::BuildUrl() const
{
  const TFilterUsers& f = *FFilter;
  QString path;
  switch (f.Mode) {
    case TFilterModeUsers::Default: path = QStringLiteral("/users?#locale#"); break;
    case TFilterModeUsers::ProjectTransfer: path = QStringLiteral("/projects/users_for_transfer?#locale#"); break;
    case TFilterModeUsers::Leader: path = QStringLiteral("/users/#user#/select_leader_list?#locale#"); break;
  }
  path.replace(QStringLiteral("#user#"), IdToText(f.UserId));
  QString url = BaseUrlOrBroker() + ExpandPath(path);
  const auto text = [&url](const char* AKey, const QString& AValue) {
    const QString value = TrimText(AValue);
    if (!value.isEmpty()) AddQueryItem(url, QLatin1String(AKey), value);
  };
  AddClientSystemItem(url, f.ClientSystemId);
  AddPagingItems(url, f.IsPages(), f.Page(), f.Count());
  if (f.Mode == TFilterModeUsers::ProjectTransfer) {
    text("filter_fio", f.Title);
  } else {
    if (f.ProjectId >= 0) AddQueryItem(url, QStringLiteral("filter_project_id"), QString::number(f.ProjectId));
    text("filter_id", f.Id);
    text("filter_fio", f.Title);
    if (f.IsDismissed) AddQueryItem(url, QStringLiteral("filter_dismiss"), QStringLiteral("true"));
    text("filter_email", f.Email);
    text("filter_phone", f.Phone);
    text("filter_role", f.Role);
    text("filter_job", f.Job);
    text("filter_structure", f.Structure);
    text("filter_company", f.Company);
  }
  AddSortItems(url, f.SortKey(), f.IsSortAsc);
  return url;
}

bool TBrokerTaskUsersRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  TUsers received;
  received.SetTotalPages(APages.TotalPages);
  received.SetCurrentPage(APages.CurrentPage);
  if (AData.isArray()) {
    TUser user;
    for (const QJsonValue& item : AData.toArray()) {
      if (item.isNull()) continue;
      if (!ParseUser(item, &user)) return false;
      if (user.Id() < 0) continue;
      if (received.Add(&user) != 0) return false;
    }
  } else {
    return false;  // a list answer without its array is no usable answer
  }
  TBroker* broker = FindBroker();
  const TBrokerTaskStatusPtr<TUsers>& status = Status();
  if (!status || !broker) return true;
  {
    TDataLock lock(status.get());
    if (!lock || status->Generation() != Generation()) return true;  // a newer retrieval took over
    TUsers* list = status->Entity();
    for (int i = 0; i < received.Count(); ++i) {
      const TUser* user = received.GetItem(i);
      const int found = list->IndexOfById(user->Id(), false);
      const int code = found >= 0 ? list->GetItem(found)->Assign(user) : list->Add(user);
      if (code != 0) return false;
    }
    if (list->Count() == 0) {
      list->SetTotalPages(0);
      list->SetCurrentPage(0);
    } else {
      list->SetTotalPages(received.TotalPages());
      list->SetCurrentPage(received.CurrentPage());
    }
  }
  for (int i = 0; i < received.Count(); ++i) UserRequestDownload(broker, received.GetItem(i)->PreviewPhotoUrl());
  return true;
}

// =============================================================================================
// Start routines

int StartUserRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, const TUser* AUser)
{
  BrokerCheckStart(ABroker, AStatus.get(), AUser, "Empty data");
  return BrokerStartHttpTask<TBrokerTaskUserRetrieve>(ABroker, AStatus, {.IsRefused = AUser->Id() < 0}, AUser);
}

int StartUserRetrieveById(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, qint64, qint64 AUserId)
{
  TUser user;
  user.SetId(AUserId);
  return StartUserRetrieve(ABroker, AStatus, &user);
}

int StartUserDelete(TBroker* ABroker, const TBrokerTaskStatusPtr<TUser>& AStatus, const TUser* AUser)
{
  BrokerCheckStart(ABroker, AStatus.get(), AUser, "Empty data");
  return BrokerStartHttpTask<TBrokerTaskUserDelete>(ABroker, AStatus, {.IsRefused = AUser->Id() < 0}, AUser);
}

void StartUsersAdd(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus, qint64 AClientSystemId, const TUsers* AUsers)
{
  BrokerCheckStart(ABroker, AStatus.get(), AUsers, "Empty users");
  BrokerStartHttpTask<TBrokerTaskUsersAdd>(ABroker, AStatus, {}, AClientSystemId, AUsers);
}

void StartUsersRetrieve(TBroker* ABroker, const TBrokerTaskStatusPtr<TUsers>& AStatus, const TFilterUsers* AFilter)
{
  BrokerCheckStart(ABroker, AStatus.get(), AFilter, "Empty filter");
  BrokerStartHttpTask<TBrokerTaskUsersRetrieve>(ABroker, AStatus, {}, AFilter);
}

std::unique_ptr<TUser> LoadUser(TObject* AThread, const QString&, qint64 AUserId)
{
  try {
    auto* worker = dynamic_cast<TBrokerHttpThread*>(AThread);
    if (AUserId < 0 || !worker) return nullptr;
    TBroker* broker = worker->Broker();
    if (!broker) return nullptr;
    int status = 0;
    const QString answer =
        worker->Get(broker->BaseUrl() + QStringLiteral("/users/") + QString::number(AUserId), true, true, QString(), status)
            .trimmed();
    const QJsonDocument document = QJsonDocument::fromJson(answer.toUtf8());
    if (!document.isObject() || document.object().isEmpty()) return nullptr;
    const QJsonObject object = document.object();
    if (!IsJsonTrue(object.value(QStringLiteral("success"))))
      return nullptr;
    if (!object.contains(QStringLiteral("data"))) return nullptr;
    auto user = std::make_unique<TUser>();
    if (!ParseUser(object.value(QStringLiteral("data")), user.get())) return nullptr;
    return user;
  } catch (...) {
    LogCurrentException(QStringLiteral("[LoadUser] exception: "));
    return nullptr;
  }
}

// =============================================================================================
// Older generation: status members

TStatusUserAdd_OLD* BrokerStatusUserAdd(const TBroker* ABroker)
{
  return dynamic_cast<TStatusUserAdd_OLD*>(UserMember(ABroker, TBrokerLegacyMember::StatusUserAdd));
}

TStatusUserUpdate_OLD* BrokerStatusUserUpdate(const TBroker* ABroker)
{
  return dynamic_cast<TStatusUserUpdate_OLD*>(UserMember(ABroker, TBrokerLegacyMember::StatusUserUpdate));
}

// =============================================================================================
// Older generation: tasks

TBrokerTaskUserAdd_OLD::TBrokerTaskUserAdd_OLD(TObject* AOwner, const QString& ALocale, const TUser* AUser,
                                               bool AIsRegistration)
    : TBrokerLegacyTask(AOwner, ALocale, TBrokerLegacyMember::StatusUserAdd),
      FUser(std::make_unique<TUser>()),
      FIsRegistration(AIsRegistration)
{
  if (AUser && FUser->Assign(AUser) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
}

TBrokerTaskUserAdd_OLD::TBrokerTaskUserAdd_OLD(const TBrokerTaskUserAdd_OLD& ASource)
    : TBrokerLegacyTask(ASource), FUser(std::make_unique<TUser>()), FIsRegistration(ASource.FIsRegistration)
{
  if (FUser->Assign(ASource.FUser.get()) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
}

TBrokerTaskUserAdd_OLD::~TBrokerTaskUserAdd_OLD() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUserAdd_OLD::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserAdd_OLD>(*this);
}

QString TBrokerTaskUserAdd_OLD::BuildUrl() const
{
  return BaseUrlOrBroker() + (FIsRegistration ? QStringLiteral("/sign_up/register_user_admin") : QStringLiteral("/users"));
}

QByteArray TBrokerTaskUserAdd_OLD::BuildBody() const
{
  return MakeUserRequestBody(FUser.get(), true);
}

bool TBrokerTaskUserAdd_OLD::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The new user's id is the result of an add: without it the answer is not usable.
  if (!AData.isObject()) return false;
  TUser user;
  if (!ParseUser(AData, &user) || user.Id() < 0) return false;
  if (auto* member = dynamic_cast<TStatusUserAdd_OLD*>(MemberData())) member->SetUserId(user.Id());
  TBroker* broker = FindBroker();
  UserRequestDownload(broker, user.PhotoUrl());
  UserRequestDownload(broker, user.PreviewPhotoUrl());
  return true;
}

TBrokerTaskUserUpdate_OLD::TBrokerTaskUserUpdate_OLD(TObject* AOwner, const QString& ALocale, const TUser* AUser)
    : TBrokerLegacyTask(AOwner, ALocale, TBrokerLegacyMember::StatusUserUpdate), FUser(std::make_unique<TUser>())
{
  if (AUser && FUser->Assign(AUser) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
}

TBrokerTaskUserUpdate_OLD::TBrokerTaskUserUpdate_OLD(const TBrokerTaskUserUpdate_OLD& ASource)
    : TBrokerLegacyTask(ASource), FUser(std::make_unique<TUser>())
{
  if (FUser->Assign(ASource.FUser.get()) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
}

TBrokerTaskUserUpdate_OLD::~TBrokerTaskUserUpdate_OLD() = default;

std::unique_ptr<TBrokerTask> TBrokerTaskUserUpdate_OLD::TaskClone() const
{
  return std::make_unique<TBrokerTaskUserUpdate_OLD>(*this);
}

bool TBrokerTaskUserUpdate_OLD::CheckInputs() const
{
  return FUser->Id() >= 0;
}

QString TBrokerTaskUserUpdate_OLD::BuildUrl() const
{
  return BaseUrlOrBroker() + QStringLiteral("/users/") + QString::number(FUser->Id());
}

QByteArray TBrokerTaskUserUpdate_OLD::BuildBody() const
{
  return MakeUserRequestBody(FUser.get(), false);
}

bool TBrokerTaskUserUpdate_OLD::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  if (!AData.isObject()) return true;  // an update needs nothing back
  TUser user;
  if (!ParseUser(AData, &user)) return false;
  if (auto* member = dynamic_cast<TStatusUserUpdate_OLD*>(MemberData())) member->SetPreviewPhotoUrl(user.PreviewPhotoUrl());
  TBroker* broker = FindBroker();
  UserRequestDownload(broker, user.PhotoUrl());
  UserRequestDownload(broker, user.PreviewPhotoUrl());
  return true;
}

// =============================================================================================
// Older generation: start methods

void BrokerStartUserAdd(TBroker* ABroker, const TUser* AUser, bool AIsRegistration)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  ABroker->StartLegacy([&](TBrokerHttpThread& AWorker, const QString& ALocale) {
    TRemoteData* member = ABroker->LegacyMember(TBrokerLegacyMember::StatusUserAdd);
    AWorker.StartLegacyTask(member, std::make_unique<TBrokerTaskUserAdd_OLD>(&AWorker, ALocale, AUser, AIsRegistration), true);
  });
}

int BrokerStartUserUpdate(TBroker* ABroker, const TUser* AUser)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  if (!AUser || AUser->Id() < 0) {
    if (TRemoteData* member = ABroker->LegacyMember(TBrokerLegacyMember::StatusUserUpdate)) {
      TDataLock lock(member);
      if (lock) {
        member->SetState(TDataState::Failed);
        member->SetRemoteState(TRemoteDataState::ConnectFailed);
        member->SetRemoteError(QString());
      }
    }
    return -5;
  }
  ABroker->StartLegacy([&](TBrokerHttpThread& AWorker, const QString& ALocale) {
    TRemoteData* member = ABroker->LegacyMember(TBrokerLegacyMember::StatusUserUpdate);
    AWorker.StartLegacyTask(member, std::make_unique<TBrokerTaskUserUpdate_OLD>(&AWorker, ALocale, AUser), true);
  });
  return 0;
}
