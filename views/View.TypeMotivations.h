// The motivation types of one tenant, "ТИПЫ МОТИВАЦИОННЫХ СИСТЕМ": the older own-grid list (the
// name edited in place, the card button under "Настройка", visibility, delete) on
// TViewBaseOwnGrid. Users with data access and view of "type_motivations" edit; every user opens
// a type's card (TViewTypeMotivation), which the main window hands SelectedTypeMotivation with
// all its setup, so the card shows it without asking the service again.
#pragma once

#include "controllers/type_motivation/Controller.TypeMotivation.h"
#include "views/base/list/View.Base.OwnGrid.Of.h"

// What the motivation types list says of its entity (see View.Base.OwnGrid.Of.h). An in-place
// edit sends the name and the visibility only; the setup is the card's.
struct TTypeMotivationOwnGridTraits
{
  using Item = TTypeMotivation;
  using List = TTypeMotivations;
  using ItemStatus = TTypeMotivationStatus;
  using ListStatus = TTypeMotivationsStatus;
  static TOwnGridSetup Setup();
  static RViewBase CardClass();
  static std::span<const TOwnGridCheck<Item>> Checks();
  static void PrepareNew(Item& AItem) { AItem.SetVisible(false); }
  static int StartList(TBroker* ABroker, const TTypeMotivationsStatusPtr& AStatus, const TOwnGridQuery& AQuery);
  static int StartAdd(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem);
  static int StartUpdate(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem);
  static int StartDelete(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem);
  static int StartRetrieve(TBroker* ABroker, const TTypeMotivationStatusPtr& AStatus, const Item* AItem);
};

extern template class TViewBaseOwnGridOf<TTypeMotivationOwnGridTraits>;

class TViewTypeMotivations : public TViewBaseOwnGridOf<TTypeMotivationOwnGridTraits>
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagVisible = 3;

  TViewTypeMotivations(QWidget* AParent, TBroker* ABroker);

  const TTypeMotivations* TypeMotivations() const noexcept { return Entities(); }
  // The entry last opened or deleted, or nullptr.
  const TTypeMotivation* SelectedTypeMotivation() const { return SelectedEntity(); }
};
