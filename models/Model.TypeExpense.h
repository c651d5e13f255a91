// Expense types: the tenant's categories of expenses, flagged for project and office expenses and
// for the pick lists; mandatory ones are neither renamed nor deleted on the list screen.
#pragma once

#include "core/Core.Common.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(ETypeExpensesError, Exception)

struct TTypeExpenseFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service; stored trimmed
  bool IsMandatory = false;
  bool IsProject = false;
  bool IsOffice = false;
  bool Visible = false;

  bool operator==(const TTypeExpenseFields&) const = default;
};

class TTypeExpense final : public TEntity<TTypeExpense, TTypeExpenseFields>
{
  ERP_CLASS(TTypeExpense)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD_FILTERED(QString, Title, TrimText)
  ERP_FIELD(bool, IsMandatory)
  ERP_FIELD(bool, IsProject)
  ERP_FIELD(bool, IsOffice)
  ERP_FIELD(bool, Visible)
  // SetFields trims the title as its own setter does.
  static void NormalizeFields(TTypeExpenseFields& AFields) { AFields.Title = TrimText(AFields.Title); }
};

// The paged-list base's paging; positions run from 0, there is no First or Last.
class TTypeExpenses final : public TOwnedList<TTypeExpense, ETypeExpensesError>
{
  ERP_CLASS(TTypeExpenses)
 public:
  TTypeExpenses() : TOwnedList({.DeleteStep = "Delete.2"}) {}

  // The stored expense types' ids (0 or more) in list order, joined by ",".
  QString GetIdsText() const { return IdsText(); }
};
