#include "models/Model.ClientPeople.h"

#include "core/Core.Common.h"

QString TClientPeople::Title() const
{
  const TClientPeopleFields f = Snapshot();
  return TrimText(TrimText(f.LastName) + QLatin1Char(' ') + TrimText(f.FirstName) + QLatin1Char(' ') + f.MiddleName);
}
