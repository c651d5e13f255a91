#include "forms/Form.Structures.Find.h"

#include "views/View.Structures.Find.h"

TFormStructuresFind::TFormStructuresFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewStructuresFind>(), ABroker) {}

TStructure* TFormStructuresFind::SelectedStructure() const
{
  return SelectedItem();
}

TStructures* TFormStructuresFind::SelectedStructures() const
{
  return SelectedItems();
}
