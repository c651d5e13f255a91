// Bets: the tenant's rates of work, each a named position, optionally tied to a town, with an
// external and an internal rate.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EBetError, Exception)
ERP_EXCEPTION(EBetsError, Exception)

struct TBetFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service
  bool Visible = false;
  qint64 CityId = -1;  // "town_id"; below 0: no town
  QString City;        // the town's name, only ever read from the service
  double ExternalValue = 0;  // "external_bid"
  double InternalValue = 0;  // "internal_bid"
};

class TBet final : public TEntity<TBet, TBetFields, TPlainItem>
{
  ERP_CLASS(TBet)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(qint64, CityId)
  ERP_FIELD(QString, City)
  ERP_FIELD(double, ExternalValue)
  ERP_FIELD(double, InternalValue)
};

class TBets final : public TOwnedList<TBet, EBetsError, EBetError, TPagedRemoteData>
{
  ERP_CLASS(TBets)
};
