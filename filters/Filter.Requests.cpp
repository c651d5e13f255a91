#include "filters/Filter.Requests.h"

TFilterRequestsByUser FilterRequestsByUserFromIndex(int AIndex)
{
  if (AIndex < 0 || AIndex > static_cast<int>(TFilterRequestsByUser::Rejected)) return TFilterRequestsByUser::None;
  return static_cast<TFilterRequestsByUser>(AIndex);
}
