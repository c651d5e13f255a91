// Projects as data. For now the signed-in user's project counters; the project, its blocks and
// the project lists join this unit with the projects screens.
#pragma once

#include "models/Model.Entity.h"

struct TProjectsInfoFields
{
  int ProjectCount = -1;
  int CollobrateProjectCount = -1;
  int SubordinateProjectCount = -1;
};

// The three project counters of the signed-in user; -1 means no count has been read.
class TProjectsInfo : public TEntity<TProjectsInfo, TProjectsInfoFields>
{
  ERP_CLASS(TProjectsInfo)
 public:
  // The user's own projects.
  ERP_FIELD(int, ProjectCount)
  // Projects the user takes part in.
  ERP_FIELD(int, CollobrateProjectCount)
  // Projects of the user's subordinates.
  ERP_FIELD(int, SubordinateProjectCount)
};
