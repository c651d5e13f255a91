// The screen of the department and job search dialog. Without a department it lists the
// departments whose names hold the typed text (sorted by department); given one, it lists that
// department's jobs whose names hold the typed text. The service answers department-job pairs:
// one page of them is read (no page bar) and each run of pairs with the same department (or job)
// becomes one row, in the order the service gave them.
#pragma once

#include "controllers/department_job/Controller.DepartmentJob.h"
#include "views/View.Dictionary.Find.h"

class TViewDepartmentJobsFind final : public TViewSharedListFind<TDepartmentJob, TDepartmentJobs>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  // The department whose jobs are listed; empty: the departments are listed.
  QString SelectedDepartment() const;
  void SetSelectedDepartment(const QString& AValue) { FSelectedDepartment = AValue; }
  // The sign-up wizard's read (no new sign-in after a failure).
  bool IsRegistration() const noexcept { return FIsRegistration; }
  void SetIsRegistration(bool AValue) noexcept { FIsRegistration = AValue; }
  TDepartmentJob* SelectedDepartmentJob() const { return SelectedItem(); }
  void SetSelectedDepartmentJob(const TDepartmentJob* AValue) { SetSelectedItem(AValue); }

  bool RetrieveIsPagesHidden() override { return true; }
  // The answer's pairs, one per run of equal keys.
  void ApplyListRetrieve() override;
  void InitializeView() override;

 protected:
  QString ItemTitle(const TDepartmentJob& AItem) const override;
  void StartPage(int APage, int ACount, const QString& AText) override;

 private:
  bool IsJobMode() const noexcept { return !FSelectedDepartment.isEmpty(); }
  QString KeyOf(const TDepartmentJob& AItem) const { return IsJobMode() ? AItem.Job() : AItem.Department(); }

  QString FSelectedDepartment;
  bool FIsRegistration = false;
};
