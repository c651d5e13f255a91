// Holds a model object's lock on another thread, so that tests can see what the object answers
// when its lock cannot be had (with a short TData lock limit).
#pragma once

#include "models/Model.Data.h"

#include <QtCore/QThread>
#include <atomic>

namespace TestLock {

// Holds an object's lock on another thread for the life of the holder.
class TLockHolder
{
 public:
  explicit TLockHolder(const TData& AData)
  {
    FThread = QThread::create([this, &AData] {
      AData.Lock();
      FLocked = true;
      while (!FRelease) QThread::msleep(1);
      AData.UnLock();
    });
    FThread->start();
    while (!FLocked) QThread::msleep(1);
  }
  ~TLockHolder()
  {
    FRelease = true;
    FThread->wait();
    delete FThread;
  }
  TLockHolder(const TLockHolder&) = delete;
  TLockHolder& operator=(const TLockHolder&) = delete;

 private:
  QThread* FThread = nullptr;
  std::atomic<bool> FLocked{false};
  std::atomic<bool> FRelease{false};
};

}  // namespace TestLock
