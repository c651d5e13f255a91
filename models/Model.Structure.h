// Structures: the flat list of business units of a tenant. Other records name a structure by its
// id; report screens sort chosen structures by title and list screens send a set of them as one
// text of ids.
#pragma once

#include "models/Model.OwnedList.h"
#include "models/Model.TitleEntity.h"

ERP_EXCEPTION(EStructureError, Exception)
ERP_EXCEPTION(EStructuresError, Exception)

class TStructure final : public TTitleEntity<TStructure>
{
  ERP_CLASS(TStructure)
};

class TStructures final : public TOwnedList<TStructure, EStructuresError, EStructureError, TPagedRemoteData>
{
  ERP_CLASS(TStructures)
 public:
  // Sorts by Title with CompareListTitles: a-z compare as A-Z, every other character by its UTF-16
  // code, a text before the longer ones it begins. Equal titles keep their order, in both directions.
  void SortByTitle(bool AIsByAsc);
  // The ids of 0 or more in list order, joined by "," (the empty text when there are none).
  QString GetIdsText() const { return IdsText(); }
};
