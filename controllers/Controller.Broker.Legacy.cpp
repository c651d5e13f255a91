#include "controllers/Controller.Broker.Legacy.h"

#include "controllers/Controller.Broker.h"
#include "controllers/bet/Controller.Bet.h"
#include "controllers/department_job/Controller.DepartmentJob.h"
#include "controllers/grade/Controller.Grade.h"
#include "controllers/industry/Controller.Industry.h"
#include "controllers/job/Controller.Job.h"
#include "controllers/leadsource/Controller.Leadsource.h"
#include "controllers/leadway/Controller.Leadway.h"
#include "controllers/product/Controller.Product.h"
#include "controllers/role/Controller.Role.h"
#include "controllers/structure/Controller.Structure.h"
#include "controllers/type_contract/Controller.TypeContract.h"
#include "controllers/type_document/Controller.TypeDocument.h"
#include "controllers/type_expense/Controller.TypeExpense.h"
#include "controllers/type_property/Controller.TypeProperty.h"
#include "controllers/type_taxation/Controller.TypeTaxation.h"
#include "controllers/user/Controller.User.h"
#include "controllers/work_procedure/Controller.WorkProcedure.h"
#include "core/Core.Logging.h"
#include "models/Model.ClientSystem.h"

namespace ControllerBrokerLegacy {

// The members whose entities exist. Each entity's unit adds its slots here as it lands.
std::unique_ptr<TRemoteData> ProgramFactory(TBrokerLegacyMember AMember)
{
  switch (AMember) {
    case TBrokerLegacyMember::Bets: return std::make_unique<TBets>();
    case TBrokerLegacyMember::StatusBetAdd: return std::make_unique<TStatusBetAdd>();
    case TBrokerLegacyMember::StatusBetCheck: return std::make_unique<TStatusBetCheck>();
    case TBrokerLegacyMember::StatusBetDelete: return std::make_unique<TStatusBetDelete>();
    case TBrokerLegacyMember::StatusBetUpdate: return std::make_unique<TStatusBetUpdate>();
    case TBrokerLegacyMember::ClientSystems: return std::make_unique<TClientSystems>();
    case TBrokerLegacyMember::DepartmentJobs: return std::make_unique<TDepartmentJobs>();
    case TBrokerLegacyMember::StatusDepartmentJobAdd: return std::make_unique<TStatusDepartmentJobAdd>();
    case TBrokerLegacyMember::StatusDepartmentJobCheck: return std::make_unique<TStatusDepartmentJobCheck>();
    case TBrokerLegacyMember::StatusDepartmentJobDelete: return std::make_unique<TStatusDepartmentJobDelete>();
    case TBrokerLegacyMember::StatusDepartmentJobUpdate: return std::make_unique<TStatusDepartmentJobUpdate>();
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
    case TBrokerLegacyMember::Leadsources: return std::make_unique<TLeadsources>();
    case TBrokerLegacyMember::StatusLeadsourceAdd: return std::make_unique<TStatusLeadsourceAdd>();
    case TBrokerLegacyMember::StatusLeadsourceCheck: return std::make_unique<TStatusLeadsourceCheck>();
    case TBrokerLegacyMember::StatusLeadsourceDelete: return std::make_unique<TStatusLeadsourceDelete>();
    case TBrokerLegacyMember::StatusLeadsourceUpdate: return std::make_unique<TStatusLeadsourceUpdate>();
    case TBrokerLegacyMember::Leadways: return std::make_unique<TLeadways>();
    case TBrokerLegacyMember::StatusLeadwayAdd: return std::make_unique<TStatusLeadwayAdd>();
    case TBrokerLegacyMember::StatusLeadwayCheck: return std::make_unique<TStatusLeadwayCheck>();
    case TBrokerLegacyMember::StatusLeadwayDelete: return std::make_unique<TStatusLeadwayDelete>();
    case TBrokerLegacyMember::StatusLeadwayUpdate: return std::make_unique<TStatusLeadwayUpdate>();
    case TBrokerLegacyMember::Jobs: return std::make_unique<TJobs>();
    case TBrokerLegacyMember::StatusJobAdd: return std::make_unique<TStatusJobAdd>();
    case TBrokerLegacyMember::StatusJobCheck: return std::make_unique<TStatusJobCheck>();
    case TBrokerLegacyMember::StatusJobDelete: return std::make_unique<TStatusJobDelete>();
    case TBrokerLegacyMember::StatusJobUpdate: return std::make_unique<TStatusJobUpdate>();
    case TBrokerLegacyMember::Products: return std::make_unique<TProducts>();
    case TBrokerLegacyMember::StatusProductAdd: return std::make_unique<TStatusProductAdd_OLD>();
    case TBrokerLegacyMember::StatusProductCheck: return std::make_unique<TStatusProductCheck_OLD>();
    case TBrokerLegacyMember::StatusProductDelete: return std::make_unique<TStatusProductDelete_OLD>();
    case TBrokerLegacyMember::StatusProductUpdate: return std::make_unique<TStatusProductUpdate_OLD>();
    case TBrokerLegacyMember::Role: return std::make_unique<TRole>();
    case TBrokerLegacyMember::Roles: return std::make_unique<TRoles>();
    case TBrokerLegacyMember::TypeContracts: return std::make_unique<TTypeContracts>();
    case TBrokerLegacyMember::StatusTypeContractAdd: return std::make_unique<TStatusTypeContractAdd>();
    case TBrokerLegacyMember::StatusTypeContractCheck: return std::make_unique<TStatusTypeContractCheck>();
    case TBrokerLegacyMember::StatusTypeContractDelete: return std::make_unique<TStatusTypeContractDelete>();
    case TBrokerLegacyMember::StatusTypeContractUpdate: return std::make_unique<TStatusTypeContractUpdate>();
    case TBrokerLegacyMember::TypeDocuments: return std::make_unique<TTypeDocuments>();
    case TBrokerLegacyMember::StatusTypeDocumentAdd: return std::make_unique<TStatusTypeDocumentAdd>();
    case TBrokerLegacyMember::StatusTypeDocumentCheck: return std::make_unique<TStatusTypeDocumentCheck>();
    case TBrokerLegacyMember::StatusTypeDocumentDelete: return std::make_unique<TStatusTypeDocumentDelete>();
    case TBrokerLegacyMember::StatusTypeDocumentUpdate: return std::make_unique<TStatusTypeDocumentUpdate>();
    case TBrokerLegacyMember::TypeExpenses: return std::make_unique<TTypeExpenses>();
    case TBrokerLegacyMember::StatusTypeExpenseAdd: return std::make_unique<TStatusTypeExpenseAdd_OLD>();
    case TBrokerLegacyMember::StatusTypeExpenseCheck: return std::make_unique<TStatusTypeExpenseCheck_OLD>();
    case TBrokerLegacyMember::StatusTypeExpenseDelete: return std::make_unique<TStatusTypeExpenseDelete_OLD>();
    case TBrokerLegacyMember::StatusTypeExpenseUpdate: return std::make_unique<TStatusTypeExpenseUpdate_OLD>();
    case TBrokerLegacyMember::TypeProperties: return std::make_unique<TTypeProperties>();
    case TBrokerLegacyMember::StatusTypePropertyAdd: return std::make_unique<TStatusTypePropertyAdd>();
    case TBrokerLegacyMember::StatusTypePropertyCheck: return std::make_unique<TStatusTypePropertyCheck>();
    case TBrokerLegacyMember::StatusTypePropertyDelete: return std::make_unique<TStatusTypePropertyDelete>();
    case TBrokerLegacyMember::StatusTypePropertyUpdate: return std::make_unique<TStatusTypePropertyUpdate>();
    case TBrokerLegacyMember::Structures: return std::make_unique<TStructures>();
    case TBrokerLegacyMember::StatusStructureAdd: return std::make_unique<TStatusStructureAdd_OLD>();
    case TBrokerLegacyMember::StatusStructureCheck: return std::make_unique<TStatusStructureCheck_OLD>();
    case TBrokerLegacyMember::StatusStructureDelete: return std::make_unique<TStatusStructureDelete_OLD>();
    case TBrokerLegacyMember::StatusStructureUpdate: return std::make_unique<TStatusStructureUpdate_OLD>();
    case TBrokerLegacyMember::TypeTaxations: return std::make_unique<TTypeTaxations>();
    case TBrokerLegacyMember::StatusUserAdd: return std::make_unique<TStatusUserAdd_OLD>();
    case TBrokerLegacyMember::StatusUserUpdate: return std::make_unique<TStatusUserUpdate_OLD>();
    case TBrokerLegacyMember::WorkProcedures: return std::make_unique<TWorkProcedures>();
    case TBrokerLegacyMember::StatusWorkProcedureAdd: return std::make_unique<TStatusWorkProcedureAdd>();
    case TBrokerLegacyMember::StatusWorkProcedureCheck: return std::make_unique<TStatusWorkProcedureCheck>();
    case TBrokerLegacyMember::StatusWorkProcedureDelete: return std::make_unique<TStatusWorkProcedureDelete>();
    case TBrokerLegacyMember::StatusWorkProcedureUpdate: return std::make_unique<TStatusWorkProcedureUpdate>();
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

TBrokerLegacyTask::TBrokerLegacyTask(TObject* AOwner, const QString& ALocale, TBrokerLegacyMember AMember,
                                     const TBrokerLegacyCaller& ACaller)
    : TBrokerHttpTask<>(AOwner, ALocale, ACaller.UrlBase),
      FMember(AMember),
      FCallerStatus(ACaller.Status),
      FCallerGeneration(ACaller.Status ? ACaller.Status->Generation() : 0)
{
  CheckOwner(AOwner);
  FMemberKey = MemberData();
}

TBrokerLegacyTask::TBrokerLegacyTask(const TBrokerLegacyTask& ASource)
    : TBrokerHttpTask<>(ASource.Owner(), ASource.Locale(), ASource.UrlBase()),
      FMember(ASource.FMember),
      FMemberKey(ASource.FMemberKey),
      FIsTracked(ASource.FIsTracked),
      FGeneration(ASource.FGeneration),
      FCallerStatus(ASource.FCallerStatus),
      FCallerGeneration(ASource.FCallerGeneration)
{
}

void TBrokerLegacyTask::TrackGeneration() noexcept
{
  if (FCallerStatus) return;
  const TBroker* broker = FindBroker();
  FIsTracked = broker != nullptr;
  FGeneration = broker ? broker->LegacyGeneration(FMember) : 0;
}

bool TBrokerLegacyTask::IsSuperseded() const
{
  // A caller's status counts its own starts; a broker list counts them in the broker.
  if (FCallerStatus) return FCallerStatus->Generation() != FCallerGeneration;
  if (!FIsTracked) return false;
  const TBroker* broker = FindBroker();
  return broker && broker->LegacyGeneration(FMember) != FGeneration;
}

TRemoteData* TBrokerLegacyTask::MemberData() const noexcept
{
  if (FCallerStatus) return FCallerStatus.get();
  try {
    TBroker* broker = FindBroker();
    return broker ? broker->LegacyMember(FMember) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

void TBrokerLegacyTask::ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError)
{
  if (FCallerStatus) {
    BrokerUpdateStatus(FCallerStatus.get(), FCallerGeneration, ClassName(), AState, ARemoteState, ARemoteError);
    return;
  }
  // The member is fetched through the broker first and then locked alone.
  TRemoteData* member = MemberData();
  if (!member || IsSuperseded()) return;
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

bool TBrokerLegacyTask::WriteCallerEntity(const TData* AValue) const noexcept
{
  return BrokerWriteStatusEntity(FCallerStatus.get(), FCallerGeneration, AValue);
}

void TBrokerLegacyTask::TaskDropped() noexcept
{
  if (FCallerStatus) {
    BrokerDropStatus(FCallerStatus.get(), FCallerGeneration);
    return;
  }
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
