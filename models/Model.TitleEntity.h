// The shape that many dictionaries share: an entry of a tenant with a title and a visibility flag
// (lead sources, lead ways and the like). Such an item is then a one-line declaration:
//
//   class TLeadsource final : public TTitleEntity<TLeadsource, TPlainItem>
//   {
//     ERP_CLASS(TLeadsource)
//   };
#pragma once

#include "models/Model.Entity.h"

#include <QtCore/QString>

struct TTitleFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service
  bool Visible = false;

  bool operator==(const TTitleFields&) const = default;
};

template <class TSelf, class TPolicy = TLockedItem>
class TTitleEntity : public TEntity<TSelf, TTitleFields, TPolicy>
{
 public:
  using Fields = TTitleFields;
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  ERP_FIELD(QString, Title)
  ERP_FIELD(bool, Visible)
};
