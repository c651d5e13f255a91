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
