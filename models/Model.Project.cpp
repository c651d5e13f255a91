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
  if (ASource == this) return 0;
  int code = 0;
  try {
    TDataAssignLock lock(this);
    code = TRemoteData::Assign(ASource);
    if (code != 0) {
      Clear();
      return code;
    }
    const auto* source = dynamic_cast<const TProjectsInfo*>(ASource);
    if (!source) return 0;
    TDataAssignLock sourceLock(source);
    FProjectCount = source->FProjectCount;
    FCollobrateProjectCount = source->FCollobrateProjectCount;
    FSubordinateProjectCount = source->FSubordinateProjectCount;
    return 0;
  } catch (...) {
    const TExceptionInfo e = CurrentExceptionInfo();
    code = e.IsOutOfMemory ? -2 : (code != 0 ? code : -1);
    try {
      Clear();
    } catch (...) {
    }
    LogException(QStringLiteral("[TProjectsInfo.Assign] exception: "), e);
    return code;
  }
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
