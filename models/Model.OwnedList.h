// The common body of the lists that own their items: clear, copy, count, capacity, indexed access,
// add a copy and delete, each under the list's lock and answering with integer codes. A list keeps
// only its own look-ups and fields. TOwnedItems works on the items as TObject; TOwnedList gives
// them their type and raises the list's own exception classes.
#pragma once

#include "models/Model.BaseList.h"
#include "models/Model.PagedData.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The result codes of the list and item operations; the values are the numbers callers test.
enum TListCode : int {
  ListSuccess = 0,
  ListFailure = -1,
  ListOutOfMemory = -2,
  ListOutOfRange = -4,
  ListNotFound = -5,
};

// Where a list answers differently from the others; set once by its constructor.
struct TOwnedListStyle
{
  // The steps its log lines name: creating the item of Add, copying or storing it, Delete.
  const char* CreateStep = "Add.3";
  const char* CopyStep = "Add.4";
  const char* DeleteStep = "Delete";
  // A lock that cannot be had raises: Assign logs it (index -1) and gives -1, Add raises
  // ELockTimeoutError "Lock the list failed.". Otherwise Assign gives -1 quietly and Add raises
  // the list's error "Lock time-out".
  bool IsLockRaised = false;
  // When not 0, Add answers this code quietly when the list's lock cannot be had.
  int AddLockCode = 0;
};

// The first index below ACount whose ACompareAt(index) (the item against the searched key: <0, 0,
// >0) is 0; -5 when none. With AIsQuickFind the items must be in ascending order: the range is
// halved while more than ASpan + 1 candidates remain, then scanned.
template <class TCompareAt>
int SearchOwnedIndex(int ACount, bool AIsQuickFind, TCompareAt ACompareAt, int ASpan = 4)
{
  int lo = 0;
  int hi = ACount - 1;
  if (AIsQuickFind) {
    while (hi - lo > ASpan) {
      const int middle = lo + (hi - lo) / 2;
      const int order = ACompareAt(middle);
      if (order == 0) return middle;
      if (order < 0)
        lo = middle + 1;
      else
        hi = middle - 1;
    }
  }
  for (int i = lo; i <= hi; ++i)
    if (ACompareAt(i) == 0) return i;
  return -5;
}

// Result codes: 0 success, -1 failure, -2 out of memory, -4 index outside the list, -5 not found.
template <class TBase>
class TOwnedItems : public TBase
{
 public:
  explicit TOwnedItems(const TOwnedListStyle& AStyle = {}) : FStyle(AStyle) {}
  ~TOwnedItems() override;

  // The base part's copy, then a copy of every item of a list of the same class; the first
  // failing copy clears the list and gives its code.
  int Assign(const TData* ASource) override;
  // The base part, then every item (the last first).
  void Clear() override;

  int Count() const;
  int Capacity() const;
  // Never below Count.
  void SetCapacity(int AValue);
  // 0; -4 for an index outside 0..Count-1; -1 / -2 failure.
  int Delete(int AIndex);

 protected:
  // A new empty item of the list's item class.
  virtual std::unique_ptr<TObject> CreateItem() const = 0;
  // ATarget->Assign(ASource) of the item class.
  virtual int CopyItem(TObject* ATarget, const TObject* ASource) const = 0;
  // Raises the item's (AIsItem) or the list's exception class with AMessage.
  [[noreturn]] virtual void RaiseError(bool AIsItem, const QString& AMessage) const = 0;
  // Told under the list's lock: an item was stored at AIndex, an item is about to be deleted.
  virtual void ItemStored(TObject*, int) {}
  virtual void ItemDeleting(TObject*) {}
  // Copies the list's own fields from a list of the same class, after its items.
  virtual void AssignListFields(const TOwnedItems&) {}

  // Appends a copy of ASource (nullptr: an empty item): 0, the copy's code, -2 out of memory, -1.
  int AddCopy(const TObject* ASource);
  // Appends AItem under the list's lock; a failure is logged with AStep.
  int StoreItem(std::unique_ptr<TObject> AItem, const char* AStep);
  // The item itself; raises the list's error "Out of bounds.".
  TObject* ItemAt(int AIndex) const;
  // The items; the caller holds the list's lock.
  std::vector<std::unique_ptr<TObject>>& ItemList() noexcept { return FItems; }
  const std::vector<std::unique_ptr<TObject>>& ItemList() const noexcept { return FItems; }

  // SearchOwnedIndex over the items; the caller holds the list's lock.
  template <class TCompareAt>
  int SearchIndex(bool AIsQuickFind, TCompareAt ACompareAt, int ASpan = 4) const
  {
    return SearchOwnedIndex(int(FItems.size()), AIsQuickFind, ACompareAt, ASpan);
  }

 private:
  QString LogPrefix(const char* AStep) const;

  TOwnedListStyle FStyle;
  std::vector<std::unique_ptr<TObject>> FItems;
};

extern template class TOwnedItems<TBaseList>;
extern template class TOwnedItems<TRemoteData>;
extern template class TOwnedItems<TPagedRemoteData>;

// The order of the lists sorted or searched by a text (titles, codes): -1, 0 or 1 as A comes
// before, with or after B ascending. The Latin letters a-z compare as A-Z, every other character
// by its UTF-16 code; a text comes before the longer ones it begins.
int CompareListTitles(const QString& A, const QString& B) noexcept;

// -1, 0 or 1 as A is below, equal to or above B.
inline int CompareOwnedListIds(qint64 A, qint64 B) noexcept
{
  return (A > B) - (A < B);
}

// The typed face: items of class TItem, errors of class EList (the list) and EItem (a failed copy
// inside Assign), the base part TBase.
template <class TItem, class EList, class EItem = EList, class TBase = TBaseList>
class TOwnedList : public TOwnedItems<TBase>
{
 public:
  using TOwnedItems<TBase>::TOwnedItems;
  using ItemClass = TItem;

  // The item itself (owned by the list); raises EList "Out of bounds.".
  TItem* GetItem(int AIndex) const { return static_cast<TItem*>(this->ItemAt(AIndex)); }
  // Appends a copy (nullptr: an empty item): 0, the copy's code, -2 out of memory, -1.
  int Add(const TItem* ASource) { return this->AddCopy(ASource); }
  // Appends an item made for the list (a reader's new item), without copying it again.
  int Take(std::unique_ptr<TItem> AItem)
  {
    if (!AItem) return ListFailure;
    return this->StoreItem(std::move(AItem), "Add.4");
  }
  // Index of the first item with that Id(); -5 when none. With AIsQuickFind the list must be in
  // ascending id order.
  int IndexOfById(qint64 AId, bool AIsQuickFind = false) const
  {
    TDataLock lock(this);
    if (!lock) return -5;
    return this->SearchIndex(AIsQuickFind, [&](int I) { return CompareOwnedListIds(Item(I)->Id(), AId); });
  }
  // 0 and Count - 1 for a list with items, else -1.
  int First() const { return this->Count() > 0 ? 0 : -1; }
  int Last() const { return this->Count() - 1; }

  // The merge of a retrieved page into the list that accumulates pages: under this list's lock,
  // an item whose id is already here takes the page item's values in place (the object stays),
  // any other is added as a copy; nothing is removed and the paging is left to the caller. Ids
  // are looked up through an index built once per merge, so merging page after page stays
  // linear. 0, or the first failing copy's code (the merge still goes on); -1 without a lock.
  int MergeById(const TOwnedList& APage)
  {
    if (&APage == this) return 0;
    TDataLock lock(this);
    TDataLock pageLock(&APage);
    if (!lock || !pageLock) return -1;
    QHash<qint64, int> index;
    const auto& items = this->ItemList();
    index.reserve(int(items.size()));
    for (int i = int(items.size()) - 1; i >= 0; --i) index.insert(Item(i)->Id(), i);  // the first wins
    int result = 0;
    for (const auto& source : APage.ItemList()) {
      const auto* item = static_cast<const TItem*>(source.get());
      const qint64 id = item->Id();
      const auto found = index.constFind(id);
      int code;
      if (found != index.constEnd()) {
        code = Item(found.value())->Assign(item);
      } else {
        code = Add(item);
        if (code == 0) index.insert(id, int(items.size()) - 1);
      }
      if (code != 0 && result == 0) result = code;
    }
    return result;
  }

  // Swaps the items at two positions (the items themselves stay): 0, or -4 when either lies
  // outside First..Last.
  int Exchange(int AIndex1, int AIndex2)
  {
    TDataLock lock(this);
    if (!lock) return ListFailure;
    auto& items = this->ItemList();
    const int count = int(items.size());
    if (AIndex1 < 0 || AIndex1 >= count || AIndex2 < 0 || AIndex2 >= count) return ListOutOfRange;
    if (AIndex1 != AIndex2) std::swap(items[size_t(AIndex1)], items[size_t(AIndex2)]);
    return ListSuccess;
  }

  // The ids of 0 or more in list order, joined by "," (the empty text when there are none).
  QString IdsText() const
  {
    TDataLock lock(this);
    QString result;
    if (!lock) return result;
    for (const auto& source : this->ItemList()) {
      const qint64 id = static_cast<const TItem*>(source.get())->Id();
      if (id < 0) continue;
      if (!result.isEmpty()) result += QLatin1Char(',');
      result += QString::number(id);
    }
    return result;
  }

 protected:
  // The item at AIndex without checks; the caller holds the list's lock.
  TItem* Item(int AIndex) const noexcept { return static_cast<TItem*>(this->ItemList()[size_t(AIndex)].get()); }

  // Sorts the items by the text AKeyOf(item) gives (a title, a code) with CompareListTitles,
  // ascending or descending, under the list's lock; each key is read once. The sort is stable:
  // items with equal keys keep their order in both directions.
  template <class TKeyOf>
  void SortByText(bool AIsByAsc, TKeyOf AKeyOf)
  {
    TDataLock lock(this);
    auto& items = this->ItemList();
    if (!lock || items.size() < 2) return;
    std::vector<std::pair<QString, std::unique_ptr<TObject>>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
      QString key = AKeyOf(*static_cast<const TItem*>(item.get()));
      keyed.emplace_back(std::move(key), std::move(item));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [AIsByAsc](const auto& A, const auto& B) {
      const int order = CompareListTitles(A.first, B.first);
      return AIsByAsc ? order < 0 : order > 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
  }

  std::unique_ptr<TObject> CreateItem() const override { return std::make_unique<TItem>(); }
  int CopyItem(TObject* ATarget, const TObject* ASource) const override
  {
    return static_cast<TItem*>(ATarget)->Assign(static_cast<const TItem*>(ASource));
  }
  [[noreturn]] void RaiseError(bool AIsItem, const QString& AMessage) const override
  {
    if (AIsItem) throw EItem(AMessage);
    throw EList(AMessage);
  }
};
