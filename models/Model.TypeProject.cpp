#include "models/Model.TypeProject.h"

void TTypeProjects::SortByTitle(bool AIsByAsc)
{
  SortByText(AIsByAsc, [](const TTypeProject& AItem) { return AItem.Title(); });
}
