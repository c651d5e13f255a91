// Projects as data. For now the signed-in user's project counters; the project, its blocks and
// the project lists join this unit with the projects screens.
#pragma once

#include "models/Model.RemoteData.h"

// The three project counters of the signed-in user; -1 means no count has been read.
class TProjectsInfo : public TRemoteData
{
  ERP_CLASS(TProjectsInfo)
 public:
  TProjectsInfo() = default;

  int Assign(const TData* ASource) override;
  void Clear() override;

  // The user's own projects.
  int ProjectCount() const;
  void SetProjectCount(int AValue);
  // Projects the user takes part in.
  int CollobrateProjectCount() const;
  void SetCollobrateProjectCount(int AValue);
  // Projects of the user's subordinates.
  int SubordinateProjectCount() const;
  void SetSubordinateProjectCount(int AValue);

 private:
  int FProjectCount = -1;
  int FCollobrateProjectCount = -1;
  int FSubordinateProjectCount = -1;
};
