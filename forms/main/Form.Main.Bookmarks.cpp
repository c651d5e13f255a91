#include "forms/main/Form.Main.Bookmarks.h"

#include "core/Core.Common.h"
#include "core/Core.Logging.h"
#include "views/View.Base.h"

#include <new>

TFormMain::TBookmark::TBookmark(TViewFactoryEvent AOnViewCreate) : FOnViewCreate(std::move(AOnViewCreate)) {}

TFormMain::TBookmark::~TBookmark()
{
  const auto views = FViews.values();
  FViews.clear();
  for (TViewBase* view : views) delete view;
}

TViewBase* TFormMain::TBookmark::FindView(RViewBase AClass) const
{
  return AClass ? FViews.value(AClass, nullptr) : nullptr;
}

TViewBase* TFormMain::TBookmark::GetView(RViewBase AClass)
{
  if (!AClass) return nullptr;
  if (TViewBase* view = FViews.value(AClass, nullptr)) return view;
  TViewBase* view = nullptr;
  if (FOnViewCreate) FOnViewCreate(AClass, view);
  if (!view) return nullptr;
  try {
    FViews.insert(AClass, view);
  } catch (...) {
    delete view;
    throw;
  }
  return view;
}

bool TFormMain::TBookmark::IsCurrentView(const TViewBase* AView) const
{
  if (!AView) return false;
  const RViewBase viewClass = AView->ViewClass();
  return viewClass && FViews.value(viewClass, nullptr) == AView;
}

TFormMain::TBookmarks::~TBookmarks()
{
  Clear();
}

int TFormMain::TBookmarks::Add()
{
  TBookmark* item = nullptr;
  try {
    item = new TBookmark(FOnViewCreate);
  } catch (const std::bad_alloc&) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TBookmarks", this) + QStringLiteral(".Add.1] exception: "));
    return -2;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TBookmarks", this) + QStringLiteral(".Add.1] exception: "));
    return -1;
  }
  try {
    FItems.append(item);
  } catch (const std::bad_alloc&) {
    delete item;
    LogCurrentException(QStringLiteral("[") + LogClassName("TBookmarks", this) + QStringLiteral(".Add.2] exception: "));
    return -2;
  } catch (...) {
    delete item;
    LogCurrentException(QStringLiteral("[") + LogClassName("TBookmarks", this) + QStringLiteral(".Add.2] exception: "));
    return -1;
  }
  FActiveIndex = int(FItems.size()) - 1;
  return 0;
}

int TFormMain::TBookmarks::Delete(int AIndex)
{
  if (AIndex < 0 || AIndex >= FItems.size()) return -4;
  try {
    TBookmark* item = FItems.takeAt(AIndex);
    delete item;
    return 0;
  } catch (...) {
    LogCurrentException(QStringLiteral("[") + LogClassName("TBookmarks", this) + QStringLiteral(".Delete] index: ") + QString::number(AIndex) +
                        QStringLiteral(", exception: "));
  }
  return -1;
}

void TFormMain::TBookmarks::Clear()
{
  for (qsizetype i = FItems.size() - 1; i >= 0; --i) delete FItems.takeAt(i);
  FActiveIndex = -1;
}

TFormMain::TBookmark* TFormMain::TBookmarks::GetItem(int AIndex) const
{
  if (AIndex < 0 || AIndex >= FItems.size()) throw EBookmarksError(QStringLiteral("Out of bounds."));
  return FItems.at(AIndex);
}

void TFormMain::TBookmarks::SetCapacity(int AValue)
{
  FItems.reserve(qMax(AValue, int(FItems.size())));
}

TFormMain::TBookmark* TFormMain::TBookmarks::Active() const
{
  return FActiveIndex >= 0 && FActiveIndex < FItems.size() ? FItems.at(FActiveIndex) : nullptr;
}

TViewBase* TFormMain::TBookmarks::CurrentView() const
{
  TBookmark* active = Active();
  return active ? active->CurrentView() : nullptr;
}

RViewBase TFormMain::TBookmarks::CurrentRView() const
{
  TBookmark* active = Active();
  return active ? active->CurrentRView() : nullptr;
}

void TFormMain::TBookmarks::SetCurrentRView(RViewBase AValue)
{
  if (TBookmark* active = Active()) active->SetCurrentRView(AValue);
}

RViewBase TFormMain::TBookmarks::StoredPrevRView() const
{
  TBookmark* active = Active();
  return active ? active->StoredPrevRView() : nullptr;
}

void TFormMain::TBookmarks::SetStoredPrevRView(RViewBase AValue)
{
  if (TBookmark* active = Active()) active->SetStoredPrevRView(AValue);
}

TViewBase* TFormMain::TBookmarks::GetView(RViewBase AClass) const
{
  TBookmark* active = Active();
  return active && AClass ? active->GetView(AClass) : nullptr;
}
