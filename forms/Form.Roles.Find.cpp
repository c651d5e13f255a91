#include "forms/Form.Roles.Find.h"

#include "views/View.Roles.Find.h"

TFormRolesFind::TFormRolesFind(QWidget* AParent, TBroker* ABroker)
    : TFormBaseFind(AParent, ViewClass<TViewRolesFind>(), ABroker)
{
}

TFormRolesFind::~TFormRolesFind()
{
  FreeScreen();
}

TViewRolesFind* TFormRolesFind::RolesView() const
{
  return qobject_cast<TViewRolesFind*>(GetView());
}

bool TFormRolesFind::StartModal(const QString& ATitle, bool AIsUnselectEnable, qint64 AClientSystemId,
                     const TRole* ASelectedRole)
{
  TViewRolesFind* view = RolesView();
  if (!view) return false;
  view->SetClientSystemId(AClientSystemId);
  view->SetSelectedRole(ASelectedRole);
  return TFormBaseFind::StartModal(ATitle, AIsUnselectEnable);
}

bool TFormRolesFind::StartModal(const QString& ATitle, qint64 AClientSystemId, const TRole* ASelectedRole)
{
  return StartModal(ATitle, false, AClientSystemId, ASelectedRole);
}

TRole* TFormRolesFind::SelectedRole() const
{
  const TViewRolesFind* view = RolesView();
  return view ? view->SelectedRole() : nullptr;
}
