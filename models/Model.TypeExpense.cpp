#include "models/Model.TypeExpense.h"

QString TrimTypeExpenseTitle(const QString& AValue)
{
  qsizetype from = 0;
  qsizetype to = AValue.size();
  while (from < to && AValue.at(from).unicode() <= 0x20) ++from;
  while (to > from && AValue.at(to - 1).unicode() <= 0x20) --to;
  return from == 0 && to == AValue.size() ? AValue : AValue.mid(from, to - from);
}

void TTypeExpense::SetFields(TTypeExpenseFields AValue)
{
  AValue.Title = TrimTypeExpenseTitle(AValue.Title);
  TEntity::SetFields(std::move(AValue));
}
