// The role search dialog: the modal host of TViewRolesFind.
//
//   TFormRolesFind form(nullptr, broker);
//   if (form.StartModal(QStringLiteral("Выберите роль:"), clientSystemId, &current))
//     keep(form.SelectedRole());
#pragma once

#include "forms/Form.Base.Find.h"

class TRole;
class TViewRolesFind;

class TFormRolesFind final : public TFormBaseFind
{
  Q_OBJECT

 public:
  TFormRolesFind(QWidget* AParent, TBroker* ABroker);
  ~TFormRolesFind() override;

  using TFormBaseFind::StartModal;
  // Hands the screen the client system, the chosen role (nothing: none), then runs the
  // dialog. True when it closed with OK.
  bool StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                  const TRole* ASelectedRole);
  // The same with OK needing a choice.
  bool StartModal(const QString& ATitle, qint64 AClientSystemId, const TRole* ASelectedRole);

  // The chosen role, owned by the dialog (callers copy it); nullptr when none is chosen or
  // there is no screen.
  TRole* SelectedRole() const;
  TViewRolesFind* RolesView() const;
};
