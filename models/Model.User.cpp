#include "models/Model.User.h"

#include "core/Core.Logging.h"

#include <QtCore/QStringList>
#include <algorithm>
#include <atomic>
#include <cmath>

void WipeSecretText(QString& AText) noexcept
{
  if (AText.isEmpty()) return;
  // data() detaches a shared text first, so only this holder's characters are overwritten.
  QChar* data = AText.data();
  volatile char16_t* chars = reinterpret_cast<volatile char16_t*>(data);
  for (qsizetype i = 0; i < AText.size(); ++i) chars[i] = u'\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  AText.clear();
}

// Every field of a user, with the defaults of Clear.
struct TUser::TFields
{
  qint64 Id = -1;
  qint64 BaseClientSystemId = -1;
  qint64 ClientSystemId = -1;
  qint64 TimePlanId = -1;
  bool IsAdmin = false;
  bool IsSupport = false;
  bool IsOnline = false;
  QString LastName;
  QString FirstName;
  QString MiddleName;
  QString Phone;
  QString Email;
  QString Password;
  bool IsPasswordTemporarily = false;
  qint64 RoleId = -1;
  QString Role;
  TDateTime Actived = 0.0;
  TDateTime Signed = 0.0;
  TDateTime Dissmised = 0.0;
  qint64 JobId = -1;
  QString Job;
  qint64 StructureId = -1;
  QString Structure;
  qint64 CompanyId = -1;
  QString Company;
  qint64 DepartmentId = -1;
  QString Department;
  QString LocaleId = QStringLiteral("en");
  QString Locale = QStringLiteral("English");
  QString Education;
  qint64 CityId = -1;
  QString City;
  QString HomeAddress;
  qint64 LeaderId = -1;
  QString Leader;
  bool IsLeaderForMe = false;
  bool IsSubordinateForMe = false;
  qint64 TypeContractId = -1;
  QString TypeContract;
  int GradeId = -1;
  QString Grade;
  int GradeSalary = 0;
  double Salary = 0.0;
  double SalaryShedule = 0.0;
  qint64 TypeMotivationId = -1;
  QString TypeMotivation;
  QString PhotoUrl;
  QString PhotoFileName;
  QString PreviewPhotoUrl;
  QString CVUrl;
  QString CVFileName;
  QString CharacteristicsUrl;
  QString CharacteristicsFileName;
  QString CertificateUrl;
  QString CertificateFileName;
  QString Languages;
  TDateTime Birthday = 0.0;
  int Vacation = 0;
  double Debt = 0.0;
};

namespace ModelUser {

QString TrimControls(const QString& AText)
{
  qsizetype begin = 0;
  qsizetype end = AText.size();
  while (begin < end && AText.at(begin).unicode() <= 32) ++begin;
  while (end > begin && AText.at(end - 1).unicode() <= 32) --end;
  return AText.mid(begin, end - begin);
}

void LogError(const QString& APrefix, const TExceptionInfo& AInfo)
{
  LogException(APrefix, AInfo);
}

}  // namespace ModelUser

// =============================================================================================
// TUser

TUser::TUser() : F(std::make_unique<TFields>())
{
  TUser::Clear();
}

TUser::~TUser()
{
  if (F) WipeSecretText(F->Password);
}

void TUser::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  if (!F) return;
  WipeSecretText(F->Password);
  *F = TFields();
}

int TUser::Assign(const TData* ASource)
{
  int result = 0;
  try {
    if (ASource == this) return 0;
    TDataAssignLock lock(this);
    result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    const auto* source = dynamic_cast<const TUser*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    *F = *source->F;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    if (result == 0) result = e.IsOutOfMemory ? -2 : -1;
    Clear();
    ModelUser::LogError(QStringLiteral("[TUser.Assign] exception: "), e);
    return result;
  }
}

#define ERP_USER_ACCESSORS(Type, Name)                    \
  Type TUser::Name() const                                \
  {                                                       \
    TDataLock lock(this);                                 \
    return lock ? F->Name : TFields().Name;               \
  }                                                       \
  void TUser::Set##Name(const Type& AValue)               \
  {                                                       \
    TDataLock lock(this);                                 \
    if (lock) F->Name = AValue;                           \
  }

ERP_USER_ACCESSORS(qint64, Id)
ERP_USER_ACCESSORS(qint64, BaseClientSystemId)
ERP_USER_ACCESSORS(qint64, ClientSystemId)
ERP_USER_ACCESSORS(qint64, TimePlanId)
ERP_USER_ACCESSORS(bool, IsAdmin)
ERP_USER_ACCESSORS(bool, IsSupport)
ERP_USER_ACCESSORS(bool, IsOnline)
ERP_USER_ACCESSORS(QString, LastName)
ERP_USER_ACCESSORS(QString, FirstName)
ERP_USER_ACCESSORS(QString, MiddleName)
ERP_USER_ACCESSORS(QString, Phone)
ERP_USER_ACCESSORS(QString, Email)
ERP_USER_ACCESSORS(bool, IsPasswordTemporarily)
ERP_USER_ACCESSORS(qint64, RoleId)
ERP_USER_ACCESSORS(QString, Role)
ERP_USER_ACCESSORS(TDateTime, Actived)
ERP_USER_ACCESSORS(TDateTime, Signed)
ERP_USER_ACCESSORS(TDateTime, Dissmised)
ERP_USER_ACCESSORS(qint64, JobId)
ERP_USER_ACCESSORS(QString, Job)
ERP_USER_ACCESSORS(qint64, StructureId)
ERP_USER_ACCESSORS(QString, Structure)
ERP_USER_ACCESSORS(qint64, CompanyId)
ERP_USER_ACCESSORS(QString, Company)
ERP_USER_ACCESSORS(qint64, DepartmentId)
ERP_USER_ACCESSORS(QString, Department)
ERP_USER_ACCESSORS(QString, LocaleId)
ERP_USER_ACCESSORS(QString, Locale)
ERP_USER_ACCESSORS(QString, Education)
ERP_USER_ACCESSORS(qint64, CityId)
ERP_USER_ACCESSORS(QString, City)
ERP_USER_ACCESSORS(QString, HomeAddress)
ERP_USER_ACCESSORS(qint64, LeaderId)
ERP_USER_ACCESSORS(QString, Leader)
ERP_USER_ACCESSORS(bool, IsLeaderForMe)
ERP_USER_ACCESSORS(bool, IsSubordinateForMe)
ERP_USER_ACCESSORS(qint64, TypeContractId)
ERP_USER_ACCESSORS(QString, TypeContract)
ERP_USER_ACCESSORS(int, GradeId)
ERP_USER_ACCESSORS(QString, Grade)
ERP_USER_ACCESSORS(int, GradeSalary)
ERP_USER_ACCESSORS(double, Salary)
ERP_USER_ACCESSORS(double, SalaryShedule)
ERP_USER_ACCESSORS(qint64, TypeMotivationId)
ERP_USER_ACCESSORS(QString, TypeMotivation)
ERP_USER_ACCESSORS(QString, PhotoUrl)
ERP_USER_ACCESSORS(QString, PhotoFileName)
ERP_USER_ACCESSORS(QString, PreviewPhotoUrl)
ERP_USER_ACCESSORS(QString, CVUrl)
ERP_USER_ACCESSORS(QString, CVFileName)
ERP_USER_ACCESSORS(QString, CharacteristicsUrl)
ERP_USER_ACCESSORS(QString, CharacteristicsFileName)
ERP_USER_ACCESSORS(QString, CertificateUrl)
ERP_USER_ACCESSORS(QString, CertificateFileName)
ERP_USER_ACCESSORS(QString, Languages)
ERP_USER_ACCESSORS(TDateTime, Birthday)
ERP_USER_ACCESSORS(int, Vacation)
ERP_USER_ACCESSORS(double, Debt)

#undef ERP_USER_ACCESSORS

QString TUser::Password() const
{
  TDataLock lock(this);
  return lock ? F->Password : QString();
}

void TUser::SetPassword(const QString& AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  WipeSecretText(F->Password);
  F->Password = AValue;
}

QString TUser::Title() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  return ModelUser::TrimControls(ModelUser::TrimControls(F->LastName) + QLatin1Char(' ') +
                                 ModelUser::TrimControls(F->FirstName) + QLatin1Char(' ') + F->MiddleName);
}

int TUser::ExperienceWork() const
{
  TDateTime start;
  TDateTime end;
  {
    TDataLock lock(this);
    if (!lock) return 0;
    start = F->Signed;
    end = F->Dissmised;
  }
  if (double(end) <= 1.0) end = TDateTime::Now();
  if (double(start) <= 1.0) return 0;
  if (std::floor(double(end)) < std::floor(double(start))) return 0;
  const QDate from = start.ToDate();
  const QDate to = end.ToDate();
  const int months = (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
  if (months <= 0) return months;
  return to.day() < from.day() ? months - 1 : months;
}

// =============================================================================================
// TUsers

bool TUsers::IsValidIndex(int AIndex) const
{
  return AIndex >= 0 && AIndex < static_cast<int>(ItemList().size());
}

void TUsers::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TOwnedList::Clear();
  FCurrentPage = 0;
  FItemsPerPage = 0;
  FTotalPages = 0;
}

void TUsers::AssignListFields(const TOwnedItems& ASource)
{
  const auto& source = static_cast<const TUsers&>(ASource);
  FCurrentPage = source.FCurrentPage;
  FItemsPerPage = source.FItemsPerPage;
  FTotalPages = source.FTotalPages;
}

int TUsers::First() const
{
  return Count() > 0 ? 0 : -1;
}

int TUsers::Last() const
{
  return Count() - 1;
}

int TUsers::Exchange(int AIndex1, int AIndex2)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (!IsValidIndex(AIndex1) || !IsValidIndex(AIndex2)) return -4;
  if (AIndex1 != AIndex2) std::swap(ItemList()[size_t(AIndex1)], ItemList()[size_t(AIndex2)]);
  return 0;
}

int TUsers::Move(int ACurrIndex, int ANewIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (!IsValidIndex(ACurrIndex) || !IsValidIndex(ANewIndex)) return -4;
  if (ACurrIndex == ANewIndex) return 0;
  auto first = ItemList().begin();
  if (ACurrIndex < ANewIndex)
    std::rotate(first + ACurrIndex, first + ACurrIndex + 1, first + ANewIndex + 1);
  else
    std::rotate(first + ANewIndex, first + ACurrIndex, first + ACurrIndex + 1);
  return 0;
}

int TUsers::CompareTitles(const QString& A, const QString& B) noexcept
{
  const auto fold = [](char16_t c) -> char16_t { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = fold(A.at(i).unicode());
    const char16_t b = fold(B.at(i).unicode());
    if (a != b) return a < b ? -1 : 1;
  }
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

void TUsers::SortByTitle(bool AIsByAsc)
{
  TDataLock lock(this);
  auto& items = ItemList();
  if (!lock || items.size() < 2) return;
  // Titles are read once, each under its item's lock; equal titles keep their order.
  std::vector<std::pair<QString, std::unique_ptr<TObject>>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) {
    QString title = static_cast<const TUser*>(item.get())->Title();
    keyed.emplace_back(std::move(title), std::move(item));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [AIsByAsc](const auto& A, const auto& B) {
    const int c = CompareTitles(A.first, B.first);
    return AIsByAsc ? c < 0 : c > 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
}

QString TUsers::IdsToText() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  QStringList ids;
  for (int i = 0; i < int(ItemList().size()); ++i) {
    const qint64 id = Item(i)->Id();
    if (id >= 0) ids.append(QString::number(id));
  }
  return ids.join(QLatin1Char(','));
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
