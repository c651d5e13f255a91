// A model object filled by a call to the service: adds the outcome of that call.
#pragma once

#include "models/Model.Data.h"

#include <QtCore/QString>

enum class TRemoteDataState { Idle, Waiting, Answered, Success, ConnectFailed, ParseFailed };

class TRemoteData : public TData
{
  ERP_CLASS(TRemoteData)
 public:
  TRemoteData() = default;

  int Assign(const TData* ASource) override;
  void Clear() override;

  TRemoteDataState RemoteState() const;
  void SetRemoteState(TRemoteDataState AValue);
  // The error text of the last call; for a refused request the HTTP status code in decimal.
  QString RemoteError() const;
  void SetRemoteError(const QString& AValue);

 private:
  TRemoteDataState FRemoteState = TRemoteDataState::Idle;
  QString FRemoteError;
};

// Called in the handler of an entity's Assign: clears ATarget, logs the exception after
// ALogPlace and answers -2 for out of memory, else ACode when it is not 0, else -1.
int RemoteEntityAssignFailed(TData& ATarget, int ACode, const QString& ALogPlace) noexcept;

// The Assign of an entity: the base part (a failure clears and is answered), then, from a source
// of the same class and under both locks, ACopy(source) copies the entity's own fields and
// answers 0 or a code (not 0 clears). An exception ends in RemoteEntityAssignFailed.
template <class T, class TCopy>
int AssignRemoteEntity(T& ATarget, const TData* ASource, const QString& ALogPlace, TCopy ACopy)
{
  if (ASource == &ATarget) return 0;
  int code = 0;
  try {
    TDataAssignLock lock(&ATarget);
    code = ATarget.TRemoteData::Assign(ASource);
    if (code != 0) {
      ATarget.Clear();
      return code;
    }
    const auto* source = dynamic_cast<const T*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    code = ACopy(*source);
    if (code != 0) ATarget.Clear();
    return code;
  } catch (...) {
    return RemoteEntityAssignFailed(ATarget, code, ALogPlace);
  }
}
