// The screen of the job search dialog: the visible jobs of a client system whose names hold the typed text, sorted
// by name.
#pragma once

#include "controllers/job/Controller.Job.h"
#include "views/View.Dictionary.Find.h"

class TViewJobsFind final : public TViewSharedListFind<TJob, TJobs>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TJob* SelectedJob() const { return SelectedItem(); }
  void SetSelectedJob(const TJob* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
