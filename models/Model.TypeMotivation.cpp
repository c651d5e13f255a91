#include "models/Model.TypeMotivation.h"

const std::array<TTypeMotivationField, TypeMotivationFieldCount>& TypeMotivationFieldTable()
{
#define ERP_TYPE_MOTIVATION_ROW(Type, Name, Default) TTypeMotivationField{#Name, &TTypeMotivationFields::Name},
  static const std::array<TTypeMotivationField, TypeMotivationFieldCount> table{
      ERP_TYPE_MOTIVATION_FIELDS(ERP_TYPE_MOTIVATION_ROW)};
#undef ERP_TYPE_MOTIVATION_ROW
  return table;
}

TTypeMotivation::TTypeMotivation()
    : FStructures(std::make_unique<TSimpleItems>()), FCompanies(std::make_unique<TSimpleItems>())
{
}

TTypeMotivation::~TTypeMotivation() = default;

void TTypeMotivation::SetStructures(const TSimpleItems* AValue)
{
  TDataLock lock(this);
  if (lock) FStructures->Assign(AValue);
}

void TTypeMotivation::SetCompanies(const TSimpleItems* AValue)
{
  TDataLock lock(this);
  if (lock) FCompanies->Assign(AValue);
}

int TTypeMotivation::CopyParts(const TTypeMotivation& ASource)
{
  const int code = FStructures->Assign(ASource.FStructures.get());
  return code != 0 ? code : FCompanies->Assign(ASource.FCompanies.get());
}

void TTypeMotivation::ClearParts()
{
  FStructures->Clear();
  FCompanies->Clear();
}
