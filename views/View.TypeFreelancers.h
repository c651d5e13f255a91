// The freelancer types of one tenant, "ТИПЫ ФРИЛАНСЕРОВ": the older own-grid list (card button,
// the name edited in place, visibility, delete) on TViewBaseOwnGrid. Users with data access and
// view of "type_freelancers" edit; every user opens a type's card (TViewTypeFreelancer), which the
// main window hands SelectedTypeFreelancer.
#pragma once

#include "controllers/type_freelancer/Controller.TypeFreelancer.h"
#include "views/base/list/View.Base.OwnGrid.Of.h"

// What the freelancer types list says of its entity (see View.Base.OwnGrid.Of.h). A template type
// shows no delete button.
struct TTypeFreelancerOwnGridTraits
{
  using Item = TTypeFreelancer;
  using List = TTypeFreelancers;
  using ItemStatus = TTypeFreelancerStatus;
  using ListStatus = TTypeFreelancersStatus;
  static constexpr TOwnGridTitleLocale TitleLocale = TOwnGridTitleLocale::User;
  static TOwnGridSetup Setup();
  static RViewBase CardClass();
  static std::span<const TOwnGridCheck<Item>> Checks();
  static bool IsDeletable(const Item& AItem) { return !AItem.IsTemplate(); }
  static void PrepareNew(Item& AItem) { AItem.SetVisible(false); }
  static int StartList(TBroker* ABroker, const TTypeFreelancersStatusPtr& AStatus, const TOwnGridQuery& AQuery);
  static int StartAdd(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem);
  static int StartUpdate(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem);
  static int StartDelete(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem);
  static int StartRetrieve(TBroker* ABroker, const TTypeFreelancerStatusPtr& AStatus, const Item* AItem);
};

extern template class TViewBaseOwnGridOf<TTypeFreelancerOwnGridTraits>;

class TViewTypeFreelancers : public TViewBaseOwnGridOf<TTypeFreelancerOwnGridTraits>
{
  Q_OBJECT

 public:
  // Header tags of the columns that report them.
  static constexpr int TagVisible = 2;

  TViewTypeFreelancers(QWidget* AParent, TBroker* ABroker);

  const TTypeFreelancers* TypeFreelancers() const noexcept { return Entities(); }
  // The entry last opened or deleted, or nullptr.
  const TTypeFreelancer* SelectedTypeFreelancer() const { return SelectedEntity(); }
};
