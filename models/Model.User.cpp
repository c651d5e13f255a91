#include "models/Model.User.h"

#include "core/Core.Common.h"

#include <algorithm>
#include <atomic>
#include <cmath>

void WipeSecretText(QString& AText) noexcept
{
  if (AText.isEmpty()) return;
  // data() detaches a shared text first, so only this holder's characters are overwritten.
  QChar* data = AText.data();
  volatile char16_t* chars = reinterpret_cast<volatile char16_t*>(data);
  for (qsizetype i = 0; i < AText.size(); ++i) chars[i] = u'\0';
  std::atomic_signal_fence(std::memory_order_seq_cst);
  AText.clear();
}

namespace ModelUser {

}  // namespace ModelUser

// =============================================================================================
// TUser

TUser::~TUser()
{
  WipeSecretText(LockedFields().Password);
}

void TUser::ClearParts()
{
  WipeSecretText(LockedFields().Password);
}

void TUser::SetPassword(const QString& AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  WipeSecretText(LockedFields().Password);
  LockedFields().Password = AValue;
}

QString TUser::Title() const
{
  TDataLock lock(this);
  if (!lock) return QString();
  const TUserFields& f = LockedFields();
  return TrimText(TrimText(f.LastName) + QLatin1Char(' ') +
                                 TrimText(f.FirstName) + QLatin1Char(' ') + f.MiddleName);
}

int TUser::ExperienceWork() const
{
  TDateTime start;
  TDateTime end;
  {
    TDataLock lock(this);
    if (!lock) return 0;
    start = LockedFields().Signed;
    end = LockedFields().Dissmised;
  }
  if (double(end) <= 1.0) end = TDateTime::Now();
  if (double(start) <= 1.0) return 0;
  if (std::floor(double(end)) < std::floor(double(start))) return 0;
  const QDate from = start.ToDate();
  const QDate to = end.ToDate();
  const int months = (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
  if (months <= 0) return months;
  return to.day() < from.day() ? months - 1 : months;
}

// =============================================================================================
// TUsers

bool TUsers::IsValidIndex(int AIndex) const
{
  return AIndex >= 0 && AIndex < static_cast<int>(ItemList().size());
}

int TUsers::Exchange(int AIndex1, int AIndex2)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (!IsValidIndex(AIndex1) || !IsValidIndex(AIndex2)) return -4;
  if (AIndex1 != AIndex2) std::swap(ItemList()[size_t(AIndex1)], ItemList()[size_t(AIndex2)]);
  return 0;
}

int TUsers::Move(int ACurrIndex, int ANewIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (!IsValidIndex(ACurrIndex) || !IsValidIndex(ANewIndex)) return -4;
  if (ACurrIndex == ANewIndex) return 0;
  auto first = ItemList().begin();
  if (ACurrIndex < ANewIndex)
    std::rotate(first + ACurrIndex, first + ACurrIndex + 1, first + ANewIndex + 1);
  else
    std::rotate(first + ANewIndex, first + ACurrIndex, first + ACurrIndex + 1);
  return 0;
}

int TUsers::CompareTitles(const QString& A, const QString& B) noexcept
{
  const auto fold = [](char16_t c) -> char16_t { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; };
  const qsizetype n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t a = fold(A.at(i).unicode());
    const char16_t b = fold(B.at(i).unicode());
    if (a != b) return a < b ? -1 : 1;
  }
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

void TUsers::SortByTitle(bool AIsByAsc)
{
  TDataLock lock(this);
  auto& items = ItemList();
  if (!lock || items.size() < 2) return;
  // Titles are read once, each under its item's lock; equal titles keep their order.
  std::vector<std::pair<QString, std::unique_ptr<TObject>>> keyed;
  keyed.reserve(items.size());
  for (auto& item : items) {
    QString title = static_cast<const TUser*>(item.get())->Title();
    keyed.emplace_back(std::move(title), std::move(item));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [AIsByAsc](const auto& A, const auto& B) {
    const int c = CompareTitles(A.first, B.first);
    return AIsByAsc ? c < 0 : c > 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].second);
}
