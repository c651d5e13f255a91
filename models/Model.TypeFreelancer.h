// Freelancer types: the kinds of freelancer of a tenant, each named in every interface language.
// The freelancer list and the project card filter by several types at once through IdsText().
#pragma once

#include "core/Core.DateTime.h"
#include "models/Model.LocaleTitleEntity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeFreelancersError, Exception)

struct TTypeFreelancerFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  TDateTime Created = TDateTime();  // local time
  TDateTime Updated = TDateTime();  // local time
  // The name per language is the item's owned Title().
  bool IsTemplate = false;
  bool Visible = false;

  bool operator==(const TTypeFreelancerFields&) const = default;
};

class TTypeFreelancer final : public TLocaleTitleEntity<TTypeFreelancer, TTypeFreelancerFields>
{
  ERP_CLASS(TTypeFreelancer)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(TDateTime, Created)
  ERP_FIELD(TDateTime, Updated)
  ERP_FIELD(bool, IsTemplate)
  ERP_FIELD(bool, Visible)
};

class TTypeFreelancers final : public TOwnedList<TTypeFreelancer, ETypeFreelancersError>
{
  ERP_CLASS(TTypeFreelancers)
 public:
  TTypeFreelancers() : TOwnedList({.DeleteStep = "Delete.2"}) {}
};
