#include "controllers/Controller.Broker.Legacy.h"

#include "controllers/Controller.Broker.h"
#include "controllers/grade/Controller.Grade.h"
#include "controllers/industry/Controller.Industry.h"
#include "controllers/role/Controller.Role.h"
#include "controllers/user/Controller.User.h"
#include "core/Core.Logging.h"
#include "models/Model.ClientSystem.h"

namespace ControllerBrokerLegacy {

// The members whose entities exist. Each entity's unit adds its slots here as it lands.
std::unique_ptr<TRemoteData> ProgramFactory(TBrokerLegacyMember AMember)
{
  switch (AMember) {
    case TBrokerLegacyMember::ClientSystems: return std::make_unique<TClientSystems>();
    case TBrokerLegacyMember::Grades: return std::make_unique<TGrades>();
    case TBrokerLegacyMember::StatusGradeAdd: return std::make_unique<TStatusGradeAdd>();
    case TBrokerLegacyMember::StatusGradeCheck: return std::make_unique<TStatusGradeCheck>();
    case TBrokerLegacyMember::StatusGradeDelete: return std::make_unique<TStatusGradeDelete>();
    case TBrokerLegacyMember::StatusGradeUpdate: return std::make_unique<TStatusGradeUpdate>();
    case TBrokerLegacyMember::Industries: return std::make_unique<TIndustries>();
    case TBrokerLegacyMember::StatusIndustryAdd: return std::make_unique<TStatusIndustryAdd>();
    case TBrokerLegacyMember::StatusIndustryCheck: return std::make_unique<TStatusIndustryCheck>();
    case TBrokerLegacyMember::StatusIndustryDelete: return std::make_unique<TStatusIndustryDelete>();
    case TBrokerLegacyMember::StatusIndustryUpdate: return std::make_unique<TStatusIndustryUpdate>();
    case TBrokerLegacyMember::Role: return std::make_unique<TRole>();
    case TBrokerLegacyMember::Roles: return std::make_unique<TRoles>();
    case TBrokerLegacyMember::StatusUserAdd: return std::make_unique<TStatusUserAdd_OLD>();
    case TBrokerLegacyMember::StatusUserUpdate: return std::make_unique<TStatusUserUpdate_OLD>();
    default:
      return nullptr;
  }
}

std::atomic<TBrokerLegacyFactory> Factory{nullptr};

}  // namespace ControllerBrokerLegacy

std::unique_ptr<TRemoteData> CreateBrokerLegacyMember(TBrokerLegacyMember AMember)
{
  const TBrokerLegacyFactory factory = ControllerBrokerLegacy::Factory.load();
  return factory ? factory(AMember) : ControllerBrokerLegacy::ProgramFactory(AMember);
}

void SetBrokerLegacyFactory(TBrokerLegacyFactory AFactory)
{
  ControllerBrokerLegacy::Factory.store(AFactory);
}

// ---------------------------------------------------------------------------------------------

TBrokerLegacyTask::TBrokerLegacyTask(TObject* AOwner, const QString& ALocale, TBrokerLegacyMember AMember)
    : TBrokerHttpTask<>(AOwner, ALocale, QString()), FMember(AMember)
{
  CheckOwner(AOwner);
  FMemberKey = MemberData();
}

TBrokerLegacyTask::TBrokerLegacyTask(const TBrokerLegacyTask& ASource)
    : TBrokerHttpTask<>(ASource.Owner(), ASource.Locale(), ASource.UrlBase()),
      FMember(ASource.FMember),
      FMemberKey(ASource.FMemberKey)
{
}

TRemoteData* TBrokerLegacyTask::MemberData() const noexcept
{
  try {
    TBroker* broker = FindBroker();
    return broker ? broker->LegacyMember(FMember) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

void TBrokerLegacyTask::ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError)
{
  // The member is fetched through the broker first and then locked alone.
  TRemoteData* member = MemberData();
  if (!member) return;
  try {
    TDataLock lock(member);
    if (!lock) return;
    member->SetState(AState);
    member->SetRemoteState(ARemoteState);
    member->SetRemoteError(ARemoteError);
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".UpdateStates] exception: "));
  }
}

void TBrokerLegacyTask::TaskDropped() noexcept
{
  try {
    ReportStates(TDataState::Failed, TRemoteDataState::ConnectFailed, QString());
  } catch (...) {
  }
}

const void* TBrokerLegacyTask::StatusKey() const noexcept
{
  return FMemberKey;
}

// ---------------------------------------------------------------------------------------------

int TBrokerLegacyStatusId::Assign(const TData* ASource)
{
  try {
    TDataAssignLock lock(this);
    int result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    if (const auto* source = dynamic_cast<const TBrokerLegacyStatusId*>(ASource)) FId = source->Id();
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void TBrokerLegacyStatusId::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FId = -1;
}

qint64 TBrokerLegacyStatusId::Id() const
{
  TDataLock lock(this);
  return lock ? FId : -1;
}

void TBrokerLegacyStatusId::SetId(qint64 AValue)
{
  TDataLock lock(this);
  if (lock) FId = AValue;
}

int TBrokerLegacyStatusCheck::Assign(const TData* ASource)
{
  try {
    TDataAssignLock lock(this);
    int result = TRemoteData::Assign(ASource);
    if (result != 0) {
      Clear();
      return result;
    }
    if (const auto* source = dynamic_cast<const TBrokerLegacyStatusCheck*>(ASource)) FIsUsed = source->IsUsed();
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    Clear();
    LogException(QStringLiteral("[") + QString::fromLatin1(ClassName()) + QStringLiteral(".Assign] exception: "), e);
    return e.IsOutOfMemory ? -2 : -1;
  }
}

void TBrokerLegacyStatusCheck::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FIsUsed = false;
}

bool TBrokerLegacyStatusCheck::IsUsed() const
{
  TDataLock lock(this);
  return lock && FIsUsed;
}

void TBrokerLegacyStatusCheck::SetIsUsed(bool AValue)
{
  TDataLock lock(this);
  if (lock) FIsUsed = AValue;
}
