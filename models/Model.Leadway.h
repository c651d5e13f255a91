// Lead ways: the channels through which clients contact the tenant's company.
#pragma once

#include "models/Model.OwnedList.h"
#include "models/Model.TitleEntity.h"

ERP_EXCEPTION(ELeadwayError, Exception)
ERP_EXCEPTION(ELeadwaysError, Exception)

class TLeadway final : public TTitleEntity<TLeadway, TPlainItem>
{
  ERP_CLASS(TLeadway)
};

class TLeadways final : public TOwnedList<TLeadway, ELeadwaysError, ELeadwayError, TPagedRemoteData>
{
  ERP_CLASS(TLeadways)
};
