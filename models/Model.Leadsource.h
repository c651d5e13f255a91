// Lead sources: the advertising platforms through which clients come to the tenant's company.
#pragma once

#include "models/Model.OwnedList.h"
#include "models/Model.TitleEntity.h"

ERP_EXCEPTION(ELeadsourceError, Exception)
ERP_EXCEPTION(ELeadsourcesError, Exception)

class TLeadsource final : public TTitleEntity<TLeadsource, TPlainItem>
{
  ERP_CLASS(TLeadsource)
};

class TLeadsources final : public TOwnedList<TLeadsource, ELeadsourcesError, ELeadsourceError, TPagedRemoteData>
{
  ERP_CLASS(TLeadsources)
};
