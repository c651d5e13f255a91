#include "models/Model.Structure.h"

void TStructures::SortByTitle(bool AIsByAsc)
{
  SortByText(AIsByAsc, [](const TStructure& AItem) { return AItem.Title(); });
}
