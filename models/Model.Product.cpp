#include "models/Model.Product.h"

#include <QtCore/QStringList>

QString TrimProductTitle(const QString& AValue)
{
  qsizetype from = 0;
  qsizetype to = AValue.size();
  while (from < to && AValue.at(from).unicode() <= 0x20) ++from;
  while (to > from && AValue.at(to - 1).unicode() <= 0x20) --to;
  return AValue.mid(from, to - from);
}

void TProduct::SetTitle(const QString& AValue)
{
  Write(&Fields::Title, TrimProductTitle(AValue));
}

QString TProducts::GetTitlesText() const
{
  QStringList titles;
  {
    TDataLock lock(this);
    if (!lock) return QString();
    for (int i = 0; i < int(ItemList().size()); ++i) {
      const TProduct* item = Item(i);
      if (item->Id() >= 0) titles << item->Title();
    }
  }
  return titles.join(QStringLiteral(", "));
}
