// A reference to another record by id and title, and a list of them. TSimpleItems is the pattern
// every entity list follows: a remote-data object with its own lock that owns its items and
// answers add, delete, indexed access, assign and clear with integer result codes.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>
#include <memory>
#include <vector>

ERP_EXCEPTION(ESimpleItemsError, Exception)  // bad index, failed add
ERP_EXCEPTION(ESimpleItemError, Exception)   // failed copy inside Assign

// One referenced record; no lock of its own: the list that holds it guards it.
class TSimpleItem : public TObject
{
  ERP_CLASS(TSimpleItem)
 public:
  TSimpleItem() = default;

  // Makes this item a copy of ASource (nullptr resets it): 0, -1 failure, -2 out of memory.
  virtual int Assign(const TSimpleItem* ASource);
  // Id -1 (none), empty title.
  virtual void Clear();

  qint64 Id() const noexcept { return FId; }
  void SetId(qint64 AValue) noexcept { FId = AValue; }
  const QString& Title() const noexcept { return FTitle; }
  void SetTitle(const QString& AValue) { FTitle = AValue; }

 private:
  qint64 FId = -1;
  QString FTitle;
};

// Result codes of the list operations: 0 success, -1 failure, -2 out of memory (or a failure of
// the list itself while adding), -4 index outside the list.
class TSimpleItems : public TRemoteData
{
  ERP_CLASS(TSimpleItems)
 public:
  TSimpleItems() = default;

  // ASource is a TSimpleItems (another TData copies only the remote data). A failed copy
  // leaves the list empty.
  int Assign(const TData* ASource) override;
  // Resets the remote data and deletes every item.
  void Clear() override;

  int Count() const;
  // 0, or -1 when empty.
  int First() const;
  // Count - 1, or -1 when empty.
  int Last() const;
  int Capacity() const;
  // Never drops below Count.
  void SetCapacity(int AValue);

  // The item itself, still owned by the list; raises ESimpleItemsError "Out of bounds." for a
  // bad index. Read it only while this thread holds the model.
  TSimpleItem* GetItem(int AIndex) const;

  // Append a new item; 0 on success (never the index).
  int Add(qint64 AId, const QString& ATitle);
  // Appends a copy of ASource (an empty item for nullptr); 0 or the copy's failure code.
  int Add(const TSimpleItem* ASource);
  // Frees and removes the item at AIndex; -4 when the index is outside the list.
  int Delete(int AIndex);

 private:
  // Appends an item under the lock; raises on a lock time-out or a failure of the list.
  void Append(std::unique_ptr<TSimpleItem> AItem);

  std::vector<std::unique_ptr<TSimpleItem>> FItems;
};
