// Work without network (estimate calculation, applying an update, finding locales): the local
// task bases and the local worker that runs them. The broker keeps two local workers and balances
// their queues.
#pragma once

#include "controllers/Controller.Broker.Http.h"

template <class T = void>
class TBrokerLocalTask;

// Base of every local task. The contract (TaskExecute): TaskState Executing, report Waiting, run
// Work on the task's own copies, report Success or Failed with an empty error text. One attempt,
// no sign-in.
template <>
class TBrokerLocalTask<void> : public TBrokerTask
{
  ERP_CLASS(TBrokerLocalTask)
 public:
  TBrokerLocalTask(TObject* AOwner, const QString& ALocale);

  void TaskExecute() override;

  // Raises EBrokerOwnerError "TBrokerLocalThread for owner is required." unless AOwner is a local worker.
  static void CheckOwner(TObject* AOwner);
  // The broker of the owner worker, or nullptr.
  TBroker* FindBroker() const noexcept;

 protected:
  // The work itself; writes its result into the status object. False or an exception: Failed.
  virtual bool Work() = 0;
  virtual void ReportStates(TDataState AState, const QString& ARemoteError);
  virtual bool IsSuperseded() const { return false; }
};

// A local task that reports into a status object over T (shared with the screen).
template <class T>
class TBrokerLocalTask : public TBrokerLocalTask<void>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerLocalTask"; }
  const char* ClassName() const noexcept override { return "TBrokerLocalTask"; }

  TBrokerLocalTask(TObject* AOwner, const QString& ALocale, TBrokerTaskStatusPtr<T> AStatus)
      : TBrokerLocalTask<void>(AOwner, ALocale),
        FStatus(std::move(AStatus)),
        FGeneration(FStatus ? FStatus->Generation() : 0)
  {
  }
  // A clone's base: owner, locale, status object and the generation it waits for.
  TBrokerLocalTask(const TBrokerLocalTask& ASource)
      : TBrokerLocalTask<void>(ASource.Owner(), ASource.Locale()), FStatus(ASource.FStatus), FGeneration(ASource.FGeneration)
  {
  }
  const TBrokerTaskStatusPtr<T>& Status() const noexcept { return FStatus; }
  quint64 Generation() const noexcept { return FGeneration; }

  // Sets only State and RemoteError of the status object.
  void UpdateStates(TDataState AState, const QString& ARemoteError)
  {
    BrokerUpdateLocalStatus(FStatus.get(), FGeneration, ClassName(), AState, ARemoteError);
  }
  void TaskDropped() noexcept override { BrokerDropStatus(FStatus.get(), FGeneration); }
  const void* StatusKey() const noexcept override { return FStatus.get(); }

 protected:
  void ReportStates(TDataState AState, const QString& ARemoteError) override { UpdateStates(AState, ARemoteError); }
  bool IsSuperseded() const override { return FStatus && FStatus->Generation() != FGeneration; }
  bool WriteEntity(const T* AValue) { return BrokerWriteStatusEntity(FStatus.get(), FGeneration, AValue); }

 private:
  TBrokerTaskStatusPtr<T> FStatus;
  quint64 FGeneration;
};

void BrokerUpdateLocalStatus(TBrokerTaskStatusBase* AStatus, quint64 AGeneration, const char* AClassName,
                             TDataState AState, const QString& ARemoteError) noexcept;

// A local task over its own copy of an entity.
template <class T>
class TBrokerLocalTaskEntity : public TBrokerLocalTask<T>
{
 public:
  static constexpr const char* StaticClassName() noexcept { return "TBrokerLocalTaskEntity"; }
  const char* ClassName() const noexcept override { return "TBrokerLocalTaskEntity"; }

  TBrokerLocalTaskEntity(TObject* AOwner, const QString& ALocale, TBrokerTaskStatusPtr<T> AStatus, const T* AEntity)
      : TBrokerLocalTask<T>(AOwner, ALocale, std::move(AStatus)), FEntity(std::make_unique<T>())
  {
    if (AEntity && FEntity->Assign(AEntity) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  TBrokerLocalTaskEntity(const TBrokerLocalTaskEntity& ASource)
      : TBrokerLocalTask<T>(ASource), FEntity(std::make_unique<T>())
  {
    if (FEntity->Assign(ASource.Entity()) != 0) throw Exception(QStringLiteral("Copy the entity failed."));
  }
  T* Entity() const noexcept { return FEntity.get(); }

 private:
  std::unique_ptr<T> FEntity;
};

// A worker for tasks without network: the same 25 ms loop as the HTTP worker, no session.
class TBrokerLocalThread : public TBrokerWorkerThread
{
  ERP_CLASS(TBrokerLocalThread)
 public:
  explicit TBrokerLocalThread(TObject* AOwner) : TBrokerWorkerThread(AOwner) {}
};
