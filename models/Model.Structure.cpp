#include "models/Model.Structure.h"

#include <algorithm>
#include <numeric>

namespace ModelStructure {

inline char16_t FoldTitleChar(char16_t AChar) noexcept
{
  return (AChar >= u'a' && AChar <= u'z') ? char16_t(AChar - (u'a' - u'A')) : AChar;
}

}  // namespace ModelStructure

int CompareStructureTitles(const QString& A, const QString& B) noexcept
{
  const qsizetype count = std::min(A.size(), B.size());
  const QChar* a = A.constData();
  const QChar* b = B.constData();
  for (qsizetype i = 0; i < count; ++i) {
    const char16_t x = ModelStructure::FoldTitleChar(a[i].unicode());
    const char16_t y = ModelStructure::FoldTitleChar(b[i].unicode());
    if (x != y) return x < y ? -1 : 1;
  }
  return (A.size() > B.size()) - (A.size() < B.size());
}

int TStructures::Exchange(int AIndex1, int AIndex2)
{
  TDataLock lock(this);
  if (!lock) return ListFailure;
  auto& items = ItemList();
  const int count = int(items.size());
  if (AIndex1 < 0 || AIndex1 >= count || AIndex2 < 0 || AIndex2 >= count) return ListOutOfRange;
  if (AIndex1 != AIndex2) std::swap(items[size_t(AIndex1)], items[size_t(AIndex2)]);
  return ListSuccess;
}

void TStructures::SortByTitle(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock) return;
  auto& items = ItemList();
  if (items.size() < 2) return;
  // Each title is read once (under its item's lock), then positions are sorted: a stable sort
  // keeps equal titles in their order, which makes the order a strict weak one.
  std::vector<QString> titles;
  titles.reserve(items.size());
  for (const auto& item : items) titles.push_back(static_cast<const TStructure*>(item.get())->Title());
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t(0));
  const int factor = AIsByAsc ? 1 : -1;
  std::stable_sort(order.begin(), order.end(), [&](size_t A, size_t B) {
    return factor * CompareStructureTitles(titles[A], titles[B]) < 0;
  });
  std::vector<std::unique_ptr<TObject>> sorted;
  sorted.reserve(items.size());
  for (const size_t index : order) sorted.push_back(std::move(items[index]));
  items.swap(sorted);
}
