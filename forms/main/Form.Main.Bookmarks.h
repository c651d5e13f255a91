// The tabs of the main window: each tab keeps its current screen class, a stored previous class
// (set while a help screen is shown over a screen) and one screen instance per class; the list
// keeps the active index. Instances are made on demand through the creation event.
#pragma once

#include "core/Core.Object.h"
#include "forms/main/Form.Main.h"

#include <QtCore/QHash>
#include <QtCore/QList>

ERP_EXCEPTION(EBookmarksError, Exception)

class TFormMain::TBookmark : public TObject
{
  ERP_CLASS(TBookmark)
 public:
  explicit TBookmark(TViewFactoryEvent AOnViewCreate = nullptr);
  ~TBookmark() override;
  TBookmark(const TBookmark&) = delete;
  TBookmark& operator=(const TBookmark&) = delete;

  // The tab's instance of AClass, made through the creation event when missing; nullptr for nullptr.
  TViewBase* GetView(RViewBase AClass);
  // The tab's instance of AClass without making one.
  TViewBase* FindView(RViewBase AClass) const;
  TViewBase* CurrentView() { return FCurrentRView ? GetView(FCurrentRView) : nullptr; }
  // True when AView is this tab's instance of its own class.
  bool IsCurrentView(const TViewBase* AView) const;
  // Every instance of the tab (any order).
  QList<TViewBase*> Views() const { return FViews.values(); }

  RViewBase CurrentRView() const { return FCurrentRView; }
  void SetCurrentRView(RViewBase AValue) { FCurrentRView = AValue; }
  RViewBase StoredPrevRView() const { return FStoredPrevRView; }
  void SetStoredPrevRView(RViewBase AValue) { FStoredPrevRView = AValue; }
  void SetOnViewCreate(TViewFactoryEvent AValue) { FOnViewCreate = std::move(AValue); }

 private:
  RViewBase FCurrentRView = nullptr;
  RViewBase FStoredPrevRView = nullptr;
  TViewFactoryEvent FOnViewCreate;
  QHash<RViewBase, TViewBase*> FViews;
};

class TFormMain::TBookmarks : public TObject
{
  ERP_CLASS(TBookmarks)
 public:
  TBookmarks() = default;
  ~TBookmarks() override;
  TBookmarks(const TBookmarks&) = delete;
  TBookmarks& operator=(const TBookmarks&) = delete;

  // Appends a tab and makes it active: 0; -2 out of memory; -1 other failure.
  int Add();
  // Frees the tab at AIndex (the active index is left as it is): 0; -4 bad index; -1 failure.
  int Delete(int AIndex);
  // Frees every tab, last first; no active tab afterwards.
  void Clear();
  // Raises EBookmarksError "Out of bounds." for a bad index.
  TBookmark* GetItem(int AIndex) const;
  int Count() const { return int(FItems.size()); }
  int Capacity() const { return int(FItems.capacity()); }
  void SetCapacity(int AValue);
  int ActiveIndex() const { return FActiveIndex; }
  void SetActiveIndex(int AValue) { FActiveIndex = AValue; }
  // The active tab, or nullptr when the index names none.
  TBookmark* Active() const;

  TViewBase* CurrentView() const;
  RViewBase CurrentRView() const;
  void SetCurrentRView(RViewBase AValue);
  RViewBase StoredPrevRView() const;
  void SetStoredPrevRView(RViewBase AValue);
  TViewBase* GetView(RViewBase AClass) const;
  void SetOnViewCreate(TViewFactoryEvent AValue) { FOnViewCreate = std::move(AValue); }

 private:
  QList<TBookmark*> FItems;
  int FActiveIndex = -1;
  TViewFactoryEvent FOnViewCreate;
};
