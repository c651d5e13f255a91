// The signed-in user's open tasks counted by request kind: one item per kind with four counts
// (past the deadline, due today, other, own requests recently rejected) and their list.
//
// The list base below keeps items keyed by a kind text (compared without regard to letter case)
// and merges an answer into itself by that key; the unread notifications by kind use it too.
#pragma once

#include "models/Model.OwnedList.h"

#include <QtCore/QString>
#include <memory>

ERP_EXCEPTION(EUserGroupRequestsError, Exception)
ERP_EXCEPTION(EUserGroupsRequestsError, Exception)

// One row of a count-by-kind summary. No lock of its own: it is touched through the list that
// owns it, or by the one thread that owns a private copy.
class TUserGroupItem : public TObject
{
  ERP_CLASS(TUserGroupItem)
 public:
  // The kind that keys the item in its list.
  virtual QString GroupKey() const = 0;
  // Clear, then a copy of every field of ASource when it is of the same class (nullptr: cleared).
  // 0; on a failure the item is cleared, -2 for out of memory, else -1, and one Error line.
  virtual int Assign(const TUserGroupItem* ASource) = 0;
  virtual void Clear() = 0;

 protected:
  // Assign of an item of class T: cleared, then a copy of the whole item when ASource is a T.
  template <class T>
  static int AssignItem(T& ATarget, const TUserGroupItem* ASource)
  {
    try {
      ATarget.Clear();
      if (const auto* source = dynamic_cast<const T*>(ASource)) ATarget = *source;
      return 0;
    } catch (...) {
      return AssignFailed(ATarget);
    }
  }
  // In the handler of Assign: clears ATarget, logs "[<class>.Assign] exception: " with the
  // exception, and answers -2 for out of memory, else -1.
  static int AssignFailed(TUserGroupItem& ATarget) noexcept;
};

// A list of kind items in insertion order; owns its items. Every operation takes the list's lock.
// Each list raises its own error classes (RaiseError) and makes its own items (NewItem).
class TUserGroupsBase : public TOwnedItems<TBaseList>
{
  ERP_CLASS(TUserGroupsBase)
 public:
  TUserGroupsBase() : TOwnedItems({.IsLockRaised = true}) {}

  // The index of the item whose kind equals AKey regardless of letter case; -5 when none. With
  // AIsQuickFind the list must be sorted by kind (ascending, case ignored).
  int IndexOfByKey(const QString& AKey, bool AIsQuickFind) const;
  // Merges ASource into this list by kind: an unknown kind is appended, a known one takes the new
  // values in its place. Then the paging comes from ASource, or is 0 when this list is empty.
  // 0, or the code of the first failing copy.
  int MergeByKey(const TUserGroupsBase* ASource);
  // Appends a copy of ASource (nullptr: a cleared item): 0, the copy's code, -2 out of memory, -1.
  int AddItem(const TUserGroupItem* ASource) { return AddCopy(ASource); }
  // A new cleared item of the list's own class.
  virtual std::unique_ptr<TUserGroupItem> NewItem() const = 0;

 protected:
  std::unique_ptr<TObject> CreateItem() const override { return NewItem(); }
  int CopyItem(TObject* ATarget, const TObject* ASource) const override;
  // The item at AIndex without checks; the caller holds the list's lock.
  TUserGroupItem* Item(int AIndex) const noexcept
  {
    return static_cast<TUserGroupItem*>(ItemList()[size_t(AIndex)].get());
  }
};

// One request kind with its four counts.
class TUserGroupRequests : public TUserGroupItem
{
  ERP_CLASS(TUserGroupRequests)
 public:
  TUserGroupRequests() = default;

  QString GroupKey() const override { return Kind; }
  int Assign(const TUserGroupItem* ASource) override;
  void Clear() override;

  // Not sent by the service; stays -1.
  qint64 Id = -1;
  // The request kind code ("payment", "salary_fine"): the item's key.
  QString Kind;
  // The service's display name of the kind.
  QString Title;
  int Expired = 0;
  int Today = 0;
  int Other = 0;
  int Rejected = 0;
};

class TUserGroupsRequests : public TUserGroupsBase
{
  ERP_CLASS(TUserGroupsRequests)
 public:
  TUserGroupsRequests() = default;

  // The item itself (owned by the list); raises EUserGroupsRequestsError "Out of bounds.".
  TUserGroupRequests* GetItem(int AIndex) const;
  int Add(const TUserGroupRequests* ASource) { return AddItem(ASource); }
  int IndexOfByKind(const QString& AKind, bool AIsQuickFind) const { return IndexOfByKey(AKind, AIsQuickFind); }
  std::unique_ptr<TUserGroupItem> NewItem() const override;

 protected:
  [[noreturn]] void RaiseError(bool AIsItem, const QString& AMessage) const override;
};
