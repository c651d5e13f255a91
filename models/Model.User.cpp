#include "models/Model.User.h"

#include "core/Core.Logging.h"

namespace ModelUser {

QString TrimControls(const QString& AText)
{
  qsizetype begin = 0;
  qsizetype end = AText.size();
  while (begin < end && AText.at(begin).unicode() <= 32) ++begin;
  while (end > begin && AText.at(end - 1).unicode() <= 32) --end;
  return AText.mid(begin, end - begin);
}

template <class V>
V Read(const TUser* AUser, const V& AField, const V& ADefault)
{
  TDataLock lock(AUser);
  return lock ? AField : ADefault;
}

template <class V>
void Write(TUser* AUser, V& AField, const V& AValue)
{
  TDataLock lock(AUser);
  if (lock) AField = AValue;
}

}  // namespace ModelUser

using ModelUser::Read;
using ModelUser::Write;

TUser::TUser()
{
  TUser::Clear();
}

void TUser::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
  FBaseClientSystemId = -1;
  FClientSystemId = -1;
  FTimePlanId = -1;
  FIsAdmin = false;
  FLastName.clear();
  FFirstName.clear();
  FMiddleName.clear();
  FPhone.clear();
  FEmail.clear();
  FPassword.clear();
  FRoleId = -1;
  FRole.clear();
  FLocaleId = QStringLiteral("en");
  FLocale = QStringLiteral("English");
  FPhotoUrl.clear();
  FPreviewPhotoUrl.clear();
}

int TUser::Assign(const TData* ASource)
{
  int result = 0;
  try {
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TUser*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FId = source->FId;
    FBaseClientSystemId = source->FBaseClientSystemId;
    FClientSystemId = source->FClientSystemId;
    FTimePlanId = source->FTimePlanId;
    FIsAdmin = source->FIsAdmin;
    FLastName = source->FLastName;
    FFirstName = source->FFirstName;
    FMiddleName = source->FMiddleName;
    FPhone = source->FPhone;
    FEmail = source->FEmail;
    FPassword = source->FPassword;
    FRoleId = source->FRoleId;
    FRole = source->FRole;
    FLocaleId = source->FLocaleId;
    FLocale = source->FLocale;
    FPhotoUrl = source->FPhotoUrl;
    FPreviewPhotoUrl = source->FPreviewPhotoUrl;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TUser.Assign] exception: "), e);
    return result;
  }
}

qint64 TUser::Id() const { return Read(this, FId, qint64(-1)); }
void TUser::SetId(qint64 AValue) { Write(this, FId, AValue); }
qint64 TUser::BaseClientSystemId() const { return Read(this, FBaseClientSystemId, qint64(-1)); }
void TUser::SetBaseClientSystemId(qint64 AValue) { Write(this, FBaseClientSystemId, AValue); }
qint64 TUser::ClientSystemId() const { return Read(this, FClientSystemId, qint64(-1)); }
void TUser::SetClientSystemId(qint64 AValue) { Write(this, FClientSystemId, AValue); }
qint64 TUser::TimePlanId() const { return Read(this, FTimePlanId, qint64(-1)); }
void TUser::SetTimePlanId(qint64 AValue) { Write(this, FTimePlanId, AValue); }
bool TUser::IsAdmin() const { return Read(this, FIsAdmin, false); }
void TUser::SetIsAdmin(bool AValue) { Write(this, FIsAdmin, AValue); }
QString TUser::LastName() const { return Read(this, FLastName, QString()); }
void TUser::SetLastName(const QString& AValue) { Write(this, FLastName, AValue); }
QString TUser::FirstName() const { return Read(this, FFirstName, QString()); }
void TUser::SetFirstName(const QString& AValue) { Write(this, FFirstName, AValue); }
QString TUser::MiddleName() const { return Read(this, FMiddleName, QString()); }
void TUser::SetMiddleName(const QString& AValue) { Write(this, FMiddleName, AValue); }
QString TUser::Phone() const { return Read(this, FPhone, QString()); }
void TUser::SetPhone(const QString& AValue) { Write(this, FPhone, AValue); }
QString TUser::Email() const { return Read(this, FEmail, QString()); }
void TUser::SetEmail(const QString& AValue) { Write(this, FEmail, AValue); }
QString TUser::Password() const { return Read(this, FPassword, QString()); }
void TUser::SetPassword(const QString& AValue) { Write(this, FPassword, AValue); }
qint64 TUser::RoleId() const { return Read(this, FRoleId, qint64(-1)); }
void TUser::SetRoleId(qint64 AValue) { Write(this, FRoleId, AValue); }
QString TUser::Role() const { return Read(this, FRole, QString()); }
void TUser::SetRole(const QString& AValue) { Write(this, FRole, AValue); }
QString TUser::LocaleId() const { return Read(this, FLocaleId, QString()); }
void TUser::SetLocaleId(const QString& AValue) { Write(this, FLocaleId, AValue); }
QString TUser::Locale() const { return Read(this, FLocale, QString()); }
void TUser::SetLocale(const QString& AValue) { Write(this, FLocale, AValue); }
QString TUser::PhotoUrl() const { return Read(this, FPhotoUrl, QString()); }
void TUser::SetPhotoUrl(const QString& AValue) { Write(this, FPhotoUrl, AValue); }
QString TUser::PreviewPhotoUrl() const { return Read(this, FPreviewPhotoUrl, QString()); }
void TUser::SetPreviewPhotoUrl(const QString& AValue) { Write(this, FPreviewPhotoUrl, AValue); }

QString TUser::Title() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  return ModelUser::TrimControls(ModelUser::TrimControls(FLastName) + QLatin1Char(' ') +
                                 ModelUser::TrimControls(FFirstName) + QLatin1Char(' ') + FMiddleName);
}

// ---------------------------------------------------------------------------------------------

TUsers::~TUsers()
{
  FItems.clear();
}

void TUsers::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FItems.clear();
  FCurrentPage = 0;
  FItemsPerPage = 0;
  FTotalPages = 0;
}

int TUsers::Assign(const TData* ASource)
{
  int result = 0;
  int index = -1;
  try {
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TUsers*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FItems.clear();
    FItems.reserve(source->FItems.size());
    for (index = 0; index < static_cast<int>(source->FItems.size()); ++index) {
      const int code = Add(source->FItems[static_cast<size_t>(index)].get());
      if (code != 0) {
        result = code;
        throw EUsersError(QStringLiteral("Assign failed with code: ") + QString::number(code));
      }
    }
    FCurrentPage = source->FCurrentPage;
    FItemsPerPage = source->FItemsPerPage;
    FTotalPages = source->FTotalPages;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    LogException(QStringLiteral("[TUsers.Assign] index: ") + QString::number(index) + QStringLiteral(", exception: "), e);
    return result;
  }
}

int TUsers::Count() const
{
  TDataLock lock(this);
  return lock ? static_cast<int>(FItems.size()) : 0;
}

int TUsers::First() const { return Count() > 0 ? 0 : -1; }
int TUsers::Last() const { return Count() - 1; }

TUser* TUsers::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock || AIndex < 0 || AIndex >= static_cast<int>(FItems.size())) throw EUsersError(QStringLiteral("Out of bounds."));
  return FItems[static_cast<size_t>(AIndex)].get();
}

int TUsers::Add(const TUser* ASource)
{
  try {
    auto user = std::make_unique<TUser>();
    if (ASource) {
      const int code = user->Assign(ASource);
      if (code != 0) return code;
    }
    TDataLock lock(this);
    if (!lock) return -1;
    FItems.push_back(std::move(user));
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    LogException(QStringLiteral("[TUsers.Add.4] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

int TUsers::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= static_cast<int>(FItems.size())) return -4;
  FItems.erase(FItems.begin() + AIndex);
  return 0;
}

int TUsers::IndexOfById(qint64 AId) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->Id() == AId) return static_cast<int>(i);
  return -5;
}

int TUsers::CurrentPage() const
{
  TDataLock lock(this);
  return lock ? FCurrentPage : 0;
}
void TUsers::SetCurrentPage(int AValue)
{
  TDataLock lock(this);
  if (lock) FCurrentPage = AValue;
}
int TUsers::ItemsPerPage() const
{
  TDataLock lock(this);
  return lock ? FItemsPerPage : 0;
}
void TUsers::SetItemsPerPage(int AValue)
{
  TDataLock lock(this);
  if (lock) FItemsPerPage = AValue;
}
int TUsers::TotalPages() const
{
  TDataLock lock(this);
  return lock ? FTotalPages : 0;
}
void TUsers::SetTotalPages(int AValue)
{
  TDataLock lock(this);
  if (lock) FTotalPages = AValue;
}
