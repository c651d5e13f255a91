// A saved group of reports: its id, the tenant it belongs to, its title and where it sits on a
// board. Every property access takes the object's lock; the area is an owned object with its own.
#pragma once

#include "models/Model.RemoteData.h"

#include <QtCore/QString>
#include <memory>

class TWidgetArea;

class TReportsGroup : public TRemoteData
{
  ERP_CLASS(TReportsGroup)
 public:
  TReportsGroup();
  ~TReportsGroup() override;

  // Copies every field and the area of another group; any other source leaves the defaults.
  // 0, -1 failure, -2 out of memory, or the base's code (the object is then cleared).
  int Assign(const TData* ASource) override;
  // Id -1, ClientSystemId -1, an empty title and a cleared area.
  void Clear() override;

  qint64 Id() const;
  void SetId(const qint64& AValue);
  qint64 ClientSystemId() const;
  void SetClientSystemId(const qint64& AValue);
  QString Title() const;
  void SetTitle(const QString& AValue);
  // The owned area; never nullptr.
  TWidgetArea* Area() const { return FArea.get(); }

 private:
  struct TFields
  {
    qint64 Id = -1;
    qint64 ClientSystemId = -1;
    QString Title;
  };
  TFields F;
  std::unique_ptr<TWidgetArea> FArea;
};
