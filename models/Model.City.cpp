#include "models/Model.City.h"

#include "core/Core.Common.h"

TCities::TCities() : TOwnedList(TOwnedListStyle{.DeleteStep = "Delete.2"}) {}

QString TCities::GetTitlesText() const
{
  TDataLock lock(this);
  QStringList titles;
  if (!lock) return QString();
  for (int i = 0; i < int(ItemList().size()); ++i) titles << Item(i)->Title();
  return titles.join(QStringLiteral(", "));
}
