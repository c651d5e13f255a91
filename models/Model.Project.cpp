#include "models/Model.Project.h"

#include "core/Core.Logging.h"

// ---- TProjectsInfo --------------------------------------------------------------------------

void TProjectsInfo::Clear()
{
  TDataLock lock(this);
  if (!lock) return;
  TRemoteData::Clear();
  FProjectCount = -1;
  FCollobrateProjectCount = -1;
  FSubordinateProjectCount = -1;
}

int TProjectsInfo::Assign(const TData* ASource)
{
  return AssignRemoteEntity(*this, ASource, QStringLiteral("[TProjectsInfo.Assign] exception: "), [this](const TProjectsInfo& AFrom) {
    FProjectCount = AFrom.FProjectCount;
    FCollobrateProjectCount = AFrom.FCollobrateProjectCount;
    FSubordinateProjectCount = AFrom.FSubordinateProjectCount;
    return 0;
  });
}

#define ERP_PROJECTS_INFO_COUNT(Name)       \
  int TProjectsInfo::Name() const           \
  {                                         \
    TDataLock lock(this);                   \
    return lock ? F##Name : -1;             \
  }                                         \
  void TProjectsInfo::Set##Name(int AValue) \
  {                                         \
    TDataLock lock(this);                   \
    if (lock) F##Name = AValue;             \
  }

ERP_PROJECTS_INFO_COUNT(ProjectCount)
ERP_PROJECTS_INFO_COUNT(CollobrateProjectCount)
ERP_PROJECTS_INFO_COUNT(SubordinateProjectCount)

#undef ERP_PROJECTS_INFO_COUNT
