#include "models/Model.City.h"

QString TrimCityText(const QString& AText)
{
  qsizetype begin = 0;
  qsizetype end = AText.size();
  while (begin < end && AText.at(begin).unicode() <= 32) ++begin;
  while (end > begin && AText.at(end - 1).unicode() <= 32) --end;
  return begin == 0 && end == AText.size() ? AText : AText.mid(begin, end - begin);
}

TCities::TCities() : TOwnedList(TOwnedListStyle{.DeleteStep = "Delete.2"}) {}

QString TCities::GetTitlesText() const
{
  TDataLock lock(this);
  QStringList titles;
  if (!lock) return QString();
  for (int i = 0; i < int(ItemList().size()); ++i) titles << Item(i)->Title();
  return titles.join(QStringLiteral(", "));
}
