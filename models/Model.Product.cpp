#include "models/Model.Product.h"

#include "core/Core.Common.h"

#include <QtCore/QStringList>

void TProduct::SetTitle(const QString& AValue)
{
  Write(&Fields::Title, TrimText(AValue));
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
