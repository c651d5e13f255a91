// An own-grid list over one entity: TViewBaseOwnGrid with the entries, the status objects, the
// start hooks and the outcome hooks written once for every dictionary whose list, entries and
// start routines look alike. A screen is a short named class (moc needs one) over
// TViewBaseOwnGridOf<Traits>; what it says differently is the traits':
//   Item, List                 the entity and the list on screen
//   ItemStatus, ListStatus     the status objects of an entry's steps and of a page
//   Setup()                    the texts, right, columns and options of the base
//   CardClass()                the card a single retrieve opens (nullptr: none)
//   Checks()                   the check-box columns: a header tag and the field it shows
//   PrepareNew(Item&)          what a new entry holds beyond its tenant
//   StartList(broker, status, query), StartAdd, StartUpdate, StartDelete (broker, status, item)
//   TitleLocale                for names per language: the user's language or the screen's
// and, where a screen has them,
//   StartRetrieve(broker, status, item)  the single retrieve before the card opens
//   IsDeletable(const Item&)             whether an entry shows its delete button
//   TakeAdded(List&, ItemStatus&)        how a created entry joins the list
// A delete and a single retrieve are sent with a key entry: the id and the tenant only.
// The members are defined in View.Base.OwnGrid.Of.Impl.h, which a screen's unit includes to
// instantiate its own traits (its header declares the instantiation extern).
#pragma once

#include "views/base/list/View.Base.OwnGrid.h"

#include <memory>
#include <span>

// The language a name kept per language is shown in: the signed-in user's or the screen's.
enum class TOwnGridTitleLocale { User, Screen };

// A check-box column of an entry: the header tag that reports it and the field behind it.
template <class TItem>
struct TOwnGridCheck
{
  int Tag = 0;
  bool (*Get)(const TItem& AItem) = nullptr;
  void (*Set)(TItem& AItem, bool AValue) = nullptr;
};

template <class TTraits>
class TViewBaseOwnGridOf : public TViewBaseOwnGrid
{
 public:
  using Item = typename TTraits::Item;
  using List = typename TTraits::List;
  using ItemStatus = typename TTraits::ItemStatus;
  using ListStatus = typename TTraits::ListStatus;

  TViewBaseOwnGridOf(QWidget* AParent, TBroker* ABroker);
  ~TViewBaseOwnGridOf() override;

  const List* Entities() const noexcept { return FEntities.get(); }
  // The entry last opened or deleted, or nullptr.
  const Item* SelectedEntity() const;

 protected:
  int ItemCount() const override;
  qint64 ItemId(int AIndex) const override;
  int ItemIndexOfId(qint64 AId) const override;
  QString ItemTitle(int AIndex) const override;
  bool ItemChecked(int AIndex, int ATag) const override;
  bool IsItemDeletable(int AIndex) const override;
  const TBaseList* Paging() const override;
  int PageCurrent() const override;
  int PageTotal() const override;
  void ClearItems() override;
  void SetItemTitle(int AIndex, const QString& ALocale, const QString& AText) override;
  void SetItemChecked(int AIndex, int ATag, bool AValue) override;
  void StartListRetrieve(const TOwnGridQuery& AQuery) override;
  void StartItemAdd(qint64 AClientSystemId) override;
  void StartItemUpdate(int AIndex) override;
  void StartItemDelete(int AIndex) override;
  void StartItemRetrieve(int AIndex) override;
  TBrokerTaskStatusBase* StepStatus(TOwnGridStep AStep) const override;
  void TakePage(TBrokerTaskStatusBase* AStatus) override;
  bool TakeAddedItem(TBrokerTaskStatusBase* AStatus) override;
  qint64 TakeRetrievedItem(TBrokerTaskStatusBase* AStatus) override;
  void DeleteItem(int AIndex) override;
  RViewBase CardClass() const override;

  // The list on screen, for a screen's own hooks.
  List* EntitiesRef() const noexcept { return FEntities.get(); }

 private:
  // The entry's id and tenant: what a delete or a single retrieve sends.
  static void CopyKey(const Item* ASource, Item& ATarget);

  std::shared_ptr<ItemStatus> FStatusAdd;
  std::shared_ptr<ItemStatus> FStatusDelete;
  std::shared_ptr<ItemStatus> FStatusRetrieve;
  std::shared_ptr<ItemStatus> FStatusUpdate;
  std::shared_ptr<ListStatus> FStatusListRetrieve;
  std::unique_ptr<List> FEntities;
};
