#include "controllers/role/Controller.Role.h"

#include "controllers/Controller.Broker.h"
#include "controllers/Controller.Entity.Json.h"
#include "core/Core.Common.h"

#include <QtCore/QJsonArray>

namespace ControllerRole {

const QString RolesPath = QStringLiteral("/roles");

// The short form for pick-lists and the full form of the roles list.
const char* const ComboBoxSchema = R"({"only":["id","name","visible"]})";
const char* const ListSchema =
    R"({"only":["id","client_system_id","number","name","is_default","visible","creator_id"],)"
    R"("include":{"creator":{"only":["surname","name","patronymic"]}}})";

QString SortField(bool AIsByNumber, bool AIsByTitle, bool AIsByAuthor)
{
  if (AIsByNumber) return QStringLiteral("number");
  if (AIsByTitle) return QStringLiteral("name");
  if (AIsByAuthor) return QStringLiteral("fio_creator");
  return QString();
}

void AppendItem(QString& AUrl, const char* AKey, const QString& AValue)
{
  AUrl += QLatin1Char('&') + QLatin1String(AKey) + QLatin1Char('=') + EncodeUrlParam(AValue);
}

// One page of an answer: roles in answer order, a repeated id kept at its first position with
// its last values; roles without an id are left out. False when a role could not be stored.
bool ReadRolesPage(const QJsonValue& AData, const TBrokerPagesInfo& APages, TRoles& APage)
{
  APage.Clear();
  if (AData.isArray()) {
    TRole role;
    for (const QJsonValue& item : AData.toArray()) {
      if (item.isUndefined() || item.isNull()) continue;
      ParseRole(item, &role);
      if (role.Id() < 0) continue;
      const int index = APage.IndexOfById(role.Id(), false);
      const int code = index >= 0 ? APage.GetItem(index)->Assign(&role) : APage.Add(&role);
      if (code != 0) return false;
    }
  }
  const bool isEmpty = APage.Count() == 0;
  APage.SetTotalPages(isEmpty ? 0 : APages.TotalPages);
  APage.SetCurrentPage(isEmpty ? 0 : APages.CurrentPage);
  return true;
}

// A role an answer must carry (retrieve, add): an object with an id.
bool ReadRequiredRole(const QJsonValue& AData, TRole& ARole)
{
  if (!AData.isObject()) return false;
  ParseRole(AData, &ARole);
  return ARole.Id() >= 0;
}

template <class TTask, class TStatusPtr, class TArg>
int StartTask(TBroker* ABroker, const TStatusPtr& AStatus, const TArg* AArg, const char* AEmptyArg, bool AIsIdRequired)
{
  BrokerCheckStart(ABroker, AStatus.get(), AArg, AEmptyArg);
  bool isRefused = false;
  if constexpr (std::is_same_v<TArg, TRole>) isRefused = AIsIdRequired && AArg->Id() < 0;
  return BrokerStartHttpTask<TTask>(ABroker, AStatus, {.IsRefused = isRefused, .IsLogged = true}, AArg);
}

}  // namespace ControllerRole


// =============================================================================================
// JSON

void ApplyRoleRightLevels(TRoleRight& ARight)
{
  const bool view = ARight.IsView();
  if (!ARight.IsFullViewVisible()) ARight.SetIsFullView(view);
  if (!ARight.IsExtendedVisible()) ARight.SetIsExtended(view);
  if (!ARight.IsAdminVisible()) ARight.SetIsAdmin(view);
}

QJsonObject RoleToJson(TRole* ARole)
{
  QJsonObject result;
  if (!ARole) return result;
  TDataLock lock(ARole);
  const qint64 clientSystemId = ARole->ClientSystemId();
  result.insert(QStringLiteral("client_system_id"), clientSystemId < 0 ? QJsonValue() : QJsonValue(clientSystemId));
  const QString title = ARole->Title();
  result.insert(QStringLiteral("name"), title.isEmpty() ? QJsonValue() : QJsonValue(title));
  result.insert(QStringLiteral("is_default"), ARole->IsDefault());
  result.insert(QStringLiteral("visible"), ARole->Visible());
  TRoleRights* rights = ARole->Rights();
  TDataLock rightsLock(rights);
  const int count = rights->Count();
  if (count > 0) {
    QJsonArray accesses;
    for (int i = 0; i < count; ++i) {
      TRoleRight* right = rights->GetItem(i);
      ApplyRoleRightLevels(*right);
      QJsonObject access;
      access.insert(QStringLiteral("name"), right->Id().isEmpty() ? QJsonValue() : QJsonValue(right->Id()));
      access.insert(QStringLiteral("standart"), right->IsDataAccess());
      access.insert(QStringLiteral("visible"), right->IsView());
      access.insert(QStringLiteral("full_view"), right->IsFullView());
      access.insert(QStringLiteral("extended"), right->IsExtended());
      access.insert(QStringLiteral("admin"), right->IsAdmin());
      accesses.append(access);
    }
    result.insert(QStringLiteral("screen"), QJsonObject{{QStringLiteral("accesses"), accesses}});
  }
  return result;
}

QByteArray MakeRoleBody(TRole* ARole)
{
  return WriteEntityBody("MakeRoleBody", "role", [&] { return RoleToJson(ARole); });
}

bool ParseRole(const QJsonValue& AValue, TRole* ARole)
{
  if (!ARole) return false;
  ARole->Clear();
  if (!AValue.isObject()) return true;
  const QJsonObject o = AValue.toObject();
  TDataLock lock(ARole);
  ARole->SetId(SafeJsonInteger(o.value(QStringLiteral("id")), qint64(-1)));
  ARole->SetClientSystemId(SafeJsonInteger(o.value(QStringLiteral("client_system_id")), qint64(-1)));
  ARole->SetNumber(SafeJsonInteger(o.value(QStringLiteral("number")), -1));
  ARole->SetTitle(SafeJsonString(o.value(QStringLiteral("name"))));
  ARole->SetIsDefault(SafeJsonBoolean(o.value(QStringLiteral("is_default")), false));
  ARole->SetVisible(SafeJsonBoolean(o.value(QStringLiteral("visible")), false));
  ARole->SetIsAdmin(SafeJsonBoolean(o.value(QStringLiteral("is_admin")), false));
  ARole->SetAuthorId(SafeJsonInteger(o.value(QStringLiteral("creator_id")), qint64(-1)));
  const QJsonValue creator = o.value(QStringLiteral("creator"));
  ARole->SetAuthor((RetrieveEntityTitle(creator, QStringLiteral("surname")) + QLatin1Char(' ') +
                    RetrieveEntityTitle(creator, QStringLiteral("name")) + QLatin1Char(' ') +
                    RetrieveEntityTitle(creator, QStringLiteral("patronymic")))
                       .trimmed());
  ParseRoleRights(o.value(QStringLiteral("screen")), ARole->Rights());
  return true;
}

void ParseRoleRights(const QJsonValue& AValue, TRoleRights* ARights)
{
  if (!ARights) return;
  const TRoleRights* registry = TRoleRightsManager::GetRoleRights();
  if (registry)
    ARights->Assign(registry);
  else
    ARights->Clear();
  if (!AValue.isObject()) return;
  const QJsonValue accesses = AValue.toObject().value(QStringLiteral("accesses"));
  if (!accesses.isArray()) return;
  TDataLock lock(ARights);
  for (const QJsonValue& item : accesses.toArray()) {
    if (!item.isObject()) continue;
    const QJsonObject access = item.toObject();
    const QString name = SafeJsonString(access.value(QStringLiteral("name"))).trimmed();
    if (name.isEmpty()) continue;
    const int index = ARights->IndexOfById(name, false);
    if (index < 0) continue;  // keys this program does not know are dropped
    TRoleRight* right = ARights->GetItem(index);
    right->SetIsDataAccess(SafeJsonBoolean(access.value(QStringLiteral("standart")), false));
    right->SetIsView(SafeJsonBoolean(access.value(QStringLiteral("visible")), false));
    right->SetIsFullView(SafeJsonBoolean(access.value(QStringLiteral("full_view")), false));
    right->SetIsExtended(SafeJsonBoolean(access.value(QStringLiteral("extended")), false));
    right->SetIsAdmin(SafeJsonBoolean(access.value(QStringLiteral("admin")), false));
    ApplyRoleRightLevels(*right);
  }
}

// =============================================================================================
// Newer tasks

std::unique_ptr<TBrokerTask> TBrokerTaskRoleRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskRoleRetrieve>(*this);
}

QString TBrokerTaskRoleRetrieve::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerRole::RolesPath + QLatin1Char('/') + IdToText(Entity()->Id()) +
         QStringLiteral("?client_system_id=") + IdToText(Entity()->ClientSystemId());
}

bool TBrokerTaskRoleRetrieve::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

bool TBrokerTaskRoleRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  TRole role;
  if (!ControllerRole::ReadRequiredRole(AData, role)) return false;
  WriteEntity(&role);
  return true;
}

std::unique_ptr<TBrokerTask> TBrokerTaskRoleAdd::TaskClone() const
{
  return std::make_unique<TBrokerTaskRoleAdd>(*this);
}

QString TBrokerTaskRoleAdd::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerRole::RolesPath;
}

QByteArray TBrokerTaskRoleAdd::BuildBody() const
{
  return MakeRoleBody(Entity());
}

bool TBrokerTaskRoleAdd::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The screen needs the new role's id: an answer without it is no success.
  TRole role;
  if (!ControllerRole::ReadRequiredRole(AData, role)) return false;
  WriteEntity(&role);
  return true;
}

std::unique_ptr<TBrokerTask> TBrokerTaskRoleUpdate::TaskClone() const
{
  return std::make_unique<TBrokerTaskRoleUpdate>(*this);
}

QString TBrokerTaskRoleUpdate::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerRole::RolesPath + QLatin1Char('/') + IdToText(Entity()->Id());
}

bool TBrokerTaskRoleUpdate::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

QByteArray TBrokerTaskRoleUpdate::BuildBody() const
{
  return MakeRoleBody(Entity());
}

bool TBrokerTaskRoleUpdate::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The save is done; a role in the answer is stored, none leaves the entity empty.
  if (!AData.isObject()) return true;
  TRole role;
  ParseRole(AData, &role);
  WriteEntity(&role);
  return true;
}

std::unique_ptr<TBrokerTask> TBrokerTaskRoleDelete::TaskClone() const
{
  return std::make_unique<TBrokerTaskRoleDelete>(*this);
}

QString TBrokerTaskRoleDelete::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerRole::RolesPath + QLatin1Char('/') + IdToText(Entity()->Id()) +
         QStringLiteral("?client_system_id=") + IdToText(Entity()->ClientSystemId());
}

bool TBrokerTaskRoleDelete::CheckInputs() const
{
  return Entity()->Id() >= 0;
}

TBrokerTaskRolesRetrieve::TBrokerTaskRolesRetrieve(TObject* AOwner, const QString& ALocale, const QString& AUrlBase,
                                                   TRolesStatusPtr AStatus, const TFilterRoles* AFilter)
    : TBrokerHttpTask<TRoles>(AOwner, ALocale, AUrlBase, std::move(AStatus))
{
  CheckOwner(AOwner);
  if (AFilter && FFilter.Assign(AFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

TBrokerTaskRolesRetrieve::TBrokerTaskRolesRetrieve(const TBrokerTaskRolesRetrieve& ASource)
    : TBrokerHttpTask<TRoles>(ASource)
{
  if (FFilter.Assign(&ASource.FFilter) != 0) throw Exception(QStringLiteral("Copy the filter failed."));
}

std::unique_ptr<TBrokerTask> TBrokerTaskRolesRetrieve::TaskClone() const
{
  return std::make_unique<TBrokerTaskRolesRetrieve>(*this);
}

QString TBrokerTaskRolesRetrieve::BuildUrl() const
{
  // A page is always asked for; the paging switch of the filter is not consulted.
  QString url = BaseUrlOrBroker() + ControllerRole::RolesPath + QStringLiteral("?filter_client_system_id=") +
                IdToText(FFilter.ClientSystemId()) + QStringLiteral("&page=") + QString::number(FFilter.Page()) +
                QStringLiteral("&count=") + QString::number(FFilter.Count());
  ControllerRole::AppendItem(url, "response_schema",
             QString::fromLatin1(FFilter.Response() == TFilterResponseRoles::List ? ControllerRole::ListSchema : ControllerRole::ComboBoxSchema));
  const QString number = FFilter.Number().trimmed();
  if (!number.isEmpty()) ControllerRole::AppendItem(url, "filter_number", number);
  const QString title = FFilter.Title().trimmed();
  if (!title.isEmpty()) ControllerRole::AppendItem(url, "filter_name", title);
  const QString author = FFilter.Author().trimmed();
  if (!author.isEmpty()) ControllerRole::AppendItem(url, "filter_creator_fio", author);
  if (FFilter.Visible()) url += QStringLiteral("&filter_visible=true");
  const QString sort = ControllerRole::SortField(FFilter.IsSortByNumber(), FFilter.IsSortByTitle(), FFilter.IsSortByAuthor());
  if (!sort.isEmpty()) {
    ControllerRole::AppendItem(url, "order_by", sort);
    ControllerRole::AppendItem(url, "sort_direction", FFilter.IsSortAsc() ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  }
  return url;
}

bool TBrokerTaskRolesRetrieve::ParseData(const QJsonValue& AData, const TBrokerPagesInfo& APages)
{
  // The start routine emptied the status object, so the page replaces its list as a whole.
  TRoles page;
  if (!ControllerRole::ReadRolesPage(AData, APages, page)) return false;
  WriteEntity(&page);
  return true;
}

int StartRoleRetrieve(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole)
{
  return ControllerRole::StartTask<TBrokerTaskRoleRetrieve>(ABroker, AStatus, ARole, "Empty data", true);
}

int StartRoleAdd(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole)
{
  return ControllerRole::StartTask<TBrokerTaskRoleAdd>(ABroker, AStatus, ARole, "Empty data", false);
}

int StartRoleUpdate(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole)
{
  return ControllerRole::StartTask<TBrokerTaskRoleUpdate>(ABroker, AStatus, ARole, "Empty data", true);
}

int StartRoleDelete(TBroker* ABroker, const TRoleStatusPtr& AStatus, const TRole* ARole)
{
  return ControllerRole::StartTask<TBrokerTaskRoleDelete>(ABroker, AStatus, ARole, "Empty data", true);
}

int StartRolesRetrieve(TBroker* ABroker, const TRolesStatusPtr& AStatus, const TFilterRoles* AFilter)
{
  return ControllerRole::StartTask<TBrokerTaskRolesRetrieve>(ABroker, AStatus, AFilter, "Empty filter", false);
}

// =============================================================================================
// Older tasks

TBrokerTaskRoleRetrieve_OLD::TBrokerTaskRoleRetrieve_OLD(TObject* AOwner, const QString& ALocale, qint64 ARoleId)
    : TBrokerLegacyTask(AOwner, ALocale, TBrokerLegacyMember::Role), FRoleId(ARoleId)
{
}

std::unique_ptr<TBrokerTask> TBrokerTaskRoleRetrieve_OLD::TaskClone() const
{
  return std::make_unique<TBrokerTaskRoleRetrieve_OLD>(*this);
}

QString TBrokerTaskRoleRetrieve_OLD::BuildUrl() const
{
  return BaseUrlOrBroker() + ControllerRole::RolesPath + QLatin1Char('/') + QString::number(FRoleId);
}

bool TBrokerTaskRoleRetrieve_OLD::ParseData(const QJsonValue& AData, const TBrokerPagesInfo&)
{
  // The member is not cleared by the start: an answer without a role must not leave the
  // previous role reading as this one.
  TRole role;
  if (!ControllerRole::ReadRequiredRole(AData, role)) return false;
  TBroker* broker = FindBroker();
  if (!broker) return true;
  TBrokerLockGuard brokerLock(broker->Critical());
  TRole* member = BrokerRole(broker);
  if (!brokerLock || !member) return true;
  TDataLock lock(member);
  if (!lock) return false;
  // The states stay with the task's report.
  role.SetState(member->State());
  role.SetRemoteState(member->RemoteState());
  role.SetRemoteError(member->RemoteError());
  return member->Assign(&role) == 0;
}

QString TRolesRetrieveArgs::Query() const
{
  QString url = ControllerRole::RolesPath + QStringLiteral("?filter_client_system=") +
                (ClientSystemId >= 0 ? QString::number(ClientSystemId) : QString()) + QStringLiteral("&page=") +
                QString::number(Page) + QStringLiteral("&count=") + QString::number(Count);
  // The older query sends the texts as typed, untrimmed.
  if (!NumberFilter.isEmpty()) ControllerRole::AppendItem(url, "filter_number", NumberFilter);
  if (!TitleFilter.isEmpty()) ControllerRole::AppendItem(url, "filter_name", TitleFilter);
  if (!AuthorFilter.isEmpty()) ControllerRole::AppendItem(url, "filter_creator_fio", AuthorFilter);
  if (VisibleFilter) url += QStringLiteral("&filter_visible=true");
  if (IsSortByNumber || IsSortByTitle || IsSortByAuthor) {
    ControllerRole::AppendItem(url, "order_by", ControllerRole::SortField(IsSortByNumber, IsSortByTitle, true));
    ControllerRole::AppendItem(url, "sort_direction", IsSortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC"));
  }
  return url;
}

TRole* BrokerRole(const TBroker* ABroker)
{
  return BrokerMember<TRole>(ABroker, TBrokerLegacyMember::Role);
}

TRoles* BrokerRoles(const TBroker* ABroker)
{
  return BrokerMember<TRoles>(ABroker, TBrokerLegacyMember::Roles);
}

void StartRoleRetrieve(TBroker* ABroker, qint64 ARoleId)
{
  if (!ABroker) throw Exception(QStringLiteral("Empty broker"));
  ABroker->StartLegacy([ABroker, ARoleId](TBrokerHttpThread& AWorker, const QString& ALocale) {
    AWorker.StartLegacyTask(BrokerRole(ABroker), std::make_unique<TBrokerTaskRoleRetrieve_OLD>(&AWorker, ALocale, ARoleId));
  });
}

void StartRolesRetrieve(TBroker* ABroker, qint64 AClientSystemId, int APage, int ACount, const QString& ANumberFilter,
                        const QString& ATitleFilter, const QString& AAuthorFilter, bool AVisibleFilter,
                        bool AIsSortByNumber, bool AIsSortByTitle, bool AIsSortByAuthor, bool AIsSortAsc)
{
  StartDictionary<TBrokerTaskRolesRetrieve_OLD>(ABroker, AClientSystemId, APage, ACount, ANumberFilter, ATitleFilter,
                                                AAuthorFilter, AVisibleFilter, AIsSortByNumber, AIsSortByTitle,
                                                AIsSortByAuthor, AIsSortAsc);
}
