// The department and job search dialog: the modal host of TViewDepartmentJobsFind. Opened without
// a department it offers departments; with one, that department's jobs.
//
//   TFormDepartmentJobsFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите должность:"), clientSystemId, department, &current, false))
//     keep(form.SelectedDepartment(), form.SelectedDepartmentJob());
#pragma once

#include "forms/Form.Base.Find.h"

class TDepartmentJob;
class TViewDepartmentJobsFind;

class TFormDepartmentJobsFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormDepartmentJobsFind(QWidget* AParent, TBroker* ABroker);
  ~TFormDepartmentJobsFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the department whose jobs are listed (empty: departments
  // are listed), the chosen pair (nothing: none) and the sign-up mode, then runs the dialog. True
  // when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId, const QString& ASelectedDepartment,
                  const TDepartmentJob* ASelectedDepartmentJob, bool AIsRegistration);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const QString& ASelectedDepartment,
                  const TDepartmentJob* ASelectedDepartmentJob, bool AIsRegistration);

  // The chosen pair, owned by the dialog (callers copy it); nullptr when none is chosen or there
  // is no screen.
  TDepartmentJob* SelectedDepartmentJob() const;
  // The department passed, else the chosen pair's, else empty.
  QString SelectedDepartment() const;
  TViewDepartmentJobsFind* DepartmentJobsView() const;
};
