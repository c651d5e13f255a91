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
  // Swaps the items at two positions (the items themselves stay): 0, or -4 when either lies
  // outside First..Last.
  int Exchange(int AIndex1, int AIndex2);
  // Sorts by Title: a-z compare as A-Z, every other character by its UTF-16 code, a text before
  // the longer ones it begins. Items with equal titles keep their order, in both directions.
  void SortByTitle(bool AIsByAsc);
  // The ids of 0 or more in list order, joined by "," (the empty text when there are none).
  QString GetIdsText() const { return IdsText(); }
};

// -1, 0 or 1 as A sorts before, with or after B in SortByTitle's ascending order.
int CompareStructureTitles(const QString& A, const QString& B) noexcept;
