// The screen of the structure search dialog: the business units and brands of the options' tenant whose names hold
// the typed text, sorted by name, one page at a time, in the short answer form.
#pragma once

#include "controllers/structure/Controller.Structure.h"
#include "forms/Form.Structures.Find.h"
#include "views/View.Entity.Find.h"

struct TStructuresFindTraits
{
  using Item = TStructure;
  using List = TStructures;
  using Filter = TFilterStructures;
  using Options = TStructuresFindOptions;
  static constexpr auto SearchResponse = TFilterResponseStructures::ComboBoxList;
  static constexpr auto StartRetrieve = &StartStructuresRetrieve;
};

class TViewStructuresFind final : public TViewEntityFind<TStructuresFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TStructure* SelectedStructure() const { return SelectedItem(); }
  void SetSelectedStructure(const TStructure* AValue) { SetSelectedItem(AValue); }
  TStructures* SelectedStructures() const { return SelectedItems(); }
  void SetSelectedStructures(const TStructures* AValue) { SetSelectedItems(AValue); }
};
