// The expense type search dialog: the caller's options and the modal host.
#pragma once

#include "filters/Filter.TypeExpenses.h"
#include "forms/Form.Entity.Find.h"
#include "models/Model.TypeExpense.h"

class TViewTypeExpensesFind;

// One run's settings; every caller fills them itself; the filter names the tenant.
class TTypeExpensesFindOptions final : public TEntityFindOptions<TTypeExpensesFindOptions, TFilterTypeExpenses>
{
  ERP_CLASS(TTypeExpensesFindOptions)
};

// No title overloads: every caller fills the options itself.
class TFormTypeExpensesFind final : public TFormEntityFind<TViewTypeExpensesFind, TTypeExpensesFindOptions, TTypeExpenses>
{
  Q_OBJECT

 public:
  TFormTypeExpensesFind(QWidget* AParent, TBroker* ABroker);

  // The screen's choice (nullptr without a screen); the list belongs to the dialog.
  TTypeExpense* SelectedTypeExpense() const;
  TTypeExpenses* SelectedTypeExpenses() const;
};
