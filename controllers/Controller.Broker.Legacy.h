// The older generation of server operations: the broker holds one result member per operation,
// a start method marks it Waiting and queues the entity's task, the task writes its outcome into
// the member, and screens poll it. Entities bring their members, tasks and start methods with
// their own units; this unit gives the member slots, the task base and the status kinds.
#pragma once

#include "controllers/Controller.Broker.Http.h"

// The broker's result members, entity by entity in alphabetical order; within an entity the data
// members first, then the status members in alphabetical order of the operation.
enum class TBrokerLegacyMember : int {
  StatusAssignmentDelete,
  Bets, StatusBetAdd, StatusBetCheck, StatusBetDelete, StatusBetUpdate,
  ClientRequest, StatusClientRequestAdd, StatusClientRequestUpdate,
  ClientSystems,
  DepartmentJobs, StatusDepartmentJobAdd, StatusDepartmentJobCheck, StatusDepartmentJobDelete, StatusDepartmentJobUpdate,
  DocumentTemplates, StatusDocumentTemplateAdd, StatusDocumentTemplateDelete, StatusDocumentTemplateUpdate,
  Estimates,
  Grades, StatusGradeAdd, StatusGradeCheck, StatusGradeDelete, StatusGradeUpdate,
  Industries, StatusIndustryAdd, StatusIndustryCheck, StatusIndustryDelete, StatusIndustryUpdate,
  Jobs, StatusJobAdd, StatusJobCheck, StatusJobDelete, StatusJobUpdate,
  Leadsources, StatusLeadsourceAdd, StatusLeadsourceCheck, StatusLeadsourceDelete, StatusLeadsourceUpdate,
  Leadways, StatusLeadwayAdd, StatusLeadwayCheck, StatusLeadwayDelete, StatusLeadwayUpdate,
  Products, StatusProductAdd, StatusProductCheck, StatusProductDelete, StatusProductUpdate,
  Project, StatusProjectUpdate,
  Request, StatusRequestAdd, StatusRequestReject, StatusRequestReopen, StatusRequestSign, StatusRequestUpdate,
  Role, Roles,
  Structures, StatusStructureAdd, StatusStructureCheck, StatusStructureDelete, StatusStructureUpdate,
  TypeContracts, StatusTypeContractAdd, StatusTypeContractCheck, StatusTypeContractDelete, StatusTypeContractUpdate,
  TypeDocuments, StatusTypeDocumentAdd, StatusTypeDocumentCheck, StatusTypeDocumentDelete, StatusTypeDocumentUpdate,
  TypeExpenses, StatusTypeExpenseAdd, StatusTypeExpenseCheck, StatusTypeExpenseDelete, StatusTypeExpenseUpdate,
  TypeProperties, StatusTypePropertyAdd, StatusTypePropertyCheck, StatusTypePropertyDelete, StatusTypePropertyUpdate,
  TypeTaxations,
  StatusUserAdd, StatusUserUpdate,
  WorkProcedures, StatusWorkProcedureAdd, StatusWorkProcedureCheck, StatusWorkProcedureDelete, StatusWorkProcedureUpdate,
  Count
};

constexpr int BrokerLegacyMemberCount = static_cast<int>(TBrokerLegacyMember::Count);

// Creates the member object of a slot; nullptr for a slot whose entity is not built yet. The
// broker calls it for every slot, in order, while it is constructed.
using TBrokerLegacyFactory = std::unique_ptr<TRemoteData> (*)(TBrokerLegacyMember);
std::unique_ptr<TRemoteData> CreateBrokerLegacyMember(TBrokerLegacyMember AMember);
// Replaces the factory (tests); nullptr restores the program's own.
void SetBrokerLegacyFactory(TBrokerLegacyFactory AFactory);

// An older task whose status object its caller owns instead of the broker (the structures' list
// screen): the base URL given at start, which the task uses instead of asking the broker, and the
// status, shared with the caller and written only while no newer start has begun it again.
struct TBrokerLegacyCaller
{
  QString UrlBase;
  std::shared_ptr<TBrokerTaskStatusBase> Status;
};

// Base of the older tasks: the HTTP contract, reporting into the broker's member of the task's
// operation (or into the caller's status when one is given). The member is fetched through the
// broker and then locked alone.
class TBrokerLegacyTask : public TBrokerHttpTask<>
{
  ERP_CLASS(TBrokerLegacyTask)
 public:
  TBrokerLegacyTask(TObject* AOwner, const QString& ALocale, TBrokerLegacyMember AMember,
                    const TBrokerLegacyCaller& ACaller = {});
  // For the clones: copies owner, locale and member without asking the broker (the worker clones
  // under its own lock, where the broker's lock must not be taken).
  TBrokerLegacyTask(const TBrokerLegacyTask& ASource);
  TBrokerLegacyMember Member() const noexcept { return FMember; }
  // A dropped task marks its member Failed with ConnectFailed.
  void TaskDropped() noexcept override;
  const void* StatusKey() const noexcept override;
  // The caller's status object, or nullptr when the task reports into the broker's member.
  TBrokerTaskStatusBase* CallerStatus() const noexcept { return FCallerStatus.get(); }

 protected:
  // Writes nothing once superseded.
  void ReportStates(TDataState AState, TRemoteDataState ARemoteState, const QString& ARemoteError) override;
  bool IsSuperseded() const override;
  // The member object (the caller's status when there is one), or nullptr when the broker is gone.
  TRemoteData* MemberData() const noexcept;
  // Makes this task one retrieval into its member: it is superseded as soon as a newer one starts
  // (TBroker::BeginLegacyGeneration). Call in the constructor, after the start began its generation.
  void TrackGeneration() noexcept;
  // Copies AValue into the caller's status entity (under its lock) unless a newer start took it.
  bool WriteCallerEntity(const TData* AValue) const noexcept;

 private:
  TBrokerLegacyMember FMember;
  const void* FMemberKey = nullptr;  // the member, for duplicate removal (never followed)
  bool FIsTracked = false;
  quint64 FGeneration = 0;
  std::shared_ptr<TBrokerTaskStatusBase> FCallerStatus;
  quint64 FCallerGeneration = 0;
};

// Status kind "id": the id the service gave a new entry (-1 after Clear).
class TBrokerLegacyStatusId : public TRemoteData
{
  ERP_CLASS(TBrokerLegacyStatusId)
 public:
  int Assign(const TData* ASource) override;
  void Clear() override;
  qint64 Id() const;
  void SetId(qint64 AValue);

 private:
  qint64 FId = -1;
};

// Status kind "check": whether the entry is still referenced and must not be deleted.
class TBrokerLegacyStatusCheck : public TRemoteData
{
  ERP_CLASS(TBrokerLegacyStatusCheck)
 public:
  int Assign(const TData* ASource) override;
  void Clear() override;
  bool IsUsed() const;
  void SetIsUsed(bool AValue);

 private:
  bool FIsUsed = false;
};
