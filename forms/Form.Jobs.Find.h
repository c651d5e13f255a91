// The job search dialog: the modal host of TViewJobsFind.
//
//   TFormJobsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите должность:"), clientSystemId, &current))
//     keep(form.SelectedJob());
#pragma once

#include "forms/Form.Base.Find.h"

class TJob;
class TViewJobsFind;

class TFormJobsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormJobsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormJobsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen job (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TJob* ASelectedJob);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TJob* ASelectedJob);

  // The chosen job, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TJob* SelectedJob() const;
  TViewJobsFind* JobsView() const;
};
