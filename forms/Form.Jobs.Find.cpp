#include "forms/Form.Jobs.Find.h"

#include "views/View.Jobs.Find.h"

TFormJobsFind::TFormJobsFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewJobsFind>(), ABroker)
{
}

TFormJobsFind::~TFormJobsFind()
{
  FreeScreen();
}

TViewJobsFind* TFormJobsFind::JobsView() const
{
  return qobject_cast<TViewJobsFind*>(GetView());
}

bool TFormJobsFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TJob* ASelectedJob)
{
  TViewJobsFind* view = JobsView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedJob(ASelectedJob);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormJobsFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TJob* ASelectedJob)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedJob);
}

TJob* TFormJobsFind::SelectedJob() const
{
  const TViewJobsFind* view = JobsView();
  return view ? view->SelectedJob() : nullptr;
}
