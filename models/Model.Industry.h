// Industries: the tenant's dictionary of client industries, an item and the list that the
// industries retrieve fills page by page.
#pragma once

#include "models/Model.OwnedList.h"
#include "models/Model.TitleEntity.h"

ERP_EXCEPTION(EIndustryError, Exception)
ERP_EXCEPTION(EIndustriesError, Exception)

class TIndustry final : public TTitleEntity<TIndustry>
{
  ERP_CLASS(TIndustry)
};

class TIndustries final : public TOwnedList<TIndustry, EIndustriesError, EIndustryError, TPagedRemoteData>
{
  ERP_CLASS(TIndustries)
};
