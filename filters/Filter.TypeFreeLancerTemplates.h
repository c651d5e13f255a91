// The query of the freelancer type templates list: the template tenant, the answer's shape, the
// name typed, visibility and the sort by name. Page and count always go.
#pragma once

#include "filters/Filter.Entity.h"

struct TFilterTypeFreeLancerTemplatesFields
{
  qint64 ClientSystemId = -1;  // below 0: the tenant item goes with an empty value
  // False: the request asks for the id, the name in the request's language and the visibility
  // only; true: the records come whole.
  bool Response = false;
  QString Title;
  bool Visible = false;  // true: visible templates only
  bool IsSortByTitle = true;
  bool IsSortAsc = true;
};

class TFilterTypeFreeLancerTemplates final
    : public TFilterEntity<TFilterTypeFreeLancerTemplates, TFilterTypeFreeLancerTemplatesFields>
{
  ERP_CLASS(TFilterTypeFreeLancerTemplates)
 public:
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(bool, Response)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
  ERP_FIELD(bool, IsSortByTitle)
  ERP_FIELD(bool, IsSortAsc)
};
