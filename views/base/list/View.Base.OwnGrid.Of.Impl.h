// The members of TViewBaseOwnGridOf. Included only by the unit of a screen, which instantiates
// the template over its own traits once ("template class TViewBaseOwnGridOf<...>;").
#pragma once

#include "core/Core.Common.h"
#include "core/Core.LocaleManager.h"
#include "models/Model.BaseList.h"
#include "views/base/list/View.Base.OwnGrid.Of.h"

#include <type_traits>
#include <utility>

// A list filter with what every page retrieve of an own-grid list asks: the page, the count, the
// tenant, the title typed and the sort by title.
template <class TFilter>
void FillOwnGridFilter(TFilter& AFilter, const TOwnGridQuery& AQuery)
{
  AFilter.SetPage(AQuery.Page);
  AFilter.SetCount(AQuery.Count);
  AFilter.SetClientSystemId(AQuery.ClientSystemId);
  AFilter.SetTitle(AQuery.Title);
  AFilter.SetIsSortByTitle(AQuery.IsSortByTitle);
  AFilter.SetIsSortAsc(AQuery.IsSortAsc);
}

namespace OwnGridOf {

// Names kept per language come as a TLocaleValue; plain names as a text.
template <class TItem>
inline constexpr bool IsLocaleTitle = std::is_pointer_v<decltype(std::declval<const TItem&>().Title())>;

template <class TTraits>
concept HasItemRetrieve = requires(TBroker* ABroker, const std::shared_ptr<typename TTraits::ItemStatus>& AStatus,
                                   const typename TTraits::Item* AItem) { TTraits::StartRetrieve(ABroker, AStatus, AItem); };

template <class TTraits>
concept HasDeletable = requires(const typename TTraits::Item& AItem) { TTraits::IsDeletable(AItem); };

template <class TTraits>
concept HasTakeAdded = requires(typename TTraits::List& AList, typename TTraits::ItemStatus& AStatus) {
  TTraits::TakeAdded(AList, AStatus);
};

}  // namespace OwnGridOf

template <class TTraits>
TViewBaseOwnGridOf<TTraits>::TViewBaseOwnGridOf(QWidget* AParent, TBroker* ABroker)
    : TViewBaseOwnGrid(AParent, ABroker, TTraits::Setup()),
      FStatusAdd(std::make_shared<ItemStatus>()),
      FStatusDelete(std::make_shared<ItemStatus>()),
      FStatusRetrieve(std::make_shared<ItemStatus>()),
      FStatusUpdate(std::make_shared<ItemStatus>()),
      FStatusListRetrieve(std::make_shared<ListStatus>()),
      FEntities(std::make_unique<List>())
{
}

template <class TTraits>
TViewBaseOwnGridOf<TTraits>::~TViewBaseOwnGridOf()
{
  TData::WaitAndFree(FStatusAdd, 10);
  TData::WaitAndFree(FStatusDelete, 10);
  TData::WaitAndFree(FStatusRetrieve, 10);
  TData::WaitAndFree(FStatusUpdate, 10);
  TData::WaitAndFree(FStatusListRetrieve, 10);
}

template <class TTraits>
auto TViewBaseOwnGridOf<TTraits>::SelectedEntity() const -> const Item*
{
  const int index = SelectedId() >= 0 ? FEntities->IndexOfById(SelectedId()) : -1;
  return index >= 0 ? FEntities->GetItem(index) : nullptr;
}

template <class TTraits>
int TViewBaseOwnGridOf<TTraits>::ItemCount() const
{
  return FEntities->Count();
}

template <class TTraits>
qint64 TViewBaseOwnGridOf<TTraits>::ItemId(int AIndex) const
{
  return FEntities->GetItem(AIndex)->Id();
}

template <class TTraits>
int TViewBaseOwnGridOf<TTraits>::ItemIndexOfId(qint64 AId) const
{
  return FEntities->IndexOfById(AId);
}

template <class TTraits>
QString TViewBaseOwnGridOf<TTraits>::ItemTitle(int AIndex) const
{
  if constexpr (OwnGridOf::IsLocaleTitle<Item>) {
    // The name in the chosen language, else the Russian one.
    const TLocaleValue* title = FEntities->GetItem(AIndex)->Title();
    const QString locale = TTraits::TitleLocale == TOwnGridTitleLocale::User ? UserLocaleId() : Locale();
    QString text = TrimText(title->GetValue(locale));
    if (text.isEmpty() && locale.compare(QStringLiteral("ru"), Qt::CaseInsensitive) != 0)
      text = TrimText(title->GetValue(QStringLiteral("ru")));
    return text;
  } else {
    return FEntities->GetItem(AIndex)->Title();
  }
}

template <class TTraits>
bool TViewBaseOwnGridOf<TTraits>::ItemChecked(int AIndex, int ATag) const
{
  for (const TOwnGridCheck<Item>& check : TTraits::Checks())
    if (check.Tag == ATag) return check.Get(*FEntities->GetItem(AIndex));
  return false;
}

template <class TTraits>
bool TViewBaseOwnGridOf<TTraits>::IsItemDeletable(int AIndex) const
{
  if constexpr (OwnGridOf::HasDeletable<TTraits>)
    return TTraits::IsDeletable(*FEntities->GetItem(AIndex));
  else
    return TViewBaseOwnGrid::IsItemDeletable(AIndex);
}

template <class TTraits>
const TBaseList* TViewBaseOwnGridOf<TTraits>::Paging() const
{
  if constexpr (std::is_convertible_v<const List*, const TBaseList*>)
    return FEntities.get();
  else
    return nullptr;
}

template <class TTraits>
int TViewBaseOwnGridOf<TTraits>::PageCurrent() const
{
  if constexpr (std::is_convertible_v<const List*, const TBaseList*>)
    return TViewBaseOwnGrid::PageCurrent();
  else
    return FEntities->CurrentPage();
}

template <class TTraits>
int TViewBaseOwnGridOf<TTraits>::PageTotal() const
{
  if constexpr (std::is_convertible_v<const List*, const TBaseList*>)
    return TViewBaseOwnGrid::PageTotal();
  else
    return FEntities->TotalPages();
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::ClearItems()
{
  FEntities->Clear();
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::SetItemTitle(int AIndex, const QString& ALocale, const QString& AText)
{
  Item* item = FEntities->GetItem(AIndex);
  if constexpr (OwnGridOf::IsLocaleTitle<Item>) {
    TLocaleValue title;
    title.Assign(item->Title());
    title.SetValue(ALocale, AText);
    item->SetTitle(&title);
  } else {
    // As typed, not trimmed; an empty name included.
    (void)ALocale;
    item->SetTitle(AText);
  }
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::SetItemChecked(int AIndex, int ATag, bool AValue)
{
  for (const TOwnGridCheck<Item>& check : TTraits::Checks())
    if (check.Tag == ATag) {
      check.Set(*FEntities->GetItem(AIndex), AValue);
      return;
    }
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::StartListRetrieve(const TOwnGridQuery& AQuery)
{
  TTraits::StartList(Broker(), FStatusListRetrieve, AQuery);
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::StartItemAdd(qint64 AClientSystemId)
{
  Item item;
  item.SetClientSystemId(AClientSystemId);
  TTraits::PrepareNew(item);
  TTraits::StartAdd(Broker(), FStatusAdd, &item);
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::StartItemUpdate(int AIndex)
{
  TTraits::StartUpdate(Broker(), FStatusUpdate, FEntities->GetItem(AIndex));
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::CopyKey(const Item* ASource, Item& ATarget)
{
  ATarget.SetId(ASource->Id());
  ATarget.SetClientSystemId(ASource->ClientSystemId());
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::StartItemDelete(int AIndex)
{
  Item item;
  CopyKey(FEntities->GetItem(AIndex), item);
  TTraits::StartDelete(Broker(), FStatusDelete, &item);
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::StartItemRetrieve(int AIndex)
{
  if constexpr (OwnGridOf::HasItemRetrieve<TTraits>) {
    Item item;
    CopyKey(FEntities->GetItem(AIndex), item);
    TTraits::StartRetrieve(Broker(), FStatusRetrieve, &item);
  } else {
    (void)AIndex;  // no card: nothing to retrieve
  }
}

template <class TTraits>
TBrokerTaskStatusBase* TViewBaseOwnGridOf<TTraits>::StepStatus(TOwnGridStep AStep) const
{
  switch (AStep) {
    case TOwnGridStep::Add: return FStatusAdd.get();
    case TOwnGridStep::Delete: return FStatusDelete.get();
    case TOwnGridStep::Retrieve: return FStatusRetrieve.get();
    case TOwnGridStep::Update: return FStatusUpdate.get();
    case TOwnGridStep::List: return FStatusListRetrieve.get();
    case TOwnGridStep::Check: break;  // a screen whose delete asks a check gives its own status
  }
  return FStatusListRetrieve.get();
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::TakePage(TBrokerTaskStatusBase*)
{
  FEntities->Assign(FStatusListRetrieve->Entity());
  FEntities->SetState(TDataState::Idle);
}

template <class TTraits>
bool TViewBaseOwnGridOf<TTraits>::TakeAddedItem(TBrokerTaskStatusBase*)
{
  if constexpr (OwnGridOf::HasTakeAdded<TTraits>) {
    return TTraits::TakeAdded(*FEntities, *FStatusAdd);
  } else {
    const Item* created = FStatusAdd->Entity();
    if (created->Id() < 0) return false;
    return FEntities->Add(created) == 0;
  }
}

template <class TTraits>
qint64 TViewBaseOwnGridOf<TTraits>::TakeRetrievedItem(TBrokerTaskStatusBase*)
{
  if constexpr (OwnGridOf::HasItemRetrieve<TTraits>) {
    const Item* retrieved = FStatusRetrieve->Entity();
    const int index = retrieved->Id() >= 0 ? FEntities->IndexOfById(retrieved->Id()) : -1;
    if (index < 0) return -1;
    Item* item = FEntities->GetItem(index);
    item->Assign(retrieved);
    item->SetState(TDataState::Idle);
    return item->Id();
  } else {
    return -1;
  }
}

template <class TTraits>
void TViewBaseOwnGridOf<TTraits>::DeleteItem(int AIndex)
{
  FEntities->Delete(AIndex);
}

template <class TTraits>
RViewBase TViewBaseOwnGridOf<TTraits>::CardClass() const
{
  return TTraits::CardClass();
}
