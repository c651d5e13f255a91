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

void TUsers::SortByTitle(bool AIsByAsc)
{
  SortByText(AIsByAsc, [](const TUser& AUser) { return AUser.Title(); });
}
