#include "forms/Form.ClientPeoples.Find.h"

#include "views/View.ClientPeoples.Find.h"

TFormClientPeoplesFind::TFormClientPeoplesFind(QWidget* AParent, TBroker* ABroker) : TFormEntityFind(AParent, ViewClass<TViewClientPeoplesFind>(), ABroker) {}

TClientPeople* TFormClientPeoplesFind::SelectedClientPeople() const
{
  return SelectedItem();
}

TClientPeoples* TFormClientPeoplesFind::SelectedClientPeoples() const
{
  return SelectedItems();
}
