#include "forms/Form.Users.Find.h"

#include "views/View.Users.Find.h"

TFormUsersFind::TFormUsersFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewUsersFind>(), ABroker) {}

TUser* TFormUsersFind::SelectedUser() const
{
  return SelectedItem();
}

TUsers* TFormUsersFind::SelectedUsers() const
{
  return SelectedItems();
}
