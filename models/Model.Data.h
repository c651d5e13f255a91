// Root of every model object: its own re-entrant lock, a processing state, Assign and Clear.
#pragma once

#include "core/Core.Object.h"

#include <QtCore/QRecursiveMutex>
#include <memory>

enum class TDataState { Idle, Waiting, Success, Failed };

class TData : public TObject
{
  ERP_CLASS(TData)
 public:
  TData() = default;
  TData(const TData&) = delete;
  TData& operator=(const TData&) = delete;
  ~TData() override = default;

  // Makes this object a copy of ASource: 0 success, -1 failure, -2 out of memory.
  // Assign of nullptr is a reset. Callers pass an object of the same class.
  virtual int Assign(const TData* ASource);
  // Resets every field to its empty value.
  virtual void Clear();

  // Takes the lock, trying for at most LockLimitMs(); false (and one Error line) when the
  // limit passed, in which case the caller must not touch the fields.
  bool Lock() const;
  void UnLock() const;

  TDataState State() const;
  void SetState(TDataState AValue);

  // Waits while the object is Waiting, for at most ASeconds, then drops the caller's reference.
  // The task that may still write into it holds its own reference, so it is never freed under it.
  template <class T>
  static void WaitAndFree(std::shared_ptr<T>& AData, int ASeconds)
  {
    WaitWhileWaiting(AData.get(), ASeconds);
    AData.reset();
  }
  static void WaitWhileWaiting(const TData* AData, int ASeconds);

  // The lock limit is 7 seconds; tests may shorten it.
  static int LockLimitMs();
  static void SetLockLimitMs(int AValue);

 private:
  mutable QRecursiveMutex FCritical;
  TDataState FState = TDataState::Idle;
};

// Holds an object's lock for a scope; test it before touching the fields.
class TDataLock
{
 public:
  explicit TDataLock(const TData* AData) : FData(AData), FLocked(AData != nullptr && AData->Lock()) {}
  ~TDataLock()
  {
    if (FLocked) FData->UnLock();
  }
  TDataLock(const TDataLock&) = delete;
  TDataLock& operator=(const TDataLock&) = delete;
  explicit operator bool() const noexcept { return FLocked; }

 private:
  const TData* FData;
  bool FLocked;
};

// Guards the lock of Assign: raises when the lock could not be had, so Assign fails.
class TDataAssignLock
{
 public:
  explicit TDataAssignLock(const TData* AData);
  ~TDataAssignLock();
  TDataAssignLock(const TDataAssignLock&) = delete;
  TDataAssignLock& operator=(const TDataAssignLock&) = delete;

 private:
  const TData* FData;
};
