// The screen of the role search dialog: the visible roles of a client system whose names hold the typed text,
// sorted by name.
#pragma once

#include "controllers/role/Controller.Role.h"
#include "views/View.Dictionary.Find.h"

class TViewRolesFind final : public TViewSharedListFind<TRole, TRoles>
{
  Q_OBJECT

 public:
  using TViewSharedListFind::TViewSharedListFind;

  TRole* SelectedRole() const { return SelectedItem(); }
  void SetSelectedRole(const TRole* AValue) { SetSelectedItem(AValue); }

 protected:
  void StartPage(int APage, int ACount, const QString& AText) override;
};
