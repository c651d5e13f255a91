// The user search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.Users.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.User.h"

class TViewUsersFind;

// One run's settings; the filter chooses the list and names the tenant.
class TUsersFindOptions final : public TEntityFindOptions<TUsersFindOptions, TFilterUsers>
{
  ERP_CLASS(TUsersFindOptions)
};

class TFormUsersFind final : public TFormEntityFind<TViewUsersFind, TUsersFindOptions, TUsers, EntityFindByTitleAndFilter>
{
  Q_OBJECT

 public:
  TFormUsersFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TUser* SelectedUser() const;
  TUsers* SelectedUsers() const;
};
