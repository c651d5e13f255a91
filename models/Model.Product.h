// Products: the tenant's goods and services, which contractors offer and tenders refer to.
#pragma once

#include "core/Core.Common.h"
#include "models/Model.Entity.h"
#include "models/Model.OwnedList.h"

ERP_EXCEPTION(EProductsError, Exception)

struct TProductFields
{
  qint64 Id = -1;
  qint64 ClientSystemId = -1;
  QString Title;  // "name" on the service; stored trimmed
  bool Visible = false;
};

class TProduct final : public TEntity<TProduct, TProductFields>
{
  ERP_CLASS(TProduct)
 public:
  ERP_FIELD(qint64, Id)
  ERP_FIELD(qint64, ClientSystemId)
  QString Title() const { return Read(&Fields::Title); }
  // Every character up to U+0020 at either end is dropped: a title of blanks is empty.
  void SetTitle(const QString& AValue);
  // SetFields trims the title as SetTitle does.
  static void NormalizeFields(TProductFields& AFields) { AFields.Title = TrimText(AFields.Title); }
  ERP_FIELD(bool, Visible)
};

class TProducts final : public TOwnedList<TProduct, EProductsError>
{
  ERP_CLASS(TProducts)
 public:
  TProducts() : TOwnedList({.DeleteStep = "Delete.2"}) {}

  // The stored products (id 0 or more) in list order: ids joined by ",", titles joined by ", ".
  QString GetIdsText() const { return IdsText(); }
  QString GetTitlesText() const;
};

