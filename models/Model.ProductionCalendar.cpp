#include "models/Model.ProductionCalendar.h"

#include "core/Core.Logging.h"

#include <QtCore/QStringList>
#include <algorithm>

namespace ModelProductionCalendar {

// -2 for the failures the design counts as out of memory (memory, a list error, the list's own
// error class), else -1; the exception is logged after APrefix.
template <class EOwn>
int FailedListCode(const QString& APrefix)
{
  const TExceptionInfo info = CurrentExceptionInfo();
  LogException(APrefix, info);
  if (info.IsOutOfMemory) return -2;
  try {
    throw;
  } catch (const EListError&) {
    return -2;
  } catch (const EOwn&) {
    return -2;
  } catch (...) {
    return -1;
  }
}

}  // namespace ModelProductionCalendar

using namespace ModelProductionCalendar;

// ---- TProductionCalendarDays -----------------------------------------------------------------

int TProductionCalendarDays::Assign(const TData* ASource)
{
  if (ASource == this) return 0;
  return AssignRemoteEntity(*this, ASource, QStringLiteral("[TProductionCalendarDays.Assign] exception: "),
                            [this](const TProductionCalendarDays& ASourceDays) {
                              FItems = ASourceDays.FItems;
                              return 0;
                            });
}

void TProductionCalendarDays::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FItems.clear();
}

int TProductionCalendarDays::Count() const
{
  TDataLock lock(this);
  return lock ? int(FItems.size()) : 0;
}

int TProductionCalendarDays::Capacity() const
{
  TDataLock lock(this);
  return lock ? int(FItems.capacity()) : 0;
}

void TProductionCalendarDays::SetCapacity(int AValue)
{
  TDataLock lock(this);
  if (lock) FItems.reserve(size_t(std::max(AValue, int(FItems.size()))));
}

int TProductionCalendarDays::GetItem(int AIndex) const
{
  TDataLock lock(this);
  if (!lock) throw ELockTimeoutError(QStringLiteral("Lock the list failed."));
  if (AIndex < 0 || AIndex >= int(FItems.size())) throw EProductionCalendarDaysError(QStringLiteral("Out of bounds."));
  return FItems[size_t(AIndex)];
}

int TProductionCalendarDays::Add(int ADay)
{
  try {
    TDataLock lock(this);
    if (!lock) throw ELockTimeoutError(QStringLiteral("Lock the list failed."));
    FItems.push_back(ADay);
    return 0;
  } catch (...) {
    return FailedListCode<EProductionCalendarDaysError>(QStringLiteral("[TProductionCalendarDays.Add] exception: "));
  }
}

int TProductionCalendarDays::Delete(int AIndex)
{
  TDataLock lock(this);
  if (!lock) return -1;
  if (AIndex < 0 || AIndex >= int(FItems.size())) return -4;
  FItems.erase(FItems.begin() + AIndex);
  return 0;
}

int TProductionCalendarDays::IndexOf(int ADay) const
{
  TDataLock lock(this);
  if (!lock || FItems.empty()) return -5;
  const auto found = std::find(FItems.begin(), FItems.end(), ADay);
  return found == FItems.end() ? -1 : int(found - FItems.begin());
}

void TProductionCalendarDays::Sort(bool AIsByAsc)
{
  TDataLock lock(this);
  if (!lock || FItems.size() < 2) return;
  if (AIsByAsc)
    std::sort(FItems.begin(), FItems.end());
  else
    std::sort(FItems.begin(), FItems.end(), std::greater<int>());
}

QString TProductionCalendarDays::ToString() const
{
  QStringList parts;
  for (int day : Items()) parts.append(QString::number(day));
  return parts.join(QLatin1Char(','));
}

std::vector<int> TProductionCalendarDays::Items() const
{
  TDataLock lock(this);
  return lock ? FItems : std::vector<int>{};
}

// ---- TProductionCalendarMonth ----------------------------------------------------------------

int TProductionCalendarMonth::CopyParts(const TProductionCalendarMonth& ASource)
{
  int code = FHolidays->Assign(ASource.FHolidays.get());
  if (code == 0) code = FWeekends->Assign(ASource.FWeekends.get());
  return code;
}

void TProductionCalendarMonth::ClearParts()
{
  FHolidays->Clear();
  FWeekends->Clear();
}

// ---- TProductionCalendarMonths ---------------------------------------------------------------

TProductionCalendarMonths::TProductionCalendarMonths()
    : TOwnedList(TOwnedListStyle{.CreateStep = "Add.3", .CopyStep = "Add.4", .DeleteStep = "Delete.2"})
{
}

int TProductionCalendarMonths::Add(int ANumber)
{
  std::unique_ptr<TProductionCalendarMonth> month;
  try {
    month = std::make_unique<TProductionCalendarMonth>();
    month->SetNumber(ANumber);
  } catch (...) {
    const TExceptionInfo info = CurrentExceptionInfo();
    LogException(QStringLiteral("[TProductionCalendarMonths.Add.1] exception: "), info);
    return info.IsOutOfMemory ? -2 : -1;
  }
  return StoreItem(std::move(month), "Add.2");
}

int TProductionCalendarMonths::IndexOfByNumber(int ANumber, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  return SearchIndex(AIsQuickFind, [&](int I) { return CompareOwnedListIds(Item(I)->Number(), ANumber); });
}

TProductionCalendarMonth* TProductionCalendarMonths::FindByNumber(int ANumber) const
{
  TDataLock lock(this);
  if (!lock) return nullptr;
  const int index = IndexOfByNumber(ANumber);
  return index >= 0 ? Item(index) : nullptr;
}

void TProductionCalendarMonths::SortByNumber(bool AIsByAsc)
{
  TDataLock lock(this);
  auto& items = ItemList();
  if (!lock || items.size() < 2) return;
  // Equal numbers keep their order, whichever the direction.
  std::stable_sort(items.begin(), items.end(), [AIsByAsc](const auto& A, const auto& B) {
    const int a = static_cast<const TProductionCalendarMonth*>(A.get())->Number();
    const int b = static_cast<const TProductionCalendarMonth*>(B.get())->Number();
    return AIsByAsc ? a < b : a > b;
  });
}

// ---- TProductionCalendar ---------------------------------------------------------------------

TProductionCalendar::TProductionCalendar()
{
  SetMonths(nullptr);
}

void TProductionCalendar::SetMonths(const TProductionCalendarMonths* AValue)
{
  TDataLock lock(this);
  if (!lock) return;
  FMonths->Assign(AValue);
  for (int number = 1; number <= 12; ++number)
    if (FMonths->IndexOfByNumber(number) < 0) FMonths->Add(number);
  FMonths->SortByNumber(true);
}

int TProductionCalendar::CopyParts(const TProductionCalendar& ASource)
{
  int code = FWeekends->Assign(ASource.FWeekends.get());
  // Straight into the owned list: a copy keeps the source's months as they are.
  if (code == 0) code = FMonths->Assign(ASource.FMonths.get());
  return code;
}

void TProductionCalendar::ClearParts()
{
  FWeekends->Clear();
  SetMonths(nullptr);
}
