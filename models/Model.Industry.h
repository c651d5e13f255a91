// Industries: the tenant's dictionary of client industries, an item and the list that the
// industries retrieve fills page by page.
#pragma once

#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EIndustryError, Exception)
ERP_EXCEPTION(EIndustriesError, Exception)

struct TIndustryFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service
  bool Visible = false;
};

class TIndustry final : public TEntity<TIndustry, TIndustryFields>
{
  ERP_CLASS(TIndustry)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
};

class TIndustries final : public TOwnedList<TIndustry, EIndustriesError, EIndustryError, TPagedRemoteData>
{
  ERP_CLASS(TIndustries)
};
