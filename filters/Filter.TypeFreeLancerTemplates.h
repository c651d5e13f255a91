// The query of the freelancer type templates list: the template tenant, the answer's shape, the
// name typed, visibility and the sort by name. Page and count always go.
#pragma once

#include "filters/Filter.TypeFreeLancers.h"

// The values of the freelancer types list's filter (Visible true: visible templates only), so that
// both lists write one query (TTypeFreelancerQuery).
using TFilterTypeFreeLancerTemplatesFields = TFilterTypeFreeLancersFields;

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
