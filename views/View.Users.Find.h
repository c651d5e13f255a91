// The screen of the user search dialog: the users of the list the filter's Mode chooses (the
// tenant's users, those a project may be handed to, or the possible leaders of a user) whose full
// names hold the typed text, sorted by full name, one page at a time; the caller's other
// conditions are sent as set.
#pragma once

#include "controllers/user/Controller.User.h"
#include "forms/Form.Users.Find.h"
#include "views/View.Entity.Find.h"

struct TUsersFindTraits
{
  using Item = TUser;
  using List = TUsers;
  using Filter = TFilterUsers;
  using Options = TUsersFindOptions;
  static constexpr auto StartRetrieve = &StartUsersRetrieve;
  // The users filter keeps its values in fields of its own: the full-name condition and the sort.
  static void SearchIntoFilter(TFilterUsers& AFilter, const QString& AText, const TUsersFindOptions&)
  {
    AFilter.Response = TFilterResponseUsers::ComboBoxList;
    AFilter.Title = AText;
    AFilter.IsSortAsc = true;
    AFilter.IsSortByTitle = true;
  }
};

class TViewUsersFind final : public TViewEntityFind<TUsersFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TUser* SelectedUser() const { return SelectedItem(); }
  void SetSelectedUser(const TUser* AValue) { SetSelectedItem(AValue); }
  TUsers* SelectedUsers() const { return SelectedItems(); }
  void SetSelectedUsers(const TUsers* AValue) { SetSelectedItems(AValue); }
};
