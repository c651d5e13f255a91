#include "models/Model.Subordinate.Requests.h"

#include "core/Core.Logging.h"

#include <algorithm>

// =============================================================================================
// TSubordinateRequests

void TSubordinateRequests::Clear()
{
  Id = -1;
  LastName.clear();
  FirstName.clear();
  MiddleName.clear();
  PreviewPhotoUrl.clear();
  Job.clear();
  Expired = 0;
  Today = 0;
  Other = 0;
}

int TSubordinateRequests::Assign(const TUserGroupItem* ASource)
{
  return AssignItem(*this, ASource);
}

QString TSubordinateRequests::Title() const
{
  // Blanks and control characters off both ends.
  const auto trim = [](const QString& AText) {
    const auto isText = [](QChar AChar) { return AChar.unicode() > 32; };
    const auto first = std::find_if(AText.cbegin(), AText.cend(), isText);
    const auto last = std::find_if(AText.crbegin(), AText.crend(), isText).base();
    return first < last ? QString(first, last - first) : QString();
  };
  return trim(trim(LastName) + QLatin1Char(' ') + trim(FirstName) + QLatin1Char(' ') + MiddleName);
}

// =============================================================================================
// TSubordinatesRequests

TSubordinateRequests* TSubordinatesRequests::GetItem(int AIndex) const
{
  return static_cast<TSubordinateRequests*>(ItemAt(AIndex));
}

std::unique_ptr<TUserGroupItem> TSubordinatesRequests::NewItem() const
{
  return std::make_unique<TSubordinateRequests>();
}

void TSubordinatesRequests::RaiseError(bool AIsItem, const QString& AMessage) const
{
  if (AIsItem) throw ESubordinateRequestsError(AMessage);
  throw ESubordinatesRequestsError(AMessage);
}

int TSubordinatesRequests::IndexOfById(qint64 AId, bool AIsQuickFind) const
{
  TDataLock lock(this);
  if (!lock) return -5;
  const auto compareAt = [&](int I) {
    return CompareOwnedListIds(static_cast<const TSubordinateRequests*>(Item(I))->Id, AId);
  };
  return SearchIndex(AIsQuickFind, compareAt, 5);
}
