// Freelancer type templates: the freelancer types the service keeps as templates, named in every
// interface language, with a global visibility beside the tenant's own.
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.LocaleTitleEntity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeFreelancerTemplatesError, Exception)

struct TTypeFreelancerTemplateFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  // The name per language is the item's owned Title().
  bool AdminVisible = false;  // global visibility
  bool Visible = false;

  bool operator==(const TTypeFreelancerTemplateFields&) const = default;
};

class TTypeFreelancerTemplate final
    : public TLocaleTitleEntity<TTypeFreelancerTemplate, TTypeFreelancerTemplateFields>
{
  ERP_CLASS(TTypeFreelancerTemplate)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(bool, AdminVisible)
  ERP_FIELD(bool, Visible)
};

class TTypeFreelancerTemplates final : public TOwnedList<TTypeFreelancerTemplate, ETypeFreelancerTemplatesError>
{
  ERP_CLASS(TTypeFreelancerTemplates)
 public:
  TTypeFreelancerTemplates() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
