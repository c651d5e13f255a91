#include "forms/Form.DepartmentJobs.Find.h"

#include "views/View.DepartmentJobs.Find.h"

TFormDepartmentJobsFind::TFormDepartmentJobsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewDepartmentJobsFind>(), ABroker)
{
}

TFormDepartmentJobsFind::~TFormDepartmentJobsFind()
{
  FreeScreen();
}

TViewDepartmentJobsFind* TFormDepartmentJobsFind::DepartmentJobsView() const
{
  return qobject_cast<TViewDepartmentJobsFind*>(GetView());
}

bool TFormDepartmentJobsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                                         const QString& ASelectedDepartment, const TDepartmentJob* ASelectedDepartmentJob,
                                         bool AIsRegistration)
{
  TViewDepartmentJobsFind* view = DepartmentJobsView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedDepartment(ASelectedDepartment);
  view->SetSelectedDepartmentJob(ASelectedDepartmentJob);
  view->SetIsRegistration(AIsRegistration);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormDepartmentJobsFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const QString& ASelectedDepartment,
                                         const TDepartmentJob* ASelectedDepartmentJob, bool AIsRegistration)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedDepartment, ASelectedDepartmentJob, AIsRegistration);
}

TDepartmentJob* TFormDepartmentJobsFind::SelectedDepartmentJob() const
{
  const TViewDepartmentJobsFind* view = DepartmentJobsView();
  return view ? view->SelectedDepartmentJob() : nullptr;
}

QString TFormDepartmentJobsFind::SelectedDepartment() const
{
  const TViewDepartmentJobsFind* view = DepartmentJobsView();
  return view ? view->SelectedDepartment() : QString();
}
