// The screen of the expense type search dialog: the expense types of the options' tenant (of projects, of office
// months or both, as the filter says) whose names hold the typed text, sorted by name, one page
// at a time.
#pragma once

#include "controllers/type_expense/Controller.TypeExpense.h"
#include "forms/Form.TypeExpenses.Find.h"
#include "views/View.Entity.Find.h"

struct TTypeExpensesFindTraits
{
  using Item = TTypeExpense;
  using List = TTypeExpenses;
  using Filter = TFilterTypeExpenses;
  using Options = TTypeExpensesFindOptions;
  static constexpr auto SearchResponse = TFilterResponseTypeExpenses::ComboBoxList;
  static constexpr int (*StartRetrieve)(TBroker*, const TTypeExpensesStatusPtr&, const TFilterTypeExpenses*) = &StartTypeExpensesRetrieve;
};

class TViewTypeExpensesFind final : public TViewEntityFind<TTypeExpensesFindTraits>
{
  Q_OBJECT

 public:
  using TViewEntityFind::TViewEntityFind;

  TTypeExpense* SelectedTypeExpense() const { return SelectedItem(); }
  void SetSelectedTypeExpense(const TTypeExpense* AValue) { SetSelectedItem(AValue); }
  TTypeExpenses* SelectedTypeExpenses() const { return SelectedItems(); }
  void SetSelectedTypeExpenses(const TTypeExpenses* AValue) { SetSelectedItems(AValue); }
};
