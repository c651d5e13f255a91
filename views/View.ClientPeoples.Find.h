// The screen of the contact person search dialog: the contact persons of the options' tenant (of one client company
// when the filter names it) whose full names hold the typed text, sorted by full name, one page at
// a time.
#pragma once

#include "controllers/client_people/Controller.ClientPeople.h"
#include "forms/Form.ClientPeoples.Find.h"
#include "views/View.Entity.Find.h"

struct TClientPeoplesFindTraits
{
  using Item = TClientPeople;
  using List = TClientPeoples;
  using Filter = TFilterClientPeoples;
  using Options = TClientPeoplesFindOptions;
  static constexpr auto StartRetrieve = &StartClientPeoplesRetrieve;
  // The typed text is the last-name field, which the query sends as the full-name condition.
  static void SearchIntoFilter(TFilterClientPeoples& AFilter, const QString& AText, const TClientPeoplesFindOptions&)
  {
    AFilter.SetLastName(AText);
    AFilter.SetIsSortAsc(true);
    AFilter.SetIsSortByTitle(true);
  }
};

class TViewClientPeoplesFind final : public TViewEntityFind<TClientPeoplesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TClientPeople* SelectedClientPeople() const { return SelectedItem(); }
  void SetSelectedClientPeople(const TClientPeople* AValue) { SetSelectedItem(AValue); }
  TClientPeoples* SelectedClientPeoples() const { return SelectedItems(); }
  void SetSelectedClientPeoples(const TClientPeoples* AValue) { SetSelectedItems(AValue); }
};
