// Property types: the legal forms of companies, a list per tenant that the company cards, the
// client requests and the sign-up wizard pick from.
#pragma once

#include "models/Model.OwnedList.h"
#include "models/Model.TitleEntity.h"

ERP_EXCEPTION(ETypePropertyError, Exception)
ERP_EXCEPTION(ETypePropertiesError, Exception)

// A plain item: whoever holds it guards it.
class TTypeProperty final : public TTitleEntity<TTypeProperty, TPlainItem>
{
  ERP_CLASS(TTypeProperty)
};

// The list with its own paging (no total of items), First and Last.
class TTypeProperties final
    : public TOwnedList<TTypeProperty, ETypePropertiesError, ETypePropertyError, TPagedRemoteData>
{
  ERP_CLASS(TTypeProperties)
};
