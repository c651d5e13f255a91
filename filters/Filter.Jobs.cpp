#include "filters/Filter.Jobs.h"

TFilterJobs::TFilterJobs()
{
  TFilterJobs::Clear();
}

void TFilterJobs::Clear()
{
  TFilterListBase::Clear();
  FFields = TFilterJobsFields{};
}

int TFilterJobs::Assign(const TFilterListBase* ASource)
{
  return AssignDerived(*this, ASource, QStringLiteral("[TFilterJobs.Assign] exception: "),
                       [this](const TFilterJobs& AFrom) { FFields = AFrom.FFields; });
}
